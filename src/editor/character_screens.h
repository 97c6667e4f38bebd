// The character editor's screen tables: the list and form (0x0310) and the face
// picker (0x0311).
#pragma once

#include <cstdint>

#include "base/sjis_literal.h"
#include "gfx/screen.h"

constexpr uint32_t kScreenCharacters = 0x0310;  // "キャラ設定"
constexpr uint32_t kScreenFacePicker = 0x0311;  // "画像を選んでください"

// clang-format off
// text, kind, id, x, y, w, h, a, b, colour
// Screen 0x0310: the character list and the form of the selected character.
inline constexpr ScreenElement kCharacterScreen[] = {
  {"キャラ設定", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"メニューに戻る", kPushButton, 0xF2, 590, 12, 200, 28, 0, 0, 0},
  {"", kListView, 0, 10, 50, 450, 540, 0, 0, 0},
  {"ID", kListColumn, 0, 0, 0, 34, 1000, 0, 0, 0},
  {"名前", kListColumn, 1, 0, 0, 90, 1000, 0, 0, 0},
  {"戦闘力", kListColumn, 2, 0, 0, 50, 1000, 0, 0, 0},
  {"政治力", kListColumn, 3, 0, 0, 50, 1000, 0, 0, 0},
  {"統率力", kListColumn, 4, 0, 0, 50, 1000, 0, 0, 0},
  {"経験値", kListColumn, 5, 0, 0, 50, 1000, 0, 0, 0},
  {"画像ID", kListColumn, 6, 0, 0, 50, 1000, 0, 0, 0},
  {"大王色", kListColumn, 7, 0, 0, 56, 1000, 0, 0, 0},
  // パラメータ編集
  {"", kFrameRect, 0, 470, 60, 320, 290, 0, 0, kWhite},
  {"", kFrameRect, 0, 480, 50, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 481, 51, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 481, 51, 218, 18, 0, 0, kTabFill},
  {"パラメータ編集", kLabel, 0, 534, 52, 0, 0, 8, 16, kBlack},
  {"ID", kLabel, 0, 480, 82, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 0, 560, 80, 120, 20, 0, 0, 0},
  {"名前", kLabel, 0, 480, 107, 0, 0, 8, 16, kWhite},
  {"", kEditField, 1, 560, 105, 200, 20, 0, 0, 0},
  {"戦闘力", kLabel, 0, 480, 132, 0, 0, 8, 16, kWhite},
  {"", kEditField, 2, 560, 130, 80, 20, 0, 0, 0},
  {"政治力", kLabel, 0, 480, 157, 0, 0, 8, 16, kWhite},
  {"", kEditField, 3, 560, 155, 80, 20, 0, 0, 0},
  {"統率力", kLabel, 0, 480, 182, 0, 0, 8, 16, kWhite},
  {"", kEditField, 4, 560, 180, 80, 20, 0, 0, 0},
  {"経験値", kLabel, 0, 480, 207, 0, 0, 8, 16, kWhite},
  {"", kEditField, 5, 560, 205, 80, 20, 0, 0, 0},
  {"顔画像", kLabel, 0, 480, 232, 0, 0, 8, 16, kWhite},
  {"画像", kPushButton, 0, 530, 272, 45, 20, 0, 0, 0},
  {"大王色", kLabel, 0, 480, 302, 0, 0, 8, 16, kWhite},
  {"", kEditField, 7, 560, 300, 80, 20, 0, 0, 0},
  {"ランダム", kPushButton, 2, 672, 300, 80, 20, 0, 0, 0},
  {"次のキャラ", kPushButton, 1, 480, 355, 145, 24, 0, 0, 0},
  {"前のキャラ", kPushButton, 3, 635, 355, 145, 24, 0, 0, 0},
  {"デフォルトキャラは ID:0 に割り当ててください", kLabel, 0, 480, 395, 0, 0, 6, 12, kWhite},
  {"デフォルトキャラとは、ID:0 以外のキャラが", kLabel, 0, 480, 411, 0, 0, 6, 12, kWhite},
  {"死亡した時などに配置されるキャラです", kLabel, 0, 480, 427, 0, 0, 6, 12, kWhite},
  {"大王色は16進数で割り当ててください", kLabel, 0, 480, 451, 0, 0, 6, 12, kWhite},
  {"16進数が分からない場合、", kLabel, 0, 480, 467, 0, 0, 6, 12, kWhite},
  {"ランダムボタンを御利用下さい", kLabel, 0, 480, 483, 0, 0, 6, 12, kWhite},
  {"大王色とは、その大王が支配している国の、", kLabel, 0, 480, 507, 0, 0, 6, 12, kWhite},
  {"地図アイコン描画色になります", kLabel, 0, 480, 523, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0311: the face picker, 30 faces a page; the faces are drawn by the screen.
inline constexpr ScreenElement kFacePickerScreen[] = {
  {"画像を選んでください", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"読込", kPushButton, 0, 20, 135, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 1, 90, 135, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 2, 160, 135, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 3, 230, 135, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 4, 300, 135, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 5, 370, 135, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 6, 440, 135, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 7, 510, 135, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 8, 580, 135, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 9, 650, 135, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0A, 20, 275, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0B, 90, 275, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0C, 160, 275, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0D, 230, 275, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0E, 300, 275, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0F, 370, 275, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x10, 440, 275, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x11, 510, 275, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x12, 580, 275, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x13, 650, 275, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x14, 20, 415, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x15, 90, 415, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x16, 160, 415, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x17, 230, 415, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x18, 300, 415, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x19, 370, 415, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x1A, 440, 415, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x1B, 510, 415, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x1C, 580, 415, 64, 20, 0, 0, 0},
  {"読込", kPushButton, 0x1D, 650, 415, 64, 20, 0, 0, 0},
  {"前のページ", kPushButton, 0x20, 20, 470, 120, 24, 0, 0, 0},
  {"次のページ", kPushButton, 0x21, 150, 470, 120, 24, 0, 0, 0},
  {"戻る", kPushButton, 0xF3, 590, 12, 200, 28, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on
