/*
 * Makes DIB sections from the shared descriptions and draws pictures at twice their size. When a
 * picture cannot be made, a zero-size picture of the same depth takes its place, so callers never
 * get null. Drawing is done either in one stretch or in bands of rows that can be abandoned.
 */
#include "shell/picture_making.h"

#include <algorithm>

#include "shell/picture_info.h"

gdi::HBITMAP EmptyPicture(int bitsPerPixel) {
  auto* picture = new gdi::Bitmap(0, 0, bitsPerPixel, bitsPerPixel != 32);
  // Before g_pPaletteInfo is made, an 8-bit empty picture keeps whatever colour table the
  // constructor gave it.
  if (bitsPerPixel == 8 && g_pPaletteInfo)
    std::copy(g_pPaletteInfo->bmiColors, g_pPaletteInfo->bmiColors + 256, picture->colors.begin());
  return picture;
}

gdi::HBITMAP PictureFrom(gdi::BITMAPINFO* info, int32_t width, int32_t height, void** bits) {
  // The size is written into the shared description itself and stays there, so every caller must
  // set its own.
  info->bmiHeader.biWidth = width;
  info->bmiHeader.biHeight = height;
  gdi::HBITMAP picture = gdi::CreateDIBSection(nullptr, info, gdi::DIB_RGB_COLORS, bits, nullptr, 0);
  return picture ? picture : EmptyPicture(info->bmiHeader.biBitCount);
}

gdi::HBITMAP PictureFrom(gdi::BITMAPINFOHEADER* header, int32_t width, int32_t height, void** bits) {
  header->biWidth = width;
  header->biHeight = height;
  // The header is copied into a local description with a zeroed colour table, and a failure always
  // gives a 32-bit empty picture.
  gdi::BITMAPINFO info{};
  info.bmiHeader = *header;
  gdi::HBITMAP picture = gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, bits, nullptr, 0);
  return picture ? picture : EmptyPicture(32);
}

gdi::HBITMAP MonochromePicture(int32_t width, int32_t height) {
  // Zero-initialised, so colour 0 is the all-zero black entry and only entry 1 needs setting.
  gdi::BITMAPINFO info{};
  info.bmiHeader.biBitCount = 1;
  info.bmiColors[1] = gdi::RGBQUAD{255, 255, 255, 0};
  return PictureFrom(&info, width, height, nullptr);
}

gdi::BITMAP SizeRecord(gdi::HBITMAP bitmap) {
  gdi::BITMAP record{};
  // A null bitmap skips GetObject and leaves the record all zero.
  if (bitmap) gdi::GetObject(bitmap, sizeof record, &record);
  return record;
}

void DrawDoubled(gdi::HDC target, int32_t x, int32_t y, gdi::HDC source, int32_t w, int32_t h) {
  if (w <= 0 || h <= 0) return;
  gdi::StretchBlt(target, x, y, 2 * w, 2 * h, source, 0, 0, w, h, gdi::SRCCOPY);
}

bool DrawDoubled(gdi::HDC target, int32_t x, int32_t y, gdi::HDC source, int32_t w, int32_t h,
                 const std::atomic<bool>& stop) {
  // Doubling maps target row 2r and 2r + 1 to source row r, so the bands join without a seam.
  constexpr int32_t kBandRows = 32;
  if (w <= 0 || h <= 0) return true;
  for (int32_t row = 0; row < h; row += kBandRows) {
    // Checked only between bands, so a band already started is drawn in full.
    if (stop) return false;
    // With h = 70, the bands start at rows 0, 32 and 64 and hold 32, 32 and 6 rows. They land at
    // target rows 0, 64 and 128 with heights 64, 64 and 12.
    const int32_t rows = std::min(kBandRows, h - row);
    gdi::StretchBlt(target, x, y + 2 * row, 2 * w, 2 * rows, source, 0, row, w, rows, gdi::SRCCOPY);
  }
  return true;
}
