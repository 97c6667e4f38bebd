// New-scenario defaults, the default events, operand references and the Shift-JIS helpers.
#include "scenario/tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/sjis.h"
#include "scenario/operand.h"

namespace {

// Checks the values that ResetScenario and SetDefaultSettings put into the global tables, then the
// operand and Shift-JIS helpers, which need no scenario. The reset tests for characters, countries
// and events first fill the tables with a junk byte, so a field the reset forgets shows up as junk
// instead of passing as zero. Expected values are written out here and not taken from the code's
// own default tables, so changing a default means changing it in both places. The operand test
// sets the entries it reads, since the variable stores are global too.
TEST(ResetScenario, CharactersAndCountriesGetTheirDefaults) {
  std::memset(Characters, 0x5A, sizeof Characters);
  std::memset(Countries, 0x5A, sizeof Countries);
  ResetScenario();
  const uint32_t colours[8] = {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0xFFFF00, 0x80FF80, 0xEF810F, 0x8B52A1};
  for (int i = 0; i < kCharacterCount; ++i) {
    EXPECT_EQ(Characters[i].colour, i < 8 ? colours[i] : 0xFFFFFFu) << i;
    EXPECT_EQ(Characters[i].name[0], 0);
    // Joining the fields with OR gives zero only if every one of them is zero.
    EXPECT_EQ(Characters[i].combat | Characters[i].politics | Characters[i].leadership | Characters[i].experience |
                  Characters[i].faceId,
              0u);
  }
  EXPECT_STREQ(Countries[0].name, "0番国");
  EXPECT_STREQ(Countries[99].name, "99番国");
  for (const Country& c : Countries) {
    // An unused x and unused routes hold kNone, not 0, because 0 is itself a valid country index
    // in a route.
    EXPECT_EQ(c.x, kNone);
    EXPECT_EQ(c.y, 0u);
    for (uint32_t r : c.routes) EXPECT_EQ(r, kNone);
    EXPECT_EQ(c.gold | c.king | c.greatKing | c.regionId | c.iconId | c.invasionBan, 0u);
  }
}

TEST(ResetScenario, SettingsFormulasNamesMaximaAndCpuThinking) {
  ResetScenario();
  EXPECT_EQ(Settings.startYear, 1560u);
  EXPECT_EQ(Settings.startMonth, 4u);
  EXPECT_EQ(Settings.capitalFallRule, 0);
  EXPECT_EQ(Settings.kingDeathPercent, 100u);
  EXPECT_EQ(Settings.invasionBanMonths, 3u);
  EXPECT_EQ(Settings.maxBattleDays, 10u);
  EXPECT_EQ(Settings.foodPerSoldierPercent, 200u);
  EXPECT_EQ(Settings.mapLabel, 1);
  EXPECT_EQ(Settings.turnOrder, 0);
  EXPECT_EQ(Settings.title[0], 0);
  EXPECT_EQ(Settings.mapTextSize, 5u);
  EXPECT_EQ(Settings.routeDisplay, 1);
  ScenarioSettings old;
  // Passing true selects the defaults for old files. They differ from those of a new scenario in
  // the capital fall rule, 1 instead of 0.
  SetDefaultSettings(&old, true);
  EXPECT_EQ(old.capitalFallRule, 1);

  const int32_t formulas[30] = {100, 0, 10, 100, 50, 0,  5, 50, 200, 1000, 10, 10,   0, 10, 0,
                                10,  0, 0,  10,  10, 10, 0, 0,  10,  0,    0,  3000, 0, 0,  4500};
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Formulas[i], formulas[i]) << i;
  EXPECT_STREQ(ScenarioNames[0], "領土");
  EXPECT_STREQ(ScenarioNames[7], "移動・輸送");
  EXPECT_STREQ(ScenarioNames[22], "経験値");
  const int32_t maxima[7] = {99999, 99999, 100, 100, 10000, 100, 1000};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ParameterMaxima[i], maxima[i]);
  EXPECT_EQ(CpuThinking[0], 2000);
  EXPECT_EQ(CpuThinking[22], 10001);
  EXPECT_EQ(CpuThinking[25], 10000);
  EXPECT_EQ(CpuThinking[32], 1);
  EXPECT_EQ(CpuThinking[33], 0);
  // The same OR check: a new scenario has no music assigned in any row.
  for (const MusicAssignment& m : MusicAssignments) EXPECT_EQ(m.bgmId | m.purpose | m.targetId, 0u);
}

TEST(ResetScenario, BuildsTheThreeDefaultEventsAndNothingElse) {
  std::memset(Events, 0x33, sizeof Events);
  ResetScenario();
  EXPECT_STREQ(Events[0].name, "オープニング");
  EXPECT_EQ(Events[0].lines[0].kind, TriggerOpening);
  EXPECT_EQ(Events[0].lines[1].kind, LineKind::ShowText);
  EXPECT_EQ(Events[0].lines[1].op1, 0u);
  EXPECT_STREQ(Events[0].lines[1].text, "それではゲームスタートです。");

  // The two monthly events share one shape, so each row lists just the operands in which they
  // differ.
  struct Expected {
    int event;
    const char* name;
    uint32_t branchValue, target, method3, dev, sec, combine;
  } cases[] = {{1, "食糧収穫イベント", 7, 1, 2, 100, 500, 1}, {2, "税収イベント", 1, 0, 2, 0, 500, 0}};
  for (const Expected& e : cases) {
    const Event& ev = Events[e.event];
    EXPECT_STREQ(ev.name, e.name);
    EXPECT_EQ(ev.lines[0].kind, TriggerMonthStart);
    const EventLine& b = ev.lines[1];
    EXPECT_EQ(b.kind, LineKind::Branch);
    EXPECT_EQ(b.op1, 1u);
    EXPECT_EQ(b.op2, 0u);
    EXPECT_EQ(b.op3, e.branchValue);
    EXPECT_EQ(b.op4, 3u);
    EXPECT_EQ(ev.lines[2].kind, LineKind::EndEvent);
    EXPECT_EQ(ev.lines[2].op1, 0u);
    const EventLine& r = ev.lines[3];
    EXPECT_EQ(r.kind, LineKind::RegionParameters);
    EXPECT_EQ(r.op1, e.target);
    EXPECT_EQ(r.op2, e.method3);
    EXPECT_EQ(r.op3, e.dev);
    EXPECT_EQ(r.op4, e.sec);
    EXPECT_EQ(r.op5, e.combine);
    EXPECT_EQ(r.op6 | r.op7, 0u);
  }
  // Every other byte of the event table is zero.
  Event empty{};
  // Comparing whole events with a zeroed one also covers names, padding and unused operands.
  for (int i = 3; i < kEventCount; ++i) EXPECT_EQ(std::memcmp(&Events[i], &empty, sizeof empty), 0) << i;
  for (int e = 0; e < 3; ++e)
    for (int l = 4; l < kEventLineCount; ++l)
      EXPECT_EQ(std::memcmp(&Events[e].lines[l], &empty.lines[0], sizeof(EventLine)), 0);
}

// The top byte of an operand picks the store, 0xF0 to 0xF3, and the low bits are the index:
// 0xF10003E7 is entry 999 of GameVariable. An index past the end reads as 0, as 0xF10003E8 does
// for entry 1000, and a value with another top byte stands for itself.
TEST(Operand, ReferencesResolveToTheirStores) {
  std::memset(EventVariable, 0, sizeof EventVariable);
  EventVariable[2] = 11;
  GameVariable[999] = 22;
  GameVariable[5] = 7;
  ScenarioVariable[99] = 33;
  ResourceVariable[99] = 44;
  struct {
    // Here any is the result of ReadOperand and ev that of ReadEventOperand, which resolves the
    // 0xF0 store alone and hands other references back unchanged.
    uint32_t value, any, ev;
  } cases[] = {
      {0xF0000002, 11, 11},         {0xF10003E7, 22, 0xF10003E7},         {0xF1000005, 7, 0xF1000005},
      {0xF2000063, 33, 0xF2000063}, {0xF3000063, 44, 0xF3000063},         {0xF0000003, 0, 0},  // outside the store
      {0xF10003E8, 0, 0xF10003E8},  {0xF2000064, 0, 0xF2000064},          {0xF4000000, 0xF4000000, 0xF4000000},
      {12345, 12345, 12345},        {0xEFFFFFFF, 0xEFFFFFFF, 0xEFFFFFFF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadOperand(c.value), c.any) << std::hex << c.value;
    EXPECT_EQ(ReadEventOperand(c.value), c.ev) << std::hex << c.value;
  }
  EXPECT_EQ(OperandVariable(0xF10003E7), &GameVariable[999]);
  // Where reading yields 0 for a bad index, asking for the variable itself yields null, so callers
  // must test the pointer before writing through it.
  EXPECT_EQ(OperandVariable(0xF000000F), nullptr);
  EXPECT_EQ(EventOperandVariable(0xF1000001), nullptr);
}

// Bytes from 0xA0 to 0xDF are not leads, so half-width katakana count as single characters.
TEST(Sjis, LeadBytesAndWholeCharacters) {
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(IsShiftJisLeadByte(static_cast<uint8_t>(b)), (b >= 0x81 && b <= 0x9F) || b >= 0xE0) << b;
  // The literals are split after \xa0 because a following b would be taken as another hex digit.
  // With a limit of 2 the pair at bytes 1 and 2 does not fit whole, so the length falls back to 1;
  // with 3 it fits.
  struct {
    std::string text;
    size_t max, whole;
  } cases[] = {
      {"abc", 10, 3},
      {"a\x82\xa0"
       "b",
       10, 4},
      {"a\x82\xa0"
       "b",
       2, 1},
      {"a\x82\xa0"
       "b",
       3, 3},
      {"ab\x82", 10, 2},  // lone lead before the NUL
      {"\x82\x40\x82", 3, 2},
      {"", 5, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SjisWholeLength(c.text.c_str(), c.max), c.whole) << c.text << " " << c.max;
  char dst[4];
  // Four bytes leave room for three and the NUL. The pair would need bytes 2 and 3, so it is left
  // out entirely.
  EXPECT_EQ(SjisCopy(dst, sizeof dst, "ab\x82\xa0"), 2u);
  EXPECT_STREQ(dst, "ab");
  const char* s = "\x82\xa0x";
  EXPECT_EQ(SjisNext(s), s + 2);
  EXPECT_EQ(SjisNext(s + 2), s + 3);
  // The length at the NUL is 0, which lets a walk over the text detect its end.
  EXPECT_EQ(SjisCharLength(s + 3), 0u);
}

}  // namespace
