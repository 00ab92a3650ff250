// The weapon sheet ready to draw from: in the left column the sheet doubled in four orientations one
// below the other (upright, a quarter turn anticlockwise, a half turn, a quarter turn clockwise), in the
// right column the left column mirrored. The size record gives one doubled cell.
#pragma once
#include "shell/chara_graphic.h"

class WeaponGraphic : public CharaGraphic {
 public:
  WeaponGraphic(gdi::HDC sourceDC, const gdi::BITMAP& sourceInfo);
  ~WeaponGraphic();

  gdi::HDC holderDC = nullptr;
  gdi::HBITMAP holderBitmap = nullptr;  // 8-bit with the game palette, 4w by 8h
  gdi::BITMAP holderInfo{};             // 2w by 2h
};
