// The main menu's news check on scripted panels, and where the manual is found.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/input.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "platform/web_address.h"
#include "shell/main_menu.h"
#include "shell/screen_directory.h"

namespace {

// Checks when the news panel may appear by setting the scripted browser's state and calling
// PollNewsPanel directly, without the main loop. BuildScreen creates the hidden panel and sets
// NewsPending, and the poll reads both through globals, so a case has to reset them itself. The
// second half gives FindManual a small folder tree and adds files step by step to show which place
// wins. A last test looks for the manual that the build itself put in place.
class NewsCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    hl->CreateMainWindow("WND_MAIN", "t", 0, 800, 600, -1, -1);
    ResetInput();
    ResetControlRegistry();
    // The surface has to exist before the builds below, because the menu draws its boxes and
    // labels on it.
    ASSERT_EQ(CreateSurface(&BackSurface, 800, 600, 24), 1);
    SetWebHost("news.example");
    BuildScreen(kScreenNewsBrowser, 0, kBuildReplace);
    // The menu goes on top of the panel; building it with kBuildReplace would tear down the screen
    // before it.
    BuildScreen(kScreenMainMenu, 0, kBuildOnTop);
    panel = hl->Browser(NewsBrowserWindow);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(NewsPending);
  }
  void TearDown() override {
    DestroySurface(&BackSurface);
    SetWebHost("");
  }
  HeadlessBackend* hl = nullptr;
  HeadlessBrowser* panel = nullptr;
};

TEST_F(NewsCheckTest, ShownOnlyForALoadedPageTitledCmWhileOnline) {
  struct Case {
    const char* title;
    bool offline;
    bool shown;
  };
  // The title has to match exactly: a trailing space or lower case is enough to keep the panel
  // hidden.
  const Case cases[] = {
      {"CM", false, true}, {"CM", true, false},   {"News", false, false},
      {"", false, false},  {"CM ", false, false}, {"cm", false, false},
  };
  for (const Case& c : cases) {
    // The case before may have left the panel shown and the flag cleared, so both are set back.
    Platform().ShowControl(NewsBrowserWindow, false);
    NewsPending = true;
    panel->busy = true;
    panel->title = c.title;
    panel->offline = c.offline;
    // While it loads nothing happens, however often the menu looks.
    for (int i = 0; i < 3; ++i) PollNewsPanel();
    EXPECT_TRUE(NewsPending) << c.title;
    EXPECT_FALSE(panel->visible) << c.title;
    panel->busy = false;
    // The first poll after loading decides once and clears the flag either way. For "CM" while
    // offline, NewsPending becomes false and the panel stays hidden.
    PollNewsPanel();
    EXPECT_FALSE(NewsPending) << c.title;
    EXPECT_EQ(panel->visible, c.shown) << c.title << " offline " << c.offline;
    // Once cleared, a later change of the panel does not show it.
    panel->title = "CM";
    panel->offline = false;
    PollNewsPanel();
    EXPECT_EQ(panel->visible, c.shown) << c.title;
  }
}

TEST_F(NewsCheckTest, NothingHappensWithoutAPanelOrWhenNothingIsPending) {
  panel->title = "CM";
  NewsPending = false;
  PollNewsPanel();
  EXPECT_FALSE(panel->visible);
  ControlHandle h = NewsBrowserWindow;
  NewsBrowserWindow = 0;
  NewsPending = true;
  PollNewsPanel();
  // With no panel to look at, the poll leaves the flag alone and does not count the check as done.
  EXPECT_TRUE(NewsPending);
  NewsBrowserWindow = h;
}

class FindManualTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::path(HARMODAN_TEST_OUTPUT) / "find_manual";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / "share" / "harmodan");
  }
  // Returns void because a failing ASSERT leaves the function with a plain return.
  static void Touch(const std::filesystem::path& p) {
    FILE* f = std::fopen(p.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("<html></html>", f);
    std::fclose(f);
  }
  std::filesystem::path root;
};

TEST_F(FindManualTest, BesideTheProgramFirstThenTheDataFolder) {
  std::string exe = (root / "bin" / "harmodan").string();
  char out[4096];

  // Neither: the beside-the-program path, reported as missing.
  EXPECT_FALSE(FindManual(exe.c_str(), out, sizeof out));
  EXPECT_EQ(std::string(out), (root / "bin" / "manual.html").string());

  Touch(root / "share" / "harmodan" / "manual.html");
  EXPECT_TRUE(FindManual(exe.c_str(), out, sizeof out));
  // The path is joined to the program's folder as text, so the ".." stays in it and the comparison
  // must contain it too.
  EXPECT_EQ(std::string(out), (root / "bin" / "../share/harmodan/manual.html").string());

  Touch(root / "bin" / "manual.html");
  EXPECT_TRUE(FindManual(exe.c_str(), out, sizeof out));
  EXPECT_EQ(std::string(out), (root / "bin" / "manual.html").string());

  // A folder of that name is not the manual.
  std::filesystem::remove(root / "bin" / "manual.html");
  std::filesystem::create_directories(root / "bin" / "manual.html");
  EXPECT_TRUE(FindManual(exe.c_str(), out, sizeof out));
  EXPECT_NE(std::string(out).find("share/harmodan"), std::string::npos);

  char tiny[8];
  // Eight bytes cannot hold the path. The result is an empty string, not a path cut short.
  EXPECT_FALSE(FindManual(exe.c_str(), tiny, sizeof tiny));
  EXPECT_STREQ(tiny, "");
}

TEST(ManualTest, TheBuildPutsTheManualBesideTheProgram) {
  // The build copies docs/manual.html next to the program; the tests run
  // from the build folder, which is where the program is.
  std::filesystem::path beside = std::filesystem::path(HARMODAN_TEST_OUTPUT).parent_path() / "manual.html";
  ASSERT_TRUE(std::filesystem::is_regular_file(beside)) << beside;
  // The size check tells a full manual from an empty or stub file of the same name.
  EXPECT_GT(std::filesystem::file_size(beside), 10000u);
}

}  // namespace
