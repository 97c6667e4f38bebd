// Storage of the map-input results the rules read.
#include "game/game_globals.h"

uint32_t selectedCountry = 0xFFFFFFFFu;
bool pulseSuppressed = false;
bool actingDelegatedThisTurn = false;
