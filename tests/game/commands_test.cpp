// The domestic commands: costs, gains, caps, rooms, the zero prices and the result messages.
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace {

std::string g_shown;
// Records the rules' messages.
class CapturingPresentation : public HeadlessPresentation {
 public:
  void Message(const char* text, bool) override { g_shown = text; }
};
CapturingPresentation g_capturing;

class Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    g_shown.clear();
    SetPresentation(&g_capturing);
    Place(0, 1, 2, 100, 1000, 1000);
    Place(1, 1, 3, 0, 0, 0);
    Link(0, 1);
    Ability(2, 50, 60, 40, 30);
    Characters[2].experience = 30;
    GameState.actingCountry = 0;
  }
  Country& a = Countries[0];
  Country& b = Countries[1];
};

TEST_F(Commands, LandDevelopmentAtZeroCostsNothingAndAddsEachTermTruncated) {
  a.development = 0;
  a.gold = 0;
  Formulas[13] = 15;  // 60 * 15 / 100 = 9
  Formulas[14] = 3;   // 40 * 3 / 100 = 1.2 -> 1
  Formulas[15] = 7;   // 30 * 7 / 100 = 2.1 -> 2
  EXPECT_EQ(LandDevelopment(), 1);
  EXPECT_EQ(a.development, 12u);
  EXPECT_EQ(a.gold, 0u);
  EXPECT_EQ(Characters[2].experience, 31u);
}

TEST_F(Commands, DevelopmentAtOrAboveItsMaximumPaysAndComesOutAtTheMaximum) {
  a.development = 150;  // above the maximum of 100 after an event
  a.gold = 300;         // cost 150 * 200 / 100 = 300
  EXPECT_EQ(LandDevelopment(), 1);
  EXPECT_EQ(a.development, 100u);
  EXPECT_EQ(a.gold, 0u);
  a.development = 100;
  // At 100 the cost is 100 * 200 / 100 = 200 with no gold left. The refused command also gives no
  // experience, so the total stays at 31 from the first call.
  EXPECT_EQ(LandDevelopment(), 0);  // cost 200 > gold 0: nothing happens
  EXPECT_EQ(a.development, 100u);
  EXPECT_EQ(Characters[2].experience, 31u);
}

TEST_F(Commands, TownInspectionAndTrainingUseTheirFormulas) {
  a.security = 10;  // cost 10 * 1000 / 100 = 100
  EXPECT_EQ(TownInspection(), 1);
  EXPECT_EQ(a.gold, 900u);
  EXPECT_EQ(a.security, 10u + 0 + 4 + 3);  // leadership 40 * 10 %, experience 30 * 10 %
  a.training = 98;
  // Inspection has already raised experience to 31, and 31 * 10 / 100 still gives 3. The uncapped
  // sum would be 106.
  EXPECT_EQ(Training(), 1);
  EXPECT_EQ(a.training, 100u);  // 98 + 5 + 0 + 3 capped at 100
  EXPECT_EQ(Characters[2].experience, 32u);
}

TEST_F(Commands, KingZeroGainsNoExperienceAndAKingOutsideTheTableCountsAsZero) {
  a.king = 0;
  Ability(0, 100, 100, 100, 100);
  Training();
  EXPECT_EQ(a.training, 10u + 10u);
  EXPECT_EQ(Characters[0].experience, 100u);
  // Character 0 still has 100 in each ability, so training staying at 0 shows that king 5000
  // brings abilities of zero and is not read as character 0.
  a.king = 5000;
  a.training = 0;
  EXPECT_EQ(Training(), 1);
  EXPECT_EQ(a.training, 0u);
}

TEST_F(Commands, ConscriptionMixesTrainingWithThirty) {
  a.soldiers = 0;
  a.training = 90;
  // With no soldiers yet, the old training of 90 has no weight: (90 * 0 + 10 * 30) / 10 = 30. The
  // price is 10 gold each, so 100 is paid.
  EXPECT_EQ(Conscript(10), 1);
  EXPECT_EQ(a.training, 30u);
  EXPECT_EQ(a.soldiers, 10u);
  EXPECT_EQ(a.gold, 900u);
  a.training = 90;  // (90 * 10 + 5 * 30) / 15 = 70
  EXPECT_EQ(Conscript(5), 1);
  EXPECT_EQ(a.training, 70u);
  EXPECT_EQ(Conscript(1000), 0);  // 10000 gold needed
  EXPECT_EQ(a.soldiers, 15u);
  EXPECT_EQ(Conscript(0), 1);  // takes place, changes nothing
  EXPECT_EQ(a.soldiers, 15u);
}

// Only 5 of the 100 recruits fit below 10000, yet the full 100 * 10 = 1000 gold is taken.
TEST_F(Commands, ConscriptionCapsSoldiersButPaysForAll) {
  a.soldiers = 9995;
  a.gold = 1000;
  EXPECT_EQ(Conscript(100), 1);
  EXPECT_EQ(a.soldiers, 10000u);
  EXPECT_EQ(a.gold, 0u);
}

TEST_F(Commands, FoodSaleLosesTheRemainderAndCapsGold) {
  a.gold = 0;
  a.food = 1000;
  EXPECT_EQ(SellFood(25), 1);  // 25 / 10 = 2 gold
  EXPECT_EQ(a.gold, 2u);
  EXPECT_EQ(a.food, 975u);
  // Only 975 food is left, so selling 976 is refused as a whole and not lowered to the stock.
  EXPECT_EQ(SellFood(976), 0);
  a.gold = 99995;
  // The sale is worth 50 gold but only 4 fit below the maximum. All 500 food is still taken.
  EXPECT_EQ(SellFood(500), 1);
  EXPECT_EQ(a.gold, 99999u);
  EXPECT_EQ(a.food, 475u);
}

TEST_F(Commands, ZeroPricesMeanNoLimit) {
  Formulas[10] = 0;
  Formulas[11] = 0;
  a.gold = 5;
  EXPECT_EQ(Conscript(300), 1);  // free soldiers
  EXPECT_EQ(a.soldiers, 400u);
  EXPECT_EQ(a.gold, 5u);
  EXPECT_EQ(SellFood(1), 1);  // any sale fills the gold to its maximum
  EXPECT_EQ(a.gold, 99999u);
}

// The arguments are gold, food, soldiers and whether to exchange kings. The target comes from
// selectedCountry, which FreshGame leaves unset, so it is chosen first. The mixed training is
// (8000 + 6000) / 400 = 35.
TEST_F(Commands, TransportMixesTrainingAndRespectsRooms) {
  a.training = 80;
  a.soldiers = 100;
  b.training = 20;
  b.soldiers = 300;
  selectedCountry = 1;
  EXPECT_EQ(Transport(500, 200, 100, false), 1);
  EXPECT_EQ(b.training, (80u * 100 + 20u * 300) / 400);
  EXPECT_EQ(b.soldiers, 400u);
  EXPECT_EQ(b.gold, 500u);
  EXPECT_EQ(a.gold, 500u);
  EXPECT_EQ(a.food, 800u);
  EXPECT_EQ(a.soldiers, 0u);
  // To a country with no soldiers the source's training goes along; 0 soldiers change nothing.
  b.soldiers = 0;
  b.training = 5;
  // No soldiers on either side would make the weighted mean 0 / 0, so training must be left as it
  // was.
  EXPECT_EQ(Transport(0, 0, 0, false), 1);
  EXPECT_EQ(b.training, 5u);
  a.soldiers = 10;
  EXPECT_EQ(Transport(0, 0, 10, false), 1);
  EXPECT_EQ(b.training, 80u);
  // Amounts are lowered to the target's room; a value above its maximum leaves no room.
  b.gold = 99990;
  a.gold = 100;
  // The room is 99999 - 99990 = 9, so 9 gold moves and the source keeps the other 91.
  EXPECT_EQ(Transport(100, 0, 0, false), 1);
  EXPECT_EQ(b.gold, 99999u);
  EXPECT_EQ(a.gold, 91u);
  b.gold = 150000;
  // An unsigned 99999 - 150000 would wrap to a huge room. The unchanged source shows that it
  // counts as none, and the command still returns 1.
  EXPECT_EQ(Transport(91, 0, 0, false), 1);
  EXPECT_EQ(a.gold, 91u);
}

TEST_F(Commands, TransportRefusesOtherOwnersAndTooMuchAndSwapsKings) {
  selectedCountry = 1;
  // More than the source owns is refused, unlike an amount above the target's room, which is
  // lowered.
  EXPECT_EQ(Transport(1001, 0, 0, false), 0);
  b.greatKing = 9;
  EXPECT_EQ(Transport(0, 0, 0, true), 0);
  b.greatKing = 1;
  EXPECT_EQ(Transport(0, 0, 0, true), 1);
  EXPECT_EQ(a.king, 3u);
  EXPECT_EQ(b.king, 2u);
  selectedCountry = 100;
  EXPECT_EQ(Transport(0, 0, 0, false), 0);
}

TEST_F(Commands, MessagesOnlyForThePlayersDirectlyGovernedCountries) {
  GameState.playerGreatKing = 1;
  Training();
  EXPECT_EQ(g_shown, "訓練度が 8 に上がりました。");
  g_shown.clear();
  actingDelegatedThisTurn = true;  // a turn that began with the country delegated
  Training();
  EXPECT_EQ(g_shown, "");
  actingDelegatedThisTurn = false;
  GameState.playerGreatKing = 7;
  SellFood(10);
  EXPECT_EQ(g_shown, "");
  GameState.playerGreatKing = 1;
  SellFood(10);
  EXPECT_EQ(g_shown, "食糧 10 を売却しました。");
  Conscript(0);
  EXPECT_EQ(g_shown, "0 徴兵しました。");
  selectedCountry = 1;
  Transport(0, 0, 0, false);
  EXPECT_EQ(g_shown, "移動・輸送を実行しました。");
}

// An amount of 0 is accepted for a valid country, so the 0 results here come from the country
// check. Training differs and still returns 1.
TEST_F(Commands, ActingCountryOutsideTheTableChangesNothing) {
  GameState.actingCountry = 100;
  EXPECT_EQ(LandDevelopment(), 0);
  EXPECT_EQ(SellFood(0), 0);
  EXPECT_EQ(Conscript(0), 0);
  EXPECT_EQ(Training(), 1);
}

}  // namespace
