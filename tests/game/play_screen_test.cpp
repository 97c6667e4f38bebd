// The game-play mode on the headless screen: "確認" waits answered by clicks, the spectator's pause menu, months going
// by.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "base/input.h"
#include "base/random.h"
#include "events/interpreter.h"
#include "game/game_screen.h"
#include "game/play_ui.h"
#include "gfx/choice_panel.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "play/game_play.h"
#include "play/watch_game.h"
#include "scenario/saved_game.h"
#include "scenario/tables.h"
#include "shell/app.h"
#include "tools/scenario_generator/scenario_generator.h"

namespace {

namespace fs = std::filesystem;

class PlayScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    ASSERT_EQ(Initialise(), 1);
    fs::path folder = fs::path(HARMODAN_TEST_OUTPUT) / "play_screen";
    fs::remove_all(folder);
    fs::create_directories(folder / "Save");
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", folder.string().c_str());
    std::snprintf(ScenarioFileName, sizeof ScenarioFileName, "play.hmd");
    ResetScenario();
    std::memset(&GameState, 0, sizeof GameState);
    Settings.startYear = 1600;
    Settings.startMonth = 11;
    // Great king 1 (strong, 0) faces great king 2 (weak, 1); 2 is great king 1's own.
    Put(0, 1, 1, 100, 100, 5000);
    Put(1, 2, 2, 200, 100, 10);
    Put(2, 1, 3, 100, 200, 3000);
    Countries[0].routes[0] = 1;
    Countries[1].routes[0] = 0;
    Countries[0].routes[1] = 2;
    Countries[2].routes[0] = 0;
    Put(9, 5, 5, 400, 400, 100);  // an island of a third great king: no unification
    Countries[0].food = 50000;
    Characters[1].combat = 90;
    GameState.playerGreatKing = kSpectator;
    GameState.cpuLevel = 2;
    GameState.showCpuBattles = 0;  // battles are announced and confirmed
    SetUpNewGame();
    SeedRandom(3);
    SetMode(kModeGamePlay);
  }
  void TearDown() override {
    SetPresentation(nullptr);
    Shutdown();
  }
  static void Put(int i, uint32_t greatKing, uint32_t king, uint32_t x, uint32_t y, uint32_t soldiers) {
    Countries[i].greatKing = greatKing;
    Countries[i].king = king;
    Countries[i].x = x;
    Countries[i].y = y;
    Countries[i].soldiers = soldiers;
  }
  void Step() {
    hl->clock += 1;
    GamePlayStep();
  }
  void ClickSlot(int cell) {
    int x = 515 + 140 * (cell % 2) + 70, y = 305 + 50 * (cell / 2) + 25;
    RecordMouseMove(x, y);
    RecordLeftDown(x, y, GetTickCount());
    Step();
    RecordLeftUp();
  }
  bool Shows(int cell, const char* label) {
    return ChoicePanel[cell].entryKind == kChoiceButton && std::strcmp(ChoicePanel[cell].label, label) == 0;
  }
  HeadlessBackend* hl = nullptr;
};

TEST_F(PlayScreen, BattlesWaitForConfirmationAndTheMonthsGoOn) {
  int confirmations = 0;
  bool sawBattle = false;
  for (int pass = 0; pass < 20000 && !(GameState.year == 1601 && GameState.month == 2); ++pass) {
    if (SubState >= 0x4000 && SubState < 0x5000) sawBattle = true;
    if (Shows(0, "確認")) {
      ++confirmations;
      ClickSlot(0);
    } else {
      Step();
    }
    ASSERT_EQ(Mode, kModeGamePlay);
  }
  EXPECT_EQ(GameState.year, 1601u);
  EXPECT_EQ(GameState.month, 2u);
  EXPECT_TRUE(sawBattle);
  EXPECT_GE(confirmations, 2);            // the announcement and the result of a battle at least
  EXPECT_EQ(Countries[1].greatKing, 1u);  // the weak neighbour was taken
}

TEST_F(PlayScreen, PauseMenuRemembersTheStateAndTogglesConfirmations) {
  Step();
  Step();
  ASSERT_TRUE(Shows(7, "一時停止"));
  uint32_t before = SubState;
  ClickSlot(7);  // the pause menu shows in the same pass
  EXPECT_GE(SubState, static_cast<uint32_t>(kPlayPause));
  ASSERT_TRUE(Shows(1, "確認の有無"));
  ASSERT_TRUE(Shows(7, "再開"));
  ClickSlot(1);
  ASSERT_TRUE(Shows(1, "無効"));
  ClickSlot(1);
  EXPECT_EQ(GameState.confirmationsOff, 1);
  Step();
  ASSERT_TRUE(Shows(7, "再開"));
  ClickSlot(7);
  EXPECT_EQ(SubState, before);
}

// Space or Escape pauses even while "確認" holds the panel (battles shown);
// "再開" brings the screen and the "確認" back, and the game goes on.
TEST_F(PlayScreen, ThePauseKeyPausesWhateverThePanelShows) {
  int pass = 0;
  while (!Shows(0, "確認") && pass++ < 20000) Step();
  ASSERT_TRUE(Shows(0, "確認"));
  uint32_t waiting = SubState;
  uint32_t pixel = ReadPixel(&BackSurface, 200, 550);  // the message window
  hl->PressPauseKey();
  Step();  // the pause menu shows in the same pass
  ASSERT_GE(SubState, static_cast<uint32_t>(kPlayPause));
  ASSERT_TRUE(Shows(7, "再開"));
  EXPECT_FALSE(PauseKeyPressed);
  ClickSlot(7);
  EXPECT_EQ(SubState, waiting);
  EXPECT_TRUE(Shows(0, "確認")) << "the panel from before the pause";
  EXPECT_EQ(ReadPixel(&BackSurface, 200, 550), pixel) << "and the message window";
  ClickSlot(0);
  EXPECT_NE(SubState, waiting) << "the 確認 goes on as it would have";
  // Outside a spectator game the key is dropped.
  GameState.playerGreatKing = 1;
  hl->PressPauseKey();
  Step();
  EXPECT_FALSE(PauseKeyPressed);
  EXPECT_LT(SubState, static_cast<uint32_t>(kPlayPause));
}

// The game on the screen plays exactly the game that a run without a display plays.
TEST_F(PlayScreen, TheScreenChangesNothingInTheGame) {
  static uint8_t without[kSavedGameSize], with[kSavedGameSize];
  GenerateScenario(100, 12, 1);
  std::memset(&GameState, 0, sizeof GameState);
  SeedRandom(9);
  SpectatorRunResult r = RunSpectatorGame(2, 18);
  ASSERT_EQ(r.status, kRunReachedMonths);
  WriteSavedGameBytes(without, 0);

  GenerateScenario(100, 12, 1);
  std::memset(&GameState, 0, sizeof GameState);
  SeedRandom(9);
  r = RunSpectatorGame(2, 0);  // the same start, then the mode step on the screen
  ASSERT_EQ(r.status, kRunReachedMonths);
  SetPresentation(&TheGameScreen());
  uint32_t arrivals = 0;
  for (int pass = 0; pass < 2000000; ++pass) {
    if (SubState == kPlayMonthStart && GameState.month != GameState.lastMonthStarted && arrivals++ == 18) break;
    Step();
    ASSERT_EQ(Mode, kModeGamePlay);
  }
  GameState.resumeState = SubState;
  WriteSavedGameBytes(with, 0);
  EXPECT_EQ(std::memcmp(without, with, kSavedGameSize), 0);
}

}  // namespace
