// Operand references of event lines: a constant or a reference to one of the four variable stores.
#pragma once

#include <cstdint>

// Top byte of an OperandRef; anything else is a constant (the whole u32).
enum OperandRefKind : uint32_t {
  kRefEventVariable = 0xF0,
  kRefGameVariable = 0xF1,
  kRefScenarioVariable = 0xF2,
  kRefResourceVariable = 0xF3,
};

constexpr uint32_t OperandRefKindOf(uint32_t value) { return value >> 24; }
constexpr uint32_t OperandRefIndex(uint32_t value) { return value & 0x00FFFFFF; }
constexpr uint32_t MakeOperandRef(uint32_t kind, uint32_t index) { return (kind << 24) | (index & 0x00FFFFFF); }

// The variable an operand of the "any" form refers to, or null when it is a
// constant or its index lies outside the store (such a value can only come
// from a file or a variable's run-time value, never from the editor).
uint32_t* OperandVariable(uint32_t value);
// As above for the EV form: only 0xF0 references count.
uint32_t* EventOperandVariable(uint32_t value);

// Resolves an operand of the "any" form: a reference gives the variable's value,
// a reference outside its store gives 0, anything else is the constant itself.
uint32_t ReadOperand(uint32_t value);
// Resolves an operand of the EV form: only EventVariable references (0xF0) are
// resolved; 0xF1..0xF3 values are constants here.
uint32_t ReadEventOperand(uint32_t value);
