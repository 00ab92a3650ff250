// Shared pieces of the raster's own files: colour formats, the conversion of a source pixel into a
// destination's pixel value, and the nearest-neighbour mapping of one axis of a transfer.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/raster.h"

namespace gdi::detail {

static_assert(std::endian::native == std::endian::little, "colour tables are read as little-endian words");

// Pixels of 32-bit bitmaps hold 0x00RRGGBB; COLORREF holds 0x00BBGGRR.
inline uint32_t ColorrefToRgb(COLORREF c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline COLORREF RgbToColorref(uint32_t rgb) { return ColorrefToRgb(rgb); }  // the same swap

// An RGBQUAD (blue, green, red, reserved) read as a little-endian word is 0xXXRRGGBB.
inline uint32_t QuadRgb(const RGBQUAD& q) {
  uint32_t word;
  std::memcpy(&word, &q, sizeof word);
  return word & 0x00FFFFFFu;
}

// The bits of a pixel value that a raster operation works on.
inline uint32_t ValueMask(int bitsPerPixel) {
  return bitsPerPixel == 32 ? 0x00FFFFFFu : bitsPerPixel == 8 ? 0xFFu : 1u;
}

uint8_t NearestIndexRgb(const RGBQUAD* table, int count, uint32_t rgb);

// The colour a bitmap's pixel value shows. A monochrome bitmap that is not a DIB has no colours of its
// own: `zeroColor` and `oneColor` (0x00RRGGBB) stand in for its bits.
uint32_t ValueToRgb(const Bitmap& bitmap, uint32_t value, uint32_t zeroColor, uint32_t oneColor);

// The pixel value that best shows a colour in a bitmap: itself in 32 bits, the nearest table entry in 8
// bits, the nearer of black and white (or of the DIB's two entries) in 1 bit. Used for brushes, pens and
// blended colours.
uint32_t RgbToValue(const Bitmap& bitmap, uint32_t rgb);

// One axis of a nearest-neighbour transfer after clipping: destination positions first, first + 1, ...
// (ascending) take the source positions in `source`. A negative extent runs from the origin backwards,
// origin included. Positions outside either bitmap are dropped.
struct AxisMap {
  int32_t first = 0;
  std::vector<int32_t> source;
  bool contiguous = false;  // source[i] == source[0] + i
  bool empty() const { return source.empty(); }
};
void MapAxis(int64_t dstOrigin, int64_t dstExtent, int32_t dstLimit, int64_t srcOrigin, int64_t srcExtent,
             int32_t srcLimit, AxisMap& out);

// Converts source pixels to destination pixel values by the transfer rules (see raster.h).
class PixelConverter {
 public:
  PixelConverter(const Bitmap& src, const Dc& srcDc, const Bitmap& dst, const Dc& dstDc);
  uint32_t Value(int32_t x, int32_t y) const;  // the destination value for source pixel (x, y)
  uint32_t SourceColor(int32_t x, int32_t y) const;  // the colour the source pixel shows (0x00RRGGBB)

  enum class Kind { Copy32, Nearest32, Mono32, Table8, Lut8, Lut1 };
  Kind kind() const { return kind_; }
  const uint32_t* lut() const { return lut_; }
  uint32_t monoKey() const { return monoKey_; }
  uint8_t Nearest(uint32_t rgb) const;  // cached nearest entry of the destination's table

 private:
  const Bitmap& src_;
  const Bitmap& dst_;
  Kind kind_;
  uint32_t lut_[256];
  uint32_t monoKey_ = 0;       // colour to monochrome: the source context's background colour
  uint32_t zeroColor_ = 0;     // monochrome (not a DIB) to colour: the destination's text colour
  uint32_t oneColor_ = 0;      // ... and its background colour
  static constexpr int kCacheSize = 1024;
  mutable uint32_t lastKey_ = 0xFFFFFFFFu;  // the colour asked last, and its entry
  mutable uint8_t lastValue_ = 0;
  mutable std::vector<uint32_t> cacheKey_;
  mutable std::vector<uint8_t> cacheValue_;
};

// True when both 8-bit tables show the same colours, so indices can be copied as they are.
bool SameColorTables(const Bitmap& a, const Bitmap& b);

// The vector kernels, the 1:1 clipping, the fused mask pair and the converted pictures can be switched off,
// leaving the general per-pixel paths: tests compare the two.
bool FastPathsEnabled();
void SetFastPathsEnabled(bool enabled);

// Drops what the transfers keep about a bitmap that is about to be deleted.
void ForgetMaskRuns(const Bitmap* bitmap);
// Drops what the transfers keep about a bitmap that was at the place of a new one (its count of changes
// starts again).
void ForgetPlace(const Bitmap* bitmap);

// A window's surface that holds a frame makes its own pixels before a call draws on it or reads it.
inline void SettleSurface(const Dc* dc) {
  if (dc && dc->bitmap && dc->bitmap->isWindowSurface()) static_cast<WindowSurface*>(dc->bitmap)->Settle();
}

// Every live device context (for the checks of SelectObject and DeleteObject).
const std::vector<Dc*>& LiveContexts();

}  // namespace gdi::detail
