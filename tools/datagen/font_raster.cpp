/*
 * Resolves a family name through fontconfig to a font file and opens it with FreeType, then turns
 * single characters into cell-sized ink masks. Render draws the code point that FirstCodePoint
 * decodes at `oversample` times the cell size, adds each rendered pixel's coverage into the cell
 * pixel it falls in, and thresholds the averages. If the constructor opened no face, ok() is false
 * and Render returns an all-blank mask. TinyLetter does not use FreeType at all; it looks up
 * hand-drawn 3×5 glyphs.
 */
#include "font_raster.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>

namespace datagen {

struct FontRaster::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string file;
};

FontRaster::FontRaster(const std::string& family) : impl_(std::make_unique<Impl>()) {
  // On a failed FreeType start the face stays null, so ok() reports false and Render draws
  // nothing.
  if (FT_Init_FreeType(&impl_->library) != 0) return;
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      impl_->file = reinterpret_cast<const char*>(file);
      // A face that fails to open is reset to null while the file name is kept, so fileName()
      // still names what was tried.
      if (FT_New_Face(impl_->library, impl_->file.c_str(), index, &impl_->face) != 0) impl_->face = nullptr;
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
}

FontRaster::~FontRaster() {
  if (impl_->face) FT_Done_Face(impl_->face);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

bool FontRaster::ok() const { return impl_->face != nullptr; }
std::string FontRaster::fileName() const { return impl_->file; }

// The lead byte's high bits choose the sequence length, e.g. "é" (C3 A9) gives 0x03<<6 | 0x29 =
// 0xE9; an empty text, or one shorter than its lead byte announces, gives 0.
uint32_t FirstCodePoint(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  if (s.empty()) return 0;
  if (p[0] < 0x80) return p[0];
  if ((p[0] & 0xE0) == 0xC0 && s.size() >= 2) return uint32_t(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
  if ((p[0] & 0xF0) == 0xE0 && s.size() >= 3)
    return uint32_t(p[0] & 0x0F) << 12 | uint32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
  if (s.size() >= 4)
    return uint32_t(p[0] & 0x07) << 18 | uint32_t(p[1] & 0x3F) << 12 | uint32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
  return 0;
}

Mask FontRaster::Render(const std::string& utf8, int cell, int oversample, int threshold) const {
  Mask mask{cell, cell, std::vector<uint8_t>(size_t(cell) * size_t(cell), 0)};
  if (!ok()) return mask;
  const int big = cell * oversample;
  FT_Set_Pixel_Sizes(impl_->face, 0, FT_UInt(big));
  if (FT_Load_Char(impl_->face, FirstCodePoint(utf8), FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return mask;
  const FT_GlyphSlot slot = impl_->face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // The em square spans the big cell: the baseline sits 0.88 em below its top (CJK fonts keep 0.12 em
  // below the baseline), and a glyph narrower than the em is centred on its advance.
  const int baseline = (big * 88 + 50) / 100;
  const int advance = int(slot->advance.x >> 6);
  // With big 64 and an advance of 40 pixels, the glyph moves 12 pixels right; an advance wider
  // than the em gives a negative shift.
  const int shiftX = (big - advance) / 2;
  std::vector<int> sum(size_t(cell) * size_t(cell), 0);
  for (unsigned row = 0; row < bitmap.rows; ++row)
    for (unsigned col = 0; col < bitmap.width; ++col) {
      const int x = shiftX + slot->bitmap_left + int(col);
      const int y = baseline - slot->bitmap_top + int(row);
      if (x < 0 || y < 0 || x >= big || y >= big) continue;
      // Pixels pushed outside the big cell are dropped, so one cell pixel's sum is at most 255 ×
      // oversample².
      sum[size_t(y / oversample) * size_t(cell) + size_t(x / oversample)] += bitmap.buffer[row * unsigned(bitmap.pitch) + col];
    }
  const int area = oversample * oversample;
  // Comparing the sum with threshold × area avoids a division: oversample 4 and threshold 128 need
  // a sum of at least 2048.
  for (size_t i = 0; i < sum.size(); ++i) mask.ink[i] = sum[i] >= threshold * area ? 1 : 0;
  return mask;
}

namespace {

struct TinyGlyph {
  char c;
  const char* rows[5];
};

// Drawn for this game: 3 pixels wide, 5 high.
constexpr TinyGlyph kTiny[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'c', {"...", ".##", "#..", "#..", ".##"}},
    {'o', {"...", ".#.", "#.#", "#.#", ".#."}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}}, {'^', {".#.", "#.#", "...", "...", "..."}},
};

}  // namespace

// Linear search over kTiny; a character not in the table gives a 0×0 mask with no ink.
Mask TinyLetter(char c) {
  for (const TinyGlyph& g : kTiny)
    if (g.c == c) {
      Mask m{3, 5, std::vector<uint8_t>(15, 0)};
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x) m.ink[size_t(y * 3 + x)] = g.rows[y][x] == '#' ? 1 : 0;
      return m;
    }
  return {};
}

}  // namespace datagen
