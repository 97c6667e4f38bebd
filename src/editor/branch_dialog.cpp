// The dialog of a branch: the subject, the comparison, the subject's own
// questions (a value, a country, a variable, a parameter), then where the
// event goes when the comparison holds.
#include "base/app_state.h"
#include "editor/editor_frame.h"
#include "editor/event_dialog_screens.h"
#include "editor/event_editor.h"
#include "editor/line_dialog_kit.h"
#include "editor/line_dialogs.h"
#include "scenario/tables.h"

namespace {

enum BranchQuestion : uint32_t {
  kSubject = 0,       // 0x0391/0
  kComparison = 1,    // /1
  kValue = 2,         // /2: a constant, an event variable or a variable by id
  kEnding = 3,        // /3
  kCountryValue = 4,  // /4: a country id and the value
  kWhichEvent = 5,    // /5: which event variable
  kCountryParam = 6,  // /6: a country and its parameter
  kVariableId = 7,    // /7: a variable id and the value
  kLevel = 8,         // /8: the CPU level
  kCharParam = 9,     // /9: a character and its ability
  kLineNumber = 10,   // /2 again: the line to go to
};

constexpr uint32_t kSubjectCount = 17;
constexpr uint32_t kEndEvent = 0xFFFF;

// The value screen's field: a constant, "イベント変数-1".."-3", or a variable
// by the id typed beside "ゲーム変数", "シナリオ変数", "リソース変数".
constexpr ValueField kValueField{kDialogField, kEventVariableButtons1, kNoLimit, kDialogField + 1,
                                 kEventVariableButtons2};
constexpr ValueField kLineField{kDialogField, kEventVariableButtons1, kEventLineCount - 1, kDialogField + 1,
                                kEventVariableButtons2};
constexpr ValueField kCountryField{kDialogField, kEventVariableButtons1, kCountryCount - 1};
constexpr ValueField kCharacterField{kDialogField, kEventVariableButtons1, kCharacterCount - 1};
// The value beside a country id: at most 999.
constexpr ValueField kSecondValue{kDialogField + 1, kEventVariableButtons2, 999};
// The value beside a variable id: its event-variable buttons are the screen's first.
constexpr ValueField kVariableValue{kDialogField + 1, kEventVariableButtons1};

// The line "修正" opened; its values fill the fields while the author keeps
// the comparison it had.
EventLine g_original;

bool Prefill() { return modifyMode != 0; }

void Ask(uint32_t question) {
  static constexpr uint32_t kVariants[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 2};
  AskQuestion(question, kScreenDialogBranch, kVariants[question]);
  switch (question) {
    case kValue:
      if (Prefill()) PrefillValueField(kValueField, g_original.op3);
      break;
    case kCountryValue:
      if (Prefill()) {
        PrefillValueField(kCountryField, g_original.op5);
        PrefillValueField(kSecondValue, g_original.op3);
      }
      break;
    case kCountryParam:
      if (Prefill()) PrefillValueField(kCountryField, g_original.op5);
      break;
    case kCharParam:
      if (Prefill()) PrefillValueField(kCharacterField, g_original.op5);
      break;
    case kVariableId:
      if (Prefill()) {
        PrefillNumber(kDialogField, g_original.op5);
        PrefillValueField(kVariableValue, g_original.op3);
      }
      break;
    case kLineNumber:
      if (Prefill() && g_original.op4 < kEndEvent) PrefillValueField(kLineField, g_original.op4);
      break;
    default:
      break;
  }
}

// The question the subject asks after the comparison.
void AskSubjectQuestion() {
  switch (scratchLine.op1) {
    case 3:
    case 4:
    case 13:
      Ask(kCountryValue);
      break;
    case 6:
      Ask(kWhichEvent);
      break;
    case 7:
      Ask(kCountryParam);
      break;
    case 8:
    case 9:
    case 10:
      Ask(kVariableId);
      break;
    case 11:
      Ask(kLevel);
      break;
    case 12:
      Ask(kCharParam);
      break;
    default:  // year, month, great kings and kings of the moment, random, the acting country
      Ask(kValue);
      break;
  }
}

}  // namespace

void OpenBranchDialog() {
  g_original = scratchLine;
  // "修正" keeps the subject and goes on to the comparison.
  if (modifyMode != 0 && scratchLine.op1 < kSubjectCount)
    Ask(kComparison);
  else
    Ask(kSubject);
}

void StepBranchDialog() {
  uint32_t button = TakePressedButton();
  int a;
  switch (CurrentQuestion()) {
    case kSubject:
      if ((a = AnswerOf(button, kSubjectCount)) >= 0) {
        scratchLine.op1 = static_cast<uint32_t>(a);
        Ask(kComparison);
      }
      break;
    case kComparison:
      if ((a = AnswerOf(button, 6)) >= 0) {
        scratchLine.op2 = static_cast<uint32_t>(a);
        // Another comparison is another line: the fields start empty.
        if (modifyMode != 0 && scratchLine.op2 != g_original.op2) modifyMode = 0;
        AskSubjectQuestion();
      }
      break;
    case kValue:
      if (TakeValueButton(kValueField, button) || button != kDialogDecide) break;
      scratchLine.op3 = ReadValueField(kValueField);
      Ask(kEnding);
      break;
    case kCountryValue:
      if (TakeValueButton(kCountryField, button) || TakeValueButton(kSecondValue, button) || button != kDialogDecide)
        break;
      scratchLine.op5 = ReadValueField(kCountryField);
      scratchLine.op3 = ReadValueField(kSecondValue);
      Ask(kEnding);
      break;
    case kWhichEvent:
      if ((a = AnswerOf(button, 3)) >= 0) {
        scratchLine.op5 = static_cast<uint32_t>(a);
        Ask(kValue);
      }
      break;
    case kCountryParam:
      if (TakeValueButton(kCountryField, button)) break;
      if ((a = AnswerOf(button, 6)) >= 0) {
        scratchLine.op5 = ReadValueField(kCountryField);
        scratchLine.op6 = static_cast<uint32_t>(a);
        Ask(kValue);
      }
      break;
    case kVariableId:
      if (TakeValueButton(kVariableValue, button) || button != kDialogDecide) break;
      scratchLine.op5 =
          ReadDialogNumber(kDialogField, scratchLine.op1 == 10 ? kGameVariableCount - 1 : kScenarioVariableCount - 1);
      scratchLine.op3 = ReadValueField(kVariableValue);
      Ask(kEnding);
      break;
    case kLevel:
      if ((a = AnswerOf(button, 3)) >= 0) {
        scratchLine.op3 = static_cast<uint32_t>(a);
        Ask(kEnding);
      }
      break;
    case kCharParam:
      if (TakeValueButton(kCharacterField, button)) break;
      if ((a = AnswerOf(button, 4)) >= 0) {
        scratchLine.op5 = ReadValueField(kCharacterField);
        scratchLine.op6 = static_cast<uint32_t>(a);
        Ask(kValue);
      }
      break;
    case kEnding:
      if (button == kDialogAnswer) {  // "指定行番号に移動"
        Ask(kLineNumber);
      } else if (button == kDialogAnswer + 1) {  // "イベント終了"
        scratchLine.op4 = kEndEvent;
        CommitScratchLine();
      }
      break;
    case kLineNumber:
      if (TakeValueButton(kLineField, button) || button != kDialogDecide) break;
      scratchLine.op4 = ReadValueField(kLineField);
      CommitScratchLine();
      break;
    default:
      break;
  }
  ResetEditorInput();
}
