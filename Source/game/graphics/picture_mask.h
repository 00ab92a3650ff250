// The 1-bit mask of a picture that is drawn with transparency.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>

#include "platform/raster.h"

// The scratch fields a mask is made with.
struct PictureMaskScratch {
  gdi::HDC& maskDC;
  gdi::HBITMAP& maskBitmap;
  gdi::COLORREF& oldBkColor;
  void*& dibBits;
  std::array<gdi::RGBQUAD, 256>& workColorTable;
};

// Makes the description of 1-bit masks (colour 0 black, colour 1 white) when there is none yet.
void MakeMaskInfo();
// The mask of the picture in `picture` over W × H, into a new 1-bit picture in a new context: black
// where the picture shows the key colour RGB(0,200,200), white elsewhere. Afterwards the picture's own
// colour table shows white for the key entry, so that drawing the mask with OR and then the picture
// with AND leaves the background where the picture is transparent. With `stop`, the mask is made a band of
// rows at a time and left unfinished once `stop` is set (the pictures are going); false then.
bool MakePictureMask(gdi::HDC picture, int32_t W, int32_t H, gdi::HDC& maskOutDC, gdi::HBITMAP& maskOutBitmap,
                     PictureMaskScratch scratch, const std::atomic<bool>* stop = nullptr);
