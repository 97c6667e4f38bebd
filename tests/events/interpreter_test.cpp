// The event interpreter: trigger points, branches, jumps, variables, parameter changes and commands.
#include "events/interpreter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/random.h"
#include "game/game_globals.h"
#include "game/play_ui.h"
#include "game/rules.h"
#include "scenario/operand.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

class Interpreter : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScenario();
    std::memset(Events, 0, sizeof Events);
    std::memset(&GameState, 0, sizeof GameState);
    std::memset(GameVariable, 0, sizeof GameVariable);
    GameState.playerGreatKing = kSpectator;
    GameState.confirmationsOff = 1;
    SetPresentation(nullptr);
    PlayDecisionPending = false;
    for (int i = 0; i < 3; ++i) {
      Countries[i].x = 10;
      Countries[i].greatKing = 1 + i;
      Countries[i].king = 1 + i;
    }
    SubState = 1;
  }
  EventLine& Line(int e, int n) { return Events[e].lines[n]; }
  // Runs every event of the kind as a trigger point does.
  void RunAll(uint32_t kind) {
    RebuildEventIndex();  // the events were written straight into the table
    ResetEventScan();
    SubState = 1;
    for (int guard = 0; guard < 1000; ++guard)
      if (RunTriggerPoint(kind, 1, 2) || (SubState != 1 && SubState != 2)) return;
    FAIL() << "trigger point did not end";
  }
};

// The index by trigger kind finds, from any event on, the first event of
// that kind at or after it, as a scan of line 0 of every event does; an
// event whose kind changed since the index was built is never started for
// its old kind.
TEST_F(Interpreter, TriggerIndexFindsWhatAScanOfTheEventsFinds) {
  uint32_t seed = 5;
  const uint32_t kinds[] = {0, TriggerTitle, TriggerOpening, TriggerMonthStart, TriggerTurnStart, 300, 0x1FF};
  for (int e = 0; e < kEventCount; ++e) {
    seed = seed * 1103515245u + 12345u;
    Line(e, 0).kind = kinds[(seed >> 16) % 7];
  }
  RebuildEventIndex();
  for (uint32_t kind : kinds) {
    for (uint32_t from : {0u, 1u, 57u, 198u, 199u, 200u, 5000u}) {
      uint32_t want = kEventCount;
      for (uint32_t e = from; e < static_cast<uint32_t>(kEventCount); ++e)
        if (Events[e].lines[0].kind == (kind & 0xFF)) {
          want = e;
          break;
        }
      RebuildEventIndex();  // the events were written straight into the table
      ResetEventScan();
      EventRunState.currentEvent = from;
      bool found = StartNextEvent(kind);
      EXPECT_EQ(found, want < static_cast<uint32_t>(kEventCount)) << kind << " from " << from;
      if (found) {
        EXPECT_EQ(EventRunState.currentEvent, want) << kind << " from " << from;
      }
    }
  }
  for (int e = 0; e < kEventCount; ++e) Line(e, 0).kind = 0;  // and no new index
  ResetEventScan();
  EXPECT_FALSE(StartNextEvent(TriggerTurnStart));
}

TEST_F(Interpreter, EndEventOneInTheFirstStopsTheSecond) {
  Line(3, 0).kind = TriggerTurnStart;
  // For a variable operation, op1 = 0x30 targets a game variable, op6 is its index, op2 the value
  // and op3 the operation: 2 stores and 0 adds.
  Line(3, 1) = EventLine{LineKind::VariableOperation, 0x30, 5, 2, 0, 0, 1};  // GV[1] = 5
  Line(3, 2) = EventLine{LineKind::EndEvent, 1};
  Line(7, 0).kind = TriggerTurnStart;
  Line(7, 1) = EventLine{LineKind::VariableOperation, 0x30, 9, 2, 0, 0, 2};
  RunAll(TriggerTurnStart);
  EXPECT_EQ(GameVariable[1], 5u);
  EXPECT_EQ(GameVariable[2], 0u);
  EXPECT_EQ(SubState, 0x3000u);
  // Without the end, both run in id order.
  Line(3, 2).op1 = 0;
  RunAll(TriggerTurnStart);
  EXPECT_EQ(GameVariable[2], 9u);
}

TEST_F(Interpreter, BranchesJumpEndAndCompareSubjectOnTheLeft) {
  Line(0, 0).kind = TriggerMonthStart;
  GameState.month = 7;
  Line(0, 1) = EventLine{LineKind::Branch, 1, 2, 6, 4};  // month > 6: to line 4
  // Reached only if the comparison were turned round: 6 > 7 fails, this line adds 1, the next ends
  // the event, and GV[10] would be 1 instead of 200.
  Line(0, 2) = EventLine{LineKind::VariableOperation, 0x30, 1, 0, 0, 0, 10};
  Line(0, 3) = EventLine{LineKind::EndEvent, 0};
  Line(0, 4) = EventLine{LineKind::VariableOperation, 0x30, 100, 0, 0, 0, 10};
  // GV[20] holds 0: a jump to it continues at line 1... guarded by GV[10] reaching 200.
  Line(0, 5) = EventLine{LineKind::Branch, 10, 3, 200, 0xFFFF, 10};  // GV[10] >= 200: end
  Line(0, 6) = EventLine{LineKind::Branch, 0, 3, 0, MakeOperandRef(kRefGameVariable, 20)};
  RunAll(TriggerMonthStart);
  EXPECT_EQ(GameVariable[10], 200u);  // ran line 4 twice: the jump to a variable holding 0 is line 1
}

TEST_F(Interpreter, VariableOperationsFollowTheirEdgeRules) {
  // op3 picks the operation and the other operands depend on it: {3, 4, 30} starts at 3 and
  // multiplies by op2 = 4, giving 12. The random case uses the range 7 to 7 so that its result is
  // certain.
  struct Case {
    uint32_t start, op2, op3, op4, op5;
    uint32_t expected;
  } cases[] = {
      {5, 7, 1, 0, 0, 0},    // subtraction stops at 0
      {9, 0, 31, 0, 0, 9},   // division by 0 skipped
      {3, 4, 30, 0, 0, 12},  // multiply
      {0, 0, 15, 7, 7, 7},   // random in 7..7
      {0, 0, 21, 1, 0, 7},   // month
      {0, 0, 18, 2, 0, 1},   // countries of great king 2
      {0, 0, 17, 1, 2, 1},   // alliance status
      {0, 0, 20, 2, 0, 33},  // character 2's combat
      {0, 0, 7, 1, 8, 2},    // greatKing of country 1
      {4, 0, 7, 500, 0, 4},  // a country outside the table changes nothing
  };
  // These values are what the month, alliance and combat cases read back; the country cases rely
  // on the setup of the fixture.
  GameState.month = 7;
  GameState.alliance[1][2] = 1;
  Characters[2].combat = 33;
  for (const Case& c : cases) {
    EventVariable[1] = c.start;
    EventLine line{LineKind::VariableOperation, 1, c.op2, c.op3, c.op4, c.op5};
    Events[0].lines[1] = line;
    Events[0].lines[2] = EventLine{};
    // The position is set by hand, past the trigger line, so the line runs without a scan. The
    // lines after it are empty, so the event ends there.
    EventRunState.currentEvent = 0;
    EventRunState.currentLine = 1;
    EventRunState.waitCode = 0;
    // True means the event ran to its end in this one call, without waiting for an answer.
    ASSERT_TRUE(RunEventLines());
    EXPECT_EQ(EventVariable[1], c.expected) << "operation " << c.op3;
  }
}

TEST_F(Interpreter, ParameterChangesCapAndScale) {
  Countries[0].gold = 99800;
  Countries[0].food = 1000;
  Countries[1].food = 60000;
  Countries[2].x = kNone;  // unplaced: untouched
  Countries[2].gold = 5;
  // 99800 + 500 would be 100300, so the result stops at 99999.
  RunRegionParameters(EventLine{LineKind::RegionParameters, 0, 0, 500});
  EXPECT_EQ(Countries[0].gold, 99999u);
  EXPECT_EQ(Countries[2].gold, 5u);
  // Here op2 = 4 makes op3 a percentage: 50 halves both stocks of food. The later 400 would turn
  // 30000 into 120000, which is capped.
  RunRegionParameters(EventLine{LineKind::RegionParameters, 1, 4, 50});
  EXPECT_EQ(Countries[0].food, 500u);
  EXPECT_EQ(Countries[1].food, 30000u);
  RunRegionParameters(EventLine{LineKind::RegionParameters, 1, 4, 400});
  EXPECT_EQ(Countries[1].food, 99999u);
  Countries[0].soldiers = 3000;
  // op2 = 1 subtracts, and 3000 - 5000 stops at 0 instead of wrapping round.
  RunCountryParameters(EventLine{LineKind::CountryParameters, 2, 1, 5000, 0, 0, 0});
  EXPECT_EQ(Countries[0].soldiers, 0u);
  Countries[0].development = 50;
  Countries[0].security = 80;
  Countries[0].gold = 0;
  // The maximum is set far above both results below, so that it cannot cut them off.
  ParameterMaxima[kMaxGold] = 1000000;
  RunCountryParameters(EventLine{LineKind::CountryParameters, 0, 2, 100, 500, 0, 0});
  EXPECT_EQ(Countries[0].gold, 450u);
  // Gold goes back to 0 so that the next result comes from the second call alone; the two calls
  // differ only in op5.
  Countries[0].gold = 0;
  RunCountryParameters(EventLine{LineKind::CountryParameters, 0, 2, 100, 500, 1, 0});
  EXPECT_EQ(Countries[0].gold, 20000u);
  RunCountryParameters(EventLine{LineKind::CountryParameters, 0, 9, 1, 0, 0, 150});  // no country 150
  RunCharacterParameters(EventLine{LineKind::CharacterParameters, 1, 4, 0, 5000});
  EXPECT_EQ(Characters[1].experience, 5000u);  // not capped
  // The month is clamped to 1..12, not wrapped: 0 becomes 1 and 13 becomes 12.
  RunGameSetting(EventLine{LineKind::GameSetting, 3, 0});
  EXPECT_EQ(GameState.month, 1u);
  RunGameSetting(EventLine{LineKind::GameSetting, 3, 13});
  EXPECT_EQ(GameState.month, 12u);
}

TEST_F(Interpreter, CommandsReportInEventVariableOne) {
  GameState.actingCountry = 0;
  Countries[0].soldiers = 100;
  // 100 soldiers need 200 food to invade, so 199 is one short and the command is refused.
  Countries[0].food = 199;
  Line(0, 0).kind = TriggerTurnStart;
  Line(0, 1) = EventLine{LineKind::ExecuteCommand, 4, 1};                     // invade 1: needs 200 food
  // The result is copied at once, because the next command writes its own result over it.
  Line(0, 2) = EventLine{LineKind::VariableOperation, 0x30, 0, 32, 0, 0, 3};  // GV[3] = EV1
  Line(0, 3) = EventLine{LineKind::ExecuteCommand, 3, 1};                     // transport to another great king: 0
  Line(0, 4) = EventLine{LineKind::ExecuteCommand, 5, 0};                     // conscript 0: takes place
  Line(0, 5) = EventLine{LineKind::VariableOperation, 0x30, 0, 32, 0, 0, 4};
  Line(0, 6) = EventLine{LineKind::ExecuteCommand, 4, 1};  // now with enough food
  Line(0, 7) = EventLine{LineKind::VariableOperation, 0x30, 1, 2, 0, 0, 5};
  RunAll(TriggerTurnStart);
  Countries[0].food = 200;
  EXPECT_EQ(GameVariable[3], 0u);
  EXPECT_EQ(GameVariable[4], 1u);
  EXPECT_EQ(GameVariable[5], 1u);  // the first run reached line 7
  GameVariable[5] = 0;
  RunAll(TriggerTurnStart);
  EXPECT_EQ(SubState, 0x4000u);
  EXPECT_EQ(Countries[0].food, 0u);
  EXPECT_EQ(GameVariable[5], 0u);  // no line after a successful invasion
}

TEST_F(Interpreter, ConfirmWaitsOnlyWithConfirmationsOnAndDecisionsAreReported) {
  Line(0, 0).kind = TriggerOpening;
  Line(0, 1).kind = LineKind::ShowText;
  Line(0, 2) = EventLine{LineKind::VariableOperation, 0x30, 1, 2, 0, 0, 0};
  GameState.confirmationsOff = 0;
  RebuildEventIndex();  // the events were written straight into the table
  ResetEventScan();
  SubState = 1;
  EXPECT_FALSE(RunTriggerPoint(TriggerOpening, 1, 2));  // waits for "確認"
  EXPECT_EQ(SubState, 2u);
  EXPECT_EQ(EventRunState.waitCode, kWaitConfirm);
  EXPECT_FALSE(RunTriggerPoint(TriggerOpening, 1, 2));  // answered at once without a display
  EXPECT_EQ(GameVariable[0], 1u);
  EXPECT_TRUE(RunTriggerPoint(TriggerOpening, 1, 2));
  Line(0, 1) = EventLine{LineKind::Choices};
  std::memcpy(Line(0, 1).text, "Yes       No", 12);
  RebuildEventIndex();  // the events were written straight into the table
  ResetEventScan();
  SubState = 1;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(RunTriggerPoint(TriggerOpening, 1, 2));
  EXPECT_EQ(EventRunState.waitCode, kWaitChoices);
  EXPECT_TRUE(PlayDecisionPending);
}

// A jump back whose condition never changes: every pass runs a bounded number
// of lines and returns to the main loop, going on at the same line next time,
// so the values the scenario sees are those of one long run.
TEST_F(Interpreter, AnEventThatLoopsYieldsEachPassAndGoesOnWhereItStopped) {
  Line(4, 0).kind = TriggerTurnStart;
  Line(4, 1) = EventLine{LineKind::VariableOperation, 0x30, 1, 0, 0, 0, 2};  // GV[2] += 1
  Line(4, 2) = EventLine{LineKind::EventControl, 0, 1};                      // back to line 1
  RebuildEventIndex();  // the events were written straight into the table
  ResetEventScan();
  SubState = 1;
  EXPECT_FALSE(RunTriggerPoint(TriggerTurnStart, 1, 2));
  EXPECT_EQ(SubState, 2u);  // waiting, as for any wait: the window gets its turn
  EXPECT_EQ(GameVariable[2], kEventLinesPerPass / 2);
  EXPECT_EQ(EventYieldsInARow, 1u);
  EXPECT_FALSE(RunTriggerPoint(TriggerTurnStart, 1, 2));
  EXPECT_EQ(GameVariable[2], kEventLinesPerPass);
  EXPECT_EQ(EventYieldsInARow, 2u);
  // Ended from outside the loop (a variable the loop never touches), the
  // event finishes normally on the next pass and the row is over.
  Line(4, 2) = EventLine{LineKind::EndEvent, 0};
  for (int i = 0; i < 5 && !RunTriggerPoint(TriggerTurnStart, 1, 2); ++i) {
  }
  EXPECT_EQ(EventYieldsInARow, 0u);
  EXPECT_EQ(SubState, 1u);
}

TEST_F(Interpreter, EventControlJumpsToAnotherEventWithFreshVariables) {
  Line(0, 0).kind = TriggerMonthStart;
  Line(0, 1) = EventLine{LineKind::VariableOperation, 0, 4, 2};  // EV1 = 4
  // Event 9 has no trigger, so only this jump can start it.
  Line(0, 2) = EventLine{LineKind::EventControl, 1, 9};
  Line(9, 1) = EventLine{LineKind::VariableOperation, 0x30, 0, 32, 0, 0, 7};  // GV[7] = EV1
  Line(9, 2) = EventLine{LineKind::VariableOperation, 0x30, 1, 0, 0, 0, 8};
  Line(10, 0).kind = TriggerMonthStart;
  Line(10, 1) = EventLine{LineKind::VariableOperation, 0x30, 1, 0, 0, 0, 8};
  // A start value of 99 shows that event 9 really wrote 0, and so that the 4 stored by event 0 did
  // not come along.
  GameVariable[7] = 99;
  RunAll(TriggerMonthStart);
  EXPECT_EQ(GameVariable[7], 0u);
  EXPECT_EQ(GameVariable[8], 2u);  // event 9 and then event 10
  // A jump to an event outside the table ends the trigger point.
  Line(0, 2).op2 = 5000;
  // Event 10 has a matching trigger, so a 0 afterwards shows that the scan did not go on to it.
  GameVariable[8] = 0;
  RunAll(TriggerMonthStart);
  EXPECT_EQ(GameVariable[8], 0u);
}

}  // namespace

namespace {

// A scripted panel: each poll answers the next slot of the script (-1 = no click yet).
std::vector<int> g_script;
size_t g_next = 0;
// A person's answers without drawing: the polls follow the script, the sliders stand at fixed values.
class ScriptedPresentation : public HeadlessPresentation {
 public:
  bool HasDisplay() const override { return true; }
  int PollChoice(bool, bool) override { return g_next < g_script.size() ? g_script[g_next++] : -1; }
  uint32_t SliderValue(int slot) override { return slot == 0 ? 70 : slot == 2 ? 5 : 3; }
};
ScriptedPresentation g_scripted;

class EventDialogs : public Interpreter {
 protected:
  void SetUp() override {
    Interpreter::SetUp();
    SetPresentation(&g_scripted);
    g_next = 0;
    GameState.actingCountry = 0;
    Countries[1].greatKing = 1;  // 1 is the acting great king's own
    Countries[0].gold = 100;
    Countries[0].food = 10;
    Countries[0].soldiers = 3;
    Line(0, 0).kind = TriggerTurnStart;
    Line(0, 1) = EventLine{LineKind::ExecuteCommand, 3, 1};
    Line(0, 2) = EventLine{LineKind::VariableOperation, 0x30, 0, 32, 0, 0, 1};  // GV[1] = EV1
  }
  void TearDown() override { SetPresentation(nullptr); }
  void Run() {
    RebuildEventIndex();  // the events were written straight into the table
    ResetEventScan();
    SubState = 1;
    for (int i = 0; i < 50; ++i)
      if (RunTriggerPoint(TriggerTurnStart, 1, 2)) return;
    FAIL() << "the dialog did not end";
  }
};

TEST_F(EventDialogs, TransportDialogMovesTheChosenAmountsAndSwaps) {
  // The first poll finds no click, so the dialog has to wait for one before it goes on.
  g_script = {-1, 6, 1, 0};  // amounts fixed, "配置交換", "実行"
  Run();
  EXPECT_EQ(GameVariable[1], 1u);
  EXPECT_EQ(Countries[1].gold, 70u);
  EXPECT_EQ(Countries[1].food, 5u);
  EXPECT_EQ(Countries[1].soldiers, 3u);
  // The swap exchanges the two kings: country 0 started with king 1 and country 1 with king 2.
  EXPECT_EQ(Countries[1].king, 1u);
  EXPECT_EQ(Countries[0].king, 2u);
}

TEST_F(EventDialogs, TransportDialogCancelledAtEachStepReportsZero) {
  // Each script cancels one step later: 7 at the amounts, 2 at the placement and 1 at the final
  // question, with 6 and 0 passing the steps before.
  for (std::vector<int> script : {std::vector<int>{7}, {6, 2}, {6, 0, 1}}) {
    // The framework runs SetUp only once per test, so it is called here to restore the stocks and
    // rewind the script for every pass.
    SetUp();
    g_script = script;
    Run();
    EXPECT_EQ(GameVariable[1], 0u);
    EXPECT_EQ(Countries[1].gold, 0u);
  }
}

TEST_F(EventDialogs, FunctionMenuBattleModeAndBack) {
  Line(0, 1) = EventLine{LineKind::ExecuteCommand, 7};
  GameState.showCpuBattles = 0;
  GameVariable[1] = 9;
  // The menu opens again after the battle mode is chosen, so the last click is needed to leave it.
  g_script = {3, 1, 5};  // "戦闘モード", "しない", "戻る"
  Run();
  // The 1 stands for "しない", so the field must not be read as a plain on switch.
  EXPECT_EQ(GameState.showCpuBattles, 1);
  EXPECT_EQ(GameVariable[1], 0u);
}

TEST_F(EventDialogs, SliderAndMapPickStoreTheirValues) {
  // op4 and op5 are the limits of the slider, 10 to 90; the scripted slot 0 answers 70, which lies
  // inside.
  Line(0, 1) = EventLine{LineKind::VariableOperation, 0x30, 0, 11, 10, 90, 4};  // GV[4] by the slider
  Line(0, 2) = EventLine{LineKind::VariableOperation, 0x30, 0, 14, 0, 0, 5};    // GV[5] by a map pick, cancel allowed
  g_script = {2, 0};                                                            // "決定", "キャンセル"
  Run();
  EXPECT_EQ(GameVariable[4], 70u);
  // A cancelled pick stores 9999; the variable does not keep its former 0.
  EXPECT_EQ(GameVariable[5], 9999u);
}

}  // namespace
