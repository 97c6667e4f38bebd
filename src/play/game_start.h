// Game start (mode 0x100): the title screen with the scenario's map and title
// events, the title menu, the great-king choice, the CPU level and battle
// display questions, the new game and the opening events.
#pragma once

#include <cstdint>

#include "game/play_states.h"  // the mode's sub-states (kStart...)

// The window title of a scenario without a title.
extern const char* const kProductTitle;

// One step of the game-start mode.
int GameStartStep();
