// The editor's frame: the sub-state families and their dispatch, the state
// every editor screen shares, and the conventions they all follow (build,
// fill and poll states of a list-and-form screen, Tab order, next/previous,
// pages, reading numbers from fields). Each screen adds only its table and
// its own states; see src/editor/README.md.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- shared state

// The record being edited on the current screen (character, country, music
// row, BGM id, ...); 0xFFFF = none.
extern uint32_t EditorSelection;
// The page of paged screens (face picker, image lists), or 0.
extern uint32_t EditorPage;

// ---- sub-state families
// SubState's high byte selects the screen family; each family's base
// sub-state builds its screen. These values live only while the editor runs.
enum EditorSubState : uint32_t {
  kEditorMenuBuild = 0x000,    // editor menu: build
  kEditorMenuPoll = 0x001,     //              its buttons and side panel
  kEditorCharacters = 0x100,   // 0x100..0x105 characters and the face picker
  kEditorMap = 0x200,          // 0x200..0x204 map editor
  kEditorCountries = 0x300,    // 0x300..0x302 country data
  kEditorResources = 0x400,    // 0x400..0x482 resource menu and its screens
  kEditorSettings = 0x500,     // 0x500..0x503 game settings
  kEditorMusic = 0x600,        // 0x600..0x602 music settings
  kEditorFormulas = 0x700,     // 0x700, 0x701 formulas
  kEditorEvents = 0x800,       // 0x800..0x9FF events
  kEditorNames = 0xA00,        // 0xA00, 0xA01 names
  kEditorMaxima = 0xB00,       // 0xB00, 0xB01 parameter maxima
  kEditorCpuThinking = 0xC00,  // 0xC00..0xC53 strong-CPU thinking
};

// A screen family: the step function that runs its sub-states, or null while
// the family is not built (its menu button stays greyed out, and a sub-state
// of it returns to the menu).
struct EditorFamily {
  uint32_t first, last;  // its sub-states
  int (*step)();         // runs SubState once; nonzero to go on
  uint32_t menuButton;   // the editor menu's button that opens it (0xFFFF: none)
};
// Every family, in sub-state order (editor_frame.cpp). A new screen fills in
// its family's step there.
const EditorFamily* EditorFamilies(size_t* count);
// The family of a sub-state, or null for one outside every family.
const EditorFamily* EditorFamilyOf(uint32_t subState);

// Enters the editor mode on the scenario just created or opened: sub-state 0,
// page 0, nothing selected, the scenario as it is now counts as saved, and
// its edit history starts empty.
void EnterEditor();

// ---- unsaved changes
// Remembers the scenario tables as they are now as the saved state.
void MarkScenarioSaved();
// True when the tables differ from what was last marked saved (or nothing has
// been marked since the editor was entered).
bool ScenarioHasUnsavedChanges();
// Whether a saved state is remembered; leaving the editor forgets it.
bool ScenarioSavedStateKnown();
void ForgetSavedScenario();

// ---- input, taken once
// Each returns the pending value and resets it to 0xFFFF.
uint32_t TakePressedButton();
uint32_t TakeEditedField();
uint32_t TakeListSelection();
uint32_t TakeTabControl();
// PressedButton, EditedField, ListSelection and TabControl back to 0xFFFF.
void ResetEditorInput();

// Build state of every editor screen: BuildScreen (build mode 0) and the
// input reset.
void BuildEditorScreen(uint32_t screenId, uint32_t variant = 0);

// ---- fields (element ids of the current screen)
// Text of an edit or read-only field (Shift-JIS, NUL-terminated); an empty
// string when the field does not exist. Returns its length in bytes.
size_t GetFieldText(uint32_t fieldId, char* buffer, size_t bufferSize);
void SetFieldText(uint32_t fieldId, const char* text);
void SetFieldNumber(uint32_t fieldId, int32_t value);  // "%d"
void SetFieldHex(uint32_t fieldId, uint32_t colour);   // "%06x"
void ClearField(uint32_t fieldId);
bool FieldIsEmpty(uint32_t fieldId);
// The field's text read as decimal (ParseDecimal) or hexadecimal (ParseHex).
int32_t ReadFieldDecimal(uint32_t fieldId);
uint32_t ReadFieldHex(uint32_t fieldId);
// Text typed into a field that stores it (names, titles, event texts,
// choice labels), read for storing. True with the Shift-JIS text in buffer
// when every character has a Shift-JIS form. Otherwise the text must not be
// stored: a message box names the first character that has none, the focus
// goes to the field, which keeps what was typed, and the result is false
// (buffer then holds the text with "?" in its place; do not store it).
// whileTyping, for edits taken over at each change: the message is not shown
// again while the field goes on refusing the same character at the same place.
bool ReadTypedText(uint32_t fieldId, char* buffer, size_t bufferSize, bool whileTyping = false);
// A field's text as the desktop holds it (UTF-8, characters without a
// Shift-JIS form included) and back, for keeping what was typed across a
// rebuild of the screen. The bytes are the desktop's: never store or draw them.
size_t GetFieldTextAsTyped(uint32_t fieldId, char* buffer, size_t bufferSize);
void SetFieldTextAsTyped(uint32_t fieldId, const char* typed);
void FocusField(uint32_t fieldId);
void FocusButton(uint32_t buttonId);
void EnableButton(uint32_t buttonId, bool enabled);

// ---- numbers typed by the user
// Decimal with an optional leading sign (after leading blanks), reading stops
// at the first character that is not a digit; no digits read as 0. Values
// beyond 32 bits wrap as the 32-bit arithmetic of the original reading did.
int32_t ParseDecimal(const char* text);
// Hexadecimal digits (either case) up to the first character that is not
// one; none read as 0. Colours are typed this way ("ff0000").
uint32_t ParseHex(const char* text);
// True when the whole text (blanks around it allowed) is one decimal number
// without a sign that fits 32 bits; *value receives it. For fields that must
// refuse anything else.
bool ParseWholeNumber(const char* text, uint32_t* value);

// ---- next, previous and pages
// Next record: (selection + 1) modulo count; with no selection the first.
uint32_t NextRecord(uint32_t selection, uint32_t count);
// Previous record: selection - 1, from 0 to the last; no selection counts as
// 0, so it selects the last record.
uint32_t PreviousRecord(uint32_t selection, uint32_t count);
// Pages 0..pages-1, wrapping at both ends.
uint32_t NextPage(uint32_t page, uint32_t pages);
uint32_t PreviousPage(uint32_t page, uint32_t pages);

// ---- Tab
// When Tab was typed in one of the controls of order (full control ids such
// as 0x2010 or 0x3012, in screen order), the focus moves to the control after
// it, and from the last to order[wrapTo] (the first unless a screen says
// otherwise). Takes TabControl when it was typed in one of them; returns true
// then.
bool MoveFocusByTab(const uint32_t* order, size_t count, size_t wrapTo);
template <size_t N>
bool MoveFocusByTab(const uint32_t (&order)[N], size_t wrapTo = 0) {
  return MoveFocusByTab(&order[0], N, wrapTo);
}
constexpr uint32_t FieldControl(uint32_t id) { return 0x2000 | id; }
constexpr uint32_t ButtonControl(uint32_t id) { return 0x3000 | id; }

// ---- lists
// Sets one cell of the screen's list view.
void SetListCell(int row, int column, const char* text);

// ---- the list-and-form screen
// A screen with a list of records and a form for the selected one follows
// three sub-states: build (base), fill (base + 1) and poll (base + 2).
struct EditorListScreen {
  uint32_t screenId;
  uint32_t records;                     // list rows
  void (*fillRow)(uint32_t record);     // writes one row's cells
  void (*showRecord)(uint32_t record);  // writes the record into the form
  uint32_t firstField;                  // field the focus goes to after a list click
  const uint32_t* tabOrder;             // full control ids in screen order
  size_t tabCount;
  // An edit applied at once to the selected record (the frame rewrites its
  // row afterwards); null when the screen reads its fields on leaving.
  void (*applyEdit)(uint32_t fieldId, uint32_t record);
  // The screen's own buttons; returns true when it handled the button.
  bool (*pressed)(uint32_t buttonId);
  // Called before "メニューに戻る" returns to the editor menu (reading the
  // fields of screens that take them on leaving); may be null.
  void (*leave)();
};
// Runs the sub-state base .. base + 2 of such a screen once.
int StepEditorListScreen(const EditorListScreen& screen, uint32_t base);
// Selects a record as a list click would: EditorSelection, the list's
// selection (scrolled into view), the form, and with moveFocus the focus into
// the form. For the next and previous buttons too.
void SelectEditorRecord(const EditorListScreen& screen, uint32_t record, bool moveFocus = true);

// The two buttons every editor screen shares.
constexpr uint32_t kButtonBackToMenu = 0xF2;  // "メニューに戻る"
constexpr uint32_t kButtonBack = 0xF3;        // "戻る": to the screen it was opened from
