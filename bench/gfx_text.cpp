// DrawText and DrawSmoothText of a 28-character Japanese line at 14x28 in the
// message window's style 0x1000002, against their targets.
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ratio_reporter.h"

namespace {

// 28 two-byte characters, as a full message-window line.
constexpr char kLine[] = "天下統一を目指す群雄が各地で兵を挙げ、戦乱の世が始まった";
// Holds only when the compiler's execution character set is Shift-JIS: 28 * 2 + 1 = 57 bytes with
// the NUL. In UTF-8 these characters take three bytes each, 85 in all.
static_assert(sizeof kLine == 28 * 2 + 1, "the line is 28 Shift-JIS characters");

struct Screen {
  Surface s;
  Screen() {
    CreateSurface(&s, 800, 600, 24);
    DrawShape(&s, 0, 0, 799, 599, 0x304050, kShapeFill);
  }
  ~Screen() { DestroySurface(&s); }
};

void BM_DrawText28(benchmark::State& state) {
  Screen screen;
  DrawText(&screen.s, kLine, 5, 515, 0xFFFFFF, kTextShadow2, 14, 28, 0, "");  // glyphs cached, as in play
  for (auto _ : state) {
    // Each pass draws over the text of the one before; the background is not refilled, so the
    // figure holds text drawing alone.
    DrawText(&screen.s, kLine, 5, 515, 0xFFFFFF, kTextShadow2, 14, 28, 0, "");
    benchmark::ClobberMemory();
  }
}

void BM_DrawSmoothText28(benchmark::State& state) {
  Screen screen;
  // One untimed draw keeps any first-use cost out of the loop.
  DrawSmoothText(&screen.s, kLine, 5, 515, 0xFFFFFF, kTextShadow2, 14, 28, 0, 0, "");
  for (auto _ : state) {
    DrawSmoothText(&screen.s, kLine, 5, 515, 0xFFFFFF, kTextShadow2, 14, 28, 0, 0, "");
    benchmark::ClobberMemory();
  }
}

// Both lines fix the unit to microseconds, which the limits 150 and 1000 in main rely on.
BENCHMARK(BM_DrawText28)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawSmoothText28)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The lookup is by function name, so renaming a benchmark means changing its string here too.
  double crisp = reporter.Time("BM_DrawText28"), smooth = reporter.Time("BM_DrawSmoothText28");
  std::printf("FIGURE DrawText 28 chars 14x28 style 0x1000002 median %.1f us (target <= 150 us) %s\n", crisp,
              crisp <= 150 ? "ok" : "MISSED");
  std::printf("FIGURE DrawSmoothText 28 chars 14x28 style 0x1000002 median %.1f us (target <= 1000 us) %s\n", smooth,
              smooth <= 1000 ? "ok" : "MISSED");
  benchmark::Shutdown();
  return 0;
}
