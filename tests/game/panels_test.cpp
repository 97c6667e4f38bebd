// The information panels: faces, names, terms and values where they belong,
// the invasion-ban line, and ids outside their tables.
#include "game/panels.h"

#include <gtest/gtest.h>

#include "map_fixture.h"

namespace {

using namespace maptest;

constexpr uint32_t kFace = 0x3366CC;
constexpr uint32_t kRed = 0xFF0000;

class Panels : public MapScreen {
 protected:
  void SetUp() override {
    MapScreen::SetUp();
    Surface face;
    ASSERT_EQ(CreateSurface(&face, 64, 64, 24), 1);
    FillRect(&face, 0, 0, 64, 64, kFace);
    WriteSpritePack("Face0002.sp", face);
    DestroySurface(&face);
    Characters[1].faceId = 2;  // the great king's face exists
    Characters[3].faceId = 9;  // the king's does not
    std::strcpy(Characters[1].name, "大王様");
    std::strcpy(Characters[3].name, "King");
    Countries[0].greatKing = 1;
    Countries[0].king = 3;
    Countries[0].gold = 1234;
    Countries[0].training = 77;
    std::strcpy(Countries[0].name, "Nara");
  }
  int Colour(int x1, int y1, int x2, int y2, uint32_t c) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += ScreenAt(x, y) == c;
    return n;
  }
  int White(int x1, int y1, int x2, int y2) const { return Colour(x1, y1, x2, y2, 0xFFFFFF); }
  std::vector<uint32_t> Block(int x1, int y1, int x2, int y2) const {
    std::vector<uint32_t> out;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) out.push_back(ScreenAt(x, y));
    return out;
  }
};

TEST_F(Panels, CountryPanel) {
  FillRect(&BackSurface, 515, 5, 280, 295, 0x000000);  // the panel is cleared first
  ShowCountryPanel(0, 1);
  EXPECT_EQ(ScreenAt(575, 45), kFace);
  EXPECT_EQ(ScreenAt(638, 108), kFace);
  EXPECT_EQ(ScreenAt(639, 108), kFrame);
  EXPECT_EQ(ScreenAt(705, 45), kFrame);  // the missing face leaves the skin
  EXPECT_EQ(ScreenAt(768, 108), kFrame);
  EXPECT_GT(White(515, 5, 794, 24), 10);               // line 1
  EXPECT_GT(White(515, 25, 794, 44), 10);              // line 2
  EXPECT_GT(Colour(525, 89, 575, 111, 0x000000), 50);  // the captions' black blocks
  EXPECT_GT(White(526, 90, 575, 110), 10);
  EXPECT_GT(White(656, 90, 700, 110), 10);
  EXPECT_GT(White(615, 129, 700, 148), 10);        // the king's name
  EXPECT_EQ(Colour(515, 149, 794, 168, kRed), 0);  // no invasion ban
  EXPECT_GT(White(615, 169, 700, 188), 10);        // gold
  EXPECT_GT(White(615, 269, 700, 288), 10);        // training
  EXPECT_EQ(White(515, 289, 794, 299), 0);
  ASSERT_EQ(backend->presents.size(), 1u);
  EXPECT_EQ(backend->presents[0].x1, 515);
  EXPECT_EQ(backend->presents[0].y1, 5);
  EXPECT_EQ(backend->presents[0].x2, 794);
  EXPECT_EQ(backend->presents[0].y2, 299);

  Countries[0].invasionBan = 3;
  ShowCountryPanel(0, 0);
  EXPECT_GT(Colour(525, 149, 794, 168, kRed), 10);
  EXPECT_EQ(backend->presents.size(), 1u);

  // Line 1 shows the index too when the map labels are indices.
  Settings.mapLabel = 2;
  ShowCountryPanel(0, 0);
  auto byName = Block(515, 5, 794, 24);
  Settings.mapLabel = 1;
  ShowCountryPanel(0, 0);
  EXPECT_NE(Block(515, 5, 794, 24), byName);
  std::strcpy(Countries[0].name, "0:Nara");
  Settings.mapLabel = 2;
  ShowCountryPanel(0, 0);
  auto withIndex = Block(515, 5, 794, 24);
  std::strcpy(Countries[0].name, "Nara");
  Settings.mapLabel = 1;
  ShowCountryPanel(0, 0);
  EXPECT_EQ(Block(515, 5, 794, 24), withIndex);
}

TEST_F(Panels, IdsOutsideTheirTablesShowNothing) {
  Countries[0].greatKing = 5000;
  Countries[0].king = 1000;
  ShowCountryPanel(0, 0);
  EXPECT_EQ(ScreenAt(600, 70), kFrame);     // no face
  EXPECT_EQ(White(615, 129, 794, 148), 0);  // no king's name
  EXPECT_GT(White(525, 129, 600, 148), 0);  // the term still shows

  Countries[0].greatKing = 1;
  Characters[1].faceId = 300;
  ShowCountryPanel(0, 0);
  EXPECT_EQ(ScreenAt(600, 70), kFrame);

  // A name without its NUL is drawn up to its field's end only.
  Countries[0].king = 3;
  std::memset(Characters[3].name, 'W', sizeof Characters[3].name);
  std::memset(Characters[3].namePad, 'W', sizeof Characters[3].namePad);
  ShowCountryPanel(0, 0);
  EXPECT_GT(White(615, 129, 794, 148), 10);

  FillRect(&BackSurface, 515, 5, 280, 295, 0x000000);
  ShowCountryPanel(100, 1);
  EXPECT_EQ(Colour(515, 5, 794, 299, kFrame), 280 * 295);
  ShowCharacterPanel(1000, 0);
  EXPECT_EQ(Colour(515, 5, 794, 299, kFrame), 280 * 295);
  ShowCharacterPanel(-1, 0);
  EXPECT_EQ(Colour(515, 5, 794, 299, kFrame), 280 * 295);
  ShowFacesPanel(-1, 0);
  EXPECT_EQ(Colour(515, 5, 794, 299, kFrame), 280 * 295);
  // Nothing outside the panel is touched.
  EXPECT_EQ(ScreenAt(514, 100), kFrame);
  EXPECT_EQ(ScreenAt(600, 300), kFrame);
}

TEST_F(Panels, CharacterAndFacesPanels) {
  Characters[1].combat = 88;
  ShowCharacterPanel(1, 0);
  EXPECT_EQ(ScreenAt(525, 15), kFace);
  EXPECT_EQ(ScreenAt(588, 78), kFace);
  EXPECT_GT(White(525, 99, 700, 118), 10);  // the name
  EXPECT_GT(White(615, 139, 700, 158), 5);  // combat
  EXPECT_GT(White(615, 199, 700, 218), 5);  // experience
  EXPECT_EQ(White(515, 219, 794, 299), 0);

  ShowFacesPanel(0, 1);
  EXPECT_EQ(ScreenAt(575, 45), kFace);
  EXPECT_GT(White(515, 5, 794, 24), 10);
  EXPECT_GT(White(526, 90, 575, 110), 10);
  EXPECT_EQ(White(515, 129, 794, 299), 0);  // no king line, no values
  EXPECT_EQ(backend->presents.size(), 1u);
}

}  // namespace
