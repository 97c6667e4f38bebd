// The scenario tables, the event table, the variable stores and the running game's state.
//
// One scenario is in memory at a time, in these fixed-size global tables; every
// subsystem reads and writes them directly. The records mirror the scenario file
// byte for byte (the field lists of record_stream.h read and write them field by field),
// so field order, widths and padding are part of the file format; the offsets in
// the comments are those of the file record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/none.h"

// ---- table sizes and ids
constexpr int kCharacterCount = 1000;  // ids 0..999; 0 is the default character
constexpr int kCountryCount = 100;     // indices 0..99
constexpr int kMusicAssignmentCount = 100;
constexpr int kFormulaCount = 30;
constexpr int kScenarioNameCount = 23;
constexpr int kScenarioNameSize = 20;  // bytes with the NUL: at most 19 bytes of text
constexpr int kParameterMaximumCount = 7;
constexpr int kCpuThinkingCount = 34;
constexpr int kEventCount = 200;
constexpr int kEventLineCount = 250;  // line 0 is the header (trigger kind), 1..249 the script
constexpr int kNameSize = 50;         // character, country and event names, the title: at most 49 bytes
constexpr int kLineTextSize = 200;    // event line text: at most 199 bytes
constexpr int kRouteCount = 10;
constexpr int kFaceCount = 300;
constexpr int kIconCount = 100;
constexpr int kBgmCount = 50;
constexpr int kSoundCount = 1000;
constexpr int kPictureCount = 10000;

// ---- Character (76 bytes)
struct Character {
  char name[kNameSize];  //  0: Shift-JIS, NUL-terminated
  uint8_t namePad[2];    // 50: alignment padding; kept as stored
  uint32_t combat;       // 52
  uint32_t politics;     // 56
  uint32_t leadership;   // 60
  uint32_t experience;   // 64
  uint32_t faceId;       // 68: "Face%04d.sp", 0..299
  uint32_t colour;       // 72: 0xRRGGBB of the great king's map icons (files of 72-byte characters lack it)
};
static_assert(sizeof(Character) == 76);
static_assert(offsetof(Character, colour) == 72);

// ---- Country (144 bytes)
struct Country {
  char name[kNameSize];          //   0
  uint8_t namePad[2];            //  50: alignment padding; kept as stored
  uint32_t gold;                 //  52
  uint32_t food;                 //  56
  uint32_t development;          //  60
  uint32_t security;             //  64
  uint32_t soldiers;             //  68
  uint32_t training;             //  72
  uint32_t king;                 //  76: character id
  uint32_t greatKing;            //  80: character id
  uint32_t invasionBan;          //  84: months
  uint32_t x;                    //  88: 0xFFFF = not placed
  uint32_t y;                    //  92
  uint32_t routes[kRouteCount];  //  96: country indices, 0xFFFF = empty slot
  uint32_t regionId;             // 136 (files of 136-byte countries lack it and iconId)
  uint32_t iconId;               // 140: "Icon%04d.sp", 0..99
};
static_assert(sizeof(Country) == 144);
static_assert(offsetof(Country, regionId) == 136);

inline bool IsPlaced(const Country& c) { return c.x != kNone; }

// ---- ScenarioSettings (92 bytes)
struct ScenarioSettings {
  uint32_t startYear;              //  0
  uint32_t startMonth;             //  4: 1..12
  uint8_t capitalFallRule;         //  8: 0 all owned countries taken, 1 left as they are
  uint8_t battleBackground;        //  9: 0 the map, 1 the battle background image
  uint8_t pad1[2];                 // 10: alignment padding
  uint32_t kingDeathPercent;       // 12
  uint32_t invasionBanMonths;      // 16
  uint32_t maxBattleDays;          // 20
  uint32_t foodPerSoldierPercent;  // 24
  uint8_t attackerLimit;           // 28: 0 none, 1 limited
  uint8_t defenderLimit;           // 29
  uint8_t mapLabel;                // 30: 0 none, 1 country index, 2 country name
  uint8_t turnOrder;               // 31: 0 ascending, 1 random
  char title[kNameSize];           // 32: empty = none
  uint8_t pad2[2];                 // 82: alignment padding
  uint32_t mapTextSize;            // 84: character width of map labels (height twice)
  uint8_t mapTextPosition;         // 88: 0 above the icon, 1 inside
  uint8_t routeDisplay;            // 89: 0 none, 1 shown, 2 with one-way marks
  uint8_t pad3[2];                 // 90: alignment padding
};
static_assert(sizeof(ScenarioSettings) == 92);
static_assert(offsetof(ScenarioSettings, title) == 32 && offsetof(ScenarioSettings, mapTextSize) == 84);

// ---- MusicAssignment (12 bytes)
struct MusicAssignment {
  uint32_t bgmId;
  uint32_t purpose;   // MusicPurpose; 0 = row unused
  uint32_t targetId;  // character id for the great-king and king variants
};
static_assert(sizeof(MusicAssignment) == 12);

// Purpose codes: high four bits the group, low four the variant (0 default, 1 by great king, 2 by king).
enum MusicPurpose : uint32_t {
  kMusicUnused = 0x00,
  kMusicOpening = 0x10,
  kMusicEnding = 0x20,
  kMusicDestruction = 0x30,
  kMusicNormal = 0x40,
  kMusicNormalGreatKing = 0x41,
  kMusicNormalKing = 0x42,
  kMusicBattle = 0x50,
  kMusicBattleGreatKing = 0x51,
  kMusicBattleKing = 0x52,
};

// ---- Event and EventLine
struct EventLine {
  uint32_t kind;  // LineKind; in line 0 the TriggerKind
  uint32_t op1, op2, op3, op4, op5, op6, op7, op8, op9, op10;
  char text[kLineTextSize];  // Shift-JIS, NUL-terminated
};
static_assert(sizeof(EventLine) == 244);
static_assert(offsetof(EventLine, text) == 44 && offsetof(EventLine, op10) == offsetof(EventLine, op1) + 36);

// Operand n (1..10) of a line, for code that walks the operands by number.
inline uint32_t& LineOperand(EventLine& line, int n) { return (&line.op1)[n - 1]; }

struct Event {
  char name[kNameSize];
  uint8_t namePad[2];  // alignment padding of the memory record (not in the compact file block)
  EventLine lines[kEventLineCount];
};
static_assert(sizeof(Event) == 52 + 250 * 244);

enum TriggerKind : uint32_t {
  TriggerInvalid = 0,
  TriggerOpening = 1,
  TriggerMonthStart = 2,
  TriggerTurnStart = 3,
  TriggerTurnEnd = 4,
  TriggerEnding = 5,
  TriggerTitle = 6,
  TriggerBattleStart = 7,
  TriggerBattleEnd = 8,
};

// Command kinds of lines 1..249 (14 is no kind and does nothing).
namespace LineKind {
enum : uint32_t {
  Empty = 0,
  ShowText = 1,
  Branch = 2,
  SetAlliance = 3,
  RegionParameters = 4,
  CountryParameters = 5,
  FaceImage = 6,
  Choices = 7,
  VariableOperation = 8,
  Staging = 9,
  ExecuteCommand = 10,
  CharacterParameters = 11,
  GameSetting = 12,
  EventControl = 13,
  EndEvent = 15,
};
}  // namespace LineKind

// ---- ScenarioNames and ParameterMaxima indices
enum ScenarioNameIndex : int {
  kNameTerritory = 0,
  kNameGreatKing = 1,
  kNameKing = 2,
  kNameCountry = 3,
  kNamePolitics = 4,
  kNameLandDevelopment = 5,
  kNameTownInspection = 6,
  kNameTransport = 7,
  kNameFoodSale = 8,
  kNameMilitary = 9,
  kNameInvasion = 10,
  kNameConscription = 11,
  kNameTraining = 12,
  kNameGold = 13,
  kNameFood = 14,
  kNameDevelopment = 15,
  kNameSecurity = 16,
  kNameSoldiers = 17,
  kNameTrainingLevel = 18,
  kNameCombat = 19,
  kNamePoliticsValue = 20,
  kNameLeadership = 21,
  kNameExperience = 22,
};

enum ParameterMaximumIndex : int {
  kMaxGold = 0,
  kMaxFood = 1,
  kMaxDevelopment = 2,
  kMaxSecurity = 3,
  kMaxSoldiers = 4,
  kMaxTraining = 5,
  kMaxExperience = 6,
};

// Formulas: the coefficients of the domestic commands and the battle (most
// are percentages of a king's ability).
enum FormulaIndex : int {
  kFormulaBattleDamage = 0,          // 0..3: damage of the battle plan: % of combat, leadership, experience, training
  kFormulaDefenceDamage = 4,         // 4..7: the same four of the defence plan
  kFormulaDevelopmentCost = 8,       // land development costs development x F / 100 gold
  kFormulaInspectionCost = 9,        // town inspection costs security x F / 100 gold
  kFormulaGoldPerSoldier = 10,       // conscription
  kFormulaFoodPerGold = 11,          // food sale
  kFormulaDevelopmentPolitics = 13,  // 13..15: development gained, % of politics, leadership, experience
  kFormulaDevelopmentLeadership = 14,
  kFormulaDevelopmentExperience = 15,
  kFormulaSecurityPolitics = 17,  // 17..19: security gained, % of politics, leadership, experience
  kFormulaSecurityLeadership = 18,
  kFormulaSecurityExperience = 19,
  kFormulaTrainingCombat = 20,  // 20, 22, 23: training gained, % of combat, leadership, experience
  kFormulaTrainingLeadership = 22,
  kFormulaTrainingExperience = 23,
  kFormulaAttackerCombat = 24,  // 24..26: the attacker's largest force, % of combat, politics, leadership
  kFormulaAttackerPolitics = 25,
  kFormulaAttackerLeadership = 26,
  kFormulaDefenderCombat = 27,  // 27..29: the defender's largest force, the same three
  kFormulaDefenderPolitics = 28,
  kFormulaDefenderLeadership = 29,
};

// CpuThinking: the strong CPU's thresholds ("unsafe": the country has an enemy
// neighbour; "near"/"far": a safe country with or without an unsafe own neighbour).
enum CpuThresholdIndex : int {
  kCpuAfterWarSoldiers = 0,        // unsafe, after war: soldiers at most this: sell food and conscript
  kCpuAfterWarFoodKept = 1,        // unsafe, after war: food kept when selling
  kCpuReinforceOwnSoldiers = 2,    // unsafe: own soldiers at least this: reinforce a weak front country
  kCpuReinforceFrontSoldiers = 3,  // unsafe: a front country with at most this many soldiers
  kCpuReinforceSent = 4,           // unsafe: soldiers sent
  kCpuFoodSalePercent = 5,         // unsafe: food above this % of the soldiers is sold
  kCpuStoredFlag = 6,              // stored, not read by thinking
  kCpuInvadeMargin = 7,            // unsafe: no invasion when the strongest enemy has more than this many more
  kCpuAllyInTheWay = 8,            // unsafe: an ally in the way: 0 test the alliance, 1 break it
  kCpuConscriptGold = 9,           // unsafe: gold at least this ...
  kCpuConscriptSoldiers = 10,      // ... and soldiers below this: conscript ...
  kCpuConscriptGoldKept = 11,      // ... keeping this much gold
  kCpuTrainingLimit = 12,          // unsafe: training, development and security limits
  kCpuDevelopmentLimit = 13,
  kCpuSecurityLimit = 14,
  kCpuNearTransportGold = 15,  // near: gold, food, soldiers that trigger a transport
  kCpuNearTransportFood = 16,
  kCpuNearTransportSoldiers = 17,
  kCpuNearKeptGold = 18,  // near: gold, food, soldiers kept
  kCpuNearKeptFood = 19,
  kCpuNearKeptSoldiers = 20,
  kCpuFarTransportGold = 21,  // far: the same triggers
  kCpuFarTransportFood = 22,
  kCpuFarTransportSoldiers = 23,
  kCpuFarKeptGold = 24,  // far: the same amounts kept
  kCpuFarKeptFood = 25,
  kCpuFarKeptSoldiers = 26,
  kCpuSafeFoodSale = 27,          // safe: food at least this: sell the surplus
  kCpuSafeDevelopmentLimit = 28,  // safe: development and security limits
  kCpuSafeSecurityLimit = 29,
  kCpuSafeConscriptGold = 30,      // safe: gold at least this: conscript ...
  kCpuSafeConscriptGoldKept = 31,  // ... keeping this much gold
  kCpuAllianceMargin = 32,         // alliance test: the other side's soldiers minus one's own at least this
  kCpuUnused = 33,                 // stored, not used
};

// ---- the scenario tables (one global instance each)
extern Character Characters[kCharacterCount];
extern Country Countries[kCountryCount];
extern ScenarioSettings Settings;
extern MusicAssignment MusicAssignments[kMusicAssignmentCount];
extern int32_t Formulas[kFormulaCount];
extern char ScenarioNames[kScenarioNameCount][kScenarioNameSize];
extern int32_t ParameterMaxima[kParameterMaximumCount];
extern int32_t CpuThinking[kCpuThinkingCount];
extern Event Events[kEventCount];

// The events by trigger kind (the kind of line 0), kept beside the table so
// that a trigger point finds its events without reading 200 records 61 KB
// apart: the events of kind k (k < 256; no trigger has a larger kind) are
// EventsByKind[EventKindStart[k] .. EventKindStart[k + 1] - 1], in ascending
// order. Whatever fills or edits Events calls RebuildEventIndex(): the
// scenario reader, ResetScenario, the default events, the start of a game
// and the event editor; the interpreter checks every hit against the event.
extern uint16_t EventKindStart[257];
extern uint8_t EventsByKind[kEventCount];
void RebuildEventIndex();

// The scenario file's name without folder, with its ".hmd" extension
// (ProgramFolder, in base/app_state.h, holds the folder).
extern char ScenarioFileName[260];

// ---- variable stores (events treat every value as unsigned)
constexpr int kEventVariableCount = 3;
constexpr int kGameVariableCount = 1000;
constexpr int kScenarioVariableCount = 100;
constexpr int kResourceVariableCount = 100;
extern uint32_t EventVariable[kEventVariableCount];        // scratch of the running event
extern uint32_t GameVariable[kGameVariableCount];          // saved with a game
extern uint32_t ScenarioVariable[kScenarioVariableCount];  // per scenario file, across plays
extern uint32_t ResourceVariable[kResourceVariableCount];  // per scenario folder

// ---- the running game
constexpr uint32_t kSpectator = 9999;  // playerGreatKing of a spectator game

struct GameStateRecord {
  uint32_t playerGreatKing;  // character id; 9999 = spectator
  uint32_t cpuLevel;         // 0 weak, 1 normal, 2 strong
  uint8_t showCpuBattles;    // 0 announce and confirm battles between CPUs, 1 not
  uint8_t confirmationsOff;  // not saved: 1 skips the spectator's confirmations
  uint32_t year;
  uint32_t month;             // 1..12
  uint32_t lastMonthStarted;  // month whose month-start events have run; 0xFFFFFFFF (-1) at a new game
  uint32_t actingCountry;
  uint8_t actedThisMonth[kCountryCount];
  uint8_t delegated[kCountryCount];                    // 1 = governed by the strong CPU for the player
  uint8_t alliance[kCharacterCount][kCharacterCount];  // [great king A][great king B] = 1 when allied
  uint32_t resumeState;                                // sub-state at which a loaded game continues
  uint32_t battleWinner;                               // not saved: country that won the last battle
};
extern GameStateRecord GameState;

// Sets n bytes to 0, writing only if some of them are not 0 yet. The event
// table is 12 MB and most scenarios fill a few of its events: its pages that
// are never written take no memory, so reading and clearing leave them so.
inline void ZeroUnlessZero(void* p, size_t n) {
  auto* b = static_cast<uint8_t*>(p);
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, b + i, 8);
    if (w != 0) break;
  }
  for (; i < n; ++i) {
    if (b[i] != 0) {
      std::memset(b + i, 0, n - i);
      return;
    }
  }
}

// ---- operations
// Fills every scenario table with the new-scenario defaults and builds the three
// default events (the variable stores and GameState are not touched).
void ResetScenario();
// Sets every scenario table (characters to CPU thinking) to zero, the event
// table too unless withEvents is false.
void ClearScenarioTables(bool withEvents = true);
// The three default events of a new scenario into events 0..2, all others empty.
void BuildDefaultEvents();
// Table defaults, one at a time, for the file readers that fill what old files lack.
void SetDefaultCharacterColours();  // every character 0xFFFFFF, then 1..7 the seven new-scenario colours
void SetDefaultSettings(ScenarioSettings* s, bool oldFile);  // oldFile: capitalFallRule 1
void SetDefaultFormulas(int first, int last);                // indices first..last inclusive
void SetDefaultScenarioNames();
void SetDefaultParameterMaxima();
void SetDefaultCpuThinking();
extern const int32_t kDefaultFormulas[kFormulaCount];
extern const int32_t kDefaultParameterMaxima[kParameterMaximumCount];
extern const int32_t kDefaultCpuThinking[kCpuThinkingCount];
