// The map scene of the map benchmarks: 100 placed countries with every route
// slot filled and name labels, a map picture and ten icons in a scratch
// resource folder, the icon cache loaded.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/app_state.h"
#include "game/map_view.h"
#include "gfx/icon_cache.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "scenario/tables.h"

struct MapScene {
  std::string folder;
  // The platform backend is installed and its window open before.
  MapScene() {
    CreateSurface(&BackSurface, 800, 600, 24);
    CreateSurface(&SkinSurface, 800, 650, 24);
    CreateSurface(&MapSurface, 500, 500, 24);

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
      DrawShape(&icon, 2, 2, size - 3, size - 3, 0x000000, kShapeFrame);
      char name[64];
      std::snprintf(name, sizeof name, "Edit/Resource/Icon%04d.sp", i);
      SaveSpritePackRaw(&icon, (folder + name).c_str());
      DestroySurface(&icon);
    }
    LoadIconCache();

    ResetScenario();
    Settings.mapLabel = 2;
    Settings.mapTextPosition = 0;
    Settings.mapTextSize = 5;
    Settings.routeDisplay = 2;
    for (int i = 0; i < kCountryCount; ++i) {
      Country& c = Countries[i];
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
