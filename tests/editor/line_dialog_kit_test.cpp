// The line dialogs' kit on the headless backend: numbers read with their
// clamps and written back, value fields with event-variable and variable-ID
// references, and a dialog driven through the kind chooser.
#include "editor/line_dialog_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app_state.h"
#include "editor/editor_flow.h"
#include "editor/event_dialog_screens.h"
#include "editor/event_editor.h"
#include "scenario/tables.h"

namespace {

class LineDialogKitTest : public EditorFlowTest {
 protected:
  void SetUp() override {
    OpenNewScenario("line_dialog_kit", "kit.hmd");
    Press(7);  // "イベント設定"
    ASSERT_TRUE(hl->ClickListRow(10));
    RunMainLoop(2);
    Press(0);  // "編集": the line editor of event 10
    ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
    ASSERT_TRUE(hl->ClickListRow(1));
    RunMainLoop(2);
  }
  // "編集" on the selected row and the kind's button in the chooser.
  void ChooseKind(uint32_t kind) {
    Press(kLineEditButton);
    Press(kChooserButtonBase + kind);
  }
  bool FieldEnabled(uint32_t id) {
    HeadlessControl* c = hl->FindControl(0x2000 | id);
    return c != nullptr && c->enabled;
  }
};

TEST_F(LineDialogKitTest, NumbersAreClampedAndTheFieldShowsWhatIsStored) {
  scratchLine.kind = LineKind::Branch;
  AskQuestion(2, kScreenDialogBranch, 2);
  EXPECT_EQ(SubState, DialogSubState(LineKind::Branch, 2));
  EXPECT_EQ(CurrentQuestion(), 2u);
  struct Case {
    const char* typed;
    uint32_t high, low, stored;
    const char* shown;
  };
  for (const Case& c : {Case{"-5", 999, 0, 0, "0"}, Case{"", 999, 0, 0, "0"}, Case{"abc", 999, 0, 0, "0"},
                        Case{"42abc", 999, 0, 42, "42"}, Case{"1000", 999, 0, 999, "999"}, Case{"0", 12, 1, 1, "1"},
                        Case{"13", 12, 1, 12, "12"}, Case{" +7", 12, 1, 7, "7"}}) {
    Type(kDialogField, c.typed);
    EXPECT_EQ(ReadDialogNumber(kDialogField, c.high, c.low), c.stored) << c.typed;
    EXPECT_EQ(Field(kDialogField), c.shown) << c.typed;
  }
  Type(kDialogField, "1FFFFFF");
  EXPECT_EQ(ReadDialogHex(kDialogField, 0xFFFFFF), 0xFFFFFFu);
  EXPECT_EQ(Field(kDialogField), "ffffff");
  Type(kDialogField, "00ff80");
  EXPECT_EQ(ReadDialogHex(kDialogField, 0xFFFFFF), 0x00FF80u);
}

TEST_F(LineDialogKitTest, ValueFieldsHoldReferencesUntilConstantIsPressed) {
  scratchLine.kind = LineKind::Branch;
  AskQuestion(2, kScreenDialogBranch, 2);
  const ValueField f{kDialogField, kEventVariableButtons1, 500, kDialogField + 1, kEventVariableButtons2};
  struct Case {
    uint32_t button;
    const char* id;  // typed into the ID field first
    uint32_t stored;
    const char* shown;
  };
  for (const Case& c : {Case{0xE0, "", 0xF0000000, "イ変-1"}, Case{0xE2, "", 0xF0000002, "イ変-3"},
                        Case{0xE4, "7", 0xF1000007, "ゲ変-7"}, Case{0xE4, "1500", 0xF10003E7, "ゲ変-999"},
                        Case{0xE5, "150", 0xF2000063, "シ変-99"}, Case{0xE6, "-3", 0xF3000000, "リ変-0"}}) {
    ASSERT_TRUE(TakeValueButton(f, 0xE3));  // "定数" first, so the field takes the ID's reference afresh
    Type(kDialogField + 1, c.id);
    ASSERT_TRUE(TakeValueButton(f, c.button)) << std::hex << c.button;
    EXPECT_EQ(Field(kDialogField), c.shown);
    EXPECT_FALSE(FieldEnabled(kDialogField));
    EXPECT_TRUE(ValueFieldHoldsReference(f));
    // A disabled field keeps its reference whatever its text says.
    EXPECT_EQ(ReadValueField(f), c.stored) << c.shown;
  }
  EXPECT_EQ(Field(kDialogField + 1), "0") << "the ID field shows the clamped id";
  EXPECT_FALSE(TakeValueButton(f, kDialogDecide));
  EXPECT_FALSE(TakeValueButton(f, 0xE7));

  ASSERT_TRUE(TakeValueButton(f, 0xE3));  // "定数"
  EXPECT_EQ(Field(kDialogField), "");
  EXPECT_TRUE(FieldEnabled(kDialogField));
  EXPECT_EQ(ReadValueField(f), 0u);
  Type(kDialogField, "777");
  EXPECT_EQ(ReadValueField(f), 500u);
  EXPECT_EQ(Field(kDialogField), "500");

  // Opening with a stored operand: a reference as its label, disabled.
  PrefillValueField(f, 0xF2000005);
  EXPECT_EQ(Field(kDialogField), "シ変-5");
  EXPECT_FALSE(FieldEnabled(kDialogField));
  EXPECT_EQ(ReadValueField(f), 0xF2000005u);
  PrefillValueField(f, 12);
  EXPECT_EQ(Field(kDialogField), "12");
  EXPECT_TRUE(FieldEnabled(kDialogField));
  EXPECT_EQ(ReadValueField(f), 12u);

  // A new question starts with every field a constant.
  TakeValueButton(f, 0xE1);
  AskQuestion(2, kScreenDialogBranch, 2);
  EXPECT_FALSE(ValueFieldHoldsReference(f));
}

// A number changed by its clamp is shown in the field, and said in a box
// while the question it was typed into is still up; an in-range number and
// an empty field go on without a word.
TEST_F(LineDialogKitTest, AClampedNumberIsShownAndSaidBeforeTheNextQuestion) {
  struct Seen {
    std::string field, text;
    uint32_t subState;
  };
  std::vector<Seen> seen;
  hl->onMessageBox = [&](const HeadlessMessageBox& box) { seen.push_back({Field(kDialogField), box.text, SubState}); };
  struct Case {
    const char* typed;
    bool said;
    const char* shown;
  };
  uint32_t row = 1;
  for (const Case& c : {Case{"400", true, "299"}, Case{"-5", true, "0"}, Case{"99999999999", true, "299"},
                        Case{"299", false, "299"}, Case{"", false, "0"}}) {
    seen.clear();
    ASSERT_TRUE(hl->ClickListRow(static_cast<int>(row)));
    RunMainLoop(2);
    ChooseKind(LineKind::FaceImage);
    Press(kDialogAnswer);  // "表示"
    Type(kDialogField, c.typed);
    Press(kDialogDecide);
    ASSERT_EQ(seen.size(), c.said ? 1u : 0u) << c.typed;
    if (c.said) {
      EXPECT_EQ(seen[0].field, c.shown) << c.typed;
      EXPECT_EQ(seen[0].subState, DialogSubState(LineKind::FaceImage, 1)) << "the face question is still up";
      EXPECT_NE(seen[0].text.find(c.shown), std::string::npos) << c.typed;
    }
    EXPECT_EQ(Events[10].lines[row].op2, static_cast<uint32_t>(std::stoi(c.shown))) << c.typed;
    ++row;
  }
  hl->onMessageBox = nullptr;
}

// A dialog through the chooser: "表示" and the face id typed, or an event
// variable; "-5" stores 0; a new question replaces the one before it.
TEST_F(LineDialogKitTest, FaceImageDialogStoresTheClampedIdOrTheReference) {
  struct Case {
    const char* typed;
    uint32_t button;  // pressed before "決定", or 0
    uint32_t op2;
  };
  uint32_t row = 1;
  for (const Case& c : {Case{"-5", 0, 0}, Case{"400", 0, 299}, Case{"12", 0, 12}, Case{"12", 0xE1, 0xF0000001}}) {
    ASSERT_TRUE(hl->ClickListRow(static_cast<int>(row)));
    RunMainLoop(2);
    ChooseKind(LineKind::FaceImage);
    ASSERT_EQ(SubState, DialogSubState(LineKind::FaceImage, 0));
    Press(kDialogAnswer);  // "表示"
    ASSERT_EQ(SubState, DialogSubState(LineKind::FaceImage, 1));
    EXPECT_EQ(hl->FindControl(0x3000 | (kDialogAnswer + 1)), nullptr) << "the first question is gone";
    Type(kDialogField, c.typed);
    if (c.button != 0) Press(c.button);
    Press(kDialogDecide);
    ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll)) << c.typed;
    const EventLine& l = Events[10].lines[row];
    EXPECT_EQ(l.kind, LineKind::FaceImage);
    EXPECT_EQ(l.op1, 0u);
    EXPECT_EQ(l.op2, c.op2) << c.typed;
    ++row;
  }
  // "消去" commits at once; "中止" in the middle stores nothing.
  ChooseKind(LineKind::FaceImage);
  Press(kDialogAnswer + 1);
  EXPECT_EQ(Events[10].lines[row].op1, 1u);
  ChooseKind(LineKind::FaceImage);
  Press(kDialogAnswer);
  Press(kLineEditButton);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  EXPECT_EQ(Events[10].lines[row + 1].kind, 0u);
}

}  // namespace
