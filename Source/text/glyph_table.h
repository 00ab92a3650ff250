// The fixed key table of the bitmap font: 163 two-byte keys (Shift-JIS codes of full-width characters,
// or two ASCII characters), each naming a 16 by 16 cell of the glyph sheet and an optional voicing mark
// drawn one cell higher.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace text {

enum class GlyphMark : uint8_t { None, Dakuten, Handakuten };

struct GlyphCell {
  int16_t column = 0;
  int16_t row = 0;
  GlyphMark mark = GlyphMark::None;
};

struct GlyphKey {
  std::string bytes;  // exactly two bytes
  GlyphCell cell;
};

constexpr int kGlyphKeyCount = 163;
constexpr int kCellSize = 16;
// Cells without a key of their own.
constexpr GlyphCell kDakutenCell{23, 1, GlyphMark::None};
constexpr GlyphCell kHandakutenCell{24, 1, GlyphMark::None};
constexpr GlyphCell kBlankCell{31, 4, GlyphMark::None};
constexpr GlyphCell kMinusCell{25, 1, GlyphMark::None};  // the cell of ー

// The keys in the order they are tried.
const std::vector<GlyphKey>& GlyphKeys();
// The cell of the first key equal to the pair (first, second); nothing when no key is.
std::optional<GlyphCell> FindGlyphKey(uint8_t first, uint8_t second);
// The cell of a decimal digit 0 to 9 (the full-width digits' cells).
GlyphCell DigitCell(int digit);

}  // namespace text
