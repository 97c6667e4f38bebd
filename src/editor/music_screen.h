// The music settings' screen table (0x0360).
#pragma once

#include <cstdint>

#include "base/sjis_literal.h"
#include "gfx/screen.h"

constexpr uint32_t kScreenMusicSettings = 0x0360;  // "音楽設定"

// clang-format off
// text, kind, id, x, y, w, h, a, b, colour
// Screen 0x0360: the 100 music rows and the form of the selected row.
inline constexpr ScreenElement kMusicSettingsScreen[] = {
  {"音楽設定", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"メニューに戻る", kPushButton, 0xF2, 590, 12, 200, 28, 0, 0, 0},
  {"", kListView, 0, 10, 50, 400, 540, 0, 0, 0},
  {"ID", kListColumn, 0, 0, 0, 50, 100, 0, 0, 0},
  {"音楽ID", kListColumn, 1, 0, 0, 60, 100, 0, 0, 0},
  {"用途", kListColumn, 2, 0, 0, 260, 100, 0, 0, 0},
  // パラメータ編集
  {"", kFrameRect, 0, 420, 60, 370, 420, 0, 0, kWhite},
  {"", kFrameRect, 0, 430, 50, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 431, 51, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 431, 51, 218, 18, 0, 0, kTabFill},
  {"パラメータ編集", kLabel, 0, 484, 52, 0, 0, 8, 16, kBlack},
  {"ID", kLabel, 0, 430, 82, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 0, 520, 80, 80, 20, 0, 0, 0},
  {"音楽ID", kLabel, 0, 430, 107, 0, 0, 8, 16, kWhite},
  {"", kEditField, 1, 520, 105, 80, 20, 0, 0, 0},
  {"テスト", kPushButton, 2, 610, 105, 80, 20, 0, 0, 0},
  {"用途", kLabel, 0, 430, 137, 0, 0, 8, 16, kWhite},
  {"使用しない", kRadioButton, 0x10, 440, 160, 165, 22, 0, 0, 0},
  {"オープニング", kRadioButton, 0x11, 610, 160, 165, 22, 0, 0, 0},
  {"エンディング", kRadioButton, 0x12, 440, 186, 165, 22, 0, 0, 0},
  {"滅亡時", kRadioButton, 0x13, 610, 186, 165, 22, 0, 0, 0},
  {"通常時デフォルト", kRadioButton, 0x14, 440, 212, 165, 22, 0, 0, 0},
  {"指定ID大王の通常時", kRadioButton, 0x15, 610, 212, 165, 22, 0, 0, 0},
  {"指定ID国王の通常時", kRadioButton, 0x16, 440, 238, 165, 22, 0, 0, 0},
  {"戦闘時デフォルト", kRadioButton, 0x17, 610, 238, 165, 22, 0, 0, 0},
  {"指定ID大王の戦闘時", kRadioButton, 0x18, 440, 264, 165, 22, 0, 0, 0},
  {"指定ID国王の戦闘時", kRadioButton, 0x19, 610, 264, 165, 22, 0, 0, 0},
  {"指定ID", kLabel, 0, 430, 297, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x10, 520, 295, 80, 20, 0, 0, 0},
  {"指定IDは、大王や国王を指定する用途で使います", kLabel, 0, 430, 325, 0, 0, 6, 12, kWhite},
  {"音楽IDは、リソース読込で読み込んだBGMのIDです", kLabel, 0, 430, 341, 0, 0, 6, 12, kWhite},
  {"設定を押すと、この行に反映されます", kLabel, 0, 430, 357, 0, 0, 6, 12, kWhite},
  {"設定", kPushButton, 0, 430, 385, 170, 24, 0, 0, 0},
  {"次のID", kPushButton, 1, 610, 385, 170, 24, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on
