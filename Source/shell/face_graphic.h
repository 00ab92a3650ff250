// A face sheet ready to draw from: the source doubled on the left, and beside it the same mirrored
// left to right (an 8-bit picture with the game palette, four times the source's width and twice its
// height).
#pragma once
#include "shell/chara_graphic.h"

class FaceGraphic : public CharaGraphic {
 public:
  FaceGraphic(gdi::HDC sourceDC, const gdi::BITMAP& sourceInfo);
  ~FaceGraphic();

  gdi::HDC holderDC = nullptr;
  gdi::HBITMAP holderBitmap = nullptr;
  gdi::BITMAP holderInfo{};
};
