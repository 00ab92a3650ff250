#include "game/graphics/picture_mask.h"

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

void MakePictureMask(gdi::HDC picture, int32_t W, int32_t H, gdi::HDC& maskOutDC, gdi::HBITMAP& maskOutBitmap,
                     PictureMaskScratch s) {
  // 1 where the picture shows the key colour.
  s.maskBitmap = gdi::CreateBitmap(W, H, 1, 1, nullptr);
  if (!s.maskBitmap) s.maskBitmap = EmptyPicture(1);
  s.maskDC = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(s.maskDC, s.maskBitmap);
  s.oldBkColor = gdi::SetBkColor(picture, gdi::RGB(0, 200, 200));
  gdi::BitBlt(s.maskDC, 0, 0, W, H, picture, 0, 0, gdi::SRCCOPY);
  gdi::SetBkColor(picture, s.oldBkColor);

  MakeMaskInfo();
  maskOutBitmap = PictureFrom(g_pMaskInfo, W, H, &s.dibBits);
  maskOutDC = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(maskOutDC, maskOutBitmap);
  gdi::BitBlt(maskOutDC, 0, 0, W, H, s.maskDC, 0, 0, gdi::NOTSRCCOPY);

  if (gdi::GetDIBColorTable(picture, 0, 256, s.workColorTable.data()) == 256) {
    s.workColorTable[g_keyIndex] = gdi::RGBQUAD{255, 255, 255, 0};
    gdi::SetDIBColorTable(picture, 0, 256, s.workColorTable.data());
  }
  gdi::DeleteDC(s.maskDC);
  gdi::DeleteObject(s.maskBitmap);
  s.maskDC = nullptr;
  s.maskBitmap = nullptr;
}
