// A small glyph sheet as the game object builds it (8-bit, 16 by 16 cells, 32 a row, five rows, entry
// 252 for the text colour, transparent pixels in entry 253 turned white after the mask is made) and a
// 32-bit target that can tell which cell was drawn where.
#pragma once
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "platform/raster.h"
#include "text/string_chara.h"

namespace glyph_fixture {

constexpr uint8_t kInk = 252;
constexpr uint8_t kKey = 253;
constexpr uint8_t kOtherInk = 7;  // a glyph pixel in a fixed palette colour
constexpr uint32_t kOtherColour = 0x010203;
constexpr uint32_t kBackground = 0x0A141E;
constexpr int kSheetWidth = 512, kSheetHeight = 80;

// The cell number of (column, row), as the cells sign themselves.
constexpr int CellId(int column, int row) { return row * 32 + column; }
constexpr int kNothing = -1;  // no pixel of the cell's area changed

struct Sheet {
  gdi::HDC sheetDC = nullptr, maskDC = nullptr;
  gdi::HBITMAP sheetBitmap = nullptr, maskBitmap = nullptr;
  gdi::BITMAP info{};

  // Every cell but the blank one (row 4, column 31) carries its number in the bits of row 0 (columns 0
  // to 7, ink for a 1 bit), the ink of row 1 across the whole cell, and two pixels of another colour at
  // the start of row 15.
  Sheet() {
    auto header = std::make_unique<gdi::BITMAPINFO>();
    header->bmiHeader.biWidth = kSheetWidth;
    header->bmiHeader.biHeight = kSheetHeight;
    header->bmiHeader.biBitCount = 8;
    for (int i = 0; i < 256; ++i) header->bmiColors[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0};
    header->bmiColors[kInk] = {200, 200, 200, 0};
    header->bmiColors[kKey] = {200, 200, 0, 0};  // RGB(0,200,200)
    header->bmiColors[kOtherInk] = {3, 2, 1, 0};
    sheetBitmap = gdi::CreateDIBSection(nullptr, header.get(), gdi::DIB_RGB_COLORS, nullptr, nullptr, 0);
    sheetDC = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(sheetDC, sheetBitmap);
    for (int y = 0; y < kSheetHeight; ++y)
      for (int x = 0; x < kSheetWidth; ++x) sheetBitmap->SetPixelValue(x, y, kKey);
    for (int row = 0; row < 5; ++row)
      for (int column = 0; column < 32; ++column) {
        if (row == 4 && column == 31) continue;
        const int x0 = column * 16, y0 = row * 16, id = CellId(column, row);
        for (int bit = 0; bit < 8; ++bit)
          if (id & (1 << bit)) sheetBitmap->SetPixelValue(x0 + bit, y0, kInk);
        for (int x = 0; x < 16; ++x) sheetBitmap->SetPixelValue(x0 + x, y0 + 1, kInk);
        sheetBitmap->SetPixelValue(x0, y0 + 15, kOtherInk);
        sheetBitmap->SetPixelValue(x0 + 1, y0 + 15, kOtherInk);
      }
    gdi::GetObject(sheetBitmap, sizeof info, &info);

    header->bmiHeader.biBitCount = 1;
    header->bmiColors[0] = {0, 0, 0, 0};
    header->bmiColors[1] = {255, 255, 255, 0};
    maskBitmap = gdi::CreateDIBSection(nullptr, header.get(), gdi::DIB_RGB_COLORS, nullptr, nullptr, 0);
    maskDC = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(maskDC, maskBitmap);
    for (int y = 0; y < kSheetHeight; ++y)
      for (int x = 0; x < kSheetWidth; ++x) maskBitmap->SetPixelValue(x, y, sheetBitmap->PixelValue(x, y) != kKey);
    const gdi::RGBQUAD white{255, 255, 255, 0};
    gdi::SetDIBColorTable(sheetDC, kKey, 1, &white);
  }
  ~Sheet() {
    gdi::DeleteDC(sheetDC);
    gdi::DeleteDC(maskDC);
    gdi::DeleteObject(sheetBitmap);
    gdi::DeleteObject(maskBitmap);
  }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  std::unique_ptr<StringChara> Font(int red, int green, int blue) {
    return std::make_unique<StringChara>(red, green, blue, &sheetDC, &maskDC, &info);
  }
};

// A 32-bit picture in a memory context, filled with the background colour.
struct Target {
  gdi::HDC dc = nullptr;
  gdi::HBITMAP bitmap = nullptr;
  Target(int32_t width = 700, int32_t height = 200) {
    dc = gdi::CreateCompatibleDC(nullptr);
    bitmap = gdi::CreateBitmap(width, height, 1, 32, nullptr);
    gdi::SelectObject(dc, bitmap);
    for (auto& pixel : bitmap->pixels32) pixel = kBackground;
  }
  ~Target() {
    gdi::DeleteDC(dc);
    gdi::DeleteObject(bitmap);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  uint32_t At(int32_t x, int32_t y) const { return bitmap->PixelValue(x, y); }
  bool Untouched() const {
    for (uint32_t pixel : bitmap->pixels32)
      if (pixel != kBackground) return false;
    return true;
  }
  // Pixels of the 16 by 16 area at (x, y) that are not the background.
  int Changed(int32_t x, int32_t y) const {
    int count = 0;
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < 16; ++dx) count += At(x + dx, y + dy) != kBackground;
    return count;
  }
  // The sheet cell drawn at (x, y) in the ink colour (0x00RRGGBB), kNothing when the area is unchanged,
  // -2 when it shows something that is not a whole sheet cell.
  int CellAt(int32_t x, int32_t y, uint32_t ink) const {
    if (Changed(x, y) == 0) return kNothing;
    for (int dx = 0; dx < 16; ++dx)
      if (At(x + dx, y + 1) != ink) return -2;
    if (At(x, y + 15) != kOtherColour || At(x + 1, y + 15) != kOtherColour) return -2;
    int id = 0;
    for (int bit = 0; bit < 8; ++bit) {
      const uint32_t pixel = At(x + bit, y);
      if (pixel == ink) id |= 1 << bit;
      else if (pixel != kBackground) return -2;
    }
    return id;
  }
};

}  // namespace glyph_fixture
