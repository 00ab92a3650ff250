// Drawing a sprite the way every chara does: the mask ORed into the target, then the picture ANDed
// into it, the same rectangle twice. The source rectangle comes from tables, pose data and stage files;
// it is clipped to the picture here (the destination moving with it), so a cell that lies partly or
// wholly outside its picture draws only what the picture holds.
#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/raster.h"

namespace sprite {

// The part of a source rectangle that lies inside the picture, with the matching destination.
struct Clipped {
  int32_t x, y, w, h, sx, sy;
  bool empty() const { return w <= 0 || h <= 0; }
};

inline Clipped ClipToPicture(gdi::HDC picture, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy) {
  Clipped c{x, y, w, h, sx, sy};
  const gdi::Bitmap* bitmap = picture ? picture->bitmap : nullptr;
  if (!bitmap || w <= 0 || h <= 0) return {x, y, 0, 0, sx, sy};
  const int64_t left = std::max<int64_t>(sx, 0), top = std::max<int64_t>(sy, 0);
  const int64_t right = std::min<int64_t>(int64_t(sx) + w, bitmap->width());
  const int64_t bottom = std::min<int64_t>(int64_t(sy) + h, bitmap->height());
  if (right <= left || bottom <= top) return {x, y, 0, 0, sx, sy};
  c.x = int32_t(x + (left - sx)), c.y = int32_t(y + (top - sy));
  c.w = int32_t(right - left), c.h = int32_t(bottom - top);
  c.sx = int32_t(left), c.sy = int32_t(top);
  return c;
}

// Mask first (SRCPAINT), picture second (SRCAND).
inline void DrawMasked(gdi::HDC target, int32_t x, int32_t y, int32_t w, int32_t h, gdi::HDC picture, gdi::HDC mask,
                       int32_t sx, int32_t sy) {
  const Clipped c = ClipToPicture(picture, x, y, w, h, sx, sy);
  if (c.empty()) return;
  gdi::BitBltMaskPair(target, c.x, c.y, c.w, c.h, mask, picture, c.sx, c.sy);
}

}  // namespace sprite
