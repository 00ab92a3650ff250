// An object sheet for the drawing tests, laid out as the weapon picture holder lays it out: a doubled
// sheet of BW × 2BH half pixels (2BW × 4BH pixels, 8 bits) and its 1-bit mask with the two-colour table
// the game gives it. Cells are painted in half pixels, as the pose tables name them.
#pragma once
#include <memory>

#include "../fighter_fixture.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "object_fixture.h"

namespace objtest {

class ObjectSheet {
 public:
  explicit ObjectSheet(int32_t BW = 320, int32_t BH = 320) : BW(BW), BH(BH) {
    gdi::BITMAPINFO info{};
    info.bmiHeader.biWidth = 2 * BW;
    info.bmiHeader.biHeight = -4 * BH;
    info.bmiHeader.biBitCount = 8;
    for (int i = 0; i < 256; ++i) info.bmiColors[i] = charatest::FixtureColour(i);
    void* bits = nullptr;
    sheet = gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, &bits, nullptr, 0);
    gdi::BITMAPINFO maskInfo{};
    maskInfo.bmiHeader = info.bmiHeader;
    maskInfo.bmiHeader.biBitCount = 1;
    maskInfo.bmiColors[0] = {0, 0, 0, 0};
    maskInfo.bmiColors[1] = {255, 255, 255, 0};
    mask = gdi::CreateDIBSection(nullptr, &maskInfo, gdi::DIB_RGB_COLORS, &bits, nullptr, 0);
    for (int32_t y = 0; y < 4 * BH; ++y)
      for (int32_t x = 0; x < 2 * BW; ++x) sheet->SetPixelValue(x, y, charatest::kKey), mask->SetPixelValue(x, y, 0);
    dc = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(dc, sheet);
    maskDC = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(maskDC, mask);
  }
  ~ObjectSheet() {
    gdi::DeleteDC(dc);
    gdi::DeleteDC(maskDC);
    gdi::DeleteObject(sheet);
    gdi::DeleteObject(mask);
  }
  ObjectSheet(const ObjectSheet&) = delete;
  ObjectSheet& operator=(const ObjectSheet&) = delete;

  // Paints the cell (x, y, w, h) in half pixels with one index, and its mask.
  void Paint(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t index) {
    for (int32_t j = 2 * y; j < 2 * (y + h); ++j)
      for (int32_t i = 2 * x; i < 2 * (x + w); ++i) {
        if (i < 0 || j < 0 || i >= 2 * BW || j >= 4 * BH) continue;
        sheet->SetPixelValue(i, j, index);
        mask->SetPixelValue(i, j, 1);
      }
  }
  // The same cell's mirror image in the right half.
  void PaintMirrored(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t index) { Paint(BW - w - x, y, w, h, index); }

  void Give(Weapon& o) const {
    o.sheetDC = dc, o.sheetMaskDC = maskDC;
    o.sheetInfo.bmWidth = BW, o.sheetInfo.bmHeight = BH;
  }
  // The mask's colour table entries 0 and 1.
  std::pair<uint32_t, uint32_t> MaskColours() const {
    gdi::RGBQUAD q[2]{};
    gdi::GetDIBColorTable(maskDC, 0, 2, q);
    return {charatest::Rgb(q[0]), charatest::Rgb(q[1])};
  }

  int32_t BW, BH;
  gdi::HBITMAP sheet = nullptr, mask = nullptr;
  gdi::HDC dc = nullptr, maskDC = nullptr;
};

inline uint32_t Shows(int index) { return charatest::Rgb(charatest::FixtureColour(index)); }

}  // namespace objtest
