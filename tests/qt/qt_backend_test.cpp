// The Qt backend records input as the window and its controls report it, and
// shows BackSurface the right way up.
#include "platform/qt/qt_backend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "base/input.h"
#include "gfx/surface.h"

namespace {

// The cases create real widgets through the backend, send them synthetic mouse, key and input
// method events, and read the shared input variables that the game code would poll. The fixture
// installs the backend and a window and then clears the input state, so each case starts with
// nothing recorded; on the way out the window goes before the backend is uninstalled. Presses and
// edits are recorded without the id's leading digit, 0x3007 as 7 and 0x2010 as 0x10, whereas
// TabControl holds the whole id.
class QtBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPlatformBackend(&backend);
    ASSERT_TRUE(backend.CreateMainWindow("WND_MAIN", "title", 0, 800, 600, -1, -1));
    ResetInput();
  }
  void TearDown() override {
    backend.DestroyMainWindow();
    SetPlatformBackend(nullptr);
  }
  QtBackend backend;
};

TEST_F(QtBackendTest, WindowHasTheFixedClientArea) {
  QWidget* w = backend.Window();
  EXPECT_EQ(w->width(), 800);
  EXPECT_EQ(w->height(), 600);
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_EQ(w->objectName(), QStringLiteral("WND_MAIN"));
}

TEST_F(QtBackendTest, ButtonClickSetsPressedButton) {
  ControlHandle h = backend.CreateControl(ControlKind::PushButton, 0x3007, 30, 80, 200, 30, "Start", false, true);
  auto* button = qobject_cast<QPushButton*>(backend.Widget(h));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->geometry(), QRect(30, 80, 200, 30));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(PressedButton, 7u);
}

TEST_F(QtBackendTest, TypingSetsEditedFieldButProgramTextDoesNot) {
  ControlHandle h = backend.CreateControl(ControlKind::Edit, 0x2010, 10, 10, 100, 20, "", false, true);
  auto* edit = qobject_cast<QLineEdit*>(backend.Widget(h));
  ASSERT_NE(edit, nullptr);
  // Text set by the program must not look like an edit by the user, so EditedField has to stay
  // empty until keys arrive.
  backend.SetControlText(h, "abc");
  EXPECT_EQ(EditedField, kNone);
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("12"));
  EXPECT_EQ(EditedField, 0x10u);
  char buffer[16];
  // The length is returned in bytes without the terminator; the typed "12" follows the "abc"
  // already there.
  EXPECT_EQ(backend.GetControlText(h, buffer, sizeof buffer), 5u);
  EXPECT_STREQ(buffer, "abc12");

  // Japanese arrives through the input method and comes back as Shift-JIS.
  EditedField = kNone;
  edit->clear();
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("\xE5\xB7\xA5\xE6\x88\xBF"));  // two kanji
  QApplication::sendEvent(edit, &commit);
  EXPECT_EQ(EditedField, 0x10u);
  // Two kanji at two bytes each give 4. The size passed in includes the terminator, so a size of 4
  // leaves 3 bytes: the first kanji fits, the second does not, and the result is 2.
  EXPECT_EQ(backend.GetControlText(h, buffer, sizeof buffer), 4u);
  EXPECT_EQ(static_cast<unsigned char>(buffer[0]), 0x8Du);  // Shift-JIS lead byte of the first kanji
  // A buffer too small for the second kanji cuts before it, never inside it.
  EXPECT_EQ(backend.GetControlText(h, buffer, 4), 2u);
}

// A character Shift-JIS has no form for reads as "?" and is reported; the
// field's own text stays whole for a screen built again.
TEST_F(QtBackendTest, TypedTextShiftJisCannotHoldIsReportedAndKeptWhole) {
  ControlHandle h = backend.CreateControl(ControlKind::Edit, 0x2010, 10, 10, 100, 20, "", false, true);
  auto* edit = qobject_cast<QLineEdit*>(backend.Widget(h));
  ASSERT_NE(edit, nullptr);
  const char* typed = "a\xF0\x9F\x98\x80\xE5\xB7\xA5";  // "a", an emoji, a kanji
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8(typed));
  QApplication::sendEvent(edit, &commit);
  char buffer[16];
  TextLoss loss;
  EXPECT_EQ(backend.GetControlText(h, buffer, sizeof buffer, &loss), 4u);
  EXPECT_EQ(std::string(buffer, 2), "a?");
  EXPECT_EQ(loss.codePoint, 0x1F600u);
  EXPECT_EQ(loss.position, 2u);
  EXPECT_EQ(backend.GetControlTextUtf8(h, buffer, sizeof buffer), 8u);
  EXPECT_STREQ(buffer, typed);
  backend.SetControlText(h, "");
  backend.SetControlTextUtf8(h, typed);
  EXPECT_EQ(edit->text(), QString::fromUtf8(typed));
  backend.SetControlText(h, "abc");
  backend.GetControlText(h, buffer, sizeof buffer, &loss);
  EXPECT_FALSE(loss.Lossy());
}

TEST_F(QtBackendTest, TabIsRecordedAndNeverMovesTheFocus) {
  ControlHandle a = backend.CreateControl(ControlKind::Edit, 0x2001, 10, 10, 100, 20, "a", false, true);
  ControlHandle b = backend.CreateControl(ControlKind::Edit, 0x2002, 10, 40, 100, 20, "b", false, true);
  ControlHandle button = backend.CreateControl(ControlKind::PushButton, 0x3003, 10, 70, 100, 20, "c", false, true);
  QWidget* edit = backend.Widget(a);
  backend.Window()->activateWindow();
  edit->setFocus();
  // The focus change takes effect only once the window is active and pending events have run, and
  // the check on focusWidget below depends on it.
  QApplication::processEvents();
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(TabControl, 0x2001u);
  // The second edit is there as the place Tab would normally go; the focus must stay and no tab
  // character may enter the text.
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(qobject_cast<QLineEdit*>(edit)->text(), QStringLiteral("a"));
  QTest::keyClick(backend.Widget(button), Qt::Key_Tab);
  EXPECT_EQ(TabControl, 0x3003u);
  (void)b;
}

TEST_F(QtBackendTest, ListClicksOnRowsOnly) {
  ControlHandle list = backend.CreateControl(ControlKind::ListView, 0x1000, 10, 10, 300, 300, "", false, false);
  backend.ListInsertColumn(list, 0, "id", 50);
  backend.ListInsertColumn(list, 1, "name", 100);
  // Column 0 is filled in every row because the click position below is taken from a cell's item,
  // which has to exist.
  for (int r = 0; r < 3; ++r) {
    backend.ListInsertRow(list, r);
    backend.ListSetCell(list, r, 0, "x");
  }
  auto* table = qobject_cast<QTableWidget*>(backend.Widget(list));
  ASSERT_NE(table, nullptr);
  QRect second = table->visualItemRect(table->item(1, 0));
  // Clicks go to the viewport, the inner widget that shows the rows and receives their mouse
  // events.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(ListSelection, 1u);
  // This point lies near the bottom of the list, below its three rows, so the selection must keep
  // the row clicked before.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(20, table->viewport()->height() - 5));
  EXPECT_EQ(ListSelection, 1u);
}

TEST_F(QtBackendTest, RadioGroupsFollowTheStartFlag) {
  // The flag after the label starts a new group: the first two buttons form one group and the
  // third is alone in the second.
  ControlHandle r1 = backend.CreateControl(ControlKind::RadioButton, 0x3000, 10, 10, 100, 20, "a", true, false);
  ControlHandle r2 = backend.CreateControl(ControlKind::RadioButton, 0x3011, 10, 30, 100, 20, "b", false, false);
  ControlHandle r3 = backend.CreateControl(ControlKind::RadioButton, 0x3020, 10, 50, 100, 20, "c", true, false);
  // A click at the far right of the rectangle, away from the label, counts.
  QTest::mouseClick(backend.Widget(r1), Qt::LeftButton, {}, QPoint(95, 10));
  // A click in the second group must leave the first group's choice alone; only the click on the
  // second button afterwards clears the first.
  QTest::mouseClick(backend.Widget(r3), Qt::LeftButton, {}, QPoint(95, 10));
  EXPECT_TRUE(backend.GetControlCheck(r1));
  QTest::mouseClick(backend.Widget(r2), Qt::LeftButton, {}, QPoint(95, 10));
  EXPECT_FALSE(backend.GetControlCheck(r1));
  EXPECT_TRUE(backend.GetControlCheck(r2));
  EXPECT_TRUE(backend.GetControlCheck(r3));
  EXPECT_EQ(PressedButton, 0x11u);
}

TEST_F(QtBackendTest, MousePressReleaseAndDoubleClickOnTheWindow) {
  QWidget* w = backend.Window();
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, 200));
  EXPECT_EQ(ClickPos.x, 100);
  EXPECT_EQ(ClickPos.y, 200);
  EXPECT_FALSE(DoubleClick);
  backend.ProcessEvents();  // a pass: the mode step after it has seen the press
  QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(100, 200));
  EXPECT_EQ(ClickTick, kNoClick);
  // The second click of a double click arrives as a double-click event.
  QPointF at(100, 200);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(w, &dbl);
  EXPECT_TRUE(DoubleClick);
  EXPECT_NE(ClickTick, kNoClick);
  backend.ProcessEvents();
  QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(100, 200));
  EXPECT_FALSE(DoubleClick);
  EXPECT_EQ(ClickTick, kNoClick);
  QTest::mousePress(w, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_NE(RightClickTick, 0u);
}

// Space and Escape on the window itself ask for the spectator's pause; other
// keys do not.
TEST_F(QtBackendTest, SpaceAndEscapeOnTheWindowAskForThePause) {
  QWidget* w = backend.Window();
  QTest::keyClick(w, Qt::Key_A);
  EXPECT_FALSE(PauseKeyPressed);
  QTest::keyClick(w, Qt::Key_Space);
  EXPECT_TRUE(PauseKeyPressed);
  PauseKeyPressed = false;
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_TRUE(PauseKeyPressed);
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z are recorded with the control that had the
// focus, wherever they are typed; an edit field undoes its typing only when
// the program asks, and a text set by the program starts its undo afresh.
TEST_F(QtBackendTest, UndoAndRedoKeysAreRecordedAndTheFieldUndoesOnlyWhenAsked) {
  ControlHandle h = backend.CreateControl(ControlKind::Edit, 0x2010, 10, 10, 100, 20, "", false, true);
  ControlHandle button = backend.CreateControl(ControlKind::PushButton, 0x3004, 10, 70, 100, 20, "b", false, true);
  auto* edit = qobject_cast<QLineEdit*>(backend.Widget(h));
  backend.SetControlText(h, "300");
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("1"));
  ASSERT_EQ(edit->text(), QStringLiteral("3001"));
  const struct {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    uint32_t recorded;
  } keys[] = {{Qt::ControlModifier, Qt::Key_Z, kHistoryKeyUndo},
              {Qt::ControlModifier, Qt::Key_Y, kHistoryKeyRedo},
              {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, kHistoryKeyRedo}};
  for (const auto& k : keys) {
    HistoryKey = kHistoryKeyNone;
    QTest::keyClick(edit, k.key, k.modifiers);
    EXPECT_EQ(HistoryKey, k.recorded) << k.key;
    EXPECT_EQ(HistoryKeyControl, 0x2010u);
    EXPECT_EQ(edit->text(), QStringLiteral("3001")) << "the field does not undo by itself";
  }
  HistoryKey = kHistoryKeyNone;
  QTest::keyClick(backend.Widget(button), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(HistoryKey, kHistoryKeyUndo);
  EXPECT_EQ(HistoryKeyControl, 0x3004u);
  // The list leaves the keys to the window, which names the list.
  ControlHandle list = backend.CreateControl(ControlKind::ListView, 0x1000, 200, 10, 300, 300, "", false, false);
  QWidget* table = backend.Widget(list);
  backend.Window()->activateWindow();
  table->setFocus();
  QApplication::processEvents();
  HistoryKey = kHistoryKeyNone;
  QTest::keyClick(table, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(HistoryKey, kHistoryKeyRedo);
  ASSERT_EQ(QApplication::focusWidget(), table);
  EXPECT_EQ(HistoryKeyControl, 0x1000u);
  QTest::keyClick(backend.Window(), Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(HistoryKey, kHistoryKeyRedo) << "Alt+Z is no undo";

  // Asked, the field takes its typing back and forth, reported as an edit.
  EditedField = kNone;
  EXPECT_TRUE(backend.UndoInControl(h, false));
  EXPECT_EQ(edit->text(), QStringLiteral("300"));
  EXPECT_EQ(EditedField, 0x10u);
  EXPECT_FALSE(backend.UndoInControl(h, false));
  EXPECT_TRUE(backend.UndoInControl(h, true));
  EXPECT_EQ(edit->text(), QStringLiteral("3001"));
  backend.SetControlText(h, "42");
  EXPECT_FALSE(backend.UndoInControl(h, false));
  EXPECT_FALSE(backend.UndoInControl(button, false));
}

// A press and its release that arrive in the same pass of the event queue
// (a quick click, a tap, a click while a step was busy) are one click: the
// press stays visible to the mode step after that pass and is cleared by the
// next pass.
TEST_F(QtBackendTest, PressAndReleaseInOnePassStayUntilTheNextPass) {
  QWidget* w = backend.Window();
  backend.ProcessEvents();
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(40, 60));
  QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(40, 60));
  EXPECT_NE(ClickTick, kNoClick);
  EXPECT_EQ(ClickPos.x, 40);
  EXPECT_EQ(ClickPos.y, 60);
  backend.ProcessEvents();
  EXPECT_EQ(ClickTick, kNoClick);
}

// The loop's idle wait handles the events that end it: a click that arrives
// while the loop waits is still one click for the step after the wait, and
// the wait ends at its deadline when nothing arrives.
TEST_F(QtBackendTest, ClickDuringTheIdleWaitReachesTheNextStep) {
  QWidget* w = backend.Window();
  for (int i = 0; i < 20; ++i) backend.ProcessEvents();
  // A press and its release queued while the loop sleeps.
  QTimer::singleShot(20, w, [w] {
    const QPointF at(30, 70);
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {}));
  });
  // A wait ends at the first event; the one that handles the click is the last.
  uint32_t start = backend.TickCount();
  while (ClickTick == kNoClick && backend.TickCount() - start < 1000) backend.WaitForEvents(2000);
  EXPECT_LT(backend.TickCount() - start, 1000u);  // the click ended the wait, not its 2 s
  backend.ProcessEvents();                        // the top of the pass after the wait
  EXPECT_NE(ClickTick, kNoClick);
  EXPECT_EQ(ClickPos.x, 30);
  backend.ProcessEvents();
  EXPECT_EQ(ClickTick, kNoClick);
  start = backend.TickCount();
  backend.WaitForEvents(30);
  uint32_t waited = backend.TickCount() - start;
  EXPECT_GE(waited, 29u);
  EXPECT_LT(waited, 1000u);
}

TEST_F(QtBackendTest, PresentShowsTheSurfaceTheRightWayUp) {
  Surface back;
  ASSERT_EQ(CreateSurface(&back, 800, 600, 24), 1);
  // Corner coordinates are inclusive, so each band is ten rows high and the rows 5 and 595 sampled
  // below lie inside them. Two colours at opposite ends reveal a flipped picture as well as
  // swapped red and blue.
  DrawShape(&back, 0, 0, 799, 9, 0xFF0000, kShapeFill);      // red band at the top
  DrawShape(&back, 0, 590, 799, 599, 0x0000FF, kShapeFill);  // blue band at the bottom
  backend.Present(back, 0, 0, 799, 599);
  QImage shown = backend.Window()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(400, 5), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(400, 595), QColor(0, 0, 255));
  EXPECT_EQ(shown.pixelColor(400, 300), QColor(0, 0, 0));
  // TearDown calls this again, so destroying a window that is already gone must do no harm.
  backend.DestroyMainWindow();  // the window must not keep painting a freed surface
  DestroySurface(&back);
}

TEST_F(QtBackendTest, ProgramCheckingRadiosBehavesAsHeadless) {
  ControlHandle a = backend.CreateControl(ControlKind::RadioButton, 0x3010, 10, 10, 100, 20, "a", false, false);
  ControlHandle b = backend.CreateControl(ControlKind::RadioButton, 0x3011, 10, 30, 100, 20, "b", false, false);
  backend.SetControlCheck(a, true);
  backend.SetControlCheck(b, true);
  EXPECT_FALSE(backend.GetControlCheck(a)) << "checking one unchecks the others of its group";
  // The program can uncheck the checked one, leaving the group with none.
  backend.SetControlCheck(b, false);
  EXPECT_FALSE(backend.GetControlCheck(a));
  EXPECT_FALSE(backend.GetControlCheck(b));
  QTest::mouseClick(backend.Widget(a), Qt::LeftButton, {}, QPoint(95, 10));
  EXPECT_TRUE(backend.GetControlCheck(a));
}

// A radio button stands on a box of the button face colour: on the black
// screen of the editor its dark label would otherwise not show.
TEST_F(QtBackendTest, ARadioButtonShowsItsLabelOnTheBlackScreen) {
  Surface back;
  ASSERT_EQ(CreateSurface(&back, 800, 600, 24), 1);
  backend.Present(back, 0, 0, 799, 599);
  ControlHandle r = backend.CreateControl(ControlKind::RadioButton, 0x3010, 10, 10, 160, 22, "label", true, false);
  QImage shown = backend.Window()->grab().toImage();
  QColor face = backend.Widget(r)->palette().color(QPalette::Button);
  EXPECT_EQ(shown.pixelColor(160, 20), face) << "the box, away from the label";
  EXPECT_NE(shown.pixelColor(160, 20), QColor(0, 0, 0));
  EXPECT_EQ(shown.pixelColor(300, 20), QColor(0, 0, 0)) << "the screen beside it";
  backend.DestroyMainWindow();
  DestroySurface(&back);
}

TEST_F(QtBackendTest, AClickOnTheDrawnScreenLeavesTheFocusInTheEditField) {
  backend.Window()->activateWindow();
  ControlHandle h = backend.CreateControl(ControlKind::Edit, 0x2010, 600, 10, 100, 20, "", false, true);
  QWidget* edit = backend.Widget(h);
  backend.FocusControl(h);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  QTest::mouseClick(backend.Window(), Qt::LeftButton, {}, QPoint(200, 200));
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_NE(ClickPos.x, -1) << "the press itself is recorded";
}

TEST_F(QtBackendTest, ListKeysMoveTheSelectionAndSayItCameFromTheKeyboard) {
  ControlHandle list = backend.CreateControl(ControlKind::ListView, 0x1000, 10, 10, 300, 120, "", false, false);
  backend.ListInsertColumn(list, 0, "id", 50);
  for (int r = 0; r < 40; ++r) {
    backend.ListInsertRow(list, r);
    backend.ListSetCell(list, r, 0, "x");
  }
  auto* table = qobject_cast<QTableWidget*>(backend.Widget(list));
  ASSERT_NE(table, nullptr);
  backend.ListSelectRow(list, 2);
  EXPECT_EQ(ListSelection, kNone) << "a selection by the program is no input";
  table->setFocus();
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(ListSelection, 3u);
  EXPECT_TRUE(ListSelectionByKey);
  QTest::keyClick(table, Qt::Key_End);
  EXPECT_EQ(ListSelection, 39u);
  EXPECT_TRUE(table->visualItemRect(table->item(39, 0)).intersects(table->viewport()->rect()))
      << "the list scrolled to the row";
  QRect first = table->visualItemRect(table->item(38, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(ListSelection, 38u);
  EXPECT_FALSE(ListSelectionByKey);
}

}  // namespace
