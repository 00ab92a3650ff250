// Parallelogram transfers.
//
// The three points say where the source's upper-left, upper-right and lower-left corners go. Two readings
// meet in the game's own calls, and both are honoured so that every intended turn comes out exact:
// - A parallelogram that keeps the axes (only stretched or mirrored) is a stretching copy, with the
//   stretching copy's rule for negative extents: the run starts at the origin pixel, origin included.
//   The half turn (w-1, h-1), (-1, h-1), (w-1, -1) thus covers exactly (0, 0)-(w, h).
// - Any other parallelogram is mapped with its corners on pixel edges: each destination pixel whose
//   centre falls inside takes the source pixel under the inverse mapping of that centre. The quarter
//   turns (0, h), (0, 0), (w, h) and (w, 0), (w, h), (0, 0) thus cover exactly (0, 0)-(w, h).
// The inverse mapping is worked out in whole numbers, so no rounding can move a pixel.
#include <algorithm>
#include <memory>

#include "platform/raster_internal.h"

namespace gdi {

namespace {

// Floor of a / b for b > 0.
int64_t FloorDiv(__int128 a, __int128 b) {
  __int128 q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return int64_t(q);
}

constexpr int64_t kPointLimit = int64_t(1) << 28;  // corners further out are refused

}  // namespace

bool PlgBlt(HDC dst, const POINT points[3], HDC src, int32_t sx, int32_t sy, int32_t width, int32_t height,
            HBITMAP mask, int32_t, int32_t) {
  if (!dst || !src || !dst->bitmap || !src->bitmap || !points || mask) return false;
  detail::SettleSurface(dst);
  detail::SettleSurface(src);
  if (width <= 0 || height <= 0) return false;
  for (int i = 0; i < 3; ++i)
    if (std::abs(int64_t(points[i].x)) > kPointLimit || std::abs(int64_t(points[i].y)) > kPointLimit) return false;
  const int64_t x0 = points[0].x, y0 = points[0].y;
  const int64_t ax = points[1].x - x0, ay = points[1].y - y0;  // where the source's x axis goes
  const int64_t bx = points[2].x - x0, by = points[2].y - y0;  // where the source's y axis goes

  if (ay == 0 && bx == 0)
    return StretchBlt(dst, int32_t(x0), int32_t(y0), int32_t(ax), int32_t(by), src, sx, sy, width, height,
                      SRCCOPY);

  const int64_t det = ax * by - ay * bx;
  if (det == 0) return true;  // a flat parallelogram covers no pixel

  Bitmap& target = *dst->bitmap;

  // Bounding box of the four corners, clipped to the destination.
  const int64_t xs[4] = {x0, x0 + ax, x0 + bx, x0 + ax + bx};
  const int64_t ys[4] = {y0, y0 + ay, y0 + by, y0 + ay + by};
  const int64_t left = std::max<int64_t>(*std::min_element(xs, xs + 4), 0);
  const int64_t right = std::min<int64_t>(*std::max_element(xs, xs + 4), target.width());
  const int64_t top = std::max<int64_t>(*std::min_element(ys, ys + 4), 0);
  const int64_t bottom = std::min<int64_t>(*std::max_element(ys, ys + 4), target.height());

  // Within one bitmap the source is read from a copy, unless what is written and what is read lie apart.
  std::unique_ptr<Bitmap> copy;
  const Bitmap* source = src->bitmap;
  const bool apart = detail::FastPathsEnabled() &&
                     (left >= int64_t(sx) + width || int64_t(sx) >= right || top >= int64_t(sy) + height ||
                      int64_t(sy) >= bottom);
  if (source == &target && !apart) {
    copy = std::make_unique<Bitmap>(*source);
    copy->selectedInto = nullptr;
    source = copy.get();
  }
  const detail::PixelConverter conv(*source, *src, target, *dst);

  // For a destination point d (relative to corner 0) the source offsets are
  //   u = width * (dx * by - dy * bx) / det,  v = height * (ax * dy - ay * dx) / det,
  // taken at pixel centres: dx = px + 1/2 - x0, so everything is doubled to stay whole.
  const __int128 denominator = 2 * __int128(det < 0 ? -det : det);
  const int64_t sign = det < 0 ? -1 : 1;
  // Corners and sizes of the game's own pictures: every product below stays far inside 64 bits.
  constexpr int64_t kNear = int64_t(1) << 16;
  bool near = width <= kNear && height <= kNear;
  for (int i = 0; i < 3; ++i) near = near && std::abs(int64_t(points[i].x)) <= kNear && std::abs(int64_t(points[i].y)) <= kNear;
  if (near && detail::FastPathsEnabled()) {
    // Along a row u and v grow by fixed steps: each is kept as a whole part and a remainder below the
    // denominator, which gives exactly the floor of each division.
    const int64_t den = int64_t(denominator);
    struct Stepper {
      int64_t q, r, stepQ, stepR;
      void Start(__int128 n, __int128 step, int64_t d) {
        q = FloorDiv(n, d);
        r = int64_t(n - __int128(q) * d);
        stepQ = FloorDiv(step, d);
        stepR = int64_t(step - __int128(stepQ) * d);
      }
      void Next(int64_t d) {
        q += stepQ;
        r += stepR;
        if (r >= d) r -= d, ++q;
      }
    };
    // Values read and written straight where the conversion is a plain copy or a table.
    using Kind = detail::PixelConverter::Kind;
    const Kind kind = conv.kind();
    const uint32_t mask = detail::ValueMask(target.bitsPerPixel());
    auto valueAt = [&](int32_t x, int32_t y) -> uint32_t {
      const size_t at = size_t(y) * size_t(source->width()) + size_t(x);
      if (kind == Kind::Copy32) return source->pixels32[at] & 0x00FFFFFFu;
      if (kind == Kind::Lut8) return conv.lut()[source->pixels8[at]];
      return conv.Value(x, y);
    };
    target.PixelsChanged();
    for (int64_t py = top; py < bottom && left < right; ++py) {
      const int64_t dy2 = 2 * (py - y0) + 1, dx2 = 2 * (left - x0) + 1;
      Stepper u, v;
      u.Start(__int128(width) * (__int128(dx2) * by - __int128(dy2) * bx) * sign, __int128(width) * 2 * by * sign, den);
      v.Start(__int128(height) * (__int128(ax) * dy2 - __int128(ay) * dx2) * sign, -__int128(height) * 2 * ay * sign,
              den);
      for (int64_t px = left; px < right; ++px, u.Next(den), v.Next(den)) {
        // nu >= 0 and nu < width * den are q >= 0 and q < width.
        if (u.q < 0 || v.q < 0 || u.q >= width || v.q >= height) continue;
        const int64_t su = sx + u.q, sv = sy + v.q;
        if (su < 0 || sv < 0 || su >= source->width() || sv >= source->height()) continue;
        const uint32_t value = valueAt(int32_t(su), int32_t(sv)) & mask;
        const size_t at = size_t(py) * size_t(target.width()) + size_t(px);
        if (target.bitsPerPixel() == 32)
          target.pixels32[at] = value;
        else
          target.pixels8[at] = uint8_t(value);
      }
    }
    return true;
  }
  for (int64_t py = top; py < bottom; ++py) {
    const int64_t dy2 = 2 * (py - y0) + 1;
    for (int64_t px = left; px < right; ++px) {
      const int64_t dx2 = 2 * (px - x0) + 1;
      const __int128 nu = __int128(width) * (__int128(dx2) * by - __int128(dy2) * bx) * sign;
      const __int128 nv = __int128(height) * (__int128(ax) * dy2 - __int128(ay) * dx2) * sign;
      if (nu < 0 || nv < 0 || nu >= width * denominator || nv >= height * denominator) continue;
      const int64_t u = sx + FloorDiv(nu, denominator), v = sy + FloorDiv(nv, denominator);
      if (u < 0 || v < 0 || u >= source->width() || v >= source->height()) continue;
      target.SetPixelValue(int32_t(px), int32_t(py), conv.Value(int32_t(u), int32_t(v)));
    }
  }
  return true;
}

}  // namespace gdi
