// The scenario tables, the variable stores and GameState, with their defaults.
#include "scenario/tables.h"

#include <cstdio>
#include <cstring>

#include "base/sjis_literal.h"

Character Characters[kCharacterCount];
Country Countries[kCountryCount];
ScenarioSettings Settings;
MusicAssignment MusicAssignments[kMusicAssignmentCount];
int32_t Formulas[kFormulaCount];
char ScenarioNames[kScenarioNameCount][kScenarioNameSize];
int32_t ParameterMaxima[kParameterMaximumCount];
int32_t CpuThinking[kCpuThinkingCount];
Event Events[kEventCount];
uint16_t EventKindStart[257];
uint8_t EventsByKind[kEventCount];

void RebuildEventIndex() {
  // A counting sort by kind keeps the events of one kind in ascending order.
  uint16_t count[257] = {};
  for (const Event& e : Events)
    if (e.lines[0].kind < 256) ++count[e.lines[0].kind + 1];
  for (int k = 0; k < 256; ++k) count[k + 1] = static_cast<uint16_t>(count[k + 1] + count[k]);
  std::memcpy(EventKindStart, count, sizeof count);
  for (int e = 0; e < kEventCount; ++e) {
    uint32_t k = Events[e].lines[0].kind;
    if (k < 256) EventsByKind[count[k]++] = static_cast<uint8_t>(e);
  }
}
char ScenarioFileName[260];

uint32_t EventVariable[kEventVariableCount];
uint32_t GameVariable[kGameVariableCount];
uint32_t ScenarioVariable[kScenarioVariableCount];
uint32_t ResourceVariable[kResourceVariableCount];

GameStateRecord GameState;

// The position is the formula index, so the reserved entries must keep their place. Indices 24 to
// 29, the two maximum-soldiers groups, are the ones a 96-byte formula block lacks.
const int32_t kDefaultFormulas[kFormulaCount] = {
    100,  0,  10,   100,  // attack damage: combat, leadership, experience, training %
    50,   0,  5,    50,   // defence damage
    200,                  // land development cost: development x %
    1000,                 // town inspection cost: security x %
    10,                   // conscription cost: gold per soldier
    10,                   // food sale: food per gold
    0,                    // reserved
    10,   0,  10,         // land development result: politics, leadership, experience %
    0,                    // reserved
    0,    10, 10,         // town inspection result
    10,                   // training result: combat %
    0,                    // reserved
    0,    10,             // training result: leadership, experience %
    0,    0,  3000,       // attacker maximum soldiers: combat, politics, leadership %
    0,    0,  4500,       // defender maximum soldiers
};

const int32_t kDefaultParameterMaxima[kParameterMaximumCount] = {99999, 99999, 100, 100, 10000, 100, 1000};

const int32_t kDefaultCpuThinking[kCpuThinkingCount] = {
    2000, 0,    2000, 500, 1000, 500,   0, 1,    0,     500, 3000, 300, 60, 80, 80, 1001, 1,
    1,    1000, 0,    0,   1001, 10001, 1, 1000, 10000, 0,   10,   99,  99, 10, 0,  1,    0};

namespace {

const char* const kDefaultScenarioNames[kScenarioNameCount] = {
    "領土",     "大王",   "国王",   "国",     "政治",   "土地開発", "市街視察", "移動・輸送",
    "食糧売却", "軍事",   "侵攻",   "徴兵",   "訓練",   "金",       "食糧",     "開発度",
    "治安度",   "兵士数", "訓練度", "戦闘力", "政治力", "統率力",   "経験値",
};

const uint32_t kNewScenarioColours[7] = {0x000000, 0xFF0000, 0x0000FF, 0xFFFF00, 0x80FF80, 0xEF810F, 0x8B52A1};

// Zeroes the whole field first, so no tail of a longer old text stays in the record, and the last
// byte remains NUL because at most size - 1 bytes are copied.
void SetText(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  std::strncpy(field, text, size - 1);
}

}  // namespace

void ClearScenarioTables(bool withEvents) {
  std::memset(Characters, 0, sizeof Characters);
  std::memset(Countries, 0, sizeof Countries);
  std::memset(&Settings, 0, sizeof Settings);
  std::memset(MusicAssignments, 0, sizeof MusicAssignments);
  std::memset(Formulas, 0, sizeof Formulas);
  if (withEvents) ZeroUnlessZero(Events, sizeof Events);
  std::memset(ScenarioNames, 0, sizeof ScenarioNames);
  std::memset(ParameterMaxima, 0, sizeof ParameterMaxima);
  std::memset(CpuThinking, 0, sizeof CpuThinking);
  if (withEvents) RebuildEventIndex();
}

void SetDefaultCharacterColours() {
  for (Character& c : Characters) c.colour = 0xFFFFFF;
  // Starts at 1, so the default character 0 stays white; character 2, for example, gets 0xFF0000.
  for (int i = 0; i < 7; ++i) Characters[1 + i].colour = kNewScenarioColours[i];
}

// Overwrites the whole record, title and padding included, so values read from a file must be
// stored after this call.
void SetDefaultSettings(ScenarioSettings* s, bool oldFile) {
  std::memset(s, 0, sizeof *s);
  s->startYear = 1560;
  s->startMonth = 4;
  // Files written before the option existed behave as "left as they are".
  s->capitalFallRule = oldFile ? 1 : 0;
  s->battleBackground = 0;
  s->kingDeathPercent = 100;
  s->invasionBanMonths = 3;
  s->maxBattleDays = 10;
  s->foodPerSoldierPercent = 200;
  s->attackerLimit = 0;
  s->defenderLimit = 0;
  s->mapLabel = 1;
  s->turnOrder = 0;
  s->mapTextSize = 5;
  s->mapTextPosition = 0;
  s->routeDisplay = 1;
}

// The cap keeps last inside the table, but first must not be negative. A call with 24 and 29 fills
// just the six maximum-soldiers percentages.
void SetDefaultFormulas(int first, int last) {
  for (int i = first; i <= last && i < kFormulaCount; ++i) Formulas[i] = kDefaultFormulas[i];
}

void SetDefaultScenarioNames() {
  for (int i = 0; i < kScenarioNameCount; ++i) SetText(ScenarioNames[i], kScenarioNameSize, kDefaultScenarioNames[i]);
}

void SetDefaultParameterMaxima() { std::memcpy(ParameterMaxima, kDefaultParameterMaxima, sizeof ParameterMaxima); }

void SetDefaultCpuThinking() { std::memcpy(CpuThinking, kDefaultCpuThinking, sizeof CpuThinking); }

void BuildDefaultEvents() {
  ZeroUnlessZero(Events, sizeof Events);

  Event& opening = Events[0];
  SetText(opening.name, kNameSize, "オープニング");
  opening.lines[0].kind = TriggerOpening;
  opening.lines[1].kind = LineKind::ShowText;
  SetText(opening.lines[1].text, kLineTextSize, "それではゲームスタートです。");

  // Harvest in July: food of development x 100 % times security x 500 %.
  Event& harvest = Events[1];
  SetText(harvest.name, kNameSize, "食糧収穫イベント");
  harvest.lines[0].kind = TriggerMonthStart;
  harvest.lines[1] = EventLine{LineKind::Branch, 1, 0, 7, 3};
  harvest.lines[2].kind = LineKind::EndEvent;
  harvest.lines[3] = EventLine{LineKind::RegionParameters, 1, 2, 100, 500, 1};

  // Taxes in January: gold of development x 0 % plus security x 500 %.
  Event& tax = Events[2];
  SetText(tax.name, kNameSize, "税収イベント");
  tax.lines[0].kind = TriggerMonthStart;
  tax.lines[1] = EventLine{LineKind::Branch, 1, 0, 1, 3};
  tax.lines[2].kind = LineKind::EndEvent;
  tax.lines[3] = EventLine{LineKind::RegionParameters, 0, 2, 0, 500, 0};
  RebuildEventIndex();
}

void ResetScenario() {
  ClearScenarioTables();
  SetDefaultCharacterColours();
  for (int i = 0; i < kCountryCount; ++i) {
    Country& c = Countries[i];
    std::snprintf(c.name, sizeof c.name, "%d番国", i);
    c.x = kNone;
    for (uint32_t& r : c.routes) r = kNone;
  }
  SetDefaultSettings(&Settings, false);
  SetDefaultFormulas(0, kFormulaCount - 1);
  BuildDefaultEvents();
  SetDefaultScenarioNames();
  SetDefaultParameterMaxima();
  SetDefaultCpuThinking();
}
