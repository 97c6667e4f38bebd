// The line dialogs' entry: the first question of each kind is shown over the
// line editor. The questions that follow, and the commit of the finished
// line, are the dialogs' own and are not built yet; until then an open
// dialog is left with "中止" or "戻る".
#include "editor/line_dialogs.h"

#include "base/app_state.h"
#include "editor/event_editor.h"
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
  PushDialogScreen(screen, 0);
  SubState = kLineDialogFirst;
}

void StepLineDialog() {}
