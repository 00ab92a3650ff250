#include "game/graphics/picture_mask.h"

#include <algorithm>

#include "game/keep_to_end.h"
#include "shell/picture_info.h"
#include "shell/picture_making.h"

void MakeMaskInfo() {
  if (g_pMaskInfo) return;
  g_pMaskInfo = KeptToEnd(new gdi::BITMAPINFO{});
  g_pMaskInfo->bmiHeader.biSize = 40;
  g_pMaskInfo->bmiHeader.biPlanes = 1;
  g_pMaskInfo->bmiHeader.biBitCount = 1;
  g_pMaskInfo->bmiHeader.biCompression = gdi::BI_RGB;
  g_pMaskInfo->bmiColors[0] = gdi::RGBQUAD{0, 0, 0, 0};
  g_pMaskInfo->bmiColors[1] = gdi::RGBQUAD{255, 255, 255, 0};
}

bool MakePictureMask(gdi::HDC picture, int32_t W, int32_t H, gdi::HDC& maskOutDC, gdi::HBITMAP& maskOutBitmap,
                     PictureMaskScratch s, const std::atomic<bool>* stop) {
  MakeMaskInfo();
  maskOutBitmap = PictureFrom(g_pMaskInfo, W, H, &s.dibBits);
  maskOutDC = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(maskOutDC, maskOutBitmap);
  s.oldBkColor = gdi::SetBkColor(picture, gdi::RGB(0, 200, 200));
  const bool covered = picture && picture->bitmap && picture->bitmap->width() >= W && picture->bitmap->height() >= H;
  if (covered) {
    // One pass from the picture's colours: a colour source drawn into a 1-bit picture gives 1 where it
    // shows the source context's background colour, and NOTSRCCOPY makes that 0 on the key, 1 elsewhere.
    // Each pixel on its own, so bands of rows draw the same.
    const int32_t band = stop ? 128 : std::max(H, 1);
    for (int32_t top = 0; top < H; top += band) {
      if (stop && *stop) {
        gdi::SetBkColor(picture, s.oldBkColor);
        return false;
      }
      gdi::BitBlt(maskOutDC, 0, top, W, std::min(band, H - top), picture, 0, top, gdi::NOTSRCCOPY);
    }
  } else {
    // Where the picture does not reach, the mask is white: 1 where the picture shows the key colour
    // (0 where it does not reach), inverted.
    s.maskBitmap = gdi::CreateBitmap(W, H, 1, 1, nullptr);
    if (!s.maskBitmap) s.maskBitmap = EmptyPicture(1);
    s.maskDC = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(s.maskDC, s.maskBitmap);
    gdi::BitBlt(s.maskDC, 0, 0, W, H, picture, 0, 0, gdi::SRCCOPY);
    gdi::BitBlt(maskOutDC, 0, 0, W, H, s.maskDC, 0, 0, gdi::NOTSRCCOPY);
    gdi::DeleteDC(s.maskDC);
    gdi::DeleteObject(s.maskBitmap);
  }
  gdi::SetBkColor(picture, s.oldBkColor);

  if (gdi::GetDIBColorTable(picture, 0, 256, s.workColorTable.data()) == 256) {
    s.workColorTable[g_keyIndex] = gdi::RGBQUAD{255, 255, 255, 0};
    gdi::SetDIBColorTable(picture, 0, 256, s.workColorTable.data());
  }
  s.maskDC = nullptr;
  s.maskBitmap = nullptr;
  return true;
}
