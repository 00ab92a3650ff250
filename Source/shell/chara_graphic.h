// The base of the picture holders: what a holder uses while it builds its picture. It owns nothing
// that lasts.
#pragma once
#include "platform/raster.h"

class CharaGraphic {
 public:
  CharaGraphic() = default;
  CharaGraphic(const CharaGraphic&) = delete;
  CharaGraphic& operator=(const CharaGraphic&) = delete;

  gdi::HBRUSH fillBrush = nullptr;  // fills a box while the picture is built
  gdi::HDC scratchDC = nullptr;     // the inverted mask while a picture is laid over another
  gdi::HBITMAP scratchBitmap = nullptr;
  void* bits = nullptr;  // pixel memory of the DIB section made last
  gdi::COLORREF savedBkColor = 0;

 protected:
  ~CharaGraphic() = default;
  // Lays picture P over B (both width × height) so that P's pixels of the key colour let B show
  // through; P's key pixels are white afterwards.
  void Composite(gdi::HDC picture, gdi::HDC background, int32_t width, int32_t height, gdi::COLORREF key);
  // Fills a picture's whole width × height with one colour.
  void Fill(gdi::HDC target, int32_t width, int32_t height, gdi::COLORREF color);
};
