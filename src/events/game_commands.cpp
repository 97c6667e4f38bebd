// Event lines that act on the game: alliances, parameter changes, characters, settings, commands and their dialogs.
#include <cstdio>
#include <cstring>

#include "base/app_state.h"
#include "base/sjis_literal.h"
#include "events/dialogs.h"
#include "events/interpreter.h"
#include "game/game_globals.h"
#include "game/play_states.h"
#include "game/play_ui.h"
#include "game/rules.h"
#include "platform/platform.h"
#include "scenario/event_codes.h"
#include "scenario/operand.h"
#include "scenario/saved_game.h"

namespace {

// Gives two arguments, the precision and the pointer for one %.*s, so a name that fills its slot
// without a terminator is still read within kScenarioNameSize bytes.
#define TERM(i) kScenarioNameSize, ScenarioNames[i]

enum ChangeMethod { kRaise, kLower, kPercent, kSet, kNoMethod };

ChangeMethod RegionMethod(uint32_t m) {
  switch (m) {
    case kChangeRaise:
    case kChangeRaiseByDevelopment:
      return kRaise;
    case kChangeLower:
    case kChangeLowerByDevelopment:
      return kLower;
    case kRegionChangePercent:
      return kPercent;
    case kRegionChangeSet:
      return kSet;
    default:
      return kNoMethod;
  }
}

ChangeMethod CountryMethod(uint32_t m) {
  switch (m) {
    case kChangeRaise:
    case kChangeRaiseByDevelopment:
      return kRaise;
    case kChangeLower:
    case kChangeLowerByDevelopment:
      return kLower;
    case kCountryChangePercent:
      return kPercent;
    case kCountryChangeSet:
      return kSet;
    default:
      return kNoMethod;
  }
}

uint32_t ChangeAmount(const EventLine& line, const Country& c) {
  if (line.op2 == kChangeRaiseByDevelopment || line.op2 == kChangeLowerByDevelopment) {
    uint32_t d = Percent(c.development, line.op3);
    uint32_t s = Percent(c.security, line.op4);
    return line.op5 == 1 ? s * d : s + d;
  }
  return ReadEventOperand(line.op3);
}

// Raising stops at cap and lowering at 0: with cap 1000, 700 raised by 500 gives 1000, and 30
// lowered by 50 gives 0. The fields are unsigned, so lowering must compare before it subtracts, or
// 30 - 50 would wrap to a huge number.
void Apply(uint32_t* field, uint32_t cap, ChangeMethod method, uint32_t a) {
  uint32_t& f = *field;
  switch (method) {
    case kRaise:
      f = f + a > cap ? cap : f + a;
      break;
    case kLower:
      f = f < a ? 0 : f - a;
      break;
    case kPercent:
      // Takes a percent of the field, multiplying before dividing so that the fraction is dropped
      // only at the end. With a = 150 and f = 40 it is 600000 / 10000 = 60.
      f = Capped(a * 100u * f / 10000u, cap);
      break;
    case kSet:
      f = Capped(a, cap);
      break;
    default:
      break;
  }
}

// A field an event line changes and its upper limit: a ParameterMaxima entry,
// or a fixed cap when maximum is kFixedCap.
struct FieldRule {
  uint32_t Country::*field;
  int maximum;
  uint32_t cap;
};
constexpr int kFixedCap = -1;

// By RegionFieldCode.
constexpr FieldRule kRegionFields[] = {
    {&Country::gold, kMaxGold, 0},
    {&Country::food, kMaxFood, 0},
    {&Country::development, kMaxDevelopment, 0},
    {&Country::security, kMaxSecurity, 0},
    {&Country::soldiers, kMaxSoldiers, 0},
    {&Country::training, kMaxTraining, 0},
    {&Country::invasionBan, kFixedCap, 10000},
    {&Country::greatKing, kFixedCap, 999},
    {&Country::king, kFixedCap, 999},
};

// By CountryFieldCode.
constexpr FieldRule kCountryFields[] = {
    {&Country::gold, kMaxGold, 0},
    {&Country::food, kMaxFood, 0},
    {&Country::soldiers, kMaxSoldiers, 0},
    {&Country::king, kFixedCap, 999},
    {&Country::invasionBan, kFixedCap, 1000},
    {&Country::development, kMaxDevelopment, 0},
    {&Country::security, kMaxSecurity, 0},
    {&Country::greatKing, kFixedCap, 999},
    {&Country::training, kMaxTraining, 0},
    {&Country::iconId, kFixedCap, 99},
    {&Country::regionId, kFixedCap, 100},
};

template <size_t N>
uint32_t* FieldOf(const FieldRule (&rules)[N], Country& c, uint32_t code, uint32_t* cap) {
  if (code >= N) return nullptr;
  const FieldRule& r = rules[code];
  *cap = r.maximum == kFixedCap ? r.cap : Maximum(r.maximum);
  return &(c.*r.field);
}

}  // namespace

// op3 runs opposite to a flag: 0 passes 1 to SetAllied, and any other value passes 0.
void RunSetAlliance(const EventLine& line) {
  SetAllied(ReadEventOperand(line.op1), ReadEventOperand(line.op2), line.op3 == 0 ? 1 : 0);
  UiRedrawMap(0x10);
}

void RunRegionParameters(const EventLine& line) {
  ChangeMethod method = RegionMethod(line.op2);
  uint32_t region = ReadEventOperand(line.op6);
  for (Country& c : Countries) {
    if (!IsPlaced(c) || (line.op7 == 1 && c.regionId != region)) continue;
    uint32_t cap;
    uint32_t* field = FieldOf(kRegionFields, c, line.op1, &cap);
    if (!field) return;
    Apply(field, cap, method, ChangeAmount(line, c));
  }
}

void RunCountryParameters(const EventLine& line) {
  uint32_t index = ReadEventOperand(line.op6);
  Country* c = CountryAt(index);
  if (!c || !IsPlaced(*c)) return;
  uint32_t cap;
  uint32_t* field = FieldOf(kCountryFields, *c, line.op1, &cap);
  if (!field) return;
  Apply(field, cap, CountryMethod(line.op2), ChangeAmount(line, *c));
  if (line.op1 == kCountryGreatKing) UiDrawCountryIcon(index, kIconOwner);
  if (line.op1 == kCountryIcon) {
    UiRebuildMap();
    UiRedrawMap(0x10);
  }
}

void RunCharacterParameters(const EventLine& line) {
  Character* c = CharacterAt(ReadEventOperand(line.op1));
  if (!c) return;
  if (line.op2 == kCharacterName) {
    std::memset(c->name, 0, kNameSize);
    std::memcpy(c->name, line.text, strnlen(line.text, kNameSize));
    return;
  }
  uint32_t* fields[5] = {&c->combat, &c->politics, &c->leadership, &c->experience, &c->faceId};  // kCharacterCombat..
  if (line.op2 > kCharacterFace || line.op3 > 5) return;
  uint32_t v;
  if (line.op3 <= 2) {
    v = line.op4;
  } else {
    const uint32_t counts[4] = {kEventVariableCount, kGameVariableCount, kScenarioVariableCount,
                                kResourceVariableCount};
    uint32_t* stores[4] = {EventVariable, GameVariable, ScenarioVariable, ResourceVariable};
    if (line.op4 > 3 || line.op5 >= counts[line.op4]) return;
    v = stores[line.op4][line.op5];
  }
  uint32_t& f = *fields[line.op2 - 1];
  switch (line.op3 % 3) {
    case 0:
      f += v;
      break;
    case 1:
      f = f < v ? 0 : f - v;
      break;
    case 2:
      f = v;
      break;
  }
}

void RunGameSetting(const EventLine& line) {
  switch (line.op1) {
    case kSettingCpuLevel:
      GameState.cpuLevel = line.op2;
      break;
    case kSettingPlayerGreatKing:
      GameState.playerGreatKing = ReadEventOperand(line.op2);
      break;
    case kSettingYear: {
      uint32_t y = ReadEventOperand(line.op2);
      GameState.year = y == 0 ? 1 : y;
      UpdateWindowTitle();
      break;
    }
    case kSettingMonth: {
      uint32_t m = ReadEventOperand(line.op2);
      GameState.month = m == 0 ? 1 : m > 12 ? 12 : m;
      UpdateWindowTitle();
      break;
    }
    default:
      break;
  }
}

bool RunExecuteCommand(const EventLine& line, bool* ended) {
  uint32_t v = ReadEventOperand(line.op2);
  Country* acting = ActingCountry();
  switch (line.op1) {
    case kExecLandDevelopment:
      EventVariable[0] = LandDevelopment();
      break;
    case kExecTownInspection:
      EventVariable[0] = TownInspection();
      break;
    case kExecFoodSale:
      EventVariable[0] = SellFood(v);
      break;
    case kExecTransport: {
      selectedCountry = v;
      const Country* to = CountryAt(v);
      if (acting && to && to->greatKing == acting->greatKing) {
        EventRunState.stageStep = 0;
        EventRunState.waitCode = kWaitTransport;
        return false;
      }
      EventVariable[0] = 0;
      break;
    }
    case kExecInvasion: {
      selectedCountry = v;
      ComputeForces();
      const Country* to = CountryAt(v);
      uint32_t needed = Percent(attackerForce, Settings.foodPerSoldierPercent);
      if (acting && to && to->greatKing != acting->greatKing && needed <= acting->food) {
        acting->food -= needed;
        EventVariable[0] = 1;
        EventRunState.currentEvent = kEventCount;
        SubState = kPlayBattle;
        *ended = true;
        return false;
      }
      EventVariable[0] = 0;
      break;
    }
    case kExecConscription:
      EventVariable[0] = Conscript(v);
      break;
    case kExecTraining:
      Training();
      EventVariable[0] = 1;
      break;
    case kExecFunctionMenu:
      EventRunState.stageStep = 0;
      EventRunState.waitCode = kWaitFunctionMenu;
      return false;
    default:
      break;
  }
  return true;
}

// ---- the transport dialog and the function menu of an event (events/dialogs.h)

namespace {

// The waiting command left currentLine on its own line, so it is advanced here; otherwise the same
// command would run again. The true goes back through ResolveWait, and the following lines run in
// the same step.
bool EndDialog(uint32_t result) {
  EventVariable[0] = result;
  EventRunState.currentLine += 1;
  EventRunState.waitCode = kWaitNone;
  return true;
}

TransportChoice g_transport;

}  // namespace

bool StepEventTransport() {
  Country* from = ActingCountry();
  Country* to = CountryAt(selectedCountry);
  if (!from || !to) return EndDialog(0);
  switch (StepTransportDialogue(&EventRunState.stageStep, *from, *to, kEventTransport, &g_transport)) {
    case DialogOutcome::kDone:
      return EndDialog(Transport(g_transport.gold, g_transport.food, g_transport.soldiers, g_transport.swap));
    case DialogOutcome::kBack:
      return EndDialog(0);
    default:
      return false;
  }
}

bool StepEventFunctionMenu() {
  // A load or the title leaves play: the event is abandoned with the mode.
  if (StepFunctionMenu(&EventRunState.stageStep, kEventFunctionMenu) == DialogOutcome::kBack) return EndDialog(0);
  return false;
}
