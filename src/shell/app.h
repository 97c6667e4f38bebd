// The application shell: the mode dispatch, start-up and shutdown, the main loop.
#pragma once

#include <cstdint>

#include "base/app_state.h"

// Calls the current mode's step once: nonzero to go on, 0 to end the program.
// A mode value outside the table does nothing and goes on.
int RunModeStep();

// The main menu's step (the other modes' steps are declared by their folders:
// play/game_start.h, play/game_play.h, editor/editor_menu.h).
int MainMenuStep();

// Start-up (after the single-instance check) and shutdown, in their fixed orders.
int Initialise();
int Shutdown();

// The main loop: all pending window events, then one mode step, the media
// poll while MCI music plays, and a 1 ms sleep, until the window closes or a
// step returns 0. maxPasses bounds the idle passes for tests (returns 1 when
// the bound was reached, 0 when the loop ended).
int RunMainLoop(uint64_t maxPasses = UINT64_MAX);
// Set by the desktop program: the main loop then shows in a message box, once
// each, what the user must know (no sound device, no soundfont, a picture of
// the scenario that cannot be read; platform/notices.h).
extern bool ShowUserNotices;

// Initialise, the main loop and Shutdown, with the platform backend already
// installed. Returns the process exit code.
int RunProgram();
