// Resolution of event operands against the variable stores.
#include "scenario/operand.h"

#include "scenario/tables.h"

// 0xF1000005 splits into kind 0xF1 and index 5 and gives &GameVariable[5]. The pointer goes into
// the store itself, so writing through it changes the variable.
uint32_t* OperandVariable(uint32_t value) {
  uint32_t index = OperandRefIndex(value);
  switch (OperandRefKindOf(value)) {
    case kRefEventVariable:
      return index < kEventVariableCount ? &EventVariable[index] : nullptr;
    case kRefGameVariable:
      return index < kGameVariableCount ? &GameVariable[index] : nullptr;
    case kRefScenarioVariable:
      return index < kScenarioVariableCount ? &ScenarioVariable[index] : nullptr;
    case kRefResourceVariable:
      return index < kResourceVariableCount ? &ResourceVariable[index] : nullptr;
    default:
      return nullptr;
  }
}

uint32_t* EventOperandVariable(uint32_t value) {
  if (OperandRefKindOf(value) != kRefEventVariable) return nullptr;
  return OperandVariable(value);
}

uint32_t ReadOperand(uint32_t value) {
  uint32_t kind = OperandRefKindOf(value);
  // OperandVariable returns null both for a constant and for an index outside its store, so
  // constants must leave first; a null after this means 0.
  if (kind < kRefEventVariable || kind > kRefResourceVariable) return value;
  uint32_t* v = OperandVariable(value);
  return v ? *v : 0;
}

uint32_t ReadEventOperand(uint32_t value) {
  // 0xF1000005 comes back unchanged here, while ReadOperand would look it up.
  if (OperandRefKindOf(value) != kRefEventVariable) return value;
  uint32_t* v = OperandVariable(value);
  return v ? *v : 0;
}
