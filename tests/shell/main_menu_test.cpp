// The main menu (mode 0) through the main loop on the headless backend: the
// title once per run, the menu over the hidden news panel, and the buttons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/input.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "platform/settings.h"
#include "platform/web_address.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"
#include "shell/main_menu_screens.h"
#include "shell/title_fade.h"

namespace {

namespace fs = std::filesystem;

// Drives the main loop on the headless backend from start-up to the waiting menu, then plays one
// user action and checks what it left in the mode, the controls, the dialogs and the disk. A test
// queues its dialog answer first, clicks, and then runs a loop pass, because the click only
// records PressedButton and the pass acts on it. Mode, SubState, TitleShown, NewsPending and the
// control registry are globals shared by the tests, so the fixture starts and shuts down the
// program around each one. The settings test stands outside the fixture because its file must be
// in place before Initialise.
class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The backend is chosen before Initialise, which opens the main window through it.
    hl = &UseHeadlessPlatform();
    ASSERT_EQ(Initialise(), 1);
    // Set after Initialise so that this host replaces one from the user's own settings; the
    // addresses expected below depend on it.
    SetWebHost("news.example");
    folder =
        fs::path(HARMODAN_TEST_OUTPUT) / "main_menu" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Leftovers of an earlier run would spoil the checks on absent folders, such as the one that
    // editing makes no "Save".
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    Shutdown();
    SetWebHost("");
  }

  // Idle passes of the main loop (1 ms each on the virtual clock) until the
  // menu waits for a button, at most limit passes. The number of passes taken.
  int RunUntilMenu(int limit = 10000) {
    // The state is tested before each pass, so the result is the number of passes completed: 0 if
    // the menu is already waiting, -1 if the loop ended, and limit if the menu never came.
    for (int pass = 0; pass < limit; ++pass) {
      if (Mode == kModeMainMenu && SubState == kMenuStateMenu) return pass;
      if (RunMainLoop(1) == 0) return -1;
    }
    return limit;
  }
  int Buttons() {
    int n = 0;
    for (auto& [h, c] : hl->controls) n += c.kind == ControlKind::PushButton;
    return n;
  }
  HeadlessBrowser* News() { return hl->Browser(NewsBrowserWindow); }

  // A scenario file made the way the editor makes one, in its own folder.
  std::string MakeScenarioFile(const char* name) {
    fs::create_directories(folder / "made");
    std::string path = (folder / "made" / name).string();
    // The answer has to be queued before CreateScenario asks for a path; an empty queue counts as
    // a cancelled dialog.
    hl->fileDialogAnswers.push_back(path);
    EXPECT_EQ(CreateScenario(), 1);
    EXPECT_EQ(SaveScenario(), 1);
    return path;
  }

  HeadlessBackend* hl = nullptr;
  fs::path folder;
};

TEST_F(MainMenuTest, FirstEntryFadesTheTitleThenBuildsTheMenuOverTheHiddenPanel) {
  hl->clock = 1000;
  int presents = hl->presentCount;
  int passes = RunUntilMenu();
  EXPECT_EQ(hl->windowTitle, "ハルモダン工房 Version.1.05");
  EXPECT_TRUE(TitleShown);
  // Entry, 32 steps in, 2000 ms, 32 steps out, the menu: about 2.65 s.
  EXPECT_GE(passes, 2 + 31 * 10 + 2000 + 31 * 10 + 1);
  // 32 fade steps have 31 gaps of 10 ms, so each fade takes 310 passes of 1 ms. The bounds come to
  // 2623 and 2636 passes, which leaves 13 passes of slack for the state changes in between.
  EXPECT_LE(passes, 2 + 31 * 10 + 2000 + 31 * 10 + 10 + 4);
  // Presents: the blank screen, 64 fade steps, the menu.
  EXPECT_EQ(hl->presentCount - presents, 1 + 64 + 1);
  EXPECT_EQ(Buttons(), 7);
  ASSERT_NE(News(), nullptr);
  EXPECT_FALSE(News()->visible);
  EXPECT_EQ(News()->url, "http://news.example/Harmodan/cmw.cgi?ver=105");
  EXPECT_TRUE(NewsPending);
  EXPECT_EQ(ReadPixel(&BackSurface, 400, 60), 0xFFFFFFu);  // drawn over a black screen
  EXPECT_EQ(ReadPixel(&BackSurface, 5, 300), 0x000000u);
}

TEST_F(MainMenuTest, ReturningToTheMenuShowsItAtOnceAndReloadsTheNews) {
  RunUntilMenu();
  News()->visible = true;
  NewsPending = false;
  SetMode(kModeEditor);  // into the editor and straight back to the title
  RunMainLoop(2);
  PressedButton = 0xF0;  // "タイトルに戻る"
  int passes = RunUntilMenu();
  EXPECT_LE(passes, 4);
  EXPECT_EQ(Buttons(), 7);
  EXPECT_FALSE(News()->visible);
  EXPECT_EQ(News()->navigations, 1);
  EXPECT_EQ(News()->refreshes, 1);
  EXPECT_TRUE(NewsPending);
}

TEST_F(MainMenuTest, TheNewsPanelIsShownWhenItsPageHasLoaded) {
  RunUntilMenu();
  News()->busy = true;
  RunMainLoop(20);
  EXPECT_FALSE(News()->visible);
  News()->busy = false;
  News()->title = "CM";
  News()->offline = false;
  RunMainLoop(1);
  EXPECT_TRUE(News()->visible);
  EXPECT_FALSE(NewsPending);
}

TEST_F(MainMenuTest, ACancelledChoiceRebuildsTheMenuWithoutTheNews) {
  for (uint32_t button : {kMenuStartGame, kMenuEditScenario}) {
    TitleShown = true;
    SetMode(kModeMainMenu);
    RunUntilMenu();
    ControlHandle before = ButtonControls[kMenuPlaza];
    size_t dialogs = hl->fileDialogs.size();
    ASSERT_TRUE(hl->ClickControl(kButtonIdBase | button));
    RunMainLoop(1);  // the dialog is cancelled (no answer scripted)
    ASSERT_EQ(hl->fileDialogs.size(), dialogs + 1);
    EXPECT_EQ(hl->fileDialogs.back().title, "読み込むシナリオファイルを選択してください");
    EXPECT_EQ(hl->fileDialogs.back().acceptLabel, "開く");  // it opens, though it is save-style
    EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu));
    EXPECT_EQ(SubState, static_cast<uint32_t>(kMenuStateMenu));
    EXPECT_EQ(PressedButton, kNone);
    EXPECT_EQ(Buttons(), 7);
    EXPECT_NE(ButtonControls[kMenuPlaza], before);  // built again
    // The page that finishes loading now is not shown in the rebuilt menu.
    News()->title = "CM";
    News()->offline = false;
    RunMainLoop(5);
    EXPECT_FALSE(News()->visible) << button;
    EXPECT_EQ(hl->fileDialogs.size(), dialogs + 1);  // asked once only
  }
}

TEST_F(MainMenuTest, ACancelledNewScenarioLeavesTheMenuAsItIs) {
  RunUntilMenu();
  ControlHandle before = ButtonControls[kMenuPlaza];
  ASSERT_TRUE(hl->ClickControl(kButtonIdBase | kMenuNewScenario));
  RunMainLoop(1);
  EXPECT_EQ(hl->fileDialogs.back().title, "シナリオファイルを保存する場所を入力してください");
  EXPECT_EQ(hl->fileDialogs.back().acceptLabel, "");
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu));
  EXPECT_EQ(PressedButton, kNone);
  EXPECT_EQ(ButtonControls[kMenuPlaza], before);
}

TEST_F(MainMenuTest, ANewScenarioOpensTheEditor) {
  RunUntilMenu();
  fs::path target = folder / "new" / "test.hmd";
  fs::create_directories(target.parent_path());
  hl->fileDialogAnswers.push_back(target.string());
  ASSERT_TRUE(hl->ClickControl(kButtonIdBase | kMenuNewScenario));
  RunMainLoop(1);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
  // Choosing the file moves ProgramFolder from the working directory to the folder of the new
  // scenario, with the slash at the end.
  EXPECT_EQ(std::string(ProgramFolder), target.parent_path().string() + "/");
  EXPECT_TRUE(fs::is_directory(target.parent_path() / "Edit" / "Resource"));
}

TEST_F(MainMenuTest, StartingAGameMakesTheSaveFolderEvenWhenItExists) {
  std::string path = MakeScenarioFile("play.hmd");
  fs::path save = folder / "made" / "Save";
  // Covers both a folder that has to be made and one that is already there, which must not count
  // as a failure.
  for (bool exists : {false, true}) {
    if (exists)
      fs::create_directories(save);
    else
      fs::remove_all(save);
    TitleShown = true;
    SetMode(kModeMainMenu);
    RunUntilMenu();
    hl->fileDialogAnswers.push_back(path);
    ASSERT_TRUE(hl->ClickControl(kButtonIdBase | kMenuStartGame));
    RunMainLoop(1);
    EXPECT_EQ(Mode, static_cast<uint32_t>(kModeGameStart)) << exists;
    EXPECT_EQ(SubState, 0u);
    EXPECT_TRUE(fs::is_directory(save)) << exists;
  }
  // A "save" folder from Windows is used as it is.
  fs::remove_all(save);
  fs::create_directories(folder / "made" / "save");
  SetMode(kModeMainMenu);
  RunUntilMenu();
  hl->fileDialogAnswers.push_back(path);
  hl->ClickControl(kButtonIdBase | kMenuStartGame);
  RunMainLoop(1);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeGameStart));
  // This check needs a file system that tells upper and lower case apart; elsewhere "Save" would
  // find the "save" folder.
  EXPECT_FALSE(fs::exists(save));
  EXPECT_TRUE(fs::is_directory(folder / "made" / "save"));
}

TEST_F(MainMenuTest, StartingAGameReadsThePersistentVariablesFirst) {
  std::string path = MakeScenarioFile("vars.hmd");
  fs::create_directories(folder / "made" / "Save");
  {
    // The folder's resource variables: the mark 6, then 100 values of 4 bytes.
    FILE* f = std::fopen((folder / "made" / "Save" / "val").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // 1 mark byte and 100 * 4 value bytes give 401. The first value is stored low byte first, so
    // 77, 0, 0, 0 reads as 77; the bytes not listed are zero.
    unsigned char bytes[401] = {6, 77, 0, 0, 0};
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::fclose(f);
  }
  // Both variables start with values that differ from the expected ones, so a start that skips the
  // reading would show.
  ResourceVariable[0] = 5;
  ScenarioVariable[3] = 9;  // no file for them: cleared
  RunUntilMenu();
  hl->fileDialogAnswers.push_back(path);
  ASSERT_TRUE(hl->ClickControl(kButtonIdBase | kMenuStartGame));
  RunMainLoop(1);
  ASSERT_EQ(Mode, static_cast<uint32_t>(kModeGameStart));
  EXPECT_EQ(ResourceVariable[0], 77u);
  EXPECT_EQ(ScenarioVariable[3], 0u);
}

TEST_F(MainMenuTest, EditingAScenarioOpensTheEditor) {
  std::string path = MakeScenarioFile("edit.hmd");
  RunUntilMenu();
  hl->fileDialogAnswers.push_back(path);
  ASSERT_TRUE(hl->ClickControl(kButtonIdBase | kMenuEditScenario));
  RunMainLoop(1);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
  // Opening the editor makes no save folder; that belongs to starting a game.
  EXPECT_FALSE(fs::exists(folder / "made" / "Save"));
}

TEST_F(MainMenuTest, ManualHomePageAndPlazaOpenInTheUsersBrowser) {
  RunUntilMenu();
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  exe[n] = '\0';
  std::string manual = fs::path(exe).parent_path().string() + "/manual.html";

  // The manual comes from beside the program, not from the current folder.
  fs::path cwd = fs::current_path();
  fs::current_path(folder);
  hl->ClickControl(kButtonIdBase | kMenuManual);
  RunMainLoop(1);
  fs::current_path(cwd);
  ASSERT_EQ(hl->shellOpened.size(), 1u);
  EXPECT_EQ(hl->shellOpened[0], manual);
  EXPECT_EQ(PressedButton, kNone);

  hl->ClickControl(kButtonIdBase | kMenuHomePage);
  RunMainLoop(1);
  hl->ClickControl(kButtonIdBase | kMenuPlaza);
  RunMainLoop(1);
  ASSERT_EQ(hl->shellOpened.size(), 3u);
  EXPECT_EQ(hl->shellOpened[1], "http://news.example/Harmodan/");
  EXPECT_EQ(hl->shellOpened[2], "http://news.example/Harmodan/park.cgi");
  EXPECT_EQ(PressedButton, kNone);

  // Without a web host nothing is opened, and each button says why and where
  // the host is set.
  SetWebHost("");
  size_t boxes = hl->messageBoxes.size();
  hl->ClickControl(kButtonIdBase | kMenuHomePage);
  RunMainLoop(1);
  hl->ClickControl(kButtonIdBase | kMenuPlaza);
  RunMainLoop(1);
  EXPECT_EQ(hl->shellOpened.size(), 3u);
  ASSERT_EQ(hl->messageBoxes.size(), boxes + 2);
  for (size_t i = boxes; i < boxes + 2; ++i) {
    EXPECT_EQ(hl->messageBoxes[i].caption, "Error");
    EXPECT_NE(hl->messageBoxes[i].text.find("Webサーバーが設定されていません。"), std::string::npos);
    EXPECT_NE(hl->messageBoxes[i].text.find("harmodan.ini"), std::string::npos);
    EXPECT_NE(hl->messageBoxes[i].text.find("web_host="), std::string::npos);
  }
  EXPECT_EQ(PressedButton, kNone);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu));
}

TEST_F(MainMenuTest, ExitEndsTheLoopAndNothingElseActsWithoutAButton) {
  RunUntilMenu();
  EXPECT_EQ(RunMainLoop(50), 1);  // no button: the menu just waits
  EXPECT_TRUE(hl->fileDialogs.empty());
  EXPECT_TRUE(hl->shellOpened.empty());
  hl->ClickControl(kButtonIdBase | kMenuExit);
  uint32_t clock = hl->clock;
  EXPECT_EQ(RunMainLoop(50), 0);
  // The virtual clock moves with the idle sleep, so an unchanged clock shows that no idle pass
  // came before the end.
  EXPECT_EQ(hl->clock, clock);  // ended on the first pass
  EXPECT_EQ(Shutdown(), 1);
  EXPECT_FALSE(hl->windowOpen);
  EXPECT_EQ(hl->ControlCount(), 0u);
  ASSERT_EQ(Initialise(), 1);  // for TearDown
}

TEST(MainMenuSettingsTest, TheWebHostComesFromTheSettingsFile) {
  fs::path config = fs::path(HARMODAN_TEST_OUTPUT) / "main_menu_settings";
  fs::create_directories(config / "harmodan");
  {
    FILE* f = std::fopen((config / "harmodan" / "harmodan.ini").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("# test\nweb_host = 127.0.0.1:8123\n", f);
    std::fclose(f);
  }
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  std::string saved = old != nullptr ? old : "";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  // The settings are read again after the variable changes and before Initialise, so that start-up
  // sees the test's host.
  ReloadProgramSettings();
  HeadlessBackend& hl = UseHeadlessPlatform();
  ASSERT_EQ(Initialise(), 1);
  EXPECT_STREQ(WebHost, "127.0.0.1:8123");
  TitleShown = true;
  for (int pass = 0; pass < 5; ++pass) RunMainLoop(1);
  ASSERT_NE(hl.Browser(NewsBrowserWindow), nullptr);
  EXPECT_EQ(hl.Browser(NewsBrowserWindow)->url, "http://127.0.0.1:8123/Harmodan/cmw.cgi?ver=105");
  Shutdown();
  // An unset variable and an empty one are different, so each is put back in its own way. The
  // settings are then reloaded, or later tests in this process would keep the test's host.
  if (old != nullptr)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  ReloadProgramSettings();
  SetWebHost("");
}

}  // namespace
