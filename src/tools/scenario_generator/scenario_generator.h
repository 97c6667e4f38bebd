// A generated scenario for tests and benchmarks: countries on a grid joined by routes, great kings and kings.
#pragma once

#include <cstdint>

// ResetScenario, then `countries` placed countries (at most 100) on a 10-wide
// grid, each joined to its right and lower neighbours, `greatKings` great kings
// (characters 1..greatKings) each holding a contiguous band of countries with
// its capital first, kings 101.. for the other countries, abilities and
// resources drawn from a small generator of its own (not Rand()) with `seed`.
// The default harvest and tax events stay.
void GenerateScenario(int countries, int greatKings, uint32_t seed);
