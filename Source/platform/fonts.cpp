#include "platform/fonts.h"

#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/encoding.h"
#include "platform/font_files.h"
#include "platform/glyph_store.h"
#include "platform/raster_internal.h"

namespace gdi {
namespace {

constexpr int kDefaultHeight = 16;  // what a height of 0 gives
constexpr int32_t kDownwards = 2700;

using Family = plat::FontFamily;

struct FaceKey {
  Family family;
  bool bold;
  bool operator<(const FaceKey& other) const {
    return std::pair(int(family), bold) < std::pair(int(other.family), other.bold);
  }
};

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) made = nullptr;
    return made;
  }();
  return library;
}

// The face of a family, opened once and kept for the rest of the run. Null when no file holds one.
// Called by the early opening's thread, or after it.
std::map<FaceKey, FT_Face>& OpenedFaces() {
  static std::map<FaceKey, FT_Face> faces;
  return faces;
}

FT_Face OpenFaceNow(FaceKey key) {
  auto& faces = OpenedFaces();
  auto found = faces.find(key);
  if (found != faces.end()) return found->second;
  FT_Face face = plat::OpenFontFace(Library(), key.family, key.bold);
  if (!face) std::fprintf(stderr, "fonts: no face found for %s\n", plat::FontFamilyName(key.family));
  faces[key] = face;
  return face;
}

// Cells rendered ahead by the early thread, by character and size: handed out once each. Written by that
// thread alone before it finishes, read after it has been waited for.
std::map<std::pair<char32_t, int>, std::optional<std::vector<uint8_t>>>& EarlyCells() {
  static std::map<std::pair<char32_t, int>, std::optional<std::vector<uint8_t>>> cells;
  return cells;
}

// The opening of the title's face started early, if it was. What that thread fills is made before the
// future, so that at exit (also a return straight after the start) the future waits for the thread before
// they are destroyed.
std::future<void>& FontLookup() {
  OpenedFaces();
  EarlyCells();
  static std::future<void> lookup;
  return lookup;
}

FT_Face OpenFace(FaceKey key) {
  if (FontLookup().valid()) FontLookup().wait();
  return OpenFaceNow(key);
}

// The ink of one character at a pixel size: positions relative to the pen on the baseline.
struct Glyph {
  int left = 0, top = 0, width = 0, rows = 0;
  std::vector<uint8_t> ink;  // 1 where the coverage reaches half (for a mark: where the pixel is set)
  bool at(int x, int y) const { return ink[size_t(y) * size_t(width) + size_t(x)] != 0; }
};

// Punctuation marks and signs (full stops, commas, brackets, dashes, rings, arrows): their thin strokes and
// small rings fall apart where the grey rendering is cut at half coverage (a full stop drawn as an open
// "c", a bar or the sides of a square lost), so they are rendered in the face's black-and-white mode, whose
// hinting and dropout control keep every stroke. Letters, digits and ideographs keep the grey rendering.
bool IsMark(char32_t code) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range kMarks[] = {
      {0x00A1, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7},  // the signs among the Latin letters
      {0x2010, 0x205E},                                      // dashes, quotes, ellipses
      {0x2190, 0x2BFF},                                      // arrows, mathematical signs, shapes, symbols
      {0x3001, 0x3003}, {0x3008, 0x3020}, {0x30FB, 0x30FB},  // CJK stops, brackets and middle dot
      {0xFE30, 0xFE4F},                                      // the upright forms of the stops and brackets
      {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40},  // the full-width signs between the
      {0xFF5B, 0xFF65}, {0xFFE0, 0xFFEE},                    // full-width digits and letters
  };
  for (const Range& r : kMarks)
    if (code >= r.first && code <= r.last) return true;
  return false;
}

bool RenderGlyph(FT_Face face, char32_t code, int pixelWidth, int pixelHeight, Glyph& out) {
  if (!face || pixelWidth <= 0 || pixelHeight <= 0) return false;
  const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
  if (index == 0) return false;
  const bool mark = IsMark(code);
  if (FT_Set_Pixel_Sizes(face, FT_UInt(pixelWidth), FT_UInt(pixelHeight)) != 0) return false;
  if (FT_Load_Glyph(face, index, mark ? FT_LOAD_TARGET_MONO : FT_LOAD_DEFAULT) != 0) return false;
  if (FT_Render_Glyph(face->glyph, mark ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // A mark the face draws narrower than the em (the middle dot, the multiplication sign) stands in the
  // middle of its full-width cell.
  const int advance = int(face->glyph->advance.x >> 6);
  out.left = face->glyph->bitmap_left + (mark && advance < pixelWidth ? (pixelWidth - advance) / 2 : 0);
  out.top = face->glyph->bitmap_top;
  out.width = int(bitmap.width);
  out.rows = int(bitmap.rows);
  out.ink.assign(size_t(out.width) * size_t(out.rows), 0);
  const bool bits = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  for (int y = 0; y < out.rows; ++y) {
    const uint8_t* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
    for (int x = 0; x < out.width; ++x)
      out.ink[size_t(y) * size_t(out.width) + size_t(x)] = bits ? (row[x / 8] >> (7 - x % 8)) & 1 : row[x] >= 128;
  }
  return true;
}

// Characters drawn once at a size are kept, so that texts drawn every frame (the ending's rolls make
// three fonts a frame and zoom through forty sizes) cost no rendering after their first frame. The
// store is emptied when it grows past its bound.
struct GlyphKey {
  FT_Face face;
  char32_t code;
  int width, height;
  bool operator<(const GlyphKey& o) const {
    return std::tie(face, code, width, height) < std::tie(o.face, o.code, o.width, o.height);
  }
};
constexpr size_t kKeptGlyphs = 4096;
size_t g_glyphsRendered = 0;

// The character's ink at the size, or null when the face has no picture for it.
const Glyph* KeptGlyph(FT_Face face, char32_t code, int pixelWidth, int pixelHeight) {
  static std::map<GlyphKey, std::optional<Glyph>> kept;
  const GlyphKey key{face, code, pixelWidth, pixelHeight};
  auto found = kept.find(key);
  if (found == kept.end()) {
    if (kept.size() >= kKeptGlyphs) kept.clear();
    Glyph glyph;
    ++g_glyphsRendered;
    std::optional<Glyph> made;
    if (RenderGlyph(face, code, pixelWidth, pixelHeight, glyph)) made = std::move(glyph);
    found = kept.emplace(key, std::move(made)).first;
  }
  return found->second ? &*found->second : nullptr;
}

// The baseline of an em of `size` pixels: CJK faces draw their characters in the em box from 0.12 em
// below the baseline to 0.88 em above it, so a cell of one em holds them whole.
int Ascent(int size) { return (size * 880 + 500) / 1000; }

// The characters of a GBK text: the code point and whether it took two bytes (full-width).
struct Character {
  char32_t code;
  bool wide;
};

std::vector<Character> DecodeGbk(std::string_view bytes) {
  const std::string utf8 = enc::GbkToUtf8(bytes);
  std::vector<Character> out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = uint8_t(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + size_t(k) < utf8.size(); ++k) code = (code << 6) | (uint8_t(utf8[i + k]) & 0x3F);
    i += size_t(length);
    // A byte that does not decode stands for a narrow cell without a picture.
    if (code == 0xFFFD) out.push_back({0, false});
    else out.push_back({code, code >= 0x80});
  }
  return out;
}

// In a column of upright characters, dashes, brackets and the like lie along the column, and the small
// full stops and commas stand in the upper right of their cell, as vertical faces draw them.
bool LiesInColumn(char32_t code) {
  static constexpr std::u32string_view kLying = U"ー－～〜—―…‥（）「」『』【】《》〈〉［］｛｝〔〕＜＞＝";
  return kLying.find(code) != std::u32string_view::npos;
}
bool StandsUpperRight(char32_t code) {
  static constexpr std::u32string_view kUpperRight = U"、。，．";
  return kUpperRight.find(code) != std::u32string_view::npos;
}

bool FaceNameHas(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }

Family FamilyOf(const std::string& faceName) {
  std::string lower = faceName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return char(std::tolower(uint8_t(c))); });
  // "明朝" in Shift-JIS or UTF-8, or a Latin spelling.
  if (FaceNameHas(faceName, "\x96\xBE\x92\xA9") || FaceNameHas(faceName, "\xE6\x98\x8E\xE6\x9C\x9D") ||
      FaceNameHas(lower, "mincho") || FaceNameHas(lower, "serif"))
    return Family::Serif;
  return Family::SansMono;
}

}  // namespace

HFONT CreateFontIndirect(const LOGFONT* logFont) { return logFont ? new Font(*logFont) : nullptr; }

bool TextOut(HDC dc, int32_t x, int32_t y, const char* text, int length) {
  if (!dc || !dc->bitmap || length < 0 || (length > 0 && !text)) return false;
  detail::SettleSurface(dc);
  const LOGFONT logFont = dc->font ? dc->font->logFont : LOGFONT{};
  const std::string faceName(logFont.lfFaceName, strnlen(logFont.lfFaceName, sizeof logFont.lfFaceName));
  const bool uprightFace = !faceName.empty() && faceName[0] == '@';
  const bool downwards = logFont.lfEscapement == kDownwards;
  FT_Face face = OpenFace({FamilyOf(uprightFace ? faceName.substr(1) : faceName), logFont.lfWeight >= 600});

  // The cell: `height` pixels across the line, each full-width character `emWidth` along it and each
  // single-byte character half of that.
  const int64_t rawHeight = logFont.lfHeight < 0 ? -int64_t(logFont.lfHeight) : logFont.lfHeight;
  const int height = int(std::min<int64_t>(rawHeight == 0 ? kDefaultHeight : rawHeight, 4096));
  const int emWidth = logFont.lfWidth > 0 ? int(std::min<int64_t>(2 * int64_t(logFont.lfWidth), 8192)) : height;

  Bitmap& bitmap = *dc->bitmap;
  // A point of the line (u along it from the start, v across it from the top of the cell) on the target.
  auto place = [&](int64_t u, int64_t v) -> std::pair<int64_t, int64_t> {
    return downwards ? std::pair(int64_t(x) - 1 - v, int64_t(y) + u) : std::pair(int64_t(x) + u, int64_t(y) + v);
  };
  auto plot = [&](int64_t u, int64_t v, uint32_t value) {
    auto [px, py] = place(u, v);
    if (px >= 0 && py >= 0 && px < bitmap.width() && py < bitmap.height())
      bitmap.SetPixelValue(int32_t(px), int32_t(py), value);
  };

  const std::vector<Character> characters = DecodeGbk(std::string_view(text ? text : "", size_t(length)));
  auto advance = [&](const Character& c) { return c.wide ? emWidth : emWidth / 2; };

  int64_t lineLength = 0;
  for (const Character& c : characters) lineLength += advance(c);
  if (dc->bkMode == OPAQUE && lineLength > 0) {
    const uint32_t background = detail::RgbToValue(bitmap, detail::ColorrefToRgb(dc->bkColor));
    auto [x0, y0] = place(0, 0);
    auto [x1, y1] = place(lineLength - 1, height - 1);
    for (int64_t py = std::max<int64_t>(std::min(y0, y1), 0); py <= std::min<int64_t>(std::max(y0, y1), bitmap.height() - 1); ++py)
      for (int64_t px = std::max<int64_t>(std::min(x0, x1), 0); px <= std::min<int64_t>(std::max(x0, x1), bitmap.width() - 1); ++px)
        bitmap.SetPixelValue(int32_t(px), int32_t(py), background);
  }

  const uint32_t ink = detail::RgbToValue(bitmap, detail::ColorrefToRgb(dc->textColor));
  int64_t pen = 0;
  for (const Character& c : characters) {
    const int step = advance(c);
    if (c.code > 0x20) {
      if (downwards && uprightFace && c.wide && !LiesInColumn(c.code)) {
        // Upright in the column: drawn as it stands, `height` wide and `step` tall, then laid onto the
        // line so that the turn of the whole line sets it upright again. Ink is kept inside its own
        // cell of the column, however thin the font is made.
        if (const Glyph* glyph = KeptGlyph(face, c.code, height, step)) {
          const bool upperRight = StandsUpperRight(c.code);
          const int ascent = Ascent(step) - (upperRight ? step * 3 / 5 : 0);
          const int left = glyph->left + (upperRight ? height / 2 : 0);
          for (int gy = 0; gy < glyph->rows; ++gy)
            for (int gx = 0; gx < glyph->width; ++gx) {
              const int64_t u = ascent - glyph->top + gy, v = height - 1 - (left + gx);
              if (glyph->at(gx, gy) && u >= 0 && u < step && v >= 0 && v < height) plot(pen + u, v, ink);
            }
        }
      } else if (const Glyph* glyph = KeptGlyph(face, c.code, emWidth, height)) {
        const int ascent = Ascent(height);
        for (int gy = 0; gy < glyph->rows; ++gy)
          for (int gx = 0; gx < glyph->width; ++gx)
            if (glyph->at(gx, gy)) plot(pen + glyph->left + gx, ascent - glyph->top + gy, ink);
      }
    }
    pen += step;
  }
  return true;
}

}  // namespace gdi

namespace plat {

namespace {

size_t g_cellsRendered = 0;

// One character in a square cell of the sans face.
std::optional<std::vector<uint8_t>> RenderCell(FT_Face face, char32_t code, int size) {
  if (size <= 0 || size > 1024) return std::nullopt;
  gdi::Glyph glyph;
  if (!gdi::RenderGlyph(face, code, size, size, glyph)) return std::nullopt;
  std::vector<uint8_t> cell(size_t(size) * size_t(size), 0);
  const int ascent = gdi::Ascent(size);
  for (int gy = 0; gy < glyph.rows; ++gy)
    for (int gx = 0; gx < glyph.width; ++gx) {
      const int cx = glyph.left + gx, cy = ascent - glyph.top + gy;
      if (glyph.at(gx, gy) && cx >= 0 && cy >= 0 && cx < size && cy < size) cell[size_t(cy) * size_t(size) + size_t(cx)] = 1;
    }
  return cell;
}

}  // namespace

void StartFontLookup(std::u32string early, int cellSize) {
  // The thread may fall back on fontconfig: its configuration is freed after the thread is waited for.
  ReleaseFontconfigAtExit();
  std::future<void>& lookup = gdi::FontLookup();
  if (lookup.valid()) return;
  try {
    // The glyphs of the title's texts come from the plain sans face.
    lookup = std::async(std::launch::async, [early = std::move(early), cellSize] {
      pthread_setname_np(pthread_self(), "fonts");  // as profilers and debuggers show it
      FT_Face face = gdi::OpenFaceNow({gdi::Family::Sans, false});
      for (char32_t code : early) gdi::EarlyCells()[{code, cellSize}] = RenderCell(face, code, cellSize);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the face is opened when it is first drawn with.
  }
}

size_t GlyphsRendered() { return gdi::g_glyphsRendered; }

std::optional<std::vector<uint8_t>> RenderCharacterCell(char32_t code, int size) {
  FT_Face face = gdi::OpenFace({gdi::Family::Sans, false});
  auto& early = gdi::EarlyCells();
  if (auto found = early.find({code, size}); found != early.end()) return std::move(early.extract(found).mapped());
  ++g_cellsRendered;
  return RenderCell(face, code, size);
}

size_t CellsRendered() { return g_cellsRendered; }

}  // namespace plat
