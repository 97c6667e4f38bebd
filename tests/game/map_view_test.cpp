// The map view: the rebuilt map (picture, routes, arrows, labels), the icon
// colours and outlines, RedrawMap's flags and the pixel-exact hit test.
#include "game/map_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/text.h"
#include "map_fixture.h"

namespace {

using namespace maptest;

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

class MapView : public MapScreen {};

TEST_F(MapView, MapPictureOrBlack) {
  RebuildMap();
  EXPECT_EQ(MapAt(0, 0), kBlack);
  EXPECT_EQ(MapAt(499, 499), kBlack);

  WriteGreyMap();
  RebuildMap();
  EXPECT_EQ(MapAt(0, 0), kMapGrey);
  EXPECT_EQ(MapAt(499, 499), kMapGrey);

  // A smaller picture leaves black around it, not the previous map.
  Surface small;
  ASSERT_EQ(CreateSurface(&small, 100, 50, 24), 1);
  FillRect(&small, 0, 0, 100, 50, 0xA02020);
  WriteSpritePack("Map.sp", small);
  DestroySurface(&small);
  RebuildMap();
  EXPECT_EQ(MapAt(99, 49), 0xA02020u);
  EXPECT_EQ(MapAt(100, 49), kBlack);
  EXPECT_EQ(MapAt(99, 50), kBlack);
}

TEST_F(MapView, RoutesJoinIconCentresTwoPixelsWide) {
  WriteGreyMap();
  Place(0, 100, 100);
  Place(1, 300, 100);
  Countries[0].routes[3] = 1;  // any slot
  Settings.routeDisplay = 1;
  RebuildMap();
  // Centres (105, 105) and (305, 105): rows 105 and 106, from x 105 to 306.
  // (The icons are drawn over the route's ends.)
  for (int x = 110; x <= 299; ++x) {
    EXPECT_EQ(MapAt(x, 105), kBlack) << x;
    EXPECT_EQ(MapAt(x, 106), kBlack) << x;
    EXPECT_EQ(MapAt(x, 104), kMapGrey) << x;
    EXPECT_EQ(MapAt(x, 107), kMapGrey) << x;
  }
  EXPECT_EQ(MapAt(200, 107), kMapGrey);
  EXPECT_EQ(MapAt(310, 105), kMapGrey);
  std::vector<uint8_t> shown = MapPixels();

  Settings.routeDisplay = 0;
  RebuildMap();
  EXPECT_EQ(MapAt(200, 105), kMapGrey);
  std::vector<uint8_t> none = MapPixels();

  // Slots naming an unplaced country or an index outside the table draw nothing.
  Settings.routeDisplay = 2;
  Countries[0].routes[3] = kNone;
  Countries[0].routes[0] = 2;  // unplaced
  Countries[0].routes[1] = 150;
  Countries[1].routes[9] = 0xFFFFFFFFu;
  RebuildMap();
  EXPECT_EQ(MapPixels(), none);

  // A route drawn from both ends is the same segment.
  Settings.routeDisplay = 1;
  Countries[0].routes[0] = 1;
  Countries[1].routes[0] = 0;
  RebuildMap();
  EXPECT_EQ(MapPixels(), shown);
}

TEST_F(MapView, OneArrowPerOneWayRoutePointingAtItsEnd) {
  WriteGreyMap();
  Place(0, 100, 100);
  Place(1, 300, 100);
  Place(2, 100, 300);
  Place(3, 300, 300);
  Countries[0].routes[0] = 1;  // one way 0 -> 1
  Countries[2].routes[0] = 3;  // two way 2 <-> 3
  Countries[3].routes[5] = 2;
  Settings.routeDisplay = 1;
  RebuildMap();
  std::vector<uint8_t> plain = MapPixels();
  Settings.routeDisplay = 2;
  RebuildMap();
  auto diff = Differences(plain, MapPixels());
  ASSERT_FALSE(diff.empty());
  // Only around the one-way route's midpoint (205, 105), on the side of its start.
  for (auto [x, y] : diff) {
    EXPECT_TRUE(x >= 199 && x <= 206 && y >= 99 && y <= 111) << x << "," << y;
  }
  EXPECT_EQ(MapAt(200, 100), kBlack);  // the wing ends M + (-5, -5) and M + (-5, +5)
  EXPECT_EQ(MapAt(200, 110), kBlack);
  EXPECT_EQ(MapAt(202, 102), kBlack);

  // The arrow follows the route's direction.
  struct Case {
    int ax, ay, bx, by;
    int mx, my, w[4];
  } cases[] = {
      {105, 105, 305, 105, 205, 105, {200, 100, 200, 110}},  // pointing right
      {105, 105, 205, 205, 155, 155, {155, 148, 148, 155}},  // down and right: offsets truncated toward zero
      {305, 105, 105, 105, 205, 105, {210, 109, 209, 100}},  // pointing left: sin(pi) is not quite 0, so 5 - e
                                                             // truncates to 4
  };
  for (const Case& c : cases) {
    int mx = 0, my = 0, w[4];
    OneWayArrow(c.ax, c.ay, c.bx, c.by, &mx, &my, w);
    EXPECT_EQ(mx, c.mx);
    EXPECT_EQ(my, c.my);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w[i], c.w[i]) << c.bx << "," << c.by << " " << i;
  }
}

TEST(RouteLine, SameAsFourShiftedLines) {
  Surface a, b;
  ASSERT_EQ(CreateSurface(&a, 120, 90, 24), 1);
  ASSERT_EQ(CreateSurface(&b, 120, 90, 24), 1);
  uint32_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range)) - 20;
  };
  for (int i = 0; i < 400; ++i) {
    int x1 = next(160), y1 = next(130), x2 = next(160), y2 = next(130);
    if (i % 10 == 0) x2 = x1;  // vertical
    if (i % 10 == 1) y2 = y1;  // horizontal
    DrawShape(&a, 0, 0, 119, 89, 0x808080, kShapeFill);
    DrawShape(&b, 0, 0, 119, 89, 0x808080, kShapeFill);
    static constexpr int kShift[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& d : kShift) DrawShape(&a, x1 + d[0], y1 + d[1], x2 + d[0], y2 + d[1], 0x000000, kShapeLine);
    DrawRouteLine(&b, x1, y1, x2, y2);
    ASSERT_EQ(std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.stride) * a.height), 0)
        << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")";
  }
  DestroySurface(&a);
  DestroySurface(&b);
}

TEST_F(MapView, LabelPlacement) {
  struct Above {
    int x, y, w, bytes, size, left, top;
  } above[] = {
      {100, 100, 10, 2, 5, 99, 89},  // 100 + 4 - 5, 100 - 11
      {2, 3, 10, 8, 5, 0, 0},        // wider than the room left of the icon, at the top edge
      {200, 11, 31, 3, 10, 200, 0},  // 200 + 15 - 15; 11 - 21 < 0
      {50, 40, 10, 0, 5, 54, 29},
  };
  for (const Above& a : above) {
    int left = -1, top = -1;
    LabelAbovePosition(a.x, a.y, a.w, a.bytes, a.size, &left, &top);
    EXPECT_EQ(left, a.left) << a.x << "," << a.y;
    EXPECT_EQ(top, a.top) << a.x << "," << a.y;
  }
  struct Inside {
    int x, y, w, h, bytes, size, left, top;
  } inside[] = {
      {100, 60, 10, 10, 2, 5, 99, 60},  // (10 - 10 - 1) / 2 truncates to 0
      {100, 60, 10, 10, 2, 6, 98, 59},  // (10 - 12 - 1) / 2 = -1
      {100, 60, 40, 30, 4, 5, 109, 69},
      {0, 0, 10, 10, 6, 8, 0, 0},
  };
  for (const Inside& i : inside) {
    int left = -1, top = -1;
    LabelInsidePosition(i.x, i.y, i.w, i.h, i.bytes, i.size, &left, &top);
    EXPECT_EQ(left, i.left) << i.x << "," << i.y << " size " << i.size;
    EXPECT_EQ(top, i.top) << i.x << "," << i.y << " size " << i.size;
  }
}

TEST_F(MapView, LabelsAreDrawnAtTheirPlaces) {
  WriteGreyMap();
  Settings.mapLabel = 2;
  Place(0, 2, 3);
  std::strcpy(Countries[0].name, "ABCDEFGH");
  RebuildMap();
  // The same text drawn at (0, 0) over the grey map, right of the icon.
  Surface reference;
  ASSERT_EQ(CreateSurface(&reference, 500, 500, 24), 1);
  FillRect(&reference, 0, 0, 500, 500, kMapGrey);
  DrawText(&reference, "ABCDEFGH", 0, 0, kWhite, 0x1000100, 5, 10, 0, "");
  int whites = 0;
  for (int y = 0; y < 14; ++y)
    for (int x = 12; x < 50; ++x) {
      EXPECT_EQ(MapAt(x, y), ReadPixel(&reference, x, y)) << x << "," << y;
      whites += MapAt(x, y) == kWhite;
    }
  EXPECT_GT(whites, 20);
  DestroySurface(&reference);

  // Inside a default icon with text size 5 the label's top is the icon's top:
  // nothing above row 100 changes, and the label shows inside.
  Settings.mapLabel = 1;
  Settings.mapTextPosition = 1;
  Place(0, 100, 100);
  Characters[1].colour = 0xC00000;
  RebuildMap();
  RedrawMap(0);
  for (int x = 95; x <= 115; ++x) EXPECT_EQ(MapAt(x, 99), kMapGrey) << x;
  int inside = 0;
  for (int y = 100; y <= 111; ++y)
    for (int x = 99; x <= 110; ++x) inside += MapAt(x, y) == kWhite;
  EXPECT_GT(inside, 5);
  // With labels above the row above the icon is written.
  Settings.mapTextPosition = 0;
  RebuildMap();
  int above = 0;
  for (int y = 89; y <= 99; ++y)
    for (int x = 99; x <= 110; ++x) above += MapAt(x, y) == kWhite;
  EXPECT_GT(above, 5);
}

TEST_F(MapView, IconColourKindsOnTheDefaultSquare) {
  WriteGreyMap();
  RebuildMap();
  Place(0, 100, 100, 1);
  Characters[1].colour = 0x336699;
  struct Case {
    int kind;
    uint32_t clock, colour, fill;
  } cases[] = {
      {IconOwner, 0, 0x336699, 0x336699},   {IconWhite, 0, 0x336699, kWhite},
      {IconRed, 0, 0x336699, 0xFF0000},     {IconPulse, 100, 0x336699, 0x6598CB},  // + 50
      {IconPulse, 300, 0x336699, 0x1D5083},                                        // - 22
      {IconPulse, 100, 0xF00005, 0xFF3237},                                        // capped at 255
      {IconPulse, 300, 0xF00005, 0xDA0000},                                        // floored at 0
      {IconPulse, 511, 0x808080, 0x010101},
  };
  for (const Case& c : cases) {
    backend->clock = c.clock;
    Characters[1].colour = c.colour;
    EXPECT_EQ(DrawCountryIcon(0, c.kind, IconOnMap), 1);
    EXPECT_EQ(MapAt(101, 101), c.fill) << c.kind << " at " << c.clock;
    EXPECT_EQ(MapAt(108, 108), c.fill);
    EXPECT_EQ(MapAt(100, 104), kBlack);  // the frame
    EXPECT_EQ(MapAt(109, 109), kBlack);
    EXPECT_EQ(MapAt(110, 104), kMapGrey);
    EXPECT_EQ(MapAt(104, 99), kMapGrey);
  }
  // A great king outside the character table fills white.
  Countries[0].greatKing = 5000;
  DrawCountryIcon(0, IconOwner, IconOnMap);
  EXPECT_EQ(MapAt(104, 104), kWhite);
}

TEST_F(MapView, IconImagesAreTintedAndOutlined) {
  Surface icon;
  ASSERT_EQ(CreateSurface(&icon, 4, 2, 24), 1);
  Put(&icon, 0, 0, 0x00FF00);  // transparent
  Put(&icon, 1, 0, 0x000000);  // outline
  Put(&icon, 2, 0, 0xC86432);  // (200, 100, 50)
  Put(&icon, 3, 0, 0xFFFFFF);
  Put(&icon, 0, 1, 0x00FE00);  // not pure green: tinted
  Put(&icon, 1, 1, 0x010000);
  Put(&icon, 2, 1, 0x00FF00);
  Put(&icon, 3, 1, 0x000000);
  WriteSpritePack("Icon0007.sp", icon);
  DestroySurface(&icon);
  LoadIconCache();
  WriteGreyMap();
  RebuildMap();
  Place(0, 50, 60, 1).iconId = 7;
  Characters[1].colour = 0x808080;
  int w = 0, h = 0;
  CountryIconSize(0, &w, &h);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 2);
  DrawCountryIcon(0, IconOwner, IconOnMap);
  EXPECT_EQ(MapAt(50, 60), kMapGrey);
  EXPECT_EQ(MapAt(51, 60), kBlack);
  EXPECT_EQ(MapAt(52, 60), 0x643219u);  // 200 * 128 / 255, 100 * 128 / 255, 50 * 128 / 255
  EXPECT_EQ(MapAt(53, 60), 0x808080u);
  EXPECT_EQ(MapAt(50, 61), 0x007F00u);
  EXPECT_EQ(MapAt(51, 61), 0x000000u);  // 1 * 128 / 255
  EXPECT_EQ(MapAt(52, 61), kMapGrey);
  EXPECT_EQ(MapAt(54, 60), kMapGrey);

  // Outline colours: yellow for the player's allies, only during play.
  GameState.playerGreatKing = 2;
  GameState.alliance[2][1] = 1;
  DrawCountryIcon(0, IconOwner, IconOnMap);
  EXPECT_EQ(MapAt(51, 60), kBlack);  // at the title
  Mode = kModeGamePlay;
  DrawCountryIcon(0, IconOwner, IconOnMap);
  EXPECT_EQ(MapAt(51, 60), 0xFFFF00u);
  EXPECT_EQ(MapAt(53, 61), 0xFFFF00u);
  GameState.alliance[2][1] = 0;
  GameState.alliance[1][2] = 1;  // the other direction does not count
  DrawCountryIcon(0, IconOwner, IconOnMap);
  EXPECT_EQ(MapAt(51, 60), kBlack);
  Mode = kModeEditor;
  GameState.alliance[2][1] = 1;
  DrawCountryIcon(0, IconOwner, IconOnMap);
  EXPECT_EQ(MapAt(51, 60), kBlack);

  // Spectator: the shown country's great king decides; without one all black.
  Mode = kModeGamePlay;
  GameState.playerGreatKing = kSpectator;
  Place(5, 300, 300, 4);
  GameState.alliance[4][1] = 1;
  DrawCountryIcon(0, IconOwner, IconOnMap);
  EXPECT_EQ(MapAt(51, 60), kBlack);
  shownCountry = 5;
  DrawCountryIcon(0, IconOwner, IconOnMap);
  EXPECT_EQ(MapAt(51, 60), 0xFFFF00u);
  shownCountry = 120;  // outside the table
  DrawCountryIcon(0, IconOwner, IconOnMap);
  EXPECT_EQ(MapAt(51, 60), kBlack);
  Countries[5].greatKing = 4000;
  shownCountry = 5;
  DrawCountryIcon(0, IconOwner, IconOnMap);
  EXPECT_EQ(MapAt(51, 60), kBlack);

  // An icon id outside the cache is the default square.
  Countries[0].iconId = 250;
  CountryIconSize(0, &w, &h);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 10);
}

TEST_F(MapView, IconsStayInsideTheMap) {
  Surface icon;
  ASSERT_EQ(CreateSurface(&icon, 20, 20, 24), 1);
  FillRect(&icon, 0, 0, 20, 20, 0xFFFFFF);
  WriteSpritePack("Icon0001.sp", icon);
  DestroySurface(&icon);
  LoadIconCache();
  Characters[1].colour = 0x2040C0;
  Place(0, 490, 495).iconId = 1;
  Place(1, 495, 10);  // default square
  Place(2, 60000, 70000);
  DrawCountryIcon(0, IconOwner, IconOnScreen);
  EXPECT_EQ(ScreenAt(504, 504), 0x2040C0u);
  EXPECT_EQ(ScreenAt(505, 504), kFrame);
  EXPECT_EQ(ScreenAt(504, 505), kFrame);
  ASSERT_FALSE(backend->presents.empty());
  EXPECT_EQ(backend->presents.back().x1, 495);
  EXPECT_EQ(backend->presents.back().y1, 500);
  EXPECT_LE(backend->presents.back().x2, 505);
  EXPECT_LE(backend->presents.back().y2, 505);
  DrawCountryIcon(1, IconOwner, IconOnScreen);
  EXPECT_EQ(ScreenAt(504, 15), kBlack);  // frame column x + 4 ... the rest is cut
  EXPECT_EQ(ScreenAt(505, 15), kFrame);
  int presents = backend->presentCount;
  EXPECT_EQ(DrawCountryIcon(2, IconOwner, IconOnScreen), 1);
  EXPECT_EQ(DrawCountryIcon(2, IconOwner, IconOnMap), 1);
  EXPECT_EQ(backend->presentCount, presents);
  // Unplaced countries and indices outside the table draw nothing.
  EXPECT_EQ(DrawCountryIcon(3, IconOwner, IconOnScreen), 1);
  EXPECT_EQ(DrawCountryIcon(100, IconOwner, IconOnScreen), 0);
  EXPECT_EQ(DrawCountryIcon(-1, IconOwner, IconOnScreen), 0);
  EXPECT_EQ(backend->presentCount, presents);
}

TEST_F(MapView, ScreenTargetDrawsAtTheOffsetAndPresentsTheIcon) {
  Place(4, 200, 150);
  Characters[1].colour = 0x11AA22;
  DrawCountryIcon(4, IconOwner, IconOnScreen);
  EXPECT_EQ(ScreenAt(206, 156), 0x11AA22u);
  EXPECT_EQ(ScreenAt(205, 155), kBlack);
  EXPECT_EQ(ScreenAt(204, 155), kFrame);
  ASSERT_EQ(backend->presents.size(), 1u);
  EXPECT_EQ(backend->presents[0].x1, 205);
  EXPECT_EQ(backend->presents[0].y1, 155);
  EXPECT_EQ(backend->presents[0].x2, 215);
  EXPECT_EQ(backend->presents[0].y2, 165);
  EXPECT_EQ(MapAt(201, 151), kBlack);  // MapSurface untouched (still black from creation)
}

TEST_F(MapView, RedrawMapFlags) {
  WriteGreyMap();
  Place(0, 100, 100);
  Characters[1].colour = 0x4488CC;
  RebuildMap();
  EXPECT_EQ(MapAt(104, 104), kWhite);  // rebuilt white

  RedrawMap(1);  // copy only
  EXPECT_EQ(ScreenAt(109, 109), kWhite);
  EXPECT_EQ(ScreenAt(5, 5), kMapGrey);
  EXPECT_EQ(ScreenAt(504, 504), kMapGrey);
  EXPECT_EQ(ScreenAt(505, 504), kFrame);
  EXPECT_EQ(backend->presentCount, 0);

  RedrawMap(0);
  EXPECT_EQ(MapAt(104, 104), 0x4488CCu);
  EXPECT_EQ(ScreenAt(109, 109), 0x4488CCu);
  EXPECT_EQ(backend->presentCount, 0);

  RedrawMap(0x10);
  ASSERT_EQ(backend->presentCount, 1);
  EXPECT_EQ(backend->presents[0].x1, 5);
  EXPECT_EQ(backend->presents[0].y1, 5);
  EXPECT_EQ(backend->presents[0].x2, 505);
  EXPECT_EQ(backend->presents[0].y2, 505);
  RedrawMap(0x20);
  EXPECT_EQ(backend->presentCount, 1);
}

class HitTest : public MapScreen {
 protected:
  void SetUp() override {
    MapScreen::SetUp();
    // Country 0: a 20 x 20 icon whose left half is transparent, over country 1's default square.
    Surface icon;
    ASSERT_EQ(CreateSurface(&icon, 20, 20, 24), 1);
    FillRect(&icon, 0, 0, 20, 20, 0xC0C0C0);
    FillRect(&icon, 0, 0, 10, 20, 0x00FF00);
    WriteSpritePack("Icon0003.sp", icon);
    DestroySurface(&icon);
    LoadIconCache();
    Place(0, 100, 100).iconId = 3;
    Place(1, 100, 100);
    Place(2, 0, 300);
    Place(3, 490, 300);
  }
  void Move(int x, int y) { backend->MouseMove(x, y); }
  void Press(int x, int y) { backend->MouseDown(x, y); }
};

TEST_F(HitTest, HoverFindsTheFirstOpaqueIcon) {
  EXPECT_FALSE(CountryIconHit(0, 102, 102));
  EXPECT_TRUE(CountryIconHit(0, 112, 102));
  EXPECT_TRUE(CountryIconHit(1, 102, 102));

  Move(107, 107);  // map (102, 102): transparent in 0, falls through to 1
  EXPECT_EQ(HitTestMap(false, 1), kHoverChanged);
  EXPECT_EQ(hoveredCountry, 1u);
  EXPECT_EQ(HitTestMap(false, 1), 0u);
  Move(117, 107);  // opaque part of 0, overlapping 1: the lower index wins
  EXPECT_EQ(HitTestMap(false, 1), kHoverChanged);
  EXPECT_EQ(hoveredCountry, 0u);
  Move(122, 107);  // 0's icon only
  EXPECT_EQ(HitTestMap(false, 1), 0u);
  Move(107, 120);  // transparent part of 0 below 1's square: nothing
  EXPECT_EQ(HitTestMap(false, 1), kHoverChanged);
  EXPECT_EQ(hoveredCountry, kNoCountry);
  EXPECT_EQ(HitTestMap(false, 1), 0u);

  // The map's bounds are strictly inside 4..505.
  Move(5, 305);
  EXPECT_EQ(HitTestMap(false, 1), kHoverChanged);
  EXPECT_EQ(hoveredCountry, 2u);
  Move(4, 305);  // outside: nothing is tested, the hover stays
  EXPECT_EQ(HitTestMap(false, 1), 0u);
  EXPECT_EQ(hoveredCountry, 2u);
  Move(504, 305);
  HitTestMap(false, 1);
  EXPECT_EQ(hoveredCountry, 3u);
  Move(505, 305);
  HitTestMap(false, 1);
  EXPECT_EQ(hoveredCountry, 3u);
}

TEST_F(HitTest, ClickModesAndReset) {
  Move(300, 300);
  HitTestMap(true, 0);
  // A click on the transparent part of 0 selects 1.
  Press(107, 107);
  EXPECT_EQ(HitTestMap(false, 0), kHoverChanged | kNewSelection);
  EXPECT_EQ(selectedCountry, 1u);
  EXPECT_EQ(ClickTick, kNoClick);

  // Clicking the selected country again reports nothing new.
  Press(108, 108);
  EXPECT_EQ(HitTestMap(false, 0), 0u);
  EXPECT_EQ(selectedCountry, 1u);

  // Mode 1 leaves the click alone and selects nothing.
  Press(120, 110);
  EXPECT_EQ(HitTestMap(false, 1), kHoverChanged);
  EXPECT_EQ(selectedCountry, 1u);
  EXPECT_NE(ClickTick, kNoClick);
  // Mode 2 selects and leaves the click pending; mode 0 then finds nothing new and clears it.
  EXPECT_EQ(HitTestMap(false, 2), kNewSelection);
  EXPECT_EQ(selectedCountry, 0u);
  EXPECT_NE(ClickTick, kNoClick);
  EXPECT_EQ(HitTestMap(false, 0), 0u);
  EXPECT_EQ(ClickTick, kNoClick);

  // A click on empty map keeps the selection; a click outside the map is only cleared.
  Press(300, 300);
  EXPECT_EQ(HitTestMap(false, 0) & kNewSelection, 0u);
  EXPECT_EQ(selectedCountry, 0u);
  Press(600, 300);
  HitTestMap(false, 0);
  EXPECT_EQ(selectedCountry, 0u);
  EXPECT_EQ(ClickTick, kNoClick);

  // Reset forgets a pending click and both results but not the pointer: the
  // country under it is a new hover at once (a pick that starts under the
  // pointer needs no mouse move).
  Move(120, 110);
  HitTestMap(false, 1);
  Press(120, 110);
  EXPECT_EQ(HitTestMap(true, 0), kHoverChanged);
  EXPECT_EQ(hoveredCountry, 0u);
  EXPECT_EQ(selectedCountry, kNoCountry);
  EXPECT_EQ(ClickTick, kNoClick);
  EXPECT_EQ(MousePos.x, 120);
  // After a reset the same country counts as a new pick again.
  Press(120, 110);
  EXPECT_EQ(HitTestMap(false, 0), kNewSelection);
  EXPECT_EQ(selectedCountry, 0u);
}

}  // namespace
