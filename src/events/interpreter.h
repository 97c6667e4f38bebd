// The event interpreter: the run state, the scan of a trigger point, stepping and waiting, and the line kinds.
#pragma once

#include <cstdint>

#include "events/staging.h"
#include "scenario/tables.h"

enum WaitCode : uint8_t {
  kWaitNone = 0,
  kWaitConfirm = 1,
  kWaitChoices = 7,
  kWaitSlider = 0x20,
  kWaitMapPick = 0x21,
  kWaitTransport = 0x22,
  kWaitFunctionMenu = 0x23,
};

struct EventRunStateRecord {
  uint32_t currentEvent;  // 200 or more: none left
  uint32_t currentLine;   // 250 or more: the event has ended
  uint8_t waitCode;
  uint8_t flashActive;
  uint8_t flashFlags[kCountryCount];
  uint32_t stageStep;   // timed effects and the steps of command dialogs
  uint32_t stageTimer;  // tick count of the next timed step
  uint32_t rollOffset;
  uint32_t* inputTarget;                         // where a slider's value or a map pick goes
  FrontImageSlot frontImages[kFrontImageCount];  // pictures shown over the map
};
extern EventRunStateRecord EventRunState;
// The event most recently started (by a trigger point or an event jump), for
// reports of a run that made no progress; 0xFFFFFFFF before any.
extern uint32_t LastStartedEvent;

void ResetEventScan();

// The game in a save slot (0..4) with the runner's current event, and back:
// a load restarts the runner at the saved event. 1 on success.
int SaveGameSlot(int slot);
int LoadGameSlot(int slot);

// Selects the next event of that trigger kind from currentEvent upwards; runs nothing.
bool StartNextEvent(uint32_t triggerKind);
// One pass of the running event; true when it finished (currentEvent has then advanced).
bool StepEvent();
// Runs lines until the event waits, ends or has run kEventLinesPerPass lines
// in this pass; false while it waits or has yielded. A yield changes nothing
// the scenario sees: the next pass goes on at the same line, so an event that
// loops without waiting keeps the window responsive instead of hanging it.
bool RunEventLines();
constexpr uint32_t kEventLinesPerPass = 10000;
constexpr uint32_t kEventPassMs = 50;  // nor longer than this by the tick count
// Passes in a row in which the running event used up its lines without
// waiting or ending (a headless run takes a long row as an event that loops).
extern uint32_t EventYieldsInARow;

// The line being run or waited on (null when the run state points outside the table).
EventLine* CurrentEventLine();

// Runs a whole trigger point the way the game-play states do, with the two
// states scan and wait of the caller's machine: returns true when the trigger
// point is over (no event left), false while an event waits or when an event
// changed SubState (the caller checks SubState).
bool RunTriggerPoint(uint32_t triggerKind, uint32_t scanState, uint32_t waitState);

// ---- game commands (kinds 3, 4, 5, 10, 11, 12)
void RunSetAlliance(const EventLine& line);
void RunRegionParameters(const EventLine& line);
void RunCountryParameters(const EventLine& line);
void RunCharacterParameters(const EventLine& line);
void RunGameSetting(const EventLine& line);
// false when the line waits (a dialog) or when it ends the event (*ended set).
bool RunExecuteCommand(const EventLine& line, bool* ended);
// The transport dialog and the function menu of events, one pass each; true
// when the dialog is over and the event goes on.
bool StepEventTransport();
bool StepEventFunctionMenu();
