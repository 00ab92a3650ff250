// A bitmap font of 16 by 16 pixel cells in one text colour. Every glyph comes from the shared glyph
// sheet (an 8-bit picture whose entry 252 takes the colour of the font that draws) and its 1-bit mask,
// both owned by the game object. A text is looked up two bytes at a time: first in the fixed key table,
// then as a GBK character rendered from the CJK face; a pair that is neither draws the blank cell.
#pragma once
#include <cstdint>
#include <string>

#include "platform/raster.h"

class StringChara {
 public:
  static constexpr int kTextColourEntry = 252;

  // Colour parts 0 to 255. The two contexts are read from the given addresses now and kept; the sheet
  // record is copied. The sheet's colour table is copied with entry 252 set to the colour.
  StringChara(int red, int green, int blue, gdi::HDC* sheetDC, gdi::HDC* sheetMaskDC,
              const gdi::BITMAP* sheetInfo);

  // Draws the text with the top left of its first cell at (x, y); each pair of bytes takes one cell.
  void DrawString(gdi::HDC target, std::string text, int32_t x, int32_t y);
  // Draws the seven lowest decimal digits of the value, right-aligned so that the rightmost cell ends
  // at `right`, with a minus sign left of the digits when the value is negative and has at most seven.
  void DrawNumber(gdi::HDC target, int32_t value, int32_t right, int32_t y);

  uint8_t red;
  uint8_t green;
  uint8_t blue;
  gdi::HDC sheetDC;
  gdi::HDC sheetMaskDC;
  gdi::BITMAP sheetInfo;
  gdi::RGBQUAD colourTable[256];

 private:
  void WriteColours();
  void DrawCell(gdi::HDC target, int64_t x, int64_t y, int column, int row);
};
