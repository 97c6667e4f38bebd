// Saved games holding values the program never saves are refused by
// "続きから" with "ロードに失敗しました", and the title menu stays usable.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "base/input.h"
#include "events/interpreter.h"
#include "game/game_screen.h"
#include "gfx/choice_panel.h"
#include "platform/headless/headless.h"
#include "play/game_start.h"
#include "scenario/record_stream.h"
#include "scenario/saved_game.h"
#include "scenario/tables.h"
#include "shell/app.h"
#include "support.h"

namespace {

class SavedGameValues : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    ASSERT_EQ(Initialise(), 1);
    dir = FreshFolder("saved-game-values");
    std::filesystem::create_directories(dir + "Save");
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", dir.c_str());
    std::snprintf(ScenarioFileName, sizeof ScenarioFileName, "v.hmd");
    ResetScenario();
    Countries[2].greatKing = 1;
    Countries[2].king = 1;
    Countries[2].x = 100;
    Countries[2].y = 100;
    SetMode(kModeGameStart);
  }
  void TearDown() override {
    SetPresentation(nullptr);
    Shutdown();
  }
  void RunTo(uint32_t state) {
    for (int i = 0; i < 50 && !(Mode == kModeGameStart && SubState == state); ++i) {
      hl->clock += 1;
      GameStartStep();
    }
    ASSERT_EQ(Mode, kModeGameStart);
    ASSERT_EQ(SubState, state);
  }
  void ClickSlot(int cell) {
    int x = 515 + 140 * (cell % 2) + 70, y = 305 + 50 * (cell / 2) + 25;
    RecordMouseMove(x, y);
    RecordLeftDown(x, y, GetTickCount());
    hl->clock += 1;
    GameStartStep();
    RecordLeftUp();
  }
  HeadlessBackend* hl = nullptr;
  std::string dir;
};

TEST_F(SavedGameValues, ValuesOutsideWhatIsSavedAreRefused) {
  GameState.playerGreatKing = 1;
  GameState.actingCountry = 2;
  GameState.cpuLevel = 1;
  GameState.year = 1575;
  GameState.resumeState = 0x1000;
  ASSERT_EQ(SaveGameSlot(0), 1);
  const std::string slot = dir + "Save/0v.hmd";
  const std::string good = ReadText(slot);
  ASSERT_EQ(good.size(), kSavedGameSize);

  struct Patch {
    const char* what;
    size_t at;
    uint32_t value;
    int bytes;
  };
  const Patch refused[] = {
      {"resume state 0xC8", 1094718, 0xC8, 4},
      {"resume state 0xF000 (the pause menu)", 1094718, 0xF000, 4},
      {"resume state 0xFFFFFFFF", 1094718, 0xFFFFFFFF, 4},
      {"CPU level 3", 118, 3, 4},
      {"battle display 2", 5, 2, 1},
      {"player 1000", 1, 1000, 4},
      {"acting country 100", 1000122, 100, 4},
      {"acting country 0xFFFFFFFF", 1000122, 0xFFFFFFFF, 4},
  };
  GameState.year = 1600;
  RunTo(kStartMenuWait);
  ClickSlot(1);
  RunTo(kStartLoadWait);
  for (const Patch& p : refused) {
    std::string bytes = good;
    auto* b = reinterpret_cast<uint8_t*>(bytes.data());
    if (p.bytes == 4)
      StoreLe32(b + p.at, p.value);
    else
      b[p.at] = static_cast<uint8_t>(p.value);
    WriteText(slot, bytes);
    hl->messageBoxes.clear();
    ClickSlot(0);
    ASSERT_EQ(hl->messageBoxes.size(), 1u) << p.what;
    EXPECT_EQ(hl->messageBoxes[0].caption, "Error") << p.what;
    EXPECT_EQ(hl->messageBoxes[0].text, "ロードに失敗しました") << p.what;
    EXPECT_EQ(Mode, kModeGameStart) << p.what;
    EXPECT_EQ(SubState, kStartLoadWait) << p.what << ": the file choice stays";
    EXPECT_EQ(GameState.year, 1600u) << p.what << ": nothing was read";
  }

  // A spectator game saved where a spectator run stops loads.
  std::string spectator = good;
  auto* b = reinterpret_cast<uint8_t*>(spectator.data());
  StoreLe32(b + 1, kSpectator);
  StoreLe32(b + 1094718, 0x3011);
  WriteText(slot, spectator);
  hl->messageBoxes.clear();
  ClickSlot(0);
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].text, "ロードしました");
  EXPECT_EQ(Mode, kModeGamePlay);
  EXPECT_EQ(SubState, 0x3011u);
  EXPECT_EQ(GameState.year, 1575u);
}

}  // namespace
