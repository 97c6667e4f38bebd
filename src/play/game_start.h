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
  kStartPlay = 0x1F,  // the opening is over: on to play
};

// The window title of a scenario without a title.
extern const char* const kProductTitle;

// One step of the game-start mode.
int GameStartStep();
