// A scenario in a folder whose path is longer than the 259 bytes the stored
// formats allow for what they hold: played from the main menu, its resources
// read, its games and variables saved and loaded, saved and exported by the
// editor, and read and simulated by hmdtool.
#include <gtest/gtest.h>

#include <string>

#include "base/app_state.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "scenario/encrypted.h"
#include "scenario/saved_game.h"
#include "scenario/scenario_file.h"
#include "shell/app.h"
#include "shell/main_menu_screens.h"
#include "support.h"

namespace {

TEST(LongPaths, AScenarioFourHundredBytesDeepInJapaneseFoldersWorksThroughout) {
#ifndef HARMODAN_DEMO_SCENARIO
  GTEST_SKIP() << "the demo scenario is not built";
#else
  std::string dir = FreshFolder("long-path");
  std::string folder = dir;
  const std::string component = reinterpret_cast<const char*>(u8"とても長い日本語のフォルダ名");  // 39 bytes
  while (folder.size() < dir.size() + 400) folder += component + "/";
  ASSERT_GE(folder.size() - dir.size(), 400u);
  ASSERT_EQ(std::system(("mkdir -p '" + folder + "' && cp -r '" HARMODAN_DEMO_SCENARIO "/.' '" + folder + "'").c_str()),
            0);
  const std::string scenario = folder + "demo.hmd";

  // "ゲーム開始" from the main menu: the title screen of that scenario, with its map.
  HeadlessBackend* hl = &UseHeadlessPlatform();
  Initialise();
  for (int i = 0; i < 400 && hl->FindControl(0x3000 | kMenuStartGame) == nullptr; ++i) {
    hl->clock += 50;
    RunMainLoop(1);  // the title fades in first
  }
  hl->fileDialogAnswers.push_back(scenario);
  ASSERT_TRUE(hl->ClickControl(0x3000 | kMenuStartGame));
  RunMainLoop(3);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeGameStart));
  EXPECT_EQ(std::string(ProgramFolder), folder);
  EXPECT_TRUE(Exists(folder + "Save"));
  for (int i = 0; i < 20; ++i) {
    hl->clock += 100;
    RunMainLoop(1);
  }
  int coloured = 0;
  for (int y = 0; y < 500; y += 5)
    for (int x = 0; x < 500; x += 5) {
      const uint8_t* p = PixelAt(&MapSurface, x, y);
      coloured += (p[0] | p[1] | p[2]) != 0;
    }
  EXPECT_GT(coloured, 1000) << "the map picture was read from the resource folder";

  // Saved games and the persistent variables in its Save folder.
  ASSERT_EQ(SaveGame(0, 0), 1);
  EXPECT_TRUE(Exists(folder + "Save/0demo.hmd"));
  EXPECT_EQ(LoadGame(0, nullptr), 1);
  SavePersistentVariables();
  EXPECT_TRUE(Exists(folder + "Save/val"));
  EXPECT_TRUE(Exists(folder + "Save/ldemo.hmd"));
  Shutdown();

  // The editor's save and encrypted export.
  ASSERT_EQ(OpenScenarioPath(scenario.c_str(), 0), 1);
  EXPECT_EQ(SaveScenario(), 1);
  EXPECT_EQ(ExportEncryptedScenario(), 1);
  EXPECT_TRUE(Exists(folder + reinterpret_cast<const char*>(u8"demo_暗号化.hmd")));

  // hmdtool reads it and writes a saved game beside it.
  const std::string tool = std::string("'") + HARMODAN_HMDTOOL + "' ";
  CommandRun info = RunCommand(tool + "info '" + scenario + "' >/dev/null", dir);
  EXPECT_EQ(info.code, 0) << info.err;
  CommandRun sim = RunCommand(
      tool + "simulate '" + scenario + "' --cpu-level 0 --months 1 --save '" + folder + "Save/sim' >/dev/null", dir);
  EXPECT_EQ(sim.code, 0) << sim.err;
  EXPECT_EQ(ReadText(folder + "Save/sim").size(), kSavedGameSize);
#endif
}

}  // namespace
