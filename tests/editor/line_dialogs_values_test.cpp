// The dialogs of VariableOperation, Staging and CharacterParameters lines
// driven as an author drives them: each case builds one line by button
// presses and typed text, the stored line is compared operand by operand, and
// the scenario saved with all of them is listed by hmdtool event-texts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/audio_test_util.h"
#include "base/app_state.h"
#include "base/none.h"
#include "editor/editor_flow.h"
#include "editor/event_editor.h"
#include "editor/line_dialogs.h"
#include "platform/sound/wave_player.h"
#include "platform/text_convert.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"

namespace {

// One thing the author does: press a button or type into a field.
struct Act {
  bool type;
  uint32_t id;
  std::string text;
};
Act P(uint32_t id) { return {false, id, ""}; }
Act T(uint32_t id, std::string text) { return {true, id, std::move(text)}; }

struct LineCase {
  const char* name;
  std::vector<Act> acts;      // after the kind button
  std::vector<uint32_t> ops;  // op1, op2, ...; the others 0
  std::string text;           // the stored text
  std::string list;           // the line as the list (and event-texts) shows it
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LineDialogsValuesTest : public EditorFlowTest {
 protected:
  void SetUp() override {
    OpenNewScenario("line_dialogs_values", "values.hmd");
    Press(7);  // "イベント設定"
    ASSERT_EQ(SubState, static_cast<uint32_t>(kEventListPoll));
  }
  void OpenEvent(int event) {
    ASSERT_TRUE(hl->ClickListRow(event));
    RunMainLoop(2);
    Press(0);  // "編集"
    ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
    this->event = event;
  }
  void SelectRow(int row) {
    ASSERT_TRUE(hl->ClickListRow(row));
    RunMainLoop(2);
  }
  void Do(const std::vector<Act>& acts) {
    for (const Act& a : acts) {
      if (a.type)
        Type(a.id, a.text);
      else
        Press(a.id);
    }
  }
  // Starts a new line of the kind on the row.
  void StartLine(int row, uint32_t kind) {
    SelectRow(row);
    Press(kLineEditButton);
    Press(kChooserButtonBase + kind);
    ASSERT_GE(SubState, static_cast<uint32_t>(kLineDialogFirst));
  }
  bool Enabled(uint32_t control) {
    HeadlessControl* c = hl->FindControl(control);
    return c != nullptr && c->enabled;
  }
  std::string ButtonText(uint32_t id) {
    HeadlessControl* c = hl->FindControl(0x3000 | id);
    return c != nullptr ? c->text : "<none>";
  }

  void ExpectLine(const EventLine& l, uint32_t kind, const std::vector<uint32_t>& ops, const std::string& text,
                  const char* name) {
    EXPECT_EQ(l.kind, kind) << name;
    for (int i = 1; i <= 10; ++i) {
      uint32_t want = i <= static_cast<int>(ops.size()) ? ops[i - 1] : 0;
      EXPECT_EQ(LineOperand(const_cast<EventLine&>(l), i), want) << name << ": op" << i;
    }
    EXPECT_EQ(std::string(l.text, strnlen(l.text, sizeof l.text)), text) << name;
    for (size_t i = std::strlen(l.text); i < sizeof l.text; ++i)
      if (l.text[i] != 0) {
        ADD_FAILURE() << name << ": text byte " << i << " after the NUL is not 0";
        break;
      }
  }

  // Builds every case on rows 1, 2, ... of the open event.
  void BuildAll(uint32_t kind, const std::vector<LineCase>& cases) {
    for (size_t i = 0; i < cases.size(); ++i) {
      const LineCase& c = cases[i];
      int row = static_cast<int>(i) + 1;
      StartLine(row, kind);
      Do(c.acts);
      ASSERT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll)) << c.name << ": the line was not committed";
      ExpectLine(Events[event].lines[row], kind, c.ops, c.text, c.name);
    }
  }

  // The scenario saved and listed by hmdtool event-texts: the rows of the
  // open event, row number to the line's text (UTF-8).
  std::map<int, std::string> ListedRows() {
    std::string file = folder + "values.hmd";
    EXPECT_EQ(SaveScenarioTo(file.c_str()), 1);
    std::string out = folder + "texts.txt";
    std::string cmd = std::string("'") + HARMODAN_HMDTOOL + "' event-texts '" + file + "' >'" + out + "' 2>&1";
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(out);
    std::map<int, std::string> rows;
    char header[16];
    std::snprintf(header, sizeof header, "event %03d\t", event);
    std::istringstream in(Slurp(out));
    bool inEvent = false;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("event ", 0) == 0) {
        inEvent = line.rfind(header, 0) == 0;
        continue;
      }
      if (!inEvent) continue;
      size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
      if (tab1 == std::string::npos || tab2 == std::string::npos) continue;
      rows[std::stoi(line.substr(0, tab1))] = line.substr(tab2 + 1);
    }
    return rows;
  }

  void ExpectListed(const std::vector<LineCase>& cases) {
    std::map<int, std::string> rows = ListedRows();
    for (size_t i = 0; i < cases.size(); ++i) {
      int row = static_cast<int>(i) + 1;
      EXPECT_EQ(rows[row], SjisToUtf8(cases[i].list)) << cases[i].name;
    }
  }

  int event = 0;
};

constexpr uint32_t kEv1 = 0xF0000000, kEv2 = 0xF0000001, kEv3 = 0xF0000002;
constexpr uint32_t kMoment = 0xF000000F;  // the acting or the last selected country
constexpr uint32_t kCentred = 0xF4000000;

TEST_F(LineDialogsValuesTest, VariableOperationBuildsEveryOperationOfItsThreePages) {
  const std::vector<Act> page2 = {P(0x30), P(0xD1)};
  auto onPage2 = [&](std::vector<Act> acts) {
    std::vector<Act> all = page2;
    all.insert(all.end(), acts.begin(), acts.end());
    return all;
  };
  auto onPage3 = [&](std::vector<Act> acts) {
    std::vector<Act> all = {P(0x30), P(0xD1), P(0xD1)};
    all.insert(all.end(), acts.begin(), acts.end());
    return all;
  };
  const std::vector<LineCase> cases = {
      {"add to event variable 1", {P(0x30), T(0x40, "5"), P(0x30)}, {0, 5, 0}, "", "イベント変数-1  に 5 を加算"},
      {"-5 stored as 0", {P(0x32), T(0x40, "-5"), P(0x31)}, {2, 0, 1}, "", "イベント変数-3  から 0 を減算"},
      {"game variable id clamped to 999",
       {T(0x40, "1500"), P(0x33), T(0x40, "3"), P(0x32)},
       {0x30, 3, 30, 0, 0, 999},
       "",
       "ゲーム変数-999  に 3 を乗算"},
      {"scenario variable id clamped to 99",
       {T(0x40, "150"), P(0x34), T(0x40, "4"), P(0x33)},
       {0x10, 4, 31, 0, 0, 99},
       "",
       "シナリオ変数-99  を 4 で除算"},
      {"resource variable by an event variable",
       {P(0xE1), P(0x35), T(0x40, "7"), P(0x34)},
       {0x20, 7, 2, 0, 0, kEv2},
       "",
       "リソース変数-(イベント変数-2)  に 7 を設定"},
      {"定数 after an event variable; the acting country takes no value",
       {P(0xE0), P(0xE3), T(0x40, "12"), P(0x33), T(0x40, "9"), P(0x35)},
       {0x30, 0, 3, 0, 0, 12},
       "",
       "ゲーム変数-12  に行動国IDを設定"},
      {"acting great king", {P(0x31), P(0x36)}, {1, 0, 5}, "", "イベント変数-2  に行動国大王IDを設定"},
      {"acting king", {P(0x30), P(0x37)}, {0, 0, 6}, "", "イベント変数-1  に行動国国王IDを設定"},
      {"slider: reversed constants swapped, step 1 by default",
       {P(0x30), P(0x38), T(0x40, "兵の数"), P(0xD0), T(0x40, "100"), T(0x41, "10"), P(0xD0)},
       {0, 0, 11, 10, 100, 0, 1},
       "兵の数",
       "イベント変数-1  にユーザー指定値[兵の数] (10 ～ 100) を代入"},
      {"slider: a reference is not swapped",
       {P(0x32), P(0x38), T(0x40, "税率"), P(0xD0), P(0xE2), T(0x41, "5"), P(0xE8), P(0xD0)},
       {2, 0, 11, kEv3, 5, 0, kEv1},
       "税率",
       "イベント変数-3  にユーザー指定値[税率] (イベント変数-3 ～ 5) を代入"},
      {"user country with cancel",
       {P(0x30), P(0x39), P(0x30), P(0x31)},
       {0, 0, 14, 0, 1},
       "",
       "イベント変数-1  にユーザー指定国IDを代入、キャンセルも有効"},
      {"user country anywhere",
       {P(0x30), P(0x39), P(0x31), P(0x30)},
       {0, 0, 14, 1, 0},
       "",
       "イベント変数-1  にユーザー指定国IDを代入、隣接国以外の指定も有効"},
      {"random, reversed range swapped",
       {P(0x31), P(0x3A), T(0x40, "20"), T(0x41, "5"), P(0xD0)},
       {1, 0, 15, 5, 20},
       "",
       "イベント変数-2  に乱数 (5 ～ 20) を代入"},
      {"country parameter",
       {P(0x30), P(0x3B), T(0x40, "12"), P(0x39)},
       {0, 0, 7, 12, 9},
       "",
       "イベント変数-1 に 国ID 12 の侵攻不可月数の値を代入"},
      {"country parameter of an event variable's country",
       {P(0x30), P(0x3B), P(0xE0), P(0x36)},
       {0, 0, 7, kEv1, 6},
       "",
       "イベント変数-1 に 国ID イベント変数-1 の地域IDの値を代入"},
      {"character parameter",
       {P(0x32), P(0x3C), T(0x40, "5"), P(0x33)},
       {2, 0, 20, 5, 3},
       "",
       "イベント変数-3 に キャラID 5 の経験値の値を代入"},
      {"last selected country", onPage2({P(0x30)}), {0, 0, 12}, "", "イベント変数-1  に最終選択国IDを代入"},
      {"last winner", onPage2({P(0x31)}), {0, 0, 13}, "", "イベント変数-1  に直前勝利国IDを代入"},
      {"player's great king", onPage2({P(0x32)}), {0, 0, 4}, "", "イベント変数-1  にプレイヤー大王IDを設定"},
      {"territories, king clamped to 999",
       onPage2({P(0x33), T(0x40, "1000"), P(0xD0)}),
       {0, 0, 18, 999},
       "",
       "イベント変数-1  に大王ID 999 の所有国数を代入"},
      {"route between the acting and the last selected country",
       onPage2({P(0x34), P(0x30), P(0x31), P(0xD0)}),
       {0, 0, 16, kMoment, kMoment},
       "",
       "イベント変数-1  に国ID 行動国ID と、国ID 選択国ID の経路状況を代入"},
      {"route, country clamped to 99",
       onPage2({P(0x34), T(0x40, "150"), P(0xE5), P(0xD0)}),
       {0, 0, 16, 99, kEv2},
       "",
       "イベント変数-1  に国ID 99 と、国ID イベント変数-2 の経路状況を代入"},
      {"alliance, kings clamped to 999",
       onPage2({P(0x35), T(0x40, "3"), T(0x41, "2000"), P(0xD0)}),
       {0, 0, 17, 3, 999},
       "",
       "イベント変数-1  に大王ID 3 と、大王ID 999 の同盟状況を代入"},
      {"delegation of the acting country",
       onPage2({P(0x36), P(0x30), P(0xD0)}),
       {0, 0, 19, kMoment},
       "",
       "イベント変数-1  に国ID 行動国ID の委任状況を代入"},
      {"delegation, country clamped to 99",
       {P(0x31), P(0xD1), P(0x36), T(0x40, "120"), P(0xD0)},
       {1, 0, 19, 99},
       "",
       "イベント変数-2  に国ID 99 の委任状況を代入"},
      {"the month", onPage2({P(0x37), P(0x31)}), {0, 0, 21, 1}, "", "イベント変数-1 に 月の値を代入"},
      {"a game variable's value, id clamped",
       onPage2({T(0x40, "1234"), P(0x38)}),
       {0, 0, 8, 999},
       "",
       "イベント変数-1  にゲーム変数-999 を代入"},
      {"a scenario variable's value, id clamped",
       onPage2({T(0x40, "150"), P(0x39)}),
       {0, 0, 9, 99},
       "",
       "イベント変数-1  にシナリオ変数-99 を代入"},
      {"a resource variable's value",
       onPage2({T(0x40, "42"), P(0x3A)}),
       {0, 0, 10, 42},
       "",
       "イベント変数-1  にリソース変数-42 を代入"},
      {"event variable 2 typed as 2",
       onPage3({T(0x40, "2"), P(0x30)}),
       {0, 0, 22, 1},
       "",
       "イベント変数-1 に イベント変数-2 の値を加算"},
      {"event variable typed 0 counts as 1",
       onPage3({T(0x40, "0"), P(0x31)}),
       {0, 0, 23, 0},
       "",
       "イベント変数-1 に イベント変数-1 の値を減算"},
      {"event variable typed above 3 counts as 3",
       onPage3({T(0x40, "7"), P(0x32)}),
       {0, 0, 24, 2},
       "",
       "イベント変数-1 に イベント変数-3 の値を乗算"},
      {"the variable's id in an event variable",
       onPage3({P(0xE1), P(0x33)}),
       {0, 0, 25, kEv2},
       "",
       "イベント変数-1 に イベント変数-イベント変数-2 の値を除算"},
      {"game variable added, id clamped",
       onPage3({T(0x40, "1500"), P(0x34)}),
       {0, 0, 26, 999},
       "",
       "イベント変数-1 に ゲーム変数-999 の値を加算"},
      {"game variable divided",
       onPage3({T(0x40, "8"), P(0x37)}),
       {0, 0, 29, 8},
       "",
       "イベント変数-1 に ゲーム変数-8 の値を除算"},
      {"event variable assigned",
       onPage3({T(0x40, "3"), P(0x38)}),
       {0, 0, 32, 2},
       "",
       "イベント変数-1 に イベント変数-3 の値を代入"},
      {"game variable assigned",
       onPage3({T(0x40, "500"), P(0x39)}),
       {0, 0, 33, 500},
       "",
       "イベント変数-1 に ゲーム変数-500 の値を代入"},
      {"scenario variable assigned, id clamped",
       onPage3({T(0x40, "150"), P(0x3A)}),
       {0, 0, 34, 99},
       "",
       "イベント変数-1 に シナリオ変数-99 の値を代入"},
      {"resource variable assigned",
       onPage3({T(0x40, "5"), P(0x3B)}),
       {0, 0, 35, 5},
       "",
       "イベント変数-1 に リソース変数-5 の値を代入"},
      {"その他 on page 3 returns to page 1",
       onPage3({P(0xD1), T(0x40, "1"), P(0x30)}),
       {0, 1, 0},
       "",
       "イベント変数-1  に 1 を加算"},
  };
  OpenEvent(10);
  BuildAll(LineKind::VariableOperation, cases);
  ExpectListed(cases);
}

TEST_F(LineDialogsValuesTest, VariableOperationPagesAndFieldsShowWhatWillBeStored) {
  OpenEvent(10);
  StartLine(1, LineKind::VariableOperation);
  // The target's id field: a game variable's id is clamped where it is typed.
  Type(0x40, "2000");
  Press(0x33);
  EXPECT_EQ(ButtonText(0x30), "値分加算");
  // "その他" cycles through the three pages.
  Press(0xD1);
  EXPECT_EQ(ButtonText(0x30), "最終選択国IDを代入");
  Press(0xD1);
  EXPECT_EQ(ButtonText(0x30), "加算");
  // An event-variable button writes its label into the field and disables it.
  Press(0xE2);
  EXPECT_EQ(Field(0x40), "イ変-3");
  EXPECT_FALSE(Enabled(0x2040));
  Press(0xE3);
  EXPECT_EQ(Field(0x40), "");
  EXPECT_TRUE(Enabled(0x2040));
  Press(0xD1);
  EXPECT_EQ(ButtonText(0x30), "値分加算");
  // Page 2's route: the countries of the moment shown in their fields.
  Press(0xD1);
  Press(0x34);
  Press(0x30);
  Press(0x31);
  EXPECT_EQ(Field(0x40), "行動国ID");
  EXPECT_EQ(Field(0x41), "最終選択国ID");
  EXPECT_FALSE(Enabled(0x2041));
  Press(0xE7);  // "定数" of the second
  Type(0x41, "250");
  Press(0xD0);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  EXPECT_EQ(Events[10].lines[1].op1, 0x30u);
  EXPECT_EQ(Events[10].lines[1].op6, 999u);
  EXPECT_EQ(Events[10].lines[1].op4, kMoment);
  EXPECT_EQ(Events[10].lines[1].op5, 99u);

  // The slider's step opens as 1; 中止 leaves the row as it was.
  StartLine(2, LineKind::VariableOperation);
  Do({P(0x30), P(0x38), T(0x40, "量"), P(0xD0)});
  EXPECT_EQ(Field(0x42), "1");
  Press(kLineEditButton);  // "中止"
  EXPECT_EQ(SubState, static_cast<uint32_t>(kLineEditorPoll));
  EXPECT_EQ(Events[10].lines[2].kind, 0u);
}

TEST_F(LineDialogsValuesTest, StagingBuildsEveryStagingKind) {
  const std::vector<LineCase> cases = {
      {"text: position above 499, centred, outlined, size 0, colour clamped",
       {P(0x30), T(0x40, "見よ"), T(0x41, "600"), P(0xD3), P(0xD4), T(0x44, "0"), T(0x45, "1ff00aa"), P(0xD0)},
       {0, 499, kCentred, 1, 0xFFFFFF, 1, 0},
       "見よ",
       "文章表示「見よ」"},
      {"text: bold, size by default",
       {P(0x30), T(0x40, "あ"), T(0x41, "10"), T(0x42, "20"), P(0xD5), T(0x45, "FF8000"), P(0xD0)},
       {0, 10, 20, 12, 0xFF8000, 0, 1},
       "あ",
       "文章表示「あ」"},
      {"text: 中央 and the toggles pressed twice",
       {P(0x30), T(0x40, "い"), P(0xD2), P(0xD2), T(0x41, "30"), P(0xD4), P(0xD4), P(0xD0)},
       {0, 30, 0, 12, 0, 0, 0},
       "い",
       "文章表示「い」"},
      {"roll end line keeping the background",
       {P(0x31), T(0x40, "終"), P(0xD2), P(0x30), T(0x40, "25"), P(0x31)},
       {1, kCentred, 0, 12, 0xFFFFFF, 0, 0, 0, 1, 25},
       "終",
       "スクロール末端「終」"},
      {"roll end line fading out, wait by default",
       {P(0x31), T(0x40, "幕"), P(0x30), P(0x30)},
       {1, 0, 0, 12, 0xFFFFFF, 0, 0, 0, 0, 10},
       "幕",
       "スクロール末端「幕」"},
      {"roll normal line",
       {P(0x31), T(0x40, "続"), T(0x41, "700"), T(0x44, "16"), T(0x45, "00ff00"), P(0xD4), P(0xD5), P(0x31)},
       {1, 499, 0, 16, 0x00FF00, 1, 1, 1},
       "続",
       "スクロール「続」"},
      {"half blanking", {P(0x32), P(0x32)}, {2, 2}, "", "画面操作、ハーフブランキング"},
      {"fade out", {P(0x32), P(0x30)}, {2, 0}, "", "画面操作、フェードアウト"},
      {"music, id clamped to 50", {P(0x33), T(0x40, "70"), P(0x30)}, {3, 0, 50}, "", "BGM操作、ID:50 の曲を再生"},
      {"music stopped", {P(0x33), T(0x40, "7"), P(0x31)}, {3, 1}, "", "BGM操作、再生停止"},
      {"wait", {P(0x34), T(0x40, "1500"), P(0xD0)}, {4, 1500}, "", "1500ミリ秒 ウェイト"},
      {"background picture, id clamped",
       {P(0x35), T(0x40, "20000"), P(0x30)},
       {5, 0, 10000},
       "",
       "背景操作、汎用画像ID 10000 を背景に設定"},
      {"background map", {P(0x35), T(0x40, "5"), P(0x33)}, {5, 3}, "", "背景操作、マップに設定"},
      {"background black", {P(0x35), P(0x31)}, {5, 1}, "", "背景操作、黒背景に設定"},
      {"image with a mask at the lower right",
       {P(0x36), T(0x40, "12"), T(0x41, "3"), T(0x42, "4"), P(0xC8), P(0x31), P(0x31)},
       {6, 1, 9, 3, 4, 8, 1},
       "",
       "画像操作、前面画像ID 9 に汎用画像ID 3 を割り当て、マスク用に汎用画像ID 4 を割り当ててマスク表示 (右下) "
       "ノーウェイトで描画する"},
      {"image green transparent, position by default",
       {P(0x36), T(0x40, "1"), T(0x41, "30000"), T(0x42, "8"), P(0x33), P(0x30)},
       {6, 3, 1, 10000, 0, 0, 0},
       "",
       "画像操作、前面画像ID 1 に汎用画像ID 10000 を割り当て、緑部分を透過して表示 (左上) 通常描画する"},
      {"image erased",
       {P(0x36), T(0x40, "2"), T(0x41, "3"), P(0xC4), P(0x32), P(0x32)},
       {6, 2, 2, 0, 0, 0, 2},
       "",
       "画像操作、前面画像ID 2 を消去 ここでは描画しない"},
      {"every image erased",
       {P(0x36), P(0x34), P(0x31)},
       {6, 4, 0, 0, 0, 0, 1},
       "",
       "画像操作、全ての前面画像を消去 ノーウェイトで描画する"},
      {"region flashing by an event variable",
       {P(0x37), P(0xE1), P(0x31)},
       {7, 1, kEv2},
       "",
       "国点滅操作、地域ID イベント変数-2 の国を点滅"},
      {"country flashing, id clamped",
       {P(0x37), T(0x40, "150"), P(0x30)},
       {7, 0, 99},
       "",
       "国点滅操作、国ID 99 の国を点滅"},
      {"flashing stopped", {P(0x37), T(0x40, "5"), P(0x32)}, {7, 2}, "", "国点滅操作、全ての国の点滅解除"},
      {"sound effect, id clamped",
       {P(0x38), T(0x40, "1234"), P(0x30)},
       {8, 0, 1000},
       "",
       "効果音再生、ID:1000 の効果音を再生"},
      {"character information",
       {P(0x39), T(0x40, "7"), P(0x31)},
       {9, 1, 7},
       "",
       "右上枠操作、キャラID 7 のキャラ情報表示"},
      {"country information of an event variable",
       {P(0x39), P(0xE2), P(0x30)},
       {9, 0, kEv3},
       "",
       "右上枠操作、国ID イベント変数-3 の国情報表示"},
      {"information cleared", {P(0x39), P(0x32)}, {9, 2}, "", "右上枠操作、消去する"},
  };
  OpenEvent(11);
  BuildAll(LineKind::Staging, cases);
  ExpectListed(cases);
}

TEST_F(LineDialogsValuesTest, StagingScreensOpenWithTheirDefaultsAndShowTheirAnswers) {
  OpenEvent(11);
  StartLine(1, LineKind::Staging);
  Press(0x30);
  EXPECT_EQ(Field(0x44), "12");
  EXPECT_EQ(Field(0x45), "000000");
  EXPECT_EQ(ButtonText(0xD4), "無し");
  Press(0xD4);
  EXPECT_EQ(ButtonText(0xD4), "有り");
  Press(0xD2);
  EXPECT_EQ(Field(0x41), "中央");
  EXPECT_FALSE(Enabled(0x2041));
  Press(kLineEditButton);

  StartLine(1, LineKind::Staging);
  Press(0x31);
  EXPECT_EQ(Field(0x45), "ffffff");
  Press(0x30);
  EXPECT_EQ(ButtonText(0x30), "開始時フェードアウト");
  EXPECT_EQ(Field(0x40), "10");
  Press(kLineEditButton);

  // The image's position: the nine buttons write its name into the read-only field.
  StartLine(1, LineKind::Staging);
  Press(0x36);
  EXPECT_EQ(Field(0x43), "左上");
  Press(0xC5);
  EXPECT_EQ(Field(0x43), "右中");
  Press(0x30);
  EXPECT_EQ(ButtonText(0x32), "ここでは描画しない");
  Press(0x30);
  EXPECT_EQ(Events[11].lines[1].op6, 5u);
}

TEST_F(LineDialogsValuesTest, ModifyChoosesTheStagingKindAgainAndOpensTheFieldsWithTheLine) {
  EventLine* l = Events[11].lines;
  auto set = [](EventLine& line, std::vector<uint32_t> ops, const char* text = "") {
    line = EventLine{};
    line.kind = LineKind::Staging;
    for (size_t i = 0; i < ops.size(); ++i) LineOperand(line, static_cast<int>(i) + 1) = ops[i];
    std::strcpy(line.text, text);
  };
  set(l[1], {0, kCentred, 40, 16, 0xFF0000, 1, 0}, "前");
  set(l[2], {1, 100, 0, 14, 0x123456, 0, 1, 0, 1, 30}, "巻");
  set(l[3], {6, 0, 4, 12, 0, 5, 2});
  set(l[4], {3, 0, 17});
  set(l[5], {7, 0, kEv3});
  OpenEvent(11);

  SelectRow(1);
  Press(kLineModifyButton);
  EXPECT_EQ(hl->FindControl(0x3039), nullptr) << "the staging kind is not asked again";
  EXPECT_EQ(Field(0x40), "前");
  EXPECT_EQ(Field(0x41), "中央");
  EXPECT_FALSE(Enabled(0x2041));
  EXPECT_EQ(Field(0x42), "40");
  EXPECT_EQ(Field(0x44), "16");
  EXPECT_EQ(Field(0x45), "ff0000");
  EXPECT_EQ(ButtonText(0xD4), "有り");
  EXPECT_EQ(ButtonText(0xD5), "無し");
  Type(0x44, "20");
  Press(0xD0);
  ExpectLine(l[1], LineKind::Staging, {0, kCentred, 40, 20, 0xFF0000, 1, 0}, "前", "text modified");

  SelectRow(2);
  Press(kLineModifyButton);
  EXPECT_EQ(Field(0x40), "巻");
  EXPECT_EQ(Field(0x41), "100");
  EXPECT_EQ(ButtonText(0xD5), "有り");
  Press(0x30);
  EXPECT_EQ(Field(0x40), "30");
  Press(0x31);
  ExpectLine(l[2], LineKind::Staging, {1, 100, 0, 14, 0x123456, 0, 1, 0, 1, 30}, "巻", "roll kept");

  SelectRow(3);
  Press(kLineModifyButton);
  EXPECT_EQ(Field(0x40), "4");
  EXPECT_EQ(Field(0x41), "12");
  EXPECT_EQ(Field(0x43), "右中");
  Press(0x30);
  Press(0x32);
  ExpectLine(l[3], LineKind::Staging, {6, 0, 4, 12, 0, 5, 2}, "", "image kept");

  SelectRow(4);
  Press(kLineModifyButton);
  EXPECT_EQ(Field(0x40), "17");
  Press(kLineEditButton);

  SelectRow(5);
  Press(kLineModifyButton);
  EXPECT_EQ(Field(0x40), "イ変-3");
  Press(0x31);
  ExpectLine(l[5], LineKind::Staging, {7, 1, kEv3}, "", "flashing by the same reference");
}

// "テスト" asks the audio layer to play the typed BGM and forgets it as the
// current music, so the same id starts again; committing, "戻る" and "中止"
// stop it. The sound effect's "テスト" plays the typed sound.
TEST_F(LineDialogsValuesTest, TestButtonsPlayTheTypedMusicAndSoundUntilTheDialogEnds) {
  std::string resources = std::string(ProgramFolder) + "Edit/Resource/";
  audiotest::Bytes t;
  audiotest::Append(t, {0x00, 0x90, 60, 0x60});
  audiotest::PutQuantity(t, 960);
  audiotest::Append(t, {0x80, 60, 0x00, 0x00, 0xFF, 0x2F, 0x00});
  audiotest::Bytes midi = audiotest::MidiFile(0, 96, {t});
  std::ofstream(resources + "Bgm0002.bgm", std::ios::binary)
      .write(reinterpret_cast<const char*>(midi.data()), static_cast<std::streamsize>(midi.size()));
  std::ofstream(resources + "Bgm0002.bgt") << "theme.mid";

  OpenEvent(11);
  StartLine(1, LineKind::Staging);
  Press(0x33);
  Type(0x40, "2");
  Press(0xD6);
  EXPECT_EQ(MusicState, kMusicMidiStream);
  EXPECT_EQ(CurrentBgm, static_cast<uint32_t>(kNone)) << "forgotten, so that the next test plays it again";
  auto offset = [] { return Midi.position - Midi.fileBytes; };
  auto started = offset();
  Midi.position = Midi.trackEnd;  // as if the piece had played to its end
  Press(0xD6);
  EXPECT_EQ(MusicState, kMusicMidiStream);
  EXPECT_EQ(offset(), started) << "the same id starts again from its beginning";
  EXPECT_GE(SubState, static_cast<uint32_t>(kLineDialogFirst)) << "a test commits nothing";
  // An id above 50 is clamped in the field before it plays.
  Type(0x40, "70");
  Press(0xD6);
  EXPECT_EQ(Field(0x40), "50");
  EXPECT_EQ(MusicState, kMusicNone) << "no BGM 50: silence";
  Type(0x40, "2");
  Press(0xD6);
  ASSERT_EQ(MusicState, kMusicMidiStream);
  Press(0x30);  // "再生" commits
  EXPECT_EQ(MusicState, kMusicNone);
  ExpectLine(Events[11].lines[1], LineKind::Staging, {3, 0, 2}, "", "music line");

  // "中止" after a test.
  StartLine(2, LineKind::Staging);
  Press(0x33);
  Type(0x40, "2");
  Press(0xD6);
  ASSERT_EQ(MusicState, kMusicMidiStream);
  Press(kLineEditButton);
  EXPECT_EQ(MusicState, kMusicNone);
  EXPECT_EQ(Events[11].lines[2].kind, 0u);

  // The sound effect's test.
  // Half a second of a 16-bit mono WAVE at 8000 Hz.
  audiotest::Bytes wav = {'R', 'I', 'F', 'F'};
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const uint32_t samples = 4000;
  put32(36 + samples * 2);
  audiotest::Append(wav, {'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0});
  put32(8000);
  put32(16000);
  audiotest::Append(wav, {2, 0, 16, 0, 'd', 'a', 't', 'a'});
  put32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) audiotest::Append(wav, {0x00, i % 16 < 8 ? 0x40 : 0xC0});
  std::ofstream(resources + "Sound0003.snd", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  StartLine(2, LineKind::Staging);
  Press(0x38);
  Type(0x40, "3");
  Press(0xD6);
  EXPECT_TRUE(WavePlaying());
  EXPECT_GE(SubState, static_cast<uint32_t>(kLineDialogFirst));

  // "戻る" after a music test.
  Press(kButtonBack);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kEventListPoll));
  OpenEvent(11);
  StartLine(3, LineKind::Staging);
  Press(0x33);
  Type(0x40, "2");
  Press(0xD6);
  ASSERT_EQ(MusicState, kMusicMidiStream);
  Press(kButtonBack);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEventListPoll));
  EXPECT_EQ(MusicState, kMusicNone);
}

TEST_F(LineDialogsValuesTest, CharacterParametersBuildsNamesFixedAndVariableChanges) {
  std::string longName = "x";
  std::string cutName = "x";
  for (int i = 0; i < 30; ++i) longName += "あ";
  for (int i = 0; i < 24; ++i) cutName += "あ";
  const std::vector<LineCase> cases = {
      {"name, character clamped to 999",
       {T(0x40, "1500"), P(0x30), T(0x40, "新しい名前"), P(0xD0)},
       {999, 0, 2},
       "新しい名前",
       "キャラID 999 の名前が 新しい名前 に設定される"},
      {"name cut to 49 bytes at a whole character",
       {T(0x40, "3"), P(0x30), T(0x40, longName), P(0xD0)},
       {3, 0, 2},
       cutName,
       "キャラID 3 の名前が " + cutName + " に設定される"},
      {"combat raised by a fixed value",
       {T(0x40, "5"), P(0x31), T(0x40, "10"), P(0x30)},
       {5, 1, 0, 10},
       "",
       "キャラID 5 の戦闘力が 10 上昇される"},
      {"face set, -5 stored as 0",
       {T(0x40, "5"), P(0x35), T(0x40, "-5"), P(0x32)},
       {5, 5, 2, 0},
       "",
       "キャラID 5 の顔画像が 0 に設定される"},
      {"experience lowered",
       {T(0x40, "8"), P(0x34), T(0x40, "3"), P(0x31)},
       {8, 4, 1, 3},
       "",
       "キャラID 8 の経験値が 3 減少される"},
      {"leadership raised by event variable 2 of the character in event variable 1",
       {P(0xE0), P(0x33), P(0x33), P(0x31)},
       {kEv1, 3, 3, 0, 1},
       "",
       "キャラID イベント変数-1 の統率力が イベント変数ID-2の値 上昇される"},
      {"politics lowered by a game variable, id clamped",
       {T(0x40, "7"), P(0x32), P(0x34), T(0x40, "1200"), P(0x33)},
       {7, 2, 4, 1, 999},
       "",
       "キャラID 7 の政治力が ゲーム変数ID-999の値 減少される"},
      {"experience set from a scenario variable, id clamped",
       {T(0x40, "2"), P(0x34), P(0x35), T(0x40, "150"), P(0x34)},
       {2, 4, 5, 2, 99},
       "",
       "キャラID 2 の経験値が シナリオ変数ID-99の値 に設定される"},
      {"combat set from a resource variable",
       {T(0x40, "2"), P(0x31), P(0x35), T(0x40, "4"), P(0x35)},
       {2, 1, 5, 3, 4},
       "",
       "キャラID 2 の戦闘力が リソース変数ID-4の値 に設定される"},
  };
  OpenEvent(12);
  BuildAll(LineKind::CharacterParameters, cases);
  ExpectListed(cases);
}

// "修正" is offered for neither kind, but their dialogs open a line handed to
// them with its values as the others do.
TEST_F(LineDialogsValuesTest, VariableAndCharacterDialogsOpenAModifiedLineWithItsValues) {
  OpenEvent(12);
  SelectRow(1);
  Press(kLineEditButton);  // the chooser state, as "修正" enters it
  modifyMode = 1;
  scratchLine = EventLine{};
  scratchLine.kind = LineKind::VariableOperation;
  scratchLine.op1 = 0x30;
  scratchLine.op3 = 16;
  scratchLine.op4 = kMoment;
  scratchLine.op5 = 12;
  scratchLine.op6 = kEv2;
  OpenLineDialog(LineKind::VariableOperation);
  RunMainLoop(2);
  EXPECT_EQ(Field(0x40), "イ変-2");
  Press(0x33);
  Press(0xD1);
  Press(0x34);
  EXPECT_EQ(Field(0x40), "行動国ID");
  EXPECT_EQ(Field(0x41), "12");
  Press(0xD0);
  ExpectLine(Events[12].lines[1], LineKind::VariableOperation, {0x30, 0, 16, kMoment, 12, kEv2}, "", "route");

  SelectRow(2);
  Press(kLineEditButton);
  modifyMode = 1;
  scratchLine = EventLine{};
  scratchLine.kind = LineKind::CharacterParameters;
  scratchLine.op1 = 40;
  scratchLine.op2 = 2;
  scratchLine.op3 = 4;
  scratchLine.op4 = 2;
  scratchLine.op5 = 17;
  OpenLineDialog(LineKind::CharacterParameters);
  RunMainLoop(2);
  EXPECT_EQ(Field(0x40), "40");
  Press(0x32);
  Press(0x34);
  EXPECT_EQ(Field(0x40), "17");
  Press(0x34);
  ExpectLine(Events[12].lines[2], LineKind::CharacterParameters, {40, 2, 4, 2, 17}, "", "character");
}

}  // namespace
