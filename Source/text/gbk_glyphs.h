// The bitmap font's cells for GBK characters: after the fixed key table, a pair that is a GBK
// character is drawn from a 16 by 16 cell rendered once from the CJK face and kept for the rest of the
// run. Cells live as 1-bit pictures on shared pages and are drawn as a mask pair (the ink turned white
// with OR, then ANDed with the font's colour), so they look like the sheet's own glyphs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/raster.h"

namespace text {

// The characters of a GBK text, drawn two bytes a cell, whose cells are rendered from the CJK face: those
// the fixed key table does not hold. Each once, in the order met.
std::u32string FaceCharacters(std::string_view text);

class GbkGlyphs {
 public:
  // The one set of cells of the process; never destroyed.
  static GbkGlyphs& Shared();

  // The cell of a pair, rendering it on first use; -1 when the pair is not a GBK character with a
  // picture (among them 81 40, the full-width blank of the game's texts, which stays empty).
  int CellOf(uint8_t first, uint8_t second);
  // Draws a cell at (x, y) in the colour (red, green, blue); the target keeps its pixels elsewhere.
  void Draw(gdi::HDC target, int32_t x, int32_t y, int cell, uint8_t red, uint8_t green, uint8_t blue);
  // Number of cells rendered so far.
  size_t CellCount() const { return cellCount_; }

 private:
  GbkGlyphs() = default;
  struct Page {
    gdi::HDC dc = nullptr;
    gdi::HBITMAP bitmap = nullptr;
  };
  int Render(uint8_t first, uint8_t second);

  std::unordered_map<uint16_t, int> cells_;  // pair → cell, or -1
  std::vector<Page> pages_;
  size_t cellCount_ = 0;
};

}  // namespace text
