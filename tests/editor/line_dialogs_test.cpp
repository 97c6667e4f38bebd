// The kinds' dialogs driven as an author would on the headless backend: one
// line of each kind and variant built by presses and typing, the stored
// operands compared, and the lines listed by hmdtool event-texts; "修正" of
// a text, a branch and a list of choices; the markers of a text.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/input.h"
#include "editor/editor_flow.h"
#include "editor/event_editor.h"
#include "editor/line_dialog_kit.h"
#include "platform/text_convert.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"

namespace {

constexpr uint32_t kEvent = 20;

// One thing the author does: a press of a button or text typed into a field.
struct Step {
  bool typed;
  uint32_t id;
  const char* text;
};
Step P(uint32_t id) { return {false, id, ""}; }
Step T(uint32_t id, const char* text) { return {true, id, text}; }
constexpr uint32_t kField = kDialogField;
constexpr uint32_t kField2 = kDialogField + 1;
constexpr uint32_t kDecide = kDialogDecide;
constexpr uint32_t A(uint32_t n) { return kDialogAnswer + n; }  // the n-th answer button

struct LineCase {
  const char* name;
  uint32_t kind;
  std::vector<Step> steps;
  std::array<uint32_t, 10> ops;  // op1..op10
  std::string text;              // the text's bytes up to its NUL
  const char* listed;            // the line's text in the line editor and in event-texts
};

class LineDialogsTest : public EditorFlowTest {
 protected:
  void SetUp() override {
    OpenNewScenario("line_dialogs", "dialogs.hmd");
    Press(7);  // "イベント設定"
    ASSERT_TRUE(hl->ClickListRow(kEvent));
    RunMainLoop(2);
    Press(0);  // "編集"
    ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  }
  void SelectRow(int row) {
    ASSERT_TRUE(hl->ClickListRow(row));
    RunMainLoop(2);
  }
  void Do(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      if (s.typed)
        Type(s.id, s.text);
      else
        Press(s.id);
    }
  }
  // "編集" on the row and the kind's button, then the steps.
  void Build(int row, uint32_t kind, const std::vector<Step>& steps) {
    SelectRow(row);
    Choose(kind);
    Do(steps);
  }
  void Choose(uint32_t kind) {
    Press(kLineEditButton);
    Press(kChooserButtonBase + kind);
  }
  bool Enabled(uint32_t control) {
    HeadlessControl* c = hl->FindControl(control);
    return c != nullptr && c->enabled && c->visible;
  }
  EventLine& Line(int row) { return Events[kEvent].lines[row]; }
};

std::array<uint32_t, 10> Operands(const EventLine& l) {
  std::array<uint32_t, 10> ops{};
  for (int n = 1; n <= 10; ++n) ops[n - 1] = LineOperand(const_cast<EventLine&>(l), n);
  return ops;
}

// Runs hmdtool event-texts on a saved scenario: the rows of one event, by
// row number, in Shift-JIS as the editor shows them.
std::vector<std::string> ListedRows(const std::string& scenario, uint32_t event) {
  std::vector<std::string> rows(kEventLineCount);
  std::string cmd = std::string("'") + HARMODAN_HMDTOOL + "' event-texts '" + scenario + "'";
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return rows;
  std::string out;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  if (pclose(p) != 0) return {};
  char header[16];
  std::snprintf(header, sizeof header, "event %03u\t", event);
  size_t at = out.find(header);
  if (at == std::string::npos) return rows;
  at = out.find('\n', at) + 1;
  while (at < out.size() && out.compare(at, 6, "event ") != 0) {
    size_t end = out.find('\n', at);
    std::string line = out.substr(at, end - at);
    at = end + 1;
    size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
    int row = std::atoi(line.substr(0, tab1).c_str());
    if (row >= 0 && row < kEventLineCount && tab2 != std::string::npos) rows[row] = Utf8ToSjis(line.substr(tab2 + 1));
  }
  return rows;
}

// One line of every kind and variant of these dialogs, built through them.
const std::vector<LineCase>& Cases() {
  static const std::vector<LineCase> cases = {
      // ---- ShowText (buttons: 改行 0x30, 国名, キャラ名, 変数値, 待つ 0x34, 待たない 0x35;
      // the id row: イベント変数 0xC0, ゲーム, シナリオ, リソース, 指定値 0xC4, キャンセル 0xC5)
      {"text with markers, waiting",
       LineKind::ShowText,
       {T(kField, "こんにちは"), P(A(0)), P(A(1)), T(kField2, "5"), P(0xC4), P(A(3)), T(kField2, "7"), P(0xC1), P(A(2)),
        T(kField2, "2"), P(0xC0), P(A(4))},
       {0},
       "こんにちは#r#nl005#vg007#ncve2",
       "「こんにちは#r#nl005#vg007#ncve2」表示後、入力待ち"},
      {"text with clamped markers, not waiting",
       LineKind::ShowText,
       {T(kField, "あ"), P(A(3)), T(kField2, "150"), P(0xC2), P(A(3)), T(kField2, "3"), P(0xC3), P(A(3)),
        T(kField2, "9"), P(0xC0), P(A(1)), P(0xC5), P(A(2)), T(kField2, "1500"), P(0xC4), P(A(1)), T(kField2, "0"),
        P(0xC0), P(A(5))},
       {1},
       "あ#vs099#vr003#ve3#nc999#nlve1",
       "「あ#vs099#vr003#ve3#nc999#nlve1」表示"},
      // ---- Branch: subject 0x30 + n, comparison 0x30 + n, then the subject's screens
      {"branch on the year, to a clamped line",
       LineKind::Branch,
       {P(A(0)), P(A(3)), T(kField, "1200"), P(kDecide), P(A(0)), T(kField, "300"), P(kDecide)},
       {0, 3, 1200, 249},
       "",
       "年が 1200 以上ならば、行番号 249 に移動"},
      {"branch on the month against a game variable",
       LineKind::Branch,
       {P(A(1)), P(A(0)), T(kField2, "7"), P(0xE4), P(kDecide), P(A(1))},
       {1, 0, 0xF1000007, 0xFFFF},
       "",
       "月が ゲーム変数-7 であれば、イベント終了"},
      {"branch on a country's great king, to an event variable's line",
       LineKind::Branch,
       {P(A(3)), P(A(1)), T(kField, "150"), T(kField2, "-5"), P(kDecide), P(A(0)), P(0xE1), P(kDecide)},
       {3, 1, 0, 0xF0000001, 99},
       "",
       "国ID 99 の大王IDが 0 ではなければ、行番号 イベント変数-2 に移動"},
      {"branch on a country's region, the value clamped",
       LineKind::Branch,
       {P(A(13)), P(A(0)), T(kField, "3"), T(kField2, "1500"), P(kDecide), P(A(1))},
       {13, 0, 999, 0xFFFF, 3},
       "",
       "国ID 3 の地域IDが 999 であれば、イベント終了"},
      {"branch on an event variable",
       LineKind::Branch,
       {P(A(6)), P(A(2)), P(A(2)), T(kField, "10"), P(kDecide), P(A(1))},
       {6, 2, 10, 0xFFFF, 2},
       "",
       "イベント変数-3 が 10 より大きければ、イベント終了"},
      {"branch on a country's soldiers against a scenario variable",
       LineKind::Branch,
       {P(A(7)), P(A(4)), P(0xE0), P(A(4)), T(kField2, "12"), P(0xE5), P(kDecide), P(A(0)), T(kField, "20"),
        P(kDecide)},
       {7, 4, 0xF200000C, 20, 0xF0000000, 4},
       "",
       "国ID イベント変数-1 の兵士数が シナリオ変数-12 より小さければ、行番号 20 に移動"},
      {"branch on a game variable, its id clamped",
       LineKind::Branch,
       {P(A(10)), P(A(5)), T(kField, "1234"), T(kField2, "5"), P(kDecide), P(A(1))},
       {10, 5, 5, 0xFFFF, 999},
       "",
       "ゲーム変数ID-999 が 5 以下ならば、イベント終了"},
      {"branch on a scenario variable against an event variable",
       LineKind::Branch,
       {P(A(8)), P(A(0)), T(kField, "150"), P(0xE0), P(kDecide), P(A(1))},
       {8, 0, 0xF0000000, 0xFFFF, 99},
       "",
       "シナリオ変数ID-99 が イベント変数-1 であれば、イベント終了"},
      {"branch on the CPU level",
       LineKind::Branch,
       {P(A(11)), P(A(0)), P(A(2)), P(A(1))},
       {11, 0, 2, 0xFFFF},
       "",
       "敵の思考レベルが 強い であれば、イベント終了"},
      {"branch on a character's experience, the id clamped",
       LineKind::Branch,
       {P(A(12)), P(A(0)), T(kField, "1200"), P(A(3)), T(kField, "100"), P(kDecide), P(A(1))},
       {12, 0, 100, 0xFFFF, 999, 3},
       "",
       "キャラID 999 の経験値が 100 であれば、イベント終了"},
      {"branch on the acting country against a resource variable",
       LineKind::Branch,
       {P(A(16)), P(A(0)), T(kField2, "5"), P(0xE6), P(kDecide), P(A(1))},
       {16, 0, 0xF3000005, 0xFFFF},
       "",
       "行動国IDが リソース変数-5 であれば、イベント終了"},
      // ---- SetAlliance
      {"alliance made with an event variable",
       LineKind::SetAlliance,
       {T(kField, "5"), P(0xE5), P(A(0))},
       {5, 0xF0000001, 0},
       "",
       "大王ID 5 と 大王ID イベント変数-2 間で同盟締結"},
      {"alliance broken, -1 stored as 0",
       LineKind::SetAlliance,
       {T(kField, "-1"), T(kField2, "3"), P(A(1))},
       {0, 3, 1},
       "",
       "大王ID 0 と 大王ID 3 間で同盟破棄"},
      // ---- RegionParameters: where, the parameter, the method, the value or formula
      {"every country's food raised",
       LineKind::RegionParameters,
       {P(A(0)), P(kDecide), P(A(1)), P(A(0)), T(kField, "500"), P(kDecide)},
       {1, 0, 500},
       "",
       "全国の食糧が 500 上昇"},
      {"a region's development lowered by a formula",
       LineKind::RegionParameters,
       {T(kField, "12"), P(kDecide), P(A(2)), P(A(3)), T(kField, "10"), T(kField2, "-20"), P(A(1))},
       {2, 3, 10, 0, 1, 12, 1},
       "",
       "地域ID 12 の、開発度が 開発度ｘ10％ ｘ 治安度ｘ0％ だけ減少"},
      {"a region by an event variable, its king set to a percentage",
       LineKind::RegionParameters,
       {P(0xE2), P(kDecide), P(A(8)), P(A(4)), P(0xE0), P(kDecide)},
       {8, 4, 0xF0000000, 0, 0, 0xF0000002, 1},
       "",
       "地域ID イベント変数-3 の、国王IDがイベント変数-1の値 ％に設定"},
      // ---- CountryParameters: the country and parameter, the method, the value or formula
      {"a country's gold set, the id clamped, -5 stored as 0",
       LineKind::CountryParameters,
       {T(kField, "120"), P(A(0)), P(A(5)), T(kField, "-5"), P(kDecide)},
       {0, 9, 0, 0, 0, 99},
       "",
       "国ID 99 の金が 0 に設定"},
      {"a country's security raised by a formula",
       LineKind::CountryParameters,
       {P(0xE0), P(A(6)), P(A(2)), T(kField, "30"), T(kField2, "40"), P(A(0))},
       {6, 2, 30, 40, 0, 0xF0000000},
       "",
       "国ID イベント変数-1 の治安度が 開発度ｘ30％ ＋ 治安度ｘ40％ だけ上昇"},
      {"a country's great king set to a percentage",
       LineKind::CountryParameters,
       {T(kField, "4"), P(A(7)), P(A(4)), T(kField, "50"), P(kDecide)},
       {7, 7, 50, 0, 0, 4},
       "",
       "国ID 4 の大王IDが 50 ％に設定"},
      // ---- FaceImage
      {"face shown", LineKind::FaceImage, {P(A(0)), T(kField, "250"), P(kDecide)}, {0, 250}, "", "顔画像ID 250 を表示"},
      {"face erased", LineKind::FaceImage, {P(A(1))}, {1}, "", "顔画像を消去"},
      // ---- Choices: 追加 0x30 / 追加しない 0x31, then 移動 0x30 / イベント終了 0x31
      {"three choices, padded and cut at whole characters",
       LineKind::Choices,
       {T(kField, "はい"), P(A(0)), T(kField, "12"), P(A(0)), T(kField, "いいえ、やめておきます"), P(A(0)), P(A(1)),
        T(kField, "123456789あ"), P(A(0)), T(kField, "300"), P(A(0)), P(A(1))},
       {12, 0xFFFF, 249},
       "はい      いいえ、や123456789 ",
       "「はい      」ならば、行番号 12 に移動　「いいえ、や」ならば、イベントを終了　「123456789 」ならば、行番号 249 "
       "に移動　"},
      {"eight choices commit after the eighth",
       LineKind::Choices,
       {T(kField, "1"), P(A(0)), P(A(1)), T(kField, "2"), P(A(0)), P(A(1)),        T(kField, "3"), P(A(0)), P(A(1)),
        T(kField, "4"), P(A(0)), P(A(1)), T(kField, "5"), P(A(0)), P(A(1)),        T(kField, "6"), P(A(0)), P(A(1)),
        T(kField, "7"), P(A(0)), P(A(1)), T(kField, "8"), P(A(0)), T(kField, "9"), P(A(0))},
       {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 9},
       "1         2         3         4         5         6         7         8         ",
       "「1         」ならば、イベントを終了　「2         」ならば、イベントを終了　「3         "
       "」ならば、イベントを終了"
       "　「4         」ならば、イベントを終了　「5         」ならば、イベントを終了　「6         」ならば、イベント"
       "を終了　「7         」ならば、イベントを終了　「8         」ならば、行番号 9 に移動　"},
      // ---- ExecuteCommand
      {"command without a value", LineKind::ExecuteCommand, {P(A(0))}, {0}, "", "土地開発"},
      {"command: the functions menu", LineKind::ExecuteCommand, {P(A(7))}, {7}, "", "機能"},
      {"command: food sold",
       LineKind::ExecuteCommand,
       {P(A(2)), T(kField, "300"), P(kDecide)},
       {2, 300},
       "",
       "食糧売却、数は 300"},
      {"command: conscription of an event variable's number",
       LineKind::ExecuteCommand,
       {P(A(5)), P(0xE2), P(kDecide)},
       {5, 0xF0000002},
       "",
       "徴兵、数は イベント変数-3 の値"},
      {"command: move",
       LineKind::ExecuteCommand,
       {P(A(3)), T(kField, "7"), P(kDecide)},
       {3, 7},
       "",
       "国ID 7 に輸送・移動"},
      {"command: invasion of an event variable's country",
       LineKind::ExecuteCommand,
       {P(A(4)), P(0xE1), P(kDecide)},
       {4, 0xF0000001},
       "",
       "国ID イベント変数-2  に侵攻"},
      // ---- GameSetting
      {"CPU level", LineKind::GameSetting, {P(A(0)), P(A(1))}, {0, 1}, "", "敵の思考レベルを普通に設定"},
      {"player's great king, clamped",
       LineKind::GameSetting,
       {P(A(1)), T(kField, "1500"), P(kDecide)},
       {1, 999},
       "",
       "担当大王IDを 999 に設定"},
      {"year", LineKind::GameSetting, {P(A(2)), T(kField, "1600"), P(kDecide)}, {2, 1600}, "", "年を 1600 に設定"},
      {"month 0 becomes 1", LineKind::GameSetting, {P(A(3)), T(kField, "0"), P(kDecide)}, {3, 1}, "", "月を 1 に設定"},
      {"month 13 becomes 12",
       LineKind::GameSetting,
       {P(A(3)), T(kField, "13"), P(kDecide)},
       {3, 12},
       "",
       "月を 12 に設定"},
      {"month from an event variable",
       LineKind::GameSetting,
       {P(A(3)), P(0xE0), P(kDecide)},
       {3, 0xF0000000},
       "",
       "月を イベント変数-1の値 に設定"},
      // ---- EventControl
      {"jump to a line, clamped",
       LineKind::EventControl,
       {P(A(0)), T(kField, "300"), P(kDecide)},
       {0, 249},
       "",
       "行番号 249 に移動"},
      {"jump to an event, clamped",
       LineKind::EventControl,
       {P(A(1)), T(kField, "250"), P(kDecide)},
       {1, 199},
       "",
       "イベントID 199 に移動"},
      {"jump to an event variable's event",
       LineKind::EventControl,
       {P(A(1)), P(0xE2), P(kDecide)},
       {1, 0xF0000002},
       "",
       "イベントID イベント変数-3の値 に移動"},
      // ---- EndEvent
      {"end of the event only", LineKind::EndEvent, {P(A(0))}, {0}, "", "イベントのみ終了"},
      {"end of the turn", LineKind::EndEvent, {P(A(1))}, {1}, "", "ターンも終了"},
      {"end of the month", LineKind::EndEvent, {P(A(2))}, {2}, "", "月も終了"},
      {"to the ending", LineKind::EndEvent, {P(A(3))}, {3}, "", "終了後エンディングに移行"},
  };
  return cases;
}

TEST_F(LineDialogsTest, EveryKindAndVariantBuildsItsLineAndEventTextsListsIt) {
  const std::vector<LineCase>& cases = Cases();
  ASSERT_LT(cases.size(), static_cast<size_t>(kEventLineCount));
  for (size_t i = 0; i < cases.size(); ++i) {
    const LineCase& c = cases[i];
    int row = static_cast<int>(i) + 1;
    Build(row, c.kind, c.steps);
    ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll)) << c.name << ": the dialog did not commit";
    const EventLine& l = Line(row);
    EXPECT_EQ(l.kind, c.kind) << c.name;
    EXPECT_EQ(Operands(l), c.ops) << c.name;
    EXPECT_EQ(std::string(l.text, strnlen(l.text, sizeof l.text)), c.text) << c.name;
  }
  std::string path = folder + "built.hmd";
  ASSERT_EQ(SaveScenarioTo(path.c_str()), 1);
  std::vector<std::string> rows = ListedRows(path, kEvent);
  ASSERT_EQ(rows.size(), static_cast<size_t>(kEventLineCount)) << "hmdtool event-texts failed";
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(rows[i + 1], cases[i].listed) << cases[i].name;
}

TEST_F(LineDialogsTest, TheTextKeeps199BytesAndTheIdRowComesAndGoes) {
  SelectRow(1);
  Choose(LineKind::ShowText);
  EXPECT_FALSE(Enabled(0x2000 | kField2)) << "the id row is hidden at first";
  EXPECT_FALSE(Enabled(0x3000 | 0xC0));
  Press(A(3));  // "変数値": no "指定値" for a value
  EXPECT_TRUE(Enabled(0x2000 | kField2));
  EXPECT_TRUE(Enabled(0x3000 | 0xC0));
  EXPECT_FALSE(Enabled(0x3000 | 0xC4));
  EXPECT_FALSE(Enabled(0x3000 | A(4))) << "the answers wait until the marker is made";
  Press(0xC5);  // "キャンセル"
  EXPECT_TRUE(Enabled(0x3000 | A(4)));
  EXPECT_FALSE(Enabled(0x3000 | 0xC0));
  Press(A(1));  // "国名": "指定値" names a country by its id
  EXPECT_TRUE(Enabled(0x3000 | 0xC4));
  Press(0xC5);
  // 100 two-byte characters: 198 bytes are kept, the last whole character.
  std::string text;
  for (int i = 0; i < 100; ++i) text += "字";
  Type(kField, text);
  Press(A(4));
  EXPECT_EQ(std::string(Line(1).text), text.substr(0, 198));
}

// A typed character that Shift-JIS cannot hold is refused where a dialog
// stores text (a text, a choice label, a staged text, a character's name):
// a box says so, the dialog stays at its question with the field as typed,
// the line is untouched, and once mended the line is stored.
TEST_F(LineDialogsTest, ATextShiftJisCannotHoldIsRefusedAndTheDialogStays) {
  struct Case {
    const char* name;
    uint32_t kind;
    std::vector<Step> before;  // up to the question with the text field
    uint32_t field;
    uint32_t store;  // the button that stores the text
  };
  int row = 1;
  for (const Case& c :
       {Case{"text", LineKind::ShowText, {}, kField, A(4)}, Case{"choice label", LineKind::Choices, {}, kField, A(0)},
        Case{"staged text", LineKind::Staging, {P(A(0))}, kField, kDecide},
        Case{"character name", LineKind::CharacterParameters, {T(kField, "3"), P(A(0))}, kField, kDecide}}) {
    SelectRow(row);
    Choose(c.kind);
    Do(c.before);
    const uint32_t question = SubState;
    TypeUtf8(c.field, u8"花\U0001F600");
    hl->messageBoxes.clear();
    Press(c.store);
    EXPECT_EQ(SubState, question) << c.name << ": the dialog stays at its question";
    ASSERT_EQ(hl->messageBoxes.size(), 1u) << c.name;
    EXPECT_NE(hl->messageBoxes[0].text.find("U+1F600"), std::string::npos) << c.name;
    EXPECT_EQ(FieldAsTyped(c.field), reinterpret_cast<const char*>(u8"花\U0001F600")) << c.name;
    EXPECT_EQ(Line(row).kind, 0u) << c.name << ": nothing stored";
    Type(c.field, "花");
    Press(c.store);
    EXPECT_NE(SubState, question) << c.name << ": mended, the dialog goes on";
    if (SubState != static_cast<uint32_t>(kLineEditorPoll)) Press(kLineEditButton);  // "中止" at the next question
    ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll)) << c.name;
    ++row;
  }
  EXPECT_EQ(std::string(Line(1).text), "花");
}

// "修正" opens with the line's values; for a branch the subject is chosen
// again at once and the values come back only with the same comparison.
TEST_F(LineDialogsTest, ModifyOpensWithTheLinesValues) {
  Build(1, LineKind::ShowText, {T(kField, "元の文章"), P(A(5))});
  SelectRow(1);
  Press(kLineModifyButton);
  EXPECT_EQ(Field(kField), "元の文章");
  Press(A(0));  // "改行" at the caret (the end here)
  Press(A(4));
  EXPECT_STREQ(Line(1).text, "元の文章#r");
  EXPECT_EQ(Line(1).op1, 0u);

  // Country 3's great king not 0, on to line EV-2.
  Build(2, LineKind::Branch,
        {P(A(3)), P(A(1)), T(kField, "3"), P(0xE4), P(kDecide), P(A(0)), T(kField, "40"), P(kDecide)});
  ASSERT_EQ(Operands(Line(2)), (std::array<uint32_t, 10>{3, 1, 0xF0000000, 40, 3}));
  SelectRow(2);
  Press(kLineModifyButton);
  ASSERT_EQ(SubState, DialogSubState(LineKind::Branch, 1)) << "the subject is chosen again at once";
  Press(A(1));  // the same comparison: the fields open filled
  EXPECT_EQ(Field(kField), "3");
  EXPECT_EQ(Field(kField2), "イ変-1");
  EXPECT_FALSE(hl->FindControl(0x2000 | kField2)->enabled);
  Type(kField, "8");
  Press(kDecide);
  Press(A(0));
  EXPECT_EQ(Field(kField), "40");
  Press(kDecide);
  EXPECT_EQ(Operands(Line(2)), (std::array<uint32_t, 10>{3, 1, 0xF0000000, 40, 8}));

  SelectRow(2);
  Press(kLineModifyButton);
  Press(A(5));  // another comparison: the fields start empty
  EXPECT_EQ(modifyMode, 0u);
  EXPECT_EQ(Field(kField), "");
  EXPECT_EQ(Field(kField2), "");
  Type(kField, "9");
  Type(kField2, "2");
  Press(kDecide);
  Press(A(0));
  EXPECT_EQ(Field(kField), "");
  Type(kField, "7");
  Press(kDecide);
  EXPECT_EQ(Operands(Line(2)), (std::array<uint32_t, 10>{3, 5, 2, 7, 9}));
  EXPECT_EQ(Field(kLineNumberField), "3") << "the next row is selected after the commit";
}

TEST_F(LineDialogsTest, ASecondChoiceAfterModifyingFourAndDecliningTheThirdLeavesTwo) {
  Build(1, LineKind::Choices,
        {T(kField, "北"), P(A(0)), T(kField, "10"), P(A(0)), T(kField, "南"), P(A(0)), T(kField, "20"), P(A(0)),
         T(kField, "東"), P(A(0)), P(A(1)), T(kField, "西"), P(A(0)), T(kField, "40"), P(A(0)), P(A(1))});
  ASSERT_EQ(std::string(Line(1).text), "北        南        東        西        ");
  SelectRow(1);
  Press(kLineModifyButton);
  EXPECT_EQ(Field(kField), "北") << "the label without its padding";
  Press(A(0));
  EXPECT_EQ(Field(kField), "10");
  Press(A(0));
  EXPECT_EQ(Field(kField), "南");
  Type(kField, "南へ");
  Press(A(0));
  EXPECT_EQ(Field(kField), "20");
  Type(kField, "25");
  Press(A(0));
  EXPECT_EQ(Field(kField), "東");
  Press(A(1));  // "追加しない": the list ends after the second choice
  ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  EXPECT_EQ(std::string(Line(1).text), "北        南へ      ");
  EXPECT_EQ(Line(1).op1, 10u);
  EXPECT_EQ(Line(1).op2, 25u);
  HeadlessControl* list = hl->FindControl(kListViewId);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->cells.at(1).at(2),
            "「北        」ならば、行番号 10 に移動　「南へ      」ならば、行番号 25 に移動　");
}

TEST_F(LineDialogsTest, FormulaMethodsAreOffForKingsIconsAndRegions) {
  for (uint32_t target = 0; target < 11; ++target) {
    SelectRow(1);
    Choose(LineKind::CountryParameters);
    Press(A(target));
    bool formula = target != 3 && target != 7 && target != 9 && target != 10;
    EXPECT_EQ(Enabled(0x3000 | A(2)), formula) << target;
    EXPECT_EQ(Enabled(0x3000 | A(3)), formula) << target;
    EXPECT_TRUE(Enabled(0x3000 | A(5)));
    Press(A(2));  // refused where it is off
    EXPECT_EQ(CurrentQuestion(), formula ? 3u : 1u) << target;
    Press(kLineEditButton);  // "中止"
    ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  }
  EXPECT_EQ(Line(1).kind, 0u) << "nothing was stored";
}

}  // namespace
