// The editor's frame: reading numbers, next/previous and page wraps, Tab
// order, the list-and-form screen's three states, the family dispatch and the
// record of unsaved changes.
#include "editor/editor_frame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/input.h"
#include "editor/country_screen.h"
#include "gfx/screen.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

TEST(EditorNumbersTest, DecimalReadsSignAndLeadingDigits) {
  struct Case {
    const char* text;
    int32_t value;
  };
  for (Case c : {Case{"", 0}, Case{"abc", 0}, Case{"42", 42}, Case{"-5", -5}, Case{"+7", 7}, Case{"12ab3", 12},
                 Case{"  30", 30}, Case{"-", 0}, Case{"0099", 99}, Case{"3.9", 3}, Case{"--4", 0},
                 Case{"4294967295", -1}, Case{"2147483648", INT32_MIN}})
    EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
}

TEST(EditorNumbersTest, HexadecimalColours) {
  EXPECT_EQ(ParseHex("ff0000"), 0xFF0000u);
  EXPECT_EQ(ParseHex("00FF00"), 0x00FF00u);
  EXPECT_EQ(ParseHex("12zz"), 0x12u);
  EXPECT_EQ(ParseHex("xyz"), 0u);
  EXPECT_EQ(ParseHex(""), 0u);
}

TEST(EditorNumbersTest, WholeNumberRefusesEverythingElse) {
  uint32_t v = 7;
  EXPECT_TRUE(ParseWholeNumber("42", &v));
  EXPECT_EQ(v, 42u);
  EXPECT_TRUE(ParseWholeNumber(" 5 ", &v));
  EXPECT_EQ(v, 5u);
  for (const char* bad : {"", " ", "-1", "+3", "12a", "a1", "1 2", "99999999999"}) {
    v = 7;
    EXPECT_FALSE(ParseWholeNumber(bad, &v)) << bad;
    EXPECT_EQ(v, 7u) << bad;
  }
}

TEST(EditorNextPreviousTest, WrapRules) {
  EXPECT_EQ(NextRecord(0, 1000), 1u);
  EXPECT_EQ(NextRecord(999, 1000), 0u);
  EXPECT_EQ(NextRecord(kNone, 100), 0u);
  EXPECT_EQ(PreviousRecord(5, 100), 4u);
  EXPECT_EQ(PreviousRecord(0, 100), 99u);
  EXPECT_EQ(PreviousRecord(kNone, 100), 99u) << "no selection counts as 0";
  EXPECT_EQ(NextPage(9, 10), 0u);
  EXPECT_EQ(PreviousPage(0, 10), 9u);
  EXPECT_EQ(PreviousPage(0, 1000), 999u);
  EXPECT_EQ(NextPage(3, 10), 4u);
}

class EditorFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    Initialise();
    folder = std::string(HARMODAN_TEST_OUTPUT) + "/editor_frame/";
    ASSERT_EQ(std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str()), 0);
    hl->fileDialogAnswers.push_back(folder + "frame.hmd");
    ASSERT_EQ(CreateScenario(), 1);
    EnterEditor();
    RunMainLoop(2);
  }
  void TearDown() override { Shutdown(); }
  HeadlessBackend* hl = nullptr;
  std::string folder;
};

TEST_F(EditorFrameTest, TabMovesInTheGivenOrderAndWraps) {
  BuildEditorScreen(kScreenCountries);
  constexpr uint32_t kOrder[] = {FieldControl(1), FieldControl(2), ButtonControl(1)};
  hl->PressTab(FieldControl(1));
  EXPECT_TRUE(MoveFocusByTab(kOrder));
  EXPECT_EQ(hl->focused, EditControls[2]);
  hl->PressTab(FieldControl(2));
  MoveFocusByTab(kOrder);
  EXPECT_EQ(hl->focused, ButtonControls[1]);
  hl->PressTab(ButtonControl(1));
  MoveFocusByTab(kOrder);
  EXPECT_EQ(hl->focused, EditControls[1]) << "from the last back to the first";
  EXPECT_EQ(TabControl, kNone);
  // Tab in a control outside the order is left for someone else.
  hl->PressTab(FieldControl(5));
  EXPECT_FALSE(MoveFocusByTab(kOrder));
  EXPECT_EQ(TabControl, FieldControl(5));
}

// A list-and-form screen over the country table, as a screen would declare it.
void FillRow(uint32_t r) {
  char id[8];
  std::snprintf(id, sizeof id, "%03u", r);
  SetListCell(static_cast<int>(r), 0, id);
  SetListCell(static_cast<int>(r), 1, Countries[r].name);
}
void ShowRecord(uint32_t r) {
  SetFieldNumber(0, static_cast<int32_t>(r));
  SetFieldText(1, Countries[r].name);
  SetFieldNumber(2, static_cast<int32_t>(Countries[r].gold));
}
void ApplyEdit(uint32_t field, uint32_t r) {
  if (field == 1) GetFieldText(1, Countries[r].name, sizeof Countries[r].name);
  if (field == 2) Countries[r].gold = static_cast<uint32_t>(ReadFieldDecimal(2));
}
int g_left = 0;
constexpr uint32_t kTestOrder[] = {FieldControl(1), FieldControl(2)};
bool Pressed(uint32_t id);
constexpr EditorListScreen kTestScreen = {kScreenCountries, 100, FillRow,   ShowRecord, 1,
                                          kTestOrder,       2,   ApplyEdit, Pressed,    [] { ++g_left; }};
bool Pressed(uint32_t id) {
  if (id != 1) return false;
  SelectEditorRecord(kTestScreen, NextRecord(EditorSelection, 100));
  return true;
}

TEST_F(EditorFrameTest, ListScreenFillsSelectsAppliesAndLeaves) {
  std::strcpy(Countries[4].name, "Avalon");
  Countries[4].gold = 120;
  g_left = 0;
  EditorSelection = kNone;
  SubState = 0x300;
  for (int i = 0; i < 3; ++i) StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(SubState, 0x302u);
  HeadlessControl* list = hl->Control(ListViewControl);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->cells[4][0], "004");
  EXPECT_EQ(list->cells[4][1], "Avalon");

  // A list click selects the row, fills the form and puts the focus into it.
  hl->ClickListRow(4);
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(EditorSelection, 4u);
  EXPECT_EQ(ListSelection, kNone);
  EXPECT_EQ(hl->FindControl(0x2001)->text, "Avalon");
  EXPECT_EQ(hl->FindControl(0x2002)->text, "120");
  EXPECT_EQ(hl->focused, EditControls[1]);

  // An edit is applied at once and the row is rewritten.
  hl->TypeInto(0x2001, "Lyonesse");
  StepEditorListScreen(kTestScreen, 0x300);
  hl->TypeInto(0x2002, "75 gold");
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_STREQ(Countries[4].name, "Lyonesse");
  EXPECT_EQ(Countries[4].gold, 75u);
  EXPECT_EQ(list->cells[4][1], "Lyonesse");

  // The screen's own button; the next record wraps.
  SelectEditorRecord(kTestScreen, 99);
  hl->ClickControl(0x3001);
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(EditorSelection, 0u);
  EXPECT_EQ(list->selectedRow, 0);

  // Building the screen again shows the same record again.
  SubState = 0x300;
  StepEditorListScreen(kTestScreen, 0x300);
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(ListSelection, 0u);

  hl->ClickControl(0x30F2);
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEditorMenuBuild));
  EXPECT_EQ(g_left, 1);
}

TEST_F(EditorFrameTest, EveryFamilyHasOneRangeAndUnbuiltOnesGoBackToTheMenu) {
  size_t count = 0;
  const EditorFamily* families = EditorFamilies(&count);
  for (size_t i = 1; i < count; ++i) EXPECT_EQ(families[i].first, families[i - 1].last + 1);
  EXPECT_EQ(EditorFamilyOf(0x9FF)->first, 0x800u);
  EXPECT_EQ(EditorFamilyOf(0xD00), nullptr);
  SubState = 0xD00;
  RunMainLoop(1);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEditorMenuBuild));
}

TEST_F(EditorFrameTest, UnsavedChangesFollowTheTables) {
  EXPECT_FALSE(ScenarioHasUnsavedChanges()) << "entering counts as saved";
  Countries[3].gold += 1;
  EXPECT_TRUE(ScenarioHasUnsavedChanges());
  Countries[3].gold -= 1;
  EXPECT_FALSE(ScenarioHasUnsavedChanges()) << "undoing a change by hand is no change";
  std::strcpy(Events[5].name, "renamed");
  EXPECT_TRUE(ScenarioHasUnsavedChanges());
  MarkScenarioSaved();
  EXPECT_FALSE(ScenarioHasUnsavedChanges());
}

TEST_F(EditorFrameTest, ListSelectionByKeyboardFollowsWithoutTakingTheFocus) {
  EditorSelection = kNone;
  SubState = 0x300;
  for (int i = 0; i < 3; ++i) StepEditorListScreen(kTestScreen, 0x300);
  HeadlessControl* list = hl->Control(ListViewControl);
  ASSERT_NE(list, nullptr);
  const int page = VisibleListRows(*list);
  ASSERT_GT(page, 1);
  hl->ListKey(HeadlessBackend::kListDown);  // from no selection: the first row
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(EditorSelection, 0u);
  EXPECT_EQ(hl->focused, ListViewControl) << "the keyboard stays in the list";
  hl->ListKey(HeadlessBackend::kListDown);
  hl->ListKey(HeadlessBackend::kListPageDown);
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(EditorSelection, static_cast<uint32_t>(1 + page));
  EXPECT_EQ(hl->FindControl(0x2000)->text, std::to_string(1 + page));
  EXPECT_LE(list->topRow, 1 + page);
  EXPECT_GT(list->topRow + page, 1 + page) << "the list scrolled to show the row";
  hl->ListKey(HeadlessBackend::kListEnd);
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(EditorSelection, 99u);
  EXPECT_EQ(list->topRow, 100 - page);
  hl->ListKey(HeadlessBackend::kListDown);  // at the end: nothing moves
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(ListSelection, kNone);
  hl->ListKey(HeadlessBackend::kListHome);
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(EditorSelection, 0u);
  EXPECT_EQ(list->topRow, 0);
  // The wheel scrolls without selecting; a click then selects and moves the focus.
  hl->ScrollList(40);
  EXPECT_EQ(list->topRow, 40);
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(EditorSelection, 0u);
  hl->ClickListRow(45);
  StepEditorListScreen(kTestScreen, 0x300);
  EXPECT_EQ(EditorSelection, 45u);
  EXPECT_EQ(hl->focused, EditControls[1]);
  // The next button moves the selection into view.
  SelectEditorRecord(kTestScreen, 90);
  EXPECT_EQ(list->selectedRow, 90);
  EXPECT_GT(list->topRow + page, 90);
}

TEST_F(EditorFrameTest, CheckingARadioButtonUnchecksItsGroup) {
  // The music settings' ten purposes form one group.
  BuildEditorScreen(0x360);
  ControlHandle first = ButtonControls[0x10], third = ButtonControls[0x12];
  ASSERT_NE(first, 0u);
  Platform().SetControlCheck(first, true);
  Platform().SetControlCheck(third, true);
  EXPECT_FALSE(Platform().GetControlCheck(first));
  EXPECT_TRUE(Platform().GetControlCheck(third));
  Platform().SetControlCheck(third, false);
  for (uint32_t id = 0x10; id < 0x1A; ++id) EXPECT_FALSE(Platform().GetControlCheck(ButtonControls[id])) << id;
  hl->ClickControl(0x3015);
  EXPECT_TRUE(Platform().GetControlCheck(ButtonControls[0x15]));
  hl->ClickControl(0x3011);
  EXPECT_FALSE(Platform().GetControlCheck(ButtonControls[0x15]));
  EXPECT_EQ(PressedButton, 0x11u);
}

}  // namespace
