// The formula editor and the strong-CPU thinking editor: plain forms of edit
// fields, each holding one value as decimal text. Formulas are taken over
// when their page is left (by the page button or "メニューに戻る"), a
// negative entry stored as 0; a CPU screen's values when it is left by
// "戻る", stored as typed (a negative one then compares as a very large
// unsigned value in play).
#include "editor/formula_cpu_editor.h"

#include <cstddef>

#include "base/app_state.h"
#include "base/input.h"
#include "base/none.h"
#include "base/sjis_literal.h"
#include "editor/cpu_thinking_screens.h"
#include "editor/editor_frame.h"
#include "editor/formula_screens.h"
#include "gfx/screen.h"
#include "platform/platform.h"
#include "scenario/tables.h"

namespace {

// An edit of a form and the index of the value it holds.
struct ValueEdit {
  uint32_t field;
  int index;
};

// ---- formulas

constexpr uint32_t kPageButton = 0x80;  // "内政関係を編集" / "戦闘関係を編集"

// Page 0: the battle formulas; page 1: the domestic ones. Formulas 12, 16
// and 21 have no edit.
constexpr ValueEdit kFormulaPage0[] = {{0, 0},     {1, 1},     {2, 2},     {3, 3},     {0x10, 4},
                                       {0x11, 5},  {0x12, 6},  {0x13, 7},  {0x20, 24}, {0x21, 25},
                                       {0x22, 26}, {0x30, 27}, {0x31, 28}, {0x32, 29}};
constexpr ValueEdit kFormulaPage1[] = {{0, 8},     {0x10, 9},  {0x20, 10}, {0x30, 11}, {0x40, 13},
                                       {0x41, 14}, {0x42, 15}, {0x50, 17}, {0x51, 18}, {0x52, 19},
                                       {0x60, 20}, {0x61, 22}, {0x62, 23}};

struct FormulaPage {
  uint32_t screenId;
  const ValueEdit* edits;
  size_t count;
};
FormulaPage Page(uint32_t page) {
  if (page == 1) return {kScreenFormulas1, kFormulaPage1, sizeof kFormulaPage1 / sizeof kFormulaPage1[0]};
  return {kScreenFormulas0, kFormulaPage0, sizeof kFormulaPage0 / sizeof kFormulaPage0[0]};
}

void TakeOverFormulas(const FormulaPage& page) {
  for (size_t i = 0; i < page.count; ++i) {
    int32_t v = ReadFieldDecimal(page.edits[i].field);
    Formulas[page.edits[i].index] = v < 0 ? 0 : v;
  }
}

// Tab runs through the edits in screen order, from the last to the page
// button and from the page button back to the first edit.
void TabThroughFormulas(const FormulaPage& page) {
  uint32_t order[16];
  size_t n = 0;
  for (size_t i = 0; i < page.count && n < 15; ++i) order[n++] = FieldControl(page.edits[i].field);
  order[n++] = ButtonControl(kPageButton);
  MoveFocusByTab(order, n, 0);
}

// ---- strong-CPU thinking

constexpr uint32_t kToggle = 8;  // "破棄するか検討" / "強制的に破棄": CpuThinking[8]

constexpr ValueEdit kCpuUnsafe[] = {{0, 0}, {1, 1},    {2, 2},    {3, 3},    {4, 4},    {5, 5},   {7, 7},
                                    {9, 9}, {0xA, 10}, {0xB, 11}, {0xC, 12}, {0xD, 13}, {0xE, 14}};
constexpr ValueEdit kCpuSafeFront[] = {{0, 15}, {1, 16}, {2, 17}, {3, 18}, {4, 19}, {5, 20}};
constexpr ValueEdit kCpuSafeInland[] = {{0, 21}, {1, 22}, {2, 23}, {3, 24}, {4, 25}, {5, 26}};
constexpr ValueEdit kCpuSafeCommon[] = {{0, 27}, {1, 28}, {2, 29}, {3, 30}, {4, 31}};
constexpr ValueEdit kCpuDiplomacy[] = {{0, 32}};

struct CpuScreen {
  uint32_t screenId;
  const ValueEdit* edits;
  size_t count;
  bool hasToggle;
};
constexpr CpuScreen kCpuScreens[] = {
    {kScreenCpuUnsafe, kCpuUnsafe, sizeof kCpuUnsafe / sizeof kCpuUnsafe[0], true},
    {kScreenCpuSafeFront, kCpuSafeFront, sizeof kCpuSafeFront / sizeof kCpuSafeFront[0], false},
    {kScreenCpuSafeInland, kCpuSafeInland, sizeof kCpuSafeInland / sizeof kCpuSafeInland[0], false},
    {kScreenCpuSafeCommon, kCpuSafeCommon, sizeof kCpuSafeCommon / sizeof kCpuSafeCommon[0], false},
    {kScreenCpuDiplomacy, kCpuDiplomacy, 1, false},
};
constexpr uint32_t kCpuScreenCount = sizeof kCpuScreens / sizeof kCpuScreens[0];

void LabelToggle() {
  ControlHandle h = kToggle < static_cast<uint32_t>(kControlSlots) ? ButtonControls[kToggle] : 0;
  if (h != 0) Platform().SetControlText(h, CpuThinking[8] != 0 ? "強制的に破棄" : "破棄するか検討");
}

// Tab in id order (the toggle after edit 7), from the last edit to "戻る" and
// from "戻る" back to the first edit.
void TabThroughCpuScreen(const CpuScreen& screen) {
  uint32_t order[20];
  size_t n = 0;
  for (size_t i = 0; i < screen.count; ++i) {
    order[n++] = FieldControl(screen.edits[i].field);
    if (screen.hasToggle && screen.edits[i].field == 7) order[n++] = ButtonControl(kToggle);
  }
  order[n++] = ButtonControl(kButtonBack);
  MoveFocusByTab(order, n, 0);
}

int StepCpuScreen(uint32_t k, bool build) {
  const CpuScreen& screen = kCpuScreens[k];
  uint32_t base = kCpuScreenBase + 0x10 * k;
  if (build) {
    BuildEditorScreen(screen.screenId);
    for (size_t i = 0; i < screen.count; ++i) SetFieldNumber(screen.edits[i].field, CpuThinking[screen.edits[i].index]);
    if (screen.hasToggle) LabelToggle();
    FocusField(screen.edits[0].field);
    SubState = base + 1;
    return 1;
  }
  TabThroughCpuScreen(screen);
  uint32_t button = TakePressedButton();
  if (button == kToggle && screen.hasToggle) {
    // At once, without touching the edits.
    CpuThinking[8] = CpuThinking[8] != 0 ? 0 : 1;
    LabelToggle();
  } else if (button == kButtonBack) {
    for (size_t i = 0; i < screen.count; ++i)
      CpuThinking[screen.edits[i].index] = ReadFieldDecimal(screen.edits[i].field);
    SubState = kCpuMenuBuild;
  }
  EditedField = kNone;
  return 1;
}

}  // namespace

int FormulaEditorStep() {
  FormulaPage page = Page(EditorPage);
  if (SubState == kFormulasBuild) {
    BuildEditorScreen(page.screenId);
    for (size_t i = 0; i < page.count; ++i) SetFieldNumber(page.edits[i].field, Formulas[page.edits[i].index]);
    FocusField(page.edits[0].field);
    SubState = kFormulasPoll;
    return 1;
  }
  TabThroughFormulas(page);
  uint32_t button = TakePressedButton();
  if (button == kPageButton) {
    TakeOverFormulas(page);
    EditorPage = EditorPage == 0 ? 1 : 0;
    SubState = kFormulasBuild;
  } else if (button == kButtonBackToMenu) {
    TakeOverFormulas(page);
    SubState = kEditorMenuBuild;
  }
  EditedField = kNone;
  return 1;
}

int CpuThinkingEditorStep() {
  if (SubState == kCpuMenuBuild) {
    BuildEditorScreen(kScreenCpuMenu);
    SubState = kCpuMenuPoll;
    return 1;
  }
  if (SubState == kCpuMenuPoll) {
    uint32_t button = TakePressedButton();
    if (button < kCpuScreenCount) SubState = kCpuScreenBase + 0x10 * button;
    if (button == kButtonBackToMenu) SubState = kEditorMenuBuild;
    EditedField = kNone;
    return 1;
  }
  uint32_t offset = SubState - kCpuScreenBase;
  uint32_t k = offset / 0x10;
  if (SubState < kCpuScreenBase || k >= kCpuScreenCount || offset % 0x10 > 1) {
    SubState = kCpuMenuBuild;
    return 1;
  }
  return StepCpuScreen(k, offset % 0x10 == 0);
}
