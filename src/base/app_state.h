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

// Room for a path of this system (PATH_MAX). The stored formats limit what
// their files hold to 259 bytes; where the files themselves lie is not limited
// by that.
constexpr int kPathSize = 4096;

// The folder every resource, save and variable path is formed from; ends in
// "/". At start-up the working directory, later the open scenario's folder.
extern char ProgramFolder[kPathSize];
extern uint32_t Mode;
extern uint32_t SubState;
extern bool TitleShown;
extern uint32_t WaitUntil;  // tick-count deadline shared by the modes' timed steps
extern uint32_t FadeLevel;  // current step of a fade, shared by the modes

// Stores the mode and sets SubState to 0. A caller that wants the mode to
// begin at a later state stores it into SubState right after this call.
void SetMode(uint32_t mode);

// ---- the main loop's idle wait
// A step that has nothing to do before the next window event calls
// IdleUntilInput(); one that has nothing to do before a tick count calls
// IdleUntil(tick). WakeBy(tick) asks for a pass by that tick without saying
// that the step is idle (the pulse of the acting country). After a pass in
// which a step said it is idle and Mode and SubState stayed as they were, the
// loop sleeps until the next window event or the earliest tick asked for;
// after any other pass it sleeps 1 ms, as it always has.
void IdleUntilInput();
void IdleUntil(uint32_t tick);
void WakeBy(uint32_t tick);
// For the loop, after a pass: how many milliseconds it may sleep from now
// (1 .. longest), and the requests cleared for the next pass.
uint32_t TakeIdleWait(uint32_t now, bool progressed, uint32_t longest);
