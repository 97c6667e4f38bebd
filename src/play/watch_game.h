// A spectator game played without a display or a person: what hmdtool simulate and the tests run.
#pragma once

#include <cstdint>

enum SpectatorRunStatus : int {
  kRunReachedMonths = 0,  // stopped at the arrival in sub-state 0 after the asked number of month changes
  kRunUnified = 1,        // stopped at sub-state 0x3011, before the ending events
  kRunDecisionWait = 2,   // an event waited for a decision (choice, slider, map pick, dialog)
  kRunNoProgress = 3,     // more than 1,000,000 steps within one month
  kRunLeftPlay = 4,       // the game-play mode was left (an event's title or load)
};

struct SpectatorRunResult {
  int status;
  uint32_t monthChanges;  // arrivals at sub-state 0 with a new month passed before the stop
  uint32_t stopState;     // the sub-state where the run stopped
  uint32_t event, line;   // the event (and line) running when a run failed
  uint64_t steps;         // game-play steps taken
};

// With the scenario and persistent variables loaded and the random generator
// seeded: runs the title events, takes the spectator path (cpuLevel, battles
// between CPUs not shown), sets up the new game, turns confirmations off, runs
// the opening events and then the turn loop until `months` month changes have
// happened (0: the first arrival, before the first month-start events) or the
// continent is unified. GameState.resumeState is set to the stop sub-state.
SpectatorRunResult RunSpectatorGame(uint32_t cpuLevel, uint32_t months);

// Continues a running game for `months` more month changes (the rules alone
// for the benchmarks): the turn loop from the current sub-state.
SpectatorRunResult ContinueSpectatorGame(uint32_t months);
