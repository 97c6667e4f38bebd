// Input recording through the headless backend, as the window reports it.
#include "base/input.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "platform/text_convert.h"

namespace {

// Drives the headless backend as a user would and checks the global input state that the Record
// functions leave behind. Mouse and control actions on the backend travel the same recording path
// as direct calls such as RecordCommand, so tests mix both. The globals outlive a test, which is
// why SetUp resets them each time.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    hl->CreateMainWindow("WND_MAIN", "t", 0, 800, 600, -1, -1);
    // Clears whatever the previous test left in the shared input state.
    ResetInput();
  }
  HeadlessBackend* hl = nullptr;
};

TEST_F(InputTest, PressIsVisibleOnlyWhileHeld) {
  hl->clock = 1234;
  hl->MouseDown(10, 20);
  EXPECT_EQ(ClickTick, 1234u);
  EXPECT_EQ(ClickPos.x, 10);
  EXPECT_EQ(ClickPos.y, 20);
  EXPECT_FALSE(DoubleClick);
  hl->MouseUp(10, 20);
  // Release resets the click to its sentinels, while the mouse position stays where it was.
  EXPECT_EQ(ClickTick, kNoClick);
  EXPECT_EQ(ClickPos.x, -1);
  EXPECT_EQ(MousePos.x, 10);
}

TEST_F(InputTest, DoubleClickIsPressReleaseThenFlaggedPress) {
  hl->MouseDown(5, 5);
  hl->MouseUp(5, 5);
  EXPECT_FALSE(DoubleClick);
  RecordLeftDoubleClick(5, 5, GetTickCount());
  EXPECT_TRUE(DoubleClick);
  EXPECT_NE(ClickTick, kNoClick);
  RecordLeftUp();
  EXPECT_FALSE(DoubleClick);
}

// A quick click (press and release at once, between two passes) is one click
// for the pass after it, as the window holds the release back; a double
// click likewise leaves its flagged press for one pass.
TEST_F(InputTest, AQuickClickStandsForOnePass) {
  hl->clock = 50;
  hl->Click(30, 40);
  ASSERT_TRUE(hl->ProcessEvents());  // the pass whose step sees the press
  EXPECT_EQ(ClickTick, 50u);
  EXPECT_EQ(ClickPos.x, 30);
  EXPECT_EQ(ClickPos.y, 40);
  ASSERT_TRUE(hl->ProcessEvents());  // the next pass: released
  EXPECT_EQ(ClickTick, kNoClick);

  hl->DoubleClickAt(7, 8);
  hl->ProcessEvents();
  EXPECT_TRUE(DoubleClick);
  EXPECT_NE(ClickTick, kNoClick);
  hl->ProcessEvents();
  EXPECT_FALSE(DoubleClick);
  EXPECT_EQ(ClickTick, kNoClick);

  // A press of its own cancels a release still held back.
  hl->Click(1, 1);
  hl->MouseDown(2, 2);
  hl->ProcessEvents();
  hl->ProcessEvents();
  EXPECT_EQ(ClickPos.x, 2);
}

TEST_F(InputTest, RightPressAndClearClick) {
  hl->clock = 77;
  hl->RightClick(1, 1);
  EXPECT_EQ(RightClickTick, 77u);
  RepeatTick = 5;
  ClearClick();
  EXPECT_EQ(RightClickTick, 0u);
  EXPECT_EQ(RepeatTick, 0u);
  hl->MouseMove(3, 4);
  ClearMousePos();
  EXPECT_EQ(MousePos.x, -1);
  EXPECT_EQ(MousePos.y, -1);
}

// Coordinates are kept as unsigned halves, so -1 arrives as 65535 and cannot be confused with the
// -1 of a cleared position.
TEST_F(InputTest, PositionsAreUnsignedSixteenBitHalves) {
  RecordMouseMove(-1, -2);
  EXPECT_EQ(MousePos.x, 0xFFFF);
  EXPECT_EQ(MousePos.y, 0xFFFE);
}

// The id range selects the target, and the stored number is the offset in it: 0x3005 gives button
// 5, 0x2010 gives field 0x10. Edits count on the update notification, not on the change one.
TEST_F(InputTest, CommandsByIdRange) {
  RecordCommand(0x3005, 0);
  EXPECT_EQ(PressedButton, 5u);
  RecordCommand(0x30F1, 0x1234);  // any notification code of a button
  EXPECT_EQ(PressedButton, 0xF1u);
  RecordCommand(0x2010, kNotifyEditChange);
  EXPECT_EQ(EditedField, kNone);
  RecordCommand(0x2010, kNotifyEditUpdate);
  EXPECT_EQ(EditedField, 0x10u);
  RecordCommand(0x1000, 0);  // the list view reports through its own path
  EXPECT_EQ(PressedButton, 0xF1u);
}

TEST_F(InputTest, ControlsReportClicksEditsTabsAndHovers) {
  ControlHandle button = hl->CreateControl(ControlKind::PushButton, 0x3001, 0, 0, 10, 10, "b", false, true);
  ControlHandle edit = hl->CreateControl(ControlKind::Edit, 0x2002, 0, 0, 10, 10, "e", false, true);
  ControlHandle ro = hl->CreateControl(ControlKind::ReadOnlyEdit, 0x2003, 0, 0, 10, 10, "r", false, true);
  ASSERT_NE(button, 0u);
  hl->FocusControl(edit);

  hl->ClickControl(0x3001);
  EXPECT_EQ(PressedButton, 1u);

  // Text set by the program must not look like user input, so only typing reports an edit.
  hl->SetControlText(edit, "set by program");
  EXPECT_EQ(EditedField, kNone);
  hl->TypeInto(0x2002, "typed");
  EXPECT_EQ(EditedField, 2u);
  char buf[32];
  hl->GetControlText(edit, buf, sizeof buf);
  EXPECT_STREQ(buf, "typed");

  hl->PressTab(0x2002);
  // Unlike buttons and edits, Tab and hover store the full control id.
  EXPECT_EQ(TabControl, 0x2002u);
  EXPECT_EQ(hl->focused, edit);  // Tab never moves the focus by itself
  hl->PressTab(0x3001);
  EXPECT_EQ(TabControl, 0x3001u);

  TabControl = kNone;
  hl->PressTab(0x2003);  // read-only fields are not subclassed
  EXPECT_EQ(TabControl, kNone);
  hl->HoverControl(0x2002);
  EXPECT_EQ(HoveredControl, 0x2002u);
  hl->HoverControl(0x2003);
  EXPECT_EQ(HoveredControl, 0x2002u);

  hl->EnableControl(button, false);
  // Cleared first, because the earlier click left 1 here and would hide whether the disabled
  // button reported.
  PressedButton = kNone;
  hl->ClickControl(0x3001);
  EXPECT_EQ(PressedButton, kNone);
  (void)ro;
}

TEST_F(InputTest, ListClickBelowTheRowsLeavesTheSelection) {
  ControlHandle list = hl->CreateControl(ControlKind::ListView, 0x1000, 0, 0, 100, 100, "", false, false);
  hl->ListInsertColumn(list, 0, "c", 50);
  for (int r = 0; r < 3; ++r) hl->ListInsertRow(list, r);
  hl->ClickListRow(2);
  EXPECT_EQ(ListSelection, 2u);
  // Rows are 0 to 2, so 3 lies below the last one.
  hl->ClickListRow(3);
  EXPECT_EQ(ListSelection, 2u);
}

// The first flag after the caption starts a group: 0x3000 and 0x3011 form one and 0x3020 opens
// another. Clicking 0x3011 therefore clears 0x3000 and leaves 0x3020 checked.
TEST_F(InputTest, RadioButtonsOfOneGroupExcludeEachOther) {
  hl->CreateControl(ControlKind::RadioButton, 0x3000, 0, 0, 10, 10, "a", true, false);
  hl->CreateControl(ControlKind::RadioButton, 0x3011, 0, 0, 10, 10, "b", false, false);
  hl->CreateControl(ControlKind::RadioButton, 0x3020, 0, 0, 10, 10, "c", true, false);
  hl->ClickControl(0x3000);
  hl->ClickControl(0x3020);
  EXPECT_TRUE(hl->FindControl(0x3000)->checked);
  hl->ClickControl(0x3011);
  EXPECT_FALSE(hl->FindControl(0x3000)->checked);
  EXPECT_TRUE(hl->FindControl(0x3011)->checked);
  EXPECT_TRUE(hl->FindControl(0x3020)->checked);
  EXPECT_EQ(PressedButton, 0x11u);
}

}  // namespace

namespace {

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// What the desktop's UTF-8 loses on its way to Shift-JIS: the first character
// without a Shift-JIS form, by code point and by place in characters.
TEST(TypedTextTest, TheFirstCharacterWithoutAShiftJisFormIsReported) {
  const struct {
    std::u8string typed;
    uint32_t codePoint, position;
    const char* sjis;
  } cases[] = {
      {u8"織田信長", 0, 0, "織田信長"},   {u8"〜①㈱", 0, 0, "～①㈱"},  // the desktop's wave dash is the Shift-JIS one
      {u8"😀", 0x1F600, 1, "?"},           {u8"a𠮷野家", 0x20BB7, 2, "a?野家"},
      {u8"김치と한", 0xAE40, 1, "??と?"}, {u8"Café", 0xE9, 4, "Caf?"},
  };
  for (const auto& c : cases) {
    std::string utf8(c.typed.begin(), c.typed.end());
    TextLoss loss;
    EXPECT_EQ(Utf8ToSjis(utf8, &loss), c.sjis) << utf8;
    EXPECT_EQ(loss.codePoint, c.codePoint) << utf8;
    EXPECT_EQ(loss.position, c.position) << utf8;
  }
}

TEST_F(InputTest, AFieldReportsWhatItsTextLostAndKeepsItAsTyped) {
  ControlHandle edit = hl->CreateControl(ControlKind::Edit, 0x2002, 0, 0, 10, 10, "", false, true);
  // (Texts with characters Shift-JIS lacks stay out of the assertions, whose
  // expressions become narrow Shift-JIS strings.)
  const std::string typed = Utf8(u8"犬😀猫");
  ASSERT_TRUE(hl->TypeUtf8Into(0x2002, typed));
  EXPECT_EQ(EditedField, 2u);
  char buf[32];
  TextLoss loss;
  EXPECT_EQ(hl->GetControlText(edit, buf, sizeof buf, &loss), 5u);
  EXPECT_STREQ(buf, "犬?猫");
  EXPECT_EQ(loss.codePoint, 0x1F600u);
  EXPECT_EQ(loss.position, 2u);
  // The field keeps the typed text whole for a screen that is built again.
  EXPECT_EQ(hl->GetControlTextUtf8(edit, buf, sizeof buf), typed.size());
  EXPECT_EQ(std::string(buf), typed);
  EXPECT_EQ(hl->GetControlTextUtf8(edit, buf, 6), 3u) << "cut before the emoji, never inside it";
  // A marker the program puts in keeps the typed text as it is.
  hl->InsertControlText(edit, "#r");
  EXPECT_EQ(hl->GetControlTextUtf8(edit, buf, sizeof buf), typed.size() + 2);
  EXPECT_EQ(std::string(buf), typed + "#r");
  hl->SetControlTextUtf8(edit, Utf8(u8"한").c_str());
  hl->GetControlText(edit, buf, sizeof buf, &loss);
  EXPECT_EQ(loss.codePoint, 0xD55Cu);
  // Text the program sets, or Shift-JIS typed, loses nothing.
  hl->SetControlText(edit, "犬");
  hl->GetControlText(edit, buf, sizeof buf, &loss);
  EXPECT_FALSE(loss.Lossy());
  EXPECT_EQ(hl->GetControlTextUtf8(edit, buf, sizeof buf), 3u);
  EXPECT_EQ(std::string(buf), Utf8(u8"犬"));
}

}  // namespace
