// PresentAll of the 800x600 BackSurface to the Qt window (offscreen platform).
#include <QApplication>

#include "gfx/surface.h"
#include "platform/qt/qt_backend.h"
#include "ratio_reporter.h"

namespace {

void BM_QtPresentAll(benchmark::State& state) {
  // Local to the call, and the library calls this function anew for each repetition, so window and
  // surface are built and torn down every time.
  QtBackend backend;
  SetPlatformBackend(&backend);
  backend.CreateMainWindow("WND_MAIN", "bench", 0, 800, 600, -1, -1);
  CreateSurface(&BackSurface, 800, 600, 24);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();  // let the window be exposed
  uint32_t colour = 0;
  for (auto _ : state) {
    // A new colour each pass keeps the surface changing between presents.
    DrawShape(&BackSurface, 0, 0, 9, 9, colour++, kShapeFill);
    PresentAll();
  }
  backend.DestroyMainWindow();
  DestroySurface(&BackSurface);
  // Unregistered before the local backend goes out of scope, or the global pointer would dangle.
  SetPlatformBackend(nullptr);
}

BENCHMARK(BM_QtPresentAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
  // first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double ms = reporter.Time("BM_QtPresentAll");
  std::printf("FIGURE PresentAll median %.3f ms (target <= 2 ms) %s\n", ms, ms <= 2.0 ? "ok" : "MISSED");
  benchmark::Shutdown();
  return 0;
}
