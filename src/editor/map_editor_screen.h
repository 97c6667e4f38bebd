// The map editor's screen table (0x0320).
#pragma once

#include <cstdint>

#include "base/sjis_literal.h"
#include "gfx/screen.h"

constexpr uint32_t kScreenMapEditor = 0x0320;  // "マップ設定"

// clang-format off
// text, kind, id, x, y, w, h, a, b, colour
// Screen 0x0320: the map editor; the map itself is drawn at (10, 50) by the screen.
inline constexpr ScreenElement kMapEditorScreen[] = {
  {"マップ設定", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"メニューに戻る", kPushButton, 0xF2, 590, 12, 200, 28, 0, 0, 0},
  {"", kFrameRect, 0, 9, 49, 501, 501, 0, 0, kWhite},
  // 設定ID選択
  {"", kFrameRect, 0, 515, 55, 275, 180, 0, 0, kWhite},
  {"", kFrameRect, 0, 525, 45, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 526, 46, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 526, 46, 218, 18, 0, 0, kTabFill},
  {"設定ID選択", kLabel, 0, 595, 47, 0, 0, 8, 16, kBlack},
  {"ボタンを押して、編集する国を選んでください", kLabel, 0, 525, 70, 0, 0, 6, 12, kWhite},
  {"", kReadOnlyField, 0, 525, 86, 40, 20, 0, 0, 0},
  {"設定", kPushButton, 0, 567, 86, 50, 20, 0, 0, 0},
  {"", kReadOnlyField, 1, 525, 108, 40, 20, 0, 0, 0},
  {"設定", kPushButton, 1, 567, 108, 50, 20, 0, 0, 0},
  {"", kReadOnlyField, 2, 525, 130, 40, 20, 0, 0, 0},
  {"設定", kPushButton, 2, 567, 130, 50, 20, 0, 0, 0},
  {"", kReadOnlyField, 3, 525, 152, 40, 20, 0, 0, 0},
  {"設定", kPushButton, 3, 567, 152, 50, 20, 0, 0, 0},
  {"", kReadOnlyField, 4, 525, 174, 40, 20, 0, 0, 0},
  {"設定", kPushButton, 4, 567, 174, 50, 20, 0, 0, 0},
  {"", kReadOnlyField, 5, 655, 86, 40, 20, 0, 0, 0},
  {"設定", kPushButton, 5, 697, 86, 50, 20, 0, 0, 0},
  {"", kReadOnlyField, 6, 655, 108, 40, 20, 0, 0, 0},
  {"設定", kPushButton, 6, 697, 108, 50, 20, 0, 0, 0},
  {"", kReadOnlyField, 7, 655, 130, 40, 20, 0, 0, 0},
  {"設定", kPushButton, 7, 697, 130, 50, 20, 0, 0, 0},
  {"", kReadOnlyField, 8, 655, 152, 40, 20, 0, 0, 0},
  {"設定", kPushButton, 8, 697, 152, 50, 20, 0, 0, 0},
  {"", kReadOnlyField, 9, 655, 174, 40, 20, 0, 0, 0},
  {"設定", kPushButton, 9, 697, 174, 50, 20, 0, 0, 0},
  {"前のページ", kPushButton, 0x20, 525, 198, 115, 20, 0, 0, 0},
  {"次のページ", kPushButton, 0x21, 655, 198, 115, 20, 0, 0, 0},
  // 編集中の国
  {"", kFrameRect, 0, 515, 245, 275, 105, 0, 0, kWhite},
  {"", kFrameRect, 0, 525, 235, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 526, 236, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 526, 236, 218, 18, 0, 0, kTabFill},
  {"編集中の国", kLabel, 0, 595, 237, 0, 0, 8, 16, kBlack},
  {"編集中ID", kLabel, 0, 525, 262, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 0x20, 625, 260, 50, 20, 0, 0, 0},
  {"前の国", kPushButton, 0x12, 680, 260, 50, 20, 0, 0, 0},
  {"次の国", kPushButton, 0x13, 734, 260, 50, 20, 0, 0, 0},
  {"アイコンID", kLabel, 0, 525, 286, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 625, 284, 50, 20, 0, 0, 0},
  {"座標", kLabel, 0, 525, 310, 0, 0, 8, 16, kWhite},
  {"X", kLabel, 0, 625, 310, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x30, 640, 308, 50, 20, 0, 0, 0},
  {"Y", kLabel, 0, 700, 310, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x31, 715, 308, 50, 20, 0, 0, 0},
  {"座標は 1～499、アイコンIDは 0～99 です", kLabel, 0, 525, 332, 0, 0, 6, 12, kWhite},
  // 経路
  {"", kFrameRect, 0, 515, 365, 275, 130, 0, 0, kWhite},
  {"", kFrameRect, 0, 525, 355, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 526, 356, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 526, 356, 218, 18, 0, 0, kTabFill},
  {"経路", kLabel, 0, 619, 357, 0, 0, 8, 16, kBlack},
  {"国ID(0～99)を入力して、設定を押してください", kLabel, 0, 525, 380, 0, 0, 6, 12, kWhite},
  {"1～5", kLabel, 0, 525, 400, 0, 0, 8, 16, kWhite},
  {"6～10", kLabel, 0, 525, 424, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x10, 575, 398, 38, 20, 0, 0, 0},
  {"", kEditField, 0x11, 617, 398, 38, 20, 0, 0, 0},
  {"", kEditField, 0x12, 659, 398, 38, 20, 0, 0, 0},
  {"", kEditField, 0x13, 701, 398, 38, 20, 0, 0, 0},
  {"", kEditField, 0x14, 743, 398, 38, 20, 0, 0, 0},
  {"", kEditField, 0x15, 575, 422, 38, 20, 0, 0, 0},
  {"", kEditField, 0x16, 617, 422, 38, 20, 0, 0, 0},
  {"", kEditField, 0x17, 659, 422, 38, 20, 0, 0, 0},
  {"", kEditField, 0x18, 701, 422, 38, 20, 0, 0, 0},
  {"", kEditField, 0x19, 743, 422, 38, 20, 0, 0, 0},
  {"設定", kPushButton, 0x10, 575, 452, 100, 24, 0, 0, 0},
  {"削除", kPushButton, 0x11, 680, 452, 100, 24, 0, 0, 0},
  {"", kFillRect, 0, 515, 495, 275, 55, 0, 0, kBlack},
  {"", kFrameRect, 0, 514, 494, 277, 57, 0, 0, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on
