// The game-play mode: the month-by-month turn loop, battles, unification and the spectator's pause menu.
#pragma once

#include <cstdint>

// Sub-states of the turn loop that other parts name.
enum PlayState : uint32_t {
  kPlayMonthStart = 0,
  kPlayTurnStart = 0x10,
  kPlayCommandMenu = 0x1000,
  kPlayTurnEnd = 0x3000,
  kPlayNextCountry = 0x3010,
  kPlayUnification = 0x3011,
  kPlayBattle = 0x4000,
  kPlayPause = 0xF000,
};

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
