// The event editor driven as a user would on the headless backend: the event
// list with copy and paste, the line editor's rows, box and line operations,
// the choosers with their help, commit and cancel of a dialog, the name field.
#include "editor/event_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "base/app_state.h"
#include "base/input.h"
#include "editor/editor_frame.h"
#include "editor/event_screens.h"
#include "events/line_detail_box.h"
#include "events/line_texts.h"
#include "gfx/picture.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

constexpr uint32_t Button(uint32_t id) { return 0x3000 | id; }
constexpr uint32_t Field(uint32_t id) { return 0x2000 | id; }

// Each chooser button stores the value id - 0x20: its caption must name that
// trigger or kind, whatever the layout.
TEST(EventChooserTablesTest, EveryButtonNamesTheValueItStores) {
  const char* const kTriggerButtons[] = {"無効イベント",     "オープニング",     "月頭イベント",
                                         "国政開始イベント", "国政終了イベント", "エンディング",
                                         "タイトル",         "戦闘開始イベント", "戦闘終了イベント"};
  int triggers = 0;
  for (const ScreenElement* e = kTriggerChooserScreen; e->kind != kEnd; ++e) {
    if (e->kind != kPushButton) continue;
    ASSERT_GE(e->id, 0x20u);
    ASSERT_LE(e->id, 0x28u);
    EXPECT_STREQ(e->text, kTriggerButtons[e->id - 0x20]) << e->id;
    ++triggers;
  }
  EXPECT_EQ(triggers, 9);
  int kinds = 0;
  for (const ScreenElement* e = kKindChooserScreen; e->kind != kEnd; ++e) {
    if (e->kind != kPushButton) continue;
    EXPECT_STREQ(e->text, LineKindLabel(e->id - 0x20)) << e->id;
    ++kinds;
  }
  EXPECT_EQ(kinds, 14);
}

class EventEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    Initialise();
    std::string folder = std::string(HARMODAN_TEST_OUTPUT) + "/event_editor/";
    ASSERT_EQ(std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str()), 0);
    hl->fileDialogAnswers.push_back(folder + "events.hmd");
    ASSERT_EQ(CreateScenario(), 1);
    EnterEditor();
    Passes(3);
    ASSERT_TRUE(hl->ClickControl(Button(7)));  // "イベント設定"
    Passes(4);
    ASSERT_EQ(SubState, static_cast<uint32_t>(kEventListPoll));
  }
  void TearDown() override { Shutdown(); }

  void Passes(int n) { RunMainLoop(static_cast<uint64_t>(n)); }
  HeadlessControl* List() { return hl->FindControl(kListViewId); }
  std::string Cell(int row, int column) { return List()->cells.at(row).at(column); }
  bool Enabled(uint32_t control) { return hl->FindControl(control) && hl->FindControl(control)->enabled; }
  void ClickRow(int row) {
    ASSERT_TRUE(hl->ClickListRow(row));
    Passes(2);
  }
  void Press(uint32_t id) {
    ASSERT_TRUE(hl->ClickControl(Button(id)));
    Passes(3);
  }
  // Opens the line editor of an event from the event list.
  void OpenLines(int event) {
    ClickRow(event);
    Press(0);
    ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  }
  // White pixels of the box "内容".
  int BoxInk() {
    int n = 0;
    for (int y = kDetailBoxTop; y <= kDetailBoxBottom; ++y)
      for (int x = kDetailBoxLeft; x <= kDetailBoxRight; ++x) n += ReadPixel(&BackSurface, x, y) == 0xFFFFFF;
    return n;
  }

  HeadlessBackend* hl = nullptr;
};

TEST_F(EventEditorTest, EventListShowsTheEventsAndPastesAWholeEvent) {
  EXPECT_EQ(List()->cells.size(), 200u);
  EXPECT_EQ(Cell(1, 0), "001");
  EXPECT_EQ(Cell(1, 1), "食糧収穫イベント");
  EXPECT_EQ(Cell(199, 0), "199");
  EXPECT_FALSE(Enabled(Button(2)));
  // Nothing selected: "編集" and "コピー" do nothing.
  Press(0);
  Press(1);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEventListPoll));
  EXPECT_FALSE(Enabled(Button(2)));

  ClickRow(1);
  EXPECT_EQ(hl->FindControl(Field(0))->text, "1");
  EXPECT_EQ(hl->FindControl(Field(1))->text, "食糧収穫イベント");
  Press(1);
  EXPECT_TRUE(Enabled(Button(2)));
  ClickRow(50);
  Press(2);
  EXPECT_STREQ(Events[50].name, "食糧収穫イベント");
  EXPECT_EQ(Events[50].lines[0].kind, static_cast<uint32_t>(TriggerMonthStart));
  EXPECT_EQ(std::memcmp(&Events[50], &Events[1], sizeof(Event)), 0);
  EXPECT_EQ(Cell(50, 1), "食糧収穫イベント");
  EXPECT_EQ(hl->FindControl(Field(1))->text, "食糧収穫イベント");

  Press(kButtonBackToMenu);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEditorMenuPoll));
}

TEST_F(EventEditorTest, LineEditorShowsRowsDetailsAndAllowsModifyOnlyForFourKinds) {
  Events[1].lines[5].kind = LineKind::VariableOperation;
  Events[1].lines[6].kind = LineKind::Choices;
  std::memcpy(Events[1].lines[6].text, "はい      ", 10);
  OpenLines(1);
  EXPECT_EQ(hl->FindControl(Field(kEventNameField))->text, "食糧収穫イベント");
  ASSERT_EQ(List()->cells.size(), 250u);
  EXPECT_EQ(Cell(0, 0), "000");
  EXPECT_EQ(Cell(0, 1), "イベント種別");
  EXPECT_EQ(Cell(0, 2), "月頭イベント");
  EXPECT_EQ(Cell(1, 1), "判断分岐");
  EXPECT_EQ(Cell(1, 2), "月が 7 であれば、行番号 3 に移動");
  EXPECT_EQ(Cell(249, 0), "249");
  EXPECT_EQ(Cell(249, 1), "");
  // Row 0 is selected at the start, its sentence in the box.
  EXPECT_EQ(List()->selectedRow, 0);
  EXPECT_EQ(hl->FindControl(Field(kLineNumberField))->text, "0");
  EXPECT_EQ(hl->FindControl(Field(kLineKindField))->text, "イベント種別");
  EXPECT_GT(BoxInk(), 0);
  EXPECT_FALSE(Enabled(Button(kLinePasteButton)));

  struct Row {
    int row;
    bool modify;
  };
  for (Row r :
       {Row{0, false}, Row{1, true}, Row{2, false}, Row{3, false}, Row{5, false}, Row{6, true}, Row{7, false}}) {
    ClickRow(r.row);
    EXPECT_EQ(editedLine, static_cast<uint32_t>(r.row));
    EXPECT_EQ(Enabled(Button(kLineModifyButton)), r.modify) << r.row;
  }
  ClickRow(3);
  EXPECT_EQ(hl->FindControl(Field(kLineKindField))->text, "地域パラ変化");
  ClickRow(7);
  EXPECT_EQ(hl->FindControl(Field(kLineKindField))->text, "");
  EXPECT_EQ(BoxInk(), 0) << "an empty line clears the box";
}

TEST_F(EventEditorTest, DeleteInsertCopyAndPasteKeepJumpTargets) {
  // Line 9 jumps to line 7.
  Events[1].lines[9].kind = LineKind::Branch;
  Events[1].lines[9].op1 = 1;
  Events[1].lines[9].op4 = 7;
  OpenLines(1);
  // Row 0 takes no line operation.
  Press(kLineDeleteButton);
  Press(kLineInsertButton);
  EXPECT_EQ(Events[1].lines[1].kind, LineKind::Branch);

  ClickRow(5);
  Press(kLineDeleteButton);
  EXPECT_EQ(Events[1].lines[8].kind, LineKind::Branch);
  EXPECT_EQ(Events[1].lines[8].op4, 7u);
  EXPECT_EQ(Cell(8, 2), "月が 0 であれば、行番号 7 に移動");
  EXPECT_EQ(editedLine, 5u);

  ClickRow(2);
  Press(kLineInsertButton);
  EXPECT_EQ(Events[1].lines[2].kind, 0u);
  EXPECT_EQ(Events[1].lines[3].kind, LineKind::EndEvent);
  EXPECT_EQ(Cell(3, 1), "イベント終了");

  ClickRow(3);
  Press(kLineCopyButton);
  EXPECT_TRUE(Enabled(Button(kLinePasteButton)));
  ClickRow(200);
  Press(kLinePasteButton);
  EXPECT_EQ(Events[1].lines[200].kind, LineKind::EndEvent);
  EXPECT_EQ(Cell(200, 2), "イベントのみ終了");

  // Insert at 249 clears it.
  ClickRow(249);
  Press(kLinePasteButton);
  ASSERT_EQ(Events[1].lines[249].kind, LineKind::EndEvent);
  Press(kLineInsertButton);
  EXPECT_EQ(Events[1].lines[249].kind, 0u);
}

TEST_F(EventEditorTest, TriggerChooserShowsHelpOnHoverAndStoresTheTrigger) {
  OpenLines(2);
  Press(kLineEditButton);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kTriggerChooserPoll));
  EXPECT_EQ(hl->FindControl(Button(kLineEditButton))->text, "中止");
  EXPECT_FALSE(Enabled(Button(kLineDeleteButton)));
  EXPECT_FALSE(hl->FindControl(Field(kLineKindField))->visible);
  ASSERT_NE(hl->FindControl(Button(0x28)), nullptr);

  DrawShape(&BackSurface, kDetailBoxLeft, kDetailBoxTop, kDetailBoxRight, kDetailBoxBottom, 0, kShapeFill);
  hl->HoverControl(Button(0x23));
  Passes(2);
  EXPECT_GT(BoxInk(), 0);
  size_t presents = hl->presents.size();
  Passes(3);
  EXPECT_EQ(hl->presents.size(), presents) << "drawn only when the hovered button changes";

  Press(0x26);  // "タイトル" is value 6
  EXPECT_EQ(Events[2].lines[0].kind, static_cast<uint32_t>(TriggerTitle));
  EXPECT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  EXPECT_EQ(hl->FindControl(Button(kLineEditButton))->text, "編集");
  EXPECT_TRUE(Enabled(Button(kLineDeleteButton)));
  EXPECT_TRUE(hl->FindControl(Field(kLineKindField))->visible);
  EXPECT_EQ(hl->FindControl(Button(0x28)), nullptr);
  EXPECT_EQ(Cell(0, 2), "タイトル");
  EXPECT_EQ(editedLine, 1u) << "the next row is selected";

  // "中止" leaves the trigger as it is.
  ClickRow(0);
  Press(kLineEditButton);
  Press(kLineEditButton);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  EXPECT_EQ(Events[2].lines[0].kind, static_cast<uint32_t>(TriggerTitle));
  EXPECT_EQ(editedLine, 0u);
}

TEST_F(EventEditorTest, KindChooserOpensTheDialogAndACommitStoresTheScratchLine) {
  OpenLines(0);
  ClickRow(5);
  Press(kLineEditButton);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kKindChooserPoll));
  hl->HoverControl(Button(0x2F));
  Passes(2);
  EXPECT_GT(BoxInk(), 0);
  scratchLine.op5 = 99;  // left over from an earlier line: cleared by the kind button
  Press(0x2F);           // "イベント終了"
  EXPECT_GE(SubState, static_cast<uint32_t>(kLineDialogFirst));
  EXPECT_EQ(scratchLine.kind, LineKind::EndEvent);
  EXPECT_EQ(scratchLine.op5, 0u);
  EXPECT_FALSE(Enabled(Button(0x21)));
  EXPECT_TRUE(Enabled(Button(0x2F)));

  // The dialog's last answer.
  scratchLine.op1 = 2;
  CommitScratchLine();
  Passes(3);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  EXPECT_EQ(Events[0].lines[5].kind, LineKind::EndEvent);
  EXPECT_EQ(Events[0].lines[5].op1, 2u);
  EXPECT_EQ(Cell(5, 2), "月も終了");
  EXPECT_EQ(editedLine, 6u);
  EXPECT_EQ(hl->FindControl(Button(0x21)), nullptr);

  // "中止" in a dialog stores nothing.
  Press(kLineEditButton);
  Press(0x21);
  ASSERT_GE(SubState, static_cast<uint32_t>(kLineDialogFirst));
  Press(kLineEditButton);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  EXPECT_EQ(Events[0].lines[6].kind, 0u);
}

TEST_F(EventEditorTest, ModifyEditsACopyOfTheLineWithoutTheKindChooser) {
  OpenLines(0);
  ClickRow(1);
  Press(kLineModifyButton);
  EXPECT_EQ(modifyMode, 1u);
  EXPECT_GE(SubState, static_cast<uint32_t>(kLineDialogFirst));
  EXPECT_EQ(hl->FindControl(Button(0x21)), nullptr) << "no kind chooser";
  EXPECT_STREQ(scratchLine.text, "それではゲームスタートです。");
  std::strcpy(scratchLine.text, "始めます");
  scratchLine.op1 = 1;
  CommitScratchLine();
  Passes(3);
  EXPECT_STREQ(Events[0].lines[1].text, "始めます");
  EXPECT_EQ(Cell(1, 2), "「始めます」表示");
}

TEST_F(EventEditorTest, TheNameIsStoredOnLeavingAndSurvivesADialog) {
  OpenLines(3);
  // 60 bytes typed: 49 are kept, cut at a whole character.
  std::string name = "あ";
  for (int i = 0; i < 29; ++i) name += "い";
  ASSERT_TRUE(hl->TypeInto(Field(kEventNameField), name));
  Passes(2);
  ClickRow(0);
  Press(kLineEditButton);
  Press(kLineEditButton);  // 中止: the screen is built again with the typed name
  EXPECT_EQ(hl->FindControl(Field(kEventNameField))->text, name);
  EXPECT_EQ(Events[3].name[0], 0) << "stored only on leaving";
  Press(kButtonBack);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEventListPoll));
  EXPECT_EQ(std::strlen(Events[3].name), 48u);
  EXPECT_EQ(std::string(Events[3].name), name.substr(0, 48));
  EXPECT_EQ(Cell(3, 1), name.substr(0, 48));

  // "戻る" from inside a chooser stores the name too and drops the chooser.
  OpenLines(4);
  hl->TypeInto(Field(kEventNameField), "収穫");
  Passes(2);
  ClickRow(1);
  Press(kLineEditButton);
  Press(kButtonBack);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEventListPoll));
  EXPECT_STREQ(Events[4].name, "収穫");
  EXPECT_EQ(Events[4].lines[1].kind, 0u);
}

// A name with a character Shift-JIS cannot store: the field keeps it as typed
// through a dialog, and leaving is refused with a message until it is mended.
TEST_F(EventEditorTest, ANameShiftJisCannotHoldIsKeptAsTypedAndRefusedOnLeaving) {
  OpenLines(5);
  const std::u8string typed = u8"合戦🏯開始";
  ASSERT_TRUE(hl->TypeUtf8Into(Field(kEventNameField), std::string(typed.begin(), typed.end())));
  Passes(2);
  ClickRow(1);
  Press(kLineEditButton);
  Press(kLineEditButton);  // 中止: the line editor is built again
  char buffer[64];
  size_t n = GetFieldTextAsTyped(kEventNameField, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, n), std::string(typed.begin(), typed.end())) << "not turned into ? by the rebuild";
  EXPECT_TRUE(hl->messageBoxes.empty()) << "nothing is stored yet, so nothing is refused";

  Press(kButtonBack);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  EXPECT_EQ(Events[5].name[0], 0);
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_NE(hl->messageBoxes[0].text.find("「合戦」の次の文字 (3 文字目、U+1F3EF)"), std::string::npos)
      << hl->messageBoxes[0].text;
  // "戻る" from inside a chooser is refused the same way; the chooser stays.
  Press(kLineEditButton);
  Press(kButtonBack);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kKindChooserPoll));
  EXPECT_EQ(hl->messageBoxes.size(), 2u);
  ASSERT_TRUE(hl->TypeInto(Field(kEventNameField), "合戦開始"));
  Press(kButtonBack);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEventListPoll));
  EXPECT_STREQ(Events[5].name, "合戦開始");
}

}  // namespace

// An event with a line of every kind, a long text and a face, saved as a
// scenario beside the test's (for trying it in the real window) and shown in
// the line editor: the text wraps onto a second line, the face is previewed.
TEST_F(EventEditorTest, EveryKindOfLineWithAWrappedTextAndAFacePreview) {
  Surface face;
  ASSERT_EQ(CreateSurface(&face, 64, 64, 24), 1);
  DrawShape(&face, 0, 0, 63, 63, 0x3060C0, kShapeFill);
  DrawShape(&face, 16, 12, 47, 51, 0xF0C8A0, kShapeFill);
  ASSERT_EQ(SaveSpritePackRaw(&face, (std::string(ProgramFolder) + "Edit/Resource/Face0003.sp").c_str()), 1);
  DestroySurface(&face);

  Event& e = Events[3];
  std::strcpy(e.name, "全種の行");
  e.lines[0].kind = TriggerTurnStart;
  auto set = [&](int n, uint32_t kind, std::initializer_list<uint32_t> ops, const char* text = "") {
    EventLine& l = e.lines[n];
    l = EventLine{};
    l.kind = kind;
    int i = 1;
    for (uint32_t v : ops) LineOperand(l, i++) = v;
    std::memcpy(l.text, text, std::strlen(text));
  };
  set(1, LineKind::ShowText, {0},
      "東の山脈を越えて、北方の騎馬民族が国境の砦に迫っています。#"
      "r急ぎ援軍を送らなければ、砦は三日と持たないでしょう。");
  set(2, LineKind::Branch, {2, 0, 5, 12});
  set(3, LineKind::SetAlliance, {1, 2, 0});
  set(4, LineKind::RegionParameters, {1, 2, 100, 500, 1, 0, 0});
  set(5, LineKind::CountryParameters, {0, 0, 300, 0, 0, 2});
  set(6, LineKind::FaceImage, {0, 3});
  set(7, LineKind::Choices, {8, 0xFFFF}, "戦う      退く      ");
  set(8, LineKind::VariableOperation, {0, 5, 0});
  set(9, LineKind::Staging, {6, 3, 1, 3, 0, 4, 1});
  set(10, LineKind::ExecuteCommand, {4, 0xF0000000});
  set(11, LineKind::CharacterParameters, {5, 1, 0, 10});
  set(12, LineKind::GameSetting, {0, 1});
  set(13, LineKind::EventControl, {0, 20});
  set(14, LineKind::EndEvent, {1});
  std::strcpy(Characters[5].name, "北条氏康");
  OpenLines(3);
  for (int row = 1; row <= 14; ++row) EXPECT_NE(Cell(row, 2), "") << row;
  ClickRow(1);
  int secondLine = 0;
  for (int y = 470; y < 486; ++y)
    for (int x = 46; x < 700; ++x) secondLine += ReadPixel(&BackSurface, x, y) == 0xFFFFFF;
  EXPECT_GT(secondLine, 0) << "the text continues on a second line";
  ClickRow(6);
  EXPECT_EQ(ReadPixel(&BackSurface, 30, 475), 0x3060C0u);
  EXPECT_EQ(ReadPixel(&BackSurface, 30 + 30, 475 + 30), 0xF0C8A0u);
  EXPECT_EQ(SaveScenarioTo((std::string(ProgramFolder) + "showcase.hmd").c_str()), 1);
}
