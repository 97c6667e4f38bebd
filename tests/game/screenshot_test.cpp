// A screenshot of the game screen for people to look at: the built-in skin, a
// map with countries, routes, one-way arrows and labels, the country panel, a
// message and a choice panel with buttons and a slider. Written as PNG
// (through ImageMagick) to HARMODAN_TEST_OUTPUT/screenshots/game_screen.png.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>

#include "game/panels.h"
#include "gfx/choice_panel.h"
#include "gfx/message_window.h"
#include "map_fixture.h"
#include "resources/built_in.h"

namespace {

using namespace maptest;

// Asks the shell whether it can find the program and throws the output away. Only the exit status
// counts, so a machine without ImageMagick skips the test instead of failing it.
bool HaveConvert() { return std::system("command -v convert >/dev/null 2>&1") == 0; }

// Pixel bytes lie in the order blue, green, red, so red goes to p[2]. Each channel is clamped
// first, because a plain cast would wrap: 260 would become 4. The coordinates are not checked
// here, so callers must stay inside the surface.
void SetRgb(Surface* s, int x, int y, int r, int g, int b) {
  uint8_t* p = PixelAt(s, x, y);
  p[0] = static_cast<uint8_t>(std::clamp(b, 0, 255));
  p[1] = static_cast<uint8_t>(std::clamp(g, 0, 255));
  p[2] = static_cast<uint8_t>(std::clamp(r, 0, 255));
}

class Screenshot : public MapScreen {
 protected:
  // A sea with an island of low hills.
  void WriteMap() {
    Surface map;
    // A failed ASSERT returns from this helper only, not from the test that called it, and it
    // compiles only in a function returning void. The same holds for the icon and face helpers.
    ASSERT_EQ(CreateSurface(&map, 500, 500, 24), 1);
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 500; ++x) {
        // The coast is an ellipse around (250, 250) with half axes 210 and 180. The sine term
        // shifts d by at most 0.08, which makes the shore uneven: at (460, 250) the ellipse alone
        // gives exactly 1.0, the term brings it to about 0.985, and the pixel becomes land.
        double dx = (x - 250) / 210.0, dy = (y - 250) / 180.0;
        double d = dx * dx + dy * dy + 0.08 * std::sin(x / 23.0) * std::cos(y / 31.0);
        if (d < 1.0) {
          // Stays within -30 to 30, so red runs from 120 to 180 and blue from 75 to 105, and no
          // land colour reaches the clamp.
          int hill = static_cast<int>(30 * std::sin(x / 17.0) * std::sin(y / 13.0));
          SetRgb(&map, x, y, 150 + hill, 170 + hill, 90 + hill / 2);
        } else {
          SetRgb(&map, x, y, 40, 80 + (x + y) % 20, 160);
        }
      }
    WriteSpritePack("Map.sp", map);
    DestroySurface(&map);
  }
  // A round icon: light grey body with a black outline on transparent green.
  void WriteIcon(int id, int size) {
    Surface icon;
    ASSERT_EQ(CreateSurface(&icon, size, size, 24), 1);
    double r = size / 2.0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // Measured from the pixel's centre, hence the 0.5. With size 16, r is 8: the corner pixel
        // is 10.6 away and turns green, pixel (0, 8) is 7.5 away and falls in the 1.5 wide
        // outline, and anything nearer gets the grey that darkens downwards.
        double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
        if (d > r)
          SetRgb(&icon, x, y, 0, 255, 0);
        else if (d > r - 1.5)
          SetRgb(&icon, x, y, 0, 0, 0);
        else
          SetRgb(&icon, x, y, 230 - y * 3, 230 - y * 3, 230 - y * 3);
      }
    char name[32];
    std::snprintf(name, sizeof name, "Icon%04d.sp", id);
    WriteSpritePack(name, icon);
    DestroySurface(&icon);
  }
  void WriteFace(int id, int r, int g, int b) {
    Surface face;
    ASSERT_EQ(CreateSurface(&face, 64, 64, 24), 1);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // The head is a circle of radius 16. The shoulders start at y = 45 with a half width of 18
        // and widen to 24 in the bottom row, because (64 - y) / 3 shrinks from 6 to 0.
        bool head = std::hypot(x - 32, y - 26)<16, body = y> 44 && std::abs(x - 32) < 24 - (64 - y) / 3;
        if (head)
          SetRgb(&face, x, y, 240, 200, 160);
        else if (body)
          SetRgb(&face, x, y, r, g, b);
        else
          SetRgb(&face, x, y, 60 + y, 60 + y, 90 + y);
      }
    char name[32];
    std::snprintf(name, sizeof name, "Face%04d.sp", id);
    WriteSpritePack(name, face);
    DestroySurface(&face);
  }
};

TEST_F(Screenshot, GameScreen) {
  if (!HaveConvert()) GTEST_SKIP() << "ImageMagick convert is missing";
  ASSERT_EQ(LoadBitmapResource(&SkinSurface, kResourceDefaultSkin), 1);
  // The skin goes down first as the background; the map and the panels are drawn over it
  // afterwards.
  Blit(&BackSurface, 0, 0, 800, 600, &SkinSurface, 0, 0, kBlitCopy);
  WriteMap();
  WriteIcon(0, 16);
  WriteIcon(1, 22);
  WriteFace(1, 180, 40, 40);
  WriteFace(2, 40, 60, 170);
  LoadIconCache();

  const struct {
    const char* name;
    int x, y, owner, icon;
  } countries[] = {
      {"尾張", 120, 140, 1, 1}, {"美濃", 210, 110, 1, 0}, {"三河", 150, 250, 2, 0},
      {"甲斐", 300, 170, 3, 1}, {"駿河", 260, 300, 2, 0}, {"越後", 360, 90, 3, 0},
      {"信濃", 380, 260, 4, 1}, {"近江", 90, 350, 4, 0},  {"京", 200, 400, 1, 200},
  };
  // The bound must match the number of rows in the table above.
  for (int i = 0; i < 9; ++i) {
    Country& c = Place(i, countries[i].x, countries[i].y, countries[i].owner);
    std::strcpy(c.name, countries[i].name);
    c.iconId = countries[i].icon;
    // Country 0 is ruled by character 1, its own great king. The others get characters 11 to 18,
    // so country 1 has ruler 11, who is given a name and a face below.
    c.king = i == 0 ? 1 : 10 + i;
    c.gold = 1200 + 37 * i, c.food = 5000 - 100 * i, c.development = 300, c.security = 80;
    c.soldiers = 2500, c.training = 60;
  }
  Countries[0].invasionBan = 2;
  // Stores b in the first free route slot of a, in that direction only. If no slot is free, the
  // route is dropped without a message.
  auto link = [](int a, int b) {
    for (uint32_t& r : Countries[a].routes)
      if (r == kNone) {
        r = static_cast<uint32_t>(b);
        return;
      }
  };
  const int twoWay[][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {3, 6}, {4, 6}, {2, 7}, {7, 8}};
  // A two-way route is two entries, one in each country. The single calls below leave out the way
  // back, which makes those routes one-way.
  for (const auto& p : twoWay) link(p[0], p[1]), link(p[1], p[0]);
  link(4, 8);  // one-way mountain paths
  link(5, 6);
  link(1, 5);
  std::strcpy(Characters[1].name, "織田信長");
  std::strcpy(Characters[2].name, "徳川家康");
  std::strcpy(Characters[3].name, "武田信玄");
  std::strcpy(Characters[4].name, "上杉謙信");
  Characters[1].faceId = 1;
  Characters[11].faceId = 2;
  std::strcpy(Characters[11].name, "柴田勝家");
  Characters[1].colour = 0xE03030;
  Characters[2].colour = 0x3060E0;
  Characters[3].colour = 0xE0C020;
  Characters[4].colour = 0x30B0B0;
  Settings.mapLabel = 2;
  Settings.routeDisplay = 2;
  Settings.mapTextPosition = 0;
  Settings.mapTextSize = 6;
  Mode = kModeGamePlay;
  GameState.playerGreatKing = 1;
  // The alliance is entered under both orders of the pair, so a lookup from either side finds it.
  GameState.alliance[1][2] = GameState.alliance[2][1] = 1;
  GameVariable[3] = 1582;

  RebuildMap();
  RedrawMap(0x10);
  ShowCountryPanel(0, 1);
  ShowMessage("#vg003年 6月#r#nc001様、#nl000に御命令を。#r(右クリックで「待機」)", 1);
  ClearChoicePanel(0);
  SetChoiceButton(0, ScenarioNames[kNamePolitics], 0);
  SetChoiceButton(1, ScenarioNames[kNameMilitary], 0);
  SetChoiceButton(2, "外交", 0);
  // The last argument makes this button the right-click default, matching the hint in the message
  // above.
  SetChoiceButton(3, "待機", 1);
  // A slider fills a whole row and must start at an even cell, so this one also takes cell 5. Cell
  // 6 stays empty.
  SetChoiceSlider(4, "兵士", 700, 0, 2500, 100);
  SetChoiceButton(7, "機能", 0);
  // After clearing, only a forced draw shows the cells.
  DrawChoicePanel(1, kForceRedraw);
  backend->MouseMove(712, 435);  // over the slider's plus button
  // Drawn twice because the slider has to be highlighted before the part under the mouse is found;
  // the second pass can then show the plus button selected.
  DrawChoicePanel(4, 1);
  DrawChoicePanel(4, 1);

  // mkdir creates one level at a time, so the parent comes first. The results are ignored, since
  // the directories may already exist from an earlier run.
  std::string dir = std::string(HARMODAN_TEST_OUTPUT) + "/screenshots";
  ::mkdir(HARMODAN_TEST_OUTPUT, 0755);
  ::mkdir(dir.c_str(), 0755);
  std::string bmp = dir + "/game_screen.bmp", png = dir + "/game_screen.png";
  ASSERT_EQ(SaveBmpFile(&BackSurface, bmp.c_str()), 1);
  ASSERT_EQ(std::system(("convert '" + bmp + "' '" + png + "'").c_str()), 0);
  // Every region was presented: the window shows what was drawn there.
  ASSERT_EQ(backend->shownPixels.size(), static_cast<size_t>(BackSurface.stride) * 600);
  // Left, top, right and bottom, all inclusive: the map, the country panel, the choice panel and
  // the message window. The borders between them are not compared.
  const int regions[4][4] = {{5, 5, 505, 505}, {515, 5, 794, 299}, {515, 305, 794, 504}, {5, 515, 794, 599}};
  for (const auto& r : regions)
    for (int y = r[1]; y <= r[3]; ++y) {
      // Rows are stored bottom up, three bytes to a pixel: screen row 5 is stored row 594, and x =
      // 5 starts 15 bytes into it.
      size_t offset = static_cast<size_t>(599 - y) * BackSurface.stride + static_cast<size_t>(r[0]) * 3;
      ASSERT_EQ(std::memcmp(backend->shownPixels.data() + offset, BackSurface.pixels + offset, (r[2] - r[0] + 1) * 3),
                0)
          << r[0] << "," << y;
    }
  std::printf("screenshot: %s\n", png.c_str());
}

}  // namespace
