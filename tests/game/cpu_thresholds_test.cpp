// Strong, normal and weak CPU rules just at and just past their thresholds.
#include <gtest/gtest.h>

#include "fixture.h"
#include "game/cpu.h"

namespace {

// Acting country 0 of great king 1 with an enemy neighbour 1 (great king 5,
// strong enough never to be invaded) and an own front neighbour 2.
class Thresholds : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    GameState.actingCountry = 0;
    Place(0, 1, 1);
    Place(1, 5, 5, 9999);
    Place(2, 1, 2, 5000);
    Place(3, 5, 6, 9999);
    Routes(0, {1, 2});
    Routes(1, {0});
    Routes(2, {0, 3});
    Routes(3, {2});
  }
  Country& a = Countries[0];
};

TEST_F(Thresholds, StrongAfterWarSellsAndConscriptsUpToThinking0) {
  for (uint32_t soldiers : {2000u, 2001u}) {
    SetUp();
    a.invasionBan = 1;
    a.soldiers = soldiers;
    a.food = 1000;  // C[1] = 0 kept: 1000 / 10 = 100 gold
    a.gold = 0;
    a.training = 100;
    EXPECT_EQ(StrongCpuTurn(), kCpuEndTurn);
    if (soldiers == 2000) {
      EXPECT_EQ(a.food, 0u);
      EXPECT_EQ(a.soldiers, 2010u);  // 100 gold / 10 per soldier
      EXPECT_EQ(a.gold, 0u);
    } else {
      EXPECT_EQ(a.food, 1000u);  // only the common rules: training at 100 > C[12]
    }
  }
}

TEST_F(Thresholds, StrongReinforcesAFrontAtThinking3WithThinking4Soldiers) {
  for (uint32_t front : {500u, 501u}) {
    SetUp();
    a.soldiers = 2000;  // = C[2]
    Countries[2].soldiers = front;
    a.training = 100;
    EXPECT_EQ(StrongCpuTurn(), kCpuEndTurn);
    EXPECT_EQ(Countries[2].soldiers, front == 500 ? 1500u : 501u);
    EXPECT_EQ(a.soldiers, front == 500 ? 1000u : 2000u);
  }
}

TEST_F(Thresholds, StrongSellsFoodAboveThinking5PercentOfTheSoldiers) {
  for (uint32_t food : {5000u, 5001u + 9u}) {
    SetUp();
    a.soldiers = 1000;  // keeps 1000 * 500 / 100 = 5000 food
    a.food = food;
    a.training = 100;
    a.development = 100;
    a.security = 100;
    StrongCpuTurn();
    EXPECT_EQ(a.food, 5000u);  // the sale stops at the kept amount
    EXPECT_EQ(a.gold, food == 5000 ? 0u : 1u);
  }
}

TEST_F(Thresholds, StrongConscriptsFromThinking9BelowThinking10KeepingThinking11) {
  struct Case {
    uint32_t gold, soldiers, expectSoldiers;
  } cases[] = {{500, 1999, 1999 + 20}, {499, 1999, 1999}, {500, 3000, 3000}};
  for (const Case& c : cases) {
    SetUp();
    a.gold = c.gold;
    a.soldiers = c.soldiers;
    a.training = 100;
    a.development = 100;
    a.security = 100;
    StrongCpuTurn();
    EXPECT_EQ(a.soldiers, c.expectSoldiers) << c.gold << " " << c.soldiers;
  }
}

TEST_F(Thresholds, StrongDomesticChoiceByThinking12To14) {
  struct Case {
    uint32_t training, development, security;
    int changed;  // 0 training, 1 development, 2 security
  } cases[] = {{60, 0, 0, 0}, {61, 80, 0, 1}, {61, 81, 80, 2}, {61, 81, 81, 0}};
  Ability(1, 100, 100, 100, 0);
  for (const Case& c : cases) {
    SetUp();
    Ability(1, 100, 100, 100, 0);
    a.soldiers = 100;
    a.gold = 100000;
    a.training = c.training;
    a.development = c.development;
    a.security = c.security;
    ParameterMaxima[kMaxTraining] = 1000;
    ParameterMaxima[kMaxDevelopment] = 1000;
    ParameterMaxima[kMaxSecurity] = 1000;
    CpuThinking[9] = 1000000;  // no conscription
    StrongCpuTurn();
    EXPECT_EQ(a.training != c.training, c.changed == 0);
    EXPECT_EQ(a.development != c.development, c.changed == 1);
    EXPECT_EQ(a.security != c.security, c.changed == 2);
  }
}

TEST_F(Thresholds, WeakSellsFoodAbove20000AndGoesOn) {
  a.food = 20011;
  a.training = 0;
  EXPECT_EQ(WeakCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(a.food, 20000u);
  EXPECT_EQ(a.gold, 1u);
  EXPECT_EQ(a.training, 0u + 0u);  // then trained (king 1 has no abilities)
  a.food = 20000;
  WeakCpuTurn();
  EXPECT_EQ(a.food, 20000u);
}

TEST_F(Thresholds, NormalSafeTransportSwapsKingsOnlyAgainstANonCapital) {
  // A safe country 4 behind the own front 2.
  Place(4, 1, 7, 30, 1500, 40);
  Routes(4, {2});
  Routes(2, {0, 3, 4});
  Ability(7, 80, 0, 0, 0);
  Ability(2, 50, 0, 0, 0);
  GameState.actingCountry = 4;
  EXPECT_EQ(NormalCpuTurn(), kCpuEndTurn);
  EXPECT_EQ(Countries[2].king, 7u);
  EXPECT_EQ(Countries[4].king, 2u);
  EXPECT_EQ(Countries[2].gold, 500u);
  EXPECT_EQ(Countries[2].food, 40u);
  EXPECT_EQ(Countries[2].soldiers, 5030u);
  // The front country is now the capital: no exchange, the resources still go.
  Countries[2].king = 1;
  Countries[4].king = 7;
  Countries[4].soldiers = 10;
  NormalCpuTurn();
  EXPECT_EQ(Countries[2].king, 1u);
  EXPECT_EQ(Countries[2].soldiers, 5040u);
}

}  // namespace
