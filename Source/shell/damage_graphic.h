// The damage digits 0 to 9 (16 by 16 cells in one row of the doubled "Graphics/damagepoint.bmp") with
// their mask: a digit is drawn with the mask (SRCPAINT), then the picture (SRCAND).
#pragma once
#include "shell/chara_graphic.h"

class DamageGraphic : public CharaGraphic {
 public:
  // A picture that cannot be read gives empty pictures: drawing a digit then draws nothing.
  DamageGraphic();
  ~DamageGraphic();

  gdi::HDC holderDC = nullptr;
  gdi::HDC digitMaskDC = nullptr;
  gdi::HBITMAP holderBitmap = nullptr;     // white background, the digits
  gdi::HBITMAP digitMaskBitmap = nullptr;  // white on the digits, black elsewhere
  gdi::BITMAP holderInfo{};
};
