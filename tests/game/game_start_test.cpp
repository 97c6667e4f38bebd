// Game start on the headless backend, driven by clicks on the choice panel
// and the map: the title menu, the great-king choice with its confirmation,
// the CPU level and battle display, the new game, the spectator path, loading
// from the five slots, and the title and opening events through the runner.
#include "play/game_start.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "base/input.h"
#include "events/interpreter.h"
#include "game/game_globals.h"
#include "game/game_screen.h"
#include "game/map_view.h"
#include "game/play_ui.h"
#include "gfx/choice_panel.h"
#include "platform/headless/headless.h"
#include "scenario/saved_game.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

namespace fs = std::filesystem;

class GameStart : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    ASSERT_EQ(Initialise(), 1);
    fs::path folder =
        fs::path(HARMODAN_TEST_OUTPUT) / "game_start" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder / "Save");
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", folder.string().c_str());
    std::snprintf(ScenarioFileName, sizeof ScenarioFileName, "start.hmd");
    ResetScenario();
    std::snprintf(Settings.title, sizeof Settings.title, "試験の戦記");
    Settings.startYear = 1570;
    Settings.startMonth = 9;
    // Country 2 is the lowest placed; 3 and 5 belong to great king 1, 7 to great king 4.
    Put(2, 1, 1, 100, 100);
    Put(3, 1, 9, 200, 100);
    Put(5, 4, 4, 300, 300);
    std::snprintf(Characters[1].name, sizeof Characters[1].name, "甲斐 虎");
    std::snprintf(Characters[4].name, sizeof Characters[4].name, "越後 龍");
    SetMode(kModeGameStart);
  }
  void TearDown() override {
    SetPresentation(nullptr);
    Shutdown();
  }
  static void Put(int i, uint32_t greatKing, uint32_t king, uint32_t x, uint32_t y) {
    Countries[i].greatKing = greatKing;
    Countries[i].king = king;
    Countries[i].x = x;
    Countries[i].y = y;
  }
  // Steps until the mode waits in that sub-state (at most 50 passes).
  void RunTo(uint32_t state) {
    for (int i = 0; i < 50 && !(Mode == kModeGameStart && SubState == state); ++i) {
      hl->clock += 1;
      GameStartStep();
    }
    ASSERT_EQ(Mode, kModeGameStart);
    ASSERT_EQ(SubState, state);
  }
  void Press(int x, int y) {
    RecordMouseMove(x, y);
    RecordLeftDown(x, y, GetTickCount());
    hl->clock += 1;
    GameStartStep();
    RecordLeftUp();
  }
  void ClickSlot(int cell) { Press(515 + 140 * (cell % 2) + 70, 305 + 50 * (cell / 2) + 25); }
  // A default 10x10 icon: its middle on the screen.
  void ClickCountry(int i) {
    Press(5 + static_cast<int>(Countries[i].x) + 5, 5 + static_cast<int>(Countries[i].y) + 5);
  }
  std::string Label(int cell) { return ChoiceLabel(cell); }

  HeadlessBackend* hl = nullptr;
};

TEST_F(GameStart, TitleMenuThenGreatKingChoiceConfirmationCpuLevelAndNewGame) {
  GameState.alliance[1][4] = GameState.alliance[4][1] = 1;
  GameState.delegated[3] = 1;
  GameVariable[7] = 5;
  RunTo(kStartMenuWait);
  EXPECT_EQ(hl->windowTitle, "試験の戦記");
  EXPECT_EQ(Label(0), "初めから");
  EXPECT_EQ(Label(1), "続きから");
  EXPECT_EQ(Label(2), "観戦モード");
  EXPECT_EQ(Label(7), "タイトル");
  EXPECT_EQ(Label(3), "");

  ClickSlot(0);
  RunTo(kStartGreatKingPick);
  EXPECT_EQ(Label(0), "戻る");
  // An empty place of the map asks nothing.
  Press(5 + 250, 5 + 250);
  EXPECT_EQ(SubState, kStartGreatKingPick);
  ClickCountry(5);
  ASSERT_EQ(SubState, kStartConfirm);
  EXPECT_EQ(Label(0), "可");
  EXPECT_EQ(Label(1), "否");
  // "否" goes back with the pick reset: the country must be clicked again.
  ClickSlot(1);
  RunTo(kStartGreatKingPick);
  EXPECT_EQ(selectedCountry, kNoCountry);
  ClickCountry(3);
  ASSERT_EQ(SubState, kStartConfirm);
  ClickSlot(0);
  RunTo(kStartCpuLevelWait);
  EXPECT_EQ(GameState.playerGreatKing, 1u);
  EXPECT_EQ(Label(0), "弱い");
  EXPECT_EQ(Label(1), "普通");
  EXPECT_EQ(Label(2), "強い");
  ClickSlot(2);
  RunTo(kStartBattleDisplayWait);
  EXPECT_EQ(Label(0), "する");
  EXPECT_EQ(Label(1), "しない");
  ClickSlot(1);
  // The new scenario's opening event shows its text and waits for "確認".
  RunTo(kStartOpeningEventWait);
  EXPECT_EQ(Label(0), "確認");
  ClickSlot(0);
  for (int i = 0; i < 5 && Mode == kModeGameStart; ++i) GameStartStep();
  EXPECT_EQ(Mode, kModeGamePlay);
  EXPECT_EQ(SubState, 0u);
  EXPECT_EQ(GameState.cpuLevel, 2u);
  EXPECT_EQ(GameState.showCpuBattles, 1);
  EXPECT_EQ(GameState.year, 1570u);
  EXPECT_EQ(GameState.month, 9u);
  EXPECT_EQ(GameState.lastMonthStarted, 0xFFFFFFFFu);
  EXPECT_EQ(GameState.actingCountry, 2u);
  EXPECT_EQ(GameState.alliance[1][4], 0);
  EXPECT_EQ(GameState.delegated[3], 0);
  EXPECT_EQ(GameVariable[7], 0u);
  EXPECT_EQ(shownCountry, kNoCountry);
}

TEST_F(GameStart, AScenarioWithoutAPlacedCountryGoesBackToTheMenuBeforeTheTitle) {
  for (Country& c : Countries) c.x = 0xFFFF;
  Events[0].lines[0].kind = TriggerTitle;
  Events[0].lines[1] = EventLine{LineKind::VariableOperation, 0x30, 1, 0, 0, 0, 3};  // would count in GV[3]
  GameVariable[3] = 0;
  hl->clock += 1;
  GameStartStep();
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu));
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Error");
  EXPECT_EQ(hl->messageBoxes[0].text, "配置された国がありません");
  EXPECT_EQ(GameVariable[3], 0u);  // no title event ran
}

TEST_F(GameStart, BackFromTheGreatKingChoiceSpectatorAndBackToTheMainMenu) {
  std::memset(&Events[0], 0, sizeof Events[0]);  // no opening event: play starts at once
  RunTo(kStartMenuWait);
  ClickSlot(0);
  RunTo(kStartGreatKingPick);
  ClickSlot(0);  // 戻る
  RunTo(kStartMenuWait);
  ClickSlot(2);  // spectator
  RunTo(kStartCpuLevelWait);
  EXPECT_EQ(GameState.playerGreatKing, kSpectator);
  ClickSlot(0);
  RunTo(kStartBattleDisplayWait);
  ClickSlot(0);
  for (int i = 0; i < 5 && Mode == kModeGameStart; ++i) GameStartStep();
  EXPECT_EQ(Mode, kModeGamePlay);
  EXPECT_EQ(GameState.playerGreatKing, kSpectator);
  EXPECT_EQ(GameState.cpuLevel, 0u);
  EXPECT_EQ(GameState.showCpuBattles, 0);

  SetMode(kModeGameStart);
  RunTo(kStartMenuWait);
  ClickSlot(7);
  EXPECT_EQ(Mode, kModeMainMenu);
}

TEST_F(GameStart, ContinueLoadsASlotOrRefusesAndBackShowsTheMenu) {
  // A game saved in slot 3 (file 4) at a country's command menu.
  GameState.playerGreatKing = 4;
  GameState.year = 1575;
  GameState.resumeState = 0x1000;
  ASSERT_EQ(SaveGameSlot(3), 1);
  GameState.playerGreatKing = 0;
  RunTo(kStartMenuWait);
  ClickSlot(1);
  RunTo(kStartLoadWait);
  EXPECT_EQ(Label(0), "ファイル１");
  EXPECT_EQ(Label(4), "ファイル５");
  EXPECT_EQ(Label(5), "戻る");
  ClickSlot(0);  // empty slot
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Error");
  EXPECT_EQ(hl->messageBoxes[0].text, "ロードに失敗しました");
  EXPECT_EQ(SubState, kStartLoadWait);
  ClickSlot(5);
  RunTo(kStartMenuWait);
  ClickSlot(1);
  RunTo(kStartLoadWait);
  ClickSlot(3);
  EXPECT_EQ(Mode, kModeGamePlay);
  EXPECT_EQ(SubState, 0x1000u);
  EXPECT_EQ(GameState.playerGreatKing, 4u);
  EXPECT_EQ(GameState.year, 1575u);
  ASSERT_EQ(hl->messageBoxes.size(), 2u);
  EXPECT_EQ(hl->messageBoxes[1].caption, "Load complete");
  EXPECT_EQ(hl->messageBoxes[1].text, "ロードしました");
}

TEST_F(GameStart, TitleEventsWaitForOkAndAnOpeningEventTakesPlayToItsSubState) {
  // Title event 3: a text that waits for "確認". Opening event 0 (replacing the
  // default one): a text without a wait, then the end of the turn, which
  // starts play at the turn-end state.
  std::memset(&Events[0], 0, sizeof Events[0]);
  Events[0].lines[0].kind = TriggerOpening;
  Events[0].lines[1].kind = LineKind::ShowText;
  Events[0].lines[1].op1 = 1;
  std::snprintf(Events[0].lines[1].text, sizeof Events[0].lines[1].text, "開幕");
  Events[0].lines[2].kind = LineKind::EndEvent;
  Events[0].lines[2].op1 = 1;
  Events[3].lines[0].kind = TriggerTitle;
  Events[3].lines[1].kind = LineKind::ShowText;
  std::snprintf(Events[3].lines[1].text, sizeof Events[3].lines[1].text, "ようこそ");
  RunTo(kStartTitleEventWait);
  EXPECT_STREQ(ChoiceLabel(0), "確認");
  hl->clock += 1;
  GameStartStep();
  EXPECT_EQ(SubState, kStartTitleEventWait) << "waits for the click";
  ClickSlot(0);
  RunTo(kStartMenuWait);
  ClickSlot(2);
  RunTo(kStartCpuLevelWait);
  ClickSlot(1);
  RunTo(kStartBattleDisplayWait);
  ClickSlot(1);
  for (int i = 0; i < 5 && Mode == kModeGameStart; ++i) GameStartStep();
  EXPECT_EQ(Mode, kModeGamePlay);
  EXPECT_EQ(SubState, 0x3000u);
}

}  // namespace
