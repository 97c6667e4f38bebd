// The resource screens' tables: the resource menu (0x0340), the picture
// screens (0x0341-0x0343, 0x0345-0x0347) and the BGM and sound-effect lists
// (0x0344, 0x0348).
#pragma once

#include <cstdint>

#include "base/sjis_literal.h"
#include "gfx/screen.h"

constexpr uint32_t kScreenResourceMenu = 0x0340;  // "リソース読込"
constexpr uint32_t kScreenFaceImages = 0x0341;    // "キャラ画像"
constexpr uint32_t kScreenMapImage = 0x0342;      // "マップ画像"
constexpr uint32_t kScreenBattleBack = 0x0343;    // "戦闘背景画像"
constexpr uint32_t kScreenBgm = 0x0344;           // "BGM"
constexpr uint32_t kScreenIcons = 0x0345;         // "アイコン"
constexpr uint32_t kScreenPictures = 0x0346;      // "汎用画像"
constexpr uint32_t kScreenSkin = 0x0347;          // "スキン画像"
constexpr uint32_t kScreenSoundEffects = 0x0348;  // "効果音"

// clang-format off
// text, kind, id, x, y, w, h, a, b, colour
// Screen 0x0340: the resource menu.
inline constexpr ScreenElement kResourceMenuScreen[] = {
  {"リソース読込", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"メニューに戻る", kPushButton, 0xF2, 590, 12, 200, 28, 0, 0, 0},
  // 画像
  {"", kFrameRect, 0, 10, 55, 780, 170, 0, 0, kWhite},
  {"", kFrameRect, 0, 20, 45, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 21, 46, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 21, 46, 218, 18, 0, 0, kTabFill},
  {"画像", kLabel, 0, 114, 47, 0, 0, 8, 16, kBlack},
  {"キャラ画像", kPushButton, 0, 30, 75, 200, 24, 0, 0, 0},
  {"キャラクターの顔画像を読み込みます", kLabel, 0, 250, 81, 0, 0, 6, 12, kWhite},
  {"マップ画像", kPushButton, 1, 30, 99, 200, 24, 0, 0, 0},
  {"マップの画像を読み込みます", kLabel, 0, 250, 105, 0, 0, 6, 12, kWhite},
  {"戦闘背景画像", kPushButton, 2, 30, 123, 200, 24, 0, 0, 0},
  {"戦闘時の背景画像を読み込みます", kLabel, 0, 250, 129, 0, 0, 6, 12, kWhite},
  {"アイコン", kPushButton, 4, 30, 147, 200, 24, 0, 0, 0},
  {"マップ上の国のアイコン画像を読み込みます", kLabel, 0, 250, 153, 0, 0, 6, 12, kWhite},
  {"汎用画像", kPushButton, 5, 30, 171, 200, 24, 0, 0, 0},
  {"イベントで表示する汎用画像を読み込みます", kLabel, 0, 250, 177, 0, 0, 6, 12, kWhite},
  {"スキン画像", kPushButton, 6, 30, 195, 200, 24, 0, 0, 0},
  {"ゲーム画面の枠とボタンの画像を読み込みます", kLabel, 0, 250, 201, 0, 0, 6, 12, kWhite},
  // 音楽・効果音
  {"", kFrameRect, 0, 10, 255, 780, 74, 0, 0, kWhite},
  {"", kFrameRect, 0, 20, 245, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 21, 246, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 21, 246, 218, 18, 0, 0, kTabFill},
  {"音楽・効果音", kLabel, 0, 82, 247, 0, 0, 8, 16, kBlack},
  {"BGM", kPushButton, 3, 30, 275, 200, 24, 0, 0, 0},
  {"BGMを読み込みます", kLabel, 0, 250, 281, 0, 0, 6, 12, kWhite},
  {"効果音", kPushButton, 7, 30, 299, 200, 24, 0, 0, 0},
  {"効果音を読み込みます", kLabel, 0, 250, 305, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0341: face images, 30 a page; the faces are drawn by the screen.
inline constexpr ScreenElement kFaceImageScreen[] = {
  {"キャラ画像", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 12, 200, 28, 0, 0, 0},
  {"読込", kPushButton, 0, 20, 135, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x30, 62, 135, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 1, 90, 135, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x31, 132, 135, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 2, 160, 135, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x32, 202, 135, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 3, 230, 135, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x33, 272, 135, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 4, 300, 135, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x34, 342, 135, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 5, 370, 135, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x35, 412, 135, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 6, 440, 135, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x36, 482, 135, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 7, 510, 135, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x37, 552, 135, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 8, 580, 135, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x38, 622, 135, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 9, 650, 135, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x39, 692, 135, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0A, 20, 275, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x3A, 62, 275, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0B, 90, 275, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x3B, 132, 275, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0C, 160, 275, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x3C, 202, 275, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0D, 230, 275, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x3D, 272, 275, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0E, 300, 275, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x3E, 342, 275, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x0F, 370, 275, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x3F, 412, 275, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x10, 440, 275, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x40, 482, 275, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x11, 510, 275, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x41, 552, 275, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x12, 580, 275, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x42, 622, 275, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x13, 650, 275, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x43, 692, 275, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x14, 20, 415, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x44, 62, 415, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x15, 90, 415, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x45, 132, 415, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x16, 160, 415, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x46, 202, 415, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x17, 230, 415, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x47, 272, 415, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x18, 300, 415, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x48, 342, 415, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x19, 370, 415, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x49, 412, 415, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x1A, 440, 415, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x4A, 482, 415, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x1B, 510, 415, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x4B, 552, 415, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x1C, 580, 415, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x4C, 622, 415, 22, 20, 0, 0, 0},
  {"読込", kPushButton, 0x1D, 650, 415, 40, 20, 0, 0, 0},
  {"消", kPushButton, 0x4D, 692, 415, 22, 20, 0, 0, 0},
  {"前のページ", kPushButton, 0x20, 20, 460, 120, 24, 0, 0, 0},
  {"次のページ", kPushButton, 0x21, 150, 460, 120, 24, 0, 0, 0},
  {"画像サイズは 横 64 x 縦 64 です", kLabel, 0, 20, 505, 0, 0, 8, 16, kWhite},
  {"ファイル形式は24ビットカラーBMPと、JPEG が使えます", kLabel, 0, 20, 525, 0, 0, 8, 16, kWhite},
  {"読込: 画像ファイルを選んで読み込みます　消: 画像を削除します", kLabel, 0, 20, 550, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0342: the map picture; the preview is drawn by the screen.
inline constexpr ScreenElement kMapImageScreen[] = {
  {"マップ画像", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 12, 200, 28, 0, 0, 0},
  {"読込", kPushButton, 0, 30, 60, 200, 24, 0, 0, 0},
  {"削除", kPushButton, 2, 30, 90, 200, 24, 0, 0, 0},
  {"", kFrameRect, 0, 289, 49, 502, 502, 0, 0, kWhite},
  {"画像サイズは 横 500 x 縦 500 です", kLabel, 0, 20, 130, 0, 0, 6, 12, kWhite},
  {"ファイル形式は24ビットカラーBMPと、", kLabel, 0, 20, 146, 0, 0, 6, 12, kWhite},
  {"JPEG が使えます", kLabel, 0, 20, 162, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0343: the battle background picture; the preview is drawn by the screen.
inline constexpr ScreenElement kBattleBackScreen[] = {
  {"戦闘背景画像", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 12, 200, 28, 0, 0, 0},
  {"読込", kPushButton, 0, 30, 60, 200, 24, 0, 0, 0},
  {"削除", kPushButton, 2, 30, 90, 200, 24, 0, 0, 0},
  {"", kFrameRect, 0, 289, 49, 502, 502, 0, 0, kWhite},
  {"画像サイズは 横 500 x 縦 500 です", kLabel, 0, 20, 130, 0, 0, 6, 12, kWhite},
  {"ファイル形式は24ビットカラーBMPと、", kLabel, 0, 20, 146, 0, 0, 6, 12, kWhite},
  {"JPEG が使えます", kLabel, 0, 20, 162, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0344: the BGM list and the selected file.
inline constexpr ScreenElement kBgmScreen[] = {
  {"BGM", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 12, 200, 28, 0, 0, 0},
  {"", kListView, 0, 10, 50, 380, 540, 0, 0, 0},
  {"ID", kListColumn, 0, 0, 0, 50, 50, 0, 0, 0},
  {"元ファイル名", kListColumn, 1, 0, 0, 300, 50, 0, 0, 0},
  // ファイル編集
  {"", kFrameRect, 0, 400, 60, 390, 150, 0, 0, kWhite},
  {"", kFrameRect, 0, 410, 50, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 411, 51, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 411, 51, 218, 18, 0, 0, kTabFill},
  {"ファイル編集", kLabel, 0, 472, 52, 0, 0, 8, 16, kBlack},
  {"ID", kLabel, 0, 410, 82, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 0, 520, 80, 80, 20, 0, 0, 0},
  {"元ファイル名", kLabel, 0, 410, 107, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 1, 520, 105, 260, 20, 0, 0, 0},
  {"読込", kPushButton, 0, 410, 140, 110, 24, 0, 0, 0},
  {"削除", kPushButton, 2, 530, 140, 110, 24, 0, 0, 0},
  {"次のID", kPushButton, 1, 650, 140, 130, 24, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0345: icons, 10 a page; the pictures are drawn by the screen.
inline constexpr ScreenElement kIconScreen[] = {
  {"アイコン", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 12, 200, 28, 0, 0, 0},
  {"読込", kPushButton, 0, 130, 172, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE0, 181, 172, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 1, 240, 172, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE1, 291, 172, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 2, 350, 172, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE2, 401, 172, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 3, 460, 172, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE3, 511, 172, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 4, 570, 172, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE4, 621, 172, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 5, 130, 332, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE5, 181, 332, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 6, 240, 332, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE6, 291, 332, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 7, 350, 332, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE7, 401, 332, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 8, 460, 332, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE8, 511, 332, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 9, 570, 332, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE9, 621, 332, 48, 20, 0, 0, 0},
  {"前のページ", kPushButton, 0x20, 130, 380, 120, 24, 0, 0, 0},
  {"次のページ", kPushButton, 0x21, 260, 380, 120, 24, 0, 0, 0},
  {"画像サイズは 横 100 x 縦 100 以内です", kLabel, 0, 130, 420, 0, 0, 8, 16, kWhite},
  {"ファイル形式は24ビットカラーBMPと、JPEG が使えます", kLabel, 0, 130, 440, 0, 0, 8, 16, kWhite},
  {"読込: 画像ファイルを選んで読み込みます　削除: 画像を削除します", kLabel, 0, 130, 465, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0346: general pictures, 10 a page; the pictures are drawn by the screen.
inline constexpr ScreenElement kPictureScreen[] = {
  {"汎用画像", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 12, 200, 28, 0, 0, 0},
  {"読込", kPushButton, 0, 130, 172, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE0, 181, 172, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 1, 240, 172, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE1, 291, 172, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 2, 350, 172, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE2, 401, 172, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 3, 460, 172, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE3, 511, 172, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 4, 570, 172, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE4, 621, 172, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 5, 130, 332, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE5, 181, 332, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 6, 240, 332, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE6, 291, 332, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 7, 350, 332, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE7, 401, 332, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 8, 460, 332, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE8, 511, 332, 48, 20, 0, 0, 0},
  {"読込", kPushButton, 9, 570, 332, 48, 20, 0, 0, 0},
  {"削除", kPushButton, 0xE9, 621, 332, 48, 20, 0, 0, 0},
  {"前のページ", kPushButton, 0x20, 130, 380, 120, 24, 0, 0, 0},
  {"次のページ", kPushButton, 0x21, 260, 380, 120, 24, 0, 0, 0},
  {"画像サイズは 横 500 x 縦 500 以内です", kLabel, 0, 130, 420, 0, 0, 8, 16, kWhite},
  {"ファイル形式は24ビットカラーBMPと、JPEG が使えます", kLabel, 0, 130, 440, 0, 0, 8, 16, kWhite},
  {"読込: 画像ファイルを選んで読み込みます　削除: 画像を削除します", kLabel, 0, 130, 465, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0347: the skin with the layout of its parts; the preview is drawn by the screen.
inline constexpr ScreenElement kSkinScreen[] = {
  {"スキン画像", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 12, 200, 28, 0, 0, 0},
  {"読込", kPushButton, 0, 30, 60, 200, 24, 0, 0, 0},
  {"削除", kPushButton, 2, 30, 90, 200, 24, 0, 0, 0},
  {"", kFrameRect, 0, 299, 49, 402, 327, 0, 0, kWhite},
  {"スキン画像の各部の配置(横 x 縦 の位置と大きさ)", kLabel, 0, 30, 390, 0, 0, 6, 12, kWhite},
  {"メイン画面", kLabel, 0, 30, 408, 0, 0, 6, 12, kWhite},
  {"位置 0, 0", kLabel, 0, 200, 408, 0, 0, 6, 12, kWhite},
  {"大きさ 800 x 600", kLabel, 0, 320, 408, 0, 0, 6, 12, kWhite},
  {"ボタン(非選択)", kLabel, 0, 30, 422, 0, 0, 6, 12, kWhite},
  {"位置 0, 600", kLabel, 0, 200, 422, 0, 0, 6, 12, kWhite},
  {"大きさ 140 x 50", kLabel, 0, 320, 422, 0, 0, 6, 12, kWhite},
  {"ボタン(選択)", kLabel, 0, 30, 436, 0, 0, 6, 12, kWhite},
  {"位置 140, 600", kLabel, 0, 200, 436, 0, 0, 6, 12, kWhite},
  {"大きさ 140 x 50", kLabel, 0, 320, 436, 0, 0, 6, 12, kWhite},
  {"スライダー", kLabel, 0, 30, 450, 0, 0, 6, 12, kWhite},
  {"位置 280, 600", kLabel, 0, 200, 450, 0, 0, 6, 12, kWhite},
  {"大きさ 280 x 50", kLabel, 0, 320, 450, 0, 0, 6, 12, kWhite},
  {"スライダー左ボタン(非選択)", kLabel, 0, 30, 464, 0, 0, 6, 12, kWhite},
  {"位置 355, 610", kLabel, 0, 200, 464, 0, 0, 6, 12, kWhite},
  {"大きさ 15 x 30", kLabel, 0, 320, 464, 0, 0, 6, 12, kWhite},
  {"スライダー右ボタン(非選択)", kLabel, 0, 30, 478, 0, 0, 6, 12, kWhite},
  {"位置 470, 610", kLabel, 0, 200, 478, 0, 0, 6, 12, kWhite},
  {"大きさ 15 x 30", kLabel, 0, 320, 478, 0, 0, 6, 12, kWhite},
  {"スライダーつまみ", kLabel, 0, 30, 492, 0, 0, 6, 12, kWhite},
  {"位置 560, 600", kLabel, 0, 200, 492, 0, 0, 6, 12, kWhite},
  {"大きさ 9 x 38", kLabel, 0, 320, 492, 0, 0, 6, 12, kWhite},
  {"スライダー左ボタン(選択)", kLabel, 0, 30, 506, 0, 0, 6, 12, kWhite},
  {"位置 569, 600", kLabel, 0, 200, 506, 0, 0, 6, 12, kWhite},
  {"大きさ 15 x 30", kLabel, 0, 320, 506, 0, 0, 6, 12, kWhite},
  {"スライダー右ボタン(選択)", kLabel, 0, 30, 520, 0, 0, 6, 12, kWhite},
  {"位置 584, 600", kLabel, 0, 200, 520, 0, 0, 6, 12, kWhite},
  {"大きさ 15 x 30", kLabel, 0, 320, 520, 0, 0, 6, 12, kWhite},
  {"画像サイズは 横 800 x 縦 650 です", kLabel, 0, 30, 545, 0, 0, 6, 12, kWhite},
  {"ファイル形式は24ビットカラーBMPと、JPEG が使えます", kLabel, 0, 30, 561, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x0348: the sound effect list and the selected file.
inline constexpr ScreenElement kSoundEffectScreen[] = {
  {"効果音", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 12, 200, 28, 0, 0, 0},
  {"", kListView, 0, 10, 50, 380, 540, 0, 0, 0},
  {"ID", kListColumn, 0, 0, 0, 50, 1000, 0, 0, 0},
  {"元ファイル名", kListColumn, 1, 0, 0, 300, 1000, 0, 0, 0},
  // ファイル編集
  {"", kFrameRect, 0, 400, 60, 390, 150, 0, 0, kWhite},
  {"", kFrameRect, 0, 410, 50, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 411, 51, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 411, 51, 218, 18, 0, 0, kTabFill},
  {"ファイル編集", kLabel, 0, 472, 52, 0, 0, 8, 16, kBlack},
  {"ID", kLabel, 0, 410, 82, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 0, 520, 80, 80, 20, 0, 0, 0},
  {"元ファイル名", kLabel, 0, 410, 107, 0, 0, 8, 16, kWhite},
  {"", kReadOnlyField, 1, 520, 105, 260, 20, 0, 0, 0},
  {"読込", kPushButton, 0, 410, 140, 110, 24, 0, 0, 0},
  {"削除", kPushButton, 2, 530, 140, 110, 24, 0, 0, 0},
  {"次のID", kPushButton, 1, 650, 140, 130, 24, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on
