// The editor's screen tables: every screen id (and variant) the editor builds
// is registered with its first label and its number of records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gfx/screen.h"
#include "shell/screen_directory.h"

namespace {

struct Expected {
  uint32_t screenId;
  int variant;             // -1: a screen with one table
  const char* firstLabel;  // null: the table has no label
  size_t records;          // including the end record
};

// clang-format off
constexpr Expected kEditorTables[] = {
  {0x300, -1, "シナリオ編集", 52},
  {0x310, -1, "キャラ設定", 44}, {0x311, -1, "画像を選んでください", 35}, {0x320, -1, "マップ設定", 71},
  {0x330, -1, "国データ設定", 47}, {0x340, -1, "リソース読込", 29}, {0x341, -1, "キャラ画像", 68},
  {0x342, -1, "マップ画像", 9}, {0x343, -1, "戦闘背景画像", 9}, {0x344, -1, "BGM", 18}, {0x345, -1, "アイコン", 28},
  {0x346, -1, "汎用画像", 28}, {0x347, -1, "スキン画像", 36}, {0x348, -1, "効果音", 18},
  {0x350, -1, "ゲーム設定編集", 58}, {0x360, -1, "音楽設定", 35}, {0x370, -1, "各種計算式設定", 68},
  {0x371, -1, "各種計算式設定", 76}, {0x380, -1, "イベント設定", 26}, {0x381, -1, "イベント編集", 25},
  {0x382, -1, nullptr, 11}, {0x383, -1, nullptr, 16},
  {0x390, -1, "表示文章を入力してください", 18},
  {0x391, 0, "判断対象を選択してください", 20}, {0x391, 1, "判断基準を選択してください", 9},
  {0x391, 2, "値を入力してください", 15}, {0x391, 3, "判断基準を満たした場合の処理を選択して下さい", 5},
  {0x391, 4, "国IDと判断値を入力してください", 16}, {0x391, 5, "使用するイベント変数を選択してください", 6},
  {0x391, 6, "国IDを入力し、対象パラを選択してください", 15}, {0x391, 7, "変数IDと判断値を入力してください", 12},
  {0x391, 8, "判断に使用する難易度を選択してください", 6}, {0x391, 9, "キャラIDを入力し、対象パラを選択してください", 13},
  {0x392, -1, "同盟を設定する大王のIDを入力し、設定内容を選択してください", 17},
  {0x393, 0, "変化対象を選択してください", 12}, {0x393, 1, "変化方法を選択してください", 9},
  {0x393, 2, "値を入力してください", 9}, {0x393, 3, "依存パラメータを設定してください", 11},
  {0x393, 4, "対象地域を入力してください", 10},
  {0x394, 0, "変化対象を選択してください", 20}, {0x394, 1, "変化方法を選択してください", 9},
  {0x394, 2, "値を入力してください", 9}, {0x394, 3, "依存パラメータを設定してください", 11},
  {0x394, 4, nullptr, 1}, {0x394, 5, nullptr, 1},
  {0x395, 0, "顔画像をどうしますか？", 5}, {0x395, 1, "表示する顔画像IDを入力してください", 9},
  {0x396, 0, nullptr, 5}, {0x396, 1, "選択された場合の処理を設定してください", 8},
  {0x397, 0, "操作対象の変数を選択してください", 17}, {0x397, 1, "値を入力し、操作方法を選択してください", 18},
  {0x397, 2, "乱数の最小値、最大値を入力してください", 7}, {0x397, 3, "操作方法を選択してください", 18},
  {0x397, 4, "国IDを入力し、対象パラを選択してください", 19}, {0x397, 5, "スクロールバーの名称を入力してください", 5},
  {0x397, 6, "設定可能値の最小値、最大値、設定単位を入力してください", 22}, {0x397, 7, "操作方法を選択してください", 24},
  {0x397, 8, "キャンセルを有効にしますか？　キャンセルされると9999が代入されます。", 5},
  {0x397, 9, "隣接国以外の指定も有効にしますか？", 5},
  {0x397, 10, "経路確認する国を指定してください。繋がっていれば1が、それ以外の場合0が代入されます。", 18},
  {0x397, 11, "同盟確認する大王IDを指定してください。締結していれば1が、それ以外の場合0が代入されます。", 16},
  {0x397, 12, "領地数を確認する大王IDを指定してください。", 10}, {0x397, 13, "委任状態を確認する国IDを指定してください。", 12},
  {0x397, 14, "キャラIDを入力し、対象パラを選択してください", 13}, {0x397, 15, "代入する値を選択してください", 5},
  {0x398, 0, "演出内容を選択してください", 13}, {0x398, 1, "表示内容と位置を入力してください", 19},
  {0x398, 2, "スクロール文章を入力してください", 17}, {0x398, 3, "操作内容を選択してください", 6},
  {0x398, 4, "操作内容を選択してください", 9}, {0x398, 5, "ウェイト時間を設定してください", 6},
  {0x398, 6, "表示する背景を指定してください", 9}, {0x398, 7, "操作する前面画像ID(0～9)と、操作方法を指定してください", 25},
  {0x398, 8, "点滅方法を指定してください", 11}, {0x398, 9, "再生する効果音を指定してください", 8},
  {0x398, 10, "描画方法を指定してください", 6}, {0x398, 11, "操作方法を指定してください", 12},
  {0x398, 12, "ロール文章の各種設定を指定してください", 8},
  {0x399, 0, "実行するコマンドを選択してください。", 12}, {0x399, 1, "値を設定してください", 9},
  {0x399, 2, "輸送先を設定してください", 9}, {0x399, 3, "侵攻先を設定してください", 9},
  {0x39A, 0, "変化対象を選択してください", 15}, {0x39A, 1, "変化方法を選択してください", 10},
  {0x39A, 2, "使用する変数を選択してください", 12}, {0x39A, 3, "設定する名前を入力してください", 5},
  {0x39B, 0, "変更項目を選択してください", 7}, {0x39B, 1, "設定する難易度を選択してください", 6},
  {0x39B, 2, "大王IDを設定してください", 9}, {0x39B, 3, "年を設定してください", 9}, {0x39B, 4, "月を設定してください", 9},
  {0x39C, 0, "管理内容を選択してください", 5}, {0x39C, 1, "移動先を設定してください", 9},
  {0x39F, -1, "終了後動作を選択してください", 7},
  {0x3A0, -1, "各種名称設定", 55}, {0x3B0, -1, "各種パラメータ最大値設定", 17}, {0x3C0, -1, "CPU思考設定", 8},
  {0x3C1, -1, "非安全国の場合の思考", 44}, {0x3C2, -1, "安全国で隣接国に非安全自領土がある場合の最優先思考", 18},
  {0x3C3, -1, "安全国で隣接国に非安全自領土がない場合の最優先思考", 18}, {0x3C4, -1, "安全国の場合の共通思考", 18},
  {0x3C5, -1, "外交についての思考", 6},
};
// clang-format on

const ScreenTableEntry* Registered(uint32_t screenId, int variant) {
  size_t count = 0;
  const ScreenTableEntry* directory = ScreenDirectory(&count);
  for (size_t i = 0; i < count; ++i) {
    const ScreenTableEntry& e = directory[i];
    if (e.screenId == screenId &&
        (variant < 0 ? e.variant == kAnyVariant : e.variant == static_cast<uint32_t>(variant)))
      return &e;
  }
  return nullptr;
}

TEST(EditorScreenTablesTest, EveryEditorScreenHasItsFirstLabelAndRecordCount) {
  for (const Expected& x : kEditorTables) {
    SCOPED_TRACE(testing::Message() << "screen 0x" << std::hex << x.screenId << " variant " << std::dec << x.variant);
    const ScreenTableEntry* entry = Registered(x.screenId, x.variant);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->count, x.records);
    const char* first = nullptr;
    for (size_t i = 0; i < entry->count && first == nullptr; ++i) {
      if (entry->elements[i].kind == kLabel) first = entry->elements[i].text;
    }
    if (x.firstLabel == nullptr)
      EXPECT_EQ(first, nullptr) << first;
    else
      EXPECT_STREQ(first != nullptr ? first : "(none)", x.firstLabel);
    // BuildScreen finds the same table by id and variant.
    EXPECT_EQ(FindScreenTable(x.screenId, x.variant < 0 ? 0 : static_cast<uint32_t>(x.variant)), entry->elements);
  }
}

// A list's columns fit beside its vertical scroll bar, so the last one is
// seen without scrolling sideways.
TEST(EditorScreenTablesTest, ListColumnsFitBesideTheScrollBar) {
  constexpr int kScrollBarAndFrame = 20;
  for (const Expected& x : kEditorTables) {
    const ScreenTableEntry* entry = Registered(x.screenId, x.variant);
    ASSERT_NE(entry, nullptr);
    int listWidth = 0, columns = 0;
    for (size_t i = 0; i < entry->count; ++i) {
      const ScreenElement& e = entry->elements[i];
      if (e.kind == kListView) listWidth = e.w;
      if (e.kind == kListColumn) columns += e.w;
    }
    if (listWidth == 0) continue;
    EXPECT_LE(columns, listWidth - kScrollBarAndFrame) << "screen 0x" << std::hex << x.screenId;
  }
}

TEST(EditorScreenTablesTest, NoEditorTableBesidesTheListedOnes) {
  size_t count = 0;
  const ScreenTableEntry* directory = ScreenDirectory(&count);
  size_t editor = 0;
  for (size_t i = 0; i < count; ++i) editor += directory[i].screenId >= 0x300 && directory[i].screenId <= 0x3FF;
  EXPECT_EQ(editor, std::size(kEditorTables));
  // A variant that a screen does not have is the empty table.
  EXPECT_EQ(FindScreenTable(0x391, 10)[0].kind, kEnd);
  EXPECT_EQ(FindScreenTable(0x3C6, 0)[0].kind, kEnd);
}

TEST(EditorScreenTablesTest, ChooserButtonsCarryTheirValues) {
  // The trigger chooser's buttons are 0x20 + trigger kind, the kind chooser's
  // 0x20 + line kind (14 is no kind of its own).
  const ScreenElement* triggers = FindScreenTable(0x382, 0);
  int buttons = 0;
  for (const ScreenElement* e = triggers; e->kind != kEnd; ++e) {
    if (e->kind != kPushButton) continue;
    EXPECT_EQ(e->id, 0x20u + static_cast<uint32_t>(buttons));
    ++buttons;
  }
  EXPECT_EQ(buttons, 9);
  EXPECT_STREQ(triggers[7].text, "タイトル");  // value 6, shown last
  std::string kinds;
  for (const ScreenElement* e = FindScreenTable(0x383, 0); e->kind != kEnd; ++e) {
    if (e->kind == kPushButton) kinds += std::to_string(e->id - 0x20) + " ";
  }
  EXPECT_EQ(kinds, "1 2 3 4 5 6 7 8 9 10 11 12 13 15 ");
}

}  // namespace
