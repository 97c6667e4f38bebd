// Recording of window input into the input globals.
#include "base/input.h"

IntPoint MousePos{-1, -1};
uint32_t ClickTick = kNoClick;
IntPoint ClickPos{-1, -1};
bool DoubleClick = false;
uint32_t RightClickTick = 0;
uint32_t RepeatTick = 0;
uint32_t PressedButton = kNone;
uint32_t EditedField = kNone;
uint32_t ListSelection = kNone;
bool ListSelectionByKey = false;
uint32_t HoveredControl = 0;
uint32_t TabControl = kNone;
bool PauseKeyPressed = false;
uint32_t HistoryKey = kHistoryKeyNone;
uint32_t HistoryKeyControl = 0;

void ClearMousePos() { MousePos = {-1, -1}; }

void ClearClick() {
  ClickTick = kNoClick;
  ClickPos = {-1, -1};
  DoubleClick = false;
  RightClickTick = 0;
  RepeatTick = 0;
}

void ResetInput() {
  ClearMousePos();
  ClearClick();
  PressedButton = kNone;
  EditedField = kNone;
  ListSelection = kNone;
  ListSelectionByKey = false;
  HoveredControl = 0;
  TabControl = kNone;
  PauseKeyPressed = false;
  HistoryKey = kHistoryKeyNone;
  HistoryKeyControl = 0;
}

// Positions arrive as the unsigned 16-bit halves of a position word, so a
// position left of or above the client area reads as a large value.
void RecordMouseMove(int x, int y) { MousePos = {x & 0xFFFF, y & 0xFFFF}; }

void RecordLeftDown(int x, int y, uint32_t tick) {
  ClickTick = tick;
  ClickPos = {x & 0xFFFF, y & 0xFFFF};
}

void RecordLeftDoubleClick(int x, int y, uint32_t tick) {
  DoubleClick = true;
  RecordLeftDown(x, y, tick);
}

void RecordLeftUp() { ClearClick(); }

void RecordRightDown(uint32_t tick) { RightClickTick = tick; }

void RecordCommand(uint32_t controlId, uint32_t notification) {
  if ((controlId & 0xF000) == kEditIdBase) {
    if (notification == kNotifyEditUpdate) EditedField = controlId & 0xFFF;
  } else if ((controlId & 0xF000) == kButtonIdBase) {
    PressedButton = controlId & 0xFFF;
  }
}

void RecordListClick(int row) {
  if (row < 0) return;
  ListSelection = static_cast<uint32_t>(row);
  ListSelectionByKey = false;
}

void RecordListKey(int row) {
  if (row < 0) return;
  ListSelection = static_cast<uint32_t>(row);
  ListSelectionByKey = true;
}

void RecordControlHover(uint32_t controlId) { HoveredControl = controlId; }
void RecordControlTab(uint32_t controlId) { TabControl = controlId; }
void RecordPauseKey() { PauseKeyPressed = true; }

void RecordHistoryKey(bool redo, uint32_t controlId) {
  HistoryKey = redo ? kHistoryKeyRedo : kHistoryKeyUndo;
  HistoryKeyControl = controlId;
}
