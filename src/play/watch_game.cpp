// Playing a spectator game without a display: the title and opening events, the new game and the turn loop.
#include "play/watch_game.h"

#include "base/app_state.h"
#include "events/interpreter.h"
#include "game/play_ui.h"
#include "game/rules.h"
#include "play/game_play.h"
#include "scenario/tables.h"

namespace {

constexpr uint64_t kStepsPerMonthLimit = 1000000;
// An event that has run this many passes of lines in a row without waiting or
// ending loops for ever (a jump back whose condition never changes).
constexpr uint32_t kYieldsInARowLimit = 100;

bool EventLoopsForever() { return EventYieldsInARow > kYieldsInARowLimit; }

// Runs the events of one trigger kind as the game-start states do; false when
// an event waited for a decision or ran away. *switched: an event changed the
// sub-state, which the game then resumes in game play.
bool RunStartEvents(uint32_t kind, SpectatorRunResult* r, bool* switched) {
  *switched = false;
  SubState = kStartTitleEvents;
  uint64_t steps = 0;
  for (;;) {
    bool over = RunTriggerPoint(kind, kStartTitleEvents, kStartTitleEventWait);
    if (PlayDecisionPending) {
      r->status = kRunDecisionWait;
      return false;
    }
    if (over) return true;
    if (SubState != 1 && SubState != 2) {
      *switched = true;
      return true;
    }
    if (++steps > kStepsPerMonthLimit || EventLoopsForever()) {
      r->status = kRunNoProgress;
      r->event = LastStartedEvent;
      r->line = EventRunState.currentLine;
      return false;
    }
  }
}

void NoteRunningEvent(SpectatorRunResult* r) {
  r->event = EventRunState.currentEvent;
  r->line = EventRunState.currentLine;
}

// Stops at arrival number `months` (0-based) in sub-state 0 with a new month.
SpectatorRunResult PlayMonths(uint32_t months, SpectatorRunResult r) {
  uint64_t stepsThisMonth = 0;
  for (;;) {
    if (Mode != kModeGamePlay) {
      r.status = kRunLeftPlay;
      break;
    }
    if (SubState == kPlayUnification) {
      r.status = kRunUnified;
      break;
    }
    if (SubState == kPlayMonthStart && GameState.month != GameState.lastMonthStarted) {
      if (r.monthChanges == months) {
        r.status = kRunReachedMonths;
        break;
      }
      r.monthChanges += 1;
      stepsThisMonth = 0;
    }
    StepGamePlay();
    ++r.steps;
    if (PlayDecisionPending) {
      r.status = kRunDecisionWait;
      NoteRunningEvent(&r);
      break;
    }
    if (++stepsThisMonth > kStepsPerMonthLimit || EventLoopsForever()) {
      r.status = kRunNoProgress;
      r.event = LastStartedEvent;
      r.line = EventRunState.currentLine;
      break;
    }
  }
  r.stopState = SubState;
  GameState.resumeState = SubState;
  return r;
}

}  // namespace

SpectatorRunResult RunSpectatorGame(uint32_t cpuLevel, uint32_t months) {
  HeadlessScope noDisplay;
  SpectatorRunResult r = {};
  PlayDecisionPending = false;
  EventYieldsInARow = 0;
  // Title screen and title events.
  SetMode(kModeGameStart);
  GameState.playerGreatKing = kSpectator;
  GameState.confirmationsOff = 0;
  ClearFrontImages();
  RebuildEventIndex();  // play starts from the events and the map as they are now
  ForgetMapAnswers();
  ResetEventScan();
  bool switched = false;
  if (!RunStartEvents(TriggerTitle, &r, &switched)) {
    if (r.status == kRunDecisionWait) NoteRunningEvent(&r);
    r.stopState = SubState;
    return r;
  }
  if (!switched) {
    // The spectator path of the title menu, then the new game and the opening events.
    GameState.playerGreatKing = kSpectator;
    GameState.cpuLevel = cpuLevel;
    GameState.showCpuBattles = 1;
    SetUpNewGame();
    GameState.confirmationsOff = 1;
    if (!RunStartEvents(TriggerOpening, &r, &switched)) {
      if (r.status == kRunDecisionWait) NoteRunningEvent(&r);
      r.stopState = SubState;
      return r;
    }
  }
  uint32_t start = switched ? SubState : kPlayMonthStart;
  SetMode(kModeGamePlay);
  SubState = start;
  return PlayMonths(months, r);
}

SpectatorRunResult ContinueSpectatorGame(uint32_t months) {
  HeadlessScope noDisplay;
  SpectatorRunResult r = {};
  PlayDecisionPending = false;
  EventYieldsInARow = 0;
  return PlayMonths(months, r);
}
