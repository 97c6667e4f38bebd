// Countries whose stored position lies far outside the map: nothing of them
// or of their routes is drawn, they cannot be clicked, and no arithmetic on
// their coordinates overflows (UBSan ends the test program if it does).
#include <gtest/gtest.h>

#include <string>

#include "base/app_state.h"
#include "game/map_view.h"
#include "gfx/icon_cache.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "scenario/tables.h"
#include "support.h"

namespace {

TEST(OffMap, CountriesOutsideTheMapAndTheirRoutesAreDrawnNowhere) {
  UseHeadlessPlatform();
  std::string dir = FreshFolder("off-map");
  ASSERT_EQ(std::system(("mkdir -p '" + dir + "Edit/Resource'").c_str()), 0);
  // A white map picture, so that every route pixel (black) shows.
  Surface white;
  ASSERT_EQ(CreateSurface(&white, 500, 500, 24), 1);
  DrawShape(&white, 0, 0, 499, 499, 0xFFFFFF, kShapeFill);
  ASSERT_EQ(SaveSpritePackRaw(&white, (dir + "Edit/Resource/Map.sp").c_str()), 1);
  DestroySurface(&white);
  std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", dir.c_str());
  ASSERT_EQ(CreateSurface(&MapSurface, 500, 500, 24), 1);
  ASSERT_EQ(CreateSurface(&BackSurface, 800, 600, 24), 1);

  ResetScenario();
  LoadIconCache();
  Settings.routeDisplay = 2;  // with the one-way arrows
  Settings.mapLabel = 1;
  // Country 0 on the map; the others at positions only a file can hold.
  const uint32_t far[][2] = {{0x7FFFFFFA, 50}, {200, 0x7FFFFFF0}, {0xFFFFFFF0, 0xFFFFFFF0},
                             {500, 10},        {10, 500},         {0xFFFE, 0xFFFE}};
  Countries[0].x = 100;
  Countries[0].y = 100;
  for (uint32_t& r : Countries[0].routes) r = kNone;
  for (int i = 1; i <= 6; ++i) {
    Countries[i].x = far[i - 1][0];
    Countries[i].y = far[i - 1][1];
    for (uint32_t& r : Countries[i].routes) r = kNone;
    Countries[i].routes[0] = 0;
    Countries[0].routes[i - 1] = static_cast<uint32_t>(i);
  }
  ASSERT_EQ(RebuildMap(), 1);
  ASSERT_EQ(RedrawMap(0x10), 1);

  // Only country 0's icon (10 x 10 at 100, 100) and its label above it differ from the white map.
  int changed = 0;
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 500; ++x) {
      bool own = x >= 90 && x < 120 && y >= 70 && y < 110;
      const uint8_t* p = PixelAt(&MapSurface, x, y);
      if (!own && (p[0] != 0xFF || p[1] != 0xFF || p[2] != 0xFF)) ++changed;
    }
  EXPECT_EQ(changed, 0) << "pixels of routes or icons of countries off the map";
  for (int i = 1; i <= 6; ++i) {
    EXPECT_FALSE(CountryIconHit(i, static_cast<int>(far[i - 1][0] % 500), static_cast<int>(far[i - 1][1] % 500))) << i;
    EXPECT_EQ(DrawCountryIcon(i, IconOwner, IconOnScreen), 1) << i;
  }
  EXPECT_TRUE(CountryIconHit(0, 104, 104));

  // The line itself stays cheap and defined for any end points.
  DrawRouteLine(&MapSurface, -2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647);
  DrawRouteLine(&MapSurface, 2147483647, 0, -2147483647 - 1, 499);
  DestroySurface(&MapSurface);
  DestroySurface(&BackSurface);
  DestroyIconCache();
}

}  // namespace
