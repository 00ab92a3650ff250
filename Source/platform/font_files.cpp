/*
 * Finds the FreeType face for a family of text. OpenFontFace first opens a fixed file in the Noto
 * folder at a fixed face index, and keeps that face only when its family name equals
 * FontFamilyName and its style is Regular or Bold as asked. Otherwise it asks fontconfig for the
 * best match and opens that file at the index fontconfig gives, without checking its names.
 * FontFamilyName therefore serves both as that check and as fontconfig's first request.
 */
#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>

namespace plat {
namespace {

// Where Debian's fonts-noto-cjk puts the collections, and the place of the simplified Chinese face in each.
constexpr const char* kNotoFolder = "/usr/share/fonts/opentype/noto/";
struct InstalledFile {
  const char* regular;
  const char* bold;
  int index;
};

InstalledFile InstalledFileOf(FontFamily family) {
  switch (family) {
    case FontFamily::SansMono: return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 7};
    case FontFamily::Sans: return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 2};
    case FontFamily::Serif: return {"NotoSerifCJK-Regular.ttc", "NotoSerifCJK-Bold.ttc", 2};
  }
  return InstalledFileOf(FontFamily::Sans);
}

bool Named(const char* name, const char* expected) { return name && std::strcmp(name, expected) == 0; }

}  // namespace

const char* FontFamilyName(FontFamily family) {
  switch (family) {
    case FontFamily::SansMono: return "Noto Sans Mono CJK SC";
    case FontFamily::Sans: return "Noto Sans CJK SC";
    case FontFamily::Serif: return "Noto Serif CJK SC";
  }
  return "Noto Sans CJK SC";
}

void ReleaseFontconfigAtExit() {
  // The static means only the first call registers FcFini; a failed registration is ignored.
  static const bool registered = std::atexit(FcFini) == 0;
  (void)registered;
}

FT_Face OpenInstalledFace(FT_Library library, FontFamily family, bool bold, FontFile* file) {
  const InstalledFile installed = InstalledFileOf(family);
  // For Serif bold this is /usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc at face 2.
  const FontFile candidate{std::string(kNotoFolder) + (bold ? installed.bold : installed.regular), installed.index};
  FT_Face face = nullptr;
  if (!library || FT_New_Face(library, candidate.path.c_str(), candidate.index, &face) != 0) return nullptr;
  // A face of another family or style at that place is closed and null is returned; `file` is
  // written only on success.
  if (!Named(face->family_name, FontFamilyName(family)) || !Named(face->style_name, bold ? "Bold" : "Regular")) {
    FT_Done_Face(face);
    return nullptr;
  }
  if (file) *file = candidate;
  return face;
}

std::optional<FontFile> FontconfigChoice(FontFamily family, bool bold) {
  ReleaseFontconfigAtExit();
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(FontFamilyName(family)));
  // The plain sans family is a second choice, so for Sans the same name is added twice.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Noto Sans CJK SC"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::optional<FontFile> chosen;
  FcChar8* path = nullptr;
  // The path points into the match, so it is copied into the FontFile before the match is
  // destroyed; a match without an index keeps 0.
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    chosen = FontFile{reinterpret_cast<const char*>(path), index};
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return chosen;
}

FT_Face OpenFontFace(FT_Library library, FontFamily family, bool bold) {
  if (!library) return nullptr;
  if (FT_Face face = OpenInstalledFace(library, family, bold)) return face;
  const std::optional<FontFile> chosen = FontconfigChoice(family, bold);
  FT_Face face = nullptr;
  if (!chosen || FT_New_Face(library, chosen->path.c_str(), chosen->index, &face) != 0) return nullptr;
  return face;
}

}  // namespace plat
