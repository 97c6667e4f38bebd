// Surfaces, shapes, blits, fades and presents, all in direct byte arithmetic
// on the bottom-up pixel memory.
#include "gfx/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#ifdef __x86_64__
#include <immintrin.h>
#endif

#include "platform/platform.h"

// Draws, copies and blends 24-bit pixels in memory, and hands rectangles of BackSurface to the
// platform to be shown. Shapes and blits clip to the destination first and then walk the rows that
// are left, finding each through PixelAt. ReadPixel and CrossFade do not clip, so their callers
// must pass coordinates inside every surface involved. Drawing changes memory alone; a present has
// to follow before the window shows it.
Surface BackSurface;
Surface SkinSurface;
Surface MapSurface;
Surface WorkSurfaceA;
Surface WorkSurfaceB;
Surface WorkSurfaceC;

namespace {

inline void PutPixel(Surface* s, int x, int y, uint8_t b, uint8_t g, uint8_t r) {
  if (x < 0 || y < 0 || x >= s->width || y >= s->height) return;
  uint8_t* p = PixelAt(s, x, y);
  p[0] = b;
  p[1] = g;
  p[2] = r;
}

// One horizontal run x1..x2 on row y, clipped.
void HorizontalRun(Surface* s, int x1, int x2, int y, uint8_t b, uint8_t g, uint8_t r) {
  if (y < 0 || y >= s->height) return;
  x1 = std::max(x1, 0);
  // x2 is inclusive, so the last column allowed is width - 1.
  x2 = std::min(x2, s->width - 1);
  if (x1 > x2) return;
  uint8_t* p = PixelAt(s, x1, y);
  for (int x = x1; x <= x2; ++x, p += 3) {
    p[0] = b;
    p[1] = g;
    p[2] = r;
  }
}

// Draws one horizontal run per row, each covering that row's share of the columns. From (0, 0) to
// (9, 3), 10 columns over 4 rows give a ratio of 2.5 and the runs 0-1, 2-4, 5-6 and 7-9.
void DrawLine(Surface* s, int x1, int y1, int x2, int y2, uint8_t b, uint8_t g, uint8_t r) {
  // Swapping whole end points keeps the columns growing to the right; the row direction is then
  // chosen from y1 and y2.
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  int dx = x2 - x1 + 1;
  int dy = std::abs(y2 - y1) + 1;
  double ratio = static_cast<double>(dx) / static_cast<double>(dy);
  for (int row = 0; row < dy; ++row) {
    int y = y1 <= y2 ? y1 + row : y1 - row;
    int from = static_cast<int>(row * ratio);
    // On steep lines the ratio is below 1 and a run could end before it starts; the max keeps one
    // pixel in such a row.
    int to = std::max(from, static_cast<int>((row + 1) * ratio) - 1);
    HorizontalRun(s, x1 + from, x1 + to, y, b, g, r);
  }
}

// Calls fn(pixel) for every pixel of the rectangle clipped to the surface.
template <typename Fn>
void ForEachInRect(Surface* s, int x1, int y1, int x2, int y2, Fn fn) {
  // Clipping once up front lets fn write through its pointer with no bounds test per pixel.
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, s->width - 1);
  y2 = std::min(y2, s->height - 1);
  if (x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y) {
    uint8_t* p = PixelAt(s, x1, y);
    for (int x = x1; x <= x2; ++x, p += 3) fn(p);
  }
}

// Clips a blit rectangle against the destination only (the source side is the
// caller's to keep valid). Returns false when nothing is left.
bool ClipToDestination(const Surface* dst, int& x, int& y, int& width, int& height, int& srcX, int& srcY) {
  // What is cut off on the left or top must also be skipped in the source. With x = -10, width 50
  // and srcX 100, the result is x = 0, width 40 and srcX 110.
  if (x < 0) {
    width += x;
    srcX -= x;
    x = 0;
  }
  if (x + width >= dst->width) width = dst->width - x;
  if (y < 0) {
    height += y;
    srcY -= y;
    y = 0;
  }
  if (y + height >= dst->height) height = dst->height - y;
  return width > 0 && height > 0;
}

// Runs fn(d, s) over each row pair of a clipped blit; d and s point at the
// first pixel of the row, count is the number of pixels.
template <typename RowFn>
void ForEachRow(Surface* dst, int x, int y, int width, int height, const Surface* src, int srcX, int srcY, RowFn fn) {
  for (int row = 0; row < height; ++row) {
    fn(PixelAt(dst, x, y + row), PixelAt(src, srcX, srcY + row), width);
  }
}

// The brightest channel decides the opacity, less 64: channels below 64 give 0, and white gives
// 191, so even white lets part of the destination through.
inline uint8_t LumaAlpha(const uint8_t* s) {
  uint8_t a = std::max({s[0], s[1], s[2]});
  return a < 64 ? 0 : static_cast<uint8_t>(a - 64);
}

inline void LumaPixel(uint8_t* d, const uint8_t* s) {
  uint32_t alpha = LumaAlpha(s);
  // For grey 200 over grey 100, alpha is 136 and the result (100 * 119 + 200 * 136) / 255 = 153.
  for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((d[c] * (255 - alpha) + s[c] * alpha) / 255);
}

}  // namespace

// Only the line takes its end points in any order. The other shapes expect x1 <= x2 and y1 <= y2;
// a fill or tint with reversed corners draws nothing. An unknown shape also draws nothing and
// still returns 1.
int DrawShape(Surface* s, int x1, int y1, int x2, int y2, uint32_t colour, int shape) {
  auto r = static_cast<uint8_t>(colour >> 16);
  auto g = static_cast<uint8_t>(colour >> 8);
  auto b = static_cast<uint8_t>(colour);
  switch (shape) {
    case kShapeLine:
      DrawLine(s, x1, y1, x2, y2, b, g, r);
      break;
    case kShapeFrame:
      HorizontalRun(s, x1, x2, y1, b, g, r);
      if (y2 != y1) HorizontalRun(s, x1, x2, y2, b, g, r);
      for (int y = y1; y <= y2; ++y) {
        PutPixel(s, x1, y, b, g, r);
        PutPixel(s, x2, y, b, g, r);
      }
      break;
    case kShapeFill:
      for (int y = y1; y <= y2; ++y) HorizontalRun(s, x1, x2, y, b, g, r);
      break;
    case kShapeHalfTint:
      ForEachInRect(s, x1, y1, x2, y2, [&](uint8_t* p) {
        // Both sides are halved before adding, so the sum fits a byte without a clamp; 255 with
        // 255 gives 254.
        p[0] = static_cast<uint8_t>(p[0] / 2 + b / 2);
        p[1] = static_cast<uint8_t>(p[1] / 2 + g / 2);
        p[2] = static_cast<uint8_t>(p[2] / 2 + r / 2);
      });
      break;
    case kShapeAddTint:
      ForEachInRect(s, x1, y1, x2, y2, [&](uint8_t* p) {
        p[0] = static_cast<uint8_t>(std::min(255, p[0] + b));
        p[1] = static_cast<uint8_t>(std::min(255, p[1] + g));
        p[2] = static_cast<uint8_t>(std::min(255, p[2] + r));
      });
      break;
    default:
      break;
  }
  return 1;
}

int Blit(Surface* dst, int x, int y, int width, int height, const Surface* src, int srcX, int srcY, int op) {
  // A blit that lies wholly outside the destination counts as done, not as a failure.
  if (!ClipToDestination(dst, x, y, width, height, srcX, srcY)) return 1;
  switch (op) {
    case kBlitCopy:
      // memmove allows the source and destination runs of a row to overlap when both are the same
      // surface.
      ForEachRow(dst, x, y, width, height, src, srcX, srcY,
                 [](uint8_t* d, const uint8_t* s, int n) { std::memmove(d, s, static_cast<size_t>(n) * 3); });
      break;
    case kBlitKeyedCopy:
      ForEachRow(dst, x, y, width, height, src, srcX, srcY, [](uint8_t* d, const uint8_t* s, int n) {
        for (int i = 0; i < n; ++i, d += 3, s += 3) {
          if (!IsColourKey(s)) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
          }
        }
      });
      break;
    case kBlitDarken:
      ForEachRow(dst, x, y, width, height, src, srcX, srcY, [](uint8_t* d, const uint8_t* s, int n) {
        // A white source byte keeps the destination and a black one clears it; between them, 200
        // with 100 gives 45.
        for (int i = 0; i < n * 3; ++i) d[i] = static_cast<uint8_t>(std::max(0, d[i] + s[i] - 255));
      });
      break;
    case kBlitLighten:
      ForEachRow(dst, x, y, width, height, src, srcX, srcY, [](uint8_t* d, const uint8_t* s, int n) {
        // Here black keeps the destination, and sums above 255 stay at 255 instead of wrapping
        // round.
        for (int i = 0; i < n * 3; ++i) d[i] = static_cast<uint8_t>(std::min(255, d[i] + s[i]));
      });
      break;
    case kBlitLumaBlend:
      ForEachRow(dst, x, y, width, height, src, srcX, srcY, [](uint8_t* d, const uint8_t* s, int n) {
        for (int i = 0; i < n; ++i, d += 3, s += 3) LumaPixel(d, s);
      });
      break;
    case kBlitKeyedLumaBlend:
      ForEachRow(dst, x, y, width, height, src, srcX, srcY, [](uint8_t* d, const uint8_t* s, int n) {
        for (int i = 0; i < n; ++i, d += 3, s += 3) {
          // The key test comes first because key green is bright and would otherwise blend in at
          // up to 191.
          if (!IsColourKey(s)) LumaPixel(d, s);
        }
      });
      break;
    default:
      break;
  }
  return 1;
}

int BlitDarkened(Surface* dst, int x, int y, int width, int height, const Surface* src, int srcX, int srcY,
                 uint32_t level) {
  if (!ClipToDestination(dst, x, y, width, height, srcX, srcY)) return 1;
  // The fade table t[i] = i > level ? i - level : 0 is a saturating
  // subtraction of the level (and all black from level 255 on); written as
  // that subtraction, the compiler turns each row into vector instructions.
  if (level >= 255) {
    ForEachRow(dst, x, y, width, height, src, srcX, srcY,
               [](uint8_t* d, const uint8_t*, int n) { std::memset(d, 0, static_cast<size_t>(n) * 3); });
    return 1;
  }
  // Levels from 255 on have returned above, so the cast loses nothing.
  const auto l = static_cast<uint8_t>(level);
  ForEachRow(dst, x, y, width, height, src, srcX, srcY, [l](uint8_t* d, const uint8_t* s, int n) {
    for (int i = 0; i < n * 3; ++i) {
      uint8_t v = s[i];
      d[i] = static_cast<uint8_t>(v > l ? v - l : 0);
    }
  });
  return 1;
}

namespace {

// x / 255 for 0 <= x <= 65534, in a 16-bit form.
inline uint16_t Div255(uint32_t x) { return static_cast<uint16_t>((x + 1 + (x >> 8)) >> 8); }

// d = (a * wa + b * wb) / 255 for n bytes, wa + wb = 255. The division is
// (t * 0x8081) >> 23, exact for every 16-bit t.
#ifdef __x86_64__
// With both bytes moved to signed form (v - 128), one multiply-add of the
// interleaved pair gives wa * a + wb * b - 128 * 255 without saturating. The
// division is ((t + 1) * 257) >> 16, exact for every t up to 255 * 255, so
// the high half of one multiply is the result.
__attribute__((target("avx2"))) int BlendBytesAvx2(uint8_t* d, const uint8_t* a, const uint8_t* b, int n, uint16_t wa,
                                                   uint16_t wb) {
  const __m256i bias = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i weights = _mm256_set1_epi16(static_cast<short>(wa | (wb << 8)));
  const __m256i offset = _mm256_set1_epi16(128 * 255 + 1);
  const __m256i magic = _mm256_set1_epi16(257);
  auto block = [&](int i) __attribute__((target("avx2"))) {
    __m256i x = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i)), bias);
    __m256i y = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i)), bias);
    // unpack and pack work within 128-bit lanes, so the bytes come back in order.
    __m256i lo = _mm256_add_epi16(_mm256_maddubs_epi16(weights, _mm256_unpacklo_epi8(x, y)), offset);
    __m256i hi = _mm256_add_epi16(_mm256_maddubs_epi16(weights, _mm256_unpackhi_epi8(x, y)), offset);
    lo = _mm256_mulhi_epu16(lo, magic);
    hi = _mm256_mulhi_epu16(hi, magic);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
  };
  int i = 0;
  for (; i + 32 <= n; i += 32) block(i);
  // A row's last bytes: one more block that ends at the row's end, over bytes
  // already done, when the destination is not one of the sources (those
  // bytes would otherwise be blended twice).
  auto apart = [n](const uint8_t* p, const uint8_t* q) { return p + n <= q || q + n <= p; };
  if (i < n && n >= 32 && apart(d, a) && apart(d, b)) {
    block(n - 32);
    i = n;
  }
  return i;
}
const bool kHaveAvx2 = __builtin_cpu_supports("avx2");
#endif

// Works in falling block sizes: a row of 500 pixels is 1500 bytes, of which AVX2 does 1472, SSE2
// 16 and the byte loop 12. All three round down alike, so no seam shows. Each step loads before it
// stores, so d may be the same address as a or b.
void BlendBytes(uint8_t* d, const uint8_t* a, const uint8_t* b, int n, uint16_t wa, uint16_t wb) {
  int i = 0;
#ifdef __x86_64__
  if (kHaveAvx2) i = BlendBytesAvx2(d, a, b, n, wa, wb);
#endif
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i va = _mm_set1_epi16(static_cast<short>(wa));
  const __m128i vb = _mm_set1_epi16(static_cast<short>(wb));
  const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
  auto blend = [&](__m128i x, __m128i y) {
    // The weights add up to 255, so the sum is at most 65025 and fits an unsigned 16-bit lane.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, va), _mm_mullo_epi16(y, vb));
    return _mm_srli_epi16(_mm_mulhi_epu16(t, magic), 7);
  };
  for (; i + 16 <= n; i += 16) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    __m128i lo = blend(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero));
    __m128i hi = blend(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) d[i] = static_cast<uint8_t>(Div255(static_cast<uint32_t>(a[i] * wa + b[i] * wb)));
}

}  // namespace

int CrossFade(Surface* dst, int x, int y, int width, int height, const Surface* a, int ax, int ay, const Surface* b,
              int bx, int by, uint32_t alpha, int keyed) {
  if (keyed != 0 && keyed != 1) return 1;
  if (alpha > 255) alpha = 255;  // the weights stay within one byte each
  const auto wb = static_cast<uint16_t>(alpha);
  const auto wa = static_cast<uint16_t>(255 - alpha);
  if (keyed == 0 && height > 0 && x == 0 && ax == 0 && bx == 0 && width * 3 == dst->stride &&
      dst->stride == a->stride && dst->stride == b->stride) {
    // Whole unpadded rows: the rows y .. y + height - 1 are one block of memory
    // that starts at the bottom row.
    BlendBytes(PixelAt(dst, 0, y + height - 1), PixelAt(a, 0, ay + height - 1), PixelAt(b, 0, by + height - 1),
               dst->stride * height, wa, wb);
    return 1;
  }
  // From the bottom row up, so that the surfaces (stored bottom-up) are read
  // in the order they lie in memory; top down as before when the destination
  // is a source whose rows are offset from its own, as the result then
  // depends on the order.
  const bool shifted = (a->pixels == dst->pixels && ay != y) || (b->pixels == dst->pixels && by != y);
  for (int step = 0; step < height; ++step) {
    const int row = shifted ? step : height - 1 - step;
    uint8_t* d = PixelAt(dst, x, y + row);
    const uint8_t* pa = PixelAt(a, ax, ay + row);
    const uint8_t* pb = PixelAt(b, bx, by + row);
    if (keyed == 0) {
      BlendBytes(d, pa, pb, width * 3, wa, wb);
      continue;
    }
    for (int i = 0; i < width; ++i, d += 3, pa += 3, pb += 3) {
      if (IsColourKey(pb)) continue;
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(Div255(static_cast<uint16_t>(pa[c] * wa + pb[c] * wb)));
    }
  }
  return 1;
}

int PresentAll() {
  // Present takes inclusive corners, so 800 x 600 is passed as (0, 0) to (799, 599).
  Platform().Present(BackSurface, 0, 0, BackSurface.width - 1, BackSurface.height - 1);
  return 1;
}

int PresentRect(int x1, int y1, int x2, int y2) {
  Platform().Present(BackSurface, x1, y1, x2, y2);
  return 1;
}
