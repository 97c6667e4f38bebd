// A save or encrypted export of the editor that fails halfway says so and
// brings the editor menu back; the file that was there stays.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <string>

#include "editor/editor_menu.h"
#include "editor/editor_menu_screen.h"
#include "gfx/screen.h"
#include "platform/headless/headless.h"
#include "scenario/encrypted.h"
#include "scenario/scenario_file.h"
#include "shell/app.h"
#include "support.h"

namespace {

class EditorSaveFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    Initialise();
    dir = FreshFolder("editor-save");
    hl->fileDialogAnswers.push_back(dir + "s.hmd");
    ASSERT_EQ(CreateScenario(), 1);
    SetMode(kModeEditor);
    RunMainLoop(2);
    ASSERT_EQ(SubState, 1u);
  }
  void TearDown() override { Shutdown(); }
  void Press(uint32_t id) {
    ASSERT_TRUE(hl->ClickControl(0x3000 | id));
    RunMainLoop(2);
  }
  // The menu is on screen again and usable.
  void ExpectMenuBack() {
    EXPECT_EQ(SubState, 1u);
    const HeadlessControl* save = hl->FindControl(0x3000 | kEditSave);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->visible && save->enabled);
  }
  HeadlessBackend* hl = nullptr;
  std::string dir;
};

TEST_F(EditorSaveFailure, SaveThatRunsOutOfSpaceSaysWhyAndReturnsToTheMenu) {
  WriteText(dir + "s.hmd", "previous");
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit low = saved;
  low.rlim_cur = 100000;  // the scenario is 292637 bytes: the write stops in the events
  ::setrlimit(RLIMIT_FSIZE, &low);
  Press(kEditSave);
  ::setrlimit(RLIMIT_FSIZE, &saved);

  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Error");
  EXPECT_EQ(hl->messageBoxes[0].text, "保存に失敗しました\r\nファイルの大きさの上限を超えました");
  ExpectMenuBack();
  EXPECT_EQ(ReadText(dir + "s.hmd"), "previous");
  EXPECT_EQ(Listing(dir), "Edit\ns.hmd\n");

  Press(kEditSave);  // with room again the save goes through and says so
  ASSERT_EQ(hl->messageBoxes.size(), 2u);
  EXPECT_EQ(hl->messageBoxes[1].caption, "Save complete");
  EXPECT_GT(ReadText(dir + "s.hmd").size(), 100000u);
  ExpectMenuBack();
}

TEST_F(EditorSaveFailure, ExportOverAWriteProtectedCopyIsRefusedWithTheReason) {
  char encrypted[1024];
  ASSERT_TRUE(EncryptedScenarioPath(encrypted, sizeof encrypted));
  WriteText(encrypted, "kept");
  ASSERT_EQ(::chmod(encrypted, 0444), 0);
  Press(kEditExport);
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Error");
  EXPECT_EQ(hl->messageBoxes[0].text, "保存に失敗しました\r\n書き込みが許可されていません");
  ExpectMenuBack();
  EXPECT_EQ(ReadText(encrypted), "kept");
}

}  // namespace
