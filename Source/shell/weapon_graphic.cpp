/*
 * Builds the weapon sheet's doubled, turned and mirrored cells in one memory context: the doubled
 * top-left cell is drawn first and each later copy reads cells already made there, so the order of
 * the steps matters.
 */
#include "shell/weapon_graphic.h"

#include "shell/picture_info.h"
#include "shell/picture_making.h"

WeaponGraphic::WeaponGraphic(gdi::HDC sourceDC, const gdi::BITMAP& sourceInfo) {
  const int32_t w = sourceInfo.bmWidth, h = sourceInfo.bmHeight;
  holderDC = gdi::CreateCompatibleDC(nullptr);
  // The record of one cell, from a picture made only to be measured.
  gdi::HBITMAP cell = PictureFrom(&g_dibHeader, 2 * w, 2 * h, &bits);
  holderInfo = SizeRecord(cell);
  gdi::DeleteObject(cell);
  holderBitmap = PictureFrom(g_pPaletteInfo, 4 * w, 8 * h, &bits);
  gdi::SelectObject(holderDC, holderBitmap);
  if (w <= 0 || h <= 0) return;

  DrawDoubled(holderDC, 0, 0, sourceDC, w, h);
  const gdi::POINT bands[3][3] = {
      {{0, 4 * h}, {0, 2 * h}, {2 * w, 4 * h}},
      {{2 * w - 1, 6 * h - 1}, {-1, 6 * h - 1}, {2 * w - 1, 4 * h - 1}},
      {{2 * w, 6 * h}, {2 * w, 8 * h}, {0, 6 * h}},
  };
  for (const auto& points : bands) gdi::PlgBlt(holderDC, points, holderDC, 0, 0, 2 * w, 2 * h, nullptr, 0, 0);
  // A source width of -2w read from column 2w-1 copies the left column right to left, mirroring it
  // over all 8h rows.
  gdi::StretchBlt(holderDC, 2 * w, 0, 2 * w, 8 * h, holderDC, 2 * w - 1, 0, -2 * w, 8 * h, gdi::SRCCOPY);
}

WeaponGraphic::~WeaponGraphic() {
  gdi::DeleteDC(holderDC);
  gdi::DeleteObject(holderBitmap);
}
