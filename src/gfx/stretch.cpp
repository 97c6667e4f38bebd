// Area-averaging scaler used for half-tone stretches of pictures.
#include "gfx/stretch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/surface.h"

namespace {

// The source cells that destination cell i covers along one axis, with the
// covered length of each in units of 1/dstSize of a source pixel (so the
// lengths of one destination cell add up to srcSize).
struct Span {
  int first = 0;
  std::vector<uint32_t> weights;
};

std::vector<Span> Spans(int srcSize, int dstSize) {
  std::vector<Span> spans(static_cast<size_t>(dstSize));
  for (int i = 0; i < dstSize; ++i) {
    int64_t from = static_cast<int64_t>(i) * srcSize, to = from + srcSize;  // in 1/dstSize units
    int first = static_cast<int>(from / dstSize);
    int last = static_cast<int>((to - 1) / dstSize);
    Span& s = spans[static_cast<size_t>(i)];
    s.first = first;
    for (int k = first; k <= last; ++k) {
      int64_t a = std::max(from, static_cast<int64_t>(k) * dstSize);
      int64_t b = std::min(to, static_cast<int64_t>(k + 1) * dstSize);
      s.weights.push_back(static_cast<uint32_t>(b - a));
    }
  }
  return spans;
}

}  // namespace

void StretchHalftone(Surface* dst, const Surface* src) {
  if (dst->pixels == nullptr || src->pixels == nullptr) return;
  const int sw = src->width, sh = src->height, dw = dst->width, dh = dst->height;
  std::vector<Span> cols = Spans(sw, dw), rows = Spans(sh, dh);
  // One source row resampled horizontally: per destination column and
  // channel, the sum of weight x value (at most sw x 255).
  std::vector<uint64_t> line(static_cast<size_t>(dw) * 3), acc(static_cast<size_t>(dw) * 3);
  const uint64_t total = static_cast<uint64_t>(sw) * static_cast<uint64_t>(sh);
  for (int y = 0; y < dh; ++y) {
    std::fill(acc.begin(), acc.end(), 0);
    const Span& rs = rows[static_cast<size_t>(y)];
    for (size_t r = 0; r < rs.weights.size(); ++r) {
      const uint8_t* srow = PixelAt(src, 0, rs.first + static_cast<int>(r));
      for (int x = 0; x < dw; ++x) {
        const Span& cs = cols[static_cast<size_t>(x)];
        uint64_t b = 0, g = 0, rr = 0;
        const uint8_t* p = srow + static_cast<size_t>(cs.first) * 3;
        for (uint32_t w : cs.weights) {
          b += w * p[0];
          g += w * p[1];
          rr += w * p[2];
          p += 3;
        }
        line[3 * x] = b, line[3 * x + 1] = g, line[3 * x + 2] = rr;
      }
      uint64_t wy = rs.weights[r];
      for (size_t i = 0; i < acc.size(); ++i) acc[i] += wy * line[i];
    }
    uint8_t* d = PixelAt(dst, 0, y);
    for (size_t i = 0; i < acc.size(); ++i) d[i] = static_cast<uint8_t>((acc[i] + total / 2) / total);
  }
}
