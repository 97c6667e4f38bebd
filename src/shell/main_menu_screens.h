// The main menu's two screen tables (the menu and the news panel alone) and
// the element ids of the menu's buttons.
#pragma once

#include "base/sjis_literal.h"
#include "gfx/screen.h"

enum MainMenuButton : uint32_t {
  kMenuStartGame = 0,     // "ゲーム開始"
  kMenuNewScenario = 1,   // "新規シナリオ作成"
  kMenuEditScenario = 2,  // "シナリオ編集"
  kMenuManual = 3,        // "マニュアル"
  kMenuHomePage = 4,      // "ホームページ"
  kMenuPlaza = 5,         // "ユーザーシナリオ広場"
  kMenuExit = 0xF1,       // "終了"
};

// Paths on the program's web server; the host is a setting (web_address.h).
constexpr const char* kNewsPagePath = "/Harmodan/cmw.cgi";
constexpr const char* kHomePagePath = "/Harmodan/";
constexpr const char* kPlazaPagePath = "/Harmodan/park.cgi";

// clang-format off
// text, kind, id, x, y, w, h, a, b, colour
inline constexpr ScreenElement kMainMenuScreen[] = {
  {"メインメニュー", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  // ゲームをプレイする
  {"", kFrameRect, 0, 10, 60, 780, 60, 0, 0, kWhite},
  {"", kFrameRect, 0, 20, 50, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 21, 51, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 21, 51, 218, 18, 0, 0, kTabFill},
  {"ゲームをプレイする", kLabel, 0, 58, 52, 0, 0, 8, 16, kBlack},
  {"ゲーム開始", kPushButton, kMenuStartGame, 30, 80, 200, 30, 14, 28, kWhite},
  {"シナリオを選んでゲームをプレイします", kLabel, 0, 250, 89, 0, 0, 6, 12, kWhite},
  // ゲームを作る
  {"", kFrameRect, 0, 10, 140, 780, 90, 0, 0, kWhite},
  {"", kFrameRect, 0, 20, 130, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 21, 131, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 21, 131, 218, 18, 0, 0, kTabFill},
  {"ゲームを作る", kLabel, 0, 82, 132, 0, 0, 8, 16, kBlack},
  {"新規シナリオ作成", kPushButton, kMenuNewScenario, 30, 160, 200, 30, 14, 28, kWhite},
  {"新規にシナリオを作成し、編集します", kLabel, 0, 250, 169, 0, 0, 6, 12, kWhite},
  {"シナリオ編集", kPushButton, kMenuEditScenario, 30, 190, 200, 30, 14, 28, kWhite},
  {"既存のシナリオを編集します", kLabel, 0, 250, 199, 0, 0, 6, 12, kWhite},
  // その他
  {"", kFrameRect, 0, 10, 250, 780, 120, 0, 0, kWhite},
  {"", kFrameRect, 0, 20, 240, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 21, 241, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 21, 241, 218, 18, 0, 0, kTabFill},
  {"その他", kLabel, 0, 106, 242, 0, 0, 8, 16, kBlack},
  {"マニュアル", kPushButton, kMenuManual, 30, 270, 200, 30, 14, 28, kWhite},
  {"マニュアルを表示します。　困ったらこちらを御覧下さい", kLabel, 0, 250, 279, 0, 0, 6, 12, kWhite},
  {"ホームページ", kPushButton, kMenuHomePage, 30, 300, 200, 30, 14, 28, kWhite},
  {"ハルモダン工房のホームページに接続します。　BBSやシナリオアップロードなどがあります", kLabel, 0, 250, 309, 0, 0, 6, 12, kWhite},
  {"ユーザーシナリオ広場", kPushButton, kMenuPlaza, 30, 330, 200, 30, 14, 28, kWhite},
  {"ユーザー制作の様々なシナリオが公開されているユーザーシナリオ広場に接続します", kLabel, 0, 250, 339, 0, 0, 6, 12, kWhite},
  // the news panel's place (screen 0x00FF lies over the label)
  {"", kFrameRect, 0, 10, 380, 780, 110, 0, 0, kWhite},
  {"Loading...", kLabel, 0, 30, 390, 0, 0, 6, 12, kWhite},
  // システム
  {"", kFrameRect, 0, 10, 530, 780, 60, 0, 0, kWhite},
  {"", kFrameRect, 0, 20, 520, 220, 20, 0, 0, kWhite},
  {"", kFrameRect, 0, 21, 521, 219, 19, 0, 0, kTabEdge},
  {"", kFillRect, 0, 21, 521, 218, 18, 0, 0, kTabFill},
  {"システム", kLabel, 0, 98, 522, 0, 0, 8, 16, kBlack},
  {"終了", kPushButton, kMenuExit, 30, 550, 200, 30, 14, 28, kWhite},
  {"ハルモダン工房を終了します", kLabel, 0, 250, 559, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The news panel alone; its text is the page's path on the program's server.
inline constexpr ScreenElement kNewsBrowserScreen[] = {
  {"/Harmodan/cmw.cgi", kNewsBrowser, 0, 30, 390, 750, 90, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on
