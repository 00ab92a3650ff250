// Pixel conversions between the bitmap formats, and the nearest-neighbour axis mapping.
#include <algorithm>

#include "platform/raster_internal.h"

namespace gdi::detail {

uint8_t NearestIndexRgb(const RGBQUAD* table, int count, uint32_t rgb) {
  // The count is clamped to 0..256, so a count of zero skips the loop and yields index 0.
  count = std::clamp(count, 0, 256);
  // The packed colour is laid out as 0x00RRGGBB: red in bits 16–23, green in bits 8–15, blue in
  // the low byte.
  const int r = int(rgb >> 16 & 0xFF), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
  int best = 0;
  // This start value exceeds the largest possible distance, 3·255² = 195075, so entry 0 always
  // becomes the first candidate.
  int bestDistance = 1 << 30;
  for (int i = 0; i < count; ++i) {
    const int dr = table[i].rgbRed - r, dg = table[i].rgbGreen - g, db = table[i].rgbBlue - b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {  // strict: the lowest index keeps a tie
      bestDistance = distance;
      best = i;
      if (distance == 0) break;
    }
  }
  return uint8_t(best);
}

// For a 1‑bit bitmap without a DIB table, bit 0 becomes zeroColor and bit 1 becomes oneColor.
uint32_t ValueToRgb(const Bitmap& bitmap, uint32_t value, uint32_t zeroColor, uint32_t oneColor) {
  switch (bitmap.bitsPerPixel()) {
    case 32: return value & 0x00FFFFFFu;
    case 8: return QuadRgb(bitmap.colors[value & 0xFF]);
    default:
      if (bitmap.isDib()) return QuadRgb(bitmap.colors[value & 1]);
      return value & 1 ? oneColor : zeroColor;
  }
}

// This reverses ValueToRgb: a 32‑bit target keeps the colour, and table targets get the nearest
// index.
uint32_t RgbToValue(const Bitmap& bitmap, uint32_t rgb) {
  switch (bitmap.bitsPerPixel()) {
    case 32: return rgb & 0x00FFFFFFu;
    case 8: return NearestIndexRgb(bitmap.colors.data(), bitmap.colorCount, rgb);
    default: {
      if (bitmap.isDib()) return NearestIndexRgb(bitmap.colors.data(), std::min(bitmap.colorCount, 2), rgb);
      // Without a table, dark colours map to 0 and light colours to 1. For 0x808080, the distance
      // to black is 49152 and to white is 48387, so it maps to 1.
      static const RGBQUAD blackWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
      return NearestIndexRgb(blackWhite, 2, rgb);
    }
  }
}

bool SameColorTables(const Bitmap& a, const Bitmap& b) {
  // Comparing a bitmap with itself skips the per‑entry loop.
  if (&a == &b) return true;
  if (a.colorCount != b.colorCount) return false;
  for (int i = 0; i < a.colorCount; ++i)
    if (QuadRgb(a.colors[i]) != QuadRgb(b.colors[i])) return false;
  return true;
}

void MapAxis(int64_t dstOrigin, int64_t dstExtent, int32_t dstLimit, int64_t srcOrigin, int64_t srcExtent,
             int32_t srcLimit, AxisMap& out) {
  out.source.clear();
  out.first = 0;
  out.contiguous = false;
  // The sign of an extent only gives the direction; its magnitude is the pixel count.
  const int64_t dstCount = dstExtent < 0 ? -dstExtent : dstExtent;
  const int64_t srcCount = srcExtent < 0 ? -srcExtent : srcExtent;
  if (dstCount == 0 || srcCount == 0 || dstLimit <= 0 || srcLimit <= 0) return;
  // Step k of the destination run lies at origin + k (or origin - k for a negative extent); only the
  // steps inside the destination are visited, so the loop never exceeds the bitmap's size.
  int64_t kLow, kHigh;
  if (dstExtent > 0) {
    // This keeps dstOrigin+k inside [0, dstLimit). For origin −3, extent 10 and limit 5, k runs
    // from 3 up to 8, so destinations 0..4 are visited.
    kLow = std::max<int64_t>(0, -dstOrigin);
    kHigh = std::min<int64_t>(dstCount, int64_t(dstLimit) - dstOrigin);
  } else {
    // For a negative extent, dstOrigin−k must lie in [0, dstLimit), which bounds k to
    // [origin−limit+1, origin].
    kLow = std::max<int64_t>(0, dstOrigin - dstLimit + 1);
    kHigh = std::min<int64_t>(dstCount, dstOrigin + 1);
  }
  if (kLow >= kHigh) return;
  out.source.reserve(size_t(kHigh - kLow));
  int64_t firstDst = 0;
  for (int64_t k = kLow; k < kHigh; ++k) {
    // Nearest neighbour at the centre of the destination pixel.
    const auto j = int64_t((__int128(2 * k + 1) * srcCount) / (2 * __int128(dstCount)));
    const int64_t s = srcExtent > 0 ? srcOrigin + j : srcOrigin - j;
    // Because s moves monotonically with k, rejected steps fall only at the ends of the run, so
    // the kept destinations stay consecutive.
    if (s < 0 || s >= srcLimit) continue;
    const int64_t d = dstExtent > 0 ? dstOrigin + k : dstOrigin - k;
    // For a negative extent this is overwritten on each kept step, so it ends as the smallest
    // destination coordinate.
    if (out.source.empty() || dstExtent < 0) firstDst = d;
    out.source.push_back(int32_t(s));
  }
  if (out.source.empty()) return;
  // After the reversal, source[i] feeds destination first+i, whatever the direction.
  if (dstExtent < 0) std::reverse(out.source.begin(), out.source.end());
  out.first = int32_t(firstDst);
  out.contiguous = true;
  // The map is contiguous only when the sources rise by exactly one per destination pixel, like a
  // plain copy.
  for (size_t i = 1; i < out.source.size() && out.contiguous; ++i)
    out.contiguous = out.source[i] == out.source[0] + int32_t(i);
}

PixelConverter::PixelConverter(const Bitmap& src, const Dc& srcDc, const Bitmap& dst, const Dc& dstDc)
    : src_(src), dst_(dst) {
  // Source pixels equal to the source DC's background colour become 1 when converting to a 1‑bit
  // destination.
  monoKey_ = ColorrefToRgb(srcDc.bkColor);
  zeroColor_ = ColorrefToRgb(dstDc.textColor);
  oneColor_ = ColorrefToRgb(dstDc.bkColor);
  const int dstBpp = dst.bitsPerPixel();
  switch (src.bitsPerPixel()) {
    case 32:
      kind_ = dstBpp == 32 ? Kind::Copy32 : dstBpp == 8 ? Kind::Nearest32 : Kind::Mono32;
      if (kind_ == Kind::Nearest32) {
        // Every masked key has a zero top byte, so 0xFFFFFFFF can never match, and each slot
        // starts empty.
        cacheKey_.assign(kCacheSize, 0xFFFFFFFFu);
        cacheValue_.assign(kCacheSize, 0);
      }
      break;
    case 8:
      if (dstBpp == 32) {
        kind_ = Kind::Table8;
        // Table8 and the Lut8 branches read all 256 entries of the source colour table.
        for (int i = 0; i < 256; ++i) lut_[i] = QuadRgb(src.colors[i]);
        break;
      }
      kind_ = Kind::Lut8;
      if (dstBpp == 1) {
        for (int i = 0; i < 256; ++i) lut_[i] = QuadRgb(src.colors[i]) == monoKey_ ? 1 : 0;
      } else if (SameColorTables(src, dst)) {
        // With identical tables, each index keeps its own value.
        for (int i = 0; i < 256; ++i) lut_[i] = uint32_t(i);
      } else {
        for (int i = 0; i < 256; ++i) lut_[i] = RgbToValue(dst, QuadRgb(src.colors[i]));
      }
      break;
    default:
      kind_ = Kind::Lut1;
      std::fill(lut_, lut_ + 256, 0);
      if (dstBpp == 1) {
        lut_[1] = 1;  // monochrome to monochrome keeps the bits
      } else {
        // Each of the two source bits is resolved once to a colour, then matched to the
        // destination format.
        lut_[0] = RgbToValue(dst, ValueToRgb(src, 0, zeroColor_, oneColor_));
        lut_[1] = RgbToValue(dst, ValueToRgb(src, 1, zeroColor_, oneColor_));
      }
      break;
  }
}

uint8_t PixelConverter::Nearest(uint32_t rgb) const {
  // lastKey_ caches the most recent lookup, ahead of the hashed cache.
  if (rgb == lastKey_) return lastValue_;  // pictures hold runs of one colour
  lastKey_ = rgb;
  // This is a multiplicative hash: the bits from 22 upward pick the slot, and the mask requires
  // kCacheSize to be a power of two.
  const size_t slot = (rgb * 2654435761u) >> 22 & (kCacheSize - 1);
  if (cacheKey_[slot] != rgb) {
    cacheKey_[slot] = rgb;
    cacheValue_[slot] = NearestIndexRgb(dst_.colors.data(), dst_.colorCount, rgb);
  }
  return lastValue_ = cacheValue_[slot];
}

uint32_t PixelConverter::Value(int32_t x, int32_t y) const {
  // Pixels are stored row by row, and 8‑bit and 1‑bit sources both use one byte per pixel in
  // pixels8.
  const size_t at = size_t(y) * size_t(src_.width()) + size_t(x);
  switch (kind_) {
    case Kind::Copy32: return src_.pixels32[at] & 0x00FFFFFFu;
    case Kind::Nearest32: return Nearest(src_.pixels32[at] & 0x00FFFFFFu);
    case Kind::Mono32: return (src_.pixels32[at] & 0x00FFFFFFu) == monoKey_ ? 1 : 0;
    case Kind::Table8: return QuadRgb(src_.colors[src_.pixels8[at]]);
    case Kind::Lut8: return lut_[src_.pixels8[at]];
    // Only the low bit of a 1‑bit source byte is significant.
    case Kind::Lut1: return lut_[src_.pixels8[at] & 1];
  }
  return 0;
}

// This returns the source pixel's RGB regardless of which conversion kind the constructor chose.
uint32_t PixelConverter::SourceColor(int32_t x, int32_t y) const {
  const size_t at = size_t(y) * size_t(src_.width()) + size_t(x);
  const uint32_t value = src_.bitsPerPixel() == 32 ? src_.pixels32[at] : src_.pixels8[at];
  return ValueToRgb(src_, value, zeroColor_, oneColor_);
}

}  // namespace gdi::detail
