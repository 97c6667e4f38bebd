// hmdtool balance, run as the program: its games are the games simulate plays
// (each from its own copy of the folder, the variable files included), its
// report for a scenario whose winner is forced, failed games and usage.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/tables.h"
#include "tool_run.h"
#include "tools/scenario_generator/scenario_generator.h"

namespace {

std::vector<std::vector<std::string>> Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string w; words >> w;) row.push_back(w);
    rows.push_back(row);
  }
  return rows;
}

// The row of the report whose words begin with these.
bool HasRow(const std::string& report, const std::vector<std::string>& words) {
  for (const auto& row : Rows(report))
    if (row.size() >= words.size() && std::equal(words.begin(), words.end(), row.begin())) return true;
  return false;
}

EventLine& L(int event, int line, uint32_t kind, std::initializer_list<uint32_t> ops) {
  EventLine& l = Events[event].lines[line];
  std::memset(&l, 0, sizeof l);
  l.kind = kind;
  int n = 1;
  for (uint32_t op : ops) LineOperand(l, n++) = op;
  return l;
}

TEST(Balance, GamesAreTheGamesSimulatePlaysEachFromItsOwnFolder) {
  std::string dir = FreshFolder("balance-simulate");
  // A generated scenario with a month-start event that counts the months in
  // ScenarioVariable 0 (written to the folder's variable file at once) and
  // hands country 0 soldiers once it passes 3: a game that saw another's
  // variable file would play differently.
  GenerateScenario(12, 3, 7);
  Settings.turnOrder = 1;  // random turn order: each seed plays a game of its own
  Events[20].lines[0].kind = TriggerMonthStart;
  L(20, 1, LineKind::VariableOperation, {0x10, 1, 0});
  L(20, 2, LineKind::Branch, {8, 2, 3, 4, 0});
  L(20, 3, LineKind::EndEvent, {0});
  L(20, 4, LineKind::CountryParameters, {2, 0, 500, 0, 0, 0});
  ASSERT_EQ(std::system(("mkdir -p '" + dir + "orig/Save' '" + dir + "saves'").c_str()), 0);
  WriteTables(dir + "orig/s.hmd");
  // The folder as it is before the run holds variable files already.
  ASSERT_EQ(Tool("simulate orig/s.hmd --cpu-level 1 --months 2 --save first.sav", dir).code, 0);
  std::vector<uint8_t> before = ReadBytes(dir + "orig/Save/ls.hmd");
  ASSERT_FALSE(before.empty());

  ToolRun r = Tool("balance orig/s.hmd --runs 3 --months 30 --cpu-level 1 --seed 4 --jobs 2 --saves saves", dir);
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(ReadBytes(dir + "orig/Save/ls.hmd"), before);
  for (int seed = 4; seed <= 6; ++seed) {
    std::string copy = "sim-" + std::to_string(seed);
    ASSERT_EQ(std::system(("cp -r '" + dir + "orig' '" + dir + copy + "'").c_str()), 0);
    ToolRun s = Tool("simulate " + copy + "/s.hmd --cpu-level 1 --months 30 --seed " + std::to_string(seed) +
                         " --save " + copy + ".sav",
                     dir);
    ASSERT_EQ(s.code, 0) << s.err;
    std::vector<uint8_t> expected = ReadBytes(dir + copy + ".sav");
    EXPECT_EQ(expected.size(), 1094726u);
    EXPECT_TRUE(ReadBytes(dir + "saves/run-" + std::to_string(seed) + ".sav") == expected) << "seed " << seed;
  }
  EXPECT_FALSE(ReadBytes(dir + "saves/run-4.sav") == ReadBytes(dir + "saves/run-5.sav"))
      << "the seeds must matter, or a game played with the wrong seed would pass";
  EXPECT_TRUE(HasRow(r.out, {"different", "games", "3", "of", "3"})) << r.out;
  EXPECT_TRUE(HasRow(r.out, {"3", "games", "of", "30", "months", "at", "CPU", "level", "1,", "seeds", "4", "to", "6"}))
      << r.out;
}

// Two great kings with two countries each; nobody may invade, and in June a
// month-start event gives every country to great king 1.
void ForcedWinner() {
  ResetScenario();
  for (int i = 0; i < 4; ++i) {
    Country& c = Countries[i];
    c.x = 50 + 100 * i, c.y = 50;
    c.greatKing = i < 2 ? 1 : 2;
    c.king = i == 0 ? 1 : i == 2 ? 2 : 3 + i;
    c.invasionBan = 100;
    c.routes[0] = (i + 1) % 4;
    c.routes[1] = (i + 3) % 4;
  }
  std::strcpy(Characters[1].name, "One");
  std::strcpy(Characters[2].name, "Two");
  Events[10].lines[0].kind = TriggerMonthStart;
  L(10, 1, LineKind::Branch, {1, 1, 6, 0xFFFF});                // not June: end
  L(10, 2, LineKind::RegionParameters, {7, 5, 1, 0, 0, 0, 0});  // every great king = 1
}

TEST(Balance, TheReportOfAScenarioWhoseWinnerIsForced) {
  std::string dir = FreshFolder("balance-forced");
  ForcedWinner();
  WriteTables(dir + "f.hmd");
  ToolRun s = Tool("simulate f.hmd --cpu-level 0 --months 24 --seed 9 --save f.sav", dir);
  ASSERT_EQ(s.code, 0) << s.err;
  const std::string months = s.out.substr(0, s.out.find(' '));  // "3 months, stopped at sub-state 0x3011"
  ASSERT_NE(s.out.find("0x3011"), std::string::npos) << s.out;

  ToolRun r = Tool("balance f.hmd --runs 5 --months 24 --cpu-level 0 --seed 9 --chart chart.png", dir);
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_TRUE(HasRow(r.out, {"1", "5", months, "One"})) << r.out;
  EXPECT_TRUE(HasRow(r.out, {"2", "0", "-", "Two"})) << r.out;
  EXPECT_TRUE(HasRow(r.out, {"no", "winner", "0", "of", "5", "games"})) << r.out;
  EXPECT_TRUE(HasRow(r.out, {"different", "games", "1", "of", "5"})) << r.out;  // no random number matters
  EXPECT_TRUE(HasRow(r.out, {"month", "1", "2"})) << r.out;
  EXPECT_TRUE(HasRow(r.out, {"0", "2", "2"})) << r.out;
  EXPECT_TRUE(HasRow(r.out, {"12", "4", "0"})) << r.out;
  EXPECT_TRUE(HasRow(r.out, {"24", "4", "0"})) << r.out;
  std::vector<uint8_t> png = ReadBytes(dir + "chart.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  EXPECT_EQ((png[16] << 24 | png[17] << 16 | png[18] << 8 | png[19]), 960);  // IHDR width

  // Two months are too few for June: no winner, and the last month is a row too.
  r = Tool("balance f.hmd --runs 2 --months 1 --cpu-level 0", dir);
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_TRUE(HasRow(r.out, {"1", "0", "-", "One"})) << r.out;
  EXPECT_TRUE(HasRow(r.out, {"no", "winner", "2", "of", "2", "games"})) << r.out;
  EXPECT_TRUE(HasRow(r.out, {"1", "2", "2"})) << r.out;
}

TEST(Balance, GamesThatWaitForAPersonFailAndUsageIsRefused) {
  std::string dir = FreshFolder("balance-failures");
  ForcedWinner();
  Events[11].lines[0].kind = TriggerOpening;
  EventLine& choice = L(11, 1, LineKind::Choices, {0xFFFF});
  std::strcpy(choice.text, "Go        ");
  WriteTables(dir + "w.hmd");
  ToolRun r = Tool("balance w.hmd --runs 2 --months 3 --cpu-level 1 --seed 3", dir);
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("game 3 stopped: event 11 line 1 waits for a decision"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("game 4 stopped: event 11 line 1 waits for a decision"), std::string::npos) << r.out;

  for (const char* args : {"w.hmd --months 3 --cpu-level 1", "w.hmd --runs 2 --months 3 --cpu-level 3",
                           "w.hmd --runs 2 --months 3 --cpu-level 1 --jobs 0", "--runs 2 --months 3 --cpu-level 1",
                           "w.hmd --runs 2 --months 3 --cpu-level 1 --bogus"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(Tool(std::string("balance ") + args, dir).code, 2);
  }
  r = Tool("balance missing.hmd --runs 1 --months 1 --cpu-level 1", dir);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  r = Tool("balance --help", dir);
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("usage: hmdtool balance FILE"), std::string::npos);
}

}  // namespace
