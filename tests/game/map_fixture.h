// A game screen with a map for the map view and panel tests: the program-wide
// surfaces, a scratch scenario folder with its resource files, an empty
// scenario and a fresh headless backend with an open window.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/input.h"
#include "game/map_view.h"
#include "gfx/icon_cache.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace maptest {

constexpr uint32_t kFrame = 0x304050;
constexpr uint32_t kMapGrey = 0x808080;

// DrawShape takes inclusive corners, hence the - 1: a width and height of 1 give equal corners and
// a single pixel.
inline void FillRect(Surface* s, int x, int y, int w, int h, uint32_t colour) {
  DrawShape(s, x, y, x + w - 1, y + h - 1, colour, kShapeFill);
}

inline void Put(Surface* s, int x, int y, uint32_t colour) { FillRect(s, x, y, 1, 1, colour); }

// Base for tests that draw the map. Each test gets its own surfaces and scratch folder, so a test
// writes its resource files first and then calls the code that loads them.
struct MapScreen : ::testing::Test {
  HeadlessBackend* backend = nullptr;
  std::string folder;  // ends in "/"

  void SetUp() override {
    backend = &UseHeadlessPlatform();
    backend->CreateMainWindow("WND_MAIN", "test", 0, 800, 600, -1, -1);
    ASSERT_EQ(CreateSurface(&BackSurface, 800, 600, 24), 1);
    ASSERT_EQ(CreateSurface(&SkinSurface, 800, 650, 24), 1);
    ASSERT_EQ(CreateSurface(&MapSurface, 500, 500, 24), 1);
    FillRect(&SkinSurface, 0, 0, 800, 600, kFrame);
    // The screen starts filled with kFrame, so a test can tell pixels that were drawn over from
    // untouched ones.
    Blit(&BackSurface, 0, 0, 800, 600, &SkinSurface, 0, 0, kBlitCopy);

    // mkdtemp creates only the last folder of its path, so the parent has to exist first.
    std::system(("mkdir -p '" + std::string(HARMODAN_TEST_OUTPUT) + "'").c_str());
    std::string pattern = std::string(HARMODAN_TEST_OUTPUT) + "/map-XXXXXX";
    // mkdtemp replaces the X letters in place, so it needs a writable buffer with a closing zero.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    ASSERT_NE(::mkdtemp(buf.data()), nullptr);
    folder = std::string(buf.data()) + "/";
    std::system(("mkdir -p '" + folder + "Edit/Resource'").c_str());
    // Has to be set before any code builds a path from ProgramFolder, and keeps the trailing slash
    // because file names are appended directly.
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", folder.c_str());

    ResetScenario();
    std::memset(&GameState, 0, sizeof GameState);
    GameState.playerGreatKing = kSpectator;
    Settings.mapLabel = 0;
    Settings.routeDisplay = 0;
    Settings.mapTextPosition = 0;
    Settings.mapTextSize = 5;
    // Index 0 is a real country, so "none" needs its own value and zeroing would not do.
    hoveredCountry = selectedCountry = shownCountry = kNoCountry;
    Mode = kModeGameStart;
    ResetInput();
    LoadIconCache();
  }
  void TearDown() override {
    DestroyIconCache();
    DestroySurface(&BackSurface);
    DestroySurface(&SkinSurface);
    DestroySurface(&MapSurface);
    ResetInput();
    std::system(("rm -rf '" + folder + "'").c_str());
  }

  // A resource file written as the editor writes it (a raw sprite pack).
  void WriteSpritePack(const char* name, const Surface& s) {
    // The names are relative to the folder made in SetUp. A failed write ends only this helper,
    // and the calling test runs on with the failure recorded.
    std::string path = folder + "Edit/Resource/" + name;
    ASSERT_EQ(SaveSpritePackRaw(&s, path.c_str()), 1);
  }
  void WriteGreyMap(uint32_t colour = kMapGrey) {
    Surface map;
    // The same size as MapSurface, so map points and picture points match one to one.
    ASSERT_EQ(CreateSurface(&map, 500, 500, 24), 1);
    FillRect(&map, 0, 0, 500, 500, colour);
    WriteSpritePack("Map.sp", map);
    DestroySurface(&map);
  }

  Country& Place(int i, uint32_t x, uint32_t y, uint32_t greatKing = 1) {
    Country& c = Countries[i];
    c.x = x;
    c.y = y;
    c.greatKing = greatKing;
    // King and great king are the same person here, which makes each placed country its ruler's
    // own seat. Other fields keep their values.
    c.king = greatKing;
    return c;
  }

  uint32_t MapAt(int x, int y) const { return ReadPixel(&MapSurface, x, y); }
  uint32_t ScreenAt(int x, int y) const { return ReadPixel(&BackSurface, x, y); }

  // A copy of the raw rows, padding included, so later drawing does not alter the snapshot. Take
  // one before and one after a draw and pass both to Differences.
  std::vector<uint8_t> MapPixels() const {
    return std::vector<uint8_t>(MapSurface.pixels, MapSurface.pixels + MapSurface.stride * MapSurface.height);
  }

  // Map points whose colour differs between two snapshots.
  static std::vector<std::pair<int, int>> Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 500; ++x) {
        // Rows are stored bottom up with 3 bytes per pixel, so y = 499 starts at offset 0 and y =
        // 0 is the last row. For x = 2, y = 498 the offset is one stride plus 6. Both snapshots
        // must have the current stride of MapSurface.
        size_t o = static_cast<size_t>(499 - y) * MapSurface.stride + static_cast<size_t>(x) * 3;
        if (std::memcmp(&a[o], &b[o], 3) != 0) out.push_back({x, y});
      }
    return out;
  }
};

}  // namespace maptest
