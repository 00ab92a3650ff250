// The raster's row kernels. Every loop body is written once (the templates below) and compiled twice: for
// AVX2 and for the x86-64 baseline. Table look-ups of 8-bit pixels use the AVX2 gather where it exists.
#include "platform/raster_kernels.h"

#include <immintrin.h>

#include <cstring>

namespace gdi::detail {

namespace {

// The colour bits of a 32-bit pixel. Combine and the mask-pair loops AND their results with it, so
// those results always have a zero top byte.
constexpr uint32_t kColour = 0x00FFFFFFu;

// The op is a template argument, so each instantiation folds to a single expression with no branch
// inside the pixel loop. Copy and NotCopy ignore d, and the other three merge it with s.
template <RowOp op>
[[gnu::always_inline]] inline uint32_t Combine(uint32_t s, uint32_t d) {
  if constexpr (op == RowOp::Copy) return s & kColour;
  if constexpr (op == RowOp::Paint) return (s | d) & kColour;
  if constexpr (op == RowOp::And) return s & d & kColour;
  if constexpr (op == RowOp::NotCopy) return ~s & kColour;
  if constexpr (op == RowOp::MergePaint) return (~s | d) & kColour;
}

// The scalar body is used twice: as the whole baseline kernel, and as the tail of the AVX2 kernel
// for the last pixels that do not fill a vector. The table needs an entry for every byte value
// that occurs in s, and d and s must not overlap.
template <RowOp op>
[[gnu::always_inline]] inline void LutLoop(uint32_t* __restrict d, const uint8_t* __restrict s, size_t n,
                                           const uint32_t* __restrict lut) {
  for (size_t i = 0; i < n; ++i) d[i] = Combine<op>(lut[s[i]], d[i]);
}

template <RowOp op>
[[gnu::always_inline]] inline void PickLoop(uint32_t* __restrict d, const uint8_t* __restrict s, size_t n,
                                            uint32_t zero, uint32_t one) {
  for (size_t i = 0; i < n; ++i) {
    // This is a branchless select: a low bit of 1 gives 0u - 1 = 0xFFFFFFFF, which picks `one`. A
    // byte of 0 (or 2, since only bit 0 counts) gives 0, which picks `zero`.
    const uint32_t bit = 0u - uint32_t(s[i] & 1);
    d[i] = Combine<op>((one & bit) | (zero & ~bit), d[i]);
  }
}

// CopyAvx2 also instantiates this plain loop, inside an AVX2 function, so its vectorising is left
// to the compiler.
template <RowOp op>
[[gnu::always_inline]] inline void CopyLoop(uint32_t* __restrict d, const uint32_t* __restrict s, size_t n) {
  for (size_t i = 0; i < n; ++i) d[i] = Combine<op>(s[i], d[i]);
}

[[gnu::always_inline]] inline void MaskPairLoop(uint32_t* __restrict d, const uint8_t* __restrict m, uint32_t zero,
                                                uint32_t one, const uint8_t* __restrict s, size_t n,
                                                const uint32_t* __restrict lut) {
  for (size_t i = 0; i < n; ++i) {
    const uint32_t bit = 0u - uint32_t(m[i] & 1);
    // The mask's value is ORed in first and the picture ANDed after. With zero = 0 and one =
    // 0xFFFFFF, a mask bit of 1 leaves the picture's pixel, and a bit of 0 leaves d & picture.
    d[i] = (d[i] | (one & bit) | (zero & ~bit)) & lut[s[i]] & kColour;
  }
}

[[gnu::always_inline]] inline void MaskPair32Loop(uint32_t* __restrict d, const uint8_t* __restrict m, uint32_t zero,
                                                  uint32_t one, const uint32_t* __restrict c, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const uint32_t bit = 0u - uint32_t(m[i] & 1);
    d[i] = (d[i] | (one & bit) | (zero & ~bit)) & c[i] & kColour;
  }
}

// Red and blue share one word (each sum stays below 65535, so no lane carries into the next), and
// v / 255 is (v + 1 + v / 256) / 256 for every v below 65535.
[[gnu::always_inline]] inline void BlendLoop(uint32_t* __restrict d, const uint32_t* __restrict s, size_t n, uint32_t a) {
  // a must be 0..255, so keep is its complement and the two weights always add up to 255.
  const uint32_t keep = 255 - a;
  for (size_t i = 0; i < n; ++i) {
    // Red sits in bits 16..23 and blue in bits 0..7, so one multiply handles both. The largest
    // lane is 255 · 255 + 127 = 65152, which still fits in 16 bits.
    const uint32_t redBlue = (s[i] & 0x00FF00FFu) * a + (d[i] & 0x00FF00FFu) * keep + 0x007F007Fu;
    const uint32_t green = (s[i] >> 8 & 0xFFu) * a + (d[i] >> 8 & 0xFFu) * keep + 0x7Fu;
    // `redBlue >> 8 & 0x00FF00FF` brings each lane's v / 256 into its own low byte, and the
    // 0x00010001 adds the 1 to both lanes at once. For v = 65152: 65152 + 1 + 254 = 65407, and
    // 65407 >> 8 = 255.
    d[i] = ((redBlue + 0x00010001u + (redBlue >> 8 & 0x00FF00FFu)) >> 8 & 0x00FF00FFu) |
           ((green + 1 + (green >> 8)) >> 8) << 8;
  }
}

// The value is stored exactly as given, with no colour mask.
[[gnu::always_inline]] inline void FillLoop(uint32_t* __restrict d, size_t n, uint32_t value) {
  for (size_t i = 0; i < n; ++i) d[i] = value;
}

// This turns a run-time op into the matching template instantiation, one case per op. An op
// outside the five writes nothing.
#define DISPATCH_OP(op, call)                              \
  switch (op) {                                            \
    case RowOp::Copy: call(RowOp::Copy); break;             \
    case RowOp::Paint: call(RowOp::Paint); break;           \
    case RowOp::And: call(RowOp::And); break;               \
    case RowOp::NotCopy: call(RowOp::NotCopy); break;       \
    case RowOp::MergePaint: call(RowOp::MergePaint); break; \
  }

// ---- Baseline forms ----

void LutBase(RowOp op, uint32_t* d, const uint8_t* s, size_t n, const uint32_t* lut) {
// Each function defines its own CALL, so the switch pastes the case's op into this call with the
// function's own arguments.
#define CALL(o) LutLoop<o>(d, s, n, lut)
  DISPATCH_OP(op, CALL)
#undef CALL
}
void PickBase(RowOp op, uint32_t* d, const uint8_t* s, size_t n, uint32_t zero, uint32_t one) {
#define CALL(o) PickLoop<o>(d, s, n, zero, one)
  DISPATCH_OP(op, CALL)
#undef CALL
}
void CopyBase(RowOp op, uint32_t* d, const uint32_t* s, size_t n) {
#define CALL(o) CopyLoop<o>(d, s, n)
  DISPATCH_OP(op, CALL)
#undef CALL
}
void MaskPairBase(uint32_t* d, const uint8_t* m, uint32_t zero, uint32_t one, const uint8_t* s, size_t n,
                  const uint32_t* lut) {
  MaskPairLoop(d, m, zero, one, s, n, lut);
}
void MaskPair32Base(uint32_t* d, const uint8_t* m, uint32_t zero, uint32_t one, const uint32_t* c, size_t n) {
  MaskPair32Loop(d, m, zero, one, c, n);
}
void FillBase(uint32_t* d, size_t n, uint32_t value) { FillLoop(d, n, value); }
void GatherBase(uint32_t* d, const uint32_t* s, const int32_t* index, size_t n) {
  // Every index must lie inside s, because no bound is checked here.
  for (size_t i = 0; i < n; ++i) d[i] = s[index[i]];
}
void BlendBase(uint32_t* d, const uint32_t* s, size_t n, uint32_t a) { BlendLoop(d, s, n, a); }

// ---- AVX2 forms ----

// Eight table entries for eight 8-bit pixels.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Gather8(const uint8_t* s, const uint32_t* lut) {
  // This reads exactly eight source bytes, which is why callers use it only while i + 8 <= n. The
  // bytes are widened to eight 32-bit indices, and the gather with scale 4 reads lut[index] for
  // each.
  const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
  return _mm256_i32gather_epi32(reinterpret_cast<const int*>(lut), _mm256_cvtepu8_epi32(bytes), 4);
}

template <RowOp op>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i CombineVec(__m256i s, __m256i d) {
  const __m256i colour = _mm256_set1_epi32(int(kColour));
  if constexpr (op == RowOp::Copy) return _mm256_and_si256(s, colour);
  if constexpr (op == RowOp::Paint) return _mm256_and_si256(_mm256_or_si256(s, d), colour);
  if constexpr (op == RowOp::And) return _mm256_and_si256(_mm256_and_si256(s, d), colour);
  // andnot computes ~s & colour, which matches the scalar NotCopy.
  if constexpr (op == RowOp::NotCopy) return _mm256_andnot_si256(s, colour);
  // XOR with all ones is the vector form of ~s.
  if constexpr (op == RowOp::MergePaint)
    return _mm256_and_si256(_mm256_or_si256(_mm256_xor_si256(s, _mm256_set1_epi32(-1)), d), colour);
}

template <RowOp op>
[[gnu::target("avx2"), gnu::always_inline]] inline void LutLoopAvx2(uint32_t* d, const uint8_t* s, size_t n,
                                                                    const uint32_t* lut) {
  size_t i = 0;
  // Loads and stores are unaligned, so d needs no particular alignment.
  for (; i + 8 <= n; i += 8) {
    auto* at = reinterpret_cast<__m256i*>(d + i);
    const __m256i value = Gather8(s + i, lut);
    // Copy and NotCopy never read d, so the destination load is skipped, and `value` fills the
    // unused argument.
    if constexpr (op == RowOp::Copy || op == RowOp::NotCopy)
      _mm256_storeu_si256(at, CombineVec<op>(value, value));
    else
      _mm256_storeu_si256(at, CombineVec<op>(value, _mm256_loadu_si256(at)));
  }
  // The tail is the rest after whole vectors. For example, with n = 21, two vectors cover 16
  // pixels and the scalar loop does the last 5.
  LutLoop<op>(d + i, s + i, n - i, lut);
}

[[gnu::target("avx2")]] void LutAvx2(RowOp op, uint32_t* d, const uint8_t* s, size_t n, const uint32_t* lut) {
#define CALL(o) LutLoopAvx2<o>(d, s, n, lut)
  DISPATCH_OP(op, CALL)
#undef CALL
}
// Eight values for eight monochrome pixels.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Pick8(const uint8_t* s, __m256i zeros, __m256i ones) {
  const __m256i low = _mm256_set1_epi32(1);
  const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
  // A lane becomes all ones when bit 0 of its byte is set. Because lanes are all ones or all
  // zeros, the byte-wise blend picks whole words from `ones` or `zeros`.
  const __m256i bit = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_cvtepu8_epi32(bytes), low), low);
  return _mm256_blendv_epi8(zeros, ones, bit);
}

template <RowOp op>
[[gnu::target("avx2"), gnu::always_inline]] inline void PickLoopAvx2(uint32_t* d, const uint8_t* s, size_t n,
                                                                     uint32_t zero, uint32_t one) {
  const __m256i zeros = _mm256_set1_epi32(int(zero)), ones = _mm256_set1_epi32(int(one));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    auto* at = reinterpret_cast<__m256i*>(d + i);
    const __m256i value = Pick8(s + i, zeros, ones);
    if constexpr (op == RowOp::Copy || op == RowOp::NotCopy)
      _mm256_storeu_si256(at, CombineVec<op>(value, value));
    else
      _mm256_storeu_si256(at, CombineVec<op>(value, _mm256_loadu_si256(at)));
  }
  PickLoop<op>(d + i, s + i, n - i, zero, one);
}

[[gnu::target("avx2")]] void PickAvx2(RowOp op, uint32_t* d, const uint8_t* s, size_t n, uint32_t zero,
                                      uint32_t one) {
#define CALL(o) PickLoopAvx2<o>(d, s, n, zero, one)
  DISPATCH_OP(op, CALL)
#undef CALL
}
[[gnu::target("avx2")]] void CopyAvx2(RowOp op, uint32_t* d, const uint32_t* s, size_t n) {
#define CALL(o) CopyLoop<o>(d, s, n)
  DISPATCH_OP(op, CALL)
#undef CALL
}
[[gnu::target("avx2")]] void MaskPairAvx2(uint32_t* d, const uint8_t* m, uint32_t zero, uint32_t one,
                                          const uint8_t* s, size_t n, const uint32_t* lut) {
  const __m256i zeros = _mm256_set1_epi32(int(zero)), ones = _mm256_set1_epi32(int(one));
  const __m256i colour = _mm256_set1_epi32(int(kColour));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    auto* at = reinterpret_cast<__m256i*>(d + i);
    const __m256i maskValue = Pick8(m + i, zeros, ones);
    const __m256i picture = Gather8(s + i, lut);
    // This has the same order as MaskPairLoop: OR the mask's value into the target, then AND the
    // picture.
    const __m256i mixed = _mm256_and_si256(_mm256_or_si256(_mm256_loadu_si256(at), maskValue), picture);
    _mm256_storeu_si256(at, _mm256_and_si256(mixed, colour));
  }
  MaskPairLoop(d + i, m + i, zero, one, s + i, n - i, lut);
}
[[gnu::target("avx2")]] void MaskPair32Avx2(uint32_t* d, const uint8_t* m, uint32_t zero, uint32_t one,
                                            const uint32_t* c, size_t n) {
  const __m256i zeros = _mm256_set1_epi32(int(zero)), ones = _mm256_set1_epi32(int(one));
  const __m256i colour = _mm256_set1_epi32(int(kColour));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    auto* at = reinterpret_cast<__m256i*>(d + i);
    const __m256i picture = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + i));
    const __m256i mixed = _mm256_and_si256(_mm256_or_si256(_mm256_loadu_si256(at), Pick8(m + i, zeros, ones)), picture);
    _mm256_storeu_si256(at, _mm256_and_si256(mixed, colour));
  }
  MaskPair32Loop(d + i, m + i, zero, one, c + i, n - i);
}
[[gnu::target("avx2")]] void FillAvx2(uint32_t* d, size_t n, uint32_t value) { FillLoop(d, n, value); }
[[gnu::target("avx2")]] void GatherAvx2(uint32_t* d, const uint32_t* s, const int32_t* index, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    // Eight 32-bit indices are gathered at once with scale 4. Indices are used as signed offsets
    // into s.
    const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(index + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                        _mm256_i32gather_epi32(reinterpret_cast<const int*>(s), at, 4));
  }
  for (; i < n; ++i) d[i] = s[index[i]];
}
[[gnu::target("avx2")]] void BlendAvx2(uint32_t* d, const uint32_t* s, size_t n, uint32_t a) { BlendLoop(d, s, n, a); }

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Load8(const uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
[[gnu::target("avx2"), gnu::always_inline]] inline void Store8(uint32_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// Both kinds of span are idempotent per pixel (a copy, or (d | mask) & picture), so a span of eight pixels
// or more ends with a vector that may overlap the one before it; shorter ones run pixel by pixel.
[[gnu::target("avx2")]] void MaskPairSpans32Avx2(uint32_t* d, size_t dStride, const uint8_t* m, size_t mStride,
                                                 uint32_t zero, uint32_t one, const uint32_t* c, size_t cStride,
                                                 const PairSpan* spans, const uint32_t* rowSpans, size_t rows) {
  const __m256i zeros = _mm256_set1_epi32(int(zero)), ones = _mm256_set1_epi32(int(one));
  const __m256i colour = _mm256_set1_epi32(int(kColour));
  // Strides count elements of each pointer's type. So dStride and cStride are in 32-bit pixels,
  // and mStride is in bytes.
  for (size_t row = 0; row < rows; ++row, d += dStride, m += mStride, c += cStride) {
    // rowSpans holds rows + 1 offsets. Row r owns spans rowSpans[r] up to, but not including,
    // rowSpans[r + 1], so a row with equal offsets draws nothing.
    for (const PairSpan *span = spans + rowSpans[row], *end = spans + rowSpans[row + 1]; span != end; ++span) {
      // A span with from == to gives n = 0. It takes the short path and writes nothing.
      const size_t from = size_t(span->from), n = size_t(span->to) - from;
      uint32_t* out = d + from;
      const uint32_t* picture = c + from;
      // Spans shorter than one vector cannot end with an overlapping vector, so they run pixel by
      // pixel.
      if (n < 8) {
        if (span->copy)
          for (size_t i = 0; i < n; ++i) out[i] = picture[i];
        else
          for (size_t i = 0; i < n; ++i) {
            const uint32_t bit = 0u - uint32_t(m[from + i] & 1);
            out[i] = (out[i] | (one & bit) | (zero & ~bit)) & picture[i] & kColour;
          }
        continue;
      }
      if (span->copy) {
        // The loop stops before the last full vector, and the store after it always ends at n. For
        // example, with n = 20 it stores 0..7 and 8..15, then 12..19. With n = 16 it stores 0..7,
        // then 8..15, with no overlap.
        for (size_t i = 0; i + 8 < n; i += 8) Store8(out + i, Load8(picture + i));
        Store8(out + n - 8, Load8(picture + n - 8));
        continue;
      }
      const uint8_t* mask = m + from;
      // For example, with n = 20 the loop handles i = 0, then i = 8. At i = 16 it moves back to 12
      // and writes 12..19, so pixels 12..15 are taken twice. The break fires only when a vector
      // ends exactly at n.
      for (size_t i = 0;; i += 8) {
        if (i + 8 > n) i = n - 8;  // the last vector ends with the span
        const __m256i mixed =
            _mm256_and_si256(_mm256_or_si256(Load8(out + i), Pick8(mask + i, zeros, ones)), Load8(picture + i));
        Store8(out + i, _mm256_and_si256(mixed, colour));
        if (i + 8 == n) break;
      }
    }
  }
}
// Copy spans use memcpy and keep the picture's top byte, just as the AVX2 copy spans do. Mask
// spans use the scalar mask-pair loop.
void MaskPairSpans32Base(uint32_t* d, size_t dStride, const uint8_t* m, size_t mStride, uint32_t zero, uint32_t one,
                         const uint32_t* c, size_t cStride, const PairSpan* spans, const uint32_t* rowSpans,
                         size_t rows) {
  for (size_t row = 0; row < rows; ++row, d += dStride, m += mStride, c += cStride)
    for (const PairSpan* span = spans + rowSpans[row], *end = spans + rowSpans[row + 1]; span != end; ++span) {
      const size_t from = size_t(span->from), n = size_t(span->to) - from;
      if (span->copy)
        std::memcpy(d + from, c + from, n * sizeof *d);
      else
        MaskPair32Loop(d + from, m + from, zero, one, c + from, n);
    }
}

#undef DISPATCH_OP

// The lambda runs once, on the first call, and later calls only read the cached answer.
bool HasAvx2() {
  static const bool has = [] {
    // This sets up the processor data that __builtin_cpu_supports reads, so the query also works
    // if this runs before static constructors.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}

}  // namespace

void RowLut8To32(RowOp op, uint32_t* d, const uint8_t* s, size_t n, const uint32_t* lut) {
  // Each entry point chooses on every call, but the choice costs only a read of the cached flag.
  HasAvx2() ? LutAvx2(op, d, s, n, lut) : LutBase(op, d, s, n, lut);
}

void RowPick1To32(RowOp op, uint32_t* d, const uint8_t* s, size_t n, uint32_t zero, uint32_t one) {
  HasAvx2() ? PickAvx2(op, d, s, n, zero, one) : PickBase(op, d, s, n, zero, one);
}

void Row32To32(RowOp op, uint32_t* d, const uint32_t* s, size_t n) {
  // This differs from Combine<Copy>, which clears the top byte. Only this copy path passes the
  // source word through whole.
  if (op == RowOp::Copy) {
    // Plain copies keep the source's bits as they are, as the row copy always has.
    std::memcpy(d, s, n * sizeof *d);
    return;
  }
  HasAvx2() ? CopyAvx2(op, d, s, n) : CopyBase(op, d, s, n);
}

void RowMaskPair(uint32_t* d, const uint8_t* m, uint32_t zero, uint32_t one, const uint8_t* s, size_t n,
                 const uint32_t* lut) {
  HasAvx2() ? MaskPairAvx2(d, m, zero, one, s, n, lut) : MaskPairBase(d, m, zero, one, s, n, lut);
}

void RowMaskPair32(uint32_t* d, const uint8_t* m, uint32_t zero, uint32_t one, const uint32_t* c, size_t n) {
  HasAvx2() ? MaskPair32Avx2(d, m, zero, one, c, n) : MaskPair32Base(d, m, zero, one, c, n);
}

// Both span kernels share one signature, so the choice selects a function and calls it once with
// the same arguments.
void MaskPairSpans32(uint32_t* d, size_t dStride, const uint8_t* m, size_t mStride, uint32_t zero, uint32_t one,
                     const uint32_t* c, size_t cStride, const PairSpan* spans, const uint32_t* rowSpans, size_t rows) {
  (HasAvx2() ? MaskPairSpans32Avx2 : MaskPairSpans32Base)(d, dStride, m, mStride, zero, one, c, cStride, spans,
                                                          rowSpans, rows);
}

void Fill32(uint32_t* d, size_t n, uint32_t value) {
  // Fill writes the value unmasked in both forms.
  HasAvx2() ? FillAvx2(d, n, value) : FillBase(d, n, value);
}

void RowGather32(uint32_t* d, const uint32_t* s, const int32_t* index, size_t n) {
  HasAvx2() ? GatherAvx2(d, s, index, n) : GatherBase(d, s, index, n);
}

// The caller must keep a within 0..255 for the per-lane arithmetic to stay exact.
void RowBlend32(uint32_t* d, const uint32_t* s, size_t n, uint32_t a) {
  HasAvx2() ? BlendAvx2(d, s, n, a) : BlendBase(d, s, n, a);
}

}  // namespace gdi::detail
