// The dialog of a CharacterParameters line: the character and what changes,
// then the new name, or the method with a fixed value or the variable whose
// value is used. Each question is the screen variant of the same number
// (event_dialog_screens.h, 0x039A).
#include <cstring>

#include "base/none.h"
#include "editor/editor_frame.h"
#include "editor/event_dialog_screens.h"
#include "editor/event_editor.h"
#include "editor/line_dialog_kit.h"
#include "editor/line_dialogs.h"
#include "scenario/tables.h"

namespace {

enum Question : uint32_t {
  kTarget = 0,
  kMethod = 1,
  kVariable = 2,
  kName = 3,
};

constexpr uint32_t kNameField = 0;  // op2 0: the name
constexpr uint32_t kSetName = 2;    // the method stored with a new name
constexpr uint32_t kFirstVariableMethod = 3;

// The line being modified, kept whole; the fields open with its values.
EventLine g_original{};

void Ask(uint32_t question) { AskQuestion(question, kScreenDialogCharacter, question); }

const ValueField kCharacter{kDialogField, kEventVariableButtons1, kCharacterCount - 1};

void StepTarget(uint32_t button) {
  if (TakeValueButton(kCharacter, button)) return;
  if (button < kDialogAnswer || button > kDialogAnswer + 5) return;
  scratchLine.op1 = ReadValueField(kCharacter);
  scratchLine.op2 = button - kDialogAnswer;
  scratchLine.op3 = scratchLine.op4 = scratchLine.op5 = 0;
  std::memset(scratchLine.text, 0, sizeof scratchLine.text);
  bool same = modifyMode != 0 && g_original.op2 == scratchLine.op2;
  if (scratchLine.op2 == kNameField) {
    Ask(kName);
    if (same) SetFieldText(kDialogField, g_original.text);
  } else {
    Ask(kMethod);
    if (same && g_original.op3 < kFirstVariableMethod) PrefillNumber(kDialogField, g_original.op4);
  }
}

void StepName(uint32_t button) {
  if (button != kDialogDecide) return;
  // A character's name holds 49 bytes: the name is cut there at a whole
  // character, so that the name set is the one shown here.
  if (!ReadDialogText(kDialogField, scratchLine.text, kNameSize)) return;
  scratchLine.op3 = kSetName;
  CommitScratchLine();
}

void StepMethod(uint32_t button) {
  if (button < kDialogAnswer || button > kDialogAnswer + 5) return;
  scratchLine.op3 = button - kDialogAnswer;
  if (scratchLine.op3 < kFirstVariableMethod) {  // a fixed value: raise, lower, set
    scratchLine.op4 = ReadDialogNumber(kDialogField, kNoLimit);
    CommitScratchLine();
    return;
  }
  Ask(kVariable);
  if (modifyMode != 0 && g_original.op2 == scratchLine.op2 && g_original.op3 >= kFirstVariableMethod &&
      g_original.op4 >= 1)
    PrefillNumber(kDialogField, g_original.op5);
}

void StepVariable(uint32_t button) {
  if (button >= kDialogAnswer && button <= kDialogAnswer + 2) {  // event variable 1..3
    scratchLine.op4 = 0;
    scratchLine.op5 = button - kDialogAnswer;
    CommitScratchLine();
  } else if (button >= kDialogAnswer + 3 && button <= kDialogAnswer + 5) {  // by id: game, scenario, resource
    scratchLine.op4 = button - kDialogAnswer - 2;
    uint32_t limit = scratchLine.op4 == 1 ? kGameVariableCount - 1 : kScenarioVariableCount - 1;
    scratchLine.op5 = ReadDialogNumber(kDialogField, limit);
    CommitScratchLine();
  }
}

}  // namespace

void OpenCharacterParametersDialog() {
  g_original = scratchLine;
  Ask(kTarget);
  if (modifyMode != 0) PrefillValueField(kCharacter, g_original.op1);
}

void StepCharacterParametersDialog() {
  uint32_t button = TakePressedButton();
  if (button == kNone) return;
  switch (CurrentQuestion()) {
    case kTarget:
      StepTarget(button);
      break;
    case kName:
      StepName(button);
      break;
    case kMethod:
      StepMethod(button);
      break;
    case kVariable:
      StepVariable(button);
      break;
    default:
      break;
  }
}
