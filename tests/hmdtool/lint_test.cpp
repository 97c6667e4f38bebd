// hmdtool lint, run as the program: each kind of finding in a small scenario
// made for it, nothing in a clean scenario or the demo, and the exit codes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/tables.h"
#include "tool_run.h"

namespace {

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Three countries joined both ways, each its great king's capital, every
// resource file they name present, and the new scenario's events.
void CleanScenario() {
  ResetScenario();
  const char* names[] = {"North", "East", "South"};
  for (int i = 0; i < 3; ++i) {
    Country& c = Countries[i];
    std::strcpy(c.name, names[i]);
    c.x = 100 + 100 * i;
    c.y = 100;
    c.king = c.greatKing = i + 1;
    c.iconId = 0;
    int k = 0;
    for (int j = 0; j < 3; ++j)
      if (j != i) c.routes[k++] = j;
    Characters[i + 1].faceId = i + 1;
    std::snprintf(Characters[i + 1].name, sizeof Characters[i + 1].name, "King%d", i + 1);
  }
}

const char* const kCleanResources[] = {"Map.sp", "Icon0000.sp", "Face0001.sp", "Face0002.sp", "Face0003.sp"};

std::string WriteScenarioFolder(const std::string& name, bool withMap = true) {
  std::string dir = FreshFolder(name);
  std::string res = dir + "Edit/Resource/";
  EXPECT_EQ(std::system(("mkdir -p '" + res + "'").c_str()), 0);
  for (const char* f : kCleanResources)
    if (withMap || std::strcmp(f, "Map.sp") != 0) WriteText(res + f, "x");
  WriteTables(dir + "s.hmd");
  return dir;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

EventLine& L(int event, int line, uint32_t kind, std::initializer_list<uint32_t> ops = {}, const char* text = "") {
  EventLine& l = Events[event].lines[line];
  std::memset(&l, 0, sizeof l);
  l.kind = kind;
  int n = 1;
  for (uint32_t op : ops) LineOperand(l, n++) = op;
  std::snprintf(l.text, sizeof l.text, "%s", text);
  return l;
}

void Trigger(int event, uint32_t trigger) { Events[event].lines[0].kind = trigger; }

struct LintCase {
  const char* name;
  std::function<void()> change;
  std::vector<std::string> expected;  // one substring for each line printed, in order
  bool withMap = true;
};
void PrintTo(const LintCase& c, std::ostream* os) { *os << c.name; }

std::vector<LintCase> Cases() {
  return {
      {"IsolatedCountry",
       [] { Countries[3].x = 50, Countries[3].king = 1, Countries[3].greatKing = 1; },
       {Utf8(u8"country 3 (3番国): no route leaves it for another placed country"),
        Utf8(u8"country 3 (3番国): no route from another placed country reaches it")}},
      {"TwoIslands",
       [] {
         for (int i = 3; i < 5; ++i) {
           Country& c = Countries[i];
           c.x = 50, c.y = 50 * i;
           c.greatKing = 4, c.king = i == 3 ? 4 : 5;
           c.routes[0] = 7 - i;  // 3 and 4 joined to each other only
           Characters[c.king].faceId = 1;
         }
       },
       {"map: no great king's countries reach every placed country along the routes, so the continent can never be "
        "unified (countries 3, 4 lie out of reach"}},
      {"RoutesToUnplacedAndOutside",
       [] {
         Countries[0].routes[5] = 7;
         Countries[1].routes[6] = 150;
       },
       {"country 0 (North): route 6 leads to country 7, which is not placed on the map",
        "country 1 (East): route 7 leads to country 150, outside the country table"}},
      {"GreatKingWithoutCapitalAndRolesOutsideTheTable",
       [] {
         Countries[2].king = 5;
         Countries[1].king = 4321;
       },
       {"country 1 (East): its king is character 4321, outside the character table",
        "character 2 (King2): great king of 1 placed country but king of none of them",
        "character 3 (King3): great king of 1 placed country but king of none of them",
        "character 5: Edit/Resource/Face0000.sp is missing: the face is not shown"}},
      {"GreatKingOutsideTheTable",
       [] { Countries[2].greatKing = 1000; },
       {"country 2 (South): its great king is character 1000, outside the character table"}},
      {"MissingMap", [] {}, {"map: Edit/Resource/Map.sp is missing"}, false},
      {"MissingFacesIconsPicturesMusicAndSounds",
       [] {
         Characters[2].faceId = 7;
         Countries[1].iconId = 3;
         Countries[2].iconId = 3;
         MusicAssignments[0] = {5, kMusicNormal, 0};
         Trigger(10, TriggerMonthStart);
         L(10, 1, LineKind::Staging, {5, 0, 12});         // background picture 12
         L(10, 2, LineKind::Staging, {6, 1, 0, 20, 21});  // front image 20 with mask 21
         L(10, 3, LineKind::Staging, {3, 0, 4});          // music 4
         L(10, 4, LineKind::Staging, {8, 0, 9});          // sound 9
         L(10, 5, LineKind::FaceImage, {0, 8});           // face 8
         L(10, 6, LineKind::FaceImage, {0, 0xF0000001});  // a face from a variable: not checked
       },
       {"country 1 (East): Edit/Resource/Icon0003.sp is missing: the country's icon is not drawn on the map (also "
        "named by 1 more place)",
        "character 2 (King2): Edit/Resource/Face0007.sp is missing",
        "music row 000: Edit/Resource/Bgm0005.bgt is missing", "music row 000: Edit/Resource/Bgm0005.bgm is missing",
        "event 10 line 1: Edit/Resource/Pic0012.sp is missing", "event 10 line 2: Edit/Resource/Pic0020.sp",
        "event 10 line 2: Edit/Resource/Pic0021.sp", "event 10 line 3: Edit/Resource/Bgm0004.bgt",
        "event 10 line 3: Edit/Resource/Bgm0004.bgm", "event 10 line 4: Edit/Resource/Sound0009.snd",
        "event 10 line 5: Edit/Resource/Face0008.sp"}},
      {"MusicRowsThatNeverPlay",
       [] {
         MusicAssignments[0] = {0xFFFF, kMusicNormal, 0};
         MusicAssignments[1] = {0xFFFF, kMusicNormal, 0};
         MusicAssignments[2] = {0xFFFF, kMusicDestruction, 0};
         MusicAssignments[3] = {0xFFFF, kMusicNormalGreatKing, 2};
         MusicAssignments[4] = {0xFFFF, kMusicNormalGreatKing, 3};  // another great king: both play
         MusicAssignments[5] = {0xFFFF, 0x47, 0};
         MusicAssignments[6] = {60, kMusicBattle, 0};
       },
       {"music row 006: BGM 60 cannot hold a file", "music row 000: music row 001 has the same purpose and comes later",
        "music row 002: the destruction music is never asked for", "music row 005: purpose 0x47"}},
      {"JumpsToEmptyLinesPastTheEndAndEmptyEvents",
       [] {
         Events[1].lines[1].op4 = 10;  // the harvest's branch
         Events[2].lines[1].op4 = 300;
         Trigger(10, TriggerMonthStart);
         L(10, 1, LineKind::Choices, {}, "");
         L(10, 2, LineKind::EventControl, {1, 50});
         L(10, 3, LineKind::EventControl, {0, 0});  // line 0 is line 1
         L(11, 1, LineKind::Choices, {2, 0xFFFF}, "Yes       No        ");
         L(11, 2, LineKind::EventControl, {1, 10});
       },
       {Utf8(u8"event 1 (食糧収穫イベント) line 1: its branch goes to line 10, which is empty"),
        Utf8(u8"event 2 (税収イベント) line 1: its branch goes to line 300, past the last line"),
        "event 10 line 1: a choice without labels", "event 10 line 2: goes to event 50, which has no lines"}},
      {"WaitsForAPersonInASpectatorGame",
       [] {
         Trigger(10, TriggerTurnStart);
         L(10, 1, LineKind::Branch, {2, 0, 9999, 3});  // a spectator game goes to line 3
         L(10, 2, LineKind::Choices, {0xFFFF, 0xFFFF}, "A         B         ");
         L(10, 3, LineKind::VariableOperation, {0, 0, 14});  // map pick
         L(10, 4, LineKind::EventControl, {1, 12});
         Trigger(11, TriggerTitle);
         L(11, 1, LineKind::Choices, {0xFFFF}, "Go        ");  // a person is at the title screen
         L(12, 1, LineKind::ExecuteCommand, {7});              // reached from event 10
       },
       {"event 10 line 3: in a spectator game it waits for someone to give a country picked on the map",
        "event 12 line 1: in a spectator game it waits for someone to give the function menu"}},
      {"TurnEventsThatEndEveryTurn",
       [] {
         Trigger(10, TriggerTurnEnd);
         L(10, 1, LineKind::Branch, {1, 0, 7, 3});
         L(10, 2, LineKind::EndEvent, {0});
         L(10, 3, LineKind::EndEvent, {1});
         Trigger(11, TriggerTurnStart);
         L(11, 1, LineKind::ShowText, {1}, "hello");
         L(11, 2, LineKind::EndEvent, {1});
         Trigger(12, TriggerTurnEnd);
         L(12, 1, LineKind::EndEvent, {2});
       },
       {"event 10 line 3: a turn-end event that ends the turn",
        "event 11 line 2: reached without a condition, it ends every turn before the country acts",
        "event 12 line 1: reached without a condition, it ends the month after every turn"}},
      {"FormulasThatMakeCommandsFreeOrImpossible",
       [] {
         Formulas[8] = 0;
         Formulas[9] = 20000000;
         Formulas[10] = 200000;
         Formulas[11] = 0;
         Formulas[13] = Formulas[15] = 0;
         Formulas[20] = -5;
         Settings.attackerLimit = 1;
         Formulas[24] = Formulas[25] = Formulas[26] = 0;
       },
       {"formula 20: is negative (-5)", "formula 8: land development costs no gold",
        "formula 9: town inspection costs more gold than a country can hold (99999)",
        "formula 10: one soldier costs more gold", "formula 11: the food sale price is 0",
        "formulas 13 14 15: land development raises nothing", "formulas 24..26: with the attacker limit on"}},
      {"NoDamage",
       [] {
         for (int i = 0; i < 8; ++i) Formulas[i] = 0;
       },
       {"formulas 4..7: the defence damage is 0", "formulas 0..3: the battle damage is 0 as well"}},
  };
}

class Lint : public ::testing::TestWithParam<LintCase> {};

TEST_P(Lint, FindsEachKindOfFaultWhereItIs) {
  const LintCase& c = GetParam();
  CleanScenario();
  c.change();
  std::string dir = WriteScenarioFolder(std::string("lint-") + c.name, c.withMap);
  ToolRun r = Tool("lint s.hmd", dir);
  EXPECT_EQ(r.code, 1) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), c.expected.size()) << r.out;
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_NE(lines[i].find(c.expected[i]), std::string::npos) << lines[i] << "\nexpected: " << c.expected[i];
}

INSTANTIATE_TEST_SUITE_P(Findings, Lint, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LintCase>& i) { return std::string(i.param.name); });

TEST(LintClean, TheCleanScenarioAndTheDemoHaveNoFindings) {
  CleanScenario();
  std::string dir = WriteScenarioFolder("lint-clean");
  ToolRun r = Tool("lint s.hmd", dir);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "");
  r = Tool("lint '" HARMODAN_DEMO_SCENARIO "/demo.hmd'", dir);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "");
}

TEST(LintClean, RefusedFilesAndUsageExitWithTwo) {
  CleanScenario();
  std::string dir = WriteScenarioFolder("lint-refused");
  ToolRun r = Tool("encrypt s.hmd --seed 3", dir);
  ASSERT_EQ(r.code, 0) << r.err;
  r = Tool(Utf8(u8"lint 's_暗号化.hmd'"), dir);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find(Utf8(u8"暗号化されたシナリオファイルは編集できません")), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Tool("lint missing.hmd", dir).code, 2);
  EXPECT_EQ(Tool("lint", dir).code, 2);
  EXPECT_EQ(Tool("lint s.hmd s.hmd", dir).code, 2);
  r = Tool("lint --help", dir);
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("usage: hmdtool lint FILE"), std::string::npos);
}

}  // namespace
