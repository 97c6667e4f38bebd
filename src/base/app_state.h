// Process-wide state: the current mode and its sub-state, the shared wait
// deadline and fade level, the data folder.
#pragma once

#include <cstdint>

enum ModeValue : uint32_t {
  kModeMainMenu = 0x000,
  kModeGameStart = 0x100,
  kModeGamePlay = 0x200,
  kModeEditor = 0x300,
};

// The folder every resource, save and variable path is formed from; ends in
// "/". At start-up the working directory, later the open scenario's folder.
extern char ProgramFolder[260];
extern uint32_t Mode;
extern uint32_t SubState;
extern bool TitleShown;
extern uint32_t WaitUntil;  // tick-count deadline shared by the modes' timed steps
extern uint32_t FadeLevel;  // current step of a fade, shared by the modes

// Stores the mode and sets SubState to 0. A caller that wants the mode to
// begin at a later state stores it into SubState right after this call.
void SetMode(uint32_t mode);
