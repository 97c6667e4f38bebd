// The dialogs of the kinds that act on the world and on the event's course:
// alliances, region and country parameters, the face image, a command run
// for the acting country, game settings, jumps and the end of the event.
#include "base/app_state.h"
#include "editor/editor_frame.h"
#include "editor/event_dialog_screens.h"
#include "editor/event_editor.h"
#include "editor/line_dialog_kit.h"
#include "editor/line_dialogs.h"
#include "scenario/tables.h"

namespace {

constexpr ValueField kFirstValue{kDialogField, kEventVariableButtons1};
constexpr uint32_t kFormulaFirst = kDialogField;       // "開発度ｘ" … "％"
constexpr uint32_t kFormulaSecond = kDialogField + 1;  // "治安度ｘ" … "％"

// The formula of a raise or lower by country parameters: the two
// percentages, joined by "＋" (0) or "ｘ" (1). True when it was answered.
bool TakeFormula(uint32_t button) {
  int join = AnswerOf(button, 2);
  if (join < 0) return false;
  scratchLine.op3 = ReadDialogNumber(kFormulaFirst, kNoLimit);
  scratchLine.op4 = ReadDialogNumber(kFormulaSecond, kNoLimit);
  scratchLine.op5 = static_cast<uint32_t>(join);
  return true;
}

// A screen of one value field with the event-variable buttons and "決定":
// the value into *operand and the line committed.
void StepValueScreen(uint32_t button, const ValueField& f, uint32_t* operand) {
  if (TakeValueButton(f, button) || button != kDialogDecide) return;
  *operand = ReadValueField(f);
  CommitScratchLine();
}

// ---- RegionParameters

enum RegionQuestion : uint32_t { kRegionWhere, kRegionTarget, kRegionMethod, kRegionValue, kRegionFormula };
// "全国" pressed: the line changes every country, the field shows "全国".
bool g_allCountries = false;

// ---- CountryParameters

enum CountryQuestion : uint32_t { kCountryTarget, kCountryMethod, kCountryValue, kCountryFormula };
// The method buttons' values in op2.
constexpr uint32_t kCountryMethods[] = {0, 1, 2, 3, 7, 9};

bool IsFormulaMethod(uint32_t method) { return method == 2 || method == 3; }

}  // namespace

// ---- SetAlliance: two great kings, made allies or parted.

void OpenAllianceDialog() { AskQuestion(0, kScreenDialogAlliance, 0); }

void StepAllianceDialog() {
  static constexpr ValueField kKingA{kDialogField, kEventVariableButtons1};
  static constexpr ValueField kKingB{kDialogField + 1, kEventVariableButtons2};
  uint32_t button = TakePressedButton();
  if (!TakeValueButton(kKingA, button) && !TakeValueButton(kKingB, button)) {
    int a = AnswerOf(button, 2);
    if (a >= 0) {
      scratchLine.op1 = ReadValueField(kKingA);
      scratchLine.op2 = ReadValueField(kKingB);
      scratchLine.op3 = static_cast<uint32_t>(a);
      CommitScratchLine();
    }
  }
  ResetEditorInput();
}

// ---- RegionParameters: the region (or every country), the parameter, the
// method, then a value or a formula.

void OpenRegionDialog() {
  g_allCountries = false;
  AskQuestion(kRegionWhere, kScreenDialogRegion, 4);
}

void StepRegionDialog() {
  uint32_t button = TakePressedButton();
  switch (CurrentQuestion()) {
    case kRegionWhere:
      if (TakeValueButton(kFirstValue, button)) {
        g_allCountries = false;
      } else if (button == kDialogAnswer) {  // "全国"
        g_allCountries = true;
        SetFieldText(kDialogField, "全国");
        EnableDialogField(kDialogField, false);
      } else if (button == kDialogDecide) {
        scratchLine.op6 = g_allCountries ? 0 : ReadValueField(kFirstValue);
        scratchLine.op7 = g_allCountries ? 0 : 1;
        AskQuestion(kRegionTarget, kScreenDialogRegion, 0);
      }
      break;
    case kRegionTarget:
      if (int a = AnswerOf(button, 9); a >= 0) {
        scratchLine.op1 = static_cast<uint32_t>(a);
        AskQuestion(kRegionMethod, kScreenDialogRegion, 1);
      }
      break;
    case kRegionMethod:
      if (int a = AnswerOf(button, 6); a >= 0) {
        scratchLine.op2 = static_cast<uint32_t>(a);
        if (IsFormulaMethod(scratchLine.op2))
          AskQuestion(kRegionFormula, kScreenDialogRegion, 3);
        else
          AskQuestion(kRegionValue, kScreenDialogRegion, 2);
      }
      break;
    case kRegionValue:
      StepValueScreen(button, kFirstValue, &scratchLine.op3);
      break;
    case kRegionFormula:
      if (TakeFormula(button)) CommitScratchLine();
      break;
    default:
      break;
  }
  ResetEditorInput();
}

// ---- CountryParameters: the country and the parameter, the method, then a
// value or a formula.

void OpenCountryDialog() { AskQuestion(kCountryTarget, kScreenDialogCountry, 0); }

void StepCountryDialog() {
  static constexpr ValueField kCountry{kDialogField, kEventVariableButtons1, kCountryCount - 1};
  uint32_t button = TakePressedButton();
  switch (CurrentQuestion()) {
    case kCountryTarget:
      if (TakeValueButton(kCountry, button)) break;
      if (int a = AnswerOf(button, 11); a >= 0) {
        scratchLine.op6 = ReadValueField(kCountry);
        scratchLine.op1 = static_cast<uint32_t>(a);
        AskQuestion(kCountryMethod, kScreenDialogCountry, 1);
        // A king, a great king, an icon or a region is not a sum of percentages.
        bool formula = a != 3 && a != 7 && a != 9 && a != 10;
        EnableButton(kDialogAnswer + 2, formula);
        EnableButton(kDialogAnswer + 3, formula);
      }
      break;
    case kCountryMethod:
      if (int a = AnswerOf(button, 6); a >= 0) {
        scratchLine.op2 = kCountryMethods[a];
        if (IsFormulaMethod(scratchLine.op2))
          AskQuestion(kCountryFormula, kScreenDialogCountry, 3);
        else
          AskQuestion(kCountryValue, kScreenDialogCountry, 2);
      }
      break;
    case kCountryValue:
      StepValueScreen(button, kFirstValue, &scratchLine.op3);
      break;
    case kCountryFormula:
      if (TakeFormula(button)) CommitScratchLine();
      break;
    default:
      break;
  }
  ResetEditorInput();
}

// ---- FaceImage: show (then the face id) or erase.

void OpenFaceImageDialog() { AskQuestion(0, kScreenDialogFace, 0); }

void StepFaceImageDialog() {
  static constexpr ValueField kFace{kDialogField, kEventVariableButtons1, kFaceCount - 1};
  uint32_t button = TakePressedButton();
  if (CurrentQuestion() == 0) {
    int a = AnswerOf(button, 2);
    if (a == 0) {
      scratchLine.op1 = 0;
      AskQuestion(1, kScreenDialogFace, 1);
    } else if (a == 1) {
      scratchLine.op1 = 1;
      CommitScratchLine();
    }
  } else {
    StepValueScreen(button, kFace, &scratchLine.op2);
  }
  ResetEditorInput();
}

// ---- ExecuteCommand: a command of the acting country, some with a value.

void OpenCommandDialog() { AskQuestion(0, kScreenDialogCommand, 0); }

void StepCommandDialog() {
  uint32_t button = TakePressedButton();
  if (CurrentQuestion() == 0) {
    int a = AnswerOf(button, 8);
    if (a >= 0) {
      scratchLine.op1 = static_cast<uint32_t>(a);
      switch (a) {
        case 2:  // 食糧売却
        case 5:  // 徴兵
          AskQuestion(1, kScreenDialogCommand, 1);
          break;
        case 3:  // 移動・輸送
          AskQuestion(1, kScreenDialogCommand, 2);
          break;
        case 4:  // 侵攻
          AskQuestion(1, kScreenDialogCommand, 3);
          break;
        default:
          CommitScratchLine();
          break;
      }
    }
  } else {
    StepValueScreen(button, kFirstValue, &scratchLine.op2);
  }
  ResetEditorInput();
}

// ---- GameSetting: the CPU level, the player's great king, the year or the month.

void OpenGameSettingDialog() { AskQuestion(0, kScreenDialogGameSetting, 0); }

void StepGameSettingDialog() {
  uint32_t button = TakePressedButton();
  if (CurrentQuestion() == 0) {
    int a = AnswerOf(button, 4);
    if (a >= 0) {
      scratchLine.op1 = static_cast<uint32_t>(a);
      AskQuestion(a == 0 ? 1 : 2, kScreenDialogGameSetting, static_cast<uint32_t>(a) + 1);
    }
  } else if (CurrentQuestion() == 1) {
    if (int a = AnswerOf(button, 3); a >= 0) {
      scratchLine.op2 = static_cast<uint32_t>(a);
      CommitScratchLine();
    }
  } else if (!TakeValueButton(kFirstValue, button) && button == kDialogDecide) {
    if (ValueFieldHoldsReference(kFirstValue))
      scratchLine.op2 = ReadValueField(kFirstValue);
    else if (scratchLine.op1 == 1)
      scratchLine.op2 = ReadDialogNumber(kDialogField, kCharacterCount - 1);
    else if (scratchLine.op1 == 3)
      scratchLine.op2 = ReadDialogNumber(kDialogField, 12, 1);  // 0 becomes 1, above 12 becomes 12
    else
      scratchLine.op2 = ReadDialogNumber(kDialogField, kNoLimit);
    CommitScratchLine();
  }
  ResetEditorInput();
}

// ---- EventControl: a jump to a line of this event or to another event.

void OpenEventControlDialog() { AskQuestion(0, kScreenDialogEventControl, 0); }

void StepEventControlDialog() {
  uint32_t button = TakePressedButton();
  if (CurrentQuestion() == 0) {
    if (int a = AnswerOf(button, 2); a >= 0) {
      scratchLine.op1 = static_cast<uint32_t>(a);
      AskQuestion(1, kScreenDialogEventControl, 1);
    }
  } else {
    ValueField target{kDialogField, kEventVariableButtons1,
                      scratchLine.op1 == 0 ? kEventLineCount - 1u : kEventCount - 1u};
    StepValueScreen(button, target, &scratchLine.op2);
  }
  ResetEditorInput();
}

// ---- EndEvent: what follows the end.

void OpenEndEventDialog() { AskQuestion(0, kScreenDialogEndEvent, 0); }

void StepEndEventDialog() {
  int a = AnswerOf(TakePressedButton(), 4);
  if (a >= 0) {
    scratchLine.op1 = static_cast<uint32_t>(a);
    CommitScratchLine();
  }
  ResetEditorInput();
}
