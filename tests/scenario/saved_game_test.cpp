// Saved games and the persistent variable files.
#include "scenario/saved_game.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>

#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"
#include "test_support.h"

namespace {

uint32_t storedEvent = 0;
uint32_t restoredEvent = 0xDEAD;

// The cast on the last byte keeps a value of 0x80 or more from being shifted into the sign bit of
// an int. The bytes 04 03 02 01 give 0x01020304.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

void SetUpGame() {
  ResetScenario();
  std::strcpy(Settings.title, "戦国");
  // Fields not set below are then 0, so nothing from an earlier test gets into the save.
  std::memset(&GameState, 0, sizeof GameState);
  GameState.playerGreatKing = 3;
  GameState.showCpuBattles = 1;
  GameState.delegated[42] = 1;
  GameState.year = 1582;
  GameState.month = 6;
  GameState.lastMonthStarted = 6;
  GameState.cpuLevel = 2;
  GameState.alliance[3][998] = 1;
  GameState.alliance[998][3] = 1;
  GameState.actingCountry = 17;
  GameState.actedThisMonth[16] = 1;
  GameState.resumeState = 0x1000;
  std::strcpy(Characters[998].name, "武将");
  Characters[998].combat = 0xFFFFFFFF;  // parameters outside the maxima are kept as they are
  Countries[17].x = 120;
  Countries[17].namePad[1] = 0x5A;
  GameVariable[999] = 0x01020304;
  storedEvent = 7;
}

class SavedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hb = &UseHeadlessPlatform();
    dir = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "Save'").c_str()), 0);
    ASSERT_TRUE(SplitScenarioPath((dir + "A.hmd").c_str()));
  }
  HeadlessBackend* hb;
  std::string dir;
};

TEST_F(SavedGameTest, SaveWritesTheFixedLayoutAndLoadResumesThere) {
  SetUpGame();
  ASSERT_EQ(SaveGame(0, storedEvent), 1);
  std::vector<uint8_t> b = ReadBytes(dir + "Save/0A.hmd");
  ASSERT_EQ(b.size(), 1094726u);
  EXPECT_EQ(b[0], 6);
  EXPECT_EQ(Le32(b, 1), 3u);
  EXPECT_EQ(b[5], 1);
  EXPECT_EQ(b[6 + 42], 1);
  EXPECT_EQ(Le32(b, 106), 1582u);
  EXPECT_EQ(Le32(b, 110), 6u);
  EXPECT_EQ(Le32(b, 114), 6u);
  EXPECT_EQ(Le32(b, 118), 2u);
  EXPECT_EQ(b[122 + 3 * 1000 + 998], 1);
  EXPECT_EQ(Le32(b, 1000122), 17u);
  EXPECT_EQ(std::memcmp(&b[1000126 + 998 * 76], "武将", 4), 0);
  EXPECT_EQ(Le32(b, 1000126 + 998 * 76 + 52), 0xFFFFFFFFu);
  EXPECT_EQ(b[1076126 + 17 * 144 + 51], 0x5A);
  EXPECT_EQ(Le32(b, 1076126 + 17 * 144 + 88), 120u);
  EXPECT_EQ(Le32(b, 1090526), 1560u);
  EXPECT_EQ(Le32(b, 1090618 + 999 * 4), 0x01020304u);
  EXPECT_EQ(b[1094618 + 16], 1);
  EXPECT_EQ(Le32(b, 1094718), 0x1000u);
  EXPECT_EQ(Le32(b, 1094722), 7u);

  // Play goes on; the load brings back the saved moment.
  std::vector<uint8_t> alliance(&GameState.alliance[0][0], &GameState.alliance[0][0] + 1000000);
  std::memset(&GameState, 0xEE, sizeof GameState);
  std::memset(Characters, 0, sizeof Characters);
  GameVariable[999] = 0;
  Events[5].lines[0].kind = 4;  // events are those of the scenario open now
  ASSERT_EQ(LoadGame(0, &restoredEvent), 1);
  EXPECT_EQ(GameState.playerGreatKing, 3u);
  EXPECT_EQ(GameState.actingCountry, 17u);
  EXPECT_EQ(GameState.year, 1582u);
  EXPECT_EQ(GameState.month, 6u);
  EXPECT_EQ(GameState.resumeState, 0x1000u);
  EXPECT_EQ(GameState.delegated[42], 1);
  EXPECT_EQ(GameState.delegated[41], 0);
  EXPECT_EQ(std::memcmp(GameState.alliance, alliance.data(), alliance.size()), 0);
  EXPECT_STREQ(Characters[998].name, "武将");
  EXPECT_EQ(GameVariable[999], 0x01020304u);
  EXPECT_EQ(Events[5].lines[0].kind, 4u);
  EXPECT_EQ(restoredEvent, 7u);
  EXPECT_EQ(hb->windowTitle, "戦国 [1582年 6月]");

  // The same save with another title: the product name stands in for an empty one.
  Settings.title[0] = 0;
  ASSERT_EQ(SaveGame(4, storedEvent), 1);
  ASSERT_EQ(LoadGame(4, &restoredEvent), 1);
  EXPECT_EQ(hb->windowTitle, "ハルモダン工房 Version.1.05 [1582年 6月]");
  EXPECT_EQ(SaveGame(5, storedEvent), 0);
  EXPECT_EQ(SaveGame(-1, storedEvent), 0);
  EXPECT_EQ(LoadGame(5, &restoredEvent), 0);
}

// The save and load lists describe a slot from its file alone: the game in
// memory stays as it is.
TEST_F(SavedGameTest, ASlotIsDescribedWithoutLoadingIt) {
  SetUpGame();
  std::strcpy(Characters[3].name, "緋村 玄信");
  for (int i : {17, 20, 21}) Countries[i].x = 100, Countries[i].greatKing = 3;
  Countries[22].greatKing = 3;  // not placed: not counted
  ASSERT_EQ(SaveGame(1, storedEvent), 1);
  GameState.year = 1700;
  Countries[20].greatKing = 4;
  SavedGameSummary s = ReadSavedGameSummary(1);
  ASSERT_TRUE(s.present);
  EXPECT_EQ(s.year, 1582u);
  EXPECT_EQ(s.month, 6u);
  EXPECT_EQ(s.playerGreatKing, 3u);
  EXPECT_STREQ(s.greatKingName, "緋村 玄信");
  EXPECT_EQ(s.countries, 3u);
  EXPECT_EQ(GameState.year, 1700u) << "nothing loaded";
  EXPECT_EQ(Countries[20].greatKing, 4u);
  // An empty slot, a slot outside 0..4 and a file a load would refuse are not described.
  EXPECT_FALSE(ReadSavedGameSummary(0).present);
  EXPECT_FALSE(ReadSavedGameSummary(7).present);
  char path[1024];
  ASSERT_TRUE(SavedGamePath(2, path, sizeof path));
  WriteBytes(path, std::vector<uint8_t>{5, 1, 2, 3});
  EXPECT_FALSE(ReadSavedGameSummary(2).present);
}

TEST_F(SavedGameTest, MissingForeignAndShortSaves) {
  SetUpGame();
  EXPECT_EQ(LoadGame(1, &restoredEvent), 0);
  std::vector<uint8_t> foreign(1094726, 0);
  foreign[0] = 5;
  WriteBytes(dir + "Save/1A.hmd", foreign);
  GameState.year = 1600;
  EXPECT_EQ(LoadGame(1, &restoredEvent), 0);
  EXPECT_EQ(GameState.year, 1600u);

  // A file that ends inside the alliance matrix: the later blocks keep their values.
  ASSERT_EQ(SaveGame(2, storedEvent), 1);
  std::vector<uint8_t> b = ReadBytes(dir + "Save/2A.hmd");
  b.resize(500000);
  b[1] = 9;  // playerGreatKing
  WriteBytes(dir + "Save/2A.hmd", b);
  GameState.actingCountry = 55;
  GameVariable[999] = 77;
  ASSERT_EQ(LoadGame(2, &restoredEvent), 1);
  EXPECT_EQ(GameState.playerGreatKing, 9u);
  EXPECT_EQ(GameState.actingCountry, 55u);
  EXPECT_EQ(GameVariable[999], 77u);
}

TEST_F(SavedGameTest, ASaveThatCannotCompleteKeepsTheEarlierOne) {
  SetUpGame();
  ASSERT_EQ(SaveGame(0, storedEvent), 1);
  std::vector<uint8_t> first = ReadBytes(dir + "Save/0A.hmd");
  GameState.year = 1700;
  // Writes beyond 100000 bytes fail, as on a full disk.
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = old;
  small.rlim_cur = 100000;
  auto previous = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  int saved = SaveGame(0, storedEvent);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(ReadBytes(dir + "Save/0A.hmd"), first);
  EXPECT_EQ(Listing(dir + "Save/"), "0A.hmd\n");
}

TEST_F(SavedGameTest, SavesMadeOnWindowsAreFoundWhateverTheirCase) {
  SetUpGame();
  ASSERT_EQ(SaveGame(3, storedEvent), 1);
  std::vector<uint8_t> b = ReadBytes(dir + "Save/3A.hmd");
  ASSERT_EQ(
      std::system(
          ("mv '" + dir + "Save' '" + dir + "save' && mv '" + dir + "save/3A.hmd' '" + dir + "save/3a.HMD'").c_str()),
      0);
  GameState.year = 1;
  ASSERT_EQ(LoadGame(3, &restoredEvent), 1);
  EXPECT_EQ(GameState.year, 1582u);
}

TEST_F(SavedGameTest, VariableFilesAreSharedByFolderAndKeptPerScenario) {
  for (int i = 0; i < 100; ++i) {
    ScenarioVariable[i] = 1000 + i;
    ResourceVariable[i] = 2000 + i;
  }
  SavePersistentVariables();
  std::vector<uint8_t> val = ReadBytes(dir + "Save/val");
  std::vector<uint8_t> l = ReadBytes(dir + "Save/lA.hmd");
  // One mark byte and 100 numbers of 4 bytes.
  ASSERT_EQ(val.size(), 401u);
  ASSERT_EQ(l.size(), 401u);
  EXPECT_EQ(val[0], 6);
  EXPECT_EQ(Le32(val, 1 + 99 * 4), 2099u);
  EXPECT_EQ(Le32(l, 1), 1000u);

  // Another scenario of the folder shares "val" but has no "l" file yet.
  ASSERT_TRUE(SplitScenarioPath((dir + "B.hmd").c_str()));
  LoadPersistentVariables();
  EXPECT_EQ(ResourceVariable[99], 2099u);
  // Without a file lB.hmd the variables are set to 0 and do not keep the 1000 of the scenario
  // before.
  EXPECT_EQ(ScenarioVariable[0], 0u);
  ScenarioVariable[0] = 5;
  SavePersistentVariables();
  ASSERT_TRUE(SplitScenarioPath((dir + "A.hmd").c_str()));
  LoadPersistentVariables();
  EXPECT_EQ(ScenarioVariable[0], 1000u);

  // A foreign mark or a missing file leaves the variables at 0.
  val[0] = 7;
  WriteBytes(dir + "Save/val", val);
  LoadPersistentVariables();
  EXPECT_EQ(ResourceVariable[99], 0u);
  // The two files are judged apart: a refused val does not stop lA.hmd from loading.
  EXPECT_EQ(ScenarioVariable[99], 1099u);
  ASSERT_EQ(std::system(("rm -rf '" + dir + "Save'").c_str()), 0);
  SavePersistentVariables();  // no Save folder: skipped silently
  LoadPersistentVariables();
  EXPECT_EQ(ScenarioVariable[99], 0u);
}

}  // namespace
