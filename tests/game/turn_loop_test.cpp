// The turn loop without a display: turn order, month change, unification, delegation, and whole spectator games.
#include <gtest/gtest.h>

#include <set>

#include "events/interpreter.h"
#include "fixture.h"
#include "game/play_ui.h"
#include "play/game_play.h"
#include "play/watch_game.h"
#include "scenario/saved_game.h"
#include "shell/app.h"
#include "tools/scenario_generator/scenario_generator.h"

namespace {

class TurnLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    SetPresentation(nullptr);
    for (Event& e : Events) e.lines[0].kind = 0;  // no events unless a test adds them
  }
  // Steps the loop until the next arrival at sub-state 0, recording the turns taken.
  std::vector<uint32_t> RunOneMonth() {
    std::vector<uint32_t> turns;
    RebuildEventIndex();  // the tests write their events straight into the table
    SetMode(kModeGamePlay);
    SubState = kPlayMonthStart;
    uint32_t month = GameState.month;
    for (int guard = 0; guard < 100000; ++guard) {
      if (SubState == kPlayTurnStart) turns.push_back(GameState.actingCountry);
      StepGamePlay();
      if (SubState == kPlayUnification) break;
      if (SubState == kPlayMonthStart && GameState.month != month) break;
    }
    return turns;
  }
};

TEST_F(TurnLoop, AscendingOrderStartsAtTheLowestPlacedCountryAndWrapsTheYear) {
  Place(2, 1, 1);
  Place(5, 2, 2);
  Place(9, 3, 3);
  SetUpNewGame();
  // Set after SetUpNewGame so that the run starts in December of year 10 and has to carry over
  // into January of year 11.
  GameState.year = 10;
  GameState.month = 12;
  EXPECT_EQ(GameState.actingCountry, 2u);
  std::vector<uint32_t> turns = RunOneMonth();
  EXPECT_EQ(turns, (std::vector<uint32_t>{2, 5, 9}));
  EXPECT_EQ(GameState.month, 1u);
  EXPECT_EQ(GameState.year, 11u);
  EXPECT_EQ(GameState.actingCountry, 2u);
}

TEST_F(TurnLoop, RandomOrderActsEachPlacedCountryOnceAMonth) {
  Settings.turnOrder = 1;
  // Places countries 0, 3, 6 up to 99, which makes 34, shared among four great kings so that
  // unification cannot end a month early.
  for (int i = 0; i < 100; i += 3) Place(i, 1 + i % 4, 1 + i % 4);
  SetUpNewGame();
  for (int month = 0; month < 6; ++month) {
    std::vector<uint32_t> turns = RunOneMonth();
    // A multiset keeps repeats, so a country that acted twice shows up as a count of 2. The random
    // order itself is not checked, only that nobody is left out or doubled.
    std::multiset<uint32_t> seen(turns.begin(), turns.end());
    EXPECT_EQ(turns.size(), 34u) << "month " << month;
    for (int i = 0; i < 100; i += 3) EXPECT_EQ(seen.count(i), 1u) << i;
  }
}

TEST_F(TurnLoop, UnificationIsAnnouncedOnlyAtTheEndOfTheMonth) {
  Place(0, 1, 1);
  Place(1, 1, 11);
  Place(2, 2, 2);
  SetUpNewGame();
  GameState.month = 4;
  // Hand country 2 over during the turn of country 0: the month still runs to its end.
  SetMode(kModeGamePlay);
  SubState = kPlayMonthStart;
  std::vector<uint32_t> turns;
  // RunOneMonth cannot be used here because ownership has to change in the middle of the month.
  for (int guard = 0; guard < 10000 && SubState != kPlayUnification; ++guard) {
    if (SubState == kPlayTurnStart) {
      turns.push_back(GameState.actingCountry);
      // From the first turn on, great king 1 holds all three countries. Country 2 still takes its
      // turn, and the month stays at 4 because unification comes before the month change.
      Countries[2].greatKing = 1;
    }
    StepGamePlay();
  }
  EXPECT_EQ(turns, (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_EQ(GameState.month, 4u);
  EXPECT_EQ(GameState.actingCountry, 0u);
}

TEST_F(TurnLoop, DelegationIsDroppedWhenTheCountryBecomesTheCapital) {
  Place(0, 1, 1);
  Place(1, 1, 7);
  SetUpNewGame();
  GameState.playerGreatKing = 1;
  // Country 1 belongs to great king 1 but is ruled by character 7, so it is not the capital and
  // the first step keeps the delegation.
  GameState.delegated[1] = 1;
  GameState.actingCountry = 1;
  SetMode(kModeGamePlay);
  SubState = kPlayTurnStart;
  StepGamePlay();
  EXPECT_EQ(GameState.delegated[1], 1);
  Countries[1].king = 1;  // the great king moves in
  // The first step has moved the state on, so it is set back to run the same turn start again with
  // the new ruler.
  SubState = kPlayTurnStart;
  StepGamePlay();
  EXPECT_EQ(GameState.delegated[1], 0);
}

TEST_F(TurnLoop, ExperienceIsCutBackAtTurnEndAndTheBanCountsDown) {
  Place(0, 1, 0);
  Place(1, 2, 2);
  Countries[1].invasionBan = 2;
  // Character 0 rules country 0, the first to act, so the turn end below applies to him and cuts
  // 5000 to 1000.
  Characters[0].experience = 5000;
  SetUpNewGame();
  SetMode(kModeGamePlay);
  SubState = kPlayTurnEnd;
  StepGamePlay();
  EXPECT_EQ(Characters[0].experience, 1000u);
  // Jumps straight to the handover. That one step makes country 1 the acting country and lowers
  // its ban from 2 to 1.
  SubState = kPlayNextCountry;
  StepGamePlay();
  EXPECT_EQ(GameState.actingCountry, 1u);
  EXPECT_EQ(Countries[1].invasionBan, 1u);
}

struct LevelCase {
  uint32_t level;
};
// Takes the fixture's setup and adds a parameter, which is passed to RunSpectatorGame as its first
// argument.
class WholeGame : public TurnLoop, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(WholeGame, TwoHundredFortyMonthsOfAGeneratedScenario) {
  GenerateScenario(100, 12, 1);
  // Clears whatever an earlier game left behind. The second run below does the same, so both start
  // from equal state.
  std::memset(&GameState, 0, sizeof GameState);
  SeedRandom(1);
  SpectatorRunResult r = RunSpectatorGame(GetParam(), 240);
  ASSERT_EQ(r.status, kRunReachedMonths);
  EXPECT_EQ(r.monthChanges, 240u);
  // Counted in months so that year changes need no special case: January 1000 plus 240 months is
  // 12241, which is January 1020.
  EXPECT_EQ(GameState.year * 12 + GameState.month, 1000u * 12 + 1 + 240);
  EXPECT_EQ(r.stopState, 0u);
  EXPECT_EQ(GameState.resumeState, 0u);
  // Wars were fought: some great kings have lost countries, none holds everything.
  std::set<uint32_t> greatKings;
  for (const Country& c : Countries)
    if (IsPlaced(c)) greatKings.insert(c.greatKing);
  EXPECT_LT(greatKings.size(), 12u);
  EXPECT_GT(greatKings.size(), 1u);
  // Static keeps the two save buffers off the stack.
  static uint8_t bytes[kSavedGameSize];
  WriteSavedGameBytes(bytes, 0);
  // The same seed plays the same game.
  GenerateScenario(100, 12, 1);
  std::memset(&GameState, 0, sizeof GameState);
  SeedRandom(1);
  SpectatorRunResult again = RunSpectatorGame(GetParam(), 240);
  EXPECT_EQ(again.steps, r.steps);
  static uint8_t bytes2[kSavedGameSize];
  WriteSavedGameBytes(bytes2, 0);
  // Equal step counts alone could hide a different outcome, so the complete saved games are
  // compared byte by byte.
  EXPECT_EQ(std::memcmp(bytes, bytes2, kSavedGameSize), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGame, ::testing::Values(0u, 1u, 2u));

TEST_F(TurnLoop, ZeroMonthsStopsAtTheFirstArrivalBeforeTheMonthStartEvents) {
  GenerateScenario(20, 3, 1);
  std::memset(&GameState, 0, sizeof GameState);
  uint32_t foodBefore = Countries[0].food;
  SpectatorRunResult r = RunSpectatorGame(2, 0);
  EXPECT_EQ(r.status, kRunReachedMonths);
  EXPECT_EQ(r.stopState, 0u);
  // GameState was zeroed before the run, so this value was set during it and shows that no month
  // has been started yet. The unchanged food below confirms it.
  EXPECT_EQ(GameState.lastMonthStarted, 0xFFFFFFFFu);
  EXPECT_EQ(Countries[0].food, foodBefore);
  EXPECT_EQ(GameState.confirmationsOff, 1);
  EXPECT_EQ(GameState.showCpuBattles, 1);
}

TEST_F(TurnLoop, ARunStopsOnADecisionAndOnAnEventThatPreventsProgress) {
  GenerateScenario(10, 2, 1);
  std::memset(&GameState, 0, sizeof GameState);
  Events[5].lines[0].kind = TriggerTurnStart;
  Events[5].lines[1] = EventLine{LineKind::Branch, 1, 0, 3, 3};  // in March only: to line 3
  Events[5].lines[2] = EventLine{LineKind::EndEvent, 0};
  Events[5].lines[3] = EventLine{LineKind::Choices};
  // "No" starts at byte 10. The 12 bytes leave out the terminating null.
  std::memcpy(Events[5].lines[3].text, "Yes       No", 12);
  SpectatorRunResult r = RunSpectatorGame(1, 12);
  EXPECT_EQ(r.status, kRunDecisionWait);
  EXPECT_EQ(r.event, 5u);
  EXPECT_EQ(r.line, 3u);
  EXPECT_EQ(GameState.month, 3u);

  GenerateScenario(10, 2, 1);
  std::memset(&GameState, 0, sizeof GameState);
  Events[6].lines[0].kind = TriggerTurnEnd;  // ends the turn again from the turn-end events
  Events[6].lines[1] = EventLine{LineKind::EndEvent, 1};
  // Each turn end triggers the event that ends the turn again, so the month could never finish.
  // The run has to notice this and name the event.
  r = RunSpectatorGame(1, 12);
  EXPECT_EQ(r.status, kRunNoProgress);
  EXPECT_EQ(r.event, 6u);
}

// An event that jumps back for ever without waiting: each pass runs a bounded
// number of its lines and returns, and the headless run ends it as a run
// without progress, naming the event and its line, at every trigger point.
TEST_F(TurnLoop, AnEventThatLoopsWithoutWaitingEndsTheRunPromptly) {
  for (uint32_t trigger : {TriggerTitle, TriggerOpening, TriggerTurnStart}) {
    GenerateScenario(10, 2, 1);
    std::memset(&GameState, 0, sizeof GameState);
    Events[9].lines[0].kind = trigger;
    Events[9].lines[1] = EventLine{LineKind::VariableOperation, 0x30, 1, 0, 0, 0, 4};  // GV[4] += 1
    Events[9].lines[2] = EventLine{LineKind::EventControl, 0, 1};                      // back to line 1
    SpectatorRunResult r = RunSpectatorGame(1, 12);
    EXPECT_EQ(r.status, kRunNoProgress) << trigger;
    EXPECT_EQ(r.event, 9u) << trigger;
    EXPECT_GE(r.line, 1u);
    EXPECT_LE(r.line, 2u);
    // The lines ran as written, pass after pass, until the guard stopped it.
    EXPECT_GT(GameVariable[4], kEventLinesPerPass) << trigger;
  }
}

TEST_F(TurnLoop, EndEventTwoEndsTheMonthAndAMonthChangeByAnEventCounts) {
  GenerateScenario(10, 2, 1);
  std::memset(&GameState, 0, sizeof GameState);
  Events[5].lines[0].kind = TriggerTurnStart;  // the first turn of every month ends the month
  Events[5].lines[1] = EventLine{LineKind::EndEvent, 2};
  uint32_t turns = 0;
  SpectatorRunResult r = RunSpectatorGame(2, 0);
  ASSERT_EQ(r.status, kRunReachedMonths);
  for (int i = 0; i < 3; ++i) {
    r = ContinueSpectatorGame(1);
    ASSERT_EQ(r.status, kRunReachedMonths);
    ++turns;
  }
  EXPECT_EQ(GameState.month, 4u);  // one turn a month
  EXPECT_EQ(turns, 3u);
  // A month set by an event starts a new month at the next turn.
  std::memset(Events, 0, sizeof Events);
  Events[5].lines[0].kind = TriggerTurnEnd;
  Events[5].lines[1] = EventLine{LineKind::GameSetting, 3, 9};
  RebuildEventIndex();  // as the event editor does
  r = ContinueSpectatorGame(1);
  ASSERT_EQ(r.status, kRunReachedMonths);
  EXPECT_EQ(GameState.month, 9u);
  EXPECT_EQ(r.stopState, 0u);
}

}  // namespace
