// The event editor's screen tables: the event list (0x0380), the line editor
// (0x0381) and the trigger and kind choosers (0x0382, 0x0383).
#pragma once

#include <cstdint>

#include "base/sjis_literal.h"
#include "gfx/screen.h"

constexpr uint32_t kScreenEventList = 0x0380;   // "イベント設定"
constexpr uint32_t kScreenLineEditor = 0x0381;  // "イベント編集"
constexpr uint32_t kScreenTriggerChooser = 0x0382;
constexpr uint32_t kScreenKindChooser = 0x0383;

// clang-format off
// text, kind, id, x, y, w, h, a, b, colour
// Screen 0x0380: the 200 events with copy and paste.
inline constexpr ScreenElement kEventListScreen[] = {
  {"イベント設定", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"メニューに戻る", kPushButton, 0xF2, 590, 12, 200, 28, 0, 0, 0},
  {"", kListView, 0, 20, 50, 370, 470, 0, 0, 0},
  {"ID", kListColumn, 0, 0, 0, 50, 200, 0, 0, 0},
  {"名前", kListColumn, 1, 0, 0, 300, 200, 0, 0, 0},
  // 個別編集
  {"", kFrameRect, 0, 400, 60, 390, 150, 0, 0, kWhite},
  {"", kFrameRect, 0, 410, 50, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 411, 51, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 411, 51, 218, 18, 0, 0, kTabFill},
  {"個別編集", kLabel, 0, 488, 52, 0, 0, 8, 16, kBlack},
  {"ID", kLabel, 0, 410, 82, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 0, 480, 80, 80, 20, 0, 0, 0},
  {"名前", kLabel, 0, 410, 107, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 1, 480, 105, 300, 20, 0, 0, 0},
  {"編集", kPushButton, 0, 410, 145, 120, 24, 0, 0, 0},
  {"コピー", kPushButton, 1, 535, 145, 120, 24, 0, 0, 0},
  {"貼り付け", kPushButton, 2, 660, 145, 120, 24, 0, 0, 0},
  {"", kFrameRect, 0, 400, 230, 390, 130, 0, 0, kWhite},
  {"イベントでは収穫や収入、災害を発生させて各種パラメータの変更を", kLabel, 0, 405, 240, 0, 0, 6, 12, kWhite},
  {"実現できる他、キャラクター同士に会話させるなどの演出も可能です", kLabel, 0, 405, 256, 0, 0, 6, 12, kWhite},
  {"有効に利用する事でゲームの幅を広げ、奥を深められますが、", kLabel, 0, 405, 272, 0, 0, 6, 12, kWhite},
  {"ある程度理解していないと思い通りのイベントを作れないばかりか、", kLabel, 0, 405, 288, 0, 0, 6, 12, kWhite},
  {"不具合の原因にもなりかねません", kLabel, 0, 405, 304, 0, 0, 6, 12, kWhite},
  {"慣れない内はサンプルのものを変更していって、", kLabel, 0, 405, 320, 0, 0, 6, 12, kWhite},
  {"少しずつ慣れていく事をオススメします", kLabel, 0, 405, 336, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0381: the line editor of one event; dialogs are built over its bottom panel.
inline constexpr ScreenElement kLineEditorScreen[] = {
  {"イベント編集", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 12, 200, 28, 0, 0, 0},
  {"イベント名", kLabel, 0, 20, 57, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0, 110, 55, 300, 20, 0, 0, 0},
  {"", kListView, 0, 20, 85, 770, 240, 0, 0, 0},
  {"行番号", kListColumn, 0, 0, 0, 50, 250, 0, 0, 0},
  {"種別", kListColumn, 1, 0, 0, 200, 250, 0, 0, 0},
  {"内容", kListColumn, 2, 0, 0, 500, 250, 0, 0, 0},
  {"行番号", kLabel, 0, 20, 337, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 1, 72, 335, 40, 20, 0, 0, 0},
  {"種別", kLabel, 0, 120, 337, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 2, 158, 335, 140, 20, 0, 0, 0},
  {"", kFrameRect, 0, 305, 331, 485, 28, 0, 0, kWhite},
  {"編集", kPushButton, 0x10, 310, 335, 75, 20, 0, 0, 0},
  {"削除", kPushButton, 0x11, 390, 335, 75, 20, 0, 0, 0},
  {"挿入", kPushButton, 0x12, 470, 335, 75, 20, 0, 0, 0},
  {"コピー", kPushButton, 0x13, 550, 335, 75, 20, 0, 0, 0},
  {"貼付", kPushButton, 0x14, 630, 335, 75, 20, 0, 0, 0},
  {"修正", kPushButton, 0x15, 710, 335, 75, 20, 0, 0, 0},
  {"内容", kLabel, 0, 30, 430, 0, 0, 8, 16, kWhite},
  {"行を選んで「編集」を押すと、内容を設定できます", kLabel, 0, 80, 434, 0, 0, 6, 12, kWhite},
  {"種別のボタンにマウスを置くと、その説明が下に表示されます", kLabel, 0, 80, 418, 0, 0, 6, 12, kWhite},
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"", kFrameRect, 0, 29, 449, 761, 106, 0, 0, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0382: the trigger chooser, buttons 0x20 + trigger kind, shown in the
// order 0, 1, 2, 3, 4 over 7, 8, 5, 6.
inline constexpr ScreenElement kTriggerChooserScreen[] = {
  {"", kFillRect, 0, 20, 360, 770, 55, 0, 0, kBlack},
  {"無効イベント", kPushButton, 0x20, 30, 365, 120, 20, 0, 0, 0},
  {"オープニング", kPushButton, 0x21, 155, 365, 120, 20, 0, 0, 0},
  {"月頭イベント", kPushButton, 0x22, 280, 365, 120, 20, 0, 0, 0},
  {"国政開始イベント", kPushButton, 0x23, 405, 365, 120, 20, 0, 0, 0},
  {"国政終了イベント", kPushButton, 0x24, 530, 365, 120, 20, 0, 0, 0},
  {"エンディング", kPushButton, 0x25, 280, 390, 120, 20, 0, 0, 0},
  {"タイトル", kPushButton, 0x26, 405, 390, 120, 20, 0, 0, 0},
  {"戦闘開始イベント", kPushButton, 0x27, 30, 390, 120, 20, 0, 0, 0},
  {"戦闘終了イベント", kPushButton, 0x28, 155, 390, 120, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0383: the line kind chooser, buttons 0x20 + kind.
inline constexpr ScreenElement kKindChooserScreen[] = {
  {"", kFillRect, 0, 20, 360, 770, 55, 0, 0, kBlack},
  {"文章表示", kPushButton, 0x21, 30, 365, 100, 20, 0, 0, 0},
  {"判断分岐", kPushButton, 0x22, 135, 365, 100, 20, 0, 0, 0},
  {"同盟設定", kPushButton, 0x23, 240, 365, 100, 20, 0, 0, 0},
  {"地域パラ変化", kPushButton, 0x24, 345, 365, 100, 20, 0, 0, 0},
  {"個国パラ変化", kPushButton, 0x25, 450, 365, 100, 20, 0, 0, 0},
  {"顔画像", kPushButton, 0x26, 555, 365, 100, 20, 0, 0, 0},
  {"選択肢", kPushButton, 0x27, 660, 365, 100, 20, 0, 0, 0},
  {"変数操作", kPushButton, 0x28, 30, 390, 100, 20, 0, 0, 0},
  {"演出", kPushButton, 0x29, 135, 390, 100, 20, 0, 0, 0},
  {"コマンド実行", kPushButton, 0x2A, 240, 390, 100, 20, 0, 0, 0},
  {"キャラパラ変化", kPushButton, 0x2B, 345, 390, 100, 20, 0, 0, 0},
  {"ゲーム設定変更", kPushButton, 0x2C, 450, 390, 100, 20, 0, 0, 0},
  {"イベント管理", kPushButton, 0x2D, 555, 390, 100, 20, 0, 0, 0},
  {"イベント終了", kPushButton, 0x2F, 660, 390, 100, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on
