// Starting a game from the main menu reads the persistent variables of the
// chosen scenario before the game-start mode begins. (Kept apart from the
// other menu tests: the scenario tables and the input state both name kNone.)
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"
#include "shell/main_menu_screens.h"
#include "shell/title_fade.h"

namespace {

namespace fs = std::filesystem;

TEST(MainMenuVariablesTest, StartingAGameReadsThePersistentVariablesFirst) {
  HeadlessBackend& hl = UseHeadlessPlatform();
  ASSERT_EQ(Initialise(), 1);
  fs::path folder = fs::path(HARMODAN_TEST_OUTPUT) / "main_menu_variables";
  fs::remove_all(folder);
  fs::create_directories(folder / "Save");
  std::string path = (folder / "vars.hmd").string();
  hl.fileDialogAnswers.push_back(path);
  ASSERT_EQ(CreateScenario(), 1);
  ASSERT_EQ(SaveScenario(), 1);
  {
    // The folder's resource variables: the mark 6, then 100 values of 4 bytes.
    FILE* f = std::fopen((folder / "Save" / "val").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    unsigned char bytes[401] = {6, 77, 0, 0, 0};
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::fclose(f);
  }
  ResourceVariable[0] = 5;
  ScenarioVariable[3] = 9;  // no file for them: cleared

  TitleShown = true;
  for (int pass = 0; pass < 10 && SubState != kMenuStateMenu; ++pass) RunMainLoop(1);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kMenuStateMenu));
  hl.fileDialogAnswers.push_back(path);
  ASSERT_TRUE(hl.ClickControl(0x3000 | kMenuStartGame));
  RunMainLoop(1);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeGameStart));
  EXPECT_EQ(ResourceVariable[0], 77u);
  EXPECT_EQ(ScenarioVariable[3], 0u);
  Shutdown();
}

}  // namespace
