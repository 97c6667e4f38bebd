// Presents to the Qt window on the X server the program would use (the
// DISPLAY; make bench starts an Xvfb when there is none): PresentAll of the
// 800x600 BackSurface at each window scale (the screen converted and scaled
// into the window's device pixels and painted), and, at 1x, the pulse of the acting country as the turn loop
// draws it, the icon tinted on the screen and its rectangle presented.
// Without any X server the offscreen platform stands in, and the figures
// say so.
#include <QApplication>
#include <cstdlib>
#include <string>

#include "gfx/surface.h"
#include "map_scene.h"
#include "paired.h"
#include "platform/qt/qt_backend.h"

namespace {

QtBackend* backend = nullptr;
MapScene* scene = nullptr;

// The argument is the window scale in halves: 2 = 1x, 3 = 1.5x, 4 = 2x.
void BM_QtPresentAll(benchmark::State& state, int halves) {
  backend->SetWindowScale(halves / 2.0);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();  // let the window take its size
  uint32_t colour = 0;
  for (auto _ : state) {
    DrawShape(&BackSurface, 0, 0, 9, 9, colour++, kShapeFill);
    PresentAll();
  }
  backend->SetWindowScale(1.0);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

// The acting country's icon pulsing on the window, one redraw with its present.
template <int kCountry>
void BM_QtPulse(benchmark::State& state) {
  Mode = kModeGamePlay;
  RedrawMap(0x10);
  PresentAll();
  for (auto _ : state) DrawCountryIcon(kCountry, IconPulse, IconOnScreen);
}

class TimeGoals : public GoalReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
    GoalReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  const bool onX = display != nullptr && display[0] != '\0';
  if (!onX) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QtBackend qt;
  backend = &qt;
  SetPlatformBackend(&qt);
  qt.CreateMainWindow("WND_MAIN", "bench", 0, 800, 600, -1, -1);
  scene = new MapScene;
  for (int i = 0; i < 50; ++i) QApplication::processEvents();  // let the window be mapped and exposed

  benchmark::Initialize(&argc, argv);
  for (int halves : {2, 3, 4})
    benchmark::RegisterBenchmark(("BM_QtPresentAll" + std::to_string(halves)).c_str(), BM_QtPresentAll, halves)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("BM_QtPulseIcon24", BM_QtPulse<23>)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("BM_QtPulseIcon100", BM_QtPulse<20>)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  TimeGoals reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const char* where = onX ? "on X" : "offscreen, no X server";
  auto figure = [&](const char* name, const char* label, double limitMs) {
    auto it = reporter.medians.find(name);
    if (it == reporter.medians.end()) return;
    double ms = it->second / (std::string(name).rfind("BM_QtPresentAll", 0) == 0 ? 1.0 : 1000.0);
    std::printf("FIGURE %-54s %10.3f ms  (%s)  (goal <= %g ms) %s\n", label, ms, where, limitMs,
                ms <= limitMs ? "ok" : "MISSED");
  };
  figure("BM_QtPresentAll2", "PresentAll 800x600 to the window at 1x, median", 2.0);
  figure("BM_QtPresentAll3", "PresentAll 800x600 to the window at 1.5x, median", 2.0);
  figure("BM_QtPresentAll4", "PresentAll 800x600 to the window at 2x, median", 2.0);
  figure("BM_QtPulseIcon24", "Pulse of a 24x24 icon with its present, median", 0.2);
  figure("BM_QtPulseIcon100", "Pulse of a 100x100 icon with its present, median", 0.2);
  std::fflush(stdout);
  benchmark::Shutdown();
  delete scene;
  qt.DestroyMainWindow();
  SetPlatformBackend(nullptr);
  return 0;
}
