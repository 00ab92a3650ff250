// Block transfers: BitBlt and StretchBlt with their raster operations, TransparentBlt and AlphaBlend.
// A transfer maps both axes once (clipping against both bitmaps), then runs row by row through a loop
// specialised for the source format, the raster operation and the destination's pixel size.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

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

// The first and last source positions of a clipped axis (a column list runs either way).
std::pair<int32_t, int32_t> SourceSpan(int32_t srcFirst, int32_t count, const int32_t* list) {
  if (!list) return {srcFirst, srcFirst + count - 1};
  return std::minmax(list[0], list[count - 1]);
}

// The 32-bit form of an 8-bit picture through `table` (0x00RRGGBB per index), with columns [left, left + width)
// of rows [top, top + height) made, or null while making it does not pay: it is taken once a quarter of the
// picture's pixels have been drawn through the same table and pixels. Tiles are made when a draw first
// reaches them, so taking a table costs nothing at once.
const uint32_t* ConvertedPicture(const Bitmap& src, const uint32_t* table, size_t drawn, int32_t left, int32_t top,
                                 int32_t width, int32_t height) {
  ConvertedPixels& c = src.converted;
  constexpr size_t kTableBytes = 256 * sizeof(uint32_t);
  constexpr int32_t kColumns = ConvertedPixels::kTileColumns, kRows = ConvertedPixels::kTileRows;
  const int32_t tilesAcross = (src.width() + kColumns - 1) / kColumns;
  if (!c.valid || c.generation != src.generation() || std::memcmp(c.table.data(), table, kTableBytes) != 0) {
    if (c.seenGeneration != src.generation() || std::memcmp(c.seenTable.data(), table, kTableBytes) != 0) {
      std::memcpy(c.seenTable.data(), table, kTableBytes);
      c.seenGeneration = src.generation();
      c.drawnWithSeen = 0;
    }
    c.drawnWithSeen += drawn;
    const size_t total = src.pixels8.size();
    if (c.drawnWithSeen < total / 4) return nullptr;
    if (!c.pixels) {
      // Left unwritten: a tile is read only once it is made.
      c.pixels.reset(new uint32_t[std::max<size_t>(total, 1)]);
      const int32_t tilesDown = (src.height() + kRows - 1) / kRows;
      c.tileStamps.assign(size_t(tilesAcross) * size_t(tilesDown), 0);
      c.epoch = 0;
    }
    if (++c.epoch == 0) {  // the stamps wrapped: every tile is old
      std::fill(c.tileStamps.begin(), c.tileStamps.end(), 0);
      c.epoch = 1;
    }
    std::memcpy(c.table.data(), table, kTableBytes);
    c.generation = src.generation();
    c.valid = true;
  }
  const size_t srcWidth = size_t(src.width());
  for (int32_t ty = top / kRows; ty * kRows < top + height; ++ty) {
    uint32_t* stamps = c.tileStamps.data() + size_t(ty) * size_t(tilesAcross);
    const int32_t rowEnd = std::min(src.height(), (ty + 1) * kRows);
    for (int32_t tx = left / kColumns; tx * kColumns < left + width;) {
      if (stamps[tx] == c.epoch) {
        ++tx;
        continue;
      }
      // A run of tiles still to make in this band of rows, made row by row.
      const int32_t first = tx;
      while (tx * kColumns < left + width && stamps[tx] != c.epoch) stamps[tx++] = c.epoch;
      const size_t x0 = size_t(first) * kColumns, x1 = std::min(srcWidth, size_t(tx) * kColumns);
      for (int32_t y = ty * kRows; y < rowEnd; ++y) {
        const size_t at = size_t(y) * srcWidth + x0;
        detail::RowLut8To32(detail::RowOp::Copy, c.pixels.get() + at, src.pixels8.data() + at, x1 - x0, table);
      }
    }
  }
  return c.pixels.get();
}

// The runs of a 1-bit mask's rows as drawn in pairs with one 8-bit picture onto a 32-bit bitmap, with
// black and white as the mask's colours: where the pair leaves the target as it is (mask black, picture
// white), where it copies the picture (mask white), and where both sides matter. Kept per mask while the
// mask, the picture and the picture's white entries stay as they were; forgotten when either bitmap goes.
struct MaskRuns {
  enum class Kind : uint8_t { Keep, Copy, Mixed };
  struct Run {
    int32_t first, end;  // columns [first, end)
    Kind kind;
  };
  struct Key {
    const Bitmap* picture = nullptr;
    uint64_t pictureGeneration = 0, maskGeneration = 0;
    std::array<uint64_t, 4> white{};  // the picture's indices that show white
    bool operator==(const Key&) const = default;
  };
  bool valid = false;
  Key key;
  const Bitmap* mask = nullptr;
  int32_t width = 0, height = 0;  // the part the mask and the picture share
  // The runs are worked out a band of rows at a time, when a draw first reaches the band. Row y of a band
  // (counted in the band) has runs[rowFirst[y]] .. runs[rowFirst[y + 1]]: the copied and the mixed ones only,
  // since the columns between them keep the target as it is.
  static constexpr int32_t kBandRows = 32;
  struct Band {
    bool made = false;
    std::vector<uint32_t> rowFirst;
    std::vector<Run> runs;
    std::vector<uint32_t> blockFirst;  // the first run of row y that reaches into columns kBlock * b and on
  };
  std::vector<Band> bands;
  static constexpr int32_t kBlock = 32;
  int32_t blocks = 0;  // blockFirst[y * blocks + b]
  // Pixels drawn with one key since it was last seen changing: the runs are worked out only for a pair
  // that keeps being drawn.
  Key seenKey;
  uint64_t drawnWithSeen = 0;
  // The last table drawn through and its white entries.
  std::array<uint32_t, 256> lastTable{};
  std::array<uint64_t, 4> lastWhite{};  // an all-black table has none
  // The runs cut to the windows drawn lately (a sprite sheet is drawn cell by cell): columns [low, high) of
  // rows [top, top + rows), as spans relative to the window.
  struct Window {
    int32_t low = 0, high = 0, top = 0, rows = -1;
    std::vector<detail::PairSpan> spans;
    std::vector<uint32_t> rowSpans;
  };
  static constexpr size_t kWindows = 16;
  std::array<Window, kWindows> windows;
  size_t nextWindow = 0;
};

// Works out the runs of one band of rows. Runs shorter than a few pixels join the mixed runs around them,
// which draw them as well.
void MakeBand(MaskRuns& r, MaskRuns::Band& band, int32_t index) {
  constexpr int32_t kShortestRun = 8;
  using Kind = MaskRuns::Kind;
  const Bitmap &mask = *r.mask, &picture = *r.key.picture;
  band.rowFirst.assign(1, 0);
  band.runs.clear();
  band.blockFirst.clear();
  const int32_t width = r.width;
  for (int32_t y = index * MaskRuns::kBandRows; y < std::min(r.height, (index + 1) * MaskRuns::kBandRows); ++y) {
    const uint8_t* m = mask.pixels8.data() + size_t(y) * size_t(mask.width());
    const uint8_t* p = picture.pixels8.data() + size_t(y) * size_t(picture.width());
    auto kindAt = [&](int32_t i) {
      if (m[i] & 1) return Kind::Copy;
      return r.key.white[p[i] / 64] >> (p[i] % 64) & 1 ? Kind::Keep : Kind::Mixed;
    };
    const size_t rowStart = band.runs.size();
    for (int32_t x = 0; x < width;) {
      const Kind kind = kindAt(x);
      int32_t end = x + 1;
      while (end < width && kindAt(end) == kind) ++end;
      const Kind kept = kind != Kind::Mixed && end - x < kShortestRun ? Kind::Mixed : kind;
      if (band.runs.size() > rowStart && band.runs.back().kind == kept)
        band.runs.back().end = end;
      else
        band.runs.push_back({x, end, kept});
      x = end;
    }
    // Columns in no run keep the target as it is.
    band.runs.erase(std::remove_if(band.runs.begin() + std::ptrdiff_t(rowStart), band.runs.end(),
                                   [](const MaskRuns::Run& run) { return run.kind == Kind::Keep; }),
                    band.runs.end());
    band.rowFirst.push_back(uint32_t(band.runs.size()));
    size_t at = rowStart;
    for (int32_t b = 0; b < r.blocks; ++b) {
      while (at < band.runs.size() && band.runs[at].end <= b * MaskRuns::kBlock) ++at;
      band.blockFirst.push_back(uint32_t(at));
    }
  }
  band.made = true;
}

// The runs of row y that reach into columns `low` and on: [first, last).
std::pair<const MaskRuns::Run*, const MaskRuns::Run*> RowRuns(MaskRuns& r, int32_t y, int32_t low) {
  MaskRuns::Band& band = r.bands[size_t(y / MaskRuns::kBandRows)];
  if (!band.made) MakeBand(r, band, y / MaskRuns::kBandRows);
  const size_t row = size_t(y % MaskRuns::kBandRows);
  const MaskRuns::Run* run = band.runs.data() + band.blockFirst[row * size_t(r.blocks) + size_t(low / MaskRuns::kBlock)];
  const MaskRuns::Run* last = band.runs.data() + band.rowFirst[row + 1];
  while (run != last && run->end <= low) ++run;
  return {run, last};
}

// The runs of rows [top, top + rows) cut to columns [low, high).
const MaskRuns::Window& WindowOf(MaskRuns& r, int32_t low, int32_t high, int32_t top, int32_t rows) {
  for (const MaskRuns::Window& w : r.windows)
    if (w.low == low && w.high == high && w.top == top && w.rows == rows) return w;
  MaskRuns::Window& w = r.windows[r.nextWindow];
  r.nextWindow = (r.nextWindow + 1) % MaskRuns::kWindows;
  w.low = low;
  w.high = high;
  w.top = top;
  w.rows = rows;
  w.spans.clear();
  w.rowSpans.assign(1, 0);
  for (int32_t i = 0; i < rows; ++i) {
    auto [run, last] = RowRuns(r, top + i, low);
    for (; run != last && run->first < high; ++run)
      w.spans.push_back({std::max(run->first, low) - low, std::min(run->end, high) - low,
                         run->kind == MaskRuns::Kind::Copy});
    w.rowSpans.push_back(uint32_t(w.spans.size()));
  }
  return w;
}

std::unordered_map<const Bitmap*, MaskRuns>& AllMaskRuns() {
  static std::unordered_map<const Bitmap*, MaskRuns> all;
  return all;
}
// Held while the runs are looked up, worked out or drawn with, and while a deleted bitmap's are dropped: any
// thread may draw.
std::mutex& MaskRunsLock() {
  static std::mutex lock;
  return lock;
}

// The runs of `mask` drawn with `picture` (through `table`), or null while working them out does not pay:
// they are taken once a quarter of the mask's pixels have been drawn with the same picture, pixels and
// white entries, and then worked out band by band as draws reach the bands.
MaskRuns* MaskRunsFor(const Bitmap& mask, const Bitmap& picture, const uint32_t* table, size_t drawn) {
  constexpr uint32_t kWhite = 0x00FFFFFFu;
  MaskRuns& r = AllMaskRuns()[&mask];
  if (std::memcmp(r.lastTable.data(), table, sizeof r.lastTable) != 0) {
    std::memcpy(r.lastTable.data(), table, sizeof r.lastTable);
    r.lastWhite = {};
    for (uint32_t v = 0; v < 256; ++v)
      if ((table[v] & kWhite) == kWhite) r.lastWhite[v / 64] |= uint64_t(1) << (v % 64);
  }
  const MaskRuns::Key key{&picture, picture.generation(), mask.generation(), r.lastWhite};
  if (r.valid && r.key == key) return &r;
  if (!(r.seenKey == key)) {
    r.seenKey = key;
    r.drawnWithSeen = 0;
  }
  r.drawnWithSeen += drawn;
  const int32_t width = std::min(mask.width(), picture.width()), height = std::min(mask.height(), picture.height());
  if (r.drawnWithSeen < size_t(width) * size_t(height) / 4) return nullptr;
  r.key = key;
  r.mask = &mask;
  r.width = width;
  r.height = height;
  r.blocks = (width + MaskRuns::kBlock - 1) / MaskRuns::kBlock;
  r.bands.assign(size_t((height + MaskRuns::kBandRows - 1) / MaskRuns::kBandRows), MaskRuns::Band{});
  r.windows = {};
  r.valid = true;
  return &r;
}

// out[i] = last[-i] for the n bytes, eight at a time.
void CopyBackwards(uint8_t* out, const uint8_t* last, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, last - i - 7, 8);
    eight = __builtin_bswap64(eight);
    std::memcpy(out + i, &eight, 8);
  }
  for (; i < n; ++i) out[i] = *(last - i);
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
  const uint32_t* converted = nullptr;
  if (kernel && conv.kind() == PixelConverter::Kind::Table8 && ys.count > 0) {
    const auto [top, bottom] = SourceSpan(ys.srcFirst, ys.count, ys.rows);
    converted = ConvertedPicture(src, conv.lut(), size_t(xs.count) * size_t(ys.count), xs.srcFirst, top, xs.count,
                                 bottom - top + 1);
  }
  const size_t pixelBytes = dst.bitsPerPixel() == 32 ? 4 : 1;
  // A byte target from an 8-bit or monochrome source by an operation that does not read the target.
  std::optional<std::array<uint8_t, 256>> byteTable;
  if (detail::FastPathsEnabled() && dst.bitsPerPixel() != 32 && (op == Rop::Copy || op == Rop::NotCopy) &&
      (conv.kind() == PixelConverter::Kind::Lut8 || conv.kind() == PixelConverter::Kind::Lut1)) {
    byteTable.emplace();
    for (size_t v = 0; v < 256; ++v) {
      const uint32_t value = conv.lut()[conv.kind() == PixelConverter::Kind::Lut1 ? v & 1 : v];
      (*byteTable)[v] = uint8_t(Combine<op>(value, 0) & mask);
    }
  }
  // Columns doubled in order (a picture drawn at twice its size): source column first + x / 2.
  bool doubled = byteTable && xs.columns && xs.count > 0;
  for (int32_t x = 0; doubled && x < xs.count; ++x) doubled = xs.columns[x] == xs.columns[0] + x / 2;
  // Columns taken backwards one by one (a picture drawn mirrored): source column first - x.
  bool mirrored = byteTable && xs.columns && xs.count > 0 && !doubled;
  for (int32_t x = 0; mirrored && x < xs.count; ++x) mirrored = xs.columns[x] == xs.columns[0] - x;
  // A table that keeps every byte as it is (a mirror within one colour table): the bytes are moved as they are.
  bool keeps = mirrored;
  for (size_t v = 0; keeps && v < 256; ++v) keeps = (*byteTable)[v] == v;
  // A copy with a column list converts each row's source span once.
  const bool gather = detail::FastPathsEnabled() && op == Rop::Copy && xs.columns && xs.count > 0 && !byteTable;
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
      const std::array<uint8_t, 256>& table = *byteTable;
      if (doubled) {
        const uint8_t* in = row8 + xs.columns[0];
        int32_t x = 0;
        for (; x + 1 < xs.count; x += 2) out[x] = out[x + 1] = table[in[x / 2]];
        if (x < xs.count) out[x] = table[in[x / 2]];
      } else if (mirrored) {
        const uint8_t* in = row8 + xs.columns[0];
        if (keeps)
          CopyBackwards(out, in, size_t(xs.count));
        else
          for (int32_t x = 0; x < xs.count; ++x) out[x] = table[*(in - x)];
      } else if (xs.columns) {
        for (int32_t x = 0; x < xs.count; ++x) out[x] = table[row8[xs.columns[x]]];
      } else {
        const uint8_t* in = row8 + xs.srcFirst;
        for (int32_t x = 0; x < xs.count; ++x) out[x] = table[in[x]];
      }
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

// Straight row copies when the pixel values carry over unchanged. The rows never overlap: the caller passes
// a source apart from the target or a copy of it.
bool CopyRowsDirectly(Bitmap& dst, const Bitmap& src, const Columns& xs, const Rows& ys) {
  if (xs.columns || src.bitsPerPixel() != dst.bitsPerPixel()) return false;
  if (src.bitsPerPixel() == 8 && !detail::SameColorTables(src, dst)) return false;
  const size_t count = size_t(xs.count);
  const size_t pixelBytes = src.bitsPerPixel() == 32 ? 4 : 1;
  if (!ys.rows && xs.count == src.width() && xs.count == dst.width()) {
    // Whole rows of bitmaps of one width: one block.
    const size_t dstAt = size_t(ys.dstFirst) * count, srcAt = size_t(ys.srcFirst) * count;
    const size_t bytes = count * size_t(ys.count) * pixelBytes;
    if (pixelBytes == 4)
      std::memcpy(dst.pixels32.data() + dstAt, src.pixels32.data() + srcAt, bytes);
    else
      std::memcpy(dst.pixels8.data() + dstAt, src.pixels8.data() + srcAt, bytes);
    return true;
  }
  for (int32_t i = 0; i < ys.count; ++i) {
    const size_t dstAt = (size_t(ys.dstFirst) + size_t(i)) * size_t(dst.width()) + size_t(xs.dstFirst);
    const size_t srcAt = size_t(ys.Source(i)) * size_t(src.width()) + size_t(xs.srcFirst);
    if (src.bitsPerPixel() == 32)
      std::memcpy(dst.pixels32.data() + dstAt, src.pixels32.data() + srcAt, count * 4);
    else
      std::memcpy(dst.pixels8.data() + dstAt, src.pixels8.data() + srcAt, count);
  }
  return true;
}

// True when a 1:1 copy between 32-bit bitmaps would leave every target pixel as it is.
bool RowsHoldAlready(const Bitmap& dst, const Bitmap& src, const Columns& xs, const Rows& ys) {
  if (xs.columns || src.bitsPerPixel() != 32 || dst.bitsPerPixel() != 32) return false;
  const size_t bytes = size_t(xs.count) * sizeof(uint32_t);
  for (int32_t i = 0; i < ys.count; ++i) {
    const size_t dstAt = (size_t(ys.dstFirst) + size_t(i)) * size_t(dst.width()) + size_t(xs.dstFirst);
    const size_t srcAt = size_t(ys.Source(i)) * size_t(src.width()) + size_t(xs.srcFirst);
    if (std::memcmp(dst.pixels32.data() + dstAt, src.pixels32.data() + srcAt, bytes) != 0) return false;
  }
  return true;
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

bool TransferPixels(HDC dst, int64_t x, int64_t y, int64_t width, int64_t height, HDC src, int64_t sx, int64_t sy,
                    int64_t swidth, int64_t sheight, Rop op) {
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
  // A frame copied into the window that shows it already changes nothing, so the window need not be
  // compared or presented again.
  if (op == Rop::Copy && dst->isWindow && src->bitmap != &target && detail::FastPathsEnabled() &&
      RowsHoldAlready(target, source, columns, rows))
    return true;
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

// The last copy between 32-bit bitmaps into a window and both bitmaps' generations just after it. While
// neither bitmap has changed since, the same copy again would write the very pixels the window holds, so
// it is neither done nor compared again (a frame that has not changed is copied into the window every
// frame). A bitmap made where one of the two was forgets it, since its generations start again.
struct WindowCopy {
  const Bitmap* target = nullptr;
  const Bitmap* source = nullptr;
  uint64_t targetGeneration = 0, sourceGeneration = 0;
  std::array<int64_t, 8> place{};
  bool Repeats(const WindowCopy& call) const {
    return call.target == target && call.source == source && call.target->generation() == targetGeneration &&
           call.source->generation() == sourceGeneration && call.place == place;
  }
};
std::mutex& WindowCopyLock() {
  static std::mutex lock;
  return lock;
}
WindowCopy& LastWindowCopy() {
  static WindowCopy last;
  return last;
}

bool Transfer(HDC dst, int64_t x, int64_t y, int64_t width, int64_t height, HDC src, int64_t sx, int64_t sy,
              int64_t swidth, int64_t sheight, Rop op) {
  if (!dst || !src || !dst->bitmap || !src->bitmap) return false;
  const bool windowCopy = op == Rop::Copy && dst->isWindow && src->bitmap != dst->bitmap &&
                          dst->bitmap->bitsPerPixel() == 32 && src->bitmap->bitsPerPixel() == 32 &&
                          detail::FastPathsEnabled();
  // A whole frame stretched over a whole window surface: the surface keeps the frame.
  const bool wholeFrame = windowCopy && dst->bitmap->isWindowSurface() && x == 0 && y == 0 &&
                          width == dst->bitmap->width() && height == dst->bitmap->height() && sx == 0 && sy == 0 &&
                          swidth == src->bitmap->width() && sheight == src->bitmap->height();
  detail::SettleSurface(src);
  if (!wholeFrame) detail::SettleSurface(dst);
  if (!windowCopy) return TransferPixels(dst, x, y, width, height, src, sx, sy, swidth, sheight, op);
  WindowCopy call{dst->bitmap, src->bitmap, 0, 0, {x, y, width, height, sx, sy, swidth, sheight}};
  {
    std::lock_guard<std::mutex> hold(WindowCopyLock());
    if (LastWindowCopy().Repeats(call)) return true;
  }
  bool done = true;
  if (wholeFrame)
    static_cast<WindowSurface*>(dst->bitmap)->ShowFrame(*src->bitmap);
  else
    done = TransferPixels(dst, x, y, width, height, src, sx, sy, swidth, sheight, op);
  if (done) {
    call.targetGeneration = call.target->generation();
    call.sourceGeneration = call.source->generation();
    std::lock_guard<std::mutex> hold(WindowCopyLock());
    LastWindowCopy() = call;
  }
  return done;
}

}  // namespace

namespace detail {
void ForgetPlace(const Bitmap* bitmap) {
  std::lock_guard<std::mutex> hold(WindowCopyLock());
  WindowCopy& last = LastWindowCopy();
  if (last.target == bitmap || last.source == bitmap) last = WindowCopy();
}

void ForgetMaskRuns(const Bitmap* bitmap) {
  std::lock_guard<std::mutex> hold(MaskRunsLock());
  auto& all = AllMaskRuns();
  all.erase(bitmap);
  for (auto& [mask, runs] : all)
    if (runs.key.picture == bitmap || runs.seenKey.picture == bitmap) runs = MaskRuns();
}
}  // namespace detail

bool BitBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx, int32_t sy,
            uint32_t rop) {
  const auto op = DecodeRop(rop);
  if (!op || width < 0 || height < 0) return false;
  if (width == 0 || height == 0) return dst && src;
  return Transfer(dst, x, y, width, height, src, sx, sy, width, height, *op);
}

bool BitBltMaskPair(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC mask, HDC picture, int32_t sx,
                    int32_t sy) {
  for (const Dc* dc : {dst, mask, picture}) detail::SettleSurface(dc);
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
      const uint32_t* converted = ConvertedPicture(pictureBits, pictureValues.lut(), n * size_t(rows.count),
                                                   columns.srcFirst, rows.srcFirst, columns.count, rows.count);
      // With a black-and-white mask, whole runs of a row either leave the target as it is (every pixel
      // keeps its colour bits, the only bits a 32-bit pixel has) or copy the picture.
      constexpr uint32_t kWhite = 0x00FFFFFFu;
      constexpr size_t kSmallestForRuns = 512;
      const bool blackAndWhite = (zero & kWhite) == 0 && (one & kWhite) == kWhite;
      const bool useRuns = blackAndWhite && n * size_t(rows.count) >= kSmallestForRuns;
      std::unique_lock<std::mutex> holdRuns(MaskRunsLock(), std::defer_lock);
      if (useRuns) holdRuns.lock();
      MaskRuns* runs =
          useRuns ? MaskRunsFor(maskBits, pictureBits, pictureValues.lut(), n * size_t(rows.count)) : nullptr;
      const int32_t low = columns.srcFirst, high = columns.srcFirst + columns.count;
      if (runs && converted) {
        const MaskRuns::Window& window = WindowOf(*runs, low, high, rows.srcFirst, rows.count);
        const size_t top = size_t(rows.srcFirst);
        detail::MaskPairSpans32(
            target.pixels32.data() + size_t(rows.dstFirst) * size_t(target.width()) + size_t(columns.dstFirst),
            size_t(target.width()), maskBits.pixels8.data() + top * size_t(maskBits.width()) + size_t(low),
            size_t(maskBits.width()), zero, one, converted + top * size_t(pictureBits.width()) + size_t(low),
            size_t(pictureBits.width()), window.spans.data(), window.rowSpans.data(), size_t(rows.count));
        return true;
      }
      for (int32_t i = 0; i < rows.count; ++i) {
        const size_t sy = size_t(rows.srcFirst + i);
        uint32_t* out = target.pixels32.data() + size_t(rows.dstFirst + i) * size_t(target.width()) +
                        size_t(columns.dstFirst);
        const uint8_t* maskRow = maskBits.pixels8.data() + sy * size_t(maskBits.width()) + size_t(low);
        const size_t pictureAt = sy * size_t(pictureBits.width()) + size_t(low);
        const uint32_t* picture32 = converted ? converted + pictureAt : nullptr;
        const uint8_t* picture8 = pictureBits.pixels8.data() + pictureAt;
        // Columns [from, to) of the row, both sides applied.
        auto mixed = [&](size_t from, size_t to) {
          if (picture32)
            detail::RowMaskPair32(out + from, maskRow + from, zero, one, picture32 + from, to - from);
          else
            detail::RowMaskPair(out + from, maskRow + from, zero, one, picture8 + from, to - from,
                                pictureValues.lut());
        };
        if (!runs) {
          mixed(0, n);
          continue;
        }
        auto [run, last] = RowRuns(*runs, int32_t(sy), low);
        for (; run != last && run->first < high; ++run) {
          const size_t from = size_t(std::max(run->first, low) - low), to = size_t(std::min(run->end, high) - low);
          if (run->kind == MaskRuns::Kind::Mixed)
            mixed(from, to);
          else if (picture32)
            std::memcpy(out + from, picture32 + from, (to - from) * sizeof *out);
          else
            detail::RowLut8To32(detail::RowOp::Copy, out + from, picture8 + from, to - from, pictureValues.lut());
        }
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
  detail::SettleSurface(dst);
  detail::SettleSurface(src);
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
  detail::SettleSurface(dst);
  detail::SettleSurface(src);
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
  const uint32_t a = blend.SourceConstantAlpha;
  if (detail::FastPathsEnabled() && target.bitsPerPixel() == 32 && source.bitsPerPixel() == 32) {
    // Colour on colour: whole rows through the vector kernel (the ending blends a full frame every frame).
    target.PixelsChanged();
    const size_t sourceWidth = size_t(source.width()), targetWidth = size_t(target.width());
    const size_t count = xs.source.size();
    thread_local std::vector<uint32_t> row;
    if (!xs.contiguous) row.resize(count);
    for (size_t j = 0; j < ys.source.size(); ++j) {
      const uint32_t* from = source.pixels32.data() + size_t(ys.source[j]) * sourceWidth;
      uint32_t* to = target.pixels32.data() + size_t(ys.first + int32_t(j)) * targetWidth + size_t(xs.first);
      if (xs.contiguous) {
        detail::RowBlend32(to, from + xs.source[0], count, a);
      } else {
        for (size_t i = 0; i < count; ++i) row[i] = from[xs.source[i]];
        detail::RowBlend32(to, row.data(), count, a);
      }
    }
    return true;
  }
  const PixelConverter conv(source, *src, target, *dst);
  const uint32_t keep = 255 - a;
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
