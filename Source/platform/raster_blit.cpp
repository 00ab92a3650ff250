// Block transfers: BitBlt and StretchBlt with their raster operations, TransparentBlt and AlphaBlend.
// A transfer maps both axes once (clipping against both bitmaps), then runs row by row through a loop
// specialised for the source format, the raster operation and the destination's pixel size.
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/raster_internal.h"

namespace gdi {

namespace {

using detail::AxisMap;
using detail::PixelConverter;

enum class Rop { Copy, Paint, And, NotCopy, MergePaint };

std::optional<Rop> DecodeRop(uint32_t rop) {
  switch (rop) {
    case SRCCOPY: return Rop::Copy;
    case SRCPAINT: return Rop::Paint;
    case SRCAND: return Rop::And;
    case NOTSRCCOPY: return Rop::NotCopy;
    case MERGEPAINT: return Rop::MergePaint;
    default: return std::nullopt;
  }
}

template <Rop op>
inline uint32_t Combine(uint32_t s, uint32_t d) {
  if constexpr (op == Rop::Copy) return s;
  if constexpr (op == Rop::Paint) return s | d;
  if constexpr (op == Rop::And) return s & d;
  if constexpr (op == Rop::NotCopy) return ~s;
  if constexpr (op == Rop::MergePaint) return ~s | d;
}

// Source readers: the destination value of source column x in one source row.
struct Read32 {
  const uint32_t* row;
  uint32_t operator()(int32_t x) const { return row[x]; }
};
struct Read32ToMono {
  const uint32_t* row;
  uint32_t key;
  uint32_t operator()(int32_t x) const { return (row[x] & 0x00FFFFFFu) == key ? 1u : 0u; }
};
struct Read32ToIndex {
  const uint32_t* row;
  const PixelConverter* converter;
  uint32_t operator()(int32_t x) const { return converter->Nearest(row[x] & 0x00FFFFFFu); }
};
struct Read8Table {
  const uint8_t* row;
  const RGBQUAD* table;
  uint32_t operator()(int32_t x) const { return detail::QuadRgb(table[row[x]]); }
};
struct ReadLut {
  const uint8_t* row;
  const uint32_t* lut;
  uint32_t operator()(int32_t x) const { return lut[row[x]]; }
};
struct ReadLut1 {
  const uint8_t* row;
  const uint32_t* lut;
  uint32_t operator()(int32_t x) const { return lut[row[x] & 1]; }
};

template <Rop op, bool contiguous, class Pixel, class Reader>
void RunRow(Pixel* dst, int32_t count, const Reader& read, const int32_t* columns, uint32_t mask) {
  if constexpr (contiguous) {
    const int32_t first = columns[0];
    for (int32_t i = 0; i < count; ++i) dst[i] = Pixel(Combine<op>(read(first + i), dst[i]) & mask);
  } else {
    for (int32_t i = 0; i < count; ++i) dst[i] = Pixel(Combine<op>(read(columns[i]), dst[i]) & mask);
  }
}

template <Rop op, class Pixel, class Reader>
void RunRowAny(Pixel* dst, const AxisMap& xs, const Reader& read, uint32_t mask) {
  const auto count = int32_t(xs.source.size());
  if (xs.contiguous)
    RunRow<op, true>(dst, count, read, xs.source.data(), mask);
  else
    RunRow<op, false>(dst, count, read, xs.source.data(), mask);
}

// Runs every row of a transfer with one source reader type.
template <Rop op>
void RunRows(Bitmap& dst, const Bitmap& src, const AxisMap& xs, const AxisMap& ys, const PixelConverter& conv) {
  const size_t dstWidth = size_t(dst.width()), srcWidth = size_t(src.width());
  const uint32_t mask = detail::ValueMask(dst.bitsPerPixel());
  for (size_t i = 0; i < ys.source.size(); ++i) {
    const size_t dy = size_t(ys.first) + i, sy = size_t(ys.source[i]);
    auto run = [&](const auto& read) {
      if (dst.bitsPerPixel() == 32)
        RunRowAny<op>(dst.pixels32.data() + dy * dstWidth + xs.first, xs, read, mask);
      else
        RunRowAny<op>(dst.pixels8.data() + dy * dstWidth + xs.first, xs, read, mask);
    };
    const uint32_t* row32 = src.bitsPerPixel() == 32 ? src.pixels32.data() + sy * srcWidth : nullptr;
    const uint8_t* row8 = src.bitsPerPixel() == 32 ? nullptr : src.pixels8.data() + sy * srcWidth;
    switch (conv.kind()) {
      case PixelConverter::Kind::Copy32: run(Read32{row32}); break;
      case PixelConverter::Kind::Nearest32: run(Read32ToIndex{row32, &conv}); break;
      case PixelConverter::Kind::Mono32: run(Read32ToMono{row32, conv.monoKey()}); break;
      case PixelConverter::Kind::Table8: run(Read8Table{row8, src.colors.data()}); break;
      case PixelConverter::Kind::Lut8: run(ReadLut{row8, conv.lut()}); break;
      case PixelConverter::Kind::Lut1: run(ReadLut1{row8, conv.lut()}); break;
    }
  }
}

// Straight row copies when the pixel values carry over unchanged.
bool CopyRowsDirectly(Bitmap& dst, const Bitmap& src, const AxisMap& xs, const AxisMap& ys) {
  if (!xs.contiguous || src.bitsPerPixel() != dst.bitsPerPixel()) return false;
  if (src.bitsPerPixel() == 8 && !detail::SameColorTables(src, dst)) return false;
  const size_t count = xs.source.size();
  for (size_t i = 0; i < ys.source.size(); ++i) {
    const size_t dstAt = (size_t(ys.first) + i) * size_t(dst.width()) + size_t(xs.first);
    const size_t srcAt = size_t(ys.source[i]) * size_t(src.width()) + size_t(xs.source[0]);
    if (src.bitsPerPixel() == 32)
      std::copy_n(src.pixels32.data() + srcAt, count, dst.pixels32.data() + dstAt);
    else
      std::copy_n(src.pixels8.data() + srcAt, count, dst.pixels8.data() + dstAt);
  }
  return true;
}

// A transfer within one bitmap reads from a copy, so that overlapping rectangles read the old pixels.
const Bitmap* SourceFor(const Bitmap& src, const Bitmap& dst, std::unique_ptr<Bitmap>& copy) {
  if (&src != &dst) return &src;
  copy = std::make_unique<Bitmap>(src);
  copy->selectedInto = nullptr;
  return copy.get();
}

bool Transfer(HDC dst, int64_t x, int64_t y, int64_t width, int64_t height, HDC src, int64_t sx, int64_t sy,
              int64_t swidth, int64_t sheight, Rop op) {
  if (!dst || !src || !dst->bitmap || !src->bitmap) return false;
  if (swidth == 0 || sheight == 0) return width == 0 || height == 0;
  Bitmap& target = *dst->bitmap;
  thread_local AxisMap xs, ys;
  detail::MapAxis(x, width, target.width(), sx, swidth, src->bitmap->width(), xs);
  detail::MapAxis(y, height, target.height(), sy, sheight, src->bitmap->height(), ys);
  if (xs.empty() || ys.empty()) return true;
  std::unique_ptr<Bitmap> copy;
  const Bitmap& source = *SourceFor(*src->bitmap, target, copy);
  if (op == Rop::Copy && CopyRowsDirectly(target, source, xs, ys)) return true;
  const PixelConverter conv(source, *src, target, *dst);
  switch (op) {
    case Rop::Copy: RunRows<Rop::Copy>(target, source, xs, ys, conv); break;
    case Rop::Paint: RunRows<Rop::Paint>(target, source, xs, ys, conv); break;
    case Rop::And: RunRows<Rop::And>(target, source, xs, ys, conv); break;
    case Rop::NotCopy: RunRows<Rop::NotCopy>(target, source, xs, ys, conv); break;
    case Rop::MergePaint: RunRows<Rop::MergePaint>(target, source, xs, ys, conv); break;
  }
  return true;
}

}  // namespace

bool BitBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx, int32_t sy,
            uint32_t rop) {
  const auto op = DecodeRop(rop);
  if (!op || width < 0 || height < 0) return false;
  if (width == 0 || height == 0) return dst && src;
  return Transfer(dst, x, y, width, height, src, sx, sy, width, height, *op);
}

bool StretchBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx,
                int32_t sy, int32_t swidth, int32_t sheight, uint32_t rop) {
  const auto op = DecodeRop(rop);
  if (!op) return false;
  return Transfer(dst, x, y, width, height, src, sx, sy, swidth, sheight, *op);
}

bool TransparentBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx,
                    int32_t sy, int32_t swidth, int32_t sheight, COLORREF transparent) {
  if (!dst || !src || !dst->bitmap || !src->bitmap) return false;
  if (width < 0 || height < 0 || swidth <= 0 || sheight <= 0) return false;
  Bitmap& target = *dst->bitmap;
  AxisMap xs, ys;
  detail::MapAxis(x, width, target.width(), sx, swidth, src->bitmap->width(), xs);
  detail::MapAxis(y, height, target.height(), sy, sheight, src->bitmap->height(), ys);
  std::unique_ptr<Bitmap> copy;
  const Bitmap& source = *SourceFor(*src->bitmap, target, copy);
  const PixelConverter conv(source, *src, target, *dst);
  const uint32_t key = detail::ColorrefToRgb(transparent);
  for (size_t j = 0; j < ys.source.size(); ++j)
    for (size_t i = 0; i < xs.source.size(); ++i) {
      const int32_t px = xs.source[i], py = ys.source[j];
      if (conv.SourceColor(px, py) == key) continue;
      target.SetPixelValue(xs.first + int32_t(i), ys.first + int32_t(j), conv.Value(px, py));
    }
  return true;
}

bool AlphaBlend(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx,
                int32_t sy, int32_t swidth, int32_t sheight, BLENDFUNCTION blend) {
  if (!dst || !src || !dst->bitmap || !src->bitmap) return false;
  // Only the constant-alpha form: source over, no per-pixel alpha, no mirroring, a colour target.
  if (blend.BlendOp != 0 || blend.AlphaFormat != 0) return false;
  if (width < 0 || height < 0 || swidth <= 0 || sheight <= 0) return false;
  Bitmap& target = *dst->bitmap;
  if (target.bitsPerPixel() == 1) return false;
  AxisMap xs, ys;
  detail::MapAxis(x, width, target.width(), sx, swidth, src->bitmap->width(), xs);
  detail::MapAxis(y, height, target.height(), sy, sheight, src->bitmap->height(), ys);
  std::unique_ptr<Bitmap> copy;
  const Bitmap& source = *SourceFor(*src->bitmap, target, copy);
  const PixelConverter conv(source, *src, target, *dst);
  const uint32_t a = blend.SourceConstantAlpha, keep = 255 - a;
  auto mix = [&](uint32_t s, uint32_t d, int shift) {
    const uint32_t sc = s >> shift & 0xFF, dc = d >> shift & 0xFF;
    return ((sc * a + dc * keep + 127) / 255) << shift;
  };
  for (size_t j = 0; j < ys.source.size(); ++j)
    for (size_t i = 0; i < xs.source.size(); ++i) {
      const int32_t dx = xs.first + int32_t(i), dy = ys.first + int32_t(j);
      const uint32_t s = conv.SourceColor(xs.source[i], ys.source[j]);
      const uint32_t d = detail::ValueToRgb(target, target.PixelValue(dx, dy), 0, 0);
      const uint32_t mixed = mix(s, d, 16) | mix(s, d, 8) | mix(s, d, 0);
      target.SetPixelValue(dx, dy, detail::RgbToValue(target, mixed));
    }
  return true;
}

}  // namespace gdi
