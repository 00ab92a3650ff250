/*
 * Builds a face sheet from a source picture of w by h pixels. A memory DC selects a paletted
 * bitmap 4w by 2h made by PictureFrom, and DrawDoubled draws the source into its left half.
 * StretchBlt then copies that half into the right half with a negative source width, reading from
 * column 2w-1 leftward, which mirrors it. An empty source skips the mirroring. The destructor
 * deletes the DC and the bitmap.
 */
#include "shell/face_graphic.h"

#include "shell/picture_info.h"
#include "shell/picture_making.h"

FaceGraphic::FaceGraphic(gdi::HDC sourceDC, const gdi::BITMAP& sourceInfo) {
  const int32_t w = sourceInfo.bmWidth, h = sourceInfo.bmHeight;
  holderDC = gdi::CreateCompatibleDC(nullptr);
  holderBitmap = PictureFrom(g_pPaletteInfo, 4 * w, 2 * h, &bits);
  holderInfo = SizeRecord(holderBitmap);
  gdi::SelectObject(holderDC, holderBitmap);
  DrawDoubled(holderDC, 0, 0, sourceDC, w, h);
  if (w > 0 && h > 0)
    gdi::StretchBlt(holderDC, 2 * w, 0, 2 * w, 2 * h, holderDC, 2 * w - 1, 0, -2 * w, 2 * h, gdi::SRCCOPY);
}

FaceGraphic::~FaceGraphic() {
  gdi::DeleteDC(holderDC);
  gdi::DeleteObject(holderBitmap);
}
