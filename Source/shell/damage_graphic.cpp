/*
 * Builds the doubled damage-digit picture and its mask once, in the constructor. The file is
 * loaded, or replaced by an empty 32-bit picture when it cannot be read, and drawn at twice its
 * size into a DIB section. A monochrome copy keyed on RGB(0,200,200) is inverted into the mask,
 * and the mask then whitens the picture's key areas. The loaded and key pictures are freed before
 * the constructor returns; the destructor frees the picture and mask.
 */
#include "shell/damage_graphic.h"

#include "platform/image_files.h"
#include "shell/picture_info.h"
#include "shell/picture_making.h"

DamageGraphic::DamageGraphic() {
  gdi::HBITMAP loaded =
      gdi::LoadImage(nullptr, "Graphics/damagepoint.bmp", gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
  if (!loaded) loaded = EmptyPicture(32);
  const gdi::BITMAP loadedInfo = SizeRecord(loaded);
  const int32_t w = loadedInfo.bmWidth, h = loadedInfo.bmHeight;
  gdi::HDC loadedDC = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(loadedDC, loaded);

  // Both sides are doubled, so a 10×8 file gives a 20×16 picture.
  holderBitmap = PictureFrom(&g_dibHeader, 2 * w, 2 * h, &bits);
  holderInfo = SizeRecord(holderBitmap);
  holderDC = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(holderDC, holderBitmap);
  DrawDoubled(holderDC, 0, 0, loadedDC, w, h);

  // 1 where the picture shows the key colour; the mask is its inverse.
  savedBkColor = gdi::SetBkColor(holderDC, gdi::RGB(0, 200, 200));
  gdi::HBITMAP keyBits = MonochromePicture(2 * w, 2 * h);
  gdi::HDC keyDC = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(keyDC, keyBits);
  gdi::BitBlt(keyDC, 0, 0, 2 * w, 2 * h, holderDC, 0, 0, gdi::SRCCOPY);
  gdi::SetBkColor(holderDC, savedBkColor);
  // `bits` is overwritten here, so it ends up pointing at the mask's pixels, not the picture's.
  digitMaskBitmap = PictureFrom(&g_dibHeader, 2 * w, 2 * h, &bits);
  digitMaskDC = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(digitMaskDC, digitMaskBitmap);
  gdi::BitBlt(digitMaskDC, 0, 0, 2 * w, 2 * h, keyDC, 0, 0, gdi::NOTSRCCOPY);
  gdi::DeleteDC(keyDC);
  gdi::DeleteObject(keyBits);

  // The background turns white.
  gdi::BitBlt(holderDC, 0, 0, 2 * w, 2 * h, digitMaskDC, 0, 0, gdi::MERGEPAINT);
  // The MERGEPAINT just above computes (NOT mask) OR picture: where the mask is black the picture
  // becomes white, and where it is white the digits stay.
  gdi::DeleteDC(loadedDC);
  gdi::DeleteObject(loaded);
}

// Each DC goes before its bitmap, because GDI does not delete a bitmap still selected into a DC.
DamageGraphic::~DamageGraphic() {
  gdi::DeleteDC(holderDC);
  gdi::DeleteDC(digitMaskDC);
  gdi::DeleteObject(holderBitmap);
  gdi::DeleteObject(digitMaskBitmap);
}
