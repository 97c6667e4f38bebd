// BuildScreen on the headless backend: the four build modes, every element
// kind, the control registry and the web panels of the main menu.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/input.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "platform/web_address.h"
#include "shell/main_menu_screens.h"
#include "shell/screen_directory.h"

namespace {

// clang-format off
// A form of the kind the editor stacks over its screens.
constexpr ScreenElement kForm[] = {
  {"", kFillRect, 0, 100, 100, 300, 200, 0, 0, 0x203040},
  {"", kFrameRect, 0, 100, 100, 300, 200, 0, 0, 0xFFFFFF},
  {"名前", kEditField, 5, 110, 110, 100, 20, 0, 0, 0},
  {"読取専用", kReadOnlyField, 6, 110, 140, 100, 20, 0, 0, 0},
  {"決定", kPushButton, 0x10, 110, 170, 80, 24, 0, 0, 0},
  {"取消", kPushButton, 0x11, 200, 170, 80, 24, 0, 0, 0},
  {"", kListView, 0, 110, 200, 280, 90, 0, 0, 0},
  {"ID", kListColumn, 0, 0, 0, 40, 3, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Ids of 256 and more: the low byte of each would hit slot 0 or 0x10.
constexpr ScreenElement kLargeIds[] = {
  {"a", kEditField, 256, 0, 0, 10, 10, 0, 0, 0},
  {"b", kReadOnlyField, 0x100, 0, 0, 10, 10, 0, 0, 0},
  {"c", kPushButton, 0x110, 0, 0, 10, 10, 0, 0, 0},
  {"d", kRadioButton, 0x1000, 0, 0, 10, 10, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Ids are in hexadecimal, and a first digit of 0 opens a group: 0x00, 0x01 and 0x02 do. The entry
// 0x30 shows that a 0 in the last digit does not. The order of the rows matters, since a button
// joins the group opened before it.
constexpr ScreenElement kRadios[] = {
  {"r00", kRadioButton, 0x00, 10, 10, 60, 20, 0, 0, 0},
  {"r10", kRadioButton, 0x10, 10, 30, 60, 20, 0, 0, 0},
  {"r11", kRadioButton, 0x11, 10, 50, 60, 20, 0, 0, 0},
  {"r19", kRadioButton, 0x19, 10, 70, 60, 20, 0, 0, 0},
  {"r01", kRadioButton, 0x01, 100, 10, 60, 20, 0, 0, 0},
  {"r25", kRadioButton, 0x25, 100, 30, 60, 20, 0, 0, 0},
  {"r30", kRadioButton, 0x30, 100, 50, 60, 20, 0, 0, 0},
  {"r02", kRadioButton, 0x02, 200, 10, 60, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// For a column, the id is its index, the width is the column width and the height field holds the
// number of rows, here 1000.
constexpr ScreenElement kBigList[] = {
  {"", kListView, 0, 10, 10, 500, 400, 0, 0, 0},
  {"番号", kListColumn, 0, 0, 0, 50, 1000, 0, 0, 0},
  {"名前", kListColumn, 1, 0, 0, 120, 1000, 0, 0, 0},
  {"値", kListColumn, 2, 0, 0, 60, 1000, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// None of these kinds is known to the builder. The white colour would show on a black surface if
// one of them were drawn.
constexpr ScreenElement kOddKinds[] = {
  {"x", 9, 1, 0, 0, 10, 10, 0, 0, 0xFFFFFF},
  {"x", 0x80, 2, 0, 0, 10, 10, 0, 0, 0xFFFFFF},
  {"x", 0xE2, 3, 0, 0, 10, 10, 0, 0, 0xFFFFFF},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on

class ScreenBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    // The fixture does by hand the part of start-up that BuildScreen needs: a window to own the
    // controls, cleared input and registry, and a back surface to draw on.
    hl->CreateMainWindow("WND_MAIN", "t", 0, 800, 600, -1, -1);
    ResetInput();
    ResetControlRegistry();
    ASSERT_EQ(CreateSurface(&BackSurface, 800, 600, 24), 1);
    SetWebHost("news.example");
  }
  void TearDown() override {
    DestroySurface(&BackSurface);
    SetWebHost("");
  }

  // Paints the whole back surface in one colour so that a clear to black shows.
  void Paint(uint32_t colour) { DrawShape(&BackSurface, 0, 0, 799, 599, colour, kShapeFill); }

  // Gives a marker text for an absent control, so a test fails on the comparison and does not
  // follow a null pointer.
  std::string TextOf(uint32_t controlId) {
    HeadlessControl* c = hl->FindControl(controlId);
    return c != nullptr ? c->text : std::string("<none>");
  }

  // Pixels of that colour in the inclusive rectangle.
  static int CountColour(int x1, int y1, int x2, int y2, uint32_t colour) {
    int n = 0;
    // Both ends count, so a text cell of width w that starts at x ends at x + w - 1.
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += ReadPixel(&BackSurface, x, y) == colour;
    return n;
  }

  // Counts the registry's side, while ControlCount counts the backend's. Checking both shows that
  // no handle stays behind for a destroyed control.
  size_t LiveButtonSlots() {
    size_t n = 0;
    for (ControlHandle h : ButtonControls) n += h != 0;
    return n;
  }

  HeadlessBackend* hl = nullptr;
};

TEST_F(ScreenBuilderTest, BlankScreenInReplaceModeLeavesAPresentedBlackScreenWithoutControls) {
  BuildScreen(kScreenMainMenu, 0, kBuildReplace);
  // The form adds fields and a list to the menu's buttons, so the blank screen has every slot type
  // checked below to clear.
  BuildScreenTable(kForm, kBuildOnTop);
  ASSERT_GT(hl->ControlCount(), 0u);
  Paint(0x808080);
  int presentsBefore = hl->presentCount;

  BuildScreen(kScreenBlank, 0, kBuildReplace);

  EXPECT_EQ(hl->ControlCount(), 0u);
  EXPECT_EQ(LiveButtonSlots(), 0u);
  for (ControlHandle h : EditControls) EXPECT_EQ(h, 0u);
  EXPECT_EQ(ListViewControl, 0u);
  EXPECT_EQ(hl->presentCount, presentsBefore + 1);
  ASSERT_FALSE(hl->presents.empty());
  const HeadlessRect& r = hl->presents.back();
  // The presented rectangle has inclusive corners, so a full 800 by 600 screen ends at 799 and
  // 599.
  EXPECT_EQ(r.x1, 0);
  EXPECT_EQ(r.y1, 0);
  EXPECT_EQ(r.x2, 799);
  EXPECT_EQ(r.y2, 599);
  // Looks at the pixels that were presented, not at BackSurface. ASSERT stops at the first wrong
  // byte and avoids a message for each of the others.
  for (uint8_t byte : hl->shownPixels) ASSERT_EQ(byte, 0);
}

TEST_F(ScreenBuilderTest, UnknownScreenIdsBuildAsTheEmptyTable) {
  for (uint32_t id : {0x0001u, 0x0312u, 0x039Du, 0x1234u, 0xFFFEu}) {
    BuildScreen(kScreenMainMenu, 0, kBuildReplace);
    size_t controls = hl->ControlCount();
    BuildScreen(id, 7, kBuildOnTop);
    EXPECT_EQ(hl->ControlCount(), controls) << std::hex << id;
    BuildScreen(id, 7, kBuildReplace);
    EXPECT_EQ(hl->ControlCount(), 0u) << std::hex << id;
    EXPECT_EQ(FindScreenTable(id, 7), FindScreenTable(kScreenBlank, 0)) << std::hex << id;
  }
}

TEST_F(ScreenBuilderTest, EveryBuildModeResetsPressedButton) {
  for (uint32_t screen : {kScreenMainMenu, kScreenNewsBrowser, kScreenBlank, 0x0310u}) {
    for (int mode = 0; mode <= 3; ++mode) {
      // The menu is built again in each round, because the round before may have removed the
      // button that is clicked next.
      BuildScreen(kScreenMainMenu, 0, kBuildReplace);
      ASSERT_TRUE(hl->ClickControl(kButtonIdBase | kMenuManual));
      ASSERT_EQ(PressedButton, kMenuManual);
      // The reset also holds for the two removal modes and for an unknown screen, so a press on
      // the old screen cannot act on the next one.
      BuildScreen(screen, 0, mode);
      EXPECT_EQ(PressedButton, kNone) << "screen " << screen << " mode " << mode;
    }
  }
}

TEST_F(ScreenBuilderTest, MainMenuCreatesItsSevenButtonsAndDrawsItsGroupBoxes) {
  Paint(0x808080);
  BuildScreen(kScreenMainMenu, 0, kBuildReplace);

  struct Expected {
    uint32_t id;
    int y;
    const char* caption;
  };
  const Expected buttons[] = {
      {kMenuStartGame, 80, "ゲーム開始"},
      {kMenuNewScenario, 160, "新規シナリオ作成"},
      {kMenuEditScenario, 190, "シナリオ編集"},
      {kMenuManual, 270, "マニュアル"},
      {kMenuHomePage, 300, "ホームページ"},
      {kMenuPlaza, 330, "ユーザーシナリオ広場"},
      {kMenuExit, 550, "終了"},
  };
  EXPECT_EQ(hl->ControlCount(), 7u);
  EXPECT_EQ(LiveButtonSlots(), 7u);
  for (const Expected& b : buttons) {
    HeadlessControl* c = hl->FindControl(kButtonIdBase | b.id);
    ASSERT_NE(c, nullptr) << b.caption;
    EXPECT_EQ(c->kind, ControlKind::PushButton);
    EXPECT_EQ(c->text, b.caption);
    EXPECT_EQ(c->x, 30);
    EXPECT_EQ(c->y, b.y);
    EXPECT_EQ(c->width, 200);
    EXPECT_EQ(c->height, 30);
    EXPECT_TRUE(c->useUiFont);
    EXPECT_TRUE(c->visible);
    // The control found by its id and the one found through the registry slot must be the same
    // object; the slot is the id without kButtonIdBase.
    EXPECT_EQ(hl->Control(ButtonControls[b.id]), c);
  }

  // Cleared to black first, then the boxes: a white group frame, the heading
  // tab's white and blue-grey edges and its fill.
  EXPECT_EQ(ReadPixel(&BackSurface, 5, 5), 0x000000u);
  EXPECT_EQ(ReadPixel(&BackSurface, 400, 60), 0xFFFFFFu);
  EXPECT_EQ(ReadPixel(&BackSurface, 790, 100), 0xFFFFFFu);
  EXPECT_EQ(ReadPixel(&BackSurface, 400, 120), 0xFFFFFFu);
  // One pixel below the bottom edge at y = 120 the screen is black again, so the frame is one
  // pixel thick and its inside is not filled.
  EXPECT_EQ(ReadPixel(&BackSurface, 400, 121), 0x000000u);
  // The tab: white top and left edges from the outer frame, blue-grey right
  // and bottom edges from the inner one, the fill inside.
  EXPECT_EQ(ReadPixel(&BackSurface, 20, 50), 0xFFFFFFu);
  EXPECT_EQ(ReadPixel(&BackSurface, 100, 50), 0xFFFFFFu);
  EXPECT_EQ(ReadPixel(&BackSurface, 20, 60), 0xFFFFFFu);
  EXPECT_EQ(ReadPixel(&BackSurface, 240, 70), 0xA0A0C0u);
  EXPECT_EQ(ReadPixel(&BackSurface, 240, 55), 0xA0A0C0u);
  EXPECT_EQ(ReadPixel(&BackSurface, 100, 70), 0xA0A0C0u);
  // The fill begins one pixel inside the tab's top edge at y = 50 and runs up to x = 239, next to
  // the right edge at 240.
  EXPECT_EQ(ReadPixel(&BackSurface, 25, 51), 0xC0C0E0u);
  EXPECT_EQ(ReadPixel(&BackSurface, 239, 60), 0xC0C0E0u);
  EXPECT_EQ(ReadPixel(&BackSurface, 25, 60), 0xC0C0E0u);
  EXPECT_EQ(ReadPixel(&BackSurface, 400, 530), 0xFFFFFFu);
  EXPECT_EQ(ReadPixel(&BackSurface, 400, 590), 0xFFFFFFu);
  EXPECT_EQ(ReadPixel(&BackSurface, 400, 380), 0xFFFFFFu);
  EXPECT_EQ(ReadPixel(&BackSurface, 400, 490), 0xFFFFFFu);
  EXPECT_EQ(hl->presents.size(), 1u);

  // Labels: the 14x28 heading in white inside its cell (7 characters of 28
  // pixels), the tab headings in black on the tab's fill, the small labels in
  // white; nothing beyond their cells.
  EXPECT_GT(CountColour(10, 10, 10 + 7 * 28 - 1, 10 + 27, 0xFFFFFF), 100);
  EXPECT_EQ(CountColour(10 + 7 * 28, 10, 400, 37, 0xFFFFFF), 0);
  EXPECT_GT(CountColour(58, 52, 58 + 9 * 16 - 1, 52 + 15, 0x000000), 50);
  EXPECT_GT(CountColour(21, 51, 57, 68, 0xC0C0E0), 0);
  EXPECT_EQ(CountColour(21, 51, 57, 68, 0x000000), 0);
  EXPECT_GT(CountColour(30, 390, 30 + 10 * 6 - 1, 390 + 11, 0xFFFFFF), 20);  // "Loading..."
  // 13 characters of 12 pixels take 156, from x = 250 to 405; from 406 on there must be no white.
  EXPECT_GT(CountColour(250, 559, 250 + 13 * 12 - 1, 559 + 11, 0xFFFFFF), 50);
  EXPECT_EQ(CountColour(250 + 13 * 12, 559, 789, 571, 0xFFFFFF), 0);
}

TEST_F(ScreenBuilderTest, NewsPanelIsCreatedHiddenAndLoadsItsAddressOnce) {
  BuildScreen(kScreenNewsBrowser, 0, kBuildReplace);
  ASSERT_NE(NewsBrowserWindow, 0u);
  HeadlessBrowser* b = hl->Browser(NewsBrowserWindow);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->visible);
  EXPECT_EQ(b->x, 30);
  EXPECT_EQ(b->y, 390);
  EXPECT_EQ(b->width, 750);
  EXPECT_EQ(b->height, 90);
  EXPECT_EQ(b->url, "http://news.example/Harmodan/cmw.cgi?ver=105");
  // The first build loads the address; later builds find the panel and refresh it, so this count
  // stays at 1.
  EXPECT_EQ(b->navigations, 1);
  EXPECT_EQ(b->refreshes, 0);
  EXPECT_TRUE(NewsPending);
  EXPECT_EQ(hl->ControlCount(), 0u);

  // The menu goes on top and keeps the hidden panel.
  BuildScreen(kScreenMainMenu, 0, kBuildOnTop);
  EXPECT_EQ(hl->Browser(NewsBrowserWindow), b);
  EXPECT_FALSE(b->visible);
  EXPECT_EQ(hl->ControlCount(), 7u);

  // Shown, then the screen is built again: hidden, refreshed, not recreated.
  ControlHandle first = NewsBrowserWindow;
  hl->ShowControl(NewsBrowserWindow, true);
  // Cleared by hand so that the check after the rebuild shows that the build itself set it again.
  NewsPending = false;
  BuildScreen(kScreenNewsBrowser, 0, kBuildReplace);
  EXPECT_EQ(NewsBrowserWindow, first);
  EXPECT_FALSE(b->visible);
  EXPECT_EQ(b->navigations, 1);
  EXPECT_EQ(b->refreshes, 1);
  EXPECT_TRUE(NewsPending);
  EXPECT_EQ(hl->browsers.size(), 1u);

  // On top of the menu: refreshed, the menu's controls stay.
  BuildScreen(kScreenMainMenu, 0, kBuildOnTop);
  NewsPending = false;
  BuildScreen(kScreenNewsBrowser, 0, kBuildOnTop);
  EXPECT_EQ(b->refreshes, 2);
  EXPECT_TRUE(NewsPending);
  EXPECT_EQ(hl->ControlCount(), 7u);

  // Removal modes pass the panel over; mode 2 presents, mode 3 does not.
  int presents = hl->presentCount;
  BuildScreen(kScreenNewsBrowser, 0, kBuildRemove);
  EXPECT_EQ(hl->presentCount, presents + 1);
  BuildScreen(kScreenNewsBrowser, 0, kBuildRemoveQuietly);
  EXPECT_EQ(hl->presentCount, presents + 1);
  EXPECT_EQ(hl->Browser(NewsBrowserWindow), b);
  EXPECT_EQ(b->refreshes, 2);
  EXPECT_EQ(hl->ControlCount(), 7u);
}

TEST_F(ScreenBuilderTest, TheSidePanelIsTheSecondPanelWithItsOwnFlag) {
  // The table's text is the page's path; the web host goes before it and the version query after
  // it when the address is formed.
  constexpr ScreenElement kSide[] = {
      {"/Harmodan/cmh.cgi", kSideBrowser, 0, 670, 50, 140, 550, 0, 0, 0},
      {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  BuildScreen(kScreenNewsBrowser, 0, kBuildReplace);
  // With the news flag down and the side flag expected up, a build that set the wrong one would be
  // noticed.
  NewsPending = false;
  BuildScreenTable(kSide, kBuildReplace);
  ASSERT_NE(SideBrowserWindow, 0u);
  ASSERT_NE(SideBrowserWindow, NewsBrowserWindow);
  HeadlessBrowser* side = hl->Browser(SideBrowserWindow);
  EXPECT_EQ(side->url, "http://news.example/Harmodan/cmh.cgi?ver=105");
  EXPECT_EQ(side->x, 670);
  EXPECT_EQ(side->height, 550);
  EXPECT_FALSE(side->visible);
  EXPECT_TRUE(SideBrowserPending);
  EXPECT_FALSE(NewsPending);
  // The replace build hides the news panel but does not reload it; only a table that names a panel
  // refreshes it.
  EXPECT_EQ(hl->Browser(NewsBrowserWindow)->refreshes, 0);
  // A teardown hides both panels.
  hl->ShowControl(SideBrowserWindow, true);
  hl->ShowControl(NewsBrowserWindow, true);
  BuildScreen(kScreenBlank, 0, kBuildReplace);
  EXPECT_FALSE(side->visible);
  EXPECT_FALSE(hl->Browser(NewsBrowserWindow)->visible);
  // Hiding is not destroying: both panels still exist and can be used again by a later build.
  EXPECT_EQ(hl->browsers.size(), 2u);
}

TEST_F(ScreenBuilderTest, WithoutAWebHostThePanelRequestsNothing) {
  SetWebHost("");
  BuildScreen(kScreenNewsBrowser, 0, kBuildReplace);
  // The second build finds an existing panel, which is the case that would refresh. Without a host
  // neither a load nor a refresh may happen.
  BuildScreen(kScreenNewsBrowser, 0, kBuildReplace);
  HeadlessBrowser* b = hl->Browser(NewsBrowserWindow);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->visible);
  EXPECT_EQ(b->navigations, 0);
  EXPECT_EQ(b->refreshes, 0);
  EXPECT_FALSE(NewsPending);
}

TEST_F(ScreenBuilderTest, APanelThatCannotBeCreatedLeavesNothingPending) {
  hl->DestroyMainWindow();  // the headless backend creates nothing without a window
  BuildScreen(kScreenNewsBrowser, 0, kBuildReplace);
  EXPECT_EQ(NewsBrowserWindow, 0u);
  // PollNewsPanel does nothing while the handle is 0, so a flag set here would stay up with no
  // panel to clear it.
  EXPECT_FALSE(NewsPending);
}

TEST_F(ScreenBuilderTest, FieldsButtonsAndListOfAFormGetTheirKindsAndIds) {
  BuildScreenTable(kForm, kBuildReplace);
  // Field ids start at 0x2000 and button ids at 0x3000, with the slot number in the low byte:
  // 0x2005 is EditControls[5] and 0x3010 is ButtonControls[0x10].
  HeadlessControl* edit = hl->FindControl(0x2005);
  HeadlessControl* readOnly = hl->FindControl(0x2006);
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(readOnly, nullptr);
  EXPECT_EQ(edit->kind, ControlKind::Edit);
  EXPECT_EQ(edit->text, "名前");
  EXPECT_TRUE(edit->useUiFont);
  EXPECT_EQ(readOnly->kind, ControlKind::ReadOnlyEdit);
  EXPECT_EQ(hl->Control(EditControls[5]), edit);
  EXPECT_EQ(hl->Control(EditControls[6]), readOnly);
  EXPECT_EQ(hl->Control(ButtonControls[0x10]), hl->FindControl(0x3010));
  HeadlessControl* list = hl->FindControl(kListViewId);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(hl->Control(ListViewControl), list);
  EXPECT_FALSE(list->useUiFont);
  // The form's one column has 3 in its height field, which makes three rows.
  EXPECT_EQ(list->cells.size(), 3u);

  // Typing, Tab and hovering reach the recorded input through the ids.
  ASSERT_TRUE(hl->TypeInto(0x2005, "新しい"));
  // The recorded value is the slot number 5, not the control id 0x2005.
  EXPECT_EQ(EditedField, 5u);
  char buffer[32];
  Platform().GetControlText(EditControls[5], buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "新しい");
}

TEST_F(ScreenBuilderTest, IdsOf256AndMoreCreateNothingAndTouchNoSlot) {
  BuildScreenTable(kForm, kBuildReplace);
  // The menu fills button slot 0 and the form slot 0x10, so both slots that a cut-off id would hit
  // are taken.
  BuildScreen(kScreenMainMenu, 0, kBuildOnTop);
  size_t controls = hl->ControlCount();
  ControlHandle slot0 = ButtonControls[0], slot10 = ButtonControls[0x10], edit0 = EditControls[0];

  // Cut to a byte, 0x110 would become 0x10 and 0x1000 would become 0, and the build would replace
  // live controls. Unchanged handles show that the entries are skipped whole.
  BuildScreenTable(kLargeIds, kBuildOnTop);
  EXPECT_EQ(hl->ControlCount(), controls);
  EXPECT_EQ(ButtonControls[0], slot0);
  EXPECT_EQ(ButtonControls[0x10], slot10);
  EXPECT_EQ(EditControls[0], edit0);

  BuildScreenTable(kLargeIds, kBuildRemoveQuietly);
  EXPECT_EQ(hl->ControlCount(), controls);
  // Removal has to skip the same ids, or taking this table away would destroy the controls of the
  // menu and the form.
  EXPECT_NE(hl->Control(ButtonControls[0]), nullptr);
  EXPECT_NE(hl->Control(ButtonControls[0x10]), nullptr);
}

TEST_F(ScreenBuilderTest, RadioButtonsWithASecondDigitOfZeroStartAGroup) {
  BuildScreenTable(kRadios, kBuildReplace);
  struct Expected {
    uint32_t id;
    bool startsGroup;
  };
  for (Expected e : {Expected{0x00, true},
                     {0x10, false},
                     {0x11, false},
                     {0x19, false},
                     {0x01, true},
                     {0x25, false},
                     {0x30, false},
                     {0x02, true}}) {
    HeadlessControl* c = hl->FindControl(kButtonIdBase | e.id);
    ASSERT_NE(c, nullptr) << e.id;
    EXPECT_EQ(c->kind, ControlKind::RadioButton);
    EXPECT_EQ(c->startsGroup, e.startsGroup) << e.id;
    EXPECT_FALSE(c->useUiFont);
  }
  // 0x00 and 0x10..0x19 are one group; 0x01, 0x25 and 0x30 the next.
  int g0 = hl->FindControl(0x3000)->group;
  for (uint32_t id : {0x3010u, 0x3011u, 0x3019u}) EXPECT_EQ(hl->FindControl(id)->group, g0);
  int g1 = hl->FindControl(0x3001)->group;
  EXPECT_NE(g1, g0);
  EXPECT_EQ(hl->FindControl(0x3025)->group, g1);
  EXPECT_EQ(hl->FindControl(0x3030)->group, g1);
  EXPECT_NE(hl->FindControl(0x3002)->group, g1);

  // 0x11 and 0x25 lie in different groups, so the second click leaves the first button checked.
  hl->ClickControl(0x3011);
  hl->ClickControl(0x3025);
  EXPECT_TRUE(hl->FindControl(0x3011)->checked);
  EXPECT_TRUE(hl->FindControl(0x3025)->checked);
  // 0x00 shares its group with 0x11 and takes the check from it, while 0x25 in the next group
  // keeps its own.
  hl->ClickControl(0x3000);
  EXPECT_FALSE(hl->FindControl(0x3011)->checked);
  EXPECT_TRUE(hl->FindControl(0x3025)->checked);
  EXPECT_EQ(PressedButton, 0u);
}

TEST_F(ScreenBuilderTest, ListColumnsMakeAThousandEmptyRowsAndFillTheirCells) {
  BuildScreenTable(kBigList, kBuildReplace);
  HeadlessControl* list = hl->Control(ListViewControl);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->controlId, kListViewId);
  ASSERT_EQ(list->columnTitles.size(), 3u);
  EXPECT_EQ(list->columnTitles[0], "番号");
  EXPECT_EQ(list->columnTitles[2], "値");
  EXPECT_EQ(list->columnWidths[1], 120);
  // All three columns ask for 1000 rows, but the rows are made once; adding them per column would
  // give 3000.
  ASSERT_EQ(list->cells.size(), 1000u);
  for (const auto& row : list->cells) {
    ASSERT_EQ(row.size(), 3u);
    for (const std::string& cell : row) ASSERT_TRUE(cell.empty());
  }
  // Rows count from 0, so 999 is the last one.
  ASSERT_TRUE(hl->ClickListRow(999));
  EXPECT_EQ(ListSelection, 999u);

  // A second list on top replaces the first instead of leaving it behind.
  BuildScreenTable(kBigList, kBuildOnTop);
  // Counted over the backend's controls, because the registry has a single list slot and could not
  // show a list left behind.
  int lists = 0;
  for (auto& [h, c] : hl->controls) lists += c.kind == ControlKind::ListView;
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(hl->Control(ListViewControl)->cells.size(), 1000u);
}

TEST_F(ScreenBuilderTest, RemovingAScreenDestroysOnlyItsOwnControlsAndKeepsItsPixels) {
  BuildScreen(kScreenNewsBrowser, 0, kBuildReplace);
  BuildScreen(kScreenMainMenu, 0, kBuildOnTop);
  BuildScreenTable(kForm, kBuildOnTop);
  // Seven menu buttons and five controls of the form: two fields, two buttons and the list. The
  // column and the drawn shapes are not controls.
  ASSERT_EQ(hl->ControlCount(), 7u + 5u);
  int presents = hl->presentCount;

  BuildScreenTable(kForm, kBuildRemoveQuietly);
  EXPECT_EQ(hl->presentCount, presents);  // mode 3 presents nothing
  EXPECT_EQ(hl->ControlCount(), 7u);
  EXPECT_EQ(ListViewControl, 0u);
  EXPECT_EQ(EditControls[5], 0u);
  EXPECT_EQ(ButtonControls[0x10], 0u);
  // Slots 0 to 5 and 0xF1 are the menu's own; removing the form must not touch them.
  for (uint32_t id : {0u, 1u, 2u, 3u, 4u, 5u, 0xF1u}) EXPECT_NE(hl->FindControl(kButtonIdBase | id), nullptr) << id;
  EXPECT_EQ(ReadPixel(&BackSurface, 250, 150), 0x203040u);  // the form's fill stays drawn
  EXPECT_EQ(ReadPixel(&BackSurface, 100, 150), 0xFFFFFFu);
  EXPECT_NE(hl->Browser(NewsBrowserWindow), nullptr);

  // Mode 2 removes and presents the whole screen.
  BuildScreen(kScreenMainMenu, 0, kBuildRemove);
  EXPECT_EQ(hl->ControlCount(), 0u);
  EXPECT_EQ(hl->presentCount, presents + 1);
  EXPECT_EQ(hl->presents.back().x2, 799);
  // This pixel lies on the menu's group frame. Removal destroys controls but does not repaint, so
  // a caller that wants the drawing gone has to build over it.
  EXPECT_EQ(ReadPixel(&BackSurface, 400, 60), 0xFFFFFFu);
  EXPECT_NE(hl->Browser(NewsBrowserWindow), nullptr);

  // Removing what is no longer there is harmless.
  BuildScreen(kScreenMainMenu, 0, kBuildRemoveQuietly);
  EXPECT_EQ(hl->ControlCount(), 0u);
}

TEST_F(ScreenBuilderTest, ABuildOnTopWithATakenSlotReplacesTheOldControl) {
  BuildScreen(kScreenMainMenu, 0, kBuildReplace);
  ControlHandle old = ButtonControls[0];
  constexpr ScreenElement kOther[] = {
      {"別", kPushButton, 0, 500, 500, 50, 20, 0, 0, 0},
      {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  BuildScreenTable(kOther, kBuildOnTop);
  // The old handle no longer finds anything, so the button was destroyed and not just dropped from
  // its slot.
  EXPECT_EQ(hl->Control(old), nullptr);
  // Seven buttons, less the replaced one, plus the new one.
  EXPECT_EQ(hl->ControlCount(), 7u);
  EXPECT_EQ(TextOf(0x3000), "別");
  // A button left without a slot would survive this teardown, so a count of 0 confirms that none
  // was lost.
  BuildScreen(kScreenBlank, 0, kBuildReplace);
  EXPECT_EQ(hl->ControlCount(), 0u);
}

TEST_F(ScreenBuilderTest, UnknownKindsDoNothing) {
  Paint(0x000000);
  BuildScreenTable(kOddKinds, kBuildOnTop);
  EXPECT_EQ(hl->ControlCount(), 0u);
  EXPECT_EQ(hl->browsers.size(), 0u);
  // The elements would cover 10 by 10 pixels from the corner; the 12 by 12 area also catches an
  // edge drawn just outside.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(ReadPixel(&BackSurface, x, y), 0u);
}

TEST(WebAddressTest, HostSettingFormsAddressesOrNone) {
  struct Case {
    const char* host;
    const char* address;  // nullptr: no address
  };
  const Case cases[] = {
      {"example.org", "http://example.org/Harmodan/park.cgi"},
      {"  example.org/ \n", "http://example.org/Harmodan/park.cgi"},
      {"127.0.0.1:8080", "http://127.0.0.1:8080/Harmodan/park.cgi"},
      {"https://example.org", "https://example.org/Harmodan/park.cgi"},
      {"http://example.org:81/", "http://example.org:81/Harmodan/park.cgi"},
      {"", nullptr},
      {"   ", nullptr},
      {"https://", nullptr},
      {"ftp://example.org", nullptr},
      {"file:///etc", nullptr},
      {"exa mple.org", nullptr},
      {"example.org/x?y", nullptr},
      {"user@example.org", nullptr},
      {"[::1]:8080", "http://[::1]:8080/Harmodan/park.cgi"},
      {"example.org:", nullptr},
      {"example.org:80x", nullptr},
  };
  for (const Case& c : cases) {
    SetWebHost(c.host);
    // Starts with text in the buffer so that a refused host is seen to empty it and not just to
    // return false.
    char out[300] = "junk";
    bool ok = FormWebAddress(kPlazaPagePath, out, sizeof out);
    EXPECT_EQ(ok, c.address != nullptr) << c.host;
    EXPECT_STREQ(out, c.address != nullptr ? c.address : "") << c.host;
  }
  std::string longHost(300, 'a');
  SetWebHost(longHost.c_str());
  // A longer host is cut to 255 characters, so the setting is kept in part and not refused.
  EXPECT_EQ(std::strlen(WebHost), 255u);
  char small[16];
  // The cut host is still far longer than 16 bytes; the call fails and leaves an empty string,
  // never part of an address.
  EXPECT_FALSE(FormWebAddress(kPlazaPagePath, small, sizeof small));
  EXPECT_STREQ(small, "");
  // WebHost is global, so it is cleared for the tests that run after this one.
  SetWebHost("");
}

}  // namespace
