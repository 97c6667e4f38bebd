// The line dialogs' kit: field reading with clamps, value fields with their
// variable references, question screens and the kinds' dispatch.
#include "editor/line_dialog_kit.h"

#include <cstdio>
#include <cstring>

#include "base/app_state.h"
#include "base/sjis.h"
#include "editor/editor_frame.h"
#include "editor/event_editor.h"
#include "editor/line_dialogs.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "scenario/operand.h"
#include "scenario/tables.h"

namespace {

// The reference each value field of the current question holds (0 for a
// constant), by field element id.
uint32_t g_references[kControlSlots];

bool IsReference(uint32_t v) {
  uint32_t k = OperandRefKindOf(v);
  return k >= kRefEventVariable && k <= kRefResourceVariable;
}

ControlHandle FieldHandle(uint32_t fieldId) {
  return fieldId < static_cast<uint32_t>(kControlSlots) ? EditControls[fieldId] : 0;
}

void SetReference(uint32_t fieldId, uint32_t value) {
  if (fieldId >= static_cast<uint32_t>(kControlSlots)) return;
  g_references[fieldId] = value;
  char label[32];
  SetFieldText(fieldId, ReferenceLabel(value, label, sizeof label));
  EnableDialogField(fieldId, false);
}

// Every kind's dialog (line_dialogs.h); a row without functions shows its
// first question only, left with "中止" or "戻る".
const LineDialogKind kLineDialogKinds[] = {
    {LineKind::ShowText, OpenShowTextDialog, StepShowTextDialog},
    {LineKind::Branch, OpenBranchDialog, StepBranchDialog},
    {LineKind::SetAlliance, OpenAllianceDialog, StepAllianceDialog},
    {LineKind::RegionParameters, OpenRegionDialog, StepRegionDialog},
    {LineKind::CountryParameters, OpenCountryDialog, StepCountryDialog},
    {LineKind::FaceImage, OpenFaceImageDialog, StepFaceImageDialog},
    {LineKind::Choices, OpenChoicesDialog, StepChoicesDialog},
    {LineKind::VariableOperation, OpenVariableOperationDialog, StepVariableOperationDialog},
    {LineKind::Staging, OpenStagingDialog, StepStagingDialog},
    {LineKind::ExecuteCommand, OpenCommandDialog, StepCommandDialog},
    {LineKind::CharacterParameters, OpenCharacterParametersDialog, StepCharacterParametersDialog},
    {LineKind::GameSetting, OpenGameSettingDialog, StepGameSettingDialog},
    {LineKind::EventControl, OpenEventControlDialog, StepEventControlDialog},
    {LineKind::EndEvent, OpenEndEventDialog, StepEndEventDialog},
};

}  // namespace

int AnswerOf(uint32_t button, uint32_t count) {
  return button >= kDialogAnswer && button - kDialogAnswer < count ? static_cast<int>(button - kDialogAnswer) : -1;
}

// ---- numbers

namespace {

// The typed number as far as it goes, saturated instead of wrapped: a
// number too long for the field counts as too large, not as what its low
// 32 bits happen to be. Empty text or text without digits is "no number".
struct TypedNumber {
  bool present = false;
  bool negative = false;
  uint64_t magnitude = 0;
};

TypedNumber ParseTyped(const char* text, bool hex) {
  TypedNumber n;
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  if (!hex && (*p == '-' || *p == '+')) n.negative = *p++ == '-';
  for (;; ++p) {
    int digit = -1;
    if (*p >= '0' && *p <= '9') digit = *p - '0';
    if (hex && *p >= 'a' && *p <= 'f') digit = *p - 'a' + 10;
    if (hex && *p >= 'A' && *p <= 'F') digit = *p - 'A' + 10;
    if (digit < 0) break;
    n.present = true;
    uint64_t next = n.magnitude * (hex ? 16u : 10u) + static_cast<uint64_t>(digit);
    n.magnitude = next > 0xFFFFFFFFull ? 0x100000000ull : next;
  }
  return n;
}

// A typed number that is not stored as typed: the field already shows the
// stored value, and before the dialog goes on to its next question the
// author is told so (a message box over the dialog, the field visible
// behind it).
void TellClamped(const char* typed, const char* stored, const char* range) {
  char shown[24];
  SjisCopy(shown, sizeof shown, typed);
  char text[256];
  std::snprintf(text, sizeof text, "入力された値 %s は範囲外のため、%s に修正しました。\r\n（入力できる値：%s）", shown,
                stored, range);
  Platform().MessageBox("Check", text, kMbOk);
}

}  // namespace

uint32_t ReadDialogNumber(uint32_t fieldId, uint32_t high, uint32_t low) {
  char text[256];
  GetFieldText(fieldId, text, sizeof text);
  TypedNumber typed = ParseTyped(text, false);
  uint64_t v = typed.negative ? 0 : typed.magnitude;
  if (v < low) v = low;
  if (v > high) v = high;
  SetFieldNumber(fieldId, static_cast<int32_t>(v));
  bool changed = typed.present && (typed.negative ? typed.magnitude != 0 || low > 0 : typed.magnitude != v);
  if (changed) {
    char stored[16], range[48];
    std::snprintf(stored, sizeof stored, "%u", static_cast<uint32_t>(v));
    std::snprintf(range, sizeof range, "%u～%u", low, high);
    TellClamped(text, stored, range);
  }
  return static_cast<uint32_t>(v);
}

uint32_t ReadDialogHex(uint32_t fieldId, uint32_t high) {
  char text[256];
  GetFieldText(fieldId, text, sizeof text);
  TypedNumber typed = ParseTyped(text, true);
  uint64_t v = typed.magnitude > high ? high : typed.magnitude;
  SetFieldHex(fieldId, static_cast<uint32_t>(v));
  if (typed.present && typed.magnitude != v) {
    char stored[16], range[48];
    std::snprintf(stored, sizeof stored, "%06x", static_cast<uint32_t>(v));
    std::snprintf(range, sizeof range, "000000～%06x", high);
    TellClamped(text, stored, range);
  }
  return static_cast<uint32_t>(v);
}

bool ReadDialogText(uint32_t fieldId, char* dest, size_t size) {
  char text[1024];
  if (!ReadTypedText(fieldId, text, sizeof text)) return false;
  if (size == 0) return true;
  std::memset(dest, 0, size);
  SjisCopy(dest, size, text);
  return true;
}

void PrefillNumber(uint32_t fieldId, uint32_t value) { SetFieldNumber(fieldId, static_cast<int32_t>(value)); }

// ---- value fields

const char* ReferenceLabel(uint32_t value, char* buffer, size_t size) {
  if (size == 0) return buffer;
  buffer[0] = 0;
  uint32_t index = OperandRefIndex(value);
  switch (OperandRefKindOf(value)) {
    case kRefEventVariable:
      std::snprintf(buffer, size, "イ変-%u", index + 1);
      break;
    case kRefGameVariable:
      std::snprintf(buffer, size, "ゲ変-%u", index);
      break;
    case kRefScenarioVariable:
      std::snprintf(buffer, size, "シ変-%u", index);
      break;
    case kRefResourceVariable:
      std::snprintf(buffer, size, "リ変-%u", index);
      break;
    default:
      break;
  }
  return buffer;
}

bool TakeValueButton(const ValueField& f, uint32_t button) {
  if (f.buttons != kNoButtons && button >= f.buttons && button < f.buttons + 3) {
    SetReference(f.field, MakeOperandRef(kRefEventVariable, button - f.buttons));
    return true;
  }
  if (f.buttons != kNoButtons && button == f.buttons + 3) {  // "定数"
    if (f.field < static_cast<uint32_t>(kControlSlots)) g_references[f.field] = 0;
    ClearField(f.field);
    EnableDialogField(f.field, true);
    return true;
  }
  if (f.idButtons != kNoButtons && button >= f.idButtons && button < f.idButtons + 3) {
    uint32_t store = button - f.idButtons;  // game, scenario, resource
    uint32_t id = ReadDialogNumber(f.idField, store == 0 ? kGameVariableCount - 1 : kScenarioVariableCount - 1);
    SetReference(f.field, MakeOperandRef(kRefGameVariable + store, id));
    return true;
  }
  return false;
}

bool ValueFieldHoldsReference(const ValueField& f) {
  return f.field < static_cast<uint32_t>(kControlSlots) && IsReference(g_references[f.field]);
}

uint32_t ReadValueField(const ValueField& f) {
  if (ValueFieldHoldsReference(f)) return g_references[f.field];
  return ReadDialogNumber(f.field, f.limit);
}

void SetValueFieldReference(const ValueField& f, uint32_t value, const char* label) {
  if (f.field >= static_cast<uint32_t>(kControlSlots)) return;
  g_references[f.field] = value;
  SetFieldText(f.field, label);
  EnableDialogField(f.field, false);
}

void PrefillValueField(const ValueField& f, uint32_t value) {
  if (IsReference(value)) {
    SetReference(f.field, value);
    return;
  }
  if (f.field < static_cast<uint32_t>(kControlSlots)) g_references[f.field] = 0;
  EnableDialogField(f.field, true);
  PrefillNumber(f.field, value);
}

// ---- questions

uint32_t CurrentQuestion() { return SubState & 0xF; }

void AskQuestion(uint32_t question, uint32_t screenId, uint32_t variant) {
  std::memset(g_references, 0, sizeof g_references);
  ReplaceDialogScreen(screenId, variant);
  SubState = DialogSubState(scratchLine.kind, question);
}

void DrawDialogQuestion(const char* text) {
  // Only the question's row: the screen's fields and buttons stand below it.
  DrawShape(&BackSurface, 30, 450, 789, 474, kBlack, kShapeFill);
  DrawText(&BackSurface, text, 30, 450, kWhite, kTextPlain, 8, 16, 0, "");
  PresentRect(30, 450, 789, 474);
}

void ShowDialogControl(uint32_t controlId, bool visible) {
  uint32_t n = controlId & 0xFF;
  ControlHandle c = (controlId & 0xF000) == 0x2000 ? EditControls[n] : ButtonControls[n];
  if (c != 0) Platform().ShowControl(c, visible);
}

void EnableDialogField(uint32_t fieldId, bool enabled) {
  if (ControlHandle c = FieldHandle(fieldId)) Platform().EnableControl(c, enabled);
}

void SetDialogButtonText(uint32_t buttonId, const char* text) {
  if (buttonId < static_cast<uint32_t>(kControlSlots) && ButtonControls[buttonId] != 0)
    Platform().SetControlText(ButtonControls[buttonId], text);
}

// ---- dispatch

const LineDialogKind* FindLineDialogKind(uint32_t kind) {
  for (const LineDialogKind& k : kLineDialogKinds)
    if (k.kind == kind) return k.open != nullptr && k.step != nullptr ? &k : nullptr;
  return nullptr;
}
