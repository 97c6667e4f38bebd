// A scenario named on the program's command line: the command line itself,
// and the flow on the headless backend from the title sequence to the game
// start or the editor, or back to the menu with the usual message.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/input.h"
#include "platform/headless/headless.h"
#include "scenario/encrypted.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/main_menu.h"
#include "shell/main_menu_screens.h"
#include "shell/title_fade.h"

namespace {

namespace fs = std::filesystem;

TEST(CommandLineTest, FileEditAndHelp) {
  struct Case {
    std::vector<const char*> args;
    int result;
    const char* scenario;
    bool edit;
    bool help;
  };
  const Case cases[] = {
      {{}, kCommandLineOk, "", false, false},
      {{"a.hmd"}, kCommandLineOk, "a.hmd", false, false},
      {{"--edit", "dir/b.hmd"}, kCommandLineOk, "dir/b.hmd", true, false},
      {{"b.hmd", "--edit"}, kCommandLineOk, "b.hmd", true, false},
      {{"--", "-odd.hmd"}, kCommandLineOk, "-odd.hmd", false, false},
      {{"--help"}, kCommandLineOk, "", false, true},
      {{"-h", "--edit"}, kCommandLineOk, "", true, true},
      {{"--edit"}, kCommandLineBad, "", true, false},
      {{"a.hmd", "b.hmd"}, kCommandLineBad, "a.hmd", false, false},
      {{"--play"}, kCommandLineBad, "", false, false},
      {{""}, kCommandLineBad, "", false, false},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv;
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    CommandLine line;
    std::string error;
    std::string label = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), &line, &error), c.result) << label;
    EXPECT_EQ(error.empty(), c.result == kCommandLineOk) << label;
    if (c.result != kCommandLineOk) continue;
    EXPECT_EQ(line.scenario, c.scenario) << label;
    EXPECT_EQ(line.edit, c.edit) << label;
    EXPECT_EQ(line.help, c.help) << label;
  }
}

class StartupScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    ASSERT_EQ(Initialise(), 1);
    folder = fs::path(HARMODAN_TEST_OUTPUT) / "startup_scenario" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder / "made");
    // A scenario made the way the editor makes one, with a title of its own.
    scenario = (folder / "made" / "named.hmd").string();
    hl->fileDialogAnswers.push_back(scenario);
    ASSERT_EQ(CreateScenario(), 1);
    std::strcpy(Settings.title, "named");
    ASSERT_EQ(SaveScenario(), 1);
    ResetScenario();
    std::strcpy(ProgramFolder, "/nowhere/");
  }
  void TearDown() override {
    RequestStartupScenario(nullptr, false);
    Shutdown();
  }
  // Idle passes until the main menu is left or waits for a button after
  // having opened (or failed to open) the named file.
  void RunUntilSettled(int limit = 10000) {
    for (int pass = 0; pass < limit; ++pass) {
      if (Mode != kModeMainMenu) return;
      if (SubState == kMenuStateMenu && (!hl->messageBoxes.empty() || pass > 3000)) return;
      if (RunMainLoop(1) == 0) return;
    }
  }

  HeadlessBackend* hl = nullptr;
  fs::path folder;
  std::string scenario;
};

TEST_F(StartupScenarioTest, AFileOnTheCommandLineIsPlayedAfterTheTitle) {
  RequestStartupScenario(scenario.c_str(), false);
  size_t dialogs = hl->fileDialogs.size();
  RunUntilSettled();
  EXPECT_TRUE(TitleShown);  // the title sequence first, as on every first entry
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeGameStart));
  EXPECT_EQ(SubState, 0u);
  EXPECT_STREQ(Settings.title, "named");
  EXPECT_EQ(std::string(ProgramFolder), (folder / "made").string() + "/");
  EXPECT_TRUE(fs::is_directory(folder / "made" / "Save"));  // as "ゲーム開始" does
  EXPECT_EQ(hl->fileDialogs.size(), dialogs);               // no dialog asked
  EXPECT_TRUE(hl->messageBoxes.empty());
  // It is opened once: back in the menu, nothing opens by itself.
  SetMode(kModeMainMenu);
  for (int i = 0; i < 20; ++i) RunMainLoop(1);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu));
}

TEST_F(StartupScenarioTest, EditOpensTheEditorWithoutASaveFolder) {
  RequestStartupScenario(scenario.c_str(), true);
  RunUntilSettled();
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
  EXPECT_STREQ(Settings.title, "named");
  EXPECT_FALSE(fs::exists(folder / "made" / "Save"));
}

TEST_F(StartupScenarioTest, AFileThatCannotBeOpenedGivesTheMessageAndTheMenu) {
  // An encrypted copy plays but is refused by the editor.
  ASSERT_EQ(OpenScenarioPath(scenario.c_str(), 0), 1);
  ASSERT_EQ(ExportEncryptedScenario(), 1);
  char encrypted[600];
  ASSERT_TRUE(EncryptedScenarioPath(encrypted, sizeof encrypted));
  fs::path garbage = folder / "made" / "garbage.hmd";
  {
    FILE* f = std::fopen(garbage.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("\x63 not a scenario", f);
    std::fclose(f);
  }
  struct Case {
    std::string path;
    bool edit;
    const char* message;
  };
  const Case cases[] = {
      {(folder / "missing.hmd").string(), false, "このシナリオファイルは読み込めません"},
      {(folder / "made").string(), false, "このシナリオファイルは読み込めません"},  // a folder
      {garbage.string(), true, "このシナリオファイルは読み込めません"},
      {encrypted, true, "暗号化されたシナリオファイルは編集できません"},
  };
  for (const Case& c : cases) {
    hl->messageBoxes.clear();
    TitleShown = true;
    SetMode(kModeMainMenu);
    RequestStartupScenario(c.path.c_str(), c.edit);
    RunUntilSettled();
    EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu)) << c.path;
    EXPECT_EQ(SubState, static_cast<uint32_t>(kMenuStateMenu)) << c.path;
    ASSERT_EQ(hl->messageBoxes.size(), 1u) << c.path;
    EXPECT_EQ(hl->messageBoxes[0].caption, "Error");
    EXPECT_EQ(hl->messageBoxes[0].text, c.message) << c.path;
    EXPECT_NE(ButtonControls[kMenuStartGame], 0u);  // the menu is there to go on from
  }
  // The encrypted copy is played, as "ゲーム開始" plays it.
  hl->messageBoxes.clear();
  SetMode(kModeMainMenu);
  RequestStartupScenario(encrypted, false);
  RunUntilSettled();
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeGameStart));
  EXPECT_TRUE(hl->messageBoxes.empty());
}

}  // namespace
