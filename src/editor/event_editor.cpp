// The event editor: the event list, the line editor and the two choosers.
#include "editor/event_editor.h"

#include <cstdio>
#include <cstring>

#include "audio/audio.h"
#include "base/app_state.h"
#include "base/input.h"
#include "base/sjis.h"
#include "editor/editor_frame.h"
#include "editor/editor_screens.h"
#include "editor/event_screens.h"
#include "editor/line_dialogs.h"
#include "events/event_edit.h"
#include "events/line_detail_box.h"
#include "events/line_texts.h"
#include "gfx/screen.h"
#include "platform/platform.h"

uint32_t editedEvent = kNone;
uint32_t editedLine = kNone;
uint32_t eventClipboard = kNone;
EventLine lineClipboard{};
EventLine scratchLine{};
uint32_t modifyMode = 0;
uint32_t selectNext = 0;
uint32_t dialogIndex = 0;

namespace {

// Element ids of the event list (0x0380).
enum EventListElement : uint32_t {
  kEventIdField = 0,
  kEventNameShown = 1,
  kEventEditButton = 0,
  kEventCopyButton = 1,
  kEventPasteButton = 2,
};

constexpr uint32_t kNoHover = 0xFFFFFFFF;

// The dialog screens built over the line editor, in build order.
struct OpenScreen {
  uint32_t id, variant;
};
constexpr int kMaxOpenScreens = 16;
OpenScreen g_openScreens[kMaxOpenScreens];
int g_openCount = 0;

// The name field's text as typed (the desktop's UTF-8) kept across a rebuild
// of the line editor, so that a name typed before a dialog is not lost when
// the dialog closes, nor a character Shift-JIS cannot store turned into "?".
char g_pendingName[512];
bool g_keepPendingName = false;

// The chooser button under the mouse whose help the box shows.
uint32_t g_hoveredHelp = kNoHover;

bool EditingEvent() { return editedEvent < static_cast<uint32_t>(kEventCount); }
Event& CurrentEvent() { return Events[editedEvent]; }
bool IsScriptRow(uint32_t row) { return row >= 1 && row < static_cast<uint32_t>(kEventLineCount); }

// The kinds whose dialogs can edit an existing line.
bool KindAllowsModify(uint32_t kind) {
  return kind == LineKind::ShowText || kind == LineKind::Branch || kind == LineKind::Choices ||
         kind == LineKind::Staging;
}

void ShowControl(ControlHandle c, bool visible) {
  if (c != 0) Platform().ShowControl(c, visible);
}

void SetButtonText(uint32_t id, const char* text) {
  if (id < static_cast<uint32_t>(kControlSlots) && ButtonControls[id] != 0)
    Platform().SetControlText(ButtonControls[id], text);
}

// ---- event list

void FillEventList() {
  char number[8];
  for (int e = 0; e < kEventCount; ++e) {
    std::snprintf(number, sizeof number, "%03d", e);
    SetListCell(e, 0, number);
    char name[kNameSize + 1];
    std::memcpy(name, Events[e].name, kNameSize);
    name[kNameSize] = 0;
    SetListCell(e, 1, name);
  }
}

void ShowSelectedEvent() {
  if (!EditingEvent()) return;
  SetFieldNumber(kEventIdField, static_cast<int32_t>(editedEvent));
  char name[kNameSize + 1];
  std::memcpy(name, CurrentEvent().name, kNameSize);
  name[kNameSize] = 0;
  SetFieldText(kEventNameShown, name);
}

void PollEventList() {
  uint32_t row = TakeListSelection();
  if (row < static_cast<uint32_t>(kEventCount)) {
    editedEvent = row;
    editedLine = 0;
    ShowSelectedEvent();
  }
  bool selected = editedLine == 0 && EditingEvent();
  switch (TakePressedButton()) {
    case kEventEditButton:
      if (selected) {
        g_keepPendingName = false;
        SubState = kLineEditorBuild;
      }
      break;
    case kEventCopyButton:
      if (selected) {
        eventClipboard = editedEvent;
        EnableButton(kEventPasteButton, true);
      }
      break;
    case kEventPasteButton:
      if (selected && eventClipboard != kNone) {
        PasteEvent(eventClipboard, editedEvent);
        ShowSelectedEvent();
        SubState = kEventListFill;
      }
      break;
    case kButtonBackToMenu:
      SubState = kEditorMenuBuild;
      break;
    default:
      break;
  }
  ResetEditorInput();
}

// ---- line editor

void FillLineRow(int row) {
  const EventLine& line = CurrentEvent().lines[row];
  char number[8];
  std::snprintf(number, sizeof number, "%03d", row);
  SetListCell(row, 0, number);
  SetListCell(row, 1, RowLabel(line, row));
  SetListCell(row, 2, RowListText(line, row).c_str());
}

// A row chosen by a click or by the refill: the fields, the box and "修正".
void SelectLine(uint32_t row) {
  if (row >= static_cast<uint32_t>(kEventLineCount)) return;
  editedLine = row;
  const EventLine& line = CurrentEvent().lines[row];
  SetFieldNumber(kLineNumberField, static_cast<int32_t>(row));
  SetFieldText(kLineKindField, RowLabel(line, row));
  DrawDetailBox(RowDetail(line, row));
  EnableButton(kLineModifyButton, row != 0 && KindAllowsModify(line.kind));
}

// The name field's text (at most 49 bytes, whole characters) into the event.
// False, with nothing stored, while it holds a character Shift-JIS cannot store.
bool StoreEventName() {
  if (!EditingEvent()) return true;
  char text[256];
  if (!ReadTypedText(kEventNameField, text, sizeof text)) return false;
  Event& e = CurrentEvent();
  std::memset(e.name, 0, sizeof e.name);
  SjisCopy(e.name, sizeof e.name, text);
  return true;
}

void BuildLineEditor() {
  BuildEditorScreen(kScreenLineEditor);
  g_openCount = 0;
  g_hoveredHelp = kNoHover;
  if (g_keepPendingName) {
    SetFieldTextAsTyped(kEventNameField, g_pendingName);
  } else {
    char name[kNameSize + 1];
    std::memcpy(name, CurrentEvent().name, kNameSize);
    name[kNameSize] = 0;
    SetFieldText(kEventNameField, name);
  }
  g_keepPendingName = false;
  EnableButton(kLinePasteButton, false);
}

void FillLineEditor() {
  for (int row = 0; row < kEventLineCount; ++row) FillLineRow(row);
  uint32_t row = editedLine + selectNext;
  selectNext = 0;
  if (row >= static_cast<uint32_t>(kEventLineCount)) row = editedLine;
  if (ListViewControl != 0) Platform().ListSelectRow(ListViewControl, static_cast<int>(row));
  SelectLine(row);
}

// "編集" becomes "中止", the other line buttons and the kind field go while a
// chooser or dialog is open.
void EnterChooserState() {
  SetButtonText(kLineEditButton, "中止");
  for (uint32_t id = kLineDeleteButton; id <= kLineModifyButton; ++id) EnableButton(id, false);
  if (kLineKindField < static_cast<uint32_t>(kControlSlots)) ShowControl(EditControls[kLineKindField], false);
  g_hoveredHelp = kNoHover;
}

void OpenChooser(uint32_t screenId, uint32_t subState) {
  EnterChooserState();
  PushDialogScreen(screenId, 0);
  SubState = subState;
}

// Stays on the line editor (and any dialog open over it) while the name is refused.
void LeaveToEventList() {
  if (!StoreEventName()) return;
  g_openCount = 0;
  SubState = kEventListBuild;
}

void PollLineEditor() {
  uint32_t row = TakeListSelection();
  if (row < static_cast<uint32_t>(kEventLineCount)) SelectLine(row);
  Event& e = CurrentEvent();
  switch (TakePressedButton()) {
    case kLineEditButton:
      modifyMode = 0;
      if (editedLine == 0)
        OpenChooser(kScreenTriggerChooser, kTriggerChooserPoll);
      else if (IsScriptRow(editedLine))
        OpenChooser(kScreenKindChooser, kKindChooserPoll);
      break;
    case kLineDeleteButton:
      if (DeleteEventLine(e, editedLine)) SubState = kLineEditorFill;
      break;
    case kLineInsertButton:
      if (InsertEventLine(e, editedLine)) SubState = kLineEditorFill;
      break;
    case kLineCopyButton:
      if (IsScriptRow(editedLine)) {
        lineClipboard = e.lines[editedLine];
        EnableButton(kLinePasteButton, true);
      }
      break;
    case kLinePasteButton:
      if (PasteEventLine(e, editedLine, lineClipboard)) SubState = kLineEditorFill;
      break;
    case kLineModifyButton:
      if (IsScriptRow(editedLine) && KindAllowsModify(e.lines[editedLine].kind)) {
        modifyMode = 1;
        scratchLine = e.lines[editedLine];
        EnterChooserState();
        OpenLineDialog(scratchLine.kind);
      }
      break;
    case kButtonBack:
      LeaveToEventList();
      break;
    default:
      break;
  }
  ResetEditorInput();
}

// ---- choosers

// The help of the chooser button under the mouse, drawn when it changes.
void ShowHoveredHelp(bool triggers) {
  uint32_t hovered = HoveredControl;
  if (hovered == g_hoveredHelp) return;
  uint32_t id = hovered - kButtonIdBase - kChooserButtonBase;
  bool known = (hovered & 0xF000) == kButtonIdBase && hovered >= kButtonIdBase + kChooserButtonBase &&
               (triggers ? id <= TriggerBattleEnd : (id >= 1 && id <= 13) || id == LineKind::EndEvent);
  if (!known) return;  // the box keeps the last help while the mouse is elsewhere
  g_hoveredHelp = hovered;
  DrawHelpInBox(triggers ? TriggerHelp(id) : LineKindHelp(id));
}

// "中止" and "戻る" while a chooser or dialog is open. True when one was pressed.
bool TakeCancelOrBack() {
  if (PressedButton == kLineEditButton) {
    PressedButton = kNone;
    CloseLineDialogs();
    return true;
  }
  if (PressedButton == kButtonBack) {
    PressedButton = kNone;
    LeaveToEventList();
    return true;
  }
  return false;
}

void PollTriggerChooser() {
  ShowHoveredHelp(true);
  if (TakeCancelOrBack()) return;
  uint32_t button = TakePressedButton();
  if (button >= kChooserButtonBase && button - kChooserButtonBase <= static_cast<uint32_t>(TriggerBattleEnd)) {
    CurrentEvent().lines[0].kind = button - kChooserButtonBase;
    selectNext = 1;
    CloseLineDialogs();
  }
  ResetEditorInput();
}

void PollKindChooser() {
  ShowHoveredHelp(false);
  if (TakeCancelOrBack()) return;
  uint32_t button = TakePressedButton();
  uint32_t kind = button - kChooserButtonBase;
  if (button >= kChooserButtonBase && ((kind >= 1 && kind <= 13) || kind == LineKind::EndEvent)) {
    for (uint32_t k = 1; k <= LineKind::EndEvent; ++k)
      if (k != kind) EnableButton(kChooserButtonBase + k, false);
    if (modifyMode == 0) scratchLine = EventLine{};
    OpenLineDialog(kind);
  }
  ResetEditorInput();
}

}  // namespace

void PushDialogScreen(uint32_t screenId, uint32_t variant) {
  const ScreenElement* table = FindEditorScreen(screenId, variant);
  if (table == nullptr) return;
  BuildScreenTable(table, kBuildOnTop);
  if (g_openCount < kMaxOpenScreens) g_openScreens[g_openCount++] = {screenId, variant};
}

void ReplaceDialogScreen(uint32_t screenId, uint32_t variant) {
  // Only a dialog's question is replaced; the kind chooser under it stays.
  if (g_openCount > 0) {
    const OpenScreen& top = g_openScreens[g_openCount - 1];
    if (top.id >= kScreenDialogFirst && top.id <= kScreenDialogLast) {
      const ScreenElement* table = FindEditorScreen(top.id, top.variant);
      if (table != nullptr) BuildScreenTable(table, kBuildRemoveQuietly);
      --g_openCount;
    }
  }
  PushDialogScreen(screenId, variant);
}

void CloseLineDialogs() {
  // Remove the dialog controls, then build the line editor again: its buttons,
  // label and kind field come back as they were, "貼付" disabled.
  for (int i = g_openCount - 1; i >= 0; --i) {
    const ScreenElement* table = FindEditorScreen(g_openScreens[i].id, g_openScreens[i].variant);
    if (table != nullptr) BuildScreenTable(table, kBuildRemoveQuietly);
  }
  g_openCount = 0;
  GetFieldTextAsTyped(kEventNameField, g_pendingName, sizeof g_pendingName);
  g_keepPendingName = true;
  SubState = kLineEditorBuild;
}

void CommitScratchLine() {
  if (!EditingEvent() || editedLine >= static_cast<uint32_t>(kEventLineCount)) return;
  CurrentEvent().lines[editedLine] = scratchLine;
  if (editedLine + 1 < static_cast<uint32_t>(kEventLineCount)) selectNext = 1;
  CloseLineDialogs();
}

int EventEditorStep() {
  // A line editor state without an event (an entry by sub-state alone) goes to the list.
  if (SubState >= kLineEditorBuild && !EditingEvent()) SubState = kEventListBuild;
  switch (SubState) {
    case kEventListBuild:
      BuildEditorScreen(kScreenEventList);
      EnableButton(kEventPasteButton, false);
      editedLine = kNone;
      eventClipboard = kNone;
      SubState = kEventListFill;
      break;
    case kEventListFill:
      FillEventList();
      if (editedLine == 0 && EditingEvent() && ListViewControl != 0)
        Platform().ListSelectRow(ListViewControl, static_cast<int>(editedEvent));
      SubState = kEventListPoll;
      break;
    case kEventListPoll:
      PollEventList();
      break;
    case kLineEditorBuild:
      BuildLineEditor();
      SubState = kLineEditorFill;
      break;
    case kLineEditorFill:
      FillLineEditor();
      SubState = kLineEditorPoll;
      break;
    case kLineEditorPoll:
      PollLineEditor();
      break;
    case kTriggerChooserPoll:
      PollTriggerChooser();
      break;
    case kKindChooserPoll:
      PollKindChooser();
      break;
    default:
      if (SubState >= kLineDialogFirst && SubState <= kLineDialogLast) {
        // Leaving a dialog by "中止" or "戻る" ends a "テスト" of its music too.
        if (TakeCancelOrBack())
          StopAllSound();
        else
          StepLineDialog();
      } else {
        SubState = kEventListBuild;
      }
      break;
  }
  return 1;
}
