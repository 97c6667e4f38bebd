// The line dialogs' entry: the kind chooser and "修正" open a kind's dialog,
// the events family's sub-states 0x900..0x9FF run it.
#include "editor/line_dialogs.h"

#include "base/app_state.h"
#include "editor/event_editor.h"
#include "editor/line_dialog_kit.h"
#include "scenario/tables.h"

uint32_t LineDialogScreen(uint32_t kind) {
  if (kind >= 1 && kind <= 13) return 0x038F + kind;
  if (kind == LineKind::EndEvent) return 0x039F;
  return 0;
}

void OpenLineDialog(uint32_t kind) {
  uint32_t screen = LineDialogScreen(kind);
  if (screen == 0) return;
  scratchLine.kind = kind;
  dialogIndex = 0;
  if (const LineDialogKind* k = FindLineDialogKind(kind)) {
    k->open();
    return;
  }
  // A kind whose dialog is not built shows its first question only.
  PushDialogScreen(screen, 0);
  SubState = DialogSubState(kind, 0);
}

void StepLineDialog() {
  uint32_t kind = (SubState - kLineDialogFirst) >> 4;
  if (const LineDialogKind* k = FindLineDialogKind(kind)) k->step();
}
