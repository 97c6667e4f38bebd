// The event editor: the event list with copy and paste of whole events
// (screen 0x0380), the line editor of one event (0x0381) with the trigger and
// kind choosers (0x0382, 0x0383), and the state the line dialogs share.
#pragma once

#include <cstdint>

#include "scenario/tables.h"

// ---- editor state (globals of the editor mode; not saved)
extern uint32_t editedEvent;  // event being edited; 0xFFFF = none
extern uint32_t editedLine;  // selected row of the line editor; on the event list 0 = an event is selected, 0xFFFF none
extern uint32_t eventClipboard;  // event last copied on the list; 0xFFFF = nothing copied
extern EventLine lineClipboard;  // line last copied in the line editor
extern EventLine scratchLine;    // the line a dialog is building
extern uint32_t modifyMode;      // 1: the dialog edits the existing line ("修正"), 0: builds a new one
extern uint32_t selectNext;      // 1 after a line was stored: the next row is selected at the refill
extern uint32_t dialogIndex;     // running counter within a dialog

// Sub-states of the events family (0x800..0x9FF).
enum EventEditorSubState : uint32_t {
  kEventListBuild = 0x800,
  kEventListFill = 0x801,
  kEventListPoll = 0x802,
  kLineEditorBuild = 0x810,
  kLineEditorFill = 0x811,
  kLineEditorPoll = 0x812,
  kTriggerChooserPoll = 0x820,
  kKindChooserPoll = 0x830,
  kLineDialogFirst = 0x900,  // the kinds' dialogs (line_dialogs.h)
  kLineDialogLast = 0x9FF,
};

// Element ids of the line editor (0x0381).
enum LineEditorElement : uint32_t {
  kEventNameField = 0,  // "イベント名"
  kLineNumberField = 1,
  kLineKindField = 2,
  kLineEditButton = 0x10,  // "編集", "中止" while a chooser or dialog is open
  kLineDeleteButton = 0x11,
  kLineInsertButton = 0x12,
  kLineCopyButton = 0x13,
  kLinePasteButton = 0x14,
  kLineModifyButton = 0x15,
  kChooserButtonBase = 0x20,  // trigger and kind buttons: 0x20 + value
};

// Runs the events family's sub-state once. Returns 1.
int EventEditorStep();

// For the dialogs: the last answer copies scratchLine into line editedLine
// and closes the dialog; closing without storing is "中止".
void CommitScratchLine();
void CloseLineDialogs();
// Builds a dialog screen over the line editor and remembers it, so that
// closing removes it again.
void PushDialogScreen(uint32_t screenId, uint32_t variant);
// Removes the dialog's question screen on top (never a chooser) and builds
// screenId/variant in its place.
void ReplaceDialogScreen(uint32_t screenId, uint32_t variant);
// The dialog screens of the kinds (0x0390..0x039F).
constexpr uint32_t kScreenDialogFirst = 0x0390;
constexpr uint32_t kScreenDialogLast = 0x039F;
