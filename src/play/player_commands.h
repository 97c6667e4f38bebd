// The player's side of the turn loop: the command menu (0x1000) with the
// politics, military, information, function and diplomacy dialogues, and the
// interactive battle in which the player chooses every day's plan.
#pragma once

#include <cstdint>

#include "game/play_states.h"  // the dialogues' sub-states (kCmd...)

// One pass of the player's dialogues (sub-states 0x1000..0x1FFF other than
// the turn loop's two "確認" waits).
void StepPlayerCommand();

// The interactive battle. StartPlayerBattle is called once the battle has
// begun (forces taken out): true when a person fights it (the attacking or
// the defending country is the player's and not delegated); it then shows
// the day's plans and the battle continues at kPlayBattleDay through StepPlayerBattle.
bool StartPlayerBattle();
// kPlayBattleDay (the battle screen and its question) and kPlayBattleDayWait (the plan chosen);
// false when the running battle is not the player's.
bool StepPlayerBattle();
// The running battle is fought by a person.
extern bool playerBattle;
