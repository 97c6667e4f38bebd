// Start-up, the main loop, mode switching, shutdown and the random generator,
// run through the headless backend.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "base/input.h"
#include "base/random.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "platform/instance_lock.h"
#include "shell/app.h"
#include "shell/dialogs.h"

namespace {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    hl->desktopWidth = 1280;
    hl->desktopHeight = 800;
    ASSERT_EQ(Initialise(), 1);
  }
  void TearDown() override { Shutdown(); }
  HeadlessBackend* hl = nullptr;
};

TEST_F(ProgramTest, StartUpOpensTheCentredWindowAndBlackSurfaces) {
  EXPECT_EQ(hl->windowClass, "WND_MAIN");
  EXPECT_EQ(hl->windowTitle, "ハルモダン工房 Version.1.05");
  EXPECT_EQ(hl->windowIcon, 103);
  EXPECT_EQ(hl->clientWidth, 800);
  EXPECT_EQ(hl->clientHeight, 600);
  EXPECT_EQ(hl->windowX, 240);
  EXPECT_EQ(hl->windowY, 100);
  EXPECT_EQ(BackSurface.width, 800);
  EXPECT_EQ(BackSurface.height, 600);
  EXPECT_EQ(SkinSurface.height, 650);
  for (Surface* s : {&MapSurface, &WorkSurfaceA, &WorkSurfaceB, &WorkSurfaceC}) {
    EXPECT_EQ(s->width, 500);
    EXPECT_EQ(s->height, 500);
    EXPECT_EQ(ReadPixel(s, 499, 0), 0u);
  }
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeMainMenu));
  EXPECT_EQ(SubState, 0u);
  EXPECT_FALSE(TitleShown);
  EXPECT_EQ(PressedButton, kNone);
  EXPECT_EQ(ClickTick, kNoClick);
}

TEST_F(ProgramTest, ProgramFolderIsTheWorkingDirectoryWithASlash) {
  char cwd[260];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_EQ(std::string(ProgramFolder), std::string(cwd) + "/");
}

TEST_F(ProgramTest, SetModeThenSubStateEntersThatState) {
  SetMode(0x1234);
  EXPECT_EQ(SubState, 0u);
  SubState = 7;
  EXPECT_EQ(RunMainLoop(5), 1);  // an unknown mode idles
  EXPECT_EQ(Mode, 0x1234u);
  EXPECT_EQ(SubState, 7u);
  EXPECT_EQ(hl->clock, 5u);  // one 1 ms sleep per idle pass
}

TEST_F(ProgramTest, ClosingTheWindowEndsTheLoopEvenInAnUnknownMode) {
  SetMode(0x999);
  hl->CloseWindow();
  EXPECT_EQ(RunMainLoop(1000), 0);
  EXPECT_EQ(hl->clock, 0u);  // no mode step and no sleep after the quit
  Shutdown();                // destroying the destroyed window again is harmless
  Initialise();
}

TEST_F(ProgramTest, ShutdownReleasesTheSurfacesAndTheWindow) {
  Shutdown();
  EXPECT_EQ(BackSurface.pixels, nullptr);
  EXPECT_EQ(WorkSurfaceC.pixels, nullptr);
  EXPECT_FALSE(hl->windowOpen);
  Initialise();
}

TEST(Random, FollowsTheStoredSequence) {
  // state = state * 214013 + 2531011; value = (state >> 16) & 0x7FFF.
  SeedRandom(1);
  EXPECT_EQ(Rand(), 41);
  EXPECT_EQ(Rand(), 18467);
  EXPECT_EQ(Rand(), 6334);
  EXPECT_EQ(RandomState(),
            1u * 214013u * 214013u * 214013u + 2531011u * 214013u * 214013u + 2531011u * 214013u + 2531011u);
  SeedRandom(0xFFFFFFFFu);  // the state wraps modulo 2^32
  int v = Rand();
  EXPECT_EQ(RandomState(), 0xFFFFFFFFu * 214013u + 2531011u);
  EXPECT_GE(v, 0);
  EXPECT_LE(v, 32767);
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstEnds) {
  std::string dir = std::string(HARMODAN_TEST_OUTPUT) + "/lock-test";
  std::string cmd = "mkdir -p '" + dir + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  ASSERT_TRUE(AcquireInstanceLock("HARMODAN_TEST_LOCK"));
  pid_t child = fork();
  if (child == 0) _exit(AcquireInstanceLock("HARMODAN_TEST_LOCK") ? 1 : 0);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a second process took the lock";
  ReleaseInstanceLock();
  child = fork();
  if (child == 0) _exit(AcquireInstanceLock("HARMODAN_TEST_LOCK") ? 0 : 1);
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the lock stayed after its holder released it";
}

}  // namespace

namespace {

TEST(RunFileDialog, ClearsTheBufferAndReturnsTheChoice) {
  HeadlessBackend& hl = UseHeadlessPlatform();
  char buffer[260];
  std::memset(buffer, 'x', sizeof buffer);
  const char filter[] = "Scenario(*.hmd)\0*.hmd\0";
  EXPECT_FALSE(RunFileDialog(false, "open", filter, buffer));  // cancelled
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[259], '\0');
  hl.fileDialogAnswers.push_back("/data/a.hmd");
  EXPECT_TRUE(RunFileDialog(true, "save", filter, buffer));
  EXPECT_STREQ(buffer, "/data/a.hmd");
  ASSERT_EQ(hl.fileDialogs.size(), 2u);
  EXPECT_TRUE(hl.fileDialogs[1].saveStyle);
  EXPECT_EQ(hl.fileDialogs[1].filter, "Scenario(*.hmd)\n*.hmd\n");
}

}  // namespace
