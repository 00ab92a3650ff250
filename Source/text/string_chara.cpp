/*
 * Draws texts and numbers from the shared glyph sheet in this font's colour. The constructor
 * copies the sheet's colour table and sets the text entry. DrawString and DrawNumber each write
 * that table back into the sheet before drawing, so the font that draws last sets the colour. Both
 * then place 16-pixel cells through DrawCell, which copies a cell together with its mask.
 */
#include "text/string_chara.h"

#include <cstdlib>
#include <limits>

#include "text/gbk_glyphs.h"
#include "text/glyph_table.h"

namespace {

constexpr int64_t kRightLimit = 640;  // pairs from here on are not drawn

bool FitsInt32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}  // namespace

StringChara::StringChara(int red, int green, int blue, gdi::HDC* sheetDC, gdi::HDC* sheetMaskDC,
                         const gdi::BITMAP* sheetInfo)
    : red(uint8_t(red)),
      green(uint8_t(green)),
      blue(uint8_t(blue)),
      sheetDC(sheetDC ? *sheetDC : nullptr),
      sheetMaskDC(sheetMaskDC ? *sheetMaskDC : nullptr),
      sheetInfo(sheetInfo ? *sheetInfo : gdi::BITMAP{}),
      colourTable{} {
  gdi::GetDIBColorTable(this->sheetDC, 0, 256, colourTable);
  colourTable[kTextColourEntry].rgbRed = this->red;
  colourTable[kTextColourEntry].rgbGreen = this->green;
  colourTable[kTextColourEntry].rgbBlue = this->blue;
}

void StringChara::WriteColours() { gdi::SetDIBColorTable(sheetDC, 0, 256, colourTable); }

void StringChara::DrawCell(gdi::HDC target, int64_t x, int64_t y, int column, int row) {
  // A cell whose position does not fit 32 bits is not drawn.
  if (!FitsInt32(x) || !FitsInt32(y)) return;
  const int32_t sx = column * text::kCellSize, sy = row * text::kCellSize;
  gdi::BitBltMaskPair(target, int32_t(x), int32_t(y), text::kCellSize, text::kCellSize, sheetMaskDC, sheetDC, sx, sy);
}

void StringChara::DrawString(gdi::HDC target, std::string text, int32_t x, int32_t y) {
  WriteColours();
  text::GbkGlyphs& gbk = text::GbkGlyphs::Shared();
  for (size_t i = 0; i < text.size(); i += 2) {
    // Each pair takes one 16-pixel cell, starting 8 × i pixels right of x; bytes 4 and 5 go to x +
    // 32.
    const int64_t cellX = int64_t(x) + 8 * int64_t(i);
    // Only cells lying wholly left of 0, or starting at 640 or beyond, are skipped; a cell at -15
    // is still drawn in part.
    if (cellX <= -text::kCellSize || cellX >= kRightLimit) continue;
    // A lone last byte is never looked up and draws the blank cell.
    const bool whole = i + 1 < text.size();
    const auto first = uint8_t(text[i]);
    const auto second = whole ? uint8_t(text[i + 1]) : uint8_t(0);
    std::optional<text::GlyphCell> key;
    if (whole) key = text::FindGlyphKey(first, second);
    if (key) {
      DrawCell(target, cellX, y, key->column, key->row);
      if (key->mark == text::GlyphMark::Dakuten)
        DrawCell(target, cellX, int64_t(y) - 16, text::kDakutenCell.column, text::kDakutenCell.row);
      else if (key->mark == text::GlyphMark::Handakuten)
        DrawCell(target, cellX, int64_t(y) - 16, text::kHandakutenCell.column, text::kHandakutenCell.row);
      continue;
    }
    const int gbkCell = whole ? gbk.CellOf(first, second) : -1;
    if (gbkCell >= 0)
      gbk.Draw(target, int32_t(cellX), y, gbkCell, red, green, blue);
    else
      DrawCell(target, cellX, y, text::kBlankCell.column, text::kBlankCell.row);
  }
}

void StringChara::DrawNumber(gdi::HDC target, int32_t value, int32_t right, int32_t y) {
  WriteColours();
  // The magnitude in 64 bits, so that the smallest 32-bit value has one too: it shows its seven lowest
  // digits like any other value of more than seven digits.
  int64_t rest = std::llabs(int64_t(value));
  for (int k = 0; k < 7; ++k) {
    const int digit = int(rest % 10);
    rest /= 10;
    // Zeros above the highest digit become blank cells, but the ones place always shows a digit,
    // so 0 draws as a single 0.
    const text::GlyphCell cell = digit == 0 && k > 0 && rest == 0 ? text::kBlankCell : text::DigitCell(digit);
    DrawCell(target, int64_t(right) - 16 * k - 16, y, cell.column, cell.row);
    // The minus takes the cell left of the highest digit. For -42 the 2 goes at right - 16, the 4
    // at right - 32 and the minus at right - 48, then drawing stops. A positive value blanks the
    // rest of its seven cells.
    if (rest == 0 && value < 0) {
      DrawCell(target, int64_t(right) - 16 * k - 32, y, text::kMinusCell.column, text::kMinusCell.row);
      return;
    }
  }
}
