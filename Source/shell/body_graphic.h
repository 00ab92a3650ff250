// The holder type of the game object's body picture lists. No holder of this type is ever made; the
// lists stay empty and are only emptied.
#pragma once
#include "shell/chara_graphic.h"

class BodyGraphic : public CharaGraphic {
 public:
  BodyGraphic() = default;
  ~BodyGraphic() {
    gdi::DeleteDC(holderDC);
    gdi::DeleteObject(holderBitmap);
  }

  gdi::HDC holderDC = nullptr;
  gdi::HBITMAP holderBitmap = nullptr;
};
