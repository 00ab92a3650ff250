/*
 * Draws the GBK characters that the fixed glyph table lacks. CellOf maps a two-byte pair to a cell
 * index: it renders the pair once through the platform's character renderer and caches the result
 * per pair, failures included. Cells are packed 32 by 32 on 1-bit page bitmaps, and a new page is
 * made whenever the count reaches the start of one. Draw finds a cell's page and position from its
 * index and lays the cell on a target with two colour-table swaps. FaceCharacters lists the
 * distinct characters of a text that would take this path.
 */
#include "text/gbk_glyphs.h"

#include <string>

#include "platform/encoding.h"
#include "platform/fonts.h"
#include "text/glyph_table.h"

namespace text {
namespace {

// A page therefore holds kCellsPerPage = 1024 cells.
constexpr int kPageCells = 32;  // cells per row and per column of a page
constexpr int kPageSide = kPageCells * kCellSize;
constexpr int kCellsPerPage = kPageCells * kPageCells;
// Pair 81 40 is skipped by both FaceCharacters and CellOf, so it is never rendered.
constexpr uint16_t kGameBlank = 0x8140;

bool IsGbkPair(uint8_t first, uint8_t second) {
  // GBK lead bytes 81..FE, and trail bytes 40..FE except 7F.
  return first >= 0x81 && first <= 0xFE && second >= 0x40 && second <= 0xFE && second != 0x7F;
}

// The one character a GBK pair stands for, or 0 when it stands for none.
char32_t DecodePair(uint8_t first, uint8_t second) {
  // The result is 0 unless the conversion yields exactly one multi-byte UTF-8 sequence other than
  // U+FFFD. Example: E4 B8 80 has length 3, so the code is 4, then 4<<6|38 hex = 138 hex, then
  // 138<<6|0 = 4E00 hex.
  const std::string utf8 = enc::GbkToUtf8(std::string{char(first), char(second)});
  const auto lead = utf8.empty() ? 0 : uint8_t(utf8[0]);
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (lead < 0x80 || utf8.size() != length) return 0;
  char32_t code = lead & (0xFF >> (length + 1));
  for (size_t k = 1; k < length; ++k) code = (code << 6) | (uint8_t(utf8[k]) & 0x3F);
  return code == 0xFFFD ? 0 : code;
}

}  // namespace

std::u32string FaceCharacters(std::string_view text) {
  std::u32string characters;
  // Bytes are taken two at a time from the start, so a lone last byte is ignored, and a
  // single-byte character shifts every later pair.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    const auto first = uint8_t(text[i]), second = uint8_t(text[i + 1]);
    if (FindGlyphKey(first, second) || uint16_t(first << 8 | second) == kGameBlank || !IsGbkPair(first, second))
      continue;
    const char32_t code = DecodePair(first, second);
    // The string is searched linearly, which keeps the first occurrence and its order.
    if (code != 0 && characters.find(code) == std::u32string::npos) characters += code;
  }
  return characters;
}

GbkGlyphs& GbkGlyphs::Shared() {
  // Allocated on the heap and never deleted, so the pages and DCs stay usable up to process exit.
  static GbkGlyphs* shared = new GbkGlyphs();
  return *shared;
}

int GbkGlyphs::CellOf(uint8_t first, uint8_t second) {
  const uint16_t pair = uint16_t(first << 8 | second);
  if (pair == kGameBlank || !IsGbkPair(first, second)) return -1;
  auto found = cells_.find(pair);
  // A -1 is cached too, so a pair that failed is never rendered again.
  if (found != cells_.end()) return found->second;
  const int cell = Render(first, second);
  cells_.emplace(pair, cell);
  return cell;
}

int GbkGlyphs::Render(uint8_t first, uint8_t second) {
  const char32_t code = DecodePair(first, second);
  if (code == 0) return -1;
  const auto ink = plat::RenderCharacterCell(code, kCellSize);
  if (!ink) return -1;
  bool any = false;
  for (uint8_t bit : *ink) any = any || bit;
  // No cell is used, and cellCount_ stays unchanged.
  if (!any) return -1;  // a blank character: nothing to draw

  const int cell = int(cellCount_);
  // A page is made when the next index starts one: 0, 1024, 2048 and so on. If creation fails,
  // cellCount_ is not advanced, but CellOf caches -1 for the pair.
  if (cell % kCellsPerPage == 0) {
    gdi::BITMAPINFO info{};
    info.bmiHeader.biWidth = kPageSide;
    info.bmiHeader.biHeight = kPageSide;
    // The positive height makes a bottom-up DIB. Colour 0 stays zero, which is black.
    info.bmiHeader.biBitCount = 1;
    info.bmiColors[1] = {255, 255, 255, 0};
    Page page;
    page.bitmap = gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, nullptr, nullptr, 0);
    if (!page.bitmap) return -1;
    page.dc = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(page.dc, page.bitmap);
    pages_.push_back(page);
  }
  ++cellCount_;
  gdi::Bitmap& bitmap = *pages_[size_t(cell / kCellsPerPage)].bitmap;
  // Example: cell 1057 is on page 1, at column 1057 % 32 = 1 and row (1057 % 1024) / 32 = 1.
  const int x0 = (cell % kPageCells) * kCellSize;
  const int y0 = (cell % kCellsPerPage / kPageCells) * kCellSize;
  for (int y = 0; y < kCellSize; ++y)
    for (int x = 0; x < kCellSize; ++x) bitmap.SetPixelValue(x0 + x, y0 + y, (*ink)[size_t(y * kCellSize + x)]);
  return cell;
}

void GbkGlyphs::Draw(gdi::HDC target, int32_t x, int32_t y, int cell, uint8_t red, uint8_t green, uint8_t blue) {
  // -1 and any index not yet rendered draw nothing.
  if (cell < 0 || size_t(cell) >= cellCount_) return;
  const Page& page = pages_[size_t(cell / kCellsPerPage)];
  const int sx = (cell % kPageCells) * kCellSize;
  const int sy = (cell % kCellsPerPage / kPageCells) * kCellSize;
  // First the cell as its mask (ink white, the rest black), then as the glyph (ink in the colour, the
  // rest white): the same pair of transfers as the sheet's glyphs.
  const gdi::RGBQUAD mask[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
  // RGBQUAD holds blue, green, red. The OR turns the ink pixels white and leaves the rest; the AND
  // then gives the ink the colour, while the white background leaves the target unchanged.
  const gdi::RGBQUAD glyph[2] = {{255, 255, 255, 0}, {blue, green, red, 0}};
  gdi::SetDIBColorTable(page.dc, 0, 2, mask);
  gdi::BitBlt(target, x, y, kCellSize, kCellSize, page.dc, sx, sy, gdi::SRCPAINT);
  gdi::SetDIBColorTable(page.dc, 0, 2, glyph);
  gdi::BitBlt(target, x, y, kCellSize, kCellSize, page.dc, sx, sy, gdi::SRCAND);
}

}  // namespace text
