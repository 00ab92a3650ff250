// The bitmap font's glyph sheet "Graphics/string.bmp": 32 cells of 8×8 a row, rows 0–4, ink in the
// font's text colour (palette entry 252) on the transparent colour (253). The cells hold the fixed
// glyph table of the game's bitmap font; the same glyphs serve the pictures that show letters
// (the name-entry grid).
#pragma once
#include <string>
#include <vector>

#include "font_raster.h"
#include "picture.h"

namespace datagen {

struct GlyphCell {
  int column, row;
  std::string text;  // the character (UTF-8), or the two ASCII letters of a label cell
};

class GlyphSheet {
 public:
  explicit GlyphSheet(const FontRaster& font);
  // Every named cell of the table, in sheet order.
  static const std::vector<GlyphCell>& Cells();
  // The 8×8 glyph of a character of the table (or an empty mask).
  const Mask& Glyph(const std::string& text) const;
  // Draws a glyph with its top-left corner at (x, y) in colour `c`; `scale` enlarges it.
  void Draw(Picture& target, const std::string& text, int x, int y, uint8_t c, int scale = 1) const;
  // Draws a UTF-8 text of table characters one cell (8 × scale pixels) apart.
  void DrawText(Picture& target, const std::string& utf8, int x, int y, uint8_t c, int scale = 1) const;
  Picture SheetPicture() const;

 private:
  std::vector<Mask> masks_;
  Mask empty_;
};

// Splits a UTF-8 text into its characters.
std::vector<std::string> Utf8Characters(const std::string& utf8);

}  // namespace datagen
