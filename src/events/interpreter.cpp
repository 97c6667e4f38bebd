// The event interpreter: scanning a trigger point, stepping and waiting, texts, branches, choices, variables, jumps and
// ends.
#include "events/interpreter.h"

#include <cstdio>
#include <cstring>

#include "base/app_state.h"
#include "base/random.h"
#include "base/sjis_literal.h"
#include "game/game_globals.h"
#include "game/play_states.h"
#include "game/play_ui.h"
#include "game/rules.h"
#include "platform/platform.h"
#include "scenario/event_codes.h"
#include "scenario/operand.h"
#include "scenario/saved_game.h"

EventRunStateRecord EventRunState;
uint32_t LastStartedEvent = 0xFFFFFFFFu;
uint32_t EventYieldsInARow = 0;

namespace {

// Clearing EventVariable makes these variables local to one event, so an event jump cannot pass
// values through them. The number is not checked here; RunEventLines ends at once for one outside
// the table.
void StartEventAt(uint32_t event) {
  LastStartedEvent = event;
  EventRunState.currentEvent = event;
  EventRunState.currentLine = 1;
  EventRunState.waitCode = kWaitNone;
  EventRunState.flashActive = 0;
  std::memset(EventRunState.flashFlags, 0, sizeof EventRunState.flashFlags);
  std::memset(EventVariable, 0, sizeof EventVariable);
}

// After a load the runner starts over at the saved event: a load never
// resumes a line, and the country flashing is off.
void RestoreAfterLoad(uint32_t currentEvent) {
  EventRunState.currentLine = 0;
  EventRunState.waitCode = kWaitNone;
  EventRunState.flashActive = 0;
  std::memset(EventRunState.flashFlags, 0, sizeof EventRunState.flashFlags);
  EventRunState.currentEvent = currentEvent;
}

// StepEvent calls this with kIconPulse at the start of a step and with kIconOwner once the event
// is over, so that the pulse does not outlast the event.
void DrawFlashing(int colourKind) {
  if (!EventRunState.flashActive) return;
  for (uint32_t i = 0; i < kCountryCount; ++i)
    if (EventRunState.flashFlags[i]) UiDrawCountryIcon(i, colourKind);
}

// Next line by a jump target: 0 is line 1.
void JumpTo(uint32_t line) { EventRunState.currentLine = line == 0 ? 1 : line; }

// ---- ShowText
bool RunShowText(const EventLine& line) {
  // The line's text may fill all its bytes, so it is terminated in a buffer one byte larger.
  char text[kLineTextSize + 1];
  std::memcpy(text, line.text, kLineTextSize);
  text[kLineTextSize] = 0;
  UiMessage(text, false);
  UiPresent();
  // A text with op1 == 0 stops the event until it is confirmed, except when the player is
  // kSpectator and confirmationsOff is 1; then the lines run on.
  if (line.op1 == 0 && !(GameState.playerGreatKing == kSpectator && GameState.confirmationsOff == 1)) {
    UiShowConfirm();
    EventRunState.waitCode = kWaitConfirm;
    return false;
  }
  return true;
}

// ---- Branch: the subject, or false when it names something outside a table.
bool BranchSubject(const EventLine& line, uint32_t* s) {
  const Country* acting = CountryAt(GameState.actingCountry);
  switch (line.op1) {
    case kBranchYear:
      *s = GameState.year;
      return true;
    case kBranchMonth:
      *s = GameState.month;
      return true;
    case kBranchPlayerGreatKing:
      *s = GameState.playerGreatKing;
      return true;
    case kBranchCountryGreatKing:
    case kBranchCountryKing:
    case kBranchCountryRegion: {
      const Country* c = CountryAt(ReadEventOperand(line.op5));
      if (!c) return false;
      *s = line.op1 == kBranchCountryGreatKing ? c->greatKing : line.op1 == kBranchCountryKing ? c->king : c->regionId;
      return true;
    }
    case kBranchRandom:
      *s = static_cast<uint32_t>(Rand() % 101);
      return true;
    case kBranchEventVariable:
      if (line.op5 >= kEventVariableCount) return false;
      *s = EventVariable[line.op5];
      return true;
    case kBranchCountryValue: {
      const Country* c = CountryAt(ReadEventOperand(line.op5));
      if (!c || line.op6 > 5) return false;
      const uint32_t values[6] = {c->gold, c->food, c->development, c->security, c->soldiers, c->training};
      *s = values[line.op6];
      return true;
    }
    case kBranchScenarioVariable:
      if (line.op5 >= kScenarioVariableCount) return false;
      *s = ScenarioVariable[line.op5];
      return true;
    case kBranchResourceVariable:
      if (line.op5 >= kResourceVariableCount) return false;
      *s = ResourceVariable[line.op5];
      return true;
    case kBranchGameVariable:
      if (line.op5 >= kGameVariableCount) return false;
      *s = GameVariable[line.op5];
      return true;
    case kBranchCpuLevel:
      *s = GameState.cpuLevel;
      return true;
    case kBranchCharacterAbility: {
      const Character* c = CharacterAt(ReadEventOperand(line.op5));
      if (!c || line.op6 > 3) return false;
      const uint32_t values[4] = {c->combat, c->politics, c->leadership, c->experience};
      *s = values[line.op6];
      return true;
    }
    case kBranchActingGreatKing:
    case kBranchActingKing:
      if (!acting) return false;
      *s = line.op1 == kBranchActingGreatKing ? acting->greatKing : acting->king;
      return true;
    case kBranchActingCountry:
      *s = GameState.actingCountry;
      return true;
    default:
      return false;
  }
}

// 0 go on with the next line, 1 jumped (currentLine set), 2 the event ends.
int RunBranch(const EventLine& line) {
  uint32_t s;
  if (!BranchSubject(line, &s)) return 0;
  uint32_t v = ReadOperand(line.op3);
  bool holds;
  switch (line.op2) {
    case kBranchEqual:
      holds = s == v;
      break;
    case kBranchNotEqual:
      holds = s != v;
      break;
    case kBranchGreater:
      holds = s > v;
      break;
    case kBranchGreaterOrEqual:
      holds = s >= v;
      break;
    case kBranchLess:
      holds = s < v;
      break;
    case kBranchLessOrEqual:
      holds = s <= v;
      break;
    default:
      holds = false;
      break;
  }
  if (!holds) return 0;
  uint32_t kind = OperandRefKindOf(line.op4);
  if (kind >= kRefEventVariable && kind <= kRefResourceVariable) {
    JumpTo(ReadOperand(line.op4));
    return 1;
  }
  if (line.op4 == kBranchEndEvent) return 2;
  JumpTo(line.op4);
  return 1;
}

// ---- Choices: false when the line waits.
bool RunChoices(const EventLine& line) {
  UiClearChoices();
  int count = 0;
  // The text holds up to eight labels of 10 bytes, so label 2 starts at byte 20. The first empty
  // one ends the list. The button number later picks the jump operand in ResolveWait.
  for (int i = 0; i < 8 && line.text[10 * i] != 0; ++i) {
    char label[11];
    std::memcpy(label, line.text + 10 * i, 10);
    label[10] = 0;
    UiButton(i, label);
    ++count;
  }
  UiDrawChoices();
  if (count == 0) return true;  // nothing to choose: passed over like an empty line
  EventRunState.waitCode = kWaitChoices;
  return false;
}

// ---- VariableOperation
uint32_t Lowered(uint32_t index, uint32_t last) { return index > last ? last : index; }

uint32_t* VariableTarget(const EventLine& line) {
  switch (line.op1) {
    case kStoreEventVariable0:
    case kStoreEventVariable0 + 1:
    case kStoreEventVariable0 + 2:
      return &EventVariable[line.op1];
    case kStoreScenarioVariable:
      return &ScenarioVariable[Lowered(ReadEventOperand(line.op6), kScenarioVariableCount - 1)];
    case kStoreResourceVariable:
      return &ResourceVariable[Lowered(ReadEventOperand(line.op6), kResourceVariableCount - 1)];
    case kStoreGameVariable:
      return &GameVariable[Lowered(ReadEventOperand(line.op6), kGameVariableCount - 1)];
    default:
      return nullptr;
  }
}

// A country operand of the route and delegation queries: an EventVariable
// reference with index 15 or more stands for the given country.
uint32_t QueryCountry(uint32_t operand, uint32_t stand) {
  if (OperandRefKindOf(operand) == kRefEventVariable && OperandRefIndex(operand) >= 15) return stand;
  return ReadEventOperand(operand);
}

// The operations a person answers (a slider, a map pick): the line waits.
bool StartVariableInput(const EventLine& line, uint32_t* target) {
  switch (line.op3) {
    case kVarSliderInput: {
      EventRunState.inputTarget = target;
      uint32_t m = ReadEventOperand(line.op4);
      uint32_t big = ReadEventOperand(line.op5);
      uint32_t step = ReadEventOperand(line.op7);
      if (step == 0) step = 1;
      char label[kLineTextSize + 1];
      std::memcpy(label, line.text, kLineTextSize);
      label[kLineTextSize] = 0;
      UiClearChoices();
      UiSlider(0, label, m, m, big, step);
      UiButton(2, "決定");
      UiDrawChoices();
      EventRunState.waitCode = kWaitSlider;
      return false;
    }
    case kVarMapPick:
      EventRunState.inputTarget = target;
      UiClearChoices();
      if (line.op4 == 0) UiButton(0, "キャンセル");
      UiDrawChoices();
      UiHitTestMap(true, 0);
      selectedCountry = 0xFFFFFFFFu;
      EventRunState.waitCode = kWaitMapPick;
      return false;
    default:
      return true;
  }
}

// The arithmetic on the variable, with op2 or with another variable: false
// for an operation that is no arithmetic.
bool VariableArithmetic(const EventLine& line, uint32_t& t) {
  switch (line.op3) {
    case kVarAdd:
      t += line.op2;
      break;
    case kVarSubtract:
      t = line.op2 < t ? t - line.op2 : 0;
      break;
    case kVarSet:
      t = line.op2;
      break;
    case kVarAddEventVariable:
    case kVarAddEventVariable + 1:
    case kVarAddEventVariable + 2:
    case kVarAddEventVariable + 3:
    case kVarAddGameVariable:
    case kVarAddGameVariable + 1:
    case kVarAddGameVariable + 2:
    case kVarLastVariableArithmetic: {
      uint32_t i = ReadEventOperand(line.op4);
      uint32_t e = line.op3 < kVarAddGameVariable ? EventVariable[Lowered(i, kEventVariableCount - 1)]
                                                  : GameVariable[Lowered(i, kGameVariableCount - 1)];
      switch ((line.op3 - kVarAddEventVariable) % 4) {  // + - x /
        case 0:
          t += e;
          break;
        case 1:
          t = e >= t ? 0 : t - e;
          break;
        case 2:
          t *= e;
          break;
        case 3:
          if (e != 0) t /= e;
          break;
      }
      break;
    }
    case kVarMultiply:
      t *= line.op2;
      break;
    case kVarDivide:
      if (line.op2 != 0) t /= line.op2;
      break;
    default:
      return false;
  }
  return true;
}

// The variable set to a value of the game, of a table or of chance.
void ReadGameValue(const EventLine& line, uint32_t& t) {
  const Country* acting = CountryAt(GameState.actingCountry);
  switch (line.op3) {
    case kVarActingCountry:
      t = GameState.actingCountry;
      break;
    case kVarPlayerGreatKing:
      t = GameState.playerGreatKing;
      break;
    case kVarActingGreatKing:
      if (acting) t = acting->greatKing;
      break;
    case kVarActingKing:
      if (acting) t = acting->king;
      break;
    case kVarCountryValue: {
      const Country* c = CountryAt(ReadEventOperand(line.op4));
      if (!c || line.op5 > 9) break;
      const uint32_t values[10] = {c->gold,     c->food,     c->development, c->security,  c->soldiers,
                                   c->training, c->regionId, c->king,        c->greatKing, c->invasionBan};
      t = values[line.op5];
      break;
    }
    case kVarGameVariable:
      if (line.op4 < kGameVariableCount) t = GameVariable[line.op4];
      break;
    case kVarScenarioVariable:
      if (line.op4 < kScenarioVariableCount) t = ScenarioVariable[line.op4];
      break;
    case kVarResourceVariable:
      if (line.op4 < kResourceVariableCount) t = ResourceVariable[line.op4];
      break;
    case kVarSelectedCountry:
      t = selectedCountry;
      break;
    case kVarBattleWinner:
      t = GameState.battleWinner;
      break;
    case kVarRandom: {
      uint32_t range = line.op5 - line.op4 + 1;
      uint32_t r = static_cast<uint32_t>(Rand());
      t = line.op4 + (range == 0 ? r : r % range);
      break;
    }
    case kVarRouteBetween: {
      const Country* a = CountryAt(QueryCountry(line.op4, GameState.actingCountry));
      uint32_t b = QueryCountry(line.op5, selectedCountry);
      t = 0;
      if (a && b < kCountryCount)
        for (uint32_t slot : a->routes)
          if (slot == b) t = 1;
      break;
    }
    case kVarAllied:
      t = Allied(ReadEventOperand(line.op4), ReadEventOperand(line.op5));
      break;
    case kVarCountriesOf: {
      uint32_t greatKing = ReadEventOperand(line.op4);
      uint32_t n = 0;
      for (const Country& c : Countries)
        if (c.greatKing == greatKing) ++n;
      t = n;
      break;
    }
    case kVarNotPlayers: {
      uint32_t index = QueryCountry(line.op4, GameState.actingCountry);
      const Country* c = CountryAt(index);
      t = (c && c->greatKing == GameState.playerGreatKing && !GameState.delegated[index]) ? 0 : 1;
      break;
    }
    case kVarCharacterAbility: {
      const Character* c = CharacterAt(ReadEventOperand(line.op4));
      if (!c || line.op5 > 3) break;
      const uint32_t values[4] = {c->combat, c->politics, c->leadership, c->experience};
      t = values[line.op5];
      break;
    }
    case kVarDate:
      if (line.op4 == 0) t = GameState.year;
      if (line.op4 == 1) t = GameState.month;
      break;
    case kVarCopyEventVariable:
      t = EventVariable[Lowered(ReadEventOperand(line.op4), kEventVariableCount - 1)];
      break;
    case kVarCopyGameVariable:
      t = GameVariable[Lowered(ReadEventOperand(line.op4), kGameVariableCount - 1)];
      break;
    case kVarCopyScenarioVariable:
      t = ScenarioVariable[Lowered(ReadEventOperand(line.op4), kScenarioVariableCount - 1)];
      break;
    case kVarCopyResourceVariable:
      t = ResourceVariable[Lowered(ReadEventOperand(line.op4), kResourceVariableCount - 1)];
      break;
    default:
      break;
  }
}

// false when the line waits.
bool RunVariableOperation(const EventLine& line) {
  uint32_t* target = VariableTarget(line);
  if (!target) return true;
  if (line.op3 == kVarSliderInput || line.op3 == kVarMapPick) return StartVariableInput(line, target);
  if (!VariableArithmetic(line, *target)) ReadGameValue(line, *target);
  if (line.op1 == kStoreScenarioVariable || line.op1 == kStoreResourceVariable) SavePersistentVariables();
  return true;
}

// ---- EndEvent
void RunEndEvent(const EventLine& line) {
  switch (line.op1) {
    case kEndTurn:
      EventRunState.currentEvent = kEventCount;
      SubState = kPlayTurnEnd;
      break;
    case kEndMonth:
      GameState.actingCountry = kCountryCount;
      std::memset(GameState.actedThisMonth, 1, sizeof GameState.actedThisMonth);
      EventRunState.currentEvent = kEventCount;
      SubState = kPlayNextCountry;
      break;
    case kEndUnification:
      EventRunState.currentEvent = kEventCount;
      SubState = kPlayUnification;
      break;
    default:
      break;
  }
}

// ---- the waits resolved in StepEvent: true when the wait is over and lines run on.
bool ResolveWait() {
  EventLine* line = CurrentEventLine();
  switch (EventRunState.waitCode) {
    case kWaitConfirm: {
      if (UiPollChoice() < 0) return false;
      EventRunState.currentLine += 1;
      UiClearChoices();
      UiDrawChoices();
      return true;
    }
    case kWaitChoices: {
      int k = UiPollChoice();
      if (k < 0) return false;
      uint32_t to = line && k < 8 ? LineOperand(*line, k + 1) : 0;
      JumpTo(to);
      UiClearChoices();
      UiDrawChoices();
      return true;
    }
    case kWaitSlider: {
      if (UiPollChoice() < 0) return false;
      if (EventRunState.inputTarget) *EventRunState.inputTarget = UiSliderValue(0);
      EventRunState.currentLine += 1;
      UiClearChoices();
      UiDrawChoices();
      return true;
    }
    case kWaitMapPick: {
      if (UiPollChoice(false) >= 0) {
        UiPollChoice(true, false);
        if (EventRunState.inputTarget) *EventRunState.inputTarget = 9999;
        EventRunState.currentLine += 1;
        UiClearChoices();
        UiDrawChoices();
        return true;
      }
      int changed = UiHitTestMap(false, 0);
      if (changed) UiShowFacesPanel(UiHoveredCountry());
      if (selectedCountry == 0xFFFFFFFFu) return false;
      if (line && line->op5 != 0) {
        bool joined = false;
        if (const Country* a = CountryAt(GameState.actingCountry))
          for (uint32_t slot : a->routes)
            if (slot == selectedCountry) joined = true;
        if (!joined) {
          UiHitTestMap(true, 0);
          selectedCountry = 0xFFFFFFFFu;
          char text[128];
          std::snprintf(text, sizeof text, "その%.*sには道が繋がっていません！", kScenarioNameSize,
                        ScenarioNames[kNameCountry]);
          UiMessage(text, true);
          return false;
        }
      }
      if (EventRunState.inputTarget) *EventRunState.inputTarget = selectedCountry;
      EventRunState.currentLine += 1;
      UiClearChoices();
      UiDrawChoices();
      return true;
    }
    case kWaitTransport:
      return StepEventTransport();
    case kWaitFunctionMenu:
      return StepEventFunctionMenu();
    case kWaitRollStart:
    case kWaitRolling:
    case kWaitRollOut:
    case kWaitFadeFromMap:
    case kWaitFadeToMap:
    case kWaitFrontCompose:
    case kWaitBackgroundMap:
    case kWaitBackgroundShow:
    case kWaitStageTimer:
      return StepStagingWait();
    default:
      return true;
  }
}

}  // namespace

int SaveGameSlot(int slot) { return SaveGame(slot, EventRunState.currentEvent); }

int LoadGameSlot(int slot) {
  uint32_t currentEvent = 0;
  if (!LoadGame(slot, &currentEvent)) return 0;
  RestoreAfterLoad(currentEvent);
  return 1;
}

EventLine* CurrentEventLine() {
  if (EventRunState.currentEvent >= kEventCount || EventRunState.currentLine >= kEventLineCount) return nullptr;
  return &Events[EventRunState.currentEvent].lines[EventRunState.currentLine];
}

// Needed before a new trigger point is scanned: StartNextEvent searches from currentEvent onwards
// and would pass over earlier events.
void ResetEventScan() {
  EventRunState.currentEvent = 0;
  EventRunState.currentLine = 0;
  EventRunState.waitCode = kWaitNone;
}

bool StartNextEvent(uint32_t triggerKind) {
  uint32_t kind = triggerKind & 0xFF;
  for (int k = EventKindStart[kind]; k < EventKindStart[kind + 1]; ++k) {
    uint32_t e = EventsByKind[k];
    if (e >= EventRunState.currentEvent && Events[e].lines[0].kind == kind) {
      StartEventAt(e);
      return true;
    }
  }
  return false;
}

// Resolves the wait, then runs lines until the next one. true means that the event is over, false
// that another call is needed.
bool StepEvent() {
  DrawFlashing(kIconPulse);
  if (!ResolveWait()) return false;
  if (!RunEventLines()) return false;
  DrawFlashing(kIconOwner);
  // Lets the next search begin after this event. kEventCount is kept as it is, so an event that
  // closed the scan stays the last.
  if (EventRunState.currentEvent < kEventCount) EventRunState.currentEvent += 1;
  return true;
}

namespace {
bool RunEventLinesOfPass();
}  // namespace

bool RunEventLines() {
  uint32_t yieldsBefore = EventYieldsInARow;
  bool finished = RunEventLinesOfPass();
  if (EventYieldsInARow == yieldsBefore) EventYieldsInARow = 0;
  return finished;
}

namespace {

bool RunEventLinesOfPass() {
  const bool timed = PlatformInstalled();
  const uint32_t passStart = timed ? GetTickCount() : 0;
  for (uint32_t linesRun = 0;; ++linesRun) {
    // Lines that draw (a text that does not wait redraws the message window)
    // can make 10000 lines take seconds: a pass also ends after kEventPassMs.
    bool overTime = timed && (linesRun & 63) == 63 && GetTickCount() - passStart >= kEventPassMs;
    if (linesRun == kEventLinesPerPass || overTime) {
      // Nothing waits: the next pass resolves no wait and goes on here.
      EventRunState.waitCode = kWaitNone;
      EventYieldsInARow += 1;
      return false;
    }
    // An event id outside the table (an event jump through a variable) has nothing to run.
    if (EventRunState.currentEvent >= kEventCount) return true;
    if (EventRunState.currentLine == 0) EventRunState.currentLine = 1;
    if (EventRunState.currentLine >= kEventLineCount) return true;
    const EventLine& line = Events[EventRunState.currentEvent].lines[EventRunState.currentLine];
    switch (line.kind) {
      case LineKind::ShowText:
        if (!RunShowText(line)) return false;
        break;
      case LineKind::Branch: {
        int r = RunBranch(line);
        if (r == 2) return true;
        if (r == 1) continue;
        break;
      }
      case LineKind::SetAlliance:
        RunSetAlliance(line);
        break;
      case LineKind::RegionParameters:
        RunRegionParameters(line);
        break;
      case LineKind::CountryParameters:
        RunCountryParameters(line);
        break;
      case LineKind::Choices:
        if (!RunChoices(line)) return false;
        break;
      case LineKind::VariableOperation:
        if (!RunVariableOperation(line)) return false;
        break;
      case LineKind::ExecuteCommand: {
        bool ended = false;
        if (!RunExecuteCommand(line, &ended)) return ended;
        break;
      }
      case LineKind::CharacterParameters:
        RunCharacterParameters(line);
        break;
      case LineKind::GameSetting:
        RunGameSetting(line);
        break;
      case LineKind::EventControl: {
        uint32_t v = ReadEventOperand(line.op2);
        if (line.op1 == 0) {
          JumpTo(v);
          continue;
        }
        if (line.op1 == 1) {
          StartEventAt(v);
          ClearFrontImages();  // the pictures stay on the screen but are forgotten
          return false;
        }
        break;
      }
      case LineKind::EndEvent:
        RunEndEvent(line);
        return true;
      case LineKind::Staging:
        if (!RunStagingLine(line)) return false;
        break;
      case LineKind::FaceImage:
        RunFaceImageLine(line);
        break;
      default:
        // Empty lines and kind 14 do nothing.
        break;
    }
    EventRunState.currentLine += 1;
  }
}

}  // namespace

bool RunTriggerPoint(uint32_t triggerKind, uint32_t scanState, uint32_t waitState) {
  if (SubState == waitState) {
    if (!StepEvent()) return false;
    if (SubState == waitState) SubState = scanState;
    return false;
  }
  for (;;) {
    if (!StartNextEvent(triggerKind)) {
      ReleaseStagingSurfaces();
      return true;
    }
    if (!StepEvent()) {
      if (SubState == scanState) SubState = waitState;
      return false;
    }
    if (SubState != scanState) return false;
  }
}
