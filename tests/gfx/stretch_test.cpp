// The half-tone stretch against a plain area-averaging routine (full
// lengths in 1/dstSize units, 64-bit sums, one division per byte) on random
// sizes and pixels: every byte must be the same.
#include "gfx/stretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fixtures.h"
#include "gfx/surface.h"

using gfxtest::OwnedSurface;

namespace {

struct RefSpan {
  int first = 0;
  std::vector<uint64_t> weights;
};

std::vector<RefSpan> RefSpans(int srcSize, int dstSize) {
  std::vector<RefSpan> spans(static_cast<size_t>(dstSize));
  for (int i = 0; i < dstSize; ++i) {
    int64_t from = static_cast<int64_t>(i) * srcSize, to = from + srcSize;
    int first = static_cast<int>(from / dstSize), last = static_cast<int>((to - 1) / dstSize);
    spans[static_cast<size_t>(i)].first = first;
    for (int k = first; k <= last; ++k) {
      int64_t a = std::max(from, static_cast<int64_t>(k) * dstSize);
      int64_t b = std::min(to, static_cast<int64_t>(k + 1) * dstSize);
      spans[static_cast<size_t>(i)].weights.push_back(static_cast<uint64_t>(b - a));
    }
  }
  return spans;
}

void ReferenceStretch(Surface* dst, const Surface* src) {
  const int sw = src->width, sh = src->height, dw = dst->width, dh = dst->height;
  std::vector<RefSpan> cols = RefSpans(sw, dw), rows = RefSpans(sh, dh);
  const uint64_t total = static_cast<uint64_t>(sw) * static_cast<uint64_t>(sh);
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x)
      for (int c = 0; c < 3; ++c) {
        uint64_t acc = 0;
        const RefSpan& rs = rows[static_cast<size_t>(y)];
        const RefSpan& cs = cols[static_cast<size_t>(x)];
        for (size_t r = 0; r < rs.weights.size(); ++r)
          for (size_t k = 0; k < cs.weights.size(); ++k)
            acc += rs.weights[r] * cs.weights[k] *
                   PixelAt(src, cs.first + static_cast<int>(k), rs.first + static_cast<int>(r))[c];
        PixelAt(dst, x, y)[c] = static_cast<uint8_t>((acc + total / 2) / total);
      }
}

struct Random {
  uint32_t state;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  int Between(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
};

void FillRandom(Surface* s, Random& rnd, bool extremes) {
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x)
      for (int c = 0; c < 3; ++c) {
        uint32_t v = rnd.Next();
        PixelAt(s, x, y)[c] = extremes ? ((v & 1) != 0 ? 255 : 0) : static_cast<uint8_t>(v);
      }
}

void ExpectSameAsReference(int sw, int sh, int dw, int dh, Random& rnd, bool extremes) {
  OwnedSurface src(sw, sh), got(dw, dh), want(dw, dh);
  FillRandom(src.get(), rnd, extremes);
  StretchHalftone(got.get(), src.get());
  ReferenceStretch(want.get(), src.get());
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(PixelAt(got.get(), x, y)[c], PixelAt(want.get(), x, y)[c])
            << sw << "x" << sh << " -> " << dw << "x" << dh << " at " << x << "," << y << " channel " << c;
}

TEST(StretchHalftone, SameBytesAsTheAreaMeanOnRandomSizes) {
  Random rnd{20261218};
  for (int i = 0; i < 300; ++i) {
    int sw = rnd.Between(1, 90), sh = rnd.Between(1, 90), dw = rnd.Between(1, 90), dh = rnd.Between(1, 90);
    ExpectSameAsReference(sw, sh, dw, dh, rnd, i % 3 == 0);
  }
}

// The shapes with loops of their own (enlargements by whole factors, the
// same size, 2:1 reductions with rows long enough for the vector loops of
// 96 and 48 destination bytes and every kind of tail) and sizes the game uses.
TEST(StretchHalftone, SameBytesAsTheAreaMeanOnTheGamesShapes) {
  Random rnd{99};
  const int cases[][4] = {{64, 64, 192, 192},   {400, 300, 800, 600},  {800, 600, 800, 600}, {1600, 1200, 800, 600},
                          {1, 1, 7, 3},         {3, 5, 3, 10},         {5, 3, 10, 3},        {66, 10, 33, 5},
                          {34, 4, 17, 2},       {82, 6, 41, 3},        {2, 2, 1, 1},         {640, 480, 500, 500},
                          {500, 500, 800, 600}, {1024, 768, 800, 600}, {300, 200, 800, 650}, {801, 601, 800, 600},
                          {64, 6, 32, 3},       {66, 4, 33, 2},        {96, 4, 48, 2},       {130, 6, 65, 3},
                          {194, 4, 97, 2},      {226, 6, 113, 3},      {400, 4, 200, 2}};
  for (const auto& c : cases) ExpectSameAsReference(c[0], c[1], c[2], c[3], rnd, false);
  ExpectSameAsReference(1600, 1200, 800, 600, rnd, true);
  ExpectSameAsReference(70, 70, 3, 3, rnd, true);
}

}  // namespace
