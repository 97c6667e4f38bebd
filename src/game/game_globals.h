// The map-input results the rules read: the target of two-country commands.
#pragma once

#include <cstdint>

// Country picked on the map, chosen as a transport destination or invasion
// target; 0xFFFFFFFF (-1) when none.
extern uint32_t selectedCountry;

// While set, the turn loop draws no pulsing icon: staging sets it when it
// stops a flash, the turn loop clears it.
extern bool pulseSuppressed;
// Whether the acting country was delegated when its turn began: delegating
// the acting country from its own function menu takes effect from its next
// turn, so this turn stays under the player's commands.
extern bool actingDelegatedThisTurn;
