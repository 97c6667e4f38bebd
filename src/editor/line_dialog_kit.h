// The kit the line dialogs are built from: one question per screen over the
// line editor, the fields read with their clamps, the value fields with their
// variable buttons, and the dispatch from a kind to its dialog.
//
// How a kind uses it:
//   1. Write `void OpenXxxDialog()` and `void StepXxxDialog()` and put them
//      into the kind's row of kLineDialogKinds (line_dialog_kit.cpp). The kind
//      chooser and "修正" call the open function with scratchLine holding the
//      kind (cleared) or the line being modified (modifyMode 1).
//   2. Each question is one screen variant: `AskQuestion(q, screen, variant)`
//      removes the kind's previous question, builds this one and puts the
//      dialog into sub-state DialogSubState(kind, q), so the step function
//      switches on `CurrentQuestion()`. "中止" and "戻る" are the event
//      editor's; the step function never sees them.
//   3. In the step function take the button once (`TakePressedButton()`),
//      offer it to the screen's value fields first (`TakeValueButton`), then
//      handle the screen's own answers (0x30 + n, `AnswerOf`) and "決定"
//      (kDialogDecide); finish the pass with ResetEditorInput().
//   4. Read numbers with ReadDialogNumber / ReadValueField: the clamped value
//      is written back into the field, so the author sees what is stored.
//      Fill the operands of scratchLine and end with CommitScratchLine().
//   5. In modifyMode, fill the fields from the line after asking the question
//      (PrefillNumber, PrefillValueField, SetFieldText).
#pragma once

#include <cstddef>
#include <cstdint>

// Element ids shared by the dialog screens (event_dialog_screens.h).
constexpr uint32_t kDialogAnswer = 0x30;  // the n-th answer button is 0x30 + n
constexpr uint32_t kDialogField = 0x40;   // the n-th field is 0x40 + n
constexpr uint32_t kDialogDecide = 0xD0;  // "決定"
constexpr uint32_t kDialogOther = 0xD1;   // "その他"
// "イベント変数-1".."-3" and "定数" of the first, second and third value field.
constexpr uint32_t kEventVariableButtons1 = 0xE0;
constexpr uint32_t kEventVariableButtons2 = 0xE4;
constexpr uint32_t kEventVariableButtons3 = 0xE8;
constexpr uint32_t kNoButtons = 0xFFFF;

// The largest value a field without a stated limit takes (a larger constant
// could not be told from a variable reference).
constexpr uint32_t kNoLimit = 0x7FFFFFFF;

// The answer n when button is answer button 0x30 + n with n < count, else -1.
int AnswerOf(uint32_t button, uint32_t count);

// ---- numbers typed into a field

// The field's decimal number; a negative number, an empty field or text
// without digits counts as 0; then it is clamped to low..high (a number too
// long for 32 bits counts as too large). The value is written back into the
// field ("%d"), so the field shows what is stored; when a typed number was
// changed by that, a message box says so at once, before the dialog asks
// its next question.
uint32_t ReadDialogNumber(uint32_t fieldId, uint32_t high, uint32_t low = 0);
// The field's hexadecimal number (colours, "ff0000"), clamped to high and
// written back as "%06x", with the same message when it was changed.
uint32_t ReadDialogHex(uint32_t fieldId, uint32_t high);
// A text field into dest (size bytes with the NUL), cut at the last whole
// character; the rest of dest is zero-filled. A typed character that
// Shift-JIS cannot hold is refused: a box names it, the field keeps it for
// the author to mend, dest is left as it was and the result is false (the
// dialog then stays at its question).
bool ReadDialogText(uint32_t fieldId, char* dest, size_t size);
// The number in a field: "%d".
void PrefillNumber(uint32_t fieldId, uint32_t value);

// ---- value fields
// A number field that may instead hold a reference to a variable: the event
// variable buttons ("イベント変数-1".."-3" at buttons, "定数" at buttons + 3)
// and, on some screens, an "ID" field with "ゲーム変数", "シナリオ変数" and
// "リソース変数" (idButtons, idButtons + 1, + 2). A reference is shown as its
// label ("イ変-2", "ゲ変-7") with the field disabled, and "決定" keeps it.
struct ValueField {
  uint32_t field;                   // the value field's element id
  uint32_t buttons;                 // "イベント変数-1"; kNoButtons for none
  uint32_t limit = kNoLimit;        // the largest constant
  uint32_t idField = kNoButtons;    // the "ID" field of the variable buttons
  uint32_t idButtons = kNoButtons;  // "ゲーム変数"; kNoButtons for none
};
// The label of a reference as a field shows it ("イ変-1", "ゲ変-7", "シ変-3",
// "リ変-0"), or an empty string for a constant.
const char* ReferenceLabel(uint32_t value, char* buffer, size_t size);
// When button belongs to the value field, does what it says and returns true:
// an event-variable button stores 0xF0000000 + n - 1 and disables the field;
// "定数" clears and enables it; a variable button makes the ID field's number
// (at most 999 for a game variable, 99 for the others, written back clamped)
// into a 0xF1, 0xF2 or 0xF3 reference.
bool TakeValueButton(const ValueField& f, uint32_t button);
// The field's value: the reference it holds, else its number clamped to the
// field's limit.
uint32_t ReadValueField(const ValueField& f);
// Whether the field holds a reference.
bool ValueFieldHoldsReference(const ValueField& f);
// Puts a reference that the variable buttons do not make into the field (the
// country of the moment, 0xF000000F), shown as label and the field disabled;
// "決定" keeps it as the others.
void SetValueFieldReference(const ValueField& f, uint32_t value, const char* label);
// Opens the field with a stored operand: a reference (0xF0..0xF3) is shown
// as its label and the field disabled, a constant as "%d".
void PrefillValueField(const ValueField& f, uint32_t value);

// ---- questions
// Sub-state of question q (0..15) of a kind's dialog.
constexpr uint32_t DialogSubState(uint32_t kind, uint32_t question) { return 0x900 + kind * 0x10 + (question & 0xF); }
// The question the open dialog is at (its sub-state's low nibble).
uint32_t CurrentQuestion();
// Replaces the dialog's current question screen by screen/variant, resets the
// value fields' references and goes to sub-state DialogSubState(kind of
// scratchLine, q). The first question of a kind is asked the same way.
void AskQuestion(uint32_t question, uint32_t screenId, uint32_t variant);
// Writes a question drawn by the dialog itself (one whose screen leaves the
// question out): the box filled black, the text in white 8 x 16 at (30,450).
void DrawDialogQuestion(const char* text);
// Shows or hides a control of the dialog (full control id: 0x2000 | n, 0x3000 | n).
void ShowDialogControl(uint32_t controlId, bool visible);
void EnableDialogField(uint32_t fieldId, bool enabled);
// A new caption for a button of the dialog (the "無し" / "有り" toggles).
void SetDialogButtonText(uint32_t buttonId, const char* text);

// ---- dispatch
struct LineDialogKind {
  uint32_t kind;
  void (*open)();  // asks the first question
  void (*step)();  // runs the open dialog's sub-state once
};
// The kind's dialog, or null for a kind without one.
const LineDialogKind* FindLineDialogKind(uint32_t kind);
