// PresentAll of the 800x600 BackSurface to the Qt window (offscreen
// platform) at each window scale: the screen converted and scaled into the
// window's device pixels and painted.
#include <QApplication>

#include "gfx/surface.h"
#include "platform/qt/qt_backend.h"
#include "ratio_reporter.h"

namespace {

void BM_QtPresentAll(benchmark::State& state) {
  QtBackend backend;
  SetPlatformBackend(&backend);
  backend.CreateMainWindow("WND_MAIN", "bench", 0, 800, 600, -1, -1);
  backend.SetWindowScale(static_cast<double>(state.range(0)) / 2);
  CreateSurface(&BackSurface, 800, 600, 24);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();  // let the window be exposed
  uint32_t colour = 0;
  for (auto _ : state) {
    DrawShape(&BackSurface, 0, 0, 9, 9, colour++, kShapeFill);
    PresentAll();
  }
  backend.DestroyMainWindow();
  DestroySurface(&BackSurface);
  SetPlatformBackend(nullptr);
}

// The argument is the window scale in halves: 2 = 1x, 3 = 1.5x, 4 = 2x.
BENCHMARK(BM_QtPresentAll)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* scale : {"2", "3", "4"}) {
    double ms = reporter.Time(std::string("BM_QtPresentAll/") + scale);
    if (ms <= 0) continue;
    std::printf("FIGURE PresentAll at %sx median %.3f ms (target <= 2 ms) %s\n",
                scale[0] == '2'   ? "1"
                : scale[0] == '3' ? "1.5"
                                  : "2",
                ms, ms <= 2.0 ? "ok" : "MISSED");
  }
  benchmark::Shutdown();
  return 0;
}
