// Undo and redo in the editor, driven through the real editor mode on the
// headless backend: edits on several screens taken back and forth step by
// step (the version 33 bytes compared after each), the screen showing the
// restored values, typed text that keeps the field's own undo, the limit of
// the history, redo cleared by a new change, a save that keeps the history
// and a new scenario that clears it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/input.h"
#include "editor/character_editor.h"
#include "editor/edit_history.h"
#include "editor/editor_flow.h"
#include "editor/editor_frame.h"
#include "editor/editor_menu_screen.h"
#include "editor/event_editor.h"
#include "editor/line_dialog_kit.h"
#include "editor/map_editor.h"
#include "editor/settings_editor.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ScenarioNow() {
  ScenarioBytes b = WriteScenarioBytes(nullptr);
  return Bytes(b.data.get(), b.data.get() + b.size);
}

constexpr uint32_t kUndoButton = 0x3000 | kEditUndo;
constexpr uint32_t kRedoButton = 0x3000 | kEditRedo;
constexpr uint32_t kTitleField = 0xB0, kStartYearField = 0, kBattleDaysField = 0x50, kCapitalFallLabel = 0x10;

class EditorUndoTest : public EditorFlowTest {
 protected:
  void SetUp() override { OpenNewScenario("editor_undo", "undo.hmd"); }
  void ClickRow(int row) {
    ASSERT_TRUE(hl->ClickListRow(row));
    RunMainLoop(2);
  }
  void ClickMap(int x, int y) {
    hl->MouseDown(x, y);
    RunMainLoop(1);
    hl->MouseUp(x, y);
    RunMainLoop(1);
  }
  void Undo(uint32_t control = 0) {
    ASSERT_TRUE(hl->PressUndoKey(control));
    RunMainLoop(4);
  }
  void Redo(uint32_t control = 0) {
    ASSERT_TRUE(hl->PressRedoKey(control));
    RunMainLoop(4);
  }
  bool Enabled(uint32_t control) {
    HeadlessControl* c = hl->FindControl(control);
    return c != nullptr && c->enabled;
  }
  std::string Cell(int row, int column) { return hl->FindControl(kListViewId)->cells.at(row).at(column); }
  // The event index as built from the events as they are now.
  bool EventIndexIsCurrent() {
    uint16_t start[257];
    uint8_t byKind[kEventCount];
    std::memcpy(start, EventKindStart, sizeof start);
    std::memcpy(byKind, EventsByKind, sizeof byKind);
    RebuildEventIndex();
    return std::memcmp(start, EventKindStart, sizeof start) == 0 &&
           std::memcmp(byKind, EventsByKind, sizeof byKind) == 0;
  }
};

TEST_F(EditorUndoTest, EditsOnFourScreensGoBackAndForthByteForByte) {
  std::vector<Bytes> states{ScenarioNow()};
  auto stepped = [&] {
    states.push_back(ScenarioNow());
    EXPECT_EQ(UndoableEditCount(), states.size() - 1) << "after state " << states.size() - 1;
  };
  EXPECT_FALSE(Enabled(kUndoButton));
  EXPECT_FALSE(Enabled(kRedoButton));

  // Characters: a name typed key by key is one step, a number another.
  Press(kEditCharacters);
  ClickRow(3);
  for (const char* typed : {"織", "織田", "織田信長"}) Type(1, typed);
  stepped();
  Type(2, "95");
  stepped();
  Press(kButtonBackToMenu);

  // Map: a country placed by a click, then a route with its way back.
  Press(kEditMap);
  Press(4);
  ClickMap(kMapEditorX + 120, kMapEditorY + 200);
  ASSERT_EQ(Countries[4].x, 120u);
  stepped();
  Type(kMapRouteEdits, "5");
  Press(kMapSetRoutes);
  ASSERT_EQ(Countries[5].routes[0], 4u);
  stepped();
  Press(kButtonBackToMenu);

  // Game settings: an option at once, the typed title on leaving.
  Press(kEditSettings);
  Press(0x11);
  ASSERT_EQ(Settings.capitalFallRule, 1);
  stepped();
  Type(kTitleField, "天下統一");
  EXPECT_EQ(UndoableEditCount(), states.size() - 1) << "typed, not stored yet";
  Press(kButtonBackToMenu);
  stepped();

  // Events: the trigger of event 1 by the chooser, then a line deleted.
  Press(kEditEvents);
  ClickRow(1);
  Press(0);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  Press(kLineEditButton);
  Press(kChooserButtonBase + static_cast<uint32_t>(TriggerOpening));
  ASSERT_EQ(Events[1].lines[0].kind, static_cast<uint32_t>(TriggerOpening));
  stepped();
  ClickRow(1);
  Press(kLineDeleteButton);
  stepped();
  Press(kButtonBack);
  Press(kButtonBackToMenu);
  ASSERT_EQ(states.size(), 9u);
  for (size_t i = 1; i < states.size(); ++i) EXPECT_NE(states[i], states[i - 1]) << i;

  // Back to the start with the key on the menu, each state in turn.
  ASSERT_TRUE(Enabled(kUndoButton));
  for (size_t k = states.size() - 1; k > 0; --k) {
    Undo();
    EXPECT_EQ(ScenarioNow(), states[k - 1]) << "undo to state " << k - 1;
    EXPECT_TRUE(EventIndexIsCurrent()) << k;
  }
  EXPECT_FALSE(Enabled(kUndoButton));
  EXPECT_TRUE(Enabled(kRedoButton));
  Undo();
  EXPECT_EQ(ScenarioNow(), states[0]) << "nothing more to undo";

  // Forward again, by the key and the button in turn.
  for (size_t k = 1; k < states.size(); ++k) {
    if (k % 2 == 1) {
      Redo();
    } else {
      ASSERT_TRUE(hl->ClickControl(kRedoButton));
      RunMainLoop(2);
    }
    EXPECT_EQ(ScenarioNow(), states[k]) << "redo to state " << k;
    EXPECT_TRUE(EventIndexIsCurrent()) << k;
  }
  EXPECT_FALSE(Enabled(kRedoButton));
  ASSERT_TRUE(hl->ClickControl(kUndoButton));
  RunMainLoop(2);
  EXPECT_EQ(ScenarioNow(), states[states.size() - 2]) << "the undo button";
}

TEST_F(EditorUndoTest, TheScreenOnShowShowsTheRestoredValues) {
  // The country form: the edit was stored at once, so the key in the field
  // takes it back from the table, the form and the list.
  Press(kEditCountries);
  ClickRow(2);
  uint32_t gold = Countries[2].gold;
  Type(2, "900");
  ASSERT_EQ(Countries[2].gold, 900u);
  Undo(0x2000 | 2);
  EXPECT_EQ(Countries[2].gold, gold);
  EXPECT_EQ(Field(2), std::to_string(gold));
  EXPECT_EQ(Cell(2, 2), std::to_string(gold));
  EXPECT_EQ(EditorSelection, 2u);
  Redo(0x2000 | 2);
  EXPECT_EQ(Countries[2].gold, 900u);
  EXPECT_EQ(Field(2), "900");
  Press(kButtonBackToMenu);

  // The map: a placed country taken off again, its position fields empty.
  Press(kEditMap);
  Press(7);
  ClickMap(kMapEditorX + 50, kMapEditorY + 60);
  ASSERT_EQ(Field(kMapX), "50");
  Undo();
  EXPECT_FALSE(IsPlaced(Countries[7]));
  EXPECT_EQ(Field(kMapX), "");
  EXPECT_EQ(EditorSelection, 7u);
  Redo();
  EXPECT_EQ(Countries[7].x, 50u);
  EXPECT_EQ(Field(kMapY), "60");
}

TEST_F(EditorUndoTest, TypedTextNotYetStoredKeepsTheFieldsOwnUndo) {
  Press(kEditSettings);
  std::string year = Field(kStartYearField);
  Press(0x11);  // "そのまま": stored at once
  ASSERT_EQ(UndoableEditCount(), 1u);

  // In the field that holds typed text, the key undoes the typing only.
  Type(kStartYearField, "1600");
  Undo(0x2000 | kStartYearField);
  EXPECT_EQ(Field(kStartYearField), year);
  EXPECT_EQ(Settings.capitalFallRule, 1);
  EXPECT_EQ(UndoableEditCount(), 1u);
  Redo(0x2000 | kStartYearField);
  EXPECT_EQ(Field(kStartYearField), "1600");

  // Typed and the key at once, in one pass: the typing is taken first, so the
  // key is still the field's own.
  std::string days = Field(kBattleDaysField);
  ASSERT_TRUE(hl->TypeInto(0x2000 | kBattleDaysField, "7"));
  Undo(0x2000 | kBattleDaysField);
  EXPECT_EQ(Field(kBattleDaysField), days);
  EXPECT_EQ(Settings.capitalFallRule, 1);
  EXPECT_EQ(UndoableEditCount(), 1u);

  // Elsewhere the key takes back the stored option; the screen shows the
  // restored option and keeps what was typed.
  // A character Shift-JIS cannot hold stays as typed, for the user to mend.
  const std::string kept = "\xE9\xA1\x8C\xF0\x9F\x99\x82";  // 題 and a face
  ASSERT_TRUE(hl->TypeUtf8Into(0x2000 | kTitleField, kept));
  RunMainLoop(1);
  Undo();
  EXPECT_EQ(Settings.capitalFallRule, 0);
  EXPECT_EQ(Field(kCapitalFallLabel), "全ての所有国奪取");
  EXPECT_EQ(Field(kStartYearField), "1600");
  EXPECT_EQ(hl->FindControl(0x2000 | kTitleField)->typedUtf8, kept);
  Type(kTitleField, "題");
  Press(kButtonBackToMenu);
  EXPECT_EQ(Settings.startYear, 1600u);
  EXPECT_STREQ(Settings.title, "題");
}

TEST_F(EditorUndoTest, LimitRedoClearedSaveKeepsNewScenarioClears) {
  Press(kEditCountries);
  ClickRow(0);
  // Two fields in turn: each typing is a change of its own.
  Bytes afterFive;
  for (int i = 0; i < 105; ++i) {
    Type(2 + static_cast<uint32_t>(i % 2), std::to_string(1000 + i));
    if (i == 4) afterFive = ScenarioNow();
  }
  EXPECT_EQ(UndoableEditCount(), kEditHistoryLimit);
  Bytes last = ScenarioNow();
  for (size_t i = 0; i < kEditHistoryLimit; ++i) {
    ASSERT_TRUE(hl->PressUndoKey());
    RunMainLoop(1);
  }
  RunMainLoop(3);
  EXPECT_EQ(ScenarioNow(), afterFive) << "the oldest five are gone";
  EXPECT_FALSE(CanUndoEdit());
  Undo();
  EXPECT_EQ(ScenarioNow(), afterFive);

  // A new change after some undos: nothing is left to redo.
  for (int i = 0; i < 3; ++i) Redo();
  EXPECT_EQ(RedoableEditCount(), kEditHistoryLimit - 3);
  Type(4, "77");
  EXPECT_EQ(RedoableEditCount(), 0u);
  Bytes changed = ScenarioNow();
  Redo();
  EXPECT_EQ(ScenarioNow(), changed);
  Press(kButtonBackToMenu);

  // A save keeps the history; the unsaved state follows undo and redo.
  size_t steps = UndoableEditCount();
  Press(kEditSave);
  EXPECT_EQ(UndoableEditCount(), steps);
  EXPECT_FALSE(ScenarioHasUnsavedChanges());
  Undo();
  EXPECT_TRUE(ScenarioHasUnsavedChanges());
  Redo();
  EXPECT_FALSE(ScenarioHasUnsavedChanges());
  EXPECT_EQ(ScenarioNow(), changed);

  // Another scenario starts with no history.
  hl->fileDialogAnswers.push_back(folder + "second.hmd");
  ASSERT_EQ(CreateScenario(), 1);
  EnterEditor();
  RunMainLoop(2);
  EXPECT_EQ(UndoableEditCount(), 0u);
  EXPECT_EQ(RedoableEditCount(), 0u);
  EXPECT_FALSE(Enabled(kUndoButton));
}

TEST_F(EditorUndoTest, AStepIsOneActionAndHoldsOnlyWhatChanged) {
  Press(kEditCharacters);
  ClickRow(8);
  std::string name = Field(1);
  size_t before = EditHistoryBytes();
  // Typed and typed back: nothing to undo.
  Type(1, name + "x");
  Type(1, name);
  EXPECT_EQ(UndoableEditCount(), 0u);
  // Tab between two typings of one field: two steps.
  Type(1, "甲");
  ASSERT_TRUE(hl->PressTab(0x2000 | 1));
  RunMainLoop(1);
  Type(1, "甲乙");
  EXPECT_EQ(UndoableEditCount(), 2u);
  // A step holds the changed bytes, not a copy of a table.
  EXPECT_LT(EditHistoryBytes() - before, 1024u);

  // While a chooser of the event editor is open, the tables stay as they are.
  Press(kButtonBackToMenu);
  Press(kEditEvents);
  ClickRow(2);
  Press(0);
  ClickRow(3);
  Press(kLineEditButton);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kKindChooserPoll));
  Bytes now = ScenarioNow();
  Undo();
  EXPECT_EQ(SubState, static_cast<uint32_t>(kKindChooserPoll));
  EXPECT_EQ(ScenarioNow(), now);
  EXPECT_EQ(UndoableEditCount(), 2u);
}

TEST_F(EditorUndoTest, ALineBuiltByADialogIsOneStepShownAgainInTheLineEditor) {
  Press(kEditEvents);
  ClickRow(10);
  Press(0);
  ClickRow(1);
  Bytes before = ScenarioNow();
  Press(kLineEditButton);
  Press(kChooserButtonBase + static_cast<uint32_t>(LineKind::FaceImage));
  Press(kDialogAnswer);  // "表示"
  Type(kDialogField, "12");
  EXPECT_EQ(UndoableEditCount(), 0u) << "a dialog's answers are no change yet";
  Press(kDialogDecide);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  ASSERT_EQ(Events[10].lines[1].kind, LineKind::FaceImage);
  std::string built = Cell(1, 2);
  Bytes after = ScenarioNow();
  EXPECT_EQ(UndoableEditCount(), 1u);

  Undo();
  EXPECT_EQ(ScenarioNow(), before);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  EXPECT_NE(Cell(1, 2), built) << "the row shows the line as it was";
  Redo();
  EXPECT_EQ(ScenarioNow(), after);
  EXPECT_EQ(Cell(1, 2), built);
}

}  // namespace
