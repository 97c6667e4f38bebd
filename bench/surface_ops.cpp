// Full-screen pixel operations against memcpy of the same bytes.
#include <cstring>
#include <vector>

#include "gfx/surface.h"
#include "ratio_reporter.h"

namespace {

// Surfaces of one size and depth for a single benchmark. Only src gets a pattern here.
struct Pair {
  Surface dst, src, b;
  Pair(int w, int h) {
    CreateSurface(&dst, w, h, 24);
    CreateSurface(&src, w, h, 24);
    CreateSurface(&b, w, h, 24);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t* p = PixelAt(&src, x, y);
        p[0] = static_cast<uint8_t>(x);
        p[1] = static_cast<uint8_t>(y);
        p[2] = static_cast<uint8_t>(x + y);
      }
  }
  ~Pair() {
    DestroySurface(&dst);
    DestroySurface(&src);
    DestroySurface(&b);
  }
  // Counts whole rows with any padding: at least 800 * 3 * 600 = 1,440,000 bytes at full screen.
  // Copying that many from src to dst relies on both having the same stride.
  size_t Bytes() const { return static_cast<size_t>(dst.stride) * static_cast<size_t>(dst.height); }
};

// The baseline for both 800x600 operations, so its size has to match theirs.
void BM_Memcpy800x600(benchmark::State& state) {
  Pair p(800, 600);
  for (auto _ : state) {
    std::memcpy(p.dst.pixels, p.src.pixels, p.Bytes());
    benchmark::ClobberMemory();
  }
}
void BM_BlitCopy800x600(benchmark::State& state) {
  Pair p(800, 600);
  for (auto _ : state) {
    Blit(&p.dst, 0, 0, 800, 600, &p.src, 0, 0, kBlitCopy);
    benchmark::ClobberMemory();
  }
}
void BM_BlitDarkened800x600(benchmark::State& state) {
  Pair p(800, 600);
  uint32_t level = 0;
  for (auto _ : state) {
    BlitDarkened(&p.dst, 0, 0, 800, 600, &p.src, 0, 0, level);
    // Steps through 0, 8, ... 248 and back to 0, so the time averages 32 levels rather than one
    // that might be cheaper.
    level = (level + 8) & 0xFF;
    benchmark::ClobberMemory();
  }
}
void BM_Memcpy500x500(benchmark::State& state) {
  Pair p(500, 500);
  for (auto _ : state) {
    std::memcpy(p.dst.pixels, p.src.pixels, p.Bytes());
    benchmark::ClobberMemory();
  }
}
void BM_CrossFade500x500(benchmark::State& state) {
  Pair p(500, 500);
  uint32_t alpha = 0;
  for (auto _ : state) {
    CrossFade(&p.dst, 0, 0, 500, 500, &p.src, 0, 0, &p.b, 0, 0, alpha, 0);
    // Eight blend values, 0 to 224 in steps of 32, then 0 again.
    alpha = (alpha + 32) & 0xFF;
    benchmark::ClobberMemory();
  }
}

// No unit is set on these five, so numerator and denominator share the default and the ratio has
// none.
BENCHMARK(BM_Memcpy800x600)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BlitCopy800x600)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BlitDarkened800x600)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Memcpy500x500)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CrossFade500x500)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // The names must match the registered functions: RunWithRatios leaves out a row when either time
  // is missing, as under a benchmark filter.
  return RunWithRatios(argc, argv,
                       {{"Blit Copy 800x600 / memcpy", "BM_BlitCopy800x600", "BM_Memcpy800x600", 2.0},
                        {"BlitDarkened 800x600 / memcpy", "BM_BlitDarkened800x600", "BM_Memcpy800x600", 4.0},
                        {"CrossFade 500x500 / memcpy", "BM_CrossFade500x500", "BM_Memcpy500x500", 4.0}});
}
