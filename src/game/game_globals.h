// The map-input results the rules read: the target of two-country commands.
#pragma once

#include <cstdint>

// Country picked on the map, chosen as a transport destination or invasion
// target; 0xFFFFFFFF (-1) when none.
extern uint32_t selectedCountry;

// While set, the turn loop draws no pulsing icon: staging sets it when it
// stops a flash, the turn loop clears it.
extern bool pulseSuppressed;
