// The editor menu through the headless backend: its buttons, the file
// commands and the way back to the main menu.
#include "editor/editor_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "editor/editor_frame.h"
#include "editor/editor_menu_screen.h"
#include "gfx/screen.h"
#include "platform/headless/headless.h"
#include "platform/text_convert.h"
#include "platform/web_address.h"
#include "scenario/encrypted.h"
#include "scenario/readme.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

long FileBytes(const char* path) {
  struct stat st;
  return ::stat(path, &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

class EditorMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    Initialise();
    SetWebHost("side.example");
    folder = std::string(HARMODAN_TEST_OUTPUT) + "/editor_menu/";
    ASSERT_EQ(std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str()), 0);
    hl->fileDialogAnswers.push_back(folder + "new.hmd");
    ASSERT_EQ(CreateScenario(), 1);
    EnterEditor();
    RunMainLoop(2);
  }
  void TearDown() override {
    SetWebHost("");
    Shutdown();
  }
  bool Press(uint32_t id) {
    bool found = hl->ClickControl(0x3000 | id);
    RunMainLoop(2);
    return found;
  }
  HeadlessBackend* hl = nullptr;
  std::string folder;
};

TEST_F(EditorMenuTest, MenuShowsEveryButtonAndTheHiddenSidePanel) {
  EXPECT_EQ(SubState, 1u);
  for (uint32_t id : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 0x10u, 0x11u, 0x12u, 0xF0u})
    EXPECT_NE(hl->FindControl(0x3000 | id), nullptr) << id;
  // A screen that is not built yet is greyed out and cannot be pressed; one
  // that is built opens.
  size_t count = 0;
  const EditorFamily* families = EditorFamilies(&count);
  for (size_t i = 0; i < count; ++i) {
    if (families[i].menuButton == kNone) continue;
    EXPECT_EQ(hl->FindControl(0x3000 | families[i].menuButton)->enabled, families[i].step != nullptr)
        << families[i].menuButton;
    if (families[i].step == nullptr) {
      Press(families[i].menuButton);
      EXPECT_EQ(SubState, 1u);
    }
  }
  EXPECT_TRUE(hl->FindControl(0x3010)->enabled);
  ASSERT_NE(SideBrowserWindow, 0u);
  EXPECT_EQ(hl->Browser(SideBrowserWindow)->url, "http://side.example/Harmodan/cmh.cgi?ver=105");
  EXPECT_FALSE(hl->Browser(SideBrowserWindow)->visible);
  // Entering the menu again reloads the panel; while the page is loading
  // nothing happens.
  hl->Browser(SideBrowserWindow)->busy = true;
  hl->Browser(SideBrowserWindow)->title = "CM";
  SubState = 0;
  RunMainLoop(2);
  EXPECT_EQ(hl->Browser(SideBrowserWindow)->refreshes, 1);
  EXPECT_TRUE(SideBrowserPending);
  EXPECT_FALSE(hl->Browser(SideBrowserWindow)->visible);
  hl->Browser(SideBrowserWindow)->busy = false;
  // A page titled "CM" is shown once it has loaded.
  hl->Browser(SideBrowserWindow)->offline = false;
  RunMainLoop(1);
  EXPECT_TRUE(hl->Browser(SideBrowserWindow)->visible);
  EXPECT_FALSE(SideBrowserPending);
}

TEST_F(EditorMenuTest, SaveExportAndReadMe) {
  ASSERT_TRUE(Press(kEditSave));
  std::string plain = folder + "new.hmd";
  long size = FileBytes(plain.c_str());
  ASSERT_GT(size, 0);
  EXPECT_EQ(SubState, 1u) << "the menu is built again after the save";

  ASSERT_TRUE(Press(kEditExport));
  char encrypted[1024];
  ASSERT_TRUE(EncryptedScenarioPath(encrypted, sizeof encrypted));
  EXPECT_EQ(FileBytes(encrypted), size + 9);
  EXPECT_EQ(std::string(ScenarioFileName), "new.hmd") << "the plain scenario stays the one being edited";

  ASSERT_TRUE(Press(kEditReadMe));
  ASSERT_TRUE(Press(kEditReadMe));  // a second ReadMe replaces the first
  char readme[1024];
  ASSERT_TRUE(ReadMePath(readme, sizeof readme));
  EXPECT_GT(FileBytes(readme), 0);
  // The save and the export say where they wrote; the two ReadMes say so too.
  ASSERT_EQ(hl->messageBoxes.size(), 4u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Save complete");
  EXPECT_EQ(hl->messageBoxes[0].text, "保存しました\r\n" + plain);
  EXPECT_EQ(hl->messageBoxes[1].caption, "Save complete");
  EXPECT_EQ(hl->messageBoxes[1].text, std::string("暗号化シナリオを作成しました\r\n") + Utf8ToSjis(encrypted));
  for (size_t i = 2; i < 4; ++i) EXPECT_EQ(hl->messageBoxes[i].caption, "OK") << hl->messageBoxes[i].text;

  // The saved new scenario holds the three default events.
  ASSERT_EQ(OpenScenarioPath(plain.c_str(), 0), 1);
  int events = 0;
  for (const Event& e : Events) events += e.lines[0].kind != TriggerInvalid ? 1 : 0;
  EXPECT_EQ(events, 3);
}

TEST_F(EditorMenuTest, ReadMeThatCannotBeWrittenSaysSo) {
  // A folder where the ReadMe should go: no one can write the file there.
  char readme[1024];
  ASSERT_TRUE(ReadMePath(readme, sizeof readme));
  ASSERT_EQ(::mkdir(readme, 0700), 0);
  Press(kEditReadMe);
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Error");
  EXPECT_EQ(hl->messageBoxes[0].text, "作成に失敗しました");
  EXPECT_EQ(SubState, 1u) << "the menu stays";
}

TEST_F(EditorMenuTest, BackToTitleWithNothingChangedAsksNothing) {
  Press(kEditBackToTitle);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu));
  EXPECT_TRUE(hl->messageBoxes.empty());
}

TEST_F(EditorMenuTest, BackToTitleWithUnsavedChangesAsksEachAnswer) {
  const std::string file = folder + "new.hmd";
  const char* question = "保存されていない変更があります。保存しますか？";
  std::strcpy(Countries[0].name, "Changed");
  // Cancel: the editor stays, nothing is written.
  hl->messageBoxAnswers.push_back(kIdCancel);
  Press(kEditBackToTitle);
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].text, question);
  EXPECT_EQ(hl->messageBoxes[0].type, kMbYesNoCancel);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
  EXPECT_EQ(SubState, 1u);
  EXPECT_EQ(FileBytes(file.c_str()), -1);
  // Yes: saved, then left.
  hl->messageBoxAnswers.push_back(kIdYes);
  Press(kEditBackToTitle);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu));
  ASSERT_GT(FileBytes(file.c_str()), 0);
  ASSERT_EQ(OpenScenarioPath(file.c_str(), 0), 1);
  EXPECT_STREQ(Countries[0].name, "Changed");
  // No: left without saving.
  EnterEditor();
  RunMainLoop(2);
  std::strcpy(Countries[0].name, "Lost");
  hl->messageBoxAnswers.push_back(kIdNo);
  Press(kEditBackToTitle);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu));
  ASSERT_EQ(OpenScenarioPath(file.c_str(), 0), 1);
  EXPECT_STREQ(Countries[0].name, "Changed");
  // A save from the menu counts: leaving afterwards asks nothing.
  EnterEditor();
  RunMainLoop(2);
  std::strcpy(Countries[0].name, "Saved");
  Press(kEditSave);
  size_t boxes = hl->messageBoxes.size();
  Press(kEditBackToTitle);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu));
  EXPECT_EQ(hl->messageBoxes.size(), boxes);
}

}  // namespace
