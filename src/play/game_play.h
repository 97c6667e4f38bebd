// The game-play mode: the month-by-month turn loop, battles, unification and the spectator's pause menu.
#pragma once

#include <cstdint>

#include "game/play_states.h"

// Sub-states of the turn loop that other parts name.

// Step 8 of the game start: a new game from the scenario's start date.
void SetUpNewGame();

// While set, the acting country's icon does not pulse (an event that ended a
// blink sets it; the next turn start clears it).
// PlayMusicFor (group 0x10 title, 0x20 ending, 0x40 turn, 0x50 battle) when a
// display is attached.
void RequestMusic(uint32_t group, uint32_t country);
// One pass of the game-play sub-state machine (GamePlayStep without the mode checks).
void StepGamePlay();
// One step of the game-play mode.
int GamePlayStep();
// The next acting country (0x3010): order, month change and unification test.
void NextCountry();
// The lowest-index placed country, or -1.
int LowestPlacedCountry();
