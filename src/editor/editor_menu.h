// The scenario editor (mode 0x300): the editor menu with the file commands.
// The state and conventions shared by every editor screen are in
// editor_frame.h.
#pragma once

#include "editor/editor_frame.h"

// One step of the editor mode.
int EditorStep();

// The side panel's check: shown only for a loaded page titled "CM" while online.
void PollSidePanel();

// Greys out "元に戻す" and "やり直し" when there is nothing to undo or redo.
void ShowHistoryButtons();
