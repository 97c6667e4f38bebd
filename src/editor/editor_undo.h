// Undo and redo in the editor: every pass of the editor records what the
// user's input changed in the scenario tables (edit_history.h), the keys and
// the menu's buttons step through that history, and the screen on show, the
// event index and the map's answers are brought up to date after each step.
#pragma once

#include <cstdint>

// What a pass of the editor started from; EditorStep takes it before the
// screen's step and hands it to EndEditorPass after it.
struct EditorPass {
  bool input;         // the user did something the screen may act on
  uint64_t mergeKey;  // nonzero: only a field was typed in
  uint32_t subState, selection;
  uint32_t editedField;
};
EditorPass BeginEditorPass();
void EndEditorPass(const EditorPass& pass);

// Takes Ctrl+Z / Ctrl+Y (HistoryKey): typed text of a field not yet stored is
// undone by the field itself, anything else steps through the scenario's
// history. Returns true when a key was taken (the pass is over then).
bool TakeHistoryKey();

// One step back or forward, as the menu's buttons do. False when there was
// nothing to undo or redo, or the screen on show does not allow it (a line
// dialog or chooser of the event editor is open).
bool UndoEditorChange();
bool RedoEditorChange();

// Starts the history on the scenario just opened or created, and forgets it
// when the editor is left.
void StartEditorHistory();
void StopEditorHistory();
