// Input recording through the headless backend, as the window reports it.
#include "base/input.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    hl->CreateMainWindow("WND_MAIN", "t", 0, 800, 600, -1, -1);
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

TEST_F(InputTest, PositionsAreUnsignedSixteenBitHalves) {
  RecordMouseMove(-1, -2);
  EXPECT_EQ(MousePos.x, 0xFFFF);
  EXPECT_EQ(MousePos.y, 0xFFFE);
}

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

  hl->SetControlText(edit, "set by program");
  EXPECT_EQ(EditedField, kNone);
  hl->TypeInto(0x2002, "typed");
  EXPECT_EQ(EditedField, 2u);
  char buf[32];
  hl->GetControlText(edit, buf, sizeof buf);
  EXPECT_STREQ(buf, "typed");

  hl->PressTab(0x2002);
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
  hl->ClickListRow(3);
  EXPECT_EQ(ListSelection, 2u);
}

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
