// The dialogs of the kinds that act on the world and on the event's course:
// face image, end of the event.
#include "base/app_state.h"
#include "editor/editor_frame.h"
#include "editor/event_dialog_screens.h"
#include "editor/event_editor.h"
#include "editor/line_dialog_kit.h"
#include "editor/line_dialogs.h"
#include "scenario/tables.h"

namespace {

// The answer button n (0x30 + n) pressed, or -1.
int Answer(uint32_t button, uint32_t answers) {
  return button >= kDialogAnswer && button < kDialogAnswer + answers ? static_cast<int>(button - kDialogAnswer) : -1;
}

}  // namespace

// ---- FaceImage: show (then the face id) or erase.

void OpenFaceImageDialog() { AskQuestion(0, kScreenDialogFace, 0); }

void StepFaceImageDialog() {
  static constexpr ValueField kFace{kDialogField, kEventVariableButtons1, kFaceCount - 1};
  uint32_t button = TakePressedButton();
  if (CurrentQuestion() == 0) {
    int a = Answer(button, 2);
    if (a == 0) {
      scratchLine.op1 = 0;
      AskQuestion(1, kScreenDialogFace, 1);
    } else if (a == 1) {
      scratchLine.op1 = 1;
      CommitScratchLine();
    }
  } else if (!TakeValueButton(kFace, button) && button == kDialogDecide) {
    scratchLine.op2 = ReadValueField(kFace);
    CommitScratchLine();
  }
  ResetEditorInput();
}

// ---- EndEvent: what follows the end.

void OpenEndEventDialog() { AskQuestion(0, kScreenDialogEndEvent, 0); }

void StepEndEventDialog() {
  int a = Answer(TakePressedButton(), 4);
  if (a >= 0) {
    scratchLine.op1 = static_cast<uint32_t>(a);
    CommitScratchLine();
  }
  ResetEditorInput();
}
