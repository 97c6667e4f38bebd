// Reachable lines of an event, followed as the interpreter runs them.
#include "tools/hmdtool/event_flow.h"

namespace {

// The comparison of a Branch line, unsigned, subject on the left.
bool Compare(uint32_t op, uint32_t subject, uint32_t value) {
  switch (op) {
    case 0:
      return subject == value;
    case 1:
      return subject != value;
    case 2:
      return subject > value;
    case 3:
      return subject >= value;
    case 4:
      return subject < value;
    case 5:
      return subject <= value;
    default:
      return false;
  }
}

constexpr uint32_t kBranchPlayerGreatKing = 2;

}  // namespace

int ChoiceLabelCount(const EventLine& line) {
  int n = 0;
  while (n < 8 && line.text[10 * n] != 0) ++n;
  return n;
}

const char* DecisionWait(const EventLine& line) {
  switch (line.kind) {
    case LineKind::Choices:
      return ChoiceLabelCount(line) > 0 ? "a choice" : nullptr;
    case LineKind::VariableOperation:
      if (line.op3 == 11) return "a number on the slider";
      if (line.op3 == 14) return "a country picked on the map";
      return nullptr;
    case LineKind::ExecuteCommand:
      if (line.op1 == 3) return "the transport dialog";
      if (line.op1 == 7) return "the function menu";
      return nullptr;
    default:
      return nullptr;
  }
}

std::bitset<kEventLineCount> ReachableLines(const Event& e, FlowAssumption assumption) {
  std::bitset<kEventLineCount> seen;
  int stack[kEventLineCount * 10];
  int top = 0;
  auto push = [&](uint32_t line) {
    if (line >= 1 && line < kEventLineCount && !seen[line]) {
      seen[line] = true;
      stack[top++] = static_cast<int>(line);
    }
  };
  push(1);
  while (top > 0) {
    const int n = stack[--top];
    const EventLine& l = e.lines[n];
    switch (l.kind) {
      case LineKind::Branch: {
        bool mayTake = true, mayPass = true;
        if (assumption == FlowAssumption::kSpectator && l.op1 == kBranchPlayerGreatKing && !IsVariableRef(l.op3)) {
          mayTake = Compare(l.op2, kSpectator, l.op3);
          mayPass = !mayTake;
        }
        if (mayTake && !IsVariableRef(l.op4)) push(JumpTarget(l.op4));
        if (mayPass) push(n + 1);
        break;
      }
      case LineKind::Choices: {
        const int labels = ChoiceLabelCount(l);
        if (labels == 0) push(n + 1);  // nothing to choose: passed over
        for (int i = 0; i < labels; ++i) push(JumpTarget(LineOperand(const_cast<EventLine&>(l), i + 1)));
        break;
      }
      case LineKind::EventControl:
        if (l.op1 == 0) {
          if (!IsEventVariableRef(l.op2)) push(JumpTarget(l.op2));
        } else if (l.op1 != 1) {
          push(n + 1);
        }
        break;
      case LineKind::EndEvent:
        break;
      default:
        push(n + 1);
        break;
    }
  }
  return seen;
}

int StraightRun(const Event& e, int* lines, int capacity) {
  std::bitset<kEventLineCount> seen;
  int count = 0;
  uint32_t n = 1;
  while (n < kEventLineCount && !seen[n] && count < capacity) {
    seen[n] = true;
    const EventLine& l = e.lines[n];
    lines[count++] = static_cast<int>(n);
    if (l.kind == LineKind::Branch || l.kind == LineKind::EndEvent || DecisionWait(l)) break;
    if (l.kind == LineKind::EventControl) {
      if (l.op1 == 1 || (l.op1 == 0 && IsEventVariableRef(l.op2))) break;
      if (l.op1 == 0) {
        n = JumpTarget(l.op2);
        continue;
      }
    }
    n += 1;
  }
  return count;
}
