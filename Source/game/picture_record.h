// Records of pictures that the game object keeps in groups: a turned copy of a face sheet with the mask
// of the face holder made from it, and a stowed stage picture.
#pragma once
#include "platform/raster.h"

struct PictureRecord {
  gdi::HDC dc = nullptr;
  gdi::HBITMAP bitmap = nullptr;
  gdi::BITMAP info{};
  gdi::HDC maskDC = nullptr;
  gdi::HBITMAP maskBitmap = nullptr;
};

struct StowedPicture {
  gdi::HDC dc = nullptr;
  gdi::HBITMAP bitmap = nullptr;
  gdi::BITMAP info{};
};
