// RebuildMap with 100 placed countries, every route slot filled and name
// labels, against its target. (The pulse, which presents, is timed on a real
// window in qt_present.cpp.)
#include "game/map_view.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/icon_cache.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "map_scene.h"
#include "platform/headless/headless.h"
#include "ratio_reporter.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

// The benchmarks never read this pointer; they use the globals its constructor fills. Main
// therefore creates it before the run and deletes it after.
MapScene* scene = nullptr;

void BM_RebuildMap(benchmark::State& state) {
  RebuildMap();
  for (auto _ : state) {
    RebuildMap();
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_RebuildMap)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  UseHeadlessPlatform().CreateMainWindow("WND_MAIN", "bench", 0, 800, 600, -1, -1);
  scene = new MapScene;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double rebuild = reporter.Time("BM_RebuildMap");
  std::printf("FIGURE RebuildMap 100 countries, 1000 route slots, name labels median %.3f ms (target <= 5 ms) %s\n",
              rebuild / 1000.0, rebuild <= 5000 ? "ok" : "MISSED");
  delete scene;
  benchmark::Shutdown();
  return 0;
}
