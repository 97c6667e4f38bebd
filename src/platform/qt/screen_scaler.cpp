// Conversion and scaling of the screen into the window's device pixels.
#include "platform/qt/screen_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/surface.h"

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace {

inline uint32_t Pixel(const uint8_t* p) { return 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0]; }

// Screen pixels first..last of a row, each written k times.
void ConvertPlain(const uint8_t* row, uint32_t* out, int first, int last, int k) {
  for (int sx = first; sx <= last; ++sx) {
    uint32_t v = Pixel(row + 3 * static_cast<ptrdiff_t>(sx));
    for (int i = 0; i < k; ++i) *out++ = v;
  }
}

#ifdef __x86_64__
// Four pixels at a time: 16 bytes loaded (12 used), spread to four 32-bit
// pixels with their alpha; at 2x each is written twice. The last pixels,
// whose 16-byte load would read past the row, go through the plain loop.
__attribute__((target("ssse3"))) void ConvertSsse3(const uint8_t* row, uint32_t* out, int first, int last, int k,
                                                   int rowPixels) {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  // A load at pixel sx reads bytes 3sx .. 3sx+15 of the row: the last pixel
  // a load may start at.
  const int lastLoad = 3 * rowPixels >= 16 ? (3 * rowPixels - 16) / 3 : -1;
  int sx = first;
  for (; sx + 3 <= last && sx <= lastLoad; sx += 4) {
    __m128i v = _mm_or_si128(
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * static_cast<ptrdiff_t>(sx))),
                         spread),
        alpha);
    if (k == 1) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
      out += 4;
    } else {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi32(v, v));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi32(v, v));
      out += 8;
    }
  }
  ConvertPlain(row, out, sx, last, k);
}

const bool kHaveSsse3 = __builtin_cpu_supports("ssse3");

// Chunks c0..c1 of four device pixels, each taken from the 16 source bytes
// at its first pixel's screen pixel by its own byte mask.
__attribute__((target("ssse3"))) void ConvertChunksSsse3(const uint8_t* row, uint32_t* out, int c0, int c1,
                                                         const int* starts, const uint8_t* masks) {
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (int c = c0; c <= c1; ++c) {
    __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * static_cast<ptrdiff_t>(starts[c])));
    __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(masks + 16 * static_cast<ptrdiff_t>(c)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * static_cast<ptrdiff_t>(c)),
                     _mm_or_si128(_mm_shuffle_epi8(w, m), alpha));
  }
}
#endif

void ConvertWhole(const uint8_t* row, uint32_t* out, int first, int last, int k, int rowPixels) {
#ifdef __x86_64__
  if (kHaveSsse3 && (k == 1 || k == 2)) {
    ConvertSsse3(row, out, first, last, k, rowPixels);
    return;
  }
#endif
  ConvertPlain(row, out, first, last, k);
}

}  // namespace

bool ScreenScaler::Prepare(int frameWidth, int frameHeight, int sourceWidth, int sourceHeight, double factor) {
  if (frameWidth == frameWidth_ && frameHeight == frameHeight_ && sourceWidth == sourceWidth_ &&
      sourceHeight == sourceHeight_ && factor == factor_)
    return false;
  frameWidth_ = frameWidth, frameHeight_ = frameHeight;
  sourceWidth_ = sourceWidth, sourceHeight_ = sourceHeight;
  factor_ = factor;
  int k = static_cast<int>(std::lround(factor));
  whole_ = std::abs(factor - k) < 1e-9 && k >= 1 && k <= 4 ? k : 0;
  auto table = [factor](std::vector<int>& out, int n, int limit) {
    out.resize(static_cast<size_t>(n));
    for (int d = 0; d < n; ++d)
      out[static_cast<size_t>(d)] = std::min(limit - 1, static_cast<int>(std::floor((d + 0.5) / factor)));
  };
  table(sourceColumn_, frameWidth, sourceWidth);
  table(sourceRow_, frameHeight, sourceHeight);
  // Any other factor of at least 1 (1.5x, or a display's own ratio): the
  // four device pixels of a chunk show at most four neighbouring screen
  // pixels, 12 bytes of one 16-byte window. The chunks whose window would
  // read past the row's pixels stay with the table.
  chunkStart_.clear();
  chunkMask_.clear();
  usableChunks_ = 0;
#ifdef __x86_64__
  if (whole_ == 0 && factor >= 1 && kHaveSsse3) {
    const int chunks = frameWidth / 4;
    chunkStart_.resize(static_cast<size_t>(chunks));
    chunkMask_.resize(static_cast<size_t>(chunks) * 16);
    for (int c = 0; c < chunks; ++c) {
      const size_t chunk = static_cast<size_t>(c);
      const int start = sourceColumn_[4 * chunk];
      chunkStart_[chunk] = start;
      for (size_t i = 0; i < 4; ++i) {
        const int shift = sourceColumn_[4 * chunk + i] - start;  // 0 .. 3 for a factor >= 1
        for (int b = 0; b < 3; ++b)
          chunkMask_[16 * chunk + 4 * i + static_cast<size_t>(b)] = static_cast<uint8_t>(3 * shift + b);
        chunkMask_[16 * chunk + 4 * i + 3] = 0x80;  // the alpha byte, set afterwards
      }
      if (3 * start + 16 <= 3 * sourceWidth) usableChunks_ = c + 1;
    }
  }
#endif
  return true;
}

void ScreenScaler::Fill(const Surface& source, uint8_t* rows, ptrdiff_t bytesPerLine, int offsetX, int offsetY, int dx0,
                        int dy0, int dx1, int dy1) const {
  const size_t n = static_cast<size_t>(dx1) - static_cast<size_t>(dx0) + 1;
  const int* columns = sourceColumn_.data();
  const int k = whole_;
  int previousRow = -1;
  const uint32_t* previous = nullptr;
  for (int dy = dy0; dy <= dy1; ++dy) {
    auto* out = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(dy + offsetY) * bytesPerLine) + offsetX;
    int sy = sourceRow_[static_cast<size_t>(dy)];
    // A device row that shows the same screen row as the one above is a copy of it.
    if (sy == previousRow) {
      std::memcpy(out + dx0, previous + dx0, n * sizeof(uint32_t));
      continue;
    }
    const uint8_t* row = source.pixels + static_cast<ptrdiff_t>(source.height - 1 - sy) * source.stride;
    int first = dx0;  // the device columns left to the table
    if (k != 0) {
      // Screen columns a..b lie wholly inside the rectangle (a whole factor
      // repeats each k times: no table); the part columns at its edges go
      // through the table below.
      int a = (dx0 + k - 1) / k, b = (dx1 + 1) / k - 1;
      if (a <= b) {
        for (int dx = dx0; dx < a * k; ++dx) out[dx] = Pixel(row + 3 * static_cast<ptrdiff_t>(columns[dx]));
        ConvertWhole(row, out + static_cast<ptrdiff_t>(a) * k, a, b, k, source.width);
        first = (b + 1) * k;
      }
    }
#ifdef __x86_64__
    if (k == 0 && usableChunks_ > 0) {
      // The chunks wholly inside the rectangle; the columns at its edges go
      // through the table below.
      int c0 = (dx0 + 3) / 4, c1 = std::min((dx1 + 1) / 4, usableChunks_) - 1;
      if (c0 <= c1) {
        for (int dx = dx0; dx < 4 * c0; ++dx) out[dx] = Pixel(row + 3 * static_cast<ptrdiff_t>(columns[dx]));
        ConvertChunksSsse3(row, out, c0, c1, chunkStart_.data(), chunkMask_.data());
        first = 4 * (c1 + 1);
      }
    }
#endif
    for (int dx = first; dx <= dx1; ++dx) out[dx] = Pixel(row + 3 * static_cast<ptrdiff_t>(columns[dx]));
    previousRow = sy;
    previous = out;
  }
}
