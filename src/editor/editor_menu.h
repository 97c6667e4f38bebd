// The scenario editor (mode 0x300): the editor menu with the file commands.
// The state and conventions shared by every editor screen are in
// editor_frame.h.
#pragma once

#include "editor/editor_frame.h"

// One step of the editor mode.
int EditorStep();

// The program is closing (its window closed or a quit signal): a test play is
// ended, and an editor that was open is left as "タイトルに戻る" leaves it,
// its recovery file removed.
void LeaveEditorOnQuit();

// The side panel's check: shown only for a loaded page titled "CM" while online.
void PollSidePanel();

// Greys out "元に戻す" and "やり直し" when there is nothing to undo or redo.
void ShowHistoryButtons();
