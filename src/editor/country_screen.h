// The country data editor's screen table (0x0330).
#pragma once

#include <cstdint>

#include "base/sjis_literal.h"
#include "gfx/screen.h"

constexpr uint32_t kScreenCountries = 0x0330;  // "国データ設定"

// clang-format off
// text, kind, id, x, y, w, h, a, b, colour
// Screen 0x0330: the country list and the form of the selected country.
inline constexpr ScreenElement kCountryScreen[] = {
  {"国データ設定", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"メニューに戻る", kPushButton, 0xF2, 590, 12, 200, 28, 0, 0, 0},
  {"", kListView, 0, 10, 50, 480, 540, 0, 0, 0},
  {"ID", kListColumn, 0, 0, 0, 30, 100, 0, 0, 0},
  {"名前", kListColumn, 1, 0, 0, 65, 100, 0, 0, 0},
  {"金", kListColumn, 2, 0, 0, 40, 100, 0, 0, 0},
  {"食糧", kListColumn, 3, 0, 0, 40, 100, 0, 0, 0},
  {"開発", kListColumn, 4, 0, 0, 35, 100, 0, 0, 0},
  {"治安", kListColumn, 5, 0, 0, 35, 100, 0, 0, 0},
  {"兵士", kListColumn, 6, 0, 0, 40, 100, 0, 0, 0},
  {"訓練", kListColumn, 7, 0, 0, 35, 100, 0, 0, 0},
  {"国王", kListColumn, 8, 0, 0, 35, 100, 0, 0, 0},
  {"大王", kListColumn, 9, 0, 0, 35, 100, 0, 0, 0},
  {"地域", kListColumn, 0x0A, 0, 0, 35, 100, 0, 0, 0},
  {"ｱｲｺﾝ", kListColumn, 0x0B, 0, 0, 35, 100, 0, 0, 0},
  // パラメータ編集
  {"", kFrameRect, 0, 500, 60, 290, 325, 0, 0, kWhite},
  {"", kFrameRect, 0, 510, 50, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 511, 51, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 511, 51, 218, 18, 0, 0, kTabFill},
  {"パラメータ編集", kLabel, 0, 564, 52, 0, 0, 8, 16, kBlack},
  {"ID", kLabel, 0, 510, 77, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 0, 600, 75, 80, 20, 0, 0, 0},
  {"名前", kLabel, 0, 510, 102, 0, 0, 8, 16, kWhite},
  {"", kEditField, 1, 600, 100, 170, 20, 0, 0, 0},
  {"金", kLabel, 0, 510, 127, 0, 0, 8, 16, kWhite},
  {"", kEditField, 2, 600, 125, 80, 20, 0, 0, 0},
  {"食糧", kLabel, 0, 510, 152, 0, 0, 8, 16, kWhite},
  {"", kEditField, 3, 600, 150, 80, 20, 0, 0, 0},
  {"開発度", kLabel, 0, 510, 177, 0, 0, 8, 16, kWhite},
  {"", kEditField, 4, 600, 175, 80, 20, 0, 0, 0},
  {"治安度", kLabel, 0, 510, 202, 0, 0, 8, 16, kWhite},
  {"", kEditField, 5, 600, 200, 80, 20, 0, 0, 0},
  {"兵士数", kLabel, 0, 510, 227, 0, 0, 8, 16, kWhite},
  {"", kEditField, 6, 600, 225, 80, 20, 0, 0, 0},
  {"訓練度", kLabel, 0, 510, 252, 0, 0, 8, 16, kWhite},
  {"", kEditField, 7, 600, 250, 80, 20, 0, 0, 0},
  {"国王ID", kLabel, 0, 510, 277, 0, 0, 8, 16, kWhite},
  {"", kEditField, 8, 600, 275, 80, 20, 0, 0, 0},
  {"大王ID", kLabel, 0, 510, 302, 0, 0, 8, 16, kWhite},
  {"", kEditField, 9, 600, 300, 80, 20, 0, 0, 0},
  {"地域ID", kLabel, 0, 510, 327, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x0A, 600, 325, 80, 20, 0, 0, 0},
  {"ｱｲｺﾝID", kLabel, 0, 510, 352, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x0B, 600, 350, 80, 20, 0, 0, 0},
  {"次の国", kPushButton, 1, 510, 395, 130, 24, 0, 0, 0},
  {"前の国", kPushButton, 2, 650, 395, 130, 24, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on
