// The editor menu's screen table (screen 0x0300) and the ids of its buttons.
#pragma once

#include "base/sjis_literal.h"
#include "gfx/screen.h"

// BuildMenu hands this number to BuildScreen with kBuildReplace, both on first entry and again
// after a successful save or export.
constexpr uint32_t kScreenEditorMenu = 0x0300;

enum EditorMenuButton : uint32_t {
  kEditCharacters = 0,      // "キャラ設定"
  kEditMap = 1,             // "マップ設定"
  kEditCountries = 2,       // "国データ設定"
  kEditResources = 3,       // "リソース読込"
  kEditSettings = 4,        // "ゲーム設定編集"
  kEditMusic = 5,           // "音楽設定"
  kEditFormulas = 6,        // "各種計算式設定"
  kEditEvents = 7,          // "イベント設定"
  kEditNames = 8,           // "各種名称設定"
  kEditMaxima = 9,          // "各種パラメータ最大値設定"
  kEditCpuThinking = 10,    // "CPU思考(強い)の設定"
  kEditSave = 0x10,         // "シナリオ保存"
  kEditExport = 0x11,       // "暗号化シナリオ作成"
  kEditReadMe = 0x12,       // "Read Me 作成"
  kEditTestPlay = 0x13,     // "テストプレイ" (kEditorMenuTestPlay)
  kEditBackToTitle = 0xF0,  // "タイトルに戻る"
  kEditUndo = 0x20,         // "元に戻す" (kEditorHistoryButtons)
  kEditRedo = 0x21,         // "やり直し"
};

// clang-format off
// text, kind, id, x, y, w, h, a, b, colour
inline constexpr ScreenElement kEditorMenuScreen[] = {
  {"シナリオ編集", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  // 基本設定
  {"", kFrameRect, 0, 10, 55, 650, 174, 0, 0, kWhite},
  {"", kFrameRect, 0, 20, 45, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 21, 46, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 21, 46, 218, 18, 0, 0, kTabFill},
  {"基本設定", kLabel, 0, 98, 47, 0, 0, 8, 16, kBlack},
  {"キャラ設定", kPushButton, 0, 30, 75, 200, 24, 14, 28, kWhite},
  {"キャラクターの名前と能力、顔画像を設定します", kLabel, 0, 250, 81, 0, 0, 6, 12, kWhite},
  {"マップ設定", kPushButton, 1, 30, 99, 200, 24, 14, 28, kWhite},
  {"国の配置と、国と国を結ぶ道を設定します", kLabel, 0, 250, 105, 0, 0, 6, 12, kWhite},
  {"国データ設定", kPushButton, 2, 30, 123, 200, 24, 14, 28, kWhite},
  {"各国の名前と初期値、大王と国王を設定します", kLabel, 0, 250, 129, 0, 0, 6, 12, kWhite},
  {"ゲーム設定編集", kPushButton, 4, 30, 147, 200, 24, 14, 28, kWhite},
  {"タイトル、開始年月などのゲームの設定を編集します", kLabel, 0, 250, 153, 0, 0, 6, 12, kWhite},
  {"各種パラメータ最大値設定", kPushButton, 9, 30, 171, 200, 24, 14, 28, kWhite},
  {"金や兵士数などのパラメータの上限を設定します", kLabel, 0, 250, 177, 0, 0, 6, 12, kWhite},
  {"各種名称設定", kPushButton, 8, 30, 195, 200, 24, 14, 28, kWhite},
  {"ゲーム中の用語の呼び名を変更します", kLabel, 0, 250, 201, 0, 0, 6, 12, kWhite},
  // リソース設定
  {"", kFrameRect, 0, 10, 249, 650, 78, 0, 0, kWhite},
  {"", kFrameRect, 0, 20, 239, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 21, 240, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 21, 240, 218, 18, 0, 0, kTabFill},
  {"リソース設定", kLabel, 0, 82, 241, 0, 0, 8, 16, kBlack},
  {"リソース読込", kPushButton, 3, 30, 269, 200, 24, 14, 28, kWhite},
  {"画像、BGM、効果音をシナリオに読み込みます", kLabel, 0, 250, 275, 0, 0, 6, 12, kWhite},
  {"音楽設定", kPushButton, 5, 30, 293, 200, 24, 14, 28, kWhite},
  {"場面ごとに流すBGMを設定します", kLabel, 0, 250, 299, 0, 0, 6, 12, kWhite},
  // 詳細設定
  {"", kFrameRect, 0, 10, 347, 650, 102, 0, 0, kWhite},
  {"", kFrameRect, 0, 20, 337, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 21, 338, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 21, 338, 218, 18, 0, 0, kTabFill},
  {"詳細設定", kLabel, 0, 98, 339, 0, 0, 8, 16, kBlack},
  {"各種計算式設定", kPushButton, 6, 30, 367, 200, 24, 14, 28, kWhite},
  {"内政や戦闘の計算式の係数を設定します", kLabel, 0, 250, 373, 0, 0, 6, 12, kWhite},
  {"CPU思考(強い)の設定", kPushButton, 10, 30, 391, 200, 24, 14, 28, kWhite},
  {"強いCPUの判断の基準を設定します", kLabel, 0, 250, 397, 0, 0, 6, 12, kWhite},
  {"イベント設定", kPushButton, 7, 30, 415, 200, 24, 14, 28, kWhite},
  {"イベントを作成、編集します", kLabel, 0, 250, 421, 0, 0, 6, 12, kWhite},
  // ファイル
  {"", kFrameRect, 0, 10, 469, 650, 126, 0, 0, kWhite},
  {"", kFrameRect, 0, 20, 459, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 21, 460, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 21, 460, 218, 18, 0, 0, kTabFill},
  {"ファイル", kLabel, 0, 98, 461, 0, 0, 8, 16, kBlack},
  {"シナリオ保存", kPushButton, 0x10, 30, 489, 200, 24, 14, 28, kWhite},
  {"編集中のシナリオを保存します。　頻繁に保存する事をオススメします", kLabel, 0, 250, 495, 0, 0, 6, 12, kWhite},
  {"暗号化シナリオ作成", kPushButton, 0x11, 30, 513, 200, 24, 14, 28, kWhite},
  {"編集できない暗号化シナリオを作成します", kLabel, 0, 250, 519, 0, 0, 6, 12, kWhite},
  {"Read Me 作成", kPushButton, 0x12, 30, 537, 200, 24, 14, 28, kWhite},
  {"シナリオ配布用のReadMeを作成します", kLabel, 0, 250, 543, 0, 0, 6, 12, kWhite},
  {"タイトルに戻る", kPushButton, 0xF0, 460, 12, 200, 28, 14, 28, kWhite},
  {"/Harmodan/cmh.cgi", kSideBrowser, 0, 670, 50, 140, 550, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on

// The undo and redo buttons, built over the menu between its heading and
// "タイトルに戻る" (the menu's own table keeps its fixed shape).
// clang-format off
inline constexpr ScreenElement kEditorHistoryButtons[] = {
  {"元に戻す", kPushButton, 0x20, 240, 12, 100, 28, 14, 28, kWhite},
  {"やり直し", kPushButton, 0x21, 348, 12, 100, 28, 14, 28, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on

// "テストプレイ" with its explanation: the fourth row of the file group
// (whose frame the menu's table draws tall enough for it), built over the
// menu so that the menu's table keeps the records it was drawn up with.
// clang-format off
inline constexpr ScreenElement kEditorMenuTestPlay[] = {
  {"テストプレイ", kPushButton, kEditTestPlay, 30, 561, 200, 24, 14, 28, kWhite},
  {"保存せずに、編集中のシナリオを試しに遊びます", kLabel, 0, 250, 567, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on
