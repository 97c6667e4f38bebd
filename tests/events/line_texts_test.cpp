// The texts of event lines: list and detail forms of every kind and variant,
// trigger and kind words, the out-of-range marker, and the detail box drawing.
#include "events/line_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_state.h"
#include "events/line_detail_box.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "scenario/operand.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

constexpr uint32_t Ev(uint32_t n) { return MakeOperandRef(kRefEventVariable, n); }
constexpr uint32_t Gv(uint32_t n) { return MakeOperandRef(kRefGameVariable, n); }
constexpr uint32_t Sv(uint32_t n) { return MakeOperandRef(kRefScenarioVariable, n); }
constexpr uint32_t Rv(uint32_t n) { return MakeOperandRef(kRefResourceVariable, n); }

EventLine Line(uint32_t kind, std::initializer_list<uint32_t> ops, std::string_view text = {}) {
  EventLine l{};
  l.kind = kind;
  int n = 1;
  for (uint32_t v : ops) LineOperand(l, n++) = v;
  if (!text.empty()) std::memcpy(l.text, text.data(), std::min(text.size(), sizeof l.text - 1));
  return l;
}

std::vector<std::string> Pieces(const LineDetail& d) {
  std::vector<std::string> v;
  for (int i = 0; i < d.count; ++i) v.push_back(d.pieces[i].text);
  return v;
}

struct Case {
  const char* what;
  EventLine line;
  const char* list;
  std::vector<std::string> detail;  // empty: the detail is the list form as one piece
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LineListText(c.line), c.list);
    std::vector<std::string> detail = c.detail.empty() ? std::vector<std::string>{c.list} : c.detail;
    EXPECT_EQ(Pieces(LineDetailOf(c.line)), detail);
  }
}

class LineTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearScenarioTables(); }
};

TEST_F(LineTextsTest, ShowTextWaitsOrNotAndKeepsTheTextAsItStands) {
  Check({
      {"wait", Line(LineKind::ShowText, {0}, "こんにちは"), "「こんにちは」表示後、入力待ち", {}},
      {"no wait", Line(LineKind::ShowText, {1}, "#ncvg015が来た"), "「#ncvg015が来た」表示", {}},
      {"formats are not read", Line(LineKind::ShowText, {1}, "%d%s\\n100%"), "「%d%s\\n100%」表示", {}},
      {"op1 outside", Line(LineKind::ShowText, {2}, "x"), "「x」(範囲外)", {}},
  });
  LineDetail d = LineDetailOf(Line(LineKind::ShowText, {0}, "a"));
  ASSERT_EQ(d.count, 1);
  EXPECT_TRUE(d.pieces[0].wrapped);
  EXPECT_EQ(d.pieces[0].wrapX, 46);
  EXPECT_EQ(d.pieces[0].y, 450);
}

TEST_F(LineTextsTest, BranchSubjectsValuesComparisonsAndTargets) {
  std::strcpy(Characters[5].name, "武田信玄");
  std::strcpy(Countries[3].name, "甲斐");
  std::strcpy(Countries[99].name, "最後");
  Check({
      {"great king of the player, name in the detail",
       Line(LineKind::Branch, {2, 0, 5, 12}),
       "担当大王IDが 5 であれば、行番号 12 に移動",
       {"プレイヤーの担当大王IDが 5 (武田信玄) であれば、行番号 12 に移動"}},
      {"spectator id 9999 has no name",
       Line(LineKind::Branch, {2, 0, 9999, 0xFFFF}),
       "担当大王IDが 9999 であれば、イベント終了",
       {"プレイヤーの担当大王IDが 9999 (範囲外) であれば、イベント終了"}},
      {"character without a name",
       Line(LineKind::Branch, {3, 1, 7, 0xFFFF, Ev(0)}),
       "国ID イベント変数-1 の大王IDが 7 ではなければ、イベント終了",
       {"国ID イベント変数-1 の大王IDが 7 () ではなければ、イベント終了"}},
      {"king, character 999 is the last",
       Line(LineKind::Branch, {4, 2, 999, 3, 8}),
       "国ID 8 の国王IDが 999 より大きければ、行番号 3 に移動",
       {"国ID 8 の国王IDが 999 () より大きければ、行番号 3 に移動"}},
      {"acting country named",
       Line(LineKind::Branch, {16, 3, 3, 4}),
       "行動国IDが 3 以上ならば、行番号 4 に移動",
       {"行動国IDが 3 (甲斐) 以上ならば、行番号 4 に移動"}},
      {"country 99 and 100",
       Line(LineKind::Branch, {16, 0, 99, 4}),
       "行動国IDが 99 であれば、行番号 4 に移動",
       {"行動国IDが 99 (最後) であれば、行番号 4 に移動"}},
      {"country 100",
       Line(LineKind::Branch, {16, 0, 100, 4}),
       "行動国IDが 100 であれば、行番号 4 に移動",
       {"行動国IDが 100 (範囲外) であれば、行番号 4 に移動"}},
      {"a reference is never named",
       Line(LineKind::Branch, {2, 0, Gv(1), 4}),
       "担当大王IDが ゲーム変数-1 であれば、行番号 4 に移動",
       {"プレイヤーの担当大王IDが ゲーム変数-1 であれば、行番号 4 に移動"}},
      {"game variable 0 keeps its index, event variable 0 is shown as 1",
       Line(LineKind::Branch, {6, 0, Gv(0), 4, 0}),
       "イベント変数-1 が ゲーム変数-0 であれば、行番号 4 に移動",
       {}},
      {"year",
       Line(LineKind::Branch, {0, 5, 1600, 2}),
       "年が 1600 以下ならば、行番号 2 に移動",
       {"現在のゲーム内年が 1600 以下ならば、行番号 2 に移動"}},
      {"month",
       Line(LineKind::Branch, {1, 0, 7, 3}),
       "月が 7 であれば、行番号 3 に移動",
       {"現在のゲーム内月が 7 であれば、行番号 3 に移動"}},
      {"random, target in a game variable",
       Line(LineKind::Branch, {5, 4, 50, Gv(5)}),
       "乱数が 50 より小さければ、行番号 ゲーム変数-5 に移動",
       {"乱数 (0 ～ 100) が 50 より小さければ、行番号 ゲーム変数-5 に移動"}},
      {"event variable",
       Line(LineKind::Branch, {6, 0, Ev(2), Ev(0), 2}),
       "イベント変数-3 が イベント変数-3 であれば、行番号 イベント変数-1 に移動",
       {}},
      {"country parameter",
       Line(LineKind::Branch, {7, 2, Sv(3), Sv(4), Ev(1), 5}),
       "国ID イベント変数-2 の訓練度が シナリオ変数-3 より大きければ、行番号 シナリオ変数-4 に移動",
       {}},
      {"country parameter outside",
       Line(LineKind::Branch, {7, 0, 1, 2, 3, 6}),
       "国ID 3 の(範囲外) 1 であれば、行番号 2 に移動",
       {}},
      {"scenario variable",
       Line(LineKind::Branch, {8, 0, Rv(99), Rv(0), 99}),
       "シナリオ変数ID-99 が リソース変数-99 であれば、行番号 リソース変数-0 に移動",
       {}},
      {"resource variable",
       Line(LineKind::Branch, {9, 0, 0xFFFFFFFF, 1, 0}),
       "リソース変数ID-0 が -1 であれば、行番号 1 に移動",
       {}},
      {"game variable",
       Line(LineKind::Branch, {10, 0, 1, 1, 999}),
       "ゲーム変数ID-999 が 1 であれば、行番号 1 に移動",
       {}},
      {"cpu level", Line(LineKind::Branch, {11, 0, 1, 9}), "敵の思考レベルが 普通 であれば、行番号 9 に移動", {}},
      {"cpu level strong",
       Line(LineKind::Branch, {11, 1, 2, 9}),
       "敵の思考レベルが 強い ではなければ、行番号 9 に移動",
       {}},
      {"cpu level outside",
       Line(LineKind::Branch, {11, 0, 3, 9}),
       "敵の思考レベルが (範囲外) であれば、行番号 9 に移動",
       {}},
      {"character parameter",
       Line(LineKind::Branch, {12, 3, 80, 9, 5, 3}),
       "キャラID 5 の経験値が 80 以上ならば、行番号 9 に移動",
       {}},
      {"region",
       Line(LineKind::Branch, {13, 0, 2, 9, Ev(2)}),
       "国ID イベント変数-3 の地域IDが 2 であれば、行番号 9 に移動",
       {}},
      {"acting great king and king",
       Line(LineKind::Branch, {14, 0, 2, 9}),
       "行動国大王IDが 2 であれば、行番号 9 に移動",
       {}},
      {"acting king", Line(LineKind::Branch, {15, 0, 2, 9}), "行動国国王IDが 2 であれば、行番号 9 に移動", {}},
      {"subject and comparison outside",
       Line(LineKind::Branch, {17, 6, 2, 0x10000}),
       "(範囲外) 2 (範囲外)、イベント終了",
       {}},
  });
}

TEST_F(LineTextsTest, AlliancesAndParameterChanges) {
  Check({
      {"conclude", Line(LineKind::SetAlliance, {Ev(0), 12, 0}), "大王ID イベント変数-1 と 大王ID 12 間で同盟締結", {}},
      {"break", Line(LineKind::SetAlliance, {3, Ev(2), 1}), "大王ID 3 と 大王ID イベント変数-3 間で同盟破棄", {}},
      // The two default events of harvest and taxes.
      {"harvest",
       Line(LineKind::RegionParameters, {1, 2, 100, 500, 1, 0, 0}),
       "全国の食糧が 開発度ｘ100％ ｘ 治安度ｘ500％ だけ上昇",
       {}},
      {"taxes",
       Line(LineKind::RegionParameters, {0, 2, 0, 500, 0, 0, 0}),
       "全国の金が 開発度ｘ0％ ＋ 治安度ｘ500％ だけ上昇",
       {}},
      {"region, percentage",
       Line(LineKind::RegionParameters, {6, 4, 50, 0, 0, Ev(1), 1}),
       "地域ID イベント変数-2 の、侵攻不可月数が 50 ％に設定",
       {"地域ID イベント変数-2 の、侵攻不可月数が 50 ％に設定される"}},
      {"region, set",
       Line(LineKind::RegionParameters, {8, 5, 7, 0, 0, 3, 1}),
       "地域ID 3 の、国王IDが 7 に設定",
       {"地域ID 3 の、国王IDが 7 に設定される"}},
      {"raise by an event variable",
       Line(LineKind::RegionParameters, {0, 0, Ev(0)}),
       "全国の金がイベント変数-1の値 上昇",
       {}},
      {"lower, formula",
       Line(LineKind::RegionParameters, {7, 3, 1, 2, 1}),
       "全国の大王IDが 開発度ｘ1％ ｘ 治安度ｘ2％ だけ減少",
       {}},
      {"outside", Line(LineKind::RegionParameters, {9, 6, 1, 0, 2, 0, 2}), "(範囲外)(範囲外)(範囲外)", {}},
      {"country set icon",
       Line(LineKind::CountryParameters, {9, 9, 12, 0, 0, 4}),
       "国ID 4 のアイコンIDが 12 に設定",
       {}},
      {"country lower by event variable",
       Line(LineKind::CountryParameters, {0, 1, Ev(1), 0, 0, Ev(0)}),
       "国ID イベント変数-1 の金が イベント変数-2の値 減少",
       {}},
      {"country formula",
       Line(LineKind::CountryParameters, {8, 2, 10, 20, 1, 0}),
       "国ID 0 の訓練度が 開発度ｘ10％ ｘ 治安度ｘ20％ だけ上昇",
       {}},
      {"country percentage",
       Line(LineKind::CountryParameters, {10, 7, 150, 0, 0, 99}),
       "国ID 99 の地域IDが 150 ％に設定",
       {}},
      {"country method 4 is a region code",
       Line(LineKind::CountryParameters, {11, 4, 1}),
       "国ID 0 の(範囲外)(範囲外)",
       {}},
      {"character name",
       Line(LineKind::CharacterParameters, {3, 0, 2}, "新しい名"),
       "キャラID 3 の名前が 新しい名 に設定される",
       {}},
      {"character raise",
       Line(LineKind::CharacterParameters, {Ev(0), 1, 0, 10}),
       "キャラID イベント変数-1 の戦闘力が 10 上昇される",
       {}},
      {"character lower",
       Line(LineKind::CharacterParameters, {1, 2, 1, 4294967295u}),
       "キャラID 1 の政治力が -1 減少される",
       {}},
      {"face by event variable",
       Line(LineKind::CharacterParameters, {2, 5, 5, 0, 1}),
       "キャラID 2 の顔画像が イベント変数ID-2の値 に設定される",
       {}},
      {"by game variable",
       Line(LineKind::CharacterParameters, {2, 4, 4, 1, 7}),
       "キャラID 2 の経験値が ゲーム変数ID-7の値 減少される",
       {}},
      {"by scenario variable",
       Line(LineKind::CharacterParameters, {2, 3, 3, 2, 0}),
       "キャラID 2 の統率力が シナリオ変数ID-0の値 上昇される",
       {}},
      {"by resource variable",
       Line(LineKind::CharacterParameters, {2, 3, 5, 3, 99}),
       "キャラID 2 の統率力が リソース変数ID-99の値 に設定される",
       {}},
      {"store outside",
       Line(LineKind::CharacterParameters, {2, 3, 5, 4, 1}),
       "キャラID 2 の統率力が (範囲外) に設定される",
       {}},
      {"field and method outside", Line(LineKind::CharacterParameters, {2, 6}), "キャラID 2 の(範囲外)", {}},
      {"method outside", Line(LineKind::CharacterParameters, {2, 1, 6}), "キャラID 2 の戦闘力が(範囲外)", {}},
  });
}

TEST_F(LineTextsTest, FacesChoicesSettingsJumpsAndEnds) {
  Check({
      {"face", Line(LineKind::FaceImage, {0, 7}), "顔画像ID 7 を表示", {}},
      {"face by variable", Line(LineKind::FaceImage, {0, Ev(2)}), "顔画像ID イベント変数-3 を表示", {}},
      {"erase face", Line(LineKind::FaceImage, {1}), "顔画像を消去", {}},
      {"face op1 outside", Line(LineKind::FaceImage, {2}), "(範囲外)", {}},
      // Labels padded to 10 bytes with spaces, as the editor stores them.
      {"two padded labels",
       Line(LineKind::Choices, {5, 0xFFFF}, "はい      いいえ    "),
       "「はい      」ならば、行番号 5 に移動　「いいえ    」ならば、イベントを終了　",
       {}},
      {"the list ends at a zero first byte",
       Line(LineKind::Choices, {1, 0x10000, 3}, std::string_view("A         B         \0         C", 31)),
       "「A         」ならば、行番号 1 に移動　「B         」ならば、イベントを終了　",
       {}},
      {"cpu level weak", Line(LineKind::GameSetting, {0, 0}), "敵の思考レベルを弱いに設定", {}},
      {"cpu level strong", Line(LineKind::GameSetting, {0, 2}), "敵の思考レベルを強いに設定", {}},
      {"cpu level outside", Line(LineKind::GameSetting, {0, 3}), "敵の思考レベルを(範囲外)", {}},
      {"great king", Line(LineKind::GameSetting, {1, 5}), "担当大王IDを 5 に設定", {}},
      {"year", Line(LineKind::GameSetting, {2, 1600}), "年を 1600 に設定", {}},
      {"month by variable", Line(LineKind::GameSetting, {3, Ev(0)}), "月を イベント変数-1の値 に設定", {}},
      {"setting outside", Line(LineKind::GameSetting, {4, 1}), "(範囲外)", {}},
      {"go to line", Line(LineKind::EventControl, {0, 7}), "行番号 7 に移動", {}},
      {"go to event", Line(LineKind::EventControl, {1, Ev(1)}), "イベントID イベント変数-2の値 に移動", {}},
      {"end only", Line(LineKind::EndEvent, {0}), "イベントのみ終了", {"この行に到達するとイベントは終了します"}},
      {"end turn",
       Line(LineKind::EndEvent, {1}),
       "ターンも終了",
       {"この行に到達するとイベントは終了します", "その後、ターンも終了します"}},
      {"end month",
       Line(LineKind::EndEvent, {2}),
       "月も終了",
       {"この行に到達するとイベントは終了します", "その後、月も終了します"}},
      {"to the ending",
       Line(LineKind::EndEvent, {3}),
       "終了後エンディングに移行",
       {"この行に到達するとイベントは終了します", "その後、エンディングに移行します"}},
      {"end outside",
       Line(LineKind::EndEvent, {4}),
       "(範囲外)",
       {"この行に到達するとイベントは終了します", "(範囲外)"}},
  });
  LineDetail face = LineDetailOf(Line(LineKind::FaceImage, {0, 7}));
  EXPECT_TRUE(face.showFace);
  EXPECT_EQ(face.faceId, 7u);
  EXPECT_FALSE(LineDetailOf(Line(LineKind::FaceImage, {0, Ev(0)})).showFace);
  EXPECT_FALSE(LineDetailOf(Line(LineKind::FaceImage, {1, 7})).showFace);
  LineDetail choices = LineDetailOf(Line(LineKind::Choices, {1}, "A"));
  EXPECT_TRUE(choices.pieces[0].wrapped);
  EXPECT_EQ(choices.pieces[0].wrapX, 30);
  EXPECT_EQ(LineDetailOf(Line(LineKind::EndEvent, {3})).pieces[1].y, 475);
}

TEST_F(LineTextsTest, VariableOperations) {
  Check({
      {"add to event variable 1", Line(LineKind::VariableOperation, {0, 5, 0}), "イベント変数-1  に 5 を加算", {}},
      {"subtract from game variable 999",
       Line(LineKind::VariableOperation, {0x30, 3, 1, 0, 0, 999}),
       "ゲーム変数-999  から 3 を減算",
       {}},
      {"set a scenario variable by reference",
       Line(LineKind::VariableOperation, {0x10, 0xFFFFFFFF, 2, 0, 0, Ev(1)}),
       "シナリオ変数-(イベント変数-2)  に -1 を設定",
       {}},
      {"acting country",
       Line(LineKind::VariableOperation, {0x20, 0, 3, 0, 0, 0}),
       "リソース変数-0  に行動国IDを設定",
       {}},
      {"player", Line(LineKind::VariableOperation, {2, 0, 4}), "イベント変数-3  にプレイヤー大王IDを設定", {}},
      {"acting great king", Line(LineKind::VariableOperation, {0, 0, 5}), "イベント変数-1  に行動国大王IDを設定", {}},
      {"acting king", Line(LineKind::VariableOperation, {0, 0, 6}), "イベント変数-1  に行動国国王IDを設定", {}},
      {"country field",
       Line(LineKind::VariableOperation, {1, 0, 7, Ev(0), 9}),
       "イベント変数-2 に 国ID イベント変数-1 の侵攻不可月数の値を代入",
       {"イベント変数-2  に 国ID イベント変数-1 の侵攻不可月数の値を代入"}},
      {"country field outside",
       Line(LineKind::VariableOperation, {1, 0, 7, 4, 10}),
       "イベント変数-2 に 国ID 4 の(範囲外)の値を代入",
       {"イベント変数-2  に 国ID 4 の(範囲外)の値を代入"}},
      {"game variable", Line(LineKind::VariableOperation, {0, 0, 8, 5}), "イベント変数-1  にゲーム変数-5 を代入", {}},
      {"scenario variable",
       Line(LineKind::VariableOperation, {0, 0, 9, 0}),
       "イベント変数-1  にシナリオ変数-0 を代入",
       {}},
      {"resource variable",
       Line(LineKind::VariableOperation, {0, 0, 10, 99}),
       "イベント変数-1  にリソース変数-99 を代入",
       {}},
      {"slider",
       Line(LineKind::VariableOperation, {0, 0, 11, 0, Ev(2), 0, 10}, "兵数%s"),
       "イベント変数-1  にユーザー指定値[兵数%s] (0 ～ イベント変数-3) を代入",
       {"イベント変数-1  にユーザー指定値[兵数%s] (0 ～ イベント変数-3) を代入", "設定単位は 10"}},
      {"slider unit by variable",
       Line(LineKind::VariableOperation, {0, 0, 11, Ev(0), 100, 0, Ev(0)}, "金"),
       "イベント変数-1  にユーザー指定値[金] (イベント変数-1 ～ 100) を代入",
       {"イベント変数-1  にユーザー指定値[金] (イベント変数-1 ～ 100) を代入", "設定単位は イベント変数-1 の値"}},
      {"last selected",
       Line(LineKind::VariableOperation, {0, 0, 12}),
       "イベント変数-1  に最終選択国IDを代入",
       {"イベント変数-1  に最終選択国ID (輸送先、侵攻先の国ID) を代入"}},
      {"last winner", Line(LineKind::VariableOperation, {0, 0, 13}), "イベント変数-1  に直前勝利国IDを代入", {}},
      {"pick with both options",
       Line(LineKind::VariableOperation, {0, 0, 14, 0, 0}),
       "イベント変数-1  にユーザー指定国IDを代入、キャンセルも有効、隣接国以外の指定も有効",
       {}},
      {"pick without",
       Line(LineKind::VariableOperation, {0, 0, 14, 1, 1}),
       "イベント変数-1  にユーザー指定国IDを代入",
       {}},
      {"random", Line(LineKind::VariableOperation, {0, 0, 15, 1, 6}), "イベント変数-1  に乱数 (1 ～ 6) を代入", {}},
      {"route of the moment",
       Line(LineKind::VariableOperation, {0, 0, 16, Ev(15), Ev(15)}),
       "イベント変数-1  に国ID 行動国ID と、国ID 選択国ID の経路状況を代入",
       {}},
      {"route",
       Line(LineKind::VariableOperation, {0, 0, 16, Ev(0), 3}),
       "イベント変数-1  に国ID イベント変数-1 と、国ID 3 の経路状況を代入",
       {}},
      {"alliance",
       Line(LineKind::VariableOperation, {0, 0, 17, 1, Ev(1)}),
       "イベント変数-1  に大王ID 1 と、大王ID イベント変数-2 の同盟状況を代入",
       {}},
      {"countries owned",
       Line(LineKind::VariableOperation, {0, 0, 18, Ev(0)}),
       "イベント変数-1  に大王ID イベント変数-1 の所有国数を代入",
       {}},
      {"delegation",
       Line(LineKind::VariableOperation, {0, 0, 19, Ev(16)}),
       "イベント変数-1  に国ID 行動国ID の委任状況を代入",
       {}},
      {"character field",
       Line(LineKind::VariableOperation, {0, 0, 20, 5, 3}),
       "イベント変数-1 に キャラID 5 の経験値の値を代入",
       {}},
      {"month", Line(LineKind::VariableOperation, {0, 0, 21, 1}), "イベント変数-1 に 月の値を代入", {}},
      {"year", Line(LineKind::VariableOperation, {0, 0, 21, 0}), "イベント変数-1 に 年の値を代入", {}},
      {"add event variable by reference",
       Line(LineKind::VariableOperation, {0, 0, 22, Ev(1)}),
       "イベント変数-1 に イベント変数-イベント変数-2 の値を加算",
       {}},
      {"add event variable",
       Line(LineKind::VariableOperation, {0, 0, 22, 2}),
       "イベント変数-1 に イベント変数-3 の値を加算",
       {}},
      {"divide by event variable",
       Line(LineKind::VariableOperation, {0, 0, 25, 0}),
       "イベント変数-1 に イベント変数-1 の値を除算",
       {}},
      {"subtract game variable by reference",
       Line(LineKind::VariableOperation, {0, 0, 27, Ev(0)}),
       "イベント変数-1 に ゲーム変数-イベント変数-1 の値を減算",
       {}},
      {"multiply game variable",
       Line(LineKind::VariableOperation, {0, 0, 28, 7}),
       "イベント変数-1 に ゲーム変数-7 の値を乗算",
       {}},
      {"multiply", Line(LineKind::VariableOperation, {0, 3, 30}), "イベント変数-1  に 3 を乗算", {}},
      {"divide", Line(LineKind::VariableOperation, {0, 3, 31}), "イベント変数-1  を 3 で除算", {}},
      {"copy event variable",
       Line(LineKind::VariableOperation, {0, 0, 32, 0}),
       "イベント変数-1 に イベント変数-1 の値を代入",
       {}},
      {"copy game variable",
       Line(LineKind::VariableOperation, {0, 0, 33, 4}),
       "イベント変数-1 に ゲーム変数-4 の値を代入",
       {}},
      {"copy scenario variable by reference",
       Line(LineKind::VariableOperation, {0, 0, 34, Ev(0)}),
       "イベント変数-1 に シナリオ変数-イベント変数-1 の値を代入",
       {}},
      {"copy resource variable",
       Line(LineKind::VariableOperation, {0, 0, 35, 99}),
       "イベント変数-1 に リソース変数-99 の値を代入",
       {}},
      {"operation outside", Line(LineKind::VariableOperation, {0, 0, 36}), "イベント変数-1 (範囲外)", {}},
      {"target outside", Line(LineKind::VariableOperation, {3, 5, 0}), "(範囲外) に 5 を加算", {}},
  });
}

TEST_F(LineTextsTest, StagingKinds) {
  Check({
      {"text",
       Line(LineKind::Staging, {0, 0xF4000000, 100, 12, 0xFF8000}, "タイトル"),
       "文章表示「タイトル」",
       {"「タイトル」を、横位置 中央、縦位置 100 に、文字サイズ 12 、文字色 ff8000 で表示"}},
      {"text placed",
       Line(LineKind::Staging, {0, 7, 0xF4000000, 0, 0}, "x"),
       "文章表示「x」",
       {"「x」を、横位置 7、縦位置 中央 に、文字サイズ 0 、文字色 000000 で表示"}},
      {"roll end line",
       Line(LineKind::Staging, {1, 20, 0, 12, 0xFFFFFF, 0, 0, 0, 1, 10}, "完"),
       "スクロール末端「完」",
       {"スクロール末端", "完", "上記文章を、横位置 20、文字サイズ 12 、文字色 ffffff で表示",
        "スクロール開始時、背景はそのまま。　ウェイト時間は 10 mSec。"}},
      {"roll end line fading",
       Line(LineKind::Staging, {1, 0xF4000000, 0, 8, 0, 0, 0, 0, 0, 0}, "終"),
       "スクロール末端「終」",
       {"スクロール末端", "終", "上記文章を、横位置 中央、文字サイズ 8 、文字色 000000 で表示",
        "スクロール開始時、フェードアウトする。　ウェイト時間は 0 mSec。"}},
      {"roll line",
       Line(LineKind::Staging, {1, 0, 0, 12, 0, 0, 0, 1}, "配役"),
       "スクロール「配役」",
       {"スクロール", "配役", "上記文章を、横位置 0、文字サイズ 12 、文字色 000000 で表示"}},
      {"fade out", Line(LineKind::Staging, {2, 0}), "画面操作、フェードアウト", {}},
      {"fade in", Line(LineKind::Staging, {2, 1}), "画面操作、フェードイン", {}},
      {"half blanking", Line(LineKind::Staging, {2, 2}), "画面操作、ハーフブランキング", {}},
      {"screen outside", Line(LineKind::Staging, {2, 3}), "画面操作、(範囲外)", {}},
      {"music", Line(LineKind::Staging, {3, 0, 4}), "BGM操作、ID:4 の曲を再生", {}},
      {"music stop", Line(LineKind::Staging, {3, 1}), "BGM操作、再生停止", {}},
      {"wait", Line(LineKind::Staging, {4, 1500}), "1500ミリ秒 ウェイト", {}},
      {"background picture", Line(LineKind::Staging, {5, 0, 12}), "背景操作、汎用画像ID 12 を背景に設定", {}},
      {"black", Line(LineKind::Staging, {5, 1}), "背景操作、黒背景に設定", {}},
      {"white", Line(LineKind::Staging, {5, 2}), "背景操作、白背景に設定", {}},
      {"map", Line(LineKind::Staging, {5, 3}), "背景操作、マップに設定", {}},
      {"show image",
       Line(LineKind::Staging, {6, 0, 2, 8, 0, 0, 0}),
       "画像操作、前面画像ID 2 に汎用画像ID 8 を割り当てて表示 (左上) 通常描画する",
       {"画像操作", "前面画像ID 2 に汎用画像ID 8 を割り当てて表示 (左上) 通常描画する"}},
      {"masked image",
       Line(LineKind::Staging, {6, 1, 0, 5, 6, 8, 0}),
       "画像操作、前面画像ID 0 に汎用画像ID 5 を割り当て、マスク用に汎用画像ID 6 を割り当ててマスク表示 (右下) "
       "通常描画する",
       {"画像操作",
        "前面画像ID 0 に汎用画像ID 5 を、マスク用に汎用画像ID 6 を割り当ててマスク表示 (右下) 通常描画する"}},
      {"erase image",
       Line(LineKind::Staging, {6, 2, 2, 0, 0, 4, 2}),
       "画像操作、前面画像ID 2 を消去 ここでは描画しない",
       {"画像操作", "前面画像ID 2 を消去 ここでは描画しない"}},
      {"green transparency",
       Line(LineKind::Staging, {6, 3, 1, 3, 0, 4, 1}),
       "画像操作、前面画像ID 1 に汎用画像ID 3 を割り当て、緑部分を透過して表示 (中中) ノーウェイトで描画する",
       {"画像操作", "前面画像ID 1 に汎用画像ID 3 を割り当て、緑部分を透過して表示 (中中) ノーウェイトで描画する"}},
      {"erase all",
       Line(LineKind::Staging, {6, 4, 0, 0, 0, 9, 0}),
       "画像操作、全ての前面画像を消去 通常描画する",
       {"画像操作", "全ての前面画像を消去 通常描画する"}},
      {"position and drawing outside",
       Line(LineKind::Staging, {6, 0, 1, 1, 0, 9, 3}),
       "画像操作、前面画像ID 1 に汎用画像ID 1 を割り当てて表示 (範囲外) (範囲外)",
       {"画像操作", "前面画像ID 1 に汎用画像ID 1 を割り当てて表示 (範囲外) (範囲外)"}},
      {"flash country", Line(LineKind::Staging, {7, 0, 3}), "国点滅操作、国ID 3 の国を点滅", {}},
      {"flash region", Line(LineKind::Staging, {7, 1, Ev(0)}), "国点滅操作、地域ID イベント変数-1 の国を点滅", {}},
      {"flash off", Line(LineKind::Staging, {7, 2}), "国点滅操作、全ての国の点滅解除", {}},
      {"sound", Line(LineKind::Staging, {8, 0, 3}), "効果音再生、ID:3 の効果音を再生", {}},
      {"sound outside", Line(LineKind::Staging, {8, 1, 3}), "効果音再生、(範囲外)", {}},
      {"country panel", Line(LineKind::Staging, {9, 0, 7}), "右上枠操作、国ID 7 の国情報表示", {}},
      {"character panel",
       Line(LineKind::Staging, {9, 1, Ev(0)}),
       "右上枠操作、キャラID イベント変数-1 のキャラ情報表示",
       {}},
      {"clear panel", Line(LineKind::Staging, {9, 2}), "右上枠操作、消去する", {}},
      {"staging kind outside", Line(LineKind::Staging, {10}), "(範囲外)", {}},
  });
  LineDetail image = LineDetailOf(Line(LineKind::Staging, {6, 4}));
  EXPECT_EQ(image.pieces[1].y, 470);
  EXPECT_TRUE(image.pieces[1].wrapped);
  LineDetail roll = LineDetailOf(Line(LineKind::Staging, {1}));
  ASSERT_EQ(roll.count, 4);
  EXPECT_EQ(roll.pieces[1].y, 475);
  EXPECT_EQ(roll.pieces[2].y, 500);
  EXPECT_EQ(roll.pieces[3].y, 525);
}

TEST_F(LineTextsTest, CommandsWithTheirNoteInTheDetail) {
  const std::string note = "コマンドが成立すればイベント変数1に“1”が、それ以外の場合“0”が代入されます";
  Check({
      {"land", Line(LineKind::ExecuteCommand, {0}), "土地開発", {"土地開発が実行されます", note}},
      {"town", Line(LineKind::ExecuteCommand, {1}), "市街視察", {"市街視察が実行されます", note}},
      {"sell food",
       Line(LineKind::ExecuteCommand, {2, Ev(0)}),
       "食糧売却、数は イベント変数-1 の値",
       {"食糧売却が実行されます。　数は イベント変数-1 の値", note}},
      {"transport", Line(LineKind::ExecuteCommand, {3, 5}), "国ID 5 に輸送・移動", {"国ID 5 に輸送・移動", note}},
      {"invade by variable",
       Line(LineKind::ExecuteCommand, {4, Ev(0)}),
       "国ID イベント変数-1  に侵攻",
       {"国ID イベント変数-1  に侵攻", note}},
      {"conscript",
       Line(LineKind::ExecuteCommand, {5, 100}),
       "徴兵、数は 100",
       {"徴兵が実行されます。　数は 100", note}},
      {"train", Line(LineKind::ExecuteCommand, {6}), "訓練", {"訓練が実行されます", note}},
      {"function menu", Line(LineKind::ExecuteCommand, {7}), "機能", {"機能メニューが呼び出されます", note}},
      {"outside", Line(LineKind::ExecuteCommand, {8}), "(範囲外)", {"(範囲外)"}},
  });
}

TEST_F(LineTextsTest, TriggersKindsRowsAndMarkers) {
  EXPECT_STREQ(TriggerName(TriggerTurnStart), "各国国政開始時");
  EXPECT_STREQ(TriggerName(TriggerBattleEnd), "戦闘終了時");
  EXPECT_STREQ(TriggerName(9), "(範囲外)");
  EXPECT_STREQ(TriggerSentence(TriggerInvalid), "処理されないイベントです");
  EXPECT_STREQ(TriggerSentence(TriggerTitle), "タイトル表示時に実行を確認するイベントです");
  EXPECT_STREQ(TriggerSentence(0xFFFFFFFF), "(範囲外)");
  EXPECT_STREQ(TriggerHelp(TriggerTurnEnd), "各国のコマンド終了後、次の国に移る前に実行します");
  EXPECT_STREQ(LineKindLabel(LineKind::Empty), "");
  EXPECT_STREQ(LineKindLabel(LineKind::GameSetting), "ゲーム設定変更");
  EXPECT_STREQ(LineKindLabel(LineKind::EndEvent), "イベント終了");
  EXPECT_STREQ(LineKindHelp(LineKind::EndEvent),
               "イベントを終了します。　終了の際にターンも終了したり、エンディングに飛ばす事も可能です");
  for (uint32_t kind : {14u, 16u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(kind);
    EXPECT_STREQ(LineKindLabel(kind), "(範囲外)");
    EXPECT_STREQ(LineKindHelp(kind), "(範囲外)");
    EXPECT_EQ(LineListText(Line(kind, {})), "(範囲外)");
    EXPECT_EQ(Pieces(LineDetailOf(Line(kind, {}))), std::vector<std::string>{"(範囲外)"});
  }
  EXPECT_EQ(LineListText(Line(LineKind::Empty, {5})), "");
  EXPECT_EQ(LineDetailOf(Line(LineKind::Empty, {5})).count, 0);

  // Row 0 is the trigger line of an event.
  BuildDefaultEvents();
  const Event& harvest = Events[1];
  EXPECT_STREQ(RowLabel(harvest.lines[0], 0), "イベント種別");
  EXPECT_EQ(RowListText(harvest.lines[0], 0), "月頭イベント");
  EXPECT_EQ(Pieces(RowDetail(harvest.lines[0], 0)), std::vector<std::string>{"月の頭に実行を確認するイベントです"});
  EXPECT_STREQ(RowLabel(harvest.lines[1], 1), "判断分岐");
  EXPECT_EQ(RowListText(harvest.lines[1], 1), "月が 7 であれば、行番号 3 に移動");
  EXPECT_EQ(RowListText(harvest.lines[2], 2), "イベントのみ終了");
  EXPECT_EQ(RowListText(Events[0].lines[1], 1), "「それではゲームスタートです。」表示後、入力待ち");
}

// ---- the box "内容" on real pixels

class DetailBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessPlatform();
    Initialise();
    ClearScenarioTables();
    DrawShape(&BackSurface, 0, 0, 799, 599, 0x000080, kShapeFill);
  }
  void TearDown() override { Shutdown(); }
  // Leftmost x with a white pixel in rows y..y+15, or -1.
  static int LeftmostInk(int y) {
    for (int x = 0; x < 800; ++x)
      for (int r = y; r < y + 16; ++r)
        if (ReadPixel(&BackSurface, x, r) == 0xFFFFFF) return x;
    return -1;
  }
  static int RightmostInk(int y) {
    for (int x = 799; x >= 0; --x)
      for (int r = y; r < y + 16; ++r)
        if (ReadPixel(&BackSurface, x, r) == 0xFFFFFF) return x;
    return -1;
  }
};

TEST_F(DetailBoxTest, WrappedTextsContinueAtX46ForShowTextAndX30OtherwiseAndTheBoxIsCleared) {
  // 「 (16) + 88 one-byte characters reach x 750; the next one would end at 765.
  std::string text(88, 'W');
  text += "MMMMMM";
  DrawDetailBox(LineDetailOf(Line(LineKind::ShowText, {1}, text.c_str())));
  EXPECT_EQ(ReadPixel(&BackSurface, 31, 451), 0x000000u);  // black box, no blue left in it
  EXPECT_EQ(ReadPixel(&BackSurface, 789, 554), 0x000000u);
  EXPECT_EQ(ReadPixel(&BackSurface, 790, 554), 0x000080u);  // outside the box: untouched
  EXPECT_LE(RightmostInk(450), 759);
  int second = LeftmostInk(470);
  EXPECT_GE(second, 46);
  EXPECT_LT(second, 54);
  EXPECT_EQ(LeftmostInk(490), -1);

  // A staging text: 「 and 89 characters fill the first line.
  DrawDetailBox(LineDetailOf(Line(LineKind::Staging, {0}, std::string(150, 'W'))));
  int stagingSecond = LeftmostInk(470);
  EXPECT_GE(stagingSecond, 30);
  EXPECT_LT(stagingSecond, 38);
}

TEST_F(DetailBoxTest, UnwrappedPiecesStayOnTheirLineInsideTheBoxAndTheFacePreviewIsDrawn) {
  std::string folder = std::string(HARMODAN_TEST_OUTPUT) + "/line_texts/";
  ASSERT_EQ(std::system(("mkdir -p '" + folder + "Edit/Resource'").c_str()), 0);
  std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", folder.c_str());
  Surface face;
  ASSERT_EQ(CreateSurface(&face, 64, 64, 24), 1);
  DrawShape(&face, 0, 0, 63, 63, 0xFF0000, kShapeFill);
  ASSERT_EQ(SaveSpritePackRaw(&face, (folder + "Edit/Resource/Face0007.sp").c_str()), 1);
  DestroySurface(&face);

  DrawDetailBox(LineDetailOf(Line(LineKind::FaceImage, {0, 7})));
  EXPECT_EQ(ReadPixel(&BackSurface, 30, 475), 0xFF0000u);
  EXPECT_EQ(ReadPixel(&BackSurface, 93, 538), 0xFF0000u);
  EXPECT_NE(ReadPixel(&BackSurface, 94, 538), 0xFF0000u);
  EXPECT_NE(LeftmostInk(450), -1);

  // A face given by a variable has no preview.
  DrawDetailBox(LineDetailOf(Line(LineKind::FaceImage, {0, Ev(0)})));
  EXPECT_EQ(ReadPixel(&BackSurface, 40, 500), 0x000000u);

  DetailPiece wide;
  wide.text = std::string(120, 'W');
  DrawDetailBox(LineDetail{});
  DrawDetailPiece(wide);
  EXPECT_LE(RightmostInk(450), 789);
  EXPECT_EQ(LeftmostInk(470), -1);

  DrawHelpInBox(TriggerHelp(TriggerOpening));
  EXPECT_NE(LeftmostInk(450), -1);
}

}  // namespace
