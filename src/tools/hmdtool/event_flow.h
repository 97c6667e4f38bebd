// Which lines of an event a run can reach, for the checks of hmdtool lint.
#pragma once

#include <bitset>
#include <cstdint>

#include "scenario/tables.h"

// How a reached line is followed.
enum class FlowAssumption {
  kAnyGame,    // every branch may go either way
  kSpectator,  // a branch on the player's great king is decided as in a spectator game (9999)
};

// The lines 1..249 that a run of the event from line 1 can reach. Jumps
// through variables are not followed (their targets are unknown).
std::bitset<kEventLineCount> ReachableLines(const Event& e, FlowAssumption assumption);

// The lines a run from line 1 passes through without any decision (no
// branch, no choice, nothing that waits for a value), in the order run.
// Stops at the first line that decides, ends the event or leaves it.
int StraightRun(const Event& e, int* lines, int capacity);

// The line a jump operand leads to: 0 becomes 1; 0xFFFF and 250 or more end the event (returned as is).
inline uint32_t JumpTarget(uint32_t operand) { return operand == 0 ? 1 : operand; }

// Operands of the "any" form that refer to a variable (top byte 0xF0..0xF3).
inline bool IsVariableRef(uint32_t v) { return (v >> 24) >= 0xF0 && (v >> 24) <= 0xF3; }
// Operands of the EV form that refer to an event variable (top byte 0xF0).
inline bool IsEventVariableRef(uint32_t v) { return (v >> 24) == 0xF0; }

// The number of labels of a Choices line (slots up to the first whose first byte is 0, at most 8).
int ChoiceLabelCount(const EventLine& line);

// Whether a line waits for a person's decision (a choice, a slider, a map
// pick, the transport dialog or the function menu); what it waits for, or null.
const char* DecisionWait(const EventLine& line);
