// The input state: what the window and its controls reported since a mode
// step last looked. Backends only record input here; mode steps read it, act
// on it and reset it.
#pragma once

#include <cstdint>

#include "base/none.h"

struct IntPoint {
  int x;
  int y;
};

extern IntPoint MousePos;        // last mouse move; (-1, -1) after ClearMousePos
extern uint32_t ClickTick;       // tick of the pending press; 0xFFFFFFFF = none
extern IntPoint ClickPos;        // position of the pending press; (-1, -1) = none
extern bool DoubleClick;         // the pending press is the second click of a double click
extern uint32_t RightClickTick;  // tick of the right press; 0 = none
extern uint32_t RepeatTick;      // auto-repeat deadline of the choice panel's +/- buttons
extern uint32_t PressedButton;   // element id of the clicked button or radio; 0xFFFF = none
extern uint32_t EditedField;     // element id of the field the user is editing; 0xFFFF = none
extern uint32_t ListSelection;   // list row hit by a click; 0xFFFF = none
extern bool ListSelectionByKey;  // ListSelection came from the keyboard in the list, not a click
extern uint32_t HoveredControl;  // full id (with range bits) of the control under the mouse
extern uint32_t TabControl;      // full id of the control in which Tab was typed; 0xFFFF = none
// Space or Escape typed on the drawn screen (not in a control): the
// spectator's pause at the next step; a spectator game takes it, anything else
// drops it.
extern bool PauseKeyPressed;
// Undo (Ctrl+Z) or redo (Ctrl+Y, Ctrl+Shift+Z) typed anywhere in the window,
// and the full id of the control that had the focus (0: the drawn screen).
// The editor takes it and drops one left pending when it builds its menu.
enum HistoryKeyPress : uint32_t { kHistoryKeyNone = 0, kHistoryKeyUndo = 1, kHistoryKeyRedo = 2 };
extern uint32_t HistoryKey;
extern uint32_t HistoryKeyControl;

constexpr uint32_t kNoClick = 0xFFFFFFFFu;

// Control-id ranges: the low 12 bits are the element id of the screen table.
constexpr uint32_t kListViewId = 0x1000;
constexpr uint32_t kEditIdBase = 0x2000;
constexpr uint32_t kButtonIdBase = 0x3000;
constexpr uint32_t kNotifyEditUpdate = 0x400;  // "the text is about to change"
constexpr uint32_t kNotifyEditChange = 0x300;  // "the text has changed": not recorded

void ClearMousePos();
void ClearClick();
// Puts every input variable back to its start value.
void ResetInput();

// Recording entry points, called by the backends for what the window reports;
// tick is the platform tick count at the press.
void RecordMouseMove(int x, int y);
void RecordLeftDown(int x, int y, uint32_t tick);
void RecordLeftDoubleClick(int x, int y, uint32_t tick);
void RecordLeftUp();
void RecordRightDown(uint32_t tick);
// A command from a control: the full control id and its notification code.
void RecordCommand(uint32_t controlId, uint32_t notification);
// A click on the list view that hit a row (not the empty space below the rows).
void RecordListClick(int row);
// The list's selection moved to row by the keyboard (arrows, page keys, Home, End).
void RecordListKey(int row);
void RecordControlHover(uint32_t controlId);
void RecordControlTab(uint32_t controlId);
void RecordPauseKey();
void RecordHistoryKey(bool redo, uint32_t controlId);
