// Small steps that the picture holders and the game object's picture sheets share: making a picture
// from a shared description (an empty one when the size is empty, so that drawing from it draws
// nothing), drawing a picture doubled, and laying a picture over another one through a key colour.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/raster.h"

// A picture of no pixels: every transfer from or to it is empty. An 8-bit one carries the game palette.
gdi::HBITMAP EmptyPicture(int bitsPerPixel);
// A DIB section of width × height from the description after writing the size into it; an empty
// picture of the same depth when the size is empty or cannot be made.
gdi::HBITMAP PictureFrom(gdi::BITMAPINFO* info, int32_t width, int32_t height, void** bits);
gdi::HBITMAP PictureFrom(gdi::BITMAPINFOHEADER* header, int32_t width, int32_t height, void** bits);
// A 1-bit picture whose 0 bits show black and 1 bits white, wherever it is drawn.
gdi::HBITMAP MonochromePicture(int32_t width, int32_t height);
// The size record of a bitmap (all zero for none).
gdi::BITMAP SizeRecord(gdi::HBITMAP bitmap);
// Draws the source's w × h pixels at (x, y) doubled, every pixel a 2 × 2 block.
void DrawDoubled(gdi::HDC target, int32_t x, int32_t y, gdi::HDC source, int32_t w, int32_t h);
// The same a band of rows at a time, for a picture that may be given up while it is made: once `stop` is set
// it ends after the band it is on, leaving the rows below undrawn; false then.
bool DrawDoubled(gdi::HDC target, int32_t x, int32_t y, gdi::HDC source, int32_t w, int32_t h,
                 const std::atomic<bool>& stop);
