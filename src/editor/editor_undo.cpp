// Undo and redo in the editor: what a pass changed becomes a step of the
// history, the keys and buttons step through it, and the screen follows.
#include "editor/editor_undo.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/input.h"
#include "editor/character_editor.h"
#include "editor/edit_history.h"
#include "editor/editor_frame.h"
#include "editor/editor_menu.h"
#include "editor/event_editor.h"
#include "editor/formula_cpu_editor.h"
#include "editor/map_editor.h"
#include "editor/music_settings.h"
#include "editor/settings_editor.h"
#include "game/rules.h"
#include "gfx/screen.h"
#include "platform/platform.h"
#include "scenario/tables.h"

namespace {

// Fields holding text the user typed that no table holds yet (a form read on
// leaving, or an edit the screen refused): Ctrl+Z there is the field's own.
bool g_typed[kControlSlots];

void ForgetTypedFields() { std::memset(g_typed, 0, sizeof g_typed); }

// The typed texts kept across an undo: written back into their fields once
// the screen has been shown again from the tables (at the end of the first
// pass in g_keptPoll), so that an undo takes back stored changes only.
struct KeptText {
  uint32_t field;
  std::string text;
};
std::vector<KeptText> g_kept;
uint32_t g_keptPoll = kNone;

void KeepTypedTexts() {
  g_kept.clear();
  g_keptPoll = kNone;
  for (uint32_t f = 0; f < static_cast<uint32_t>(kControlSlots); ++f) {
    if (!g_typed[f] || EditControls[f] == 0) continue;
    // As typed: a character Shift-JIS cannot hold stays for the user to mend.
    char text[1024];
    GetFieldTextAsTyped(f, text, sizeof text);
    g_kept.push_back({f, text});
  }
}

void DropKeptText(uint32_t field) {
  for (size_t i = 0; i < g_kept.size(); ++i) {
    if (g_kept[i].field == field) {
      g_kept.erase(g_kept.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void RestoreKeptTexts() {
  for (const KeptText& k : g_kept) {
    if (EditControls[k.field] == 0) continue;
    SetFieldTextAsTyped(k.field, k.text.c_str());
    g_typed[k.field] = true;
  }
  g_kept.clear();
  g_keptPoll = kNone;
}

bool InRange(uint32_t v, uint32_t first, uint32_t last) { return v >= first && v <= last; }

// A chooser or a line dialog over the line editor: its question is open,
// and the tables are not stepped under it.
bool HistoryHeldBack() {
  return SubState == kTriggerChooserPoll || SubState == kKindChooserPoll ||
         InRange(SubState, kLineDialogFirst, kLineDialogLast);
}

// The screen on show, once the tables changed under it: the sub-state that
// shows them again (build or fill, keeping the selection), or the same
// sub-state for screens that show nothing of the tables. Returns the poll
// state the screen comes back to (kNone: it is shown again at once).
uint32_t ShowTablesAgain(const char (&eventNameBefore)[kNameSize]) {
  uint32_t s = SubState;
  if (s == kEditorMenuPoll) {
    ShowHistoryButtons();
    return kNone;
  }
  if (InRange(s, kCharactersFill, kCharactersPoll)) {
    SubState = kCharactersFill;
    return kCharactersPoll;
  }
  if (InRange(s, kMapEditorRedraw, kMapEditorInput)) {
    ReshowMapEditor();
    return kNone;
  }
  if (InRange(s, kEditorCountries + 1, kEditorCountries + 2)) {
    SubState = kEditorCountries + 1;
    return kEditorCountries + 2;
  }
  if (InRange(s, kSettingsFields, kSettingsPoll)) {
    SubState = kSettingsFields;
    return kSettingsPoll;
  }
  if (InRange(s, kMusicSettingsFill, kMusicSettingsPoll)) {
    SubState = kMusicSettingsFill;
    return kMusicSettingsPoll;
  }
  if (s == kFormulasPoll) {
    SubState = kFormulasBuild;
    return kFormulasPoll;
  }
  if (InRange(s, kEventListFill, kEventListPoll)) {
    SubState = kEventListFill;
    // The poll shows the selected event's id and name again.
    if (editedLine == 0 && editedEvent < static_cast<uint32_t>(kEventCount)) ListSelection = editedEvent;
    return kEventListPoll;
  }
  if (InRange(s, kLineEditorFill, kLineEditorPoll) && editedEvent < static_cast<uint32_t>(kEventCount)) {
    // The rows again; the name field only when the step changed the name,
    // so that a name being typed stays.
    const char* name = Events[editedEvent].name;
    if (std::memcmp(name, eventNameBefore, kNameSize) != 0) {
      char text[kNameSize + 1];
      std::memcpy(text, name, kNameSize);
      text[kNameSize] = '\0';
      SetFieldText(kEventNameField, text);
      DropKeptText(kEventNameField);
    }
    SubState = kLineEditorFill;
    return kLineEditorPoll;
  }
  if (s == kNamesPoll) {
    SubState = kNamesBuild;
    return kNamesPoll;
  }
  if (s == kMaximaPoll) {
    SubState = kMaximaBuild;
    return kMaximaPoll;
  }
  if (s >= kCpuScreenBase && s <= kEditorCpuThinking + 0xFF && (s - kCpuScreenBase) % 0x10 == 1) {
    SubState = s - 1;
    return s;
  }
  // The face picker, the resource screens and the CPU menu show nothing the
  // tables hold; a build state is about to show them anyway.
  return kNone;
}

// After a step of the history: what is derived from the tables, then the
// screen.
void AfterHistoryStep(uint32_t tables, const char (&eventNameBefore)[kNameSize]) {
  if (tables & kEditedEvents) RebuildEventIndex();
  if (tables & kEditedCountries) ForgetMapAnswers();
  KeepTypedTexts();
  uint32_t poll = ShowTablesAgain(eventNameBefore);
  ForgetTypedFields();
  if (poll == kNone)
    RestoreKeptTexts();  // shown again already (or nothing to show)
  else
    g_keptPoll = poll;
}

bool StepHistory(bool redo) {
  if (!EditHistoryStarted() || HistoryHeldBack()) return false;
  // Whatever changed since the last pass is a step of its own first.
  RecordEditChanges(0);
  char nameBefore[kNameSize] = {};
  if (editedEvent < static_cast<uint32_t>(kEventCount)) std::memcpy(nameBefore, Events[editedEvent].name, kNameSize);
  uint32_t tables = redo ? RedoEdit() : UndoEdit();
  if (tables == 0) return false;
  AfterHistoryStep(tables, nameBefore);
  return true;
}

}  // namespace

EditorPass BeginEditorPass() {
  EditorPass p{};
  bool pressed = PressedButton != kNone, clicked = ClickTick != kNoClick || RightClickTick != 0;
  bool listed = ListSelection != kNone, tabbed = TabControl != kNone;
  p.editedField = EditedField;
  p.input = pressed || clicked || listed || tabbed || EditedField != kNone;
  p.subState = SubState;
  p.selection = EditorSelection;
  if (EditedField != kNone && !pressed && !clicked && !listed && !tabbed) {
    // One field of one record of one screen, typed key by key: one step.
    p.mergeKey = (uint64_t{SubState & 0xFFFF} << 48) | (uint64_t{EditorSelection & 0xFFFF} << 32) |
                 (uint64_t{EditedField & 0xFFFF} << 16) | 1;
  }
  return p;
}

void EndEditorPass(const EditorPass& pass) {
  bool moved = SubState != pass.subState || EditorSelection != pass.selection;
  if (g_keptPoll != kNone && pass.subState == g_keptPoll) {
    // The first pass of the screen shown again: the typed texts come back,
    // unless the user has already left it.
    if (!moved) {
      RestoreKeptTexts();
    } else {
      g_kept.clear();
      g_keptPoll = kNone;
    }
  }
  if (!pass.input && !moved) return;
  uint32_t changed = RecordEditChanges(pass.mergeKey);
  if (moved) {
    // Another screen, record or form: its fields show the tables again.
    ForgetTypedFields();
  } else if (pass.editedField < static_cast<uint32_t>(kControlSlots)) {
    g_typed[pass.editedField] = changed == 0;
  }
}

bool TakeHistoryKey() {
  uint32_t key = HistoryKey, control = HistoryKeyControl;
  if (key == kHistoryKeyNone) return false;
  // A key that came in the same pass as other input (typing just before it,
  // on a slow pass) waits one pass, so that what was typed is taken first.
  static bool waited = false;
  bool otherInput = EditedField != kNone || PressedButton != kNone || ListSelection != kNone || TabControl != kNone ||
                    ClickTick != kNoClick;
  if (otherInput && !waited) {
    waited = true;
    return false;
  }
  waited = false;
  HistoryKey = kHistoryKeyNone;
  HistoryKeyControl = 0;
  bool redo = key == kHistoryKeyRedo;
  if ((control & 0xF000) == kEditIdBase) {
    uint32_t field = control & 0xFFF;
    if (field < static_cast<uint32_t>(kControlSlots) && g_typed[field] && EditControls[field] != 0 &&
        Platform().UndoInControl(EditControls[field], redo))
      return true;
  }
  StepHistory(redo);
  return true;
}

bool UndoEditorChange() { return StepHistory(false); }
bool RedoEditorChange() { return StepHistory(true); }

void StartEditorHistory() {
  StartEditHistory();
  ForgetTypedFields();
  g_kept.clear();
  g_keptPoll = kNone;
}

void StopEditorHistory() {
  StopEditHistory();
  ForgetTypedFields();
  g_kept.clear();
  g_keptPoll = kNone;
}
