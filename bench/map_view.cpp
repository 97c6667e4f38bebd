// RebuildMap with 100 placed countries, every route slot filled and name
// labels, and one pulsing icon redrawn on the screen with its present, against
// their targets.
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
#include "platform/headless/headless.h"
#include "ratio_reporter.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

// Owns the global state that the benchmarks below work on: the headless platform, the three global
// surfaces, a temporary resource folder, the icon cache and the country table. One instance has to
// live for the whole benchmark run.
struct MapScene {
  std::string folder;
  MapScene() {
    HeadlessBackend& backend = UseHeadlessPlatform();
    backend.CreateMainWindow("WND_MAIN", "bench", 0, 800, 600, -1, -1);
    CreateSurface(&BackSurface, 800, 600, 24);
    CreateSurface(&SkinSurface, 800, 650, 24);
    CreateSurface(&MapSurface, 500, 500, 24);

    // mkdtemp replaces the X characters in place, so the pattern must be a writable array. The
    // slash added after it lets file names be appended directly.
    char pattern[] = "/tmp/harmodan-bench-map-XXXXXX";
    folder = std::string(::mkdtemp(pattern)) + "/";
    std::system(("mkdir -p '" + folder + "Edit/Resource'").c_str());
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", folder.c_str());

    // A map picture and ten icons with transparent corners: icon 0 of the
    // largest size, 100 x 100, the others 24 x 24.
    Surface map;
    CreateSurface(&map, 500, 500, 24);
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 500; ++x) {
        uint8_t* p = PixelAt(&map, x, y);
        // Each byte keeps the low eight bits, so the gradients start again at 256.
        p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = static_cast<uint8_t>(x ^ y);
      }
    SaveSpritePackRaw(&map, (folder + "Edit/Resource/Map.sp").c_str());
    DestroySurface(&map);
    for (int i = 0; i < 10; ++i) {
      Surface icon;
      int size = i == 0 ? 100 : 24;
      CreateSurface(&icon, size, size, 24);
      DrawShape(&icon, 0, 0, size - 1, size - 1, 0xD0D0D0, kShapeFill);
      DrawShape(&icon, 0, 0, 3, 3, 0x00FF00, kShapeFill);
      // Drawn last, so the frame crosses the green corner patch, which covers 0 to 3, at (2, 2).
      // On a 24-pixel icon it runs from 2 to 21.
      DrawShape(&icon, 2, 2, size - 3, size - 3, 0x000000, kShapeFrame);
      char name[64];
      std::snprintf(name, sizeof name, "Edit/Resource/Icon%04d.sp", i);
      SaveSpritePackRaw(&icon, (folder + name).c_str());
      DestroySurface(&icon);
    }
    // Takes no path, so ProgramFolder and the icon files have to be in place before this call.
    LoadIconCache();

    // Comes before the settings and countries are filled in, so that the reset cannot undo them.
    ResetScenario();
    Settings.mapLabel = 2;
    Settings.mapTextPosition = 0;
    Settings.mapTextSize = 5;
    Settings.routeDisplay = 2;
    for (int i = 0; i < kCountryCount; ++i) {
      Country& c = Countries[i];
      // A grid of ten columns and ten rows, 48 pixels apart: country 23 lands at x = 10 + 3 * 48 =
      // 154, y = 15 + 2 * 48 = 111. The 24-pixel icons fit that spacing, while the 100-pixel ones
      // overlap their neighbours.
      c.x = 10 + (i % 10) * 48;
      c.y = 15 + (i / 10) * 48;
      c.iconId = i < 50 ? static_cast<uint32_t>(i % 10) : 200;  // half of them the default square
      c.greatKing = 1 + i % 7;
      std::snprintf(c.name, sizeof c.name, "第%02d国", i);
      // Ten routes each: the neighbours, some one way.
      for (int r = 0; r < kRouteCount; ++r) c.routes[r] = static_cast<uint32_t>((i + 1 + r * 7) % kCountryCount);
    }
  }
  ~MapScene() {
    DestroyIconCache();
    DestroySurface(&BackSurface);
    DestroySurface(&SkinSurface);
    DestroySurface(&MapSurface);
    std::system(("rm -rf '" + folder + "'").c_str());
  }
};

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

// The acting country pulses on every pass of the main loop: its icon tinted on
// the screen and its rectangle presented.
template <int kCountry>
void BM_PulseIcon(benchmark::State& state) {
  // The cast is valid only because MapScene installed the headless backend.
  HeadlessBackend* backend = static_cast<HeadlessBackend*>(&Platform());
  Mode = kModeGamePlay;
  RedrawMap(0x10);
  for (auto _ : state) {
    // The clock is moved by hand, so each draw sees a later time, as successive passes of the main
    // loop would.
    backend->clock += 7;
    DrawCountryIcon(kCountry, IconPulse, IconOnScreen);
    benchmark::ClobberMemory();
  }
  // The backend outlives this function, so its list of presents is emptied here, outside the timed
  // loop, and its memory given back.
  backend->presents.clear();
  backend->presents.shrink_to_fit();
}

BENCHMARK(BM_RebuildMap)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Country 23 has icon 23 % 10 = 3, of 24 pixels; country 20 below has icon 0, of 100 pixels. Name
// sets the plain names that main looks up.
BENCHMARK(BM_PulseIcon<23>)
    ->Name("BM_PulseIcon24")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PulseIcon<20>)
    ->Name("BM_PulseIcon100")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  scene = new MapScene;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Times are in microseconds: the limits 5000 and 200 stand for 5 ms and 0.2 ms, and the division
  // by 1000 is for printing only.
  double rebuild = reporter.Time("BM_RebuildMap");
  double pulse24 = reporter.Time("BM_PulseIcon24"), pulse100 = reporter.Time("BM_PulseIcon100");
  std::printf("FIGURE RebuildMap 100 countries, 1000 route slots, name labels median %.3f ms (target <= 5 ms) %s\n",
              rebuild / 1000.0, rebuild <= 5000 ? "ok" : "MISSED");
  std::printf("FIGURE Pulse redraw of a 24x24 icon with its present median %.4f ms (target <= 0.2 ms) %s\n",
              pulse24 / 1000.0, pulse24 <= 200 ? "ok" : "MISSED");
  std::printf("FIGURE Pulse redraw of a 100x100 icon with its present median %.4f ms (target <= 0.2 ms) %s\n",
              pulse100 / 1000.0, pulse100 <= 200 ? "ok" : "MISSED");
  delete scene;
  benchmark::Shutdown();
  return 0;
}
