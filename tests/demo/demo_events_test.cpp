// The demo's battle events run by the interpreter on the headless screen and
// its virtual clock: the battle start remembers the attacked great king and,
// in the player's battles only, flashes the attacked country with the drum;
// the battle end sounds the gong and shows the face of a great king whose
// capital has fallen with all his land.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "events/interpreter.h"
#include "game/game_globals.h"
#include "game/game_screen.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "platform/sound/wave_player.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

const std::string kFolder = HARMODAN_DEMO_SCENARIO;

class DemoBattleEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    Initialise();
    ASSERT_EQ(OpenScenarioPath((kFolder + "/demo.hmd").c_str(), 1), 1);
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", kFolder.c_str());
    SetPresentation(&TheGameScreen());
    std::memset(&EventRunState, 0, sizeof EventRunState);
    std::memset(GameVariable, 0, sizeof GameVariable);
    DrawShape(&MapSurface, 0, 0, 499, 499, 0x204020, kShapeFill);
    DrawShape(&BackSurface, 0, 0, 799, 599, 0x204020, kShapeFill);
  }
  void TearDown() override {
    StopWave();
    SetPresentation(nullptr);
    Shutdown();
  }
  // Runs every event of the trigger on the virtual clock, noting whether one
  // of them flashed a country or started a sound effect on the way.
  void RunTrigger(uint32_t trigger) {
    StopWave();  // offline, an effect is never played to its end
    flashed = false;
    sounded = false;
    ResetEventScan();
    while (StartNextEvent(trigger)) {
      for (int pass = 0; !StepEvent(); ++pass) {
        flashed |= EventRunState.flashActive != 0;
        sounded |= WavePlaying();
        hl->clock += 1;
        ASSERT_LT(pass, 100000) << "event " << EventRunState.currentEvent << " never ends";
      }
      sounded |= WavePlaying();
    }
  }
  static int CapitalOf(uint32_t greatKing) {
    for (int c = 0; c < kCountryCount; ++c)
      if (IsPlaced(Countries[c]) && Countries[c].greatKing == greatKing && Countries[c].king == greatKing) return c;
    return -1;
  }
  bool FaceShown() const { return ReadPixel(&BackSurface, 100, 400) != 0x204020u; }

  HeadlessBackend* hl = nullptr;
  bool flashed = false, sounded = false;
};

TEST_F(DemoBattleEvents, BattleStartFlashesAndDrumsOnlyInThePlayersBattles) {
  const uint32_t attacker = 1, defender = 2;
  GameState.actingCountry = static_cast<uint32_t>(CapitalOf(attacker));
  selectedCountry = CapitalOf(defender);
  ASSERT_GE(selectedCountry, 0);

  GameState.playerGreatKing = kSpectator;
  GameState.confirmationsOff = 1;
  RunTrigger(TriggerBattleStart);
  EXPECT_EQ(GameVariable[1], defender) << "the attacked great king is remembered in every battle";
  EXPECT_FALSE(flashed);
  EXPECT_FALSE(sounded);

  for (uint32_t player : {attacker, defender}) {
    SCOPED_TRACE(player);
    GameState.playerGreatKing = player;
    uint32_t start = hl->clock;
    RunTrigger(TriggerBattleStart);
    EXPECT_TRUE(flashed) << "the attacked country flashes";
    EXPECT_TRUE(sounded) << "the war drum";
    EXPECT_GE(hl->clock - start, 1500u) << "for a moment before the battle screen";
    EXPECT_EQ(EventRunState.flashActive, 0) << "and the flashing stops";
  }
}

TEST_F(DemoBattleEvents, BattleEndSoundsTheGongOnlyWhenTheRealmHasFallen) {
  GameState.playerGreatKing = kSpectator;
  GameState.confirmationsOff = 1;
  const uint32_t fallen = 3, victor = 5;
  GameVariable[1] = fallen;
  RunTrigger(TriggerBattleEnd);
  EXPECT_FALSE(sounded) << "he still holds his land";
  EXPECT_FALSE(FaceShown());

  for (Country& c : Countries)
    if (IsPlaced(c) && c.greatKing == fallen) c.greatKing = victor;  // his capital fell: all his land is taken
  RunTrigger(TriggerBattleEnd);
  EXPECT_TRUE(sounded) << "the gong";

  // The face stays while the news waits for its 確認 in a player's game.
  GameState.playerGreatKing = victor;
  GameState.confirmationsOff = 0;
  ResetEventScan();
  ASSERT_TRUE(StartNextEvent(TriggerBattleEnd));
  EXPECT_FALSE(StepEvent());
  EXPECT_TRUE(FaceShown()) << "the fallen great king's face";
}

}  // namespace
