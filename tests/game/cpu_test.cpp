// CPU thinking: the rules of each level at their thresholds, the searches and the alliance breaking.
#include "game/cpu.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

class Cpu : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    GameState.actingCountry = 0;
  }
};

// 0 (great king 1) faces enemy 1 (great king 5) and has own front neighbour 2.
void UnsafeLayout(uint32_t own, uint32_t enemy, uint32_t front) {
  Place(0, 1, 1, own, 0, 0);
  Place(1, 5, 5, enemy);
  Place(2, 1, 2, front);
  Place(3, 5, 6, 0);
  Routes(0, {1, 2});
  Routes(1, {0});
  Routes(2, {0, 3});
  Routes(3, {2});
}

TEST_F(Cpu, WeakUnsafeReinforcesAFrontBelow500) {
  UnsafeLayout(1000, 5000, 499);
  EXPECT_EQ(WeakCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(Countries[2].soldiers, 999u);
  EXPECT_EQ(Countries[0].soldiers, 500u);
  UnsafeLayout(1000, 5000, 500);  // at 500 the rule does not act: training instead
  EXPECT_EQ(WeakCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(Countries[2].soldiers, 500u);
  EXPECT_EQ(Countries[0].training, 0u + 0u);  // king 1 has no abilities
}

TEST_F(Cpu, WeakInvadesWhenStrongerAndFed) {
  UnsafeLayout(600, 599, 600);
  Countries[0].food = 1201;  // needs 600 * 200 / 100 = 1200
  EXPECT_EQ(WeakCpuTurn(), kCpuInvade);
  EXPECT_EQ(selectedCountry, 1u);
  EXPECT_EQ(Countries[0].food, 1u);
  UnsafeLayout(600, 599, 600);
  Countries[0].food = 1200;  // not more than needed: no invasion
  EXPECT_EQ(WeakCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(Countries[0].food, 1200u);
  UnsafeLayout(600, 600, 600);  // not stronger
  Countries[0].food = 5000;
  EXPECT_EQ(WeakCpuTurn(), kCpuEndTurn);
}

TEST_F(Cpu, WeakBreaksAnAllianceEvenWithABannedNeighbour) {
  UnsafeLayout(600, 100, 600);
  Countries[1].invasionBan = 2;
  SetAllied(1, 5, 1);
  EXPECT_EQ(WeakCpuTurn(), kCpuConfirmThenEnd);
  EXPECT_EQ(Allied(1, 5), 0);
  // The normal level sees no attackable neighbour and does not break it.
  UnsafeLayout(600, 100, 600);
  Countries[1].invasionBan = 2;
  SetAllied(1, 5, 1);
  EXPECT_EQ(NormalCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(Allied(1, 5), 1);
}

TEST_F(Cpu, WeakSafeSellsAllItsFood) {
  Place(0, 1, 1, 0, 0, 1009);
  EXPECT_EQ(WeakCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(Countries[0].food, 0u);
  EXPECT_EQ(Countries[0].gold, 100u - 0u);  // 1009 / 10 = 100, then development 0 costs 0
  EXPECT_EQ(Countries[0].development, 0u);  // king 1 has no politics
}

TEST_F(Cpu, NormalConscriptionKeeps300AndZeroPriceIsBoundedByRoom) {
  UnsafeLayout(100, 5000, 100);
  Countries[0].gold = 809;  // >= 10 + 500: (809 - 300) / 10 = 50
  Countries[0].training = 60;
  EXPECT_EQ(NormalCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(Countries[0].soldiers, 150u);
  EXPECT_EQ(Countries[0].gold, 309u);
  UnsafeLayout(9990, 50000, 600);
  ParameterMaxima[kMaxSoldiers] = 10000;
  Formulas[10] = 0;
  Countries[0].gold = 500;
  EXPECT_EQ(NormalCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(Countries[0].soldiers, 10000u);
  EXPECT_EQ(Countries[0].gold, 500u);
}

TEST_F(Cpu, StrongBreaksByThinking8) {
  UnsafeLayout(600, 600, 600);
  CpuThinking[7] = 0;
  SetAllied(1, 5, 1);
  GameState.playerGreatKing = 1;  // a delegated country of the player
  GameState.delegated[0] = 1;
  CpuThinking[8] = 1;
  EXPECT_EQ(StrongCpuTurn(), kCpuConfirmThenEnd);
  EXPECT_EQ(Allied(1, 5), 0);
  UnsafeLayout(600, 600, 600);
  SetAllied(1, 5, 1);
  CpuThinking[8] = 0;  // the player's alliance is never broken with 0
  EXPECT_NE(StrongCpuTurn(), kCpuConfirmThenEnd);
  EXPECT_EQ(Allied(1, 5), 1);
}

TEST_F(Cpu, StrongInvasionThresholdIsSignedAgainstThinking7) {
  UnsafeLayout(600, 601, 600);
  Countries[0].food = 100000;
  CpuThinking[7] = 1;  // 601 - 600 = 1 <= 1
  EXPECT_EQ(StrongCpuTurn(), kCpuInvade);
  UnsafeLayout(600, 602, 600);
  Countries[0].food = 100000;
  EXPECT_NE(StrongCpuTurn(), kCpuInvade);
  UnsafeLayout(600, 0, 600);
  Countries[0].food = 100000;
  CpuThinking[7] = -5;  // 0 - 600 = -600 <= -5 as signed numbers
  EXPECT_EQ(StrongCpuTurn(), kCpuInvade);
}

TEST_F(Cpu, StrongSafeWithUnsafeNeighbourTransportsAboveTheKeptAmounts) {
  Place(0, 1, 1, 50, 1500, 20);
  Place(2, 1, 2, 10);
  Place(3, 5, 5, 10);
  Routes(0, {2});
  Routes(2, {0, 3});
  Ability(1, 10, 0, 0, 0);
  Ability(2, 20, 0, 0, 0);
  EXPECT_EQ(StrongCpuTurn(), kCpuEndTurn);  // gold 1500 >= C[15] 1001
  EXPECT_EQ(Countries[2].gold, 500u);       // above C[18] 1000
  EXPECT_EQ(Countries[2].food, 20u);
  EXPECT_EQ(Countries[2].soldiers, 60u);
  EXPECT_EQ(Countries[0].king, 1u);  // the acting king is not the stronger
}

TEST_F(Cpu, DistantFrontSearchStopsAtTheFirstEmptySlot) {
  // 0 - 4 - 5 - 6(front, faces 7 of great king 5); no own front neighbour of 0.
  Place(0, 1, 1, 100, 0, 0);
  Place(4, 1, 4, 10);
  Place(5, 1, 5, 10);
  Place(6, 1, 6, 10);
  Place(7, 5, 7, 10);
  Routes(0, {4});
  Routes(4, {0, 5});
  Routes(5, {4, 6});
  Routes(6, {5, 7});
  Routes(7, {6});
  EXPECT_EQ(WeakestOwnFrontCountry(), 6);
  EXPECT_EQ(NearestOwnNeighbourTo(6), 4);
  EXPECT_EQ(NormalCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(Countries[4].soldiers, 110u);
  // The same map with 0's road stored after an empty slot: the search finds no neighbour.
  Countries[4].soldiers = 10;
  Countries[0].soldiers = 100;
  Routes(0, {kNone, 4});
  EXPECT_EQ(NearestOwnNeighbourTo(6), -1);
  EXPECT_EQ(NormalCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(Countries[4].soldiers, 10u);
  // A front country whose enemy road stands after an empty slot is no front for the search.
  Routes(0, {4});
  Routes(6, {5, kNone, 7});
  EXPECT_EQ(WeakestOwnFrontCountry(), -1);
}

TEST_F(Cpu, NeighbourTiesGoToTheFirstSlotAndUnplacedSlotsAreSkipped) {
  Place(0, 1, 1, 100);
  Place(1, 5, 5, 30);
  Place(2, 6, 6, 30);
  Place(3, 7, 7, 30);
  Routes(0, {99, 2, 1, 3});  // 99 is not placed
  EXPECT_EQ(WeakestEnemyNeighbour(false), 2);
  EXPECT_EQ(StrongestEnemyNeighbour(false), 2);
  Countries[2].invasionBan = 1;
  EXPECT_EQ(WeakestEnemyNeighbour(true), 1);
}

TEST_F(Cpu, ConscriptionThatCannotPayEndsTheTurnWithoutEffect) {
  // Strong unsafe rule 5 with gold below the kept amount: gold - C[11] wraps.
  UnsafeLayout(100, 5000, 100);
  Countries[0].gold = 200;
  Countries[0].training = 100;
  CpuThinking[9] = 100;
  CpuThinking[11] = 300;
  EXPECT_EQ(StrongCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(Countries[0].soldiers, 100u);
  EXPECT_EQ(Countries[0].gold, 200u);
  EXPECT_EQ(Countries[0].training, 100u);  // no training either: the rule acted
}

}  // namespace
