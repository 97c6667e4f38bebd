// Process-wide state of the application shell: the current mode and its
// sub-state, the shared wait deadline and fade level, the data folder.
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

// Calls the current mode's step once: nonzero to go on, 0 to end the program.
// A mode value outside the table does nothing and goes on.
int RunModeStep();

// The steps of the four modes.
int MainMenuStep();
int GameStartStep();
int GamePlayStep();
int EditorStep();

// Start-up (after the single-instance check) and shutdown, in their fixed orders.
int Initialise();
int Shutdown();

// The main loop: all pending window events, then one mode step, the media
// poll while MCI music plays, and a 1 ms sleep, until the window closes or a
// step returns 0. maxPasses bounds the idle passes for tests (returns 1 when
// the bound was reached, 0 when the loop ended).
int RunMainLoop(uint64_t maxPasses = UINT64_MAX);

// Initialise, the main loop and Shutdown, with the platform backend already
// installed. Returns the process exit code.
int RunProgram();

// StopAllSound: both music paths stopped, no current BGM, MusicState 0.
void StopAllSound();
