// Game start (mode 0x100): the title screen with the scenario's map and title
// events, the title menu, the great-king choice, the CPU level and battle
// display questions, the new game and the opening events.
#pragma once

#include <cstdint>

// Sub-states of the game-start mode.
enum GameStartState : uint32_t {
  kStartTitle = 0x00,
  kStartTitleEvents = 0x01,
  kStartTitleEventWait = 0x02,
  kStartMenu = 0x10,
  kStartMenuWait = 0x11,
  kStartGreatKing = 0x12,
  kStartGreatKingPick = 0x13,
  kStartConfirm = 0x14,
  kStartNewGame = 0x16,
  kStartOpeningEvents = 0x17,
  kStartOpeningEventWait = 0x18,
  kStartLoadMenu = 0x19,
  kStartLoadWait = 0x1A,
  kStartCpuLevel = 0x1B,
  kStartCpuLevelWait = 0x1C,
  kStartBattleDisplay = 0x1D,
  kStartBattleDisplayWait = 0x1E,
};

// The event runner that the title and opening events go through. The events
// subsystem installs its runner here; while a member is null no event of
// that trigger point runs (the title menu, or play, follows at once).
struct EventRunnerHooks {
  void (*resetScan)();                  // ResetEventScan
  bool (*startNext)(uint32_t trigger);  // StartNextEvent: false when none is left
  bool (*step)();                       // StepEvent: true when the event finished
  void (*clearPictures)();              // empties the ten event picture slots
};
extern EventRunnerHooks EventRunner;

// The window title of a scenario without a title.
extern const char* const kProductTitle;
