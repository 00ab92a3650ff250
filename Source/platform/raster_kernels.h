// The pixel loops of the raster's hot paths: whole rows of one transfer kind, written without branches so
// that they run on vector units. Each kernel exists in an AVX2 form and a baseline (SSE2) form; the first
// call picks the one the processor runs, so the game runs on any x86-64.
#pragma once
#include <cstddef>
#include <cstdint>

namespace gdi::detail {

// The raster operations the game uses, in the order of the transfer code's own enumeration.
enum class RowOp : uint8_t { Copy, Paint, And, NotCopy, MergePaint };

// Destination row d (32-bit) combined with source values taken through a table:
//   lut8: an 8-bit source (value = lut[s[i]]);
//   pick1: a monochrome source (value = s[i] & 1 ? one : zero);
//   copy32: a 32-bit source (value = s[i] & 0xFFFFFF).
// The result keeps the colour bits only (& 0xFFFFFF), as every 32-bit pixel does.
void RowLut8To32(RowOp op, uint32_t* d, const uint8_t* s, size_t n, const uint32_t* lut);
void RowPick1To32(RowOp op, uint32_t* d, const uint8_t* s, size_t n, uint32_t zero, uint32_t one);
void Row32To32(RowOp op, uint32_t* d, const uint32_t* s, size_t n);

// A mask pair in one pass: d = ((d | (m[i] & 1 ? one : zero)) & lut[s[i]]) & 0xFFFFFF, which is the OR of
// the monochrome mask followed by the AND of the 8-bit picture.
void RowMaskPair(uint32_t* d, const uint8_t* m, uint32_t zero, uint32_t one, const uint8_t* s, size_t n,
                 const uint32_t* lut);

// The same with the picture already in 32-bit form: d = ((d | (m[i] & 1 ? one : zero)) & c[i]) & 0xFFFFFF.
void RowMaskPair32(uint32_t* d, const uint8_t* m, uint32_t zero, uint32_t one, const uint32_t* c, size_t n);

// Columns [from, to) of one row of a mask pair drawn by spans: a copy span copies the picture (the mask is
// white throughout), any other span takes both sides as RowMaskPair32 does.
struct PairSpan {
  int32_t from, to;
  bool copy;
};
// A whole mask pair with a 32-bit picture drawn by spans: row i (target d + i * dStride, mask m + i * mStride,
// picture c + i * cStride) takes spans[rowSpans[i]] .. spans[rowSpans[i + 1]]; columns in no span keep the
// target as it is.
void MaskPairSpans32(uint32_t* d, size_t dStride, const uint8_t* m, size_t mStride, uint32_t zero, uint32_t one,
                     const uint32_t* c, size_t cStride, const PairSpan* spans, const uint32_t* rowSpans, size_t rows);

void Fill32(uint32_t* d, size_t n, uint32_t value);

// Pixels picked by position: d[i] = s[index[i]] (a row stretched by nearest neighbour).
void RowGather32(uint32_t* d, const uint32_t* s, const int32_t* index, size_t n);

// Source over destination at constant alpha a (0..255): each channel of d becomes
// (s·a + d·(255 − a) + 127) / 255.
void RowBlend32(uint32_t* d, const uint32_t* s, size_t n, uint32_t a);

}  // namespace gdi::detail
