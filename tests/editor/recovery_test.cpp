// The recovery file through the real editor and main menu: written by the
// clock only after a change, offered after a crash (yes restores the edits,
// no removes the file), removed by a save and by a clean exit.
#include "editor/recovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "editor/edit_history.h"
#include "editor/editor_flow.h"
#include "editor/editor_menu.h"
#include "editor/editor_menu_screen.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ScenarioNow() {
  ScenarioBytes b = WriteScenarioBytes(nullptr);
  return std::vector<uint8_t>(b.data.get(), b.data.get() + b.size);
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class Recovery : public EditorFlowTest {
 protected:
  void SetUp() override {
    OpenNewScenario("recovery", "rc.hmd");
    Press(kEditSave);  // the scenario's file, as a user has it
    recovery = folder + "rc.hmd.recovery";
  }
  void TearDown() override {
    LeaveEditorOnQuit();
    EditorFlowTest::TearDown();
  }
  // The program's clock moves on by ms while the editor runs.
  void Wait(uint32_t ms) {
    hl->clock += ms;
    RunMainLoop(2);
  }
  // An edit and a recovery written by the clock, then the program killed and
  // started again on the files it left: the main menu, "シナリオ編集" of the
  // same file, answered with `answer`.
  std::vector<uint8_t> EditCrashAndReopen(int answer) {
    std::snprintf(Countries[3].name, sizeof Countries[3].name, "復元の国");
    Countries[3].gold = 4321;
    std::vector<uint8_t> edited = ScenarioNow();
    Wait(kRecoveryInterval);
    EXPECT_EQ(FileBytes(recovery), edited);
    // Killed: nothing of the editor's memory survives.
    Shutdown();
    ResetScenario();
    hl = &UseHeadlessPlatform();
    Initialise();
    TitleShown = true;
    RunMainLoop(3);
    hl->fileDialogAnswers.push_back(folder + "rc.hmd");
    hl->messageBoxAnswers.push_back(answer);
    EXPECT_TRUE(hl->ClickControl(0x3000 | 2));  // シナリオ編集
    RunMainLoop(3);
    EXPECT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
    EXPECT_FALSE(hl->messageBoxes.empty());
    if (!hl->messageBoxes.empty()) {
      EXPECT_EQ(hl->messageBoxes.back().text, "前回の編集内容が残っています。復元しますか？");
      EXPECT_EQ(hl->messageBoxes.back().type, kMbYesNo);
    }
    return edited;
  }
  std::string recovery;
};

TEST_F(Recovery, TheClockWritesACompleteScenarioOnlyAfterAChange) {
  Wait(kRecoveryInterval);
  EXPECT_FALSE(fs::exists(recovery)) << "nothing changed: nothing written";

  Characters[5].combat = 88;
  Wait(kRecoveryInterval - 10);
  EXPECT_FALSE(fs::exists(recovery)) << "not before the two minutes are over";
  Wait(10);
  ASSERT_TRUE(fs::exists(recovery));
  std::vector<uint8_t> written = FileBytes(recovery);
  EXPECT_EQ(written, ScenarioNow());
  // A complete scenario, read as any other.
  const std::vector<uint8_t> edited = ScenarioNow();
  ResetScenario();
  ASSERT_EQ(ReadScenarioBytes(written.data(), written.size(), false, nullptr), kReadOk);
  EXPECT_EQ(ScenarioNow(), edited);
  EXPECT_EQ(Characters[5].combat, 88u);

  // Unchanged since that write: not written again.
  fs::remove(recovery);
  Wait(kRecoveryInterval);
  EXPECT_FALSE(fs::exists(recovery));
  for (const auto& e : fs::directory_iterator(folder))
    EXPECT_NE(e.path().filename().string().rfind(".harmodan-", 0), 0u) << "no temporary file left";
}

TEST_F(Recovery, AfterACrashYesRestoresTheEditsAsUnsavedAndASaveRemovesTheFile) {
  std::vector<uint8_t> edited = EditCrashAndReopen(kIdYes);
  EXPECT_EQ(ScenarioNow(), edited);
  EXPECT_STREQ(Countries[3].name, "復元の国");
  EXPECT_TRUE(ScenarioHasUnsavedChanges());
  EXPECT_TRUE(fs::exists(recovery)) << "kept until the edits are saved or left";
  Press(kEditCountries);
  Press(kButtonBackToMenu);
  EXPECT_FALSE(CanUndoEdit()) << "editing goes on from the recovered tables";
  Press(kEditSave);
  EXPECT_FALSE(fs::exists(recovery));
  EXPECT_EQ(FileBytes(folder + "rc.hmd"), edited);
  EXPECT_FALSE(ScenarioHasUnsavedChanges());
}

TEST_F(Recovery, AfterACrashNoRemovesTheFileAndKeepsTheSavedScenario) {
  const std::vector<uint8_t> saved = FileBytes(folder + "rc.hmd");
  EditCrashAndReopen(kIdNo);
  EXPECT_FALSE(fs::exists(recovery));
  EXPECT_EQ(ScenarioNow(), saved);
  EXPECT_FALSE(ScenarioHasUnsavedChanges());
}

TEST_F(Recovery, LeavingTheEditorCleanlyRemovesTheFile) {
  // Back to the title, the changes not saved (いいえ).
  Countries[1].gold = 77;
  Wait(kRecoveryInterval);
  ASSERT_TRUE(fs::exists(recovery));
  hl->messageBoxAnswers.push_back(kIdNo);
  TitleShown = true;  // the menu at once, without the title picture
  Press(kEditBackToTitle);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu));
  EXPECT_FALSE(fs::exists(recovery));

  // The window closed in the editor.
  hl->fileDialogAnswers.push_back(folder + "rc.hmd");
  RunMainLoop(3);
  ASSERT_TRUE(hl->ClickControl(0x3000 | 2));
  RunMainLoop(3);
  ASSERT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
  Countries[1].gold = 78;
  Wait(kRecoveryInterval);
  ASSERT_TRUE(fs::exists(recovery));
  hl->CloseWindow();
  EXPECT_EQ(RunMainLoop(3), 0);
  LeaveEditorOnQuit();  // what the program does once its loop has ended
  EXPECT_FALSE(fs::exists(recovery));
}

}  // namespace
