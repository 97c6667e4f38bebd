// The formula editor (sub-states 0x700, 0x701: the 30 formulas on two pages)
// and the strong-CPU thinking editor (0xC00..0xC51: a menu and five screens).
// Both take their edits over only when a page or screen is left.
#pragma once

#include <cstdint>

enum FormulaCpuEditorState : uint32_t {
  kFormulasBuild = 0x700,  // the page EditorPage (0 battle, 1 domestic)
  kFormulasPoll = 0x701,
  kCpuMenuBuild = 0xC00,
  kCpuMenuPoll = 0xC01,
  kCpuScreenBase = 0xC10,  // screen k (0..4): build 0xC10 + 0x10k, poll + 1
};

int FormulaEditorStep();
int CpuThinkingEditorStep();
