// Forces, battle days and outcomes: the capital-fall rules, the king's death, the survivors and alliances.
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace {

// A chain of four countries, 0-1-2-3, with an attack from 0 on 1 prepared. Tests change single
// values before they start the battle.
class Battle : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    // Great king 1 attacks from 0; great king 5 holds 1 (his capital) and 2.
    Place(0, 1, 1, 1000);
    Place(1, 5, 5, 300);
    // King 6 holds this country for great king 5, so there is a second country to win or lose when
    // the capital falls.
    Place(2, 5, 6, 200);
    // A third great king at the end of the chain: he must keep his country in every conquest, and
    // the alliance rules look for him.
    Place(3, 7, 7, 50);
    Link(0, 1);
    Link(1, 2);
    Link(2, 3);
    GameState.actingCountry = 0;
    selectedCountry = 1;
  }
  // Fights day by day until an outcome is reached. The outcome is stored for the checks, and
  // FinishBattle then settles soldiers, owners and the message.
  void RunAutomatic() {
    BeginBattle();
    int outcome;
    do {
      FightBattleDay(4);
    } while ((outcome = BattleDayOutcome()) == kBattleGoesOn);
    outcome_ = outcome;
    FinishBattle();
  }
  int outcome_ = -1;
};

// A force is the smaller of the soldiers present and the king's limit, and the limit counts only
// when its setting is on.
TEST_F(Battle, ForcesFollowTheLimits) {
  ComputeForces();
  EXPECT_EQ(attackerForce, 1000u);
  EXPECT_EQ(defenderForce, 300u);
  Settings.attackerLimit = 1;
  Settings.defenderLimit = 1;
  Ability(1, 0, 0, 20, 0);  // 20 * 3000 / 100 = 600 < 1000
  Ability(5, 0, 0, 50, 0);  // 50 * 4500 / 100 = 2250 > 300: the soldiers stand
  ComputeForces();
  EXPECT_EQ(attackerForce, 600u);
  EXPECT_EQ(defenderForce, 300u);
}

TEST_F(Battle, ZeroDamageLastsMaxBattleDaysAndTheAttackerWithdraws) {
  // Without damage neither force can run out, so only the day limit can end the battle. It ends
  // once the day count passes the limit, at day 5 for a limit of 4.
  for (int i = 0; i < 8; ++i) Formulas[i] = 0;
  Settings.maxBattleDays = 4;
  Settings.invasionBanMonths = 3;
  RunAutomatic();
  EXPECT_EQ(outcome_, kBattleTooLong);
  EXPECT_EQ(battleDay, 5u);
  EXPECT_EQ(GameState.battleWinner, 1u);
  EXPECT_EQ(Countries[0].soldiers, 1000u);
  EXPECT_EQ(Countries[1].soldiers, 300u);
  EXPECT_EQ(Countries[1].invasionBan, 3u);
  EXPECT_EQ(std::string(RulesMessageText),
            "戦が長引いた為、攻撃側の" + std::string(Characters[1].name) + "は撤退しました。");
}

// Each term is divided by 100 and rounded down on its own. Adding first would give 2635 / 100 = 26
// instead of the 25 expected below.
TEST_F(Battle, DamageIsPerTermAndForcesStopAtZero) {
  Ability(1, 33, 0, 0, 7);
  Countries[0].training = 19;
  // Defence damage: 33*50/100=16 + 0 + 7*5/100=0 + 19*50/100=9 = 25.
  EXPECT_EQ(SideDamage(Countries[0], 4), 25u);
  EXPECT_EQ(SideDamage(Countries[0], 0), 33u + 0 + 0 + 19u);
  Countries[1].soldiers = 10;
  // BeginBattle moves the soldiers out of both countries into the two forces, so the countries
  // read zero while the battle lasts.
  BeginBattle();
  EXPECT_EQ(Countries[0].soldiers, 0u);
  EXPECT_EQ(Countries[1].soldiers, 0u);
  // One day's damage exceeds the 10 defenders; the unsigned force must stop at zero and not wrap
  // around.
  FightBattleDay(4);
  EXPECT_EQ(defenderForce, 0u);
}

// The first three fields set up the battle; allTaken and killed are the results expected from it.
struct CapitalCase {
  uint8_t rule;
  uint32_t deathPercent;
  uint32_t target;
  bool allTaken;
  bool killed;
};

class CapitalFall : public Battle, public ::testing::WithParamInterface<CapitalCase> {};

TEST_P(CapitalFall, TransfersAndKillsAsTheRulesSay) {
  const CapitalCase& c = GetParam();
  Settings.capitalFallRule = c.rule;
  Settings.kingDeathPercent = c.deathPercent;
  // With one soldier in each country and a strong attacking king, conquest is certain, and only
  // the rules under test vary.
  Countries[1].soldiers = 1;
  Countries[2].soldiers = 1;
  Ability(1, 100, 0, 0, 0);
  selectedCountry = c.target;
  // Read before the battle, because a killed king is replaced by 0 in the country.
  uint32_t defendingKing = Countries[c.target].king;
  RunAutomatic();
  EXPECT_EQ(outcome_, kBattleConquered);
  EXPECT_EQ(GameState.battleWinner, 0u);
  EXPECT_EQ(Countries[c.target].greatKing, 1u);
  EXPECT_EQ(Countries[c.target].soldiers, 0u);  // no survivors in a conquered country
  // The country of great king 5 that was not attacked; it changes hands only when the whole realm
  // falls.
  uint32_t other = c.target == 1 ? 2 : 1;
  EXPECT_EQ(Countries[other].greatKing, c.allTaken ? 1u : 5u);
  EXPECT_EQ(Countries[3].greatKing, 7u);
  EXPECT_EQ(Countries[c.target].king, c.killed ? 0u : defendingKing);
  std::string message = RulesMessageText;
  EXPECT_NE(message.find(c.killed ? "討ち取られ" : "敗れ"), std::string::npos) << message;
  EXPECT_EQ(message.find("所有") != std::string::npos, c.allTaken);
}

// The second case shows that the realm passes over even if the king lives: rule 0 and an attack on
// the capital decide it, not his death.
INSTANTIATE_TEST_SUITE_P(Rules, CapitalFall,
                         ::testing::Values(CapitalCase{0, 100, 1, true, true},   // killed capital king hands all over
                                           CapitalCase{0, 0, 1, true, false},    // king 0 % never dies
                                           CapitalCase{1, 100, 1, false, true},  // rule 1: only the capital
                                           CapitalCase{0, 100, 2, false, true},  // not the capital
                                           CapitalCase{1, 0, 2, false, false}));

TEST_F(Battle, TheKingsDeathIsOneDrawOnlyOnConquest) {
  Settings.kingDeathPercent = 50;
  Countries[1].soldiers = 1;
  Ability(1, 100, 0, 0, 0);
  SeedRandom(77);
  uint32_t before = RandomState();
  RunAutomatic();
  SeedRandom(before);
  int r = Rand() % 100;
  // Replaying the seed gives the same draw the battle used: 0 to 49 kills the king, 50 to 99
  // spares him.
  EXPECT_EQ(Countries[1].king == 0, r < 50);
  EXPECT_EQ(RandomState(), [] {
    SeedRandom(77);
    Rand();
    return RandomState();
  }());
}

// Three soldiers face a defending king of ability 100, so the attacking force runs out and nobody
// returns to country 0.
TEST_F(Battle, AttackerLosingAllWithdrawsAndSurvivorsReturn) {
  Countries[0].soldiers = 3;
  Ability(5, 100, 0, 0, 0);
  RunAutomatic();
  EXPECT_EQ(outcome_, kBattleAttackerLost);
  EXPECT_EQ(GameState.battleWinner, 1u);
  EXPECT_EQ(Countries[0].soldiers, 0u);
  EXPECT_EQ(Countries[1].soldiers, 300u - 0u);  // the attacker dealt no damage
  EXPECT_EQ(Countries[1].greatKing, 5u);
}

// Great king 1, who owns the acting country, asks great king 5, who owns the selected one. Level 0
// accepts even a proposer without soldiers, level 1 wants at least as many as the asked side, and
// level 2 wants a set lead and a third great king next to the asked one.
TEST_F(Battle, AlliancesFollowTheCpuLevel) {
  GameState.playerGreatKing = kSpectator;
  // Asked great king 5: total 500 soldiers; proposer 1: 1000, and 5 borders great king 7.
  GameState.cpuLevel = 0;
  Countries[0].soldiers = 0;
  EXPECT_EQ(ProposeAlliance(), 1);
  // An alliance is stored in both directions, and breaking it must clear both.
  EXPECT_EQ(GameState.alliance[1][5], 1);
  EXPECT_EQ(GameState.alliance[5][1], 1);
  EXPECT_EQ(BreakAlliance(), 1);
  EXPECT_EQ(GameState.alliance[5][1], 0);
  GameState.cpuLevel = 1;
  EXPECT_EQ(ProposeAlliance(), 0);  // proposer has fewer soldiers
  Countries[0].soldiers = 500;
  EXPECT_EQ(ProposeAlliance(), 1);
  // Cleared so that the next proposal starts without an alliance.
  SetAllied(1, 5, 0);
  GameState.cpuLevel = 2;
  CpuThinking[32] = 1;
  EXPECT_EQ(ProposeAlliance(), 0);  // 500 - 500 < 1
  Countries[0].soldiers = 501;
  EXPECT_EQ(ProposeAlliance(), 1);
  SetAllied(1, 5, 0);
  // The lead of one soldier is still there, so the missing neighbour alone causes the refusal.
  Countries[3].x = kNone;  // no third great king left beside 5
  EXPECT_EQ(ProposeAlliance(), 0);
  GameState.playerGreatKing = 5;
  GameState.cpuLevel = 0;
  EXPECT_EQ(ProposeAlliance(), 0);  // the player is never asked
}

// 9999 lies outside the alliance table: proposing fails, breaking still reports 1, and reading
// gives "not allied".
TEST_F(Battle, AllianceIdsOutsideTheTableWriteNothing) {
  Countries[0].greatKing = 9999;
  GameState.cpuLevel = 0;
  EXPECT_EQ(ProposeAlliance(), 0);
  EXPECT_EQ(BreakAlliance(), 1);
  EXPECT_EQ(Allied(9999, 5), 0);
}

// Distances count steps between countries of the same great king, and 0 means there is no such
// way. The last argument decides whether an empty slot ends a country's list of roads (the
// default) or is passed over.
TEST_F(Battle, OwnRouteDistanceWalksOnlyOwnCountriesAndStopsAtAnEmptySlot) {
  Place(4, 1, 1);
  Place(5, 1, 1);
  Place(6, 1, 1);
  Routes(0, {4});
  Routes(4, {kNone, 5});  // the road to 5 stands after an empty slot
  Routes(5, {6});
  EXPECT_EQ(OwnRouteDistance(0, 4), 1u);
  EXPECT_EQ(OwnRouteDistance(0, 5), 0u);
  EXPECT_EQ(OwnRouteDistance(0, 5, false), 2u);
  EXPECT_EQ(OwnRouteDistance(0, 6, false), 3u);
  Routes(4, {1, 5});  // through an enemy country: not walked
  Countries[5].greatKing = 1;
  EXPECT_EQ(OwnRouteDistance(0, 5), 2u);
  // Country 1 is on the list of country 4, but it belongs to great king 5, so it cannot be a
  // destination either.
  EXPECT_EQ(OwnRouteDistance(0, 1), 0u);  // another great king
  // Unlike an empty slot, an id outside the table does not end the list, so 5 is still found in
  // two steps.
  Routes(4, {200, 5});                    // a slot outside the table is skipped
  EXPECT_EQ(OwnRouteDistance(0, 5), 2u);
}

// The one search backwards from a goal gives every start's distance as the
// search from that start does, on random one-way maps with a few great
// kings, unplaced countries, empty slots and slots outside the table.
TEST_F(Battle, DistancesToAGoalAreThoseOfEachStart) {
  uint32_t seed = 77;
  auto next = [&](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  for (int map = 0; map < 40; ++map) {
    for (int c = 0; c < kCountryCount; ++c) {
      Country& k = Countries[c];
      k.x = next(10) == 0 ? kNone : next(500);
      k.greatKing = 1 + next(map % 2 == 0 ? 2 : 4);
      for (uint32_t& r : k.routes) {
        uint32_t pick = next(20);
        r = pick == 0 ? kNone : pick == 1 ? 150 : next(kCountryCount);
      }
    }
    for (bool stopAtEmpty : {true, false}) {
      for (uint32_t to = 0; to < static_cast<uint32_t>(kCountryCount); to += 7) {
        uint32_t steps[kCountryCount];
        OwnRouteDistancesTo(to, stopAtEmpty, steps);
        for (uint32_t from = 0; from < static_cast<uint32_t>(kCountryCount); ++from)
          ASSERT_EQ(steps[from], OwnRouteDistance(from, to, stopAtEmpty))
              << "map " << map << " from " << from << " to " << to << " stopAtEmpty " << stopAtEmpty;
      }
    }
  }
}

}  // namespace
