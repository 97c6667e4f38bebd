// hmdtool event-texts run as the program: the listing's exact form with and
// without details, which events are listed, old versions, and the exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "fixture.h"
#include "scenario/operand.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"
#include "test_support.h"

namespace {

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

const std::string kTool = HARMODAN_HMDTOOL;

struct ToolRun {
  int code;
  std::string out, err;
};

std::string Slurp(const std::string& path) {
  std::vector<uint8_t> b = ReadBytes(path);
  return std::string(b.begin(), b.end());
}

ToolRun Tool(const std::string& args, const std::string& dir) {
  std::string cmd = "'" + kTool + "' " + args + " >'" + dir + "out.txt' 2>'" + dir + "err.txt'";
  int status = std::system(cmd.c_str());
  ToolRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(dir + "out.txt"), Slurp(dir + "err.txt")};
  std::remove((dir + "out.txt").c_str());
  std::remove((dir + "err.txt").c_str());
  return r;
}

void SetLine(EventLine& l, uint32_t kind, std::initializer_list<uint32_t> ops, const char* text = "",
             size_t textSize = 0) {
  l = EventLine{};
  l.kind = kind;
  int n = 1;
  for (uint32_t v : ops) LineOperand(l, n++) = v;
  std::memcpy(l.text, text, textSize ? textSize : std::strlen(text));
}

// A scenario whose event 10 holds a line of every kind, event 20 only a name,
// event 21 only a line far down; all others blank.
std::vector<uint8_t> EveryKindScenario() {
  ResetScenario();
  std::memset(Events, 0, sizeof Events);
  std::strcpy(Characters[5].name, "五郎");
  Event& e = Events[10];
  std::strcpy(e.name, "全種の行");
  e.lines[0].kind = TriggerTurnStart;
  EventLine* l = e.lines;
  SetLine(l[1], LineKind::ShowText, {0}, "～と%d\\n");
  SetLine(l[2], LineKind::Branch, {5, 4, 0xFFFFFFFF, 0xFFFF});
  SetLine(l[3], LineKind::Branch, {2, 0, 5, 12});
  SetLine(l[4], LineKind::SetAlliance, {1, MakeOperandRef(kRefEventVariable, 1), 0});
  SetLine(l[5], LineKind::RegionParameters, {0, 0, 500, 0, 0, 0, 0});
  SetLine(l[6], LineKind::CountryParameters, {1, 9, 100, 0, 0, 2});
  SetLine(l[7], LineKind::FaceImage, {0, 3});
  SetLine(l[8], LineKind::Choices, {5, 0xFFFF}, "はい      いいえ    \0\0\0\0\0\0\0\0\0\0zz", 32);
  SetLine(l[9], LineKind::VariableOperation, {0, 5, 0});
  SetLine(l[10], LineKind::VariableOperation, {0x30, 0, 11, 0, 100, 7, 10}, "兵");
  SetLine(l[11], LineKind::Staging, {6, 3, 1, 3, 0, 4, 1});
  SetLine(l[12], LineKind::Staging, {0, 0xF4000000, 0xF4000000, 12, 0xABCDEF}, "題");
  SetLine(l[13], LineKind::Staging, {1, 0xF4000000, 0, 12, 0xFFFFFF, 0, 0, 0, 1, 10}, "完");
  SetLine(l[14], LineKind::ExecuteCommand, {4, MakeOperandRef(kRefEventVariable, 0)});
  SetLine(l[15], LineKind::CharacterParameters, {3, 0, 2}, "新名");
  SetLine(l[16], LineKind::GameSetting, {0, 0});
  SetLine(l[17], LineKind::EventControl, {1, 3});
  SetLine(l[18], 14, {});
  SetLine(l[20], LineKind::EndEvent, {3});
  std::strcpy(Events[20].name, "名だけ");
  SetLine(Events[21].lines[200], LineKind::EndEvent, {0});
  ScenarioBytes b = WriteScenarioBytes(nullptr);
  return std::vector<uint8_t>(b.data.get(), b.data.get() + b.size);
}

const char8_t kList[] =
    u8"event 010\t全種の行\n"
    u8"000\tイベント種別\t各国国政開始時\n"
    u8"001\t文章表示\t「～と%d\\n」表示後、入力待ち\n"
    u8"002\t判断分岐\t乱数が -1 より小さければ、イベント終了\n"
    u8"003\t判断分岐\t担当大王IDが 5 であれば、行番号 12 に移動\n"
    u8"004\t同盟設定\t大王ID 1 と 大王ID イベント変数-2 間で同盟締結\n"
    u8"005\t地域パラ変化\t全国の金が 500 上昇\n"
    u8"006\t個国パラ変化\t国ID 2 の食糧が 100 に設定\n"
    u8"007\t顔画像\t顔画像ID 3 を表示\n"
    u8"008\t選択肢\t「はい      」ならば、行番号 5 に移動　「いいえ    」ならば、イベントを終了　\n"
    u8"009\t変数操作\tイベント変数-1  に 5 を加算\n"
    u8"010\t変数操作\tゲーム変数-7  にユーザー指定値[兵] (0 ～ 100) を代入\n"
    u8"011\t演出\t画像操作、前面画像ID 1 に汎用画像ID 3 を割り当て、緑部分を透過して表示 (中中) "
    u8"ノーウェイトで描画する\n"
    u8"012\t演出\t文章表示「題」\n"
    u8"013\t演出\tスクロール末端「完」\n"
    u8"014\tコマンド実行\t国ID イベント変数-1  に侵攻\n"
    u8"015\tキャラパラ変化\tキャラID 3 の名前が 新名 に設定される\n"
    u8"016\tゲーム設定変更\t敵の思考レベルを弱いに設定\n"
    u8"017\tイベント管理\tイベントID 3 に移動\n"
    u8"018\t(範囲外)\t(範囲外)\n"
    u8"020\tイベント終了\t終了後エンディングに移行\n"
    u8"event 020\t名だけ\n"
    u8"000\tイベント種別\t無効イベント\n"
    u8"event 021\t\n"
    u8"000\tイベント種別\t無効イベント\n"
    u8"200\tイベント終了\tイベントのみ終了\n";

const char8_t kDetail[] =
    u8"event 010\t全種の行\n"
    u8"000\tイベント種別\t各国国政開始時\n"
    u8"000\tdetail\t国政開始時に実行を確認するイベントです\n"
    u8"001\t文章表示\t「～と%d\\n」表示後、入力待ち\n"
    u8"001\tdetail\t「～と%d\\n」表示後、入力待ち\n"
    u8"002\t判断分岐\t乱数が -1 より小さければ、イベント終了\n"
    u8"002\tdetail\t乱数 (0 ～ 100) が -1 より小さければ、イベント終了\n"
    u8"003\t判断分岐\t担当大王IDが 5 であれば、行番号 12 に移動\n"
    u8"003\tdetail\tプレイヤーの担当大王IDが 5 (五郎) であれば、行番号 12 に移動\n"
    u8"004\t同盟設定\t大王ID 1 と 大王ID イベント変数-2 間で同盟締結\n"
    u8"004\tdetail\t大王ID 1 と 大王ID イベント変数-2 間で同盟締結\n"
    u8"005\t地域パラ変化\t全国の金が 500 上昇\n"
    u8"005\tdetail\t全国の金が 500 上昇\n"
    u8"006\t個国パラ変化\t国ID 2 の食糧が 100 に設定\n"
    u8"006\tdetail\t国ID 2 の食糧が 100 に設定\n"
    u8"007\t顔画像\t顔画像ID 3 を表示\n"
    u8"007\tdetail\t顔画像ID 3 を表示\n"
    u8"008\t選択肢\t「はい      」ならば、行番号 5 に移動　「いいえ    」ならば、イベントを終了　\n"
    u8"008\tdetail\t「はい      」ならば、行番号 5 に移動　「いいえ    」ならば、イベントを終了　\n"
    u8"009\t変数操作\tイベント変数-1  に 5 を加算\n"
    u8"009\tdetail\tイベント変数-1  に 5 を加算\n"
    u8"010\t変数操作\tゲーム変数-7  にユーザー指定値[兵] (0 ～ 100) を代入\n"
    u8"010\tdetail\tゲーム変数-7  にユーザー指定値[兵] (0 ～ 100) を代入\t設定単位は 10\n"
    u8"011\t演出\t画像操作、前面画像ID 1 に汎用画像ID 3 を割り当て、緑部分を透過して表示 (中中) "
    u8"ノーウェイトで描画する\n"
    u8"011\tdetail\t画像操作\t前面画像ID 1 に汎用画像ID 3 を割り当て、緑部分を透過して表示 (中中) "
    u8"ノーウェイトで描画する\n"
    u8"012\t演出\t文章表示「題」\n"
    u8"012\tdetail\t「題」を、横位置 中央、縦位置 中央 に、文字サイズ 12 、文字色 abcdef で表示\n"
    u8"013\t演出\tスクロール末端「完」\n"
    u8"013\tdetail\tスクロール末端\t完\t上記文章を、横位置 中央、文字サイズ 12 、文字色 ffffff で表示"
    u8"\tスクロール開始時、背景はそのまま。　ウェイト時間は 10 mSec。\n"
    u8"014\tコマンド実行\t国ID イベント変数-1  に侵攻\n"
    u8"014\tdetail\t国ID イベント変数-1  "
    u8"に侵攻\tコマンドが成立すればイベント変数1に“1”が、それ以外の場合“0”が代入されます\n"
    u8"015\tキャラパラ変化\tキャラID 3 の名前が 新名 に設定される\n"
    u8"015\tdetail\tキャラID 3 の名前が 新名 に設定される\n"
    u8"016\tゲーム設定変更\t敵の思考レベルを弱いに設定\n"
    u8"016\tdetail\t敵の思考レベルを弱いに設定\n"
    u8"017\tイベント管理\tイベントID 3 に移動\n"
    u8"017\tdetail\tイベントID 3 に移動\n"
    u8"018\t(範囲外)\t(範囲外)\n"
    u8"018\tdetail\t(範囲外)\n"
    u8"020\tイベント終了\t終了後エンディングに移行\n"
    u8"020\tdetail\tこの行に到達するとイベントは終了します\tその後、エンディングに移行します\n"
    u8"event 020\t名だけ\n"
    u8"000\tイベント種別\t無効イベント\n"
    u8"000\tdetail\t処理されないイベントです\n"
    u8"event 021\t\n"
    u8"000\tイベント種別\t無効イベント\n"
    u8"000\tdetail\t処理されないイベントです\n"
    u8"200\tイベント終了\tイベントのみ終了\n"
    u8"200\tdetail\tこの行に到達するとイベントは終了します\n";

class EventTextsToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Exists(kTool)) << kTool;
    dir = FreshFolder(std::string("event-texts-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  std::string dir;
};

TEST_F(EventTextsToolTest, ListsEveryEventInUseRowByRowWithAndWithoutDetails) {
  WriteBytes(dir + "all.hmd", EveryKindScenario());
  ToolRun list = Tool("event-texts '" + dir + "all.hmd'", dir);
  EXPECT_EQ(list.code, 0) << list.err;
  EXPECT_EQ(list.out, Utf8(kList));
  ToolRun detail = Tool("event-texts --detail '" + dir + "all.hmd'", dir);
  EXPECT_EQ(detail.code, 0) << detail.err;
  EXPECT_EQ(detail.out, Utf8(kDetail));
  // The wave dash of code page 932 (0x8160) is the fullwidth tilde U+FF5E.
  EXPECT_NE(detail.out.find("\xEF\xBD\x9E"), std::string::npos);
  EXPECT_EQ(detail.out.find("\xE3\x80\x9C"), std::string::npos);
  EXPECT_EQ(detail.out.find('\r'), std::string::npos);
}

TEST_F(EventTextsToolTest, ReadsOldVersionsThroughTheirFixUps) {
  // A version 12 file: 100 events of 100 raw lines; event 0 changes a country.
  ByteBuilder f;
  f.U8(12);
  for (int i = 0; i < 1000; ++i) f.Field("", 50).U8(0).U8(0).U32(i).U32(0).U32(0).U32(0).U32(0).U32(0);
  for (int i = 0; i < 100; ++i) f.Field("", 52).Repeat(0, 36).U32(i < 3 ? 5 : 0xFFFF).Repeat(0, 44);
  f.Repeat(0, 32 + 1200 + 120);
  for (int e = 0; e < 100; ++e) {
    f.Field(e == 0 ? "E" : "", 52);
    for (int l = 0; l < 100; ++l) {
      if (e == 0 && l == 1)
        f.U32(5).U32(0).U32(5).U32(1).U32(2).Repeat(0, 24).Field("x", 200);
      else
        f.Repeat(0, 244);
    }
  }
  for (int i = 0; i < 23; ++i) f.Field("N", 20);
  WriteBytes(dir + "old.hmd", f.b);
  ToolRun r = Tool("event-texts '" + dir + "old.hmd'", dir);
  EXPECT_EQ(r.code, 0) << r.err;
  // Shown after the reader's line fix-up of that version (method and operand codes of today).
  EXPECT_EQ(r.out, Utf8(u8"event 000\tE\n000\tイベント種別\t無効イベント\n"
                        u8"001\t個国パラ変化\t国ID 0 の金が イベント変数-3の値 減少\n"));
}

TEST_F(EventTextsToolTest, RefusesEncryptedAndUnreadableFilesWithNothingOnStandardOutput) {
  WriteBytes(dir + "g.hmd", EveryKindScenario());
  ToolRun enc = Tool("encrypt '" + dir + "g.hmd' --seed 7", dir);
  ASSERT_EQ(enc.code, 0) << enc.err;
  std::string encrypted = dir + Utf8(u8"g_暗号化.hmd");
  ToolRun refused = Tool("event-texts --detail '" + encrypted + "'", dir);
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find(Utf8(u8"暗号化されたシナリオファイルは編集できません")), std::string::npos) << refused.err;

  WriteBytes(dir + "bad.hmd", {99, 1, 2, 3});
  ToolRun bad = Tool("event-texts '" + dir + "bad.hmd'", dir);
  EXPECT_EQ(bad.code, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(Tool("event-texts '" + dir + "missing.hmd'", dir).code, 2);

  // Usage errors count as refused input.
  for (const char* args : {"", " a.hmd b.hmd", " --details a.hmd"}) {
    ToolRun usage = Tool(std::string("event-texts") + args, dir);
    EXPECT_EQ(usage.code, 2) << args;
    EXPECT_EQ(usage.out, "") << args;
  }
  ToolRun help = Tool("event-texts --help", dir);
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("usage: hmdtool event-texts FILE [--detail]"), std::string::npos);
  EXPECT_NE(Tool("--help", dir).out.find("event-texts FILE [--detail]"), std::string::npos);
}

}  // namespace
