// The editor's frame: family dispatch, the shared conventions of its screens
// and the record of what was last saved.
#include "editor/editor_frame.h"

#include <cstdio>
#include <cstring>

#include "base/app_state.h"
#include "base/input.h"
#include "base/sjis.h"
#include "editor/character_editor.h"
#include "editor/country_editor.h"
#include "editor/editor_screens.h"
#include "editor/editor_undo.h"
#include "editor/event_editor.h"
#include "editor/formula_cpu_editor.h"
#include "editor/map_editor.h"
#include "editor/music_settings.h"
#include "editor/recovery.h"
#include "editor/resource_editor.h"
#include "editor/settings_editor.h"
#include "gfx/screen.h"
#include "platform/platform.h"
#include "scenario/scenario_format.h"

uint32_t EditorSelection = kNone;
uint32_t EditorPage = 0;

namespace {

// The menu button ids of editor_menu_screen.h, repeated here so that the
// family table reads on its own.
constexpr EditorFamily kFamilies[] = {
    {0x000, 0x0FF, nullptr, kNone},             // the editor menu itself (editor_menu.cpp)
    {0x100, 0x1FF, CharacterEditorStep, 0},     // characters and face picker
    {0x200, 0x2FF, MapEditorStep, 1},           // map
    {0x300, 0x3FF, CountryEditorStep, 2},       // country data
    {0x400, 0x4FF, ResourceEditorStep, 3},      // resource menu and its screens
    {0x500, 0x5FF, GameSettingsEditorStep, 4},  // game settings
    {0x600, 0x6FF, MusicSettingsStep, 5},       // music settings
    {0x700, 0x7FF, FormulaEditorStep, 6},       // formulas
    {0x800, 0x9FF, EventEditorStep, 7},         // events
    {0xA00, 0xAFF, NamesEditorStep, 8},         // names
    {0xB00, 0xBFF, MaximaEditorStep, 9},        // parameter maxima
    {0xC00, 0xCFF, CpuThinkingEditorStep, 10},  // strong-CPU thinking
};

// What the tables looked like when they were last saved (or opened): a
// 64-bit FNV-1a digest of the bytes a save would write, and their size.
bool g_savedKnown = false;
uint64_t g_savedDigest = 0;
size_t g_savedSize = 0;

uint64_t Digest(const uint8_t* data, size_t size) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (size_t i = 0; i < size; ++i) {
    h ^= data[i];
    h *= 0x100000001B3ull;
  }
  return h;
}

ControlHandle EditSlot(uint32_t id) { return id < static_cast<uint32_t>(kControlSlots) ? EditControls[id] : 0; }
ControlHandle ButtonSlot(uint32_t id) { return id < static_cast<uint32_t>(kControlSlots) ? ButtonControls[id] : 0; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

const EditorFamily* EditorFamilies(size_t* count) {
  *count = sizeof kFamilies / sizeof kFamilies[0];
  return kFamilies;
}

const EditorFamily* EditorFamilyOf(uint32_t subState) {
  for (const EditorFamily& f : kFamilies) {
    if (subState >= f.first && subState <= f.last) return &f;
  }
  return nullptr;
}

void EnterEditor() {
  SetMode(kModeEditor);
  EditorPage = 0;
  EditorSelection = kNone;
  MarkScenarioSaved();
  StartEditorHistory();
  StartRecovery();
}

void MarkScenarioSaved() {
  ScenarioBytes bytes = WriteScenarioBytes(nullptr);
  g_savedDigest = Digest(bytes.data.get(), bytes.size);
  g_savedSize = bytes.size;
  g_savedKnown = true;
}

bool ScenarioSavedStateKnown() { return g_savedKnown; }
void ForgetSavedScenario() { g_savedKnown = false; }

bool ScenarioHasUnsavedChanges() {
  if (!g_savedKnown) return true;
  ScenarioBytes bytes = WriteScenarioBytes(nullptr);
  return bytes.size != g_savedSize || Digest(bytes.data.get(), bytes.size) != g_savedDigest;
}

// ---- input

uint32_t TakePressedButton() {
  uint32_t v = PressedButton;
  PressedButton = kNone;
  return v;
}
uint32_t TakeEditedField() {
  uint32_t v = EditedField;
  EditedField = kNone;
  return v;
}
uint32_t TakeListSelection() {
  uint32_t v = ListSelection;
  ListSelection = kNone;
  ListSelectionByKey = false;
  return v;
}
uint32_t TakeTabControl() {
  uint32_t v = TabControl;
  TabControl = kNone;
  return v;
}

void ResetEditorInput() {
  PressedButton = kNone;
  EditedField = kNone;
  ListSelection = kNone;
  TabControl = kNone;
}

const ScreenElement* FindEditorScreen(uint32_t screenId, uint32_t variant) {
  for (const EditorScreenTable& e : kEditorScreenTables) {
    if (e.screenId == screenId && (e.variant == kEditorAnyVariant || e.variant == variant)) return e.elements;
  }
  return kBlankScreen;
}

namespace {

// The last refusal of typed text (field, character, place), so that the
// keystrokes after it do not repeat its message.
struct TypedTextRefusal {
  uint32_t fieldId = kNone;
  TextLoss loss;
};
TypedTextRefusal g_lastRefusal;

}  // namespace

void BuildEditorScreen(uint32_t screenId, uint32_t variant) {
  BuildScreenTable(FindEditorScreen(screenId, variant), kBuildReplace);
  ResetEditorInput();
  g_lastRefusal = TypedTextRefusal{};
}

// ---- fields

size_t GetFieldText(uint32_t fieldId, char* buffer, size_t bufferSize) {
  if (bufferSize == 0) return 0;
  ControlHandle c = EditSlot(fieldId);
  if (c == 0) {
    buffer[0] = '\0';
    return 0;
  }
  return Platform().GetControlText(c, buffer, bufferSize);
}

void SetFieldText(uint32_t fieldId, const char* text) {
  if (ControlHandle c = EditSlot(fieldId)) Platform().SetControlText(c, text);
}

namespace {

// The message of a refused character: its place, the text before it and its
// code point (the message itself is Shift-JIS and cannot show it).
void ShowUnstorableCharacter(const char* text, const TextLoss& loss) {
  // The characters before it in the text read, the last few of them shown.
  constexpr uint32_t kShown = 10;
  const char* p = text;
  const char* from = text;
  for (uint32_t i = 1; i < loss.position && *p != '\0'; ++i) {
    p = SjisNext(p);
    if (i > kShown) from = SjisNext(from);
  }
  char before[64];
  size_t n = static_cast<size_t>(p - from);
  if (n >= sizeof before) n = sizeof before - 1;
  std::memcpy(before, from, n);
  before[n] = '\0';
  char where[128];
  if (loss.position <= 1)
    std::snprintf(where, sizeof where, "先頭の文字 (U+%04X)", loss.codePoint);
  else
    std::snprintf(where, sizeof where, "「%s%s」の次の文字 (%u 文字目、U+%04X)", from != text ? "…" : "", before,
                  loss.position, loss.codePoint);
  char message[320];
  std::snprintf(message, sizeof message,
                "%sはシナリオに保存できません。\r\n"
                "この文字を消すか、別の文字に書き換えてください。\r\n"
                "書き換えるまで、この欄の内容は保存されません。",
                where);
  Platform().MessageBox("Error", message, kMbOk);
}

}  // namespace

bool ReadTypedText(uint32_t fieldId, char* buffer, size_t bufferSize, bool whileTyping) {
  if (bufferSize == 0) return false;
  ControlHandle c = EditSlot(fieldId);
  if (c == 0) {
    buffer[0] = '\0';
    return true;
  }
  TextLoss loss;
  Platform().GetControlText(c, buffer, bufferSize, &loss);
  if (!loss.Lossy()) {
    if (g_lastRefusal.fieldId == fieldId) g_lastRefusal = TypedTextRefusal{};
    return true;
  }
  bool repeated = whileTyping && g_lastRefusal.fieldId == fieldId && g_lastRefusal.loss.codePoint == loss.codePoint &&
                  g_lastRefusal.loss.position == loss.position;
  g_lastRefusal = {fieldId, loss};
  if (!repeated) ShowUnstorableCharacter(buffer, loss);
  Platform().FocusControl(c);
  return false;
}

size_t GetFieldTextAsTyped(uint32_t fieldId, char* buffer, size_t bufferSize) {
  if (bufferSize == 0) return 0;
  ControlHandle c = EditSlot(fieldId);
  if (c == 0) {
    buffer[0] = '\0';
    return 0;
  }
  return Platform().GetControlTextUtf8(c, buffer, bufferSize);
}

void SetFieldTextAsTyped(uint32_t fieldId, const char* typed) {
  if (ControlHandle c = EditSlot(fieldId)) Platform().SetControlTextUtf8(c, typed);
}

void SetFieldNumber(uint32_t fieldId, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  SetFieldText(fieldId, text);
}

void SetFieldHex(uint32_t fieldId, uint32_t colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%06x", colour);
  SetFieldText(fieldId, text);
}

void ClearField(uint32_t fieldId) { SetFieldText(fieldId, ""); }

bool FieldIsEmpty(uint32_t fieldId) {
  char text[4];
  return GetFieldText(fieldId, text, sizeof text) == 0;
}

int32_t ReadFieldDecimal(uint32_t fieldId) {
  char text[256];
  GetFieldText(fieldId, text, sizeof text);
  return ParseDecimal(text);
}

uint32_t ReadFieldHex(uint32_t fieldId) {
  char text[256];
  GetFieldText(fieldId, text, sizeof text);
  return ParseHex(text);
}

void FocusField(uint32_t fieldId) {
  if (ControlHandle c = EditSlot(fieldId)) Platform().FocusControl(c);
}

void FocusButton(uint32_t buttonId) {
  if (ControlHandle c = ButtonSlot(buttonId)) Platform().FocusControl(c);
}

void EnableButton(uint32_t buttonId, bool enabled) {
  if (ControlHandle c = ButtonSlot(buttonId)) Platform().EnableControl(c, enabled);
}

// ---- numbers

int32_t ParseDecimal(const char* text) {
  const char* p = text;
  while (IsBlank(*p)) ++p;
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  // Unsigned arithmetic: a number too long for 32 bits wraps instead of
  // overflowing, as the 32-bit reading always did.
  uint32_t value = 0;
  while (*p >= '0' && *p <= '9') value = value * 10u + static_cast<uint32_t>(*p++ - '0');
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

uint32_t ParseHex(const char* text) {
  const char* p = text;
  while (IsBlank(*p)) ++p;
  uint32_t value = 0;
  for (;; ++p) {
    char c = *p;
    uint32_t digit;
    if (c >= '0' && c <= '9')
      digit = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      digit = static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      digit = static_cast<uint32_t>(c - 'A' + 10);
    else
      break;
    value = value * 16u + digit;
  }
  return value;
}

bool ParseWholeNumber(const char* text, uint32_t* value) {
  const char* p = text;
  while (IsBlank(*p)) ++p;
  if (*p < '0' || *p > '9') return false;
  uint64_t v = 0;
  while (*p >= '0' && *p <= '9') {
    v = v * 10 + static_cast<uint64_t>(*p++ - '0');
    if (v > 0xFFFFFFFFull) return false;
  }
  while (IsBlank(*p)) ++p;
  if (*p != '\0') return false;
  *value = static_cast<uint32_t>(v);
  return true;
}

// ---- next, previous and pages

uint32_t NextRecord(uint32_t selection, uint32_t count) {
  if (count == 0) return kNone;
  if (selection >= count) return 0;
  return (selection + 1) % count;
}

uint32_t PreviousRecord(uint32_t selection, uint32_t count) {
  if (count == 0) return kNone;
  if (selection == 0 || selection >= count) return count - 1;
  return selection - 1;
}

uint32_t NextPage(uint32_t page, uint32_t pages) { return pages == 0 ? 0 : (page + 1) % pages; }

uint32_t PreviousPage(uint32_t page, uint32_t pages) {
  if (pages == 0) return 0;
  return page == 0 || page >= pages ? pages - 1 : page - 1;
}

// ---- Tab

bool MoveFocusByTab(const uint32_t* order, size_t count, size_t wrapTo) {
  if (TabControl == kNone) return false;
  for (size_t i = 0; i < count; ++i) {
    if (order[i] != TabControl) continue;
    TabControl = kNone;
    uint32_t next = order[i + 1 < count ? i + 1 : (wrapTo < count ? wrapTo : 0)];
    if ((next & 0xF000) == kEditIdBase)
      FocusField(next & 0xFFF);
    else if ((next & 0xF000) == kButtonIdBase)
      FocusButton(next & 0xFFF);
    return true;
  }
  return false;
}

// ---- lists

void SetListCell(int row, int column, const char* text) {
  if (ListViewControl != 0) Platform().ListSetCell(ListViewControl, row, column, text);
}

// ---- the list-and-form screen

void SelectEditorRecord(const EditorListScreen& screen, uint32_t record, bool moveFocus) {
  if (record >= screen.records) return;
  EditorSelection = record;
  if (ListViewControl != 0) Platform().ListSelectRow(ListViewControl, static_cast<int>(record));
  if (screen.showRecord != nullptr) screen.showRecord(record);
  if (moveFocus && screen.firstField != kNone) FocusField(screen.firstField);
}

int StepEditorListScreen(const EditorListScreen& screen, uint32_t base) {
  if (SubState == base) {
    BuildEditorScreen(screen.screenId);
    SubState = base + 1;
    return 1;
  }
  if (SubState == base + 1) {
    for (uint32_t r = 0; r < screen.records; ++r) screen.fillRow(r);
    ResetEditorInput();
    // The poll state shows the record that was selected before again.
    if (EditorSelection < screen.records) ListSelection = EditorSelection;
    SubState = base + 2;
    return 1;
  }
  // A click moves the focus into the form; the keyboard in the list keeps it
  // there, so that the arrows go on moving through the rows.
  bool byKey = ListSelectionByKey;
  uint32_t row = TakeListSelection();
  if (row < screen.records) SelectEditorRecord(screen, row, !byKey);
  if (screen.tabOrder != nullptr) MoveFocusByTab(screen.tabOrder, screen.tabCount, 0);
  uint32_t edited = TakeEditedField();
  if (edited != kNone && screen.applyEdit != nullptr && EditorSelection < screen.records) {
    screen.applyEdit(edited, EditorSelection);
    screen.fillRow(EditorSelection);
  }
  uint32_t pressed = TakePressedButton();
  if (pressed != kNone) {
    bool handled = screen.pressed != nullptr && screen.pressed(pressed);
    if (!handled && pressed == kButtonBackToMenu) {
      if (screen.leave != nullptr) screen.leave();
      SubState = kEditorMenuBuild;
    }
  }
  EditedField = kNone;
  PressedButton = kNone;
  return 1;
}
