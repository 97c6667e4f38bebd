// The formula and strong-CPU thinking editors through the real editor mode:
// values taken over only when a page or screen is left, negative formulas
// stored as 0 and negative CPU values as typed, the toggle at once, Tab.
#include "editor/formula_cpu_editor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/app_state.h"
#include "editor/editor_flow.h"
#include "editor/editor_frame.h"
#include "editor/editor_menu_screen.h"
#include "gfx/screen.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

class FormulaCpuEditorTest : public EditorFlowTest {
 protected:
  void SetUp() override { OpenNewScenario("formula_cpu_editor", "f.hmd"); }
};

TEST_F(FormulaCpuEditorTest, FormulasTakenOverWhenAPageIsLeft) {
  Formulas[24] = 33;
  Press(kEditFormulas);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kFormulasPoll));
  EXPECT_EQ(Field(0x20), "33");
  EXPECT_EQ(hl->focused, EditControls[0]);
  int32_t before = Formulas[0];
  Type(0, "-7");
  Type(0x32, "12abc");
  EXPECT_EQ(Formulas[0], before) << "typing alone changes nothing";
  // Tab: the last edit to the page button, the page button to the first edit.
  ASSERT_TRUE(hl->PressTab(0x2032));
  RunMainLoop(1);
  EXPECT_EQ(hl->focused, ButtonControls[0x80]);
  ASSERT_TRUE(hl->PressTab(0x3080));
  RunMainLoop(1);
  EXPECT_EQ(hl->focused, EditControls[0]);
  Press(0x80);  // 内政関係を編集: page 0 taken over, page 1 shown
  EXPECT_EQ(Formulas[0], 0) << "a negative formula is stored as 0";
  EXPECT_EQ(Formulas[29], 12);
  EXPECT_EQ(EditorPage, 1u);
  EXPECT_EQ(Field(0x61), std::to_string(Formulas[22]));
  Type(0x10, "250");
  Press(0x80);  // and back: the stored values, the negative one as 0
  EXPECT_EQ(Formulas[9], 250);
  EXPECT_EQ(Field(0), "0");
  Press(0x80);
  Type(0x62, "9");
  Press(0xF2);  // leaving keeps the page's typed values
  EXPECT_EQ(Formulas[23], 9);
  EXPECT_EQ(SubState, 1u);
}

TEST_F(FormulaCpuEditorTest, CpuScreensKeepNegativeValuesAndToggleAtOnce) {
  CpuThinking[8] = 0;
  Press(kEditCpuThinking);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kCpuMenuPoll));
  Press(0);  // 非安全国の場合の思考
  EXPECT_EQ(Field(7), std::to_string(CpuThinking[7]));
  EXPECT_EQ(hl->FindControl(0x3008)->text, "破棄するか検討");
  Type(0, "-5");
  Type(0xE, "40x");
  Press(8);
  EXPECT_EQ(CpuThinking[8], 1);
  EXPECT_EQ(hl->FindControl(0x3008)->text, "強制的に破棄");
  EXPECT_EQ(Field(0), "-5") << "the toggle leaves the edits alone";
  // Tab in id order with the toggle after edit 7, then 戻る, then the first edit.
  ASSERT_TRUE(hl->PressTab(0x2007));
  RunMainLoop(1);
  EXPECT_EQ(hl->focused, ButtonControls[8]);
  ASSERT_TRUE(hl->PressTab(0x200E));
  RunMainLoop(1);
  EXPECT_EQ(hl->focused, ButtonControls[0xF3]);
  ASSERT_TRUE(hl->PressTab(0x30F3));
  RunMainLoop(1);
  EXPECT_EQ(hl->focused, EditControls[0]);
  Press(0xF3);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kCpuMenuPoll));
  EXPECT_EQ(CpuThinking[0], -5) << "stored as typed";
  EXPECT_EQ(CpuThinking[14], 40);
  const struct {
    uint32_t button, field;
    int index;
  } screens[] = {{1, 5, 20}, {2, 0, 21}, {3, 4, 31}, {4, 0, 32}};
  for (const auto& s : screens) {
    Press(s.button);
    Type(s.field, "777");
    Press(0xF3);
    EXPECT_EQ(CpuThinking[s.index], 777) << s.button;
  }
  int32_t untouched6 = CpuThinking[6], untouched33 = CpuThinking[33];
  Press(0xF2);
  EXPECT_EQ(SubState, 1u);
  Press(kEditSave);
  ASSERT_EQ(OpenScenarioPath((folder + "f.hmd").c_str(), 0), 1);
  EXPECT_EQ(CpuThinking[0], -5);
  EXPECT_EQ(CpuThinking[32], 777);
  EXPECT_EQ(CpuThinking[6], untouched6);
  EXPECT_EQ(CpuThinking[33], untouched33);
}

}  // namespace
