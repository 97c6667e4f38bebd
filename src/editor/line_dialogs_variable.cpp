// The dialog of a VariableOperation line: the variable operated on, then
// three pages of operations ("その他" goes 1 → 2 → 3 → 1) and the questions
// some operations ask after them. Each question is the screen variant of
// the same number (event_dialog_screens.h, 0x0397).
#include <cstring>
#include <utility>

#include "base/none.h"
#include "editor/editor_frame.h"
#include "editor/event_dialog_screens.h"
#include "editor/event_editor.h"
#include "editor/line_dialog_kit.h"
#include "editor/line_dialogs.h"
#include "scenario/operand.h"
#include "scenario/tables.h"

namespace {

enum Question : uint32_t {
  kTarget = 0,
  kPage1 = 1,
  kRandomRange = 2,
  kPage2 = 3,
  kCountryParameter = 4,
  kSliderLabel = 5,
  kSliderRange = 6,
  kPage3 = 7,
  kCancelAllowed = 8,
  kAnyCountryAllowed = 9,
  kRoute = 10,
  kAlliance = 11,
  kTerritories = 12,
  kDelegation = 13,
  kCharacterParameter = 14,
  kSystemValue = 15,
};

// Operations (op3).
enum Operation : uint32_t {
  kAdd = 0,
  kSubtract = 1,
  kSet = 2,
  kActingCountry = 3,
  kPlayerGreatKing = 4,
  kActingGreatKing = 5,
  kActingKing = 6,
  kCountryField = 7,
  kFromGameVariable = 8,
  kFromScenarioVariable = 9,
  kFromResourceVariable = 10,
  kUserValue = 11,
  kLastSelectedCountry = 12,
  kLastWinner = 13,
  kUserCountry = 14,
  kRandom = 15,
  kRouteStatus = 16,
  kAllianceStatus = 17,
  kTerritoryCount = 18,
  kDelegationStatus = 19,
  kCharacterField = 20,
  kSystemVariable = 21,
  kEventVariableAdd = 22,  // .. 25: add, subtract, multiply, divide
  kGameVariableAdd = 26,   // .. 29
  kMultiply = 30,
  kDivide = 31,
  kAssignEventVariable = 32,  // 33 game, 34 scenario, 35 resource
};

// Targets (op1) besides the event variables 0..2.
constexpr uint32_t kTargetScenario = 0x10;
constexpr uint32_t kTargetResource = 0x20;
constexpr uint32_t kTargetGame = 0x30;

// The route and delegation queries read this reference as the acting country
// (first operand) or the last selected country (second operand).
constexpr uint32_t kCountryOfTheMoment = 0xF000000F;

constexpr uint32_t kGameLimit = kGameVariableCount - 1;
constexpr uint32_t kStoreLimit = kScenarioVariableCount - 1;  // scenario and resource variables

// The line being modified, kept whole: the questions reset the operands they
// do not ask for, and the fields open with this line's values.
EventLine g_original{};

bool Modifying(uint32_t operation) { return modifyMode != 0 && g_original.op3 == operation; }

void Ask(uint32_t question) { AskQuestion(question, kScreenDialogVariable, question); }

// Chooses the operation: the operands that only other operations use go back to 0.
void ChooseOperation(uint32_t operation) {
  scratchLine.op2 = 0;
  scratchLine.op3 = operation;
  scratchLine.op4 = 0;
  scratchLine.op5 = 0;
  scratchLine.op7 = 0;
  std::memset(scratchLine.text, 0, sizeof scratchLine.text);
}

// A country field that also offers the country of the moment ("行動国ID" or
// "最終選択国ID", at button special).
struct CountryField {
  ValueField value;
  uint32_t special;
  const char* label;
};

const CountryField kRouteA{{kDialogField, kEventVariableButtons1, kCountryCount - 1}, kDialogAnswer, "行動国ID"};
const CountryField kRouteB{
    {kDialogField + 1, kEventVariableButtons2, kCountryCount - 1}, kDialogAnswer + 1, "最終選択国ID"};
const CountryField kDelegated{{kDialogField, kEventVariableButtons1, kCountryCount - 1}, kDialogAnswer, "行動国ID"};

bool TakeCountryButton(const CountryField& f, uint32_t button) {
  if (button == f.special) {
    SetValueFieldReference(f.value, kCountryOfTheMoment, f.label);
    return true;
  }
  return TakeValueButton(f.value, button);
}

void PrefillCountry(const CountryField& f, uint32_t value) {
  if (value == kCountryOfTheMoment)
    SetValueFieldReference(f.value, value, f.label);
  else
    PrefillValueField(f.value, value);
}

// ---- the questions, each with the fields it opens with

void AskTarget() {
  Ask(kTarget);
  if (modifyMode != 0 && g_original.op1 >= kTargetScenario)
    PrefillValueField({kDialogField, kEventVariableButtons1}, g_original.op6);
}

void AskPage(uint32_t page) {
  Ask(page);
  if (page == kPage1 && modifyMode != 0 &&
      (g_original.op3 <= kSet || g_original.op3 == kMultiply || g_original.op3 == kDivide))
    PrefillNumber(kDialogField, g_original.op2);
  if (page == kPage2 && modifyMode != 0 && g_original.op3 >= kFromGameVariable &&
      g_original.op3 <= kFromResourceVariable)
    PrefillNumber(kDialogField, g_original.op4);
  if (page == kPage3 && modifyMode != 0 && g_original.op3 >= kEventVariableAdd && g_original.op3 != kMultiply &&
      g_original.op3 != kDivide) {
    bool eventVariable = g_original.op3 <= kEventVariableAdd + 3 || g_original.op3 == kAssignEventVariable;
    uint32_t v = g_original.op4;
    if (OperandRefKindOf(v) == kRefEventVariable)
      PrefillValueField({kDialogField, kEventVariableButtons1}, v);
    else
      PrefillNumber(kDialogField, eventVariable ? v + 1 : v);
  }
}

void AskFollowing(uint32_t question) {
  Ask(question);
  const EventLine& o = g_original;
  switch (question) {
    case kSliderLabel:
      if (Modifying(kUserValue)) SetFieldText(kDialogField, o.text);
      break;
    case kSliderRange:
      if (Modifying(kUserValue)) {
        PrefillValueField({kDialogField, kEventVariableButtons1}, o.op4);
        PrefillValueField({kDialogField + 1, kEventVariableButtons2}, o.op5);
        PrefillValueField({kDialogField + 2, kEventVariableButtons3}, o.op7);
      } else {
        PrefillNumber(kDialogField + 2, 1);  // the step the slider moves by
      }
      break;
    case kRandomRange:
      if (Modifying(kRandom)) {
        PrefillNumber(kDialogField, o.op4);
        PrefillNumber(kDialogField + 1, o.op5);
      }
      break;
    case kCountryParameter:
      if (Modifying(kCountryField)) PrefillValueField({kDialogField, kEventVariableButtons1}, o.op4);
      break;
    case kCharacterParameter:
      if (Modifying(kCharacterField)) PrefillValueField({kDialogField, kEventVariableButtons1}, o.op4);
      break;
    case kTerritories:
      if (Modifying(kTerritoryCount)) PrefillValueField({kDialogField, kEventVariableButtons1}, o.op4);
      break;
    case kAlliance:
      if (Modifying(kAllianceStatus)) {
        PrefillValueField({kDialogField, kEventVariableButtons1}, o.op4);
        PrefillValueField({kDialogField + 1, kEventVariableButtons2}, o.op5);
      }
      break;
    case kRoute:
      if (Modifying(kRouteStatus)) {
        PrefillCountry(kRouteA, o.op4);
        PrefillCountry(kRouteB, o.op5);
      }
      break;
    case kDelegation:
      if (Modifying(kDelegationStatus)) PrefillCountry(kDelegated, o.op4);
      break;
    default:
      break;
  }
}

// ---- the answers

void StepTarget(uint32_t button) {
  const ValueField id{kDialogField, kEventVariableButtons1};
  if (TakeValueButton(id, button)) return;
  if (button >= kDialogAnswer && button <= kDialogAnswer + 2) {
    scratchLine.op1 = button - kDialogAnswer;  // event variable 1..3
    scratchLine.op6 = 0;
    AskPage(kPage1);
    return;
  }
  static constexpr uint32_t kTargets[] = {kTargetGame, kTargetScenario, kTargetResource};
  static constexpr uint32_t kLimits[] = {kGameLimit, kStoreLimit, kStoreLimit};
  if (button >= kDialogAnswer + 3 && button <= kDialogAnswer + 5) {
    uint32_t n = button - kDialogAnswer - 3;
    scratchLine.op1 = kTargets[n];
    scratchLine.op6 = ReadValueField({kDialogField, kEventVariableButtons1, kLimits[n]});
    AskPage(kPage1);
  }
}

void StepPage1(uint32_t button) {
  // The value buttons, in screen order: add, subtract, multiply, divide, set.
  static constexpr uint32_t kValueOperations[] = {kAdd, kSubtract, kMultiply, kDivide, kSet};
  static constexpr uint32_t kActingOperations[] = {kActingCountry, kActingGreatKing, kActingKing};
  if (button >= kDialogAnswer && button <= kDialogAnswer + 4) {
    uint32_t value = ReadDialogNumber(kDialogField, kNoLimit);
    ChooseOperation(kValueOperations[button - kDialogAnswer]);
    scratchLine.op2 = value;
    CommitScratchLine();
    return;
  }
  if (button >= kDialogAnswer + 5 && button <= kDialogAnswer + 7) {
    ChooseOperation(kActingOperations[button - kDialogAnswer - 5]);
    CommitScratchLine();
    return;
  }
  switch (button) {
    case kDialogAnswer + 8:
      ChooseOperation(kUserValue);
      AskFollowing(kSliderLabel);
      break;
    case kDialogAnswer + 9:
      ChooseOperation(kUserCountry);
      AskFollowing(kCancelAllowed);
      break;
    case kDialogAnswer + 10:
      ChooseOperation(kRandom);
      AskFollowing(kRandomRange);
      break;
    case kDialogAnswer + 11:
      ChooseOperation(kCountryField);
      AskFollowing(kCountryParameter);
      break;
    case kDialogAnswer + 12:
      ChooseOperation(kCharacterField);
      AskFollowing(kCharacterParameter);
      break;
    case kDialogOther:
      AskPage(kPage2);
      break;
    default:
      break;
  }
}

void StepPage2(uint32_t button) {
  switch (button) {
    case kDialogAnswer:
      ChooseOperation(kLastSelectedCountry);
      CommitScratchLine();
      return;
    case kDialogAnswer + 1:
      ChooseOperation(kLastWinner);
      CommitScratchLine();
      return;
    case kDialogAnswer + 2:
      ChooseOperation(kPlayerGreatKing);
      CommitScratchLine();
      return;
    case kDialogAnswer + 3:
      ChooseOperation(kTerritoryCount);
      AskFollowing(kTerritories);
      return;
    case kDialogAnswer + 4:
      ChooseOperation(kRouteStatus);
      AskFollowing(kRoute);
      return;
    case kDialogAnswer + 5:
      ChooseOperation(kAllianceStatus);
      AskFollowing(kAlliance);
      return;
    case kDialogAnswer + 6:
      ChooseOperation(kDelegationStatus);
      AskFollowing(kDelegation);
      return;
    case kDialogAnswer + 7:
      ChooseOperation(kSystemVariable);
      AskFollowing(kSystemValue);
      return;
    case kDialogOther:
      AskPage(kPage3);
      return;
    default:
      break;
  }
  // The value of the variable whose ID is typed: game, scenario, resource.
  if (button >= kDialogAnswer + 8 && button <= kDialogAnswer + 10) {
    uint32_t n = button - kDialogAnswer - 8;
    uint32_t id = ReadDialogNumber(kDialogField, n == 0 ? kGameLimit : kStoreLimit);
    ChooseOperation(kFromGameVariable + n);
    scratchLine.op4 = id;
    CommitScratchLine();
  }
}

void StepPage3(uint32_t button) {
  const ValueField id{kDialogField, kEventVariableButtons1};
  if (TakeValueButton(id, button)) return;
  if (button == kDialogOther) {
    AskPage(kPage1);
    return;
  }
  uint32_t operation;
  if (button >= kDialogAnswer && button <= kDialogAnswer + 7)
    operation = kEventVariableAdd + (button - kDialogAnswer);  // 22..29
  else if (button >= kDialogAnswer + 8 && button <= kDialogAnswer + 11)
    operation = kAssignEventVariable + (button - kDialogAnswer - 8);  // 32..35
  else
    return;
  uint32_t value;
  if (ValueFieldHoldsReference(id)) {
    value = ReadValueField(id);
  } else if (operation <= kEventVariableAdd + 3 || operation == kAssignEventVariable) {
    // Event variables are typed 1..3 as the author counts them and stored 0..2.
    value = ReadDialogNumber(kDialogField, 3, 1) - 1;
  } else if (operation <= kGameVariableAdd + 3 || operation == kAssignEventVariable + 1) {
    value = ReadDialogNumber(kDialogField, kGameLimit);
  } else {
    value = ReadDialogNumber(kDialogField, kStoreLimit);
  }
  ChooseOperation(operation);
  scratchLine.op4 = value;
  CommitScratchLine();
}

void StepFollowing(uint32_t question, uint32_t button) {
  const ValueField first{kDialogField, kEventVariableButtons1};
  const ValueField second{kDialogField + 1, kEventVariableButtons2};
  const ValueField third{kDialogField + 2, kEventVariableButtons3};
  switch (question) {
    case kSliderLabel:
      if (button == kDialogDecide) {
        if (ReadDialogText(kDialogField, scratchLine.text, sizeof scratchLine.text)) AskFollowing(kSliderRange);
      }
      break;
    case kSliderRange:
      if (TakeValueButton(first, button) || TakeValueButton(second, button) || TakeValueButton(third, button)) break;
      if (button == kDialogDecide) {
        bool constants = !ValueFieldHoldsReference(first) && !ValueFieldHoldsReference(second);
        scratchLine.op4 = ReadValueField(first);
        scratchLine.op5 = ReadValueField(second);
        scratchLine.op7 = ReadValueField(third);
        if (constants && scratchLine.op5 < scratchLine.op4) std::swap(scratchLine.op4, scratchLine.op5);
        CommitScratchLine();
      }
      break;
    case kCancelAllowed:
    case kAnyCountryAllowed:
      if (button == kDialogAnswer || button == kDialogAnswer + 1) {
        // "有効にする" is 0, "無効にする" 1.
        if (question == kCancelAllowed) {
          scratchLine.op4 = button - kDialogAnswer;
          AskFollowing(kAnyCountryAllowed);
        } else {
          scratchLine.op5 = button - kDialogAnswer;
          CommitScratchLine();
        }
      }
      break;
    case kRandomRange:
      if (button == kDialogDecide) {
        scratchLine.op4 = ReadDialogNumber(kDialogField, kNoLimit);
        scratchLine.op5 = ReadDialogNumber(kDialogField + 1, kNoLimit);
        if (scratchLine.op5 < scratchLine.op4) std::swap(scratchLine.op4, scratchLine.op5);
        CommitScratchLine();
      }
      break;
    case kCountryParameter:
    case kCharacterParameter: {
      if (TakeValueButton(first, button)) break;
      uint32_t fields = question == kCountryParameter ? 10 : 4;
      if (button >= kDialogAnswer && button < kDialogAnswer + fields) {
        scratchLine.op4 = ReadValueField(first);
        scratchLine.op5 = button - kDialogAnswer;
        CommitScratchLine();
      }
      break;
    }
    case kTerritories: {
      const ValueField king{kDialogField, kEventVariableButtons1, kCharacterCount - 1};
      if (TakeValueButton(king, button)) break;
      if (button == kDialogDecide) {
        scratchLine.op4 = ReadValueField(king);
        CommitScratchLine();
      }
      break;
    }
    case kAlliance: {
      const ValueField a{kDialogField, kEventVariableButtons1, kCharacterCount - 1};
      const ValueField b{kDialogField + 1, kEventVariableButtons2, kCharacterCount - 1};
      if (TakeValueButton(a, button) || TakeValueButton(b, button)) break;
      if (button == kDialogDecide) {
        scratchLine.op4 = ReadValueField(a);
        scratchLine.op5 = ReadValueField(b);
        CommitScratchLine();
      }
      break;
    }
    case kRoute:
      if (TakeCountryButton(kRouteA, button) || TakeCountryButton(kRouteB, button)) break;
      if (button == kDialogDecide) {
        scratchLine.op4 = ReadValueField(kRouteA.value);
        scratchLine.op5 = ReadValueField(kRouteB.value);
        CommitScratchLine();
      }
      break;
    case kDelegation:
      if (TakeCountryButton(kDelegated, button)) break;
      if (button == kDialogDecide) {
        scratchLine.op4 = ReadValueField(kDelegated.value);
        CommitScratchLine();
      }
      break;
    case kSystemValue:
      if (button == kDialogAnswer || button == kDialogAnswer + 1) {  // "年", "月"
        scratchLine.op4 = button - kDialogAnswer;
        CommitScratchLine();
      }
      break;
    default:
      break;
  }
}

}  // namespace

void OpenVariableOperationDialog() {
  g_original = scratchLine;
  AskTarget();
}

void StepVariableOperationDialog() {
  uint32_t button = TakePressedButton();
  if (button == kNone) return;
  switch (uint32_t q = CurrentQuestion()) {
    case kTarget:
      StepTarget(button);
      break;
    case kPage1:
      StepPage1(button);
      break;
    case kPage2:
      StepPage2(button);
      break;
    case kPage3:
      StepPage3(button);
      break;
    default:
      StepFollowing(q, button);
      break;
  }
}
