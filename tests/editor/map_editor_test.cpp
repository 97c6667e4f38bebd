// The map editor through the real editor mode on the headless backend:
// placing countries by clicks, the coordinate and icon edits, routes with
// their way back, deletion, the refused route edit, page and next/previous
// wraps, the Tab order, and the edited scenario saved, reopened and exported.
#include "editor/map_editor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/input.h"
#include "editor/editor_frame.h"
#include "editor/editor_menu_screen.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "scenario/encrypted.h"
#include "scenario/scenario_file.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

std::vector<uint8_t> FileContent(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class MapEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    Initialise();
    folder = std::string(HARMODAN_TEST_OUTPUT) + "/map_editor/";
    ASSERT_EQ(std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str()), 0);
    hl->fileDialogAnswers.push_back(folder + "map.hmd");
    ASSERT_EQ(CreateScenario(), 1);
    EnterEditor();
    RunMainLoop(2);
    Press(kEditMap);
    RunMainLoop(4);
    ASSERT_EQ(SubState, static_cast<uint32_t>(kMapEditorInput));
  }
  void TearDown() override { Shutdown(); }
  void Press(uint32_t id) {
    ASSERT_TRUE(hl->ClickControl(0x3000 | id)) << std::hex << id;
    RunMainLoop(1);
  }
  void Type(uint32_t id, const char* text) {
    ASSERT_TRUE(hl->TypeInto(0x2000 | id, text)) << std::hex << id;
    RunMainLoop(1);
  }
  // A press seen by one mode step, then its release.
  void ClickMap(int x, int y) {
    hl->MouseDown(x, y);
    RunMainLoop(1);
    hl->MouseUp(x, y);
    RunMainLoop(1);
  }
  std::string Field(uint32_t id) { return hl->FindControl(0x2000 | id)->text; }
  // Selects a country with the page and its "設定" button.
  void SelectCountry(uint32_t c) {
    while (EditorPage != c / 10) Press(kMapNextPage);
    Press(c % 10);
    ASSERT_EQ(EditorSelection, c);
  }
  void SetRoutes(std::vector<const char*> texts) {
    for (uint32_t s = 0; s < 10; ++s) Type(kMapRouteEdits + s, s < texts.size() ? texts[s] : "");
    Press(kMapSetRoutes);
  }
  // The colour shown in the window at a point of the screen.
  uint32_t Shown(int x, int y) {
    size_t stride = static_cast<size_t>(((800 * 24 + 31) / 32) * 4);
    const uint8_t* p = hl->shownPixels.data() + static_cast<size_t>(599 - y) * stride + static_cast<size_t>(x) * 3;
    return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
  }
  HeadlessBackend* hl = nullptr;
  std::string folder;
};

TEST_F(MapEditorTest, PlacesFiveCountriesByClicksWithTheEditedOneInRed) {
  ClickMap(200, 200);  // nothing selected: nothing happens
  for (const Country& c : Countries) ASSERT_FALSE(IsPlaced(c));
  const int spots[5][2] = {{60, 80}, {200, 120}, {320, 300}, {120, 400}, {450, 450}};
  for (uint32_t i = 0; i < 5; ++i) {
    SelectCountry(i);
    EXPECT_EQ(Field(kMapEditedId), std::to_string(i));
    EXPECT_EQ(Field(kMapX), "") << "an unplaced country shows no position";
    ClickMap(kMapEditorX + spots[i][0], kMapEditorY + spots[i][1]);
    EXPECT_EQ(Countries[i].x, static_cast<uint32_t>(spots[i][0]));
    EXPECT_EQ(Countries[i].y, static_cast<uint32_t>(spots[i][1]));
    EXPECT_EQ(Field(kMapX), std::to_string(spots[i][0]));
    EXPECT_EQ(Field(kMapY), std::to_string(spots[i][1]));
  }
  // The edited country (4) is red, the others white, on the screen at (10, 50).
  auto centre = [&](int i) { return Shown(kMapEditorX + spots[i][0] + 4, kMapEditorY + spots[i][1] + 4); };
  EXPECT_EQ(centre(4), 0xFF0000u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(centre(i), 0xFFFFFFu) << i;
  SelectCountry(2);
  EXPECT_EQ(centre(2), 0xFF0000u);
  EXPECT_EQ(centre(4), 0xFFFFFFu);
  EXPECT_EQ(hl->focused, EditControls[kMapRouteEdits]) << "selecting puts the focus into the first route";

  // Clicks outside the map are dropped; the map's top-left corner gives 0, 0.
  ClickMap(kMapEditorX + 500, kMapEditorY + 10);
  ClickMap(kMapEditorX + 10, kMapEditorY - 1);
  EXPECT_EQ(Countries[2].x, 320u);
  ClickMap(kMapEditorX, kMapEditorY);
  EXPECT_EQ(Countries[2].x, 0u);
  EXPECT_EQ(Countries[2].y, 0u);

  // Typed coordinates 1..499 are taken; 0, text and 500 are not.
  for (const char* ignored : {"0", "abc", "500", "-3"}) Type(kMapX, ignored);
  EXPECT_EQ(Countries[2].x, 0u);
  Type(kMapX, "250");
  Type(kMapY, "499");
  EXPECT_EQ(Countries[2].x, 250u);
  EXPECT_EQ(Countries[2].y, 499u);
  // Icon ids below 100 are taken.
  Type(kMapIcon, "100");
  EXPECT_EQ(Countries[2].iconId, 0u);
  Type(kMapIcon, "7");
  EXPECT_EQ(Countries[2].iconId, 7u);
}

TEST_F(MapEditorTest, RoutesGetTheirWayBackUnlessTheTargetIsFull) {
  SelectCountry(0);
  SetRoutes({"1", "2"});
  EXPECT_EQ(Countries[0].routes[0], 1u);
  EXPECT_EQ(Countries[0].routes[1], 2u);
  EXPECT_EQ(Countries[0].routes[2], kNone);
  EXPECT_EQ(Countries[1].routes[0], 0u);
  EXPECT_EQ(Countries[2].routes[0], 0u);
  // Setting them again adds no second way back.
  Press(kMapSetRoutes);
  EXPECT_EQ(Countries[1].routes[1], kNone);

  // A target whose ten slots are full: the route stays one-way.
  for (uint32_t s = 0; s < 10; ++s) Countries[3].routes[s] = 10 + s;
  SelectCountry(4);
  SetRoutes({"3"});
  EXPECT_EQ(Countries[4].routes[0], 3u);
  for (uint32_t s = 0; s < 10; ++s) EXPECT_EQ(Countries[3].routes[s], 10 + s);

  // Emptying a slot leaves the other country's way back.
  SelectCountry(0);
  EXPECT_EQ(Field(kMapRouteEdits), "1");
  EXPECT_EQ(Field(kMapRouteEdits + 2), "");
  SetRoutes({"", "2"});
  EXPECT_EQ(Countries[0].routes[0], kNone);
  EXPECT_EQ(Countries[1].routes[0], 0u);
}

TEST_F(MapEditorTest, ARouteEditThatIsNoCountryIsRefusedAndSaysSo) {
  SelectCountry(6);
  SetRoutes({"8"});
  uint32_t before[10];
  std::memcpy(before, Countries[6].routes, sizeof before);
  SetRoutes({"abc", "12", "100", "-1", "7x"});
  // Slot 0 kept 8, slot 1 took 12, the others kept their (empty) values.
  EXPECT_EQ(Countries[6].routes[0], 8u);
  EXPECT_EQ(Countries[6].routes[1], 12u);
  EXPECT_EQ(Countries[6].routes[2], before[2]);
  EXPECT_EQ(Countries[6].routes[3], before[3]);
  EXPECT_EQ(Countries[6].routes[4], before[4]);
  EXPECT_EQ(Countries[12].routes[0], 6u);
  // The edits show what is stored, and the guide says what was refused in one
  // line, in yellow under the first two lines.
  EXPECT_EQ(Field(kMapRouteEdits), "8");
  EXPECT_EQ(Field(kMapRouteEdits + 2), "");
  bool warned = false;
  for (int y = kGuideY + 37; y < kGuideY + kGuideHeight && !warned; ++y)
    for (int x = kGuideX; x < kGuideX + kGuideWidth && !warned; ++x) warned = Shown(x, y) == 0xFFFF00u;
  EXPECT_TRUE(warned);
  // A clean set clears the warning.
  SetRoutes({"8", "12"});
  bool still = false;
  for (int y = kGuideY; y < kGuideY + kGuideHeight; ++y)
    for (int x = kGuideX; x < kGuideX + kGuideWidth; ++x) still = still || Shown(x, y) == 0xFFFF00u;
  EXPECT_FALSE(still);

  const char* texts[10] = {"5", "", "999999999999", " 3 ", "", "", "", "", "", "+4"};
  int first = 0;
  EXPECT_EQ(SetCountryRoutes(20, texts, &first), 2);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(Countries[20].routes[0], 5u);
  EXPECT_EQ(Countries[20].routes[3], 3u);
}

TEST_F(MapEditorTest, DeletingRemovesBothDirectionsButKeepsOneWayRoutesTowardIt) {
  for (uint32_t c : {0u, 1u, 2u, 5u}) {
    SelectCountry(c);
    ClickMap(kMapEditorX + 40 + 60 * static_cast<int>(c), kMapEditorY + 100);
  }
  SelectCountry(0);
  SetRoutes({"1", "2"});
  // Country 5 holds a one-way route to 0 that 0 does not list.
  Countries[5].routes[3] = 0;
  SelectCountry(0);
  Press(kMapDelete);
  EXPECT_FALSE(IsPlaced(Countries[0]));
  for (uint32_t s = 0; s < 10; ++s) {
    EXPECT_EQ(Countries[0].routes[s], kNone);
    EXPECT_NE(Countries[1].routes[s], 0u);
    EXPECT_NE(Countries[2].routes[s], 0u);
    EXPECT_EQ(Field(kMapRouteEdits + s), "");
  }
  EXPECT_EQ(Countries[5].routes[3], 0u);
  EXPECT_EQ(Field(kMapX), "");
  EXPECT_EQ(Field(kMapY), "");
  // A slot holding no country index (from a damaged file) is emptied without
  // reaching past the table.
  Countries[7].routes[0] = 4000;
  RemoveCountryFromMap(7);
  EXPECT_EQ(Countries[7].routes[0], kNone);
}

TEST_F(MapEditorTest, PagesAndNextPreviousWrap) {
  EXPECT_EQ(Field(0), "0");
  Press(kMapPreviousPage);
  EXPECT_EQ(EditorPage, 9u);
  for (uint32_t r = 0; r < 10; ++r) EXPECT_EQ(Field(r), std::to_string(90 + r));
  Press(kMapNextPage);
  EXPECT_EQ(Field(9), "9");
  // Previous and next do nothing while nothing is selected.
  Press(kMapNext);
  Press(kMapPrevious);
  EXPECT_EQ(EditorSelection, kNone);
  SelectCountry(99);
  Press(kMapNext);
  EXPECT_EQ(EditorSelection, 0u);
  EXPECT_EQ(Field(kMapEditedId), "0");
  Press(kMapPrevious);
  EXPECT_EQ(EditorSelection, 99u);
  Press(kMapPrevious);
  EXPECT_EQ(EditorSelection, 98u);
}

TEST_F(MapEditorTest, TabOrder) {
  SelectCountry(3);
  const uint32_t order[] = {0x2040, 0x2030, 0x2031, 0x2010, 0x2011, 0x2012, 0x2013, 0x2014, 0x2015,
                            0x2016, 0x2017, 0x2018, 0x2019, 0x3010, 0x3012, 0x3013, 0x3011, 0x2010};
  for (size_t i = 0; i + 1 < std::size(order); ++i) {
    hl->PressTab(order[i]);
    RunMainLoop(1);
    const uint32_t next = order[i + 1];
    ControlHandle expected = (next & 0xF000) == 0x2000 ? EditControls[next & 0xFFF] : ButtonControls[next & 0xFFF];
    EXPECT_EQ(hl->focused, expected) << std::hex << order[i] << " -> " << next;
  }
}

TEST_F(MapEditorTest, SavedReopenedAndExportedAsEdited) {
  const int spots[3][2] = {{30, 40}, {300, 200}, {420, 480}};
  for (uint32_t c = 0; c < 3; ++c) {
    SelectCountry(10 + c);
    ClickMap(kMapEditorX + spots[c][0], kMapEditorY + spots[c][1]);
  }
  SelectCountry(10);
  SetRoutes({"11", "12"});
  Press(kButtonBackToMenu);
  RunMainLoop(2);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kEditorMenuPoll));
  EXPECT_TRUE(ScenarioHasUnsavedChanges());
  Press(kEditSave);
  RunMainLoop(2);
  EXPECT_FALSE(ScenarioHasUnsavedChanges());
  const std::string file = folder + "map.hmd";
  std::vector<uint8_t> written = FileContent(file);
  ScenarioBytes expected = WriteScenarioBytes(nullptr);
  ASSERT_EQ(written.size(), expected.size);
  EXPECT_EQ(std::memcmp(written.data(), expected.data.get(), expected.size), 0);

  Press(kEditExport);
  char encrypted[1024];
  ASSERT_TRUE(EncryptedScenarioPath(encrypted, sizeof encrypted));

  // Reopened for editing: the same tables, and saved again the same bytes.
  ResetScenario();
  ASSERT_EQ(OpenScenarioPath(file.c_str(), 0), 1);
  for (uint32_t c = 0; c < 3; ++c) {
    EXPECT_EQ(Countries[10 + c].x, static_cast<uint32_t>(spots[c][0]));
    EXPECT_EQ(Countries[10 + c].y, static_cast<uint32_t>(spots[c][1]));
  }
  EXPECT_EQ(Countries[11].routes[0], 10u);
  ScenarioBytes again = WriteScenarioBytes(nullptr);
  ASSERT_EQ(again.size, written.size());
  EXPECT_EQ(std::memcmp(again.data.get(), written.data(), written.size()), 0);

  // The encrypted copy opens for play with the same countries, and not for editing.
  ResetScenario();
  ASSERT_EQ(OpenScenarioPath(encrypted, 1), 1);
  EXPECT_EQ(Countries[12].x, 420u);
  EXPECT_EQ(Countries[10].routes[1], 12u);
  hl->messageBoxAnswers.push_back(kIdOk);
  EXPECT_EQ(OpenScenarioPath(encrypted, 0), 0);
}

}  // namespace
