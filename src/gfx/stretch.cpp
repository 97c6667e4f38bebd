// Area-averaging scaler used for half-tone stretches of pictures.
//
// Along each axis a destination cell covers a stretch of source cells, each
// with the length it covers. Measured in 1/dstSize of a source pixel, the
// lengths of one cell add up to srcSize; every length is a multiple of
// g = gcd(srcSize, dstSize), so the weights used here are the lengths / g,
// which add up to srcSize / g per axis. A destination byte is the rounded mean
//   (sum of wy x wx x value + total / 2) / total,  total = (sw / gx) x (sh / gy),
// and dividing every weight and the total by the same whole number leaves the
// rounded quotient as it is, so the small weights give the pixels of the full
// lengths. Three shapes are common and have their own loops: a whole-number
// enlargement (or the same size), where each destination pixel is one source
// pixel; a 2:1 reduction on both axes, the mean of 2 x 2 blocks; and the rest,
// with a fixed number of taps per cell and the division by the constant
// total done as a multiply and shift.
#include "gfx/stretch.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>
#ifdef __x86_64__
#include <immintrin.h>
#endif

#include "gfx/surface.h"

namespace {

// One axis: destination cell i starts at source cell first[i] and has taps
// weights[i * taps .. i * taps + taps - 1] (zero past the cells it covers).
struct Axis {
  int taps = 0;
  uint32_t sum = 0;  // the weights of one cell add up to this
  std::vector<int> first;
  std::vector<uint32_t> weights;
};

Axis MakeAxis(int srcSize, int dstSize) {
  Axis axis;
  const int64_t g = std::gcd(srcSize, dstSize);
  axis.sum = static_cast<uint32_t>(srcSize / g);
  // A cell covers at most ceil(src / dst) + 1 source cells.
  axis.taps = static_cast<int>((srcSize + dstSize - 1) / dstSize) + 1;
  if (srcSize % dstSize == 0) axis.taps = srcSize / dstSize;  // reductions by a whole factor fit exactly
  if (dstSize % srcSize == 0) axis.taps = 1;                  // so do whole-number enlargements
  axis.first.resize(static_cast<size_t>(dstSize));
  axis.weights.assign(static_cast<size_t>(dstSize) * static_cast<size_t>(axis.taps), 0);
  for (int i = 0; i < dstSize; ++i) {
    const int64_t from = static_cast<int64_t>(i) * srcSize, to = from + srcSize;  // in 1/dstSize units
    const int first = static_cast<int>(from / dstSize), last = static_cast<int>((to - 1) / dstSize);
    axis.first[static_cast<size_t>(i)] = first;
    for (int k = first; k <= last && k - first < axis.taps; ++k) {
      const int64_t a = std::max(from, static_cast<int64_t>(k) * dstSize);
      const int64_t b = std::min(to, static_cast<int64_t>(k + 1) * dstSize);
      axis.weights[static_cast<size_t>(i) * static_cast<size_t>(axis.taps) + static_cast<size_t>(k - first)] =
          static_cast<uint32_t>((b - a) / g);
    }
  }
  return axis;
}

// How many bytes may be read from the start of source row y: the rows are
// stored bottom-up, so every row but the top one is followed by another.
size_t ReadableFrom(const Surface* s, int y) { return static_cast<size_t>(s->stride) * (y == 0 ? 1u : 2u); }

#ifdef __x86_64__
// One destination row of a 2:1 reduction on both axes: each byte is
// (a + b + c + d + 2) / 4 of its 2 x 2 block, with a, c one above the other
// and b, d the same channel of the next pixel, 3 bytes on. In bytes:
//   v = avg(a, c), w = avg(b, d) (avg rounds up: a + c = 2v - ((a ^ c) & 1)),
//   result = avg(v, w) - (((a ^ c) | (b ^ d)) & (v ^ w) & 1),
// since the rounding-up of the last average is one too many exactly when
// v + w is odd and one of the first two averages rounded up.
//
// Destination byte o (channel o % 3 of pixel o / 3) comes from source byte
// 2o - o % 3. The 16 bytes of destination chunk j (starting at o = 16j) thus
// come from the 31 source bytes starting at 32j - c0, c0 = 16j % 3: one
// 32-byte block of each row (and of each row 3 bytes on) gives all of them,
// at the positions 2q + c0 - (c0 + q) % 3 of the block for q = 0..15. Every
// byte of the block is worked out, the kept ones are moved to their place in
// the chunk (those of the block's low lane by one shuffle of that lane, those
// of the high lane by one of that lane) and the two lanes are or-ed. Two
// chunks make one 32-byte store.
struct HalveMasks {
  alignas(32) int8_t byPhase[3][32];  // c0 = 0, 1, 2: low lane, then high lane
};
constexpr HalveMasks MakeHalveMasks() {
  HalveMasks masks{};
  for (int c0 = 0; c0 < 3; ++c0)
    for (int q = 0; q < 16; ++q) {
      const int at = 2 * q + c0 - (c0 + q) % 3;  // 0 .. 30
      masks.byPhase[c0][q] = static_cast<int8_t>(at < 16 ? at : -1);
      masks.byPhase[c0][16 + q] = static_cast<int8_t>(at >= 16 ? at - 16 : -1);
    }
  return masks;
}
constexpr HalveMasks kHalveMasks = MakeHalveMasks();

// The kept bytes of the chunk whose block starts at p0 (upper row) and p1
// (lower row): those of the low lane in the low lane, those of the high lane
// in the high lane, at their places in the chunk, zero elsewhere.
__attribute__((target("avx2"), always_inline)) inline __m256i HalveBlock(const uint8_t* p0, const uint8_t* p1,
                                                                         __m256i keep, __m256i one) {
  __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p0));
  __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p1));
  __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p0 + 3));
  __m256i e = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p1 + 3));
  // Kept in registers: the compiler would otherwise load each operand once
  // for its average and again for its exclusive or.
  __asm__("" : "+x"(a), "+x"(b), "+x"(c), "+x"(e));
  const __m256i v = _mm256_avg_epu8(a, c), w = _mm256_avg_epu8(b, e);
  const __m256i odd = _mm256_or_si256(_mm256_xor_si256(a, c), _mm256_xor_si256(b, e));
  const __m256i fix = _mm256_and_si256(_mm256_and_si256(odd, _mm256_xor_si256(v, w)), one);
  return _mm256_shuffle_epi8(_mm256_sub_epi8(_mm256_avg_epu8(v, w), fix), keep);
}

// Two chunks as one 32-byte value: the lanes of each or-ed together. The low
// lane of the first and the high lane of the second are in place already, so
// one move across lanes (the first's high lane, the second's low lane) does.
__attribute__((target("avx2"), always_inline)) inline __m256i JoinChunks(__m256i first, __m256i second) {
  return _mm256_or_si256(_mm256_blend_epi32(first, second, 0xF0), _mm256_permute2x128_si256(first, second, 0x21));
}

// srcAvail is how many bytes may be read from the start of either row (the
// rows that follow in memory count); nextPair is how far on the rows of the
// next destination row lie, fetched ahead into the cache while this one is
// worked out (0 when there is none). Returns how many destination bytes were
// done: whole periods of 96 bytes (six chunks, their blocks at 0, 31, 62, 96,
// 127 and 158, reaching 193 bytes), then of 48.
__attribute__((target("avx2"))) size_t HalveRowAvx2(uint8_t* d, const uint8_t* r0, const uint8_t* r1, size_t dstBytes,
                                                    size_t srcAvail, ptrdiff_t nextPair) {
  const __m256i one = _mm256_set1_epi8(1);
  const __m256i k0 = _mm256_load_si256(reinterpret_cast<const __m256i*>(kHalveMasks.byPhase[0]));
  const __m256i k1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(kHalveMasks.byPhase[1]));
  const __m256i k2 = _mm256_load_si256(reinterpret_cast<const __m256i*>(kHalveMasks.byPhase[2]));
  size_t o = 0;
  for (; o + 96 <= dstBytes && 2 * o + 193 <= srcAvail; o += 96) {
    const uint8_t *p0 = r0 + 2 * o, *p1 = r1 + 2 * o;
    // The 192 bytes of each row this period reads, for the next row pair.
    for (int line = 0; line < 3; ++line) {
      _mm_prefetch(reinterpret_cast<const char*>(p0 + nextPair + 64 * line), _MM_HINT_T0);
      _mm_prefetch(reinterpret_cast<const char*>(p1 + nextPair + 64 * line), _MM_HINT_T0);
    }
    const __m256i m0 = HalveBlock(p0, p1, k0, one), m1 = HalveBlock(p0 + 31, p1 + 31, k1, one);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + o), JoinChunks(m0, m1));
    const __m256i m2 = HalveBlock(p0 + 62, p1 + 62, k2, one), m3 = HalveBlock(p0 + 96, p1 + 96, k0, one);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + o + 32), JoinChunks(m2, m3));
    const __m256i m4 = HalveBlock(p0 + 127, p1 + 127, k1, one), m5 = HalveBlock(p0 + 158, p1 + 158, k2, one);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + o + 64), JoinChunks(m4, m5));
  }
  for (; o + 48 <= dstBytes && 2 * o + 97 <= srcAvail; o += 48) {
    const uint8_t *p0 = r0 + 2 * o, *p1 = r1 + 2 * o;
    const __m256i m0 = HalveBlock(p0, p1, k0, one), m1 = HalveBlock(p0 + 31, p1 + 31, k1, one);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + o), JoinChunks(m0, m1));
    const __m256i m2 = HalveBlock(p0 + 62, p1 + 62, k2, one);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + o + 32),
                     _mm_or_si128(_mm256_castsi256_si128(m2), _mm256_extracti128_si256(m2, 1)));
  }
  return o;
}
const bool kHaveAvx2 = __builtin_cpu_supports("avx2");

// One destination row of a whole-number enlargement by k along x: each run
// of 16 destination bytes takes its bytes from one 16-byte window of the
// source row. The pattern repeats every lcm(16, k) destination pixels.
struct ReplicatePlan {
  int periodPixels = 0;  // destination pixels per period
  int chunks = 0;        // 16-byte chunks per period
  int sourceStep = 0;    // source bytes per period
  int reach = 0;         // source bytes a period reads from its start
  std::vector<int> windowStart;
  std::vector<std::array<int8_t, 16>> masks;
  bool usable = false;
};

ReplicatePlan MakeReplicatePlan(int k) {
  ReplicatePlan plan;
  plan.periodPixels = std::lcm(16, k);
  plan.chunks = plan.periodPixels * 3 / 16;
  plan.sourceStep = plan.periodPixels / k * 3;
  if (plan.chunks > 64) return plan;
  for (int c = 0; c < plan.chunks; ++c) {
    std::array<int8_t, 16> mask{};
    int start = (16 * c / 3) / k * 3;  // the source pixel of the chunk's first byte
    for (int j = 0; j < 16; ++j) {
      int o = 16 * c + j;
      int from = (o / 3) / k * 3 + o % 3 - start;
      if (from < 0 || from > 15) return plan;
      mask[j] = static_cast<int8_t>(from);
    }
    plan.windowStart.push_back(start);
    plan.reach = std::max(plan.reach, start + 16);
    plan.masks.push_back(mask);
  }
  plan.usable = true;
  return plan;
}

// Returns how many destination bytes were done (whole periods whose source
// windows lie within the srcAvail bytes that may be read from the row start).
__attribute__((target("ssse3"))) size_t ReplicateRowSsse3(uint8_t* d, const uint8_t* s, size_t dstBytes,
                                                          size_t srcAvail, const ReplicatePlan& plan) {
  const size_t periodBytes = static_cast<size_t>(plan.periodPixels) * 3;
  size_t o = 0, from = 0;
  for (; o + periodBytes <= dstBytes && from + static_cast<size_t>(plan.reach) <= srcAvail;
       o += periodBytes, from += static_cast<size_t>(plan.sourceStep)) {
    for (int c = 0; c < plan.chunks; ++c) {
      __m128i w =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + from + static_cast<size_t>(plan.windowStart[c])));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + o + 16 * static_cast<size_t>(c)),
                       _mm_shuffle_epi8(w, _mm_loadu_si128(reinterpret_cast<const __m128i*>(plan.masks[c].data()))));
    }
  }
  return o;
}
const bool kHaveSsse3 = __builtin_cpu_supports("ssse3");
#endif

// Whole-number enlargements (kx = dw / sw, ky = dh / sh) and the same size:
// each destination pixel is the source pixel its cell lies in. A destination
// row is made once per source row and copied to the rows that repeat it.
void StretchReplicate(Surface* dst, const Surface* src) {
  const int sw = src->width, sh = src->height, dw = dst->width, dh = dst->height;
  const int kx = dw / sw, ky = dh / sh;
  const size_t rowBytes = static_cast<size_t>(dw) * 3;
#ifdef __x86_64__
  const ReplicatePlan plan = kx > 1 && kHaveSsse3 ? MakeReplicatePlan(kx) : ReplicatePlan{};
#endif
  for (int sy = 0; sy < sh; ++sy) {
    const uint8_t* s = PixelAt(src, 0, sy);
    uint8_t* first = PixelAt(dst, 0, sy * ky);
    if (kx == 1) {
      std::memcpy(first, s, rowBytes);
    } else {
      size_t o = 0;
#ifdef __x86_64__
      if (plan.usable) o = ReplicateRowSsse3(first, s, rowBytes, ReadableFrom(src, sy), plan);
#endif
      // The rest 3 bytes at a time: the last source pixel of a row may end the
      // pixel memory.
      for (size_t x = o / 3; x < static_cast<size_t>(dw); ++x) {
        const uint8_t* from = s + x / static_cast<size_t>(kx) * 3;
        first[3 * x] = from[0];
        first[3 * x + 1] = from[1];
        first[3 * x + 2] = from[2];
      }
    }
    for (int r = 1; r < ky; ++r) std::memcpy(PixelAt(dst, 0, sy * ky + r), first, rowBytes);
  }
}

// 2:1 on both axes: each byte (a + b + c + d + 2) / 4 of its 2 x 2 block.
// The destination rows are made from the last to the first: the rows are
// stored bottom-up, so the source is read in the order it lies in memory.
void StretchHalve(Surface* dst, const Surface* src) {
  const size_t dstBytes = static_cast<size_t>(dst->width) * 3;
  for (int y = dst->height - 1; y >= 0; --y) {
    uint8_t* d = PixelAt(dst, 0, y);
    const uint8_t* r0 = PixelAt(src, 0, 2 * y);
    const uint8_t* r1 = PixelAt(src, 0, 2 * y + 1);
    size_t o = 0;
#ifdef __x86_64__
    if (kHaveAvx2) {
      const ptrdiff_t nextPair = y > 0 ? PixelAt(src, 0, 2 * y - 2) - r0 : 0;
      o = HalveRowAvx2(d, r0, r1, dstBytes, ReadableFrom(src, 2 * y), nextPair);
    }
#endif
    for (; o < dstBytes; o += 3) {
      const uint8_t *a = r0 + 2 * o, *b = r1 + 2 * o;
      for (int c = 0; c < 3; ++c) d[o + c] = static_cast<uint8_t>((a[c] + a[c + 3] + b[c] + b[c + 3] + 2u) >> 2);
    }
  }
}

// The general case. Acc is uint32_t when total x 255 fits in it, else
// uint64_t. The vertical taps are summed first over the whole source row,
// then the horizontal ones per destination byte.
template <typename Acc>
void StretchGeneral(Surface* dst, const Surface* src, const Axis& cols, const Axis& rows) {
  const int sw = src->width, dw = dst->width, dh = dst->height;
  const uint64_t total = static_cast<uint64_t>(cols.sum) * rows.sum;
  const uint64_t half = total / 2;
  // n / total as (n x magic) >> 56, exact for n < 256 x total when
  // total <= 2^24: the error of the rounded-up reciprocal times n stays below
  // one step of the quotient's fraction.
  const bool useMagic = total <= (uint64_t{1} << 24);
  const uint64_t magic = useMagic ? ((uint64_t{1} << 56) + total - 1) / total : 0;
  std::vector<Acc> column(static_cast<size_t>(sw) * 3);
  const int ctaps = cols.taps, rtaps = rows.taps;
  for (int y = 0; y < dh; ++y) {
    const int sy = rows.first[static_cast<size_t>(y)];
    const uint32_t* wy = &rows.weights[static_cast<size_t>(y) * static_cast<size_t>(rtaps)];
    {
      const uint8_t* s = PixelAt(src, 0, sy);
      const Acc w = wy[0];
      for (size_t i = 0; i < column.size(); ++i) column[i] = w * s[i];
    }
    for (int r = 1; r < rtaps && wy[r] != 0; ++r) {
      const uint8_t* s = PixelAt(src, 0, sy + r);
      const Acc w = wy[r];
      for (size_t i = 0; i < column.size(); ++i) column[i] += w * s[i];
    }
    uint8_t* d = PixelAt(dst, 0, y);
    for (int x = 0; x < dw; ++x, d += 3) {
      const int sx = cols.first[static_cast<size_t>(x)];
      const uint32_t* wx = &cols.weights[static_cast<size_t>(x) * static_cast<size_t>(ctaps)];
      const int n = std::min(ctaps, sw - sx);  // taps past the row have weight 0
      Acc b = 0, g = 0, r = 0;
      const Acc* p = &column[static_cast<size_t>(sx) * 3];
      for (int k = 0; k < n; ++k, p += 3) {
        const Acc w = wx[k];
        b += w * p[0];
        g += w * p[1];
        r += w * p[2];
      }
      if (useMagic) {
        d[0] = static_cast<uint8_t>(((static_cast<uint64_t>(b) + half) * magic) >> 56);
        d[1] = static_cast<uint8_t>(((static_cast<uint64_t>(g) + half) * magic) >> 56);
        d[2] = static_cast<uint8_t>(((static_cast<uint64_t>(r) + half) * magic) >> 56);
      } else {
        d[0] = static_cast<uint8_t>((static_cast<uint64_t>(b) + half) / total);
        d[1] = static_cast<uint8_t>((static_cast<uint64_t>(g) + half) / total);
        d[2] = static_cast<uint8_t>((static_cast<uint64_t>(r) + half) / total);
      }
    }
  }
}

}  // namespace

void StretchHalftone(Surface* dst, const Surface* src) {
  if (dst->pixels == nullptr || src->pixels == nullptr) return;
  const int sw = src->width, sh = src->height, dw = dst->width, dh = dst->height;
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  if (sw == 2 * dw && sh == 2 * dh) {
    StretchHalve(dst, src);
    return;
  }
  if (dw % sw == 0 && dh % sh == 0) {
    StretchReplicate(dst, src);
    return;
  }
  const Axis cols = MakeAxis(sw, dw), rows = MakeAxis(sh, dh);
  const uint64_t total = static_cast<uint64_t>(cols.sum) * rows.sum;
  if (total * 255 + total / 2 <= UINT32_MAX) {
    StretchGeneral<uint32_t>(dst, src, cols, rows);
  } else {
    StretchGeneral<uint64_t>(dst, src, cols, rows);
  }
}
