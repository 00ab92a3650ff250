// Block transfers: BitBlt and StretchBlt with their raster operations, TransparentBlt and AlphaBlend.
// A transfer maps both axes once (clipping against both bitmaps), then runs row by row through a loop
// specialised for the source format, the raster operation and the destination's pixel size.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/raster_internal.h"
#include "platform/raster_kernels.h"

namespace gdi {

namespace detail {
namespace {
bool fastPaths = true;
}
bool FastPathsEnabled() { return fastPaths; }
void SetFastPathsEnabled(bool enabled) { fastPaths = enabled; }
}  // namespace detail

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
void RunRow(Pixel* dst, int32_t count, const Reader& read, int32_t first, const int32_t* columns, uint32_t mask) {
  if constexpr (contiguous) {
    for (int32_t i = 0; i < count; ++i) dst[i] = Pixel(Combine<op>(read(first + i), dst[i]) & mask);
  } else if (op == Rop::Copy && detail::FastPathsEnabled()) {
    // A stretch repeats columns: a copied pixel is converted once and repeated.
    for (int32_t i = 0; i < count; ++i)
      dst[i] = i > 0 && columns[i] == columns[i - 1] ? dst[i - 1] : Pixel(Combine<op>(read(columns[i]), dst[i]) & mask);
  } else {
    for (int32_t i = 0; i < count; ++i) dst[i] = Pixel(Combine<op>(read(columns[i]), dst[i]) & mask);
  }
}

// The columns of a transfer after clipping: `count` destination pixels from `dstFirst` take the source
// columns `columns[i]`, or `srcFirst + i` when there is no column list (a 1:1 run).
struct Columns {
  int32_t dstFirst = 0, srcFirst = 0, count = 0;
  const int32_t* columns = nullptr;
};
// The rows likewise: row `dstFirst + i` takes source row `rows[i]`, or `srcFirst + i`.
struct Rows {
  int32_t dstFirst = 0, srcFirst = 0, count = 0;
  const int32_t* rows = nullptr;
  int32_t Source(int32_t i) const { return rows ? rows[i] : srcFirst + i; }
};

Columns ColumnsOf(const AxisMap& xs) {
  return {xs.first, xs.source.empty() ? 0 : xs.source[0], int32_t(xs.source.size()),
          xs.contiguous ? nullptr : xs.source.data()};
}
Rows RowsOf(const AxisMap& ys) {
  return {ys.first, ys.source.empty() ? 0 : ys.source[0], int32_t(ys.source.size()), ys.source.data()};
}

// One axis of a 1:1 transfer clipped against both bitmaps, worked out directly.
bool ClipOneToOne(int64_t dstOrigin, int64_t extent, int32_t dstLimit, int64_t srcOrigin, int32_t srcLimit,
                  int32_t& dstFirst, int32_t& srcFirst, int32_t& count) {
  const int64_t low = std::max<int64_t>({0, -dstOrigin, -srcOrigin});
  const int64_t high = std::min<int64_t>({extent, int64_t(dstLimit) - dstOrigin, int64_t(srcLimit) - srcOrigin});
  if (low >= high) return false;
  dstFirst = int32_t(dstOrigin + low);
  srcFirst = int32_t(srcOrigin + low);
  count = int32_t(high - low);
  return true;
}

detail::RowOp RowOpOf(Rop op) { return detail::RowOp(uint8_t(op)); }

// The 32-bit form of an 8-bit picture through `table` (0x00RRGGBB per index), or null while making it does not
// pay: it is made once a quarter of the picture's pixels have been drawn through the same table and pixels.
const uint32_t* ConvertedPicture(const Bitmap& src, const uint32_t* table, size_t drawn) {
  ConvertedPixels& c = src.converted;
  constexpr size_t kTableBytes = 256 * sizeof(uint32_t);
  if (c.valid && c.generation == src.generation() && std::memcmp(c.table.data(), table, kTableBytes) == 0)
    return c.pixels.data();
  if (c.seenGeneration != src.generation() || std::memcmp(c.seenTable.data(), table, kTableBytes) != 0) {
    std::memcpy(c.seenTable.data(), table, kTableBytes);
    c.seenGeneration = src.generation();
    c.drawnWithSeen = 0;
  }
  c.drawnWithSeen += drawn;
  const size_t total = src.pixels8.size();
  if (c.drawnWithSeen < total / 4) return nullptr;
  c.pixels.resize(total);
  detail::RowLut8To32(detail::RowOp::Copy, c.pixels.data(), src.pixels8.data(), total, table);
  std::memcpy(c.table.data(), table, kTableBytes);
  c.generation = src.generation();
  c.valid = true;
  return c.pixels.data();
}

// Runs every row of a transfer: the vector kernels where the target is 32-bit and the columns run 1:1,
// else the general loop with one source reader type.
template <Rop op>
void RunRows(Bitmap& dst, const Bitmap& src, const Columns& xs, const Rows& ys, const PixelConverter& conv) {
  const size_t dstWidth = size_t(dst.width()), srcWidth = size_t(src.width());
  const uint32_t mask = detail::ValueMask(dst.bitsPerPixel());
  const bool kernel = detail::FastPathsEnabled() && dst.bitsPerPixel() == 32 && !xs.columns &&
                      (conv.kind() == PixelConverter::Kind::Copy32 || conv.kind() == PixelConverter::Kind::Table8 ||
                       conv.kind() == PixelConverter::Kind::Lut1);
  const uint32_t* converted =
      kernel && conv.kind() == PixelConverter::Kind::Table8
          ? ConvertedPicture(src, conv.lut(), size_t(xs.count) * size_t(ys.count))
          : nullptr;
  const size_t pixelBytes = dst.bitsPerPixel() == 32 ? 4 : 1;
  // A byte target from an 8-bit or monochrome source, 1:1, by an operation that does not read the target.
  std::optional<std::array<uint8_t, 256>> byteTable;
  if (detail::FastPathsEnabled() && dst.bitsPerPixel() != 32 && !xs.columns && (op == Rop::Copy || op == Rop::NotCopy) &&
      (conv.kind() == PixelConverter::Kind::Lut8 || conv.kind() == PixelConverter::Kind::Lut1)) {
    byteTable.emplace();
    for (size_t v = 0; v < 256; ++v) {
      const uint32_t value = conv.lut()[conv.kind() == PixelConverter::Kind::Lut1 ? v & 1 : v];
      (*byteTable)[v] = uint8_t(Combine<op>(value, 0) & mask);
    }
  }
  // A copy with a column list converts each row's source span once.
  const bool gather = detail::FastPathsEnabled() && op == Rop::Copy && xs.columns && xs.count > 0;
  int32_t spanFirst = 0, spanCount = 0;
  thread_local std::vector<uint32_t> span;
  if (gather) {
    const auto [low, high] = std::minmax_element(xs.columns, xs.columns + xs.count);
    spanFirst = *low;
    spanCount = *high - *low + 1;
    span.resize(size_t(spanCount));
  }
  for (int32_t i = 0; i < ys.count; ++i) {
    const size_t dy = size_t(ys.dstFirst) + size_t(i), sy = size_t(ys.Source(i));
    if (op == Rop::Copy && i > 0 && ys.Source(i - 1) == int32_t(sy) && detail::FastPathsEnabled()) {
      // A copy of the source row just drawn (a stretch repeats rows): the row above holds it already.
      auto* base = dst.bitsPerPixel() == 32 ? reinterpret_cast<uint8_t*>(dst.pixels32.data()) : dst.pixels8.data();
      uint8_t* out = base + (dy * dstWidth + size_t(xs.dstFirst)) * pixelBytes;
      std::memcpy(out, out - dstWidth * pixelBytes, size_t(xs.count) * pixelBytes);
      continue;
    }
    if (converted) {
      detail::Row32To32(RowOpOf(op), dst.pixels32.data() + dy * dstWidth + size_t(xs.dstFirst),
                        converted + sy * srcWidth + size_t(xs.srcFirst), size_t(xs.count));
      continue;
    }
    const uint32_t* row32 = src.bitsPerPixel() == 32 ? src.pixels32.data() + sy * srcWidth : nullptr;
    const uint8_t* row8 = src.bitsPerPixel() == 32 ? nullptr : src.pixels8.data() + sy * srcWidth;
    if (kernel) {
      uint32_t* out = dst.pixels32.data() + dy * dstWidth + size_t(xs.dstFirst);
      const size_t n = size_t(xs.count);
      switch (conv.kind()) {
        case PixelConverter::Kind::Copy32: detail::Row32To32(RowOpOf(op), out, row32 + xs.srcFirst, n); break;
        case PixelConverter::Kind::Table8: detail::RowLut8To32(RowOpOf(op), out, row8 + xs.srcFirst, n, conv.lut()); break;
        default: detail::RowPick1To32(RowOpOf(op), out, row8 + xs.srcFirst, n, conv.lut()[0], conv.lut()[1]); break;
      }
      continue;
    }
    if (byteTable) {
      // A byte target whose new value depends on the source alone: one table step per pixel.
      uint8_t* out = dst.pixels8.data() + dy * dstWidth + size_t(xs.dstFirst);
      const uint8_t* in = row8 + xs.srcFirst;
      for (int32_t x = 0; x < xs.count; ++x) out[x] = (*byteTable)[in[x]];
      continue;
    }
    if (gather) {
      // Columns taken in any order (a stretch or a mirror): the source span is converted once, then picked.
      auto fill = [&](const auto& read) {
        for (int32_t x = 0; x < spanCount; ++x) span[size_t(x)] = read(spanFirst + x) & mask;
      };
      switch (conv.kind()) {
        case PixelConverter::Kind::Copy32: fill(Read32{row32}); break;
        case PixelConverter::Kind::Nearest32: fill(Read32ToIndex{row32, &conv}); break;
        case PixelConverter::Kind::Mono32: fill(Read32ToMono{row32, conv.monoKey()}); break;
        case PixelConverter::Kind::Table8: fill(Read8Table{row8, src.colors.data()}); break;
        case PixelConverter::Kind::Lut8: fill(ReadLut{row8, conv.lut()}); break;
        case PixelConverter::Kind::Lut1: fill(ReadLut1{row8, conv.lut()}); break;
      }
      const uint32_t* picked = span.data() - spanFirst;
      if (dst.bitsPerPixel() == 32) {
        uint32_t* out = dst.pixels32.data() + dy * dstWidth + size_t(xs.dstFirst);
        for (int32_t x = 0; x < xs.count; ++x) out[x] = picked[xs.columns[x]];
      } else {
        uint8_t* out = dst.pixels8.data() + dy * dstWidth + size_t(xs.dstFirst);
        for (int32_t x = 0; x < xs.count; ++x) out[x] = uint8_t(picked[xs.columns[x]]);
      }
      continue;
    }
    auto run = [&](const auto& read) {
      if (dst.bitsPerPixel() == 32) {
        uint32_t* out = dst.pixels32.data() + dy * dstWidth + size_t(xs.dstFirst);
        if (xs.columns)
          RunRow<op, false>(out, xs.count, read, 0, xs.columns, mask);
        else
          RunRow<op, true>(out, xs.count, read, xs.srcFirst, nullptr, mask);
      } else {
        uint8_t* out = dst.pixels8.data() + dy * dstWidth + size_t(xs.dstFirst);
        if (xs.columns)
          RunRow<op, false>(out, xs.count, read, 0, xs.columns, mask);
        else
          RunRow<op, true>(out, xs.count, read, xs.srcFirst, nullptr, mask);
      }
    };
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
bool CopyRowsDirectly(Bitmap& dst, const Bitmap& src, const Columns& xs, const Rows& ys) {
  if (xs.columns || src.bitsPerPixel() != dst.bitsPerPixel()) return false;
  if (src.bitsPerPixel() == 8 && !detail::SameColorTables(src, dst)) return false;
  const size_t count = size_t(xs.count);
  for (int32_t i = 0; i < ys.count; ++i) {
    const size_t dstAt = (size_t(ys.dstFirst) + size_t(i)) * size_t(dst.width()) + size_t(xs.dstFirst);
    const size_t srcAt = size_t(ys.Source(i)) * size_t(src.width()) + size_t(xs.srcFirst);
    if (src.bitsPerPixel() == 32)
      std::memmove(dst.pixels32.data() + dstAt, src.pixels32.data() + srcAt, count * 4);
    else
      std::memmove(dst.pixels8.data() + dstAt, src.pixels8.data() + srcAt, count);
  }
  return true;
}

// The first and last source positions of a clipped axis (a column list runs either way).
std::pair<int32_t, int32_t> SourceSpan(int32_t srcFirst, int32_t count, const int32_t* list) {
  if (!list) return {srcFirst, srcFirst + count - 1};
  return std::minmax(list[0], list[count - 1]);
}

// True when the pixels a clipped transfer writes and the pixels it reads overlap.
bool ReadsWhatItWrites(const Columns& xs, const Rows& ys) {
  const auto [left, right] = SourceSpan(xs.srcFirst, xs.count, xs.columns);
  const auto [top, bottom] = SourceSpan(ys.srcFirst, ys.count, ys.rows);
  return left < xs.dstFirst + xs.count && xs.dstFirst <= right && top < ys.dstFirst + ys.count && ys.dstFirst <= bottom;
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
  Columns columns;
  Rows rows;
  thread_local AxisMap xs, ys;
  if (width == swidth && height == sheight && width > 0 && height > 0 && detail::FastPathsEnabled()) {
    // 1:1: the clipped rectangle follows directly from the two bitmaps' edges.
    if (!ClipOneToOne(x, width, target.width(), sx, src->bitmap->width(), columns.dstFirst, columns.srcFirst,
                      columns.count) ||
        !ClipOneToOne(y, height, target.height(), sy, src->bitmap->height(), rows.dstFirst, rows.srcFirst,
                      rows.count))
      return true;
  } else {
    detail::MapAxis(x, width, target.width(), sx, swidth, src->bitmap->width(), xs);
    detail::MapAxis(y, height, target.height(), sy, sheight, src->bitmap->height(), ys);
    if (xs.empty() || ys.empty()) return true;
    columns = ColumnsOf(xs);
    rows = RowsOf(ys);
  }
  // Within one bitmap, rectangles that do not overlap read straight from it.
  std::unique_ptr<Bitmap> copy;
  const bool apart = detail::FastPathsEnabled() && !ReadsWhatItWrites(columns, rows);
  const Bitmap& source = apart ? *src->bitmap : *SourceFor(*src->bitmap, target, copy);
  target.PixelsChanged();
  if (op == Rop::Copy && CopyRowsDirectly(target, source, columns, rows)) return true;
  const PixelConverter conv(source, *src, target, *dst);
  switch (op) {
    case Rop::Copy: RunRows<Rop::Copy>(target, source, columns, rows, conv); break;
    case Rop::Paint: RunRows<Rop::Paint>(target, source, columns, rows, conv); break;
    case Rop::And: RunRows<Rop::And>(target, source, columns, rows, conv); break;
    case Rop::NotCopy: RunRows<Rop::NotCopy>(target, source, columns, rows, conv); break;
    case Rop::MergePaint: RunRows<Rop::MergePaint>(target, source, columns, rows, conv); break;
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

bool BitBltMaskPair(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC mask, HDC picture, int32_t sx,
                    int32_t sy) {
  const bool fusible = detail::FastPathsEnabled() && dst && mask && picture && dst->bitmap && mask->bitmap && picture->bitmap &&
                       dst->bitmap->bitsPerPixel() == 32 && mask->bitmap->bitsPerPixel() == 1 &&
                       picture->bitmap->bitsPerPixel() == 8 && dst->bitmap != mask->bitmap &&
                       dst->bitmap != picture->bitmap && width > 0 && height > 0;
  Columns columns, pictureColumns;
  Rows rows, pictureRows;
  if (fusible) {
    Bitmap& target = *dst->bitmap;
    const Bitmap &maskBits = *mask->bitmap, &pictureBits = *picture->bitmap;
    const bool maskShows =
        ClipOneToOne(x, width, target.width(), sx, maskBits.width(), columns.dstFirst, columns.srcFirst, columns.count) &&
        ClipOneToOne(y, height, target.height(), sy, maskBits.height(), rows.dstFirst, rows.srcFirst, rows.count);
    const bool pictureShows =
        ClipOneToOne(x, width, target.width(), sx, pictureBits.width(), pictureColumns.dstFirst,
                     pictureColumns.srcFirst, pictureColumns.count) &&
        ClipOneToOne(y, height, target.height(), sy, pictureBits.height(), pictureRows.dstFirst, pictureRows.srcFirst,
                     pictureRows.count);
    if (!maskShows && !pictureShows) return true;
    // One pass where both transfers cover the same pixels.
    if (maskShows && pictureShows && columns.dstFirst == pictureColumns.dstFirst &&
        columns.count == pictureColumns.count && rows.dstFirst == pictureRows.dstFirst &&
        rows.count == pictureRows.count) {
      target.PixelsChanged();
      const PixelConverter maskValues(maskBits, *mask, target, *dst);
      const PixelConverter pictureValues(pictureBits, *picture, target, *dst);
      const uint32_t zero = maskValues.lut()[0], one = maskValues.lut()[1];
      const size_t n = size_t(columns.count);
      const uint32_t* converted = ConvertedPicture(pictureBits, pictureValues.lut(), n * size_t(rows.count));
      for (int32_t i = 0; i < rows.count; ++i) {
        uint32_t* out = target.pixels32.data() + size_t(rows.dstFirst + i) * size_t(target.width()) +
                        size_t(columns.dstFirst);
        const uint8_t* maskRow = maskBits.pixels8.data() + size_t(rows.srcFirst + i) * size_t(maskBits.width()) +
                                 size_t(columns.srcFirst);
        const size_t pictureAt = size_t(rows.srcFirst + i) * size_t(pictureBits.width()) + size_t(columns.srcFirst);
        if (converted)
          detail::RowMaskPair32(out, maskRow, zero, one, converted + pictureAt, n);
        else
          detail::RowMaskPair(out, maskRow, zero, one, pictureBits.pixels8.data() + pictureAt, n,
                              pictureValues.lut());
      }
      return true;
    }
  }
  const bool painted = BitBlt(dst, x, y, width, height, mask, sx, sy, SRCPAINT);
  const bool anded = BitBlt(dst, x, y, width, height, picture, sx, sy, SRCAND);
  return painted && anded;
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
