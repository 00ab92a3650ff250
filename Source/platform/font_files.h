// Which font file, and which face in it, draws each family of text. The file Debian's Noto CJK package
// installs is tried first and taken when its face names itself as the family and style asked for; otherwise
// fontconfig chooses. Trying the installed file first spares reading the whole font configuration at start;
// on a standard install both give the same face.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>

namespace plat {

enum class FontFamily { SansMono, Sans, Serif };

struct FontFile {
  std::string path;
  int index = 0;
  bool operator==(const FontFile&) const = default;
};

const char* FontFamilyName(FontFamily family);

// The face from the installed file of the family, when that file holds it: the caller owns the face.
FT_Face OpenInstalledFace(FT_Library library, FontFamily family, bool bold, FontFile* file = nullptr);

// The file fontconfig chooses for the family (the font configuration is read the first time).
std::optional<FontFile> FontconfigChoice(FontFamily family, bool bold);

// The face for the family: the installed file's, else fontconfig's choice; null when neither opens.
FT_Face OpenFontFace(FT_Library library, FontFamily family, bool bold);

// Lets fontconfig free its configuration at exit. Registered before any thread may read the configuration,
// it runs after the threads registered later are waited for.
void ReleaseFontconfigAtExit();

}  // namespace plat
