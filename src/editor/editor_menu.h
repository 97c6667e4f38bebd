// The scenario editor (mode 0x300): its shared state and the editor menu with
// the file commands.
#pragma once

#include <cstdint>

// The record being edited on the current screen (0xFFFF = none) and the page
// of paged screens.
extern uint32_t EditorSelection;
extern uint32_t EditorPage;

// One step of the editor mode.
int EditorStep();

// The side panel's check: shown only for a loaded page titled "CM" while online.
void PollSidePanel();
