// The dialogs that build a line of each kind over the line editor, one
// question per screen (screens 0x0390..0x039F): sub-states 0x900..0x9FF of
// the events family, 0x900 + kind * 0x10 + question. They fill scratchLine
// and end with CommitScratchLine (event_editor.h); "中止" and "戻る" are
// handled by the event editor. The common machinery is line_dialog_kit.h.
#pragma once

#include <cstdint>

// The dialog screen of a kind: 0x038F + kind for kinds 1..13, 0x039F for
// EndEvent; 0 for any other kind.
uint32_t LineDialogScreen(uint32_t kind);
// Opens the first question of the kind's dialog (scratchLine already holds
// the kind, or the line being modified).
void OpenLineDialog(uint32_t kind);
// Runs the open dialog's sub-state once.
void StepLineDialog();

// ---- the kinds' dialogs (open: the first question; step: one pass)
// text_dialogs.cpp
void OpenShowTextDialog();
void StepShowTextDialog();
void OpenChoicesDialog();
void StepChoicesDialog();
// branch_dialog.cpp
void OpenBranchDialog();
void StepBranchDialog();
// world_dialogs.cpp
void OpenAllianceDialog();
void StepAllianceDialog();
void OpenRegionDialog();
void StepRegionDialog();
void OpenCountryDialog();
void StepCountryDialog();
void OpenCommandDialog();
void StepCommandDialog();
void OpenGameSettingDialog();
void StepGameSettingDialog();
void OpenEventControlDialog();
void StepEventControlDialog();
void OpenFaceImageDialog();
void StepFaceImageDialog();
void OpenEndEventDialog();
void StepEndEventDialog();
// line_dialogs_variable.cpp
void OpenVariableOperationDialog();
void StepVariableOperationDialog();
// line_dialogs_staging.cpp
void OpenStagingDialog();
void StepStagingDialog();
// line_dialogs_character.cpp
void OpenCharacterParametersDialog();
void StepCharacterParametersDialog();
