// hmdtool export-text and import-text, run as the program: every version's
// fixture and a scenario full of awkward bytes come back as the bytes upgrade
// writes; damaged texts are refused with their line numbers and write nothing.
#include "tools/hmdtool/scenario_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "scenario/fixture.h"
#include "scenario/tables.h"
#include "tool_run.h"

namespace {

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Exports file, imports the text and expects the bytes upgrade writes.
void ExpectRoundTrip(const std::string& dir, const std::string& file) {
  ToolRun r = Tool("upgrade " + file + " up.hmd", dir);
  ASSERT_EQ(r.code, 0) << r.err;
  r = Tool("export-text " + file + " t.txt", dir);
  ASSERT_EQ(r.code, 0) << r.err;
  r = Tool("import-text t.txt back.hmd", dir);
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<uint8_t> up = ReadBytes(dir + "up.hmd"), back = ReadBytes(dir + "back.hmd");
  ASSERT_EQ(up.size(), back.size()) << file;
  size_t first = 0;
  while (first < up.size() && up[first] == back[first]) ++first;
  EXPECT_EQ(first, up.size()) << file << ": the bytes differ first at offset " << first;
}

TEST(ScenarioText, EveryVersionComesBackAsTheUpgradedBytes) {
  std::string dir = FreshFolder("text-versions");
  for (int v = 1; v <= 33; ++v) {
    std::vector<uint8_t> f = BuildVersionFile(v);
    std::string name = "v" + std::to_string(v) + ".hmd";
    WriteBytes(dir + name, f.data(), f.size());
    SCOPED_TRACE(name);
    ExpectRoundTrip(dir, name);
  }
}

// A scenario whose fields hold what no editor writes: bytes after the NULs,
// padding, Shift-JIS that does not convert or converts to another form,
// quotes, backslashes, control bytes, negative values, a full line 0.
void AwkwardScenario() {
  ResetScenario();
  const char name[] = "A\"B\\C\x01\x7F\x82\xA0\x85\x40\xED\x40\xFA\x5C\xB1\x80\xA0\xFD\x81";
  std::memcpy(Characters[1].name, name, sizeof name);   // ends in a lone lead byte and the NUL
  std::memcpy(Characters[1].name + 40, "tail\x01", 5);  // after the NUL
  Characters[1].namePad[0] = 0xAA;
  Characters[2].colour = 0;  // an all-zero character among the 0xFFFFFF ones
  Characters[3] = {};
  std::strcpy(Characters[3].name, "\x95\x5C");  // 表: a trail byte that is a backslash
  Characters[4].combat = 0xFFFFFFFB;            // -5 typed into the editor
  Countries[0].x = 10;
  Countries[0].routes[0] = 5;
  Countries[0].routes[3] = 0;  // slots 1 and 2 empty, then country 0
  Countries[0].namePad[1] = 0x01;
  for (uint32_t& r : Countries[1].routes) r = 0;
  std::memset(Countries[2].name, 0, sizeof Countries[2].name);  // only unplaced and routes empty
  Countries[98] = {};
  Settings.pad1[0] = 1, Settings.pad2[1] = 2, Settings.pad3[0] = 3;
  std::memcpy(Settings.title, "T\0hidden", 8);
  MusicAssignments[7] = {3, kMusicBattleKing, 12};
  Formulas[2] = -100;
  ParameterMaxima[6] = INT32_MIN;
  CpuThinking[33] = -1;
  std::memcpy(ScenarioNames[4], "X\0Y", 3);
  ScenarioNames[5][0] = 0;
  Event& e = Events[7];
  std::strcpy(e.name, "\x82\xA0\x82");  // a lone lead byte at the end of a name
  e.lines[0] = {};
  e.lines[0].kind = TriggerTurnStart;
  e.lines[0].op3 = 9;
  std::strcpy(e.lines[0].text, "head");
  e.lines[1].kind = LineKind::Choices;
  e.lines[1].op1 = 0xFFFF;
  e.lines[1].op2 = 0xF1000005;
  std::strcpy(e.lines[1].text, "Yes       No        ");
  e.lines[2].kind = 14;
  e.lines[249].kind = 99;
  e.lines[249].op10 = 1;
  std::memset(e.lines[3].text, 'a', sizeof e.lines[3].text);  // 200 bytes, no NUL
  e.lines[3].kind = LineKind::ShowText;
  e.lines[3].text[198] = '\x82';                 // a lead byte in the last place
  Events[8].lines[5].kind = LineKind::EndEvent;  // no name, no trigger, one line
  std::strcpy(Events[9].name, "only a name");
}

TEST(ScenarioText, AwkwardBytesComeBackAndTheTextIsStable) {
  std::string dir = FreshFolder("text-awkward");
  AwkwardScenario();
  WriteTables(dir + "a.hmd");
  ExpectRoundTrip(dir, "a.hmd");
  // The text of the file it wrote is the text it was read from.
  ASSERT_EQ(Tool("export-text back.hmd again.txt", dir).code, 0);
  std::string text = ReadText(dir + "t.txt");
  EXPECT_EQ(ReadText(dir + "again.txt"), text);
  // What does not convert is written in escapes, what does as UTF-8.
  EXPECT_NE(text.find(Utf8(u8R"(character 1 name="A\"B\\C\x01\x7Fあ\x85@\xED@纊ｱ\x80\xA0\xFD\x81)")), std::string::npos)
      << text.substr(0, 2000);
  EXPECT_NE(text.find(Utf8(u8"character 3 name=\"表\"")), std::string::npos);
  EXPECT_NE(text.find("tail\\x01\" namePad=\"\\xAA\"\n"), std::string::npos);
  EXPECT_NE(text.find("character 2\n"), std::string::npos);
  EXPECT_NE(text.find("namePad=\"\\x00\\x01\" x=10 routes=5,-,-,0\n"), std::string::npos);
  EXPECT_NE(text.find("line 1 Choices 0xFFFF 0xF1000005 \"Yes       No        \""), std::string::npos);
  EXPECT_NE(text.find("line 0 3 0 0 9 \"head\""), std::string::npos);
  EXPECT_NE(text.find("setting title \"T\\x00hidden\""), std::string::npos);
}

TEST(ScenarioText, TheDemoComesBack) {
  std::string dir = FreshFolder("text-demo");
  ExpectRoundTrip(dir, "'" HARMODAN_DEMO_SCENARIO "/demo.hmd'");
  std::string text = ReadText(dir + "t.txt");
  // Every event line carries the event editor's list text as a comment.
  int lines = 0;
  for (size_t p = text.find("\nline "); p != std::string::npos; p = text.find("\nline ", p + 1), ++lines) {
    std::string line = text.substr(p + 1, text.find('\n', p + 1) - p - 1);
    EXPECT_NE(line.find("  # "), std::string::npos) << line;
  }
  EXPECT_GT(lines, 10);
  EXPECT_NE(text.find(Utf8(u8"  # 判断分岐 ")), std::string::npos);
}

struct Damaged {
  std::string text;
  int line;
  std::string expected;
};

TEST(ScenarioText, DamagedTextsAreRefusedWithTheirLineAndWriteNothing) {
  const std::string head = "harmodan-scenario-text 1\n";
  const std::vector<Damaged> cases = {
      {"", 1, "expected \"harmodan-scenario-text 1\""},
      {"setting startYear 1\n", 1, "expected \"harmodan-scenario-text 1\" first"},
      {"harmodan-scenario-text 2\n", 1, "expected \"harmodan-scenario-text 1\" first"},
      {head + "character 1000 name=\"A\"\n", 2, "expected a character number (a number from 0 to 999)"},
      {head + "# a comment\n\ncountry 3 gold=abc\n", 4, "expected gold"},
      {head + "country 3 wealth=5\n", 2, "\"wealth\" is no field of a country"},
      {head + "country 3 routes=1,2,x\n", 2, "in routes"},
      {head + "country 3 routes=0,1,2,3,4,5,6,7,8,9,10\n", 2, "at most 10 slots"},
      {head + "character 1 name=\"abc\n", 2, "a string without its closing \""},
      {head + "character 1 name=\"" + std::string(51, 'x') + "\"\n", 2, "more than its field holds (50)"},
      {head + "character 1 combat=4294967296\n", 2, "expected combat"},
      {head + "character 1 combat=1 combat=2\n", 2, "combat is given twice"},
      {head + "formula 3 5\nformula 3 6\n", 3, "formula 3 is given twice (first on line 2)"},
      {head + "setting startMonth 4 5\n", 2, "expected setting FIELD VALUE"},
      {head + "setting capitalFallRule 256\n", 2, "expected capitalFallRule"},
      {head + "term 0 \"\\xZZ\"\n", 2, "after a backslash"},
      {head + "term 0 \"\xFF\"\n", 2, "not valid UTF-8"},
      {head + Utf8(u8"term 0 \"😀\"\n"), 2, "has no Shift-JIS form"},
      {head + "line 1 ShowText\n", 2, "a line before any event"},
      {head + "event 1\nline 1 Bogus\n", 3, "expected a line kind"},
      {head + "event 1\nline 1 ShowText 1 2 3 4 5 6 7 8 9 10 11\n", 3, "at most 10 operands"},
      {head + "event 1\nline 1 ShowText \"a\" 5\n", 3, "text in double quotes at the end"},
      {head + "event 1\nline 250 ShowText\n", 3, "expected a line number"},
      {head + "event 1 trigger=Sometimes\n", 2, "expected a trigger"},
      {head + "event 1\nline 2 EndEvent\nline 2 EndEvent\n", 4, "line 2 of event 1 is given twice"},
      {head + "bogus 1\n", 2, "expected a statement"},
  };
  std::string dir = FreshFolder("text-damaged");
  WriteText(dir + "keep.hmd", "earlier");
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i) + ": " + cases[i].expected);
    WriteText(dir + "in.txt", cases[i].text);
    ToolRun r = Tool("import-text in.txt out.hmd", dir);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("in.txt: line " + std::to_string(cases[i].line) + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(cases[i].expected), std::string::npos) << r.err;
    EXPECT_FALSE(Exists(dir + "out.hmd"));
    r = Tool("import-text in.txt keep.hmd", dir);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(ReadText(dir + "keep.hmd"), "earlier");
  }
}

TEST(ScenarioText, EncryptedFilesAndUsageErrorsAreRefused) {
  std::string dir = FreshFolder("text-refused");
  ResetScenario();
  WriteTables(dir + "s.hmd");
  ASSERT_EQ(Tool("encrypt s.hmd --seed 5", dir).code, 0);
  ToolRun r = Tool(Utf8(u8"export-text 's_暗号化.hmd' out.txt"), dir);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find(Utf8(u8"暗号化されたシナリオファイルは編集できません")), std::string::npos) << r.err;
  EXPECT_FALSE(Exists(dir + "out.txt"));
  EXPECT_EQ(Tool("export-text s.hmd", dir).code, 2);
  EXPECT_EQ(Tool("import-text in.txt", dir).code, 2);
  EXPECT_EQ(Tool("import-text missing.txt out.hmd", dir).code, 2);
  EXPECT_FALSE(Exists(dir + "out.hmd"));
  r = Tool("import-text --help", dir);
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("usage: hmdtool import-text IN.txt OUT.hmd"), std::string::npos);
}

// Texts damaged at random (bytes changed, lines cut, swapped or repeated) are
// read without reading outside anything; whatever is accepted writes a text
// that reads back to the same tables.
TEST(ScenarioText, RandomlyDamagedTextsAreReadSafely) {
  AwkwardScenario();
  const std::string text = ExportScenarioText(nullptr);
  uint32_t state = 12345;
  auto next = [&state](uint32_t n) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % n;
  };
  const char pieces[] = "\"\\#=,- \nx0F\x82\xE3\x80";
  int accepted = 0;
  for (int round = 0; round < 300; ++round) {
    std::string t = text;
    for (int k = 1 + static_cast<int>(next(4)); k > 0; --k) {
      size_t at = next(static_cast<uint32_t>(t.size()));
      switch (next(4)) {
        case 0:
          t[at] = pieces[next(sizeof pieces - 1)];
          break;
        case 1:
          t.erase(at, next(40));
          break;
        case 2:
          t.insert(at, t.substr(next(static_cast<uint32_t>(t.size())), next(60)));
          break;
        default:
          t.resize(at);
          break;
      }
    }
    std::string error;
    if (!ImportScenarioText(t, &error)) {
      EXPECT_EQ(error.rfind("line ", 0), 0u) << "[" << error << "]";
      continue;
    }
    ++accepted;
    const std::string again = ExportScenarioText(nullptr);
    ScenarioBytes first = WriteScenarioBytes(nullptr);
    ASSERT_TRUE(ImportScenarioText(again, &error)) << error;
    ScenarioBytes second = WriteScenarioBytes(nullptr);
    ASSERT_EQ(first.size, second.size);
    EXPECT_EQ(std::memcmp(first.data.get(), second.data.get(), first.size), 0) << "round " << round;
  }
  EXPECT_GT(accepted, 0);
}

}  // namespace
