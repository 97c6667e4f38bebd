// Scenario files of every version: block layouts, old-file defaults, the line
// fix-up, the compact event block's text rules, refusals and byte-exact round trips.
#include "scenario/scenario_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"
#include "scenario/tables.h"

namespace {

ScenarioSettings ExpectedSettings(int v) {
  const VersionRow r = RowOf(v);
  ScenarioSettings s;
  // Defaults go in first and the stored prefix is laid over them, so fields past settingsSize keep
  // their old-file values. The reverse order would wipe out what the file holds.
  SetDefaultSettings(&s, true);
  std::vector<uint8_t> full = FullSettingsBytes(kTitle);
  std::memcpy(&s, full.data(), r.settingsSize);  // the record mirrors the file (little-endian host)
  // For version 11 these two fields are expected to have fixed values, whatever its settings block
  // stores for them.
  if (v == 11) {
    s.mapLabel = 1;
    s.turnOrder = 0;
  }
  return s;
}

class EveryVersion : public ::testing::TestWithParam<int> {};

TEST_P(EveryVersion, ReadsItsBlocksAndFillsWhatItLacks) {
  const int v = GetParam();
  const VersionRow r = RowOf(v);
  std::vector<uint8_t> file = BuildVersionFile(v);
  std::memset(Events, 0x77, sizeof Events);  // every table must be overwritten
  std::memset(Characters, 0x77, sizeof Characters);
  ASSERT_EQ(ReadScenarioBytes(file.data(), file.size(), false, nullptr), kReadOk);

  const uint32_t newColours[8] = {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0xFFFF00, 0x80FF80, 0xEF810F, 0x8B52A1};
  for (int i : {0, 1, 7, 8, 999}) {
    const Character& c = Characters[i];
    EXPECT_EQ(std::string(c.name), Fmt("C%03d", i));
    EXPECT_EQ(c.namePad[0], 0x11);
    EXPECT_EQ(c.combat, uint32_t(i));
    EXPECT_EQ(c.experience, uint32_t(i + 3));
    EXPECT_EQ(c.faceId, uint32_t(i % 300));
    EXPECT_EQ(c.colour, r.characterSize == 76 ? 0x100000u + i : (i < 8 ? newColours[i] : 0xFFFFFFu)) << v << " " << i;
  }
  for (int i : {0, 50, 99}) {
    const Country& c = Countries[i];
    EXPECT_EQ(std::string(c.name), Fmt("K%02d", i));
    EXPECT_EQ(c.namePad[1], 0x44);
    EXPECT_EQ(c.food, uint32_t(i * 11));
    EXPECT_EQ(c.greatKing, uint32_t(i + 1));
    EXPECT_EQ(c.y, uint32_t(i * 4));
    EXPECT_EQ(c.routes[9], uint32_t((i + 10) % 100));
    EXPECT_EQ(c.regionId, r.countrySize == 144 ? uint32_t(i % 7) : 0u);
    EXPECT_EQ(c.iconId, r.countrySize == 144 ? uint32_t(i % 100) : 0u);
  }
  ScenarioSettings expected = ExpectedSettings(v);
  EXPECT_EQ(std::memcmp(&Settings, &expected, sizeof expected), 0) << "settings of version " << v;
  if (v == 14 || v == 15) {
    EXPECT_EQ(std::string(Settings.title), kTitle.substr(0, 12));
  }
  if (v < 9) {
    EXPECT_EQ(Settings.routeDisplay, 1);
  }

  for (int k : {0, 99}) {
    EXPECT_EQ(MusicAssignments[k].bgmId, r.music ? uint32_t(k) : 0u);
    EXPECT_EQ(MusicAssignments[k].purpose, r.music ? 0x41u : 0u);
    EXPECT_EQ(MusicAssignments[k].targetId, r.music ? uint32_t(k + 1) : 0u);
  }
  for (int i = 0; i < 30; ++i) {
    int kept = r.formulaBytes == 0 ? 0 : v == 5 ? 8 : r.formulaBytes / 4;
    EXPECT_EQ(Formulas[i], i < kept ? 1000 + i : kDefaultFormulas[i]) << v << " formula " << i;
  }

  if (r.events == 0) {
    ScenarioSettings keep = Settings;
    Event* saved = new Event[3];
    std::memcpy(saved, Events, 3 * sizeof(Event));
    BuildDefaultEvents();
    EXPECT_EQ(std::memcmp(saved, Events, 3 * sizeof(Event)), 0);
    delete[] saved;
    Settings = keep;
    for (int e = 3; e < 200; ++e) EXPECT_EQ(Events[e].lines[0].kind, 0u);
  } else {
    const int count = r.events == 1 ? 100 : 200;
    for (int e = 0; e < 200; ++e) {
      const Event& ev = Events[e];
      if (e >= count) {
        EXPECT_EQ(ev.name[0], 0);
        EXPECT_EQ(ev.lines[0].kind, 0u);
        continue;
      }
      EXPECT_EQ(std::string(ev.name), Fmt(r.events == 1 ? "E%02d" : "E%03d", e));
      EXPECT_EQ(ev.namePad[0], r.events == 1 ? 0x55 : 0);
      const bool fixUp = v >= 8 && v <= 16;
      const EventLine& l1 = ev.lines[1];
      EXPECT_EQ(l1.kind, 5u);
      EXPECT_EQ(l1.op2, fixUp ? 9u : 6u) << "version " << v;
      EXPECT_EQ(l1.op3, fixUp ? 0xF0000002u : 77u);
      EXPECT_STREQ(l1.text, "T");
      EXPECT_EQ(ev.lines[2].op2, r.events == 1 ? 3u : 0u);  // method 3 is not converted
      EXPECT_EQ(ev.lines[2].op3, r.events == 1 ? 77u : 0u);
      EXPECT_STREQ(ev.lines[3].text, "hello");
      if (e == 0 && r.events == 1) {
        // The fix-up examines line 0 too.
        EXPECT_EQ(ev.lines[0].op2, fixUp ? 0u : 4u);
        EXPECT_EQ(ev.lines[0].op3, fixUp ? 0xF0000003u : 8u);
      }
      EXPECT_EQ(ev.lines[249].kind, r.events == 1 ? 0u : 15u);
      EXPECT_EQ(ev.lines[100].kind, 0u);
    }
  }
  for (int i = 0; i < 23; ++i) {
    if (r.names) {
      EXPECT_EQ(std::string(ScenarioNames[i]), Fmt("N%02d", i));
    }
  }
  if (!r.names) {
    EXPECT_STREQ(ScenarioNames[1], "大王");
  }
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ParameterMaxima[i], r.maxima ? 500 + i : kDefaultParameterMaxima[i]);
  for (int i = 0; i < 34; ++i) EXPECT_EQ(CpuThinking[i], r.cpu ? 700 + i : kDefaultCpuThinking[i]);

  // Whatever the version, the tables written as version 33 read back the same.
  std::vector<uint8_t> before(sizeof Events);
  std::memcpy(before.data(), Events, sizeof Events);
  ScenarioSettings settingsBefore = Settings;
  ScenarioBytes out = WriteScenarioBytes(nullptr);
  ASSERT_EQ(out.data[0], 33);
  ASSERT_EQ(ReadScenarioBytes(out.data.get(), out.size, false, nullptr), kReadOk);
  EXPECT_EQ(std::memcmp(&settingsBefore, &Settings, sizeof Settings), 0);
  for (int e = 0; e < 200; ++e) {
    // The compact block does not store the name's padding; everything else is kept.
    const Event* was = reinterpret_cast<const Event*>(before.data()) + e;
    EXPECT_EQ(std::memcmp(was->name, Events[e].name, sizeof was->name), 0);
    EXPECT_EQ(std::memcmp(was->lines, Events[e].lines, sizeof was->lines), 0) << "event " << e;
  }
  ScenarioBytes again = WriteScenarioBytes(nullptr);
  ASSERT_EQ(again.size, out.size);
  EXPECT_EQ(std::memcmp(again.data.get(), out.data.get(), out.size), 0);
  if (v >= 18) {
    // A compact file of the version written comes out byte for byte as it went in,
    // padding bytes included (only the version mark changes).
    ASSERT_EQ(out.size, file.size());
    EXPECT_EQ(std::memcmp(out.data.get() + 1, file.data() + 1, file.size() - 1), 0);
  }
}

// Range excludes its upper bound, so this runs versions 1 to 33.
INSTANTIATE_TEST_SUITE_P(Versions, EveryVersion, ::testing::Range(1, 34));

TEST(ScenarioFormat, AllEmptyEventsGiveTheSmallestFileAndRoundTrip) {
  ResetScenario();
  // ResetScenario creates default events, which have to go before the smallest size can be
  // measured.
  std::memset(Events, 0, sizeof Events);
  ScenarioBytes out = WriteScenarioBytes(nullptr);
  // The mark and fixed blocks take 91813 bytes. Each of the 200 events needs 1 byte for its empty
  // name and 250 kinds of 4 bytes, 200200 in all, and the tail adds 624.
  EXPECT_EQ(out.size, 292637u);
  std::vector<uint8_t> first(out.data.get(), out.data.get() + out.size);
  ASSERT_EQ(ReadScenarioBytes(first.data(), first.size(), false, nullptr), kReadOk);
  ScenarioBytes second = WriteScenarioBytes(nullptr);
  ASSERT_EQ(second.size, first.size());
  EXPECT_EQ(std::memcmp(second.data.get(), first.data(), first.size()), 0);
}

TEST(ScenarioFormat, NamesAndLinesTakeTheirTextAndOneNul) {
  ResetScenario();
  std::memset(Events, 0, sizeof Events);
  // Sizes below are compared with this baseline, so each check isolates the cost of a single
  // change.
  const size_t empty = WriteScenarioBytes(nullptr).size;
  std::memset(Events[0].name, 'n', 49);
  EXPECT_EQ(WriteScenarioBytes(nullptr).size, empty + 49);  // 49 bytes and the NUL instead of the NUL alone
  // A used line costs 4 bytes of kind, 40 of operands and at least the NUL of its text.
  Events[1].lines[5].kind = 1;
  EXPECT_EQ(WriteScenarioBytes(nullptr).size, empty + 49 + 41);  // 45 bytes instead of 4
  std::memset(Events[1].lines[5].text, 't', 199);
  EXPECT_EQ(WriteScenarioBytes(nullptr).size, empty + 49 + 41 + 199);
  // A kind-0 line stores its kind alone: its operands and text are not kept.
  Events[2].lines[7].op1 = 9;
  std::strcpy(Events[2].lines[7].text, "lost");
  ScenarioBytes out = WriteScenarioBytes(nullptr);
  EXPECT_EQ(out.size, empty + 49 + 41 + 199);
  ASSERT_EQ(ReadScenarioBytes(out.data.get(), out.size, false, nullptr), kReadOk);
  EXPECT_EQ(std::string(Events[0].name), std::string(49, 'n'));
  EXPECT_EQ(std::string(Events[1].lines[5].text), std::string(199, 't'));
  EXPECT_EQ(Events[2].lines[7].op1, 0u);
  EXPECT_EQ(Events[2].lines[7].text[0], 0);
}

// Event 0's name given as raw bytes, then line 0 with kind 6: the kind shows
// whether the reading stayed aligned after the name.
struct NameCase {
  const char* what;
  std::string stored;  // bytes of the name in the file, without anything after
  std::string field;   // the name as read
};

// A stored name ends at its NUL or once 50 bytes are used up, and a two-byte character is always
// consumed whole. The field keeps at most 49 bytes and no half character. With 49 letters and a
// pair, 51 bytes are consumed and 49 kept.
TEST(ScenarioFormat, CompactTextsAreReadAsWholeCharacters) {
  const std::string lead = "\x82";
  const std::string kanji = "\x82\xa0";
  const NameCase cases[] = {
      {"plain", std::string("abc") + '\0', "abc"},
      {"49 bytes", std::string(49, 'a') + '\0', std::string(49, 'a')},
      {"50 bytes without NUL: the 50th is dropped", std::string(50, 'a'), std::string(49, 'a')},
      {"lead at 48: dropped, trail consumed", std::string(48, 'a') + kanji, std::string(48, 'a')},
      {"lead at 49 takes its trail", std::string(49, 'a') + kanji, std::string(49, 'a')},
      {"two-byte characters to 48",
       [&] {
         std::string s;
         for (int i = 0; i < 24; ++i) s += kanji;
         return s + '\0';
       }(),
       [&] {
         std::string s;
         for (int i = 0; i < 24; ++i) s += kanji;
         return s;
       }()},
      {"NUL where a trail was expected", std::string("ab") + lead + '\0', "ab"},
      {"lead-range trail bytes pair up", std::string("\x88\x9f\x88\x9f") + '\0', "\x88\x9f\x88\x9f"},
      {"lone lead after a run of pairs", std::string("\x88\x9f\x88") + '\0', "\x88\x9f"},
  };
  for (const NameCase& c : cases) {
    // Everything before the name is zero filler of exactly the version 33 block sizes: characters,
    // countries, settings, music and formulas.
    ByteBuilder f;
    f.U8(33);
    f.Repeat(0, 76000 + 14400 + 92 + 1200 + 120);
    f.Raw(c.stored);
    // If the trail byte 0xA0 were left behind by the name, this kind would read as 0x6A0 instead
    // of 6.
    f.U32(6);  // event 0, line 0 kind
    f.Repeat(0, 249 * 4);
    EmptyCompactEvents(f, 199);
    f.Repeat(0, 624);
    ASSERT_EQ(ReadScenarioBytes(f.b.data(), f.Size(), false, nullptr), kReadOk);
    EXPECT_EQ(std::string(Events[0].name), c.field) << c.what;
    EXPECT_EQ(Events[0].lines[0].kind, 6u) << c.what;
    EXPECT_EQ(Events[0].name[49], 0) << c.what;
  }
}

// Line texts follow the same rule as names with a limit of 200: a pair starting at byte 198 is
// dropped because its trail would take the place of the NUL, while one starting at 199 is still
// consumed in full.
TEST(ScenarioFormat, LineTextsStopAfter200Bytes) {
  struct {
    std::string stored, field;
  } cases[] = {
      {std::string(199, 't') + '\0', std::string(199, 't')},
      {std::string(200, 't'), std::string(199, 't')},
      {std::string(198, 't') + "\x82\xa0", std::string(198, 't')},
      {std::string(199, 't') + "\x82\xa0", std::string(199, 't')},
  };
  for (const auto& c : cases) {
    ByteBuilder f;
    f.U8(33).Repeat(0, 76000 + 14400 + 92 + 1200 + 120);
    f.U8(0).U32(1).Repeat(0, 40).Raw(c.stored).U32(8);  // line 0 with the text, then line 1 of kind 8
    f.Repeat(0, 248 * 4);
    EmptyCompactEvents(f, 199);
    f.Repeat(0, 624);
    ASSERT_EQ(ReadScenarioBytes(f.b.data(), f.Size(), false, nullptr), kReadOk);
    EXPECT_EQ(std::string(Events[0].lines[0].text), c.field);
    EXPECT_EQ(Events[0].lines[1].kind, 8u);
  }
}

// Covers the writing side: the tables may hold text that is unterminated or ends in half a
// character, and the writer trims it to whole characters that leave room for the NUL. What it
// wrote must then survive another read and write unchanged.
TEST(ScenarioFormat, TextsAreWrittenWithoutALoneLeadByte) {
  ResetScenario();
  std::memset(Events, 0, sizeof Events);
  std::strcpy(Events[0].name, "ab\x82");  // lone lead before the NUL
  std::memset(Events[1].name, 'x', 50);   // no NUL at all (raw name of an old file)
  std::memset(Events[2].name, 'x', 48);
  Events[2].name[48] = '\x82';  // a character that would need byte 49
  Events[2].name[49] = '\xa0';
  ScenarioBytes out = WriteScenarioBytes(nullptr);
  ASSERT_EQ(ReadScenarioBytes(out.data.get(), out.size, false, nullptr), kReadOk);
  EXPECT_STREQ(Events[0].name, "ab");
  EXPECT_EQ(std::string(Events[1].name), std::string(49, 'x'));
  EXPECT_EQ(std::string(Events[2].name), std::string(48, 'x'));
  ScenarioBytes again = WriteScenarioBytes(nullptr);
  ASSERT_EQ(again.size, out.size);
  EXPECT_EQ(std::memcmp(again.data.get(), out.data.get(), out.size), 0);
}

TEST(ScenarioFormat, UnknownMarksAndEncryptedEditingAreRefusedWithoutChange) {
  ResetScenario();
  // Serves as a sentinel: a refusal has to come before any table is touched, so this name must
  // still be there at the end.
  std::strcpy(Characters[3].name, "keep");
  // The first byte decides. The neighbours of the valid range, 0 and 34, are refused, and so is
  // 254, just below the 0xFF mark of encrypted files.
  for (uint8_t mark : {0, 34, 100, 254}) {
    std::vector<uint8_t> f(1000, 0);
    f[0] = mark;
    EXPECT_EQ(ReadScenarioBytes(f.data(), f.size(), true, nullptr), kReadUnknownVersion) << int(mark);
  }
  // An empty input has no mark to examine and gets the same answer as an unknown one.
  EXPECT_EQ(ReadScenarioBytes(nullptr, 0, true, nullptr), kReadUnknownVersion);
  std::vector<uint8_t> enc = {0xFF, 5, 0, 0, 0, 7, 0, 0, 0, 1, 2, 3};
  EXPECT_EQ(ReadScenarioBytes(enc.data(), enc.size(), false, nullptr), kReadEncryptedRefused);
  EXPECT_STREQ(Characters[3].name, "keep");
  EXPECT_STREQ(ScenarioReadMessage(kReadUnknownVersion), "このシナリオファイルは読み込めません");
  EXPECT_STREQ(ScenarioReadMessage(kReadEncryptedRefused), "暗号化されたシナリオファイルは編集できません");
}

TEST(ScenarioFormat, FilesThatEndEarlyAreReadAsFarAsTheyGo) {
  // Version 33: what is missing stays zero, a value cut in two keeps its leading bytes.
  std::vector<uint8_t> full = BuildVersionFile(33);
  for (size_t cut : {size_t(1), size_t(2), size_t(58), size_t(76001 + 14400 + 50), size_t(91813 + 3), full.size() / 2,
                     full.size() - 3}) {
    ResetScenario();
    ASSERT_EQ(ReadScenarioBytes(full.data(), cut, false, nullptr), kReadOk) << cut;
    if (cut == 58) {
      // combat of character 0 is at 53..56, politics at 57..60: one byte of it is there.
      EXPECT_EQ(Characters[0].politics, 1u);
      EXPECT_EQ(Characters[1].name[0], 0);
    }
    if (cut < 90401) {
      EXPECT_EQ(Settings.startYear, 0u);
    }
    if (cut < full.size() - 136) {
      EXPECT_EQ(ParameterMaxima[0], 0);
    }
    if (cut == full.size() - 3) {
      EXPECT_EQ(CpuThinking[32], 732);
      EXPECT_EQ(CpuThinking[33], 0xDD) << "the last value cut to its first byte (733 = 0x2DD)";
    }
  }
  // Version 8: values the version holds are taken as 0, the blocks it lacks get their defaults.
  std::vector<uint8_t> v8 = BuildVersionFile(8);
  ResetScenario();
  ASSERT_EQ(ReadScenarioBytes(v8.data(), 50000, false, nullptr), kReadOk);
  EXPECT_EQ(Characters[999].combat, 0u);
  EXPECT_EQ(Characters[999].colour, 0u);  // held by version 8, so not a default
  EXPECT_EQ(Settings.startYear, 0u);
  EXPECT_EQ(Settings.mapTextSize, 5u);  // beyond the 16 bytes version 8 holds
  EXPECT_EQ(Settings.capitalFallRule, 0);
  EXPECT_EQ(Formulas[24], 0);
  EXPECT_EQ(Formulas[29], 4500);
  EXPECT_STREQ(ScenarioNames[0], "領土");
  EXPECT_EQ(ParameterMaxima[0], 99999);
  EXPECT_EQ(Events[0].name[0], 0);
}

// Compares the layout table of the code with the separate one these tests build from, so a change
// of layout has to be entered in both. The event layout is compared by number: 0 for none, 1 for
// fixed size, 2 for compact.
TEST(ScenarioFormat, LayoutTableOfTheVersions) {
  for (int v = 1; v <= 33; ++v) {
    ScenarioLayout l = LayoutOfVersion(v);
    VersionRow r = RowOf(v);
    EXPECT_EQ(l.characterSize, r.characterSize) << v;
    EXPECT_EQ(l.countrySize, r.countrySize) << v;
    EXPECT_EQ(l.settingsSize, r.settingsSize) << v;
    EXPECT_EQ(l.musicRows, r.music) << v;
    EXPECT_EQ(l.formulaBytes, r.formulaBytes) << v;
    EXPECT_EQ(static_cast<int>(l.events), r.events) << v;
    EXPECT_EQ(l.names, r.names) << v;
    EXPECT_EQ(l.maxima, r.maxima) << v;
    EXPECT_EQ(l.cpuThinking, r.cpu) << v;
  }
}

}  // namespace
