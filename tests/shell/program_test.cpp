// Start-up, the main loop, mode switching, shutdown and the random generator,
// run through the headless backend.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/input.h"
#include "base/random.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "platform/instance_lock.h"
#include "shell/app.h"
#include "shell/dialogs.h"
#include "shell/title_fade.h"

namespace {

// Starts the program on a 1280 by 800 headless desktop and checks the window, surfaces and globals
// it leaves, then how the loop idles, quits and shuts down. Tests that call Shutdown themselves
// start the program again, so that TearDown finds it running. The tests outside the fixture need
// no running program: they cover the random sequence, the instance lock between two processes, and
// the file dialog's buffer.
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
  // Centred on the desktop: (1280 - 800) / 2 = 240 across and (800 - 600) / 2 = 100 down. The
  // desktop size is therefore set before Initialise.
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
  // SetMode resets SubState to 0, so a particular state has to be assigned after it; the other
  // order would lose the 7.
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
  // The quit is noticed before the mode step, so even a mode that would idle for all 1000 passes
  // ends at once.
  EXPECT_EQ(hl->clock, 0u);  // no mode step and no sleep after the quit
  Shutdown();                // destroying the destroyed window again is harmless
  Initialise();
}

// The loop sleeps until the deadline of a timed step or, at the menu, until
// input: the title sequence reaches the menu at the same tick as with a pass
// every millisecond, in a fraction of the passes, and every present of the
// fade happens at the same tick.
TEST_F(ProgramTest, IdleWaitsEndAtTheDeadlinesTheStepsAskedFor) {
  auto runTitle = [&](bool jumps, std::vector<uint32_t>* presentTicks) {
    hl->idleJumps = jumps;
    hl->waits.clear();
    int passes = 0;
    int presents = hl->presentCount;
    while (!(Mode == kModeMainMenu && SubState == kMenuStateMenu) && passes < 10000) {
      RunMainLoop(1);
      ++passes;
      if (hl->presentCount != presents) presentTicks->push_back(hl->clock), presents = hl->presentCount;
    }
    return passes;
  };
  std::vector<uint32_t> everyMs, idle;
  int passesEveryMs = runTitle(false, &everyMs);
  uint32_t menuTick = hl->clock;
  Shutdown();
  Initialise();
  hl->clock = 0;
  int passesIdle = runTitle(true, &idle);
  EXPECT_EQ(hl->clock, menuTick);
  EXPECT_EQ(idle, everyMs);
  EXPECT_GT(passesEveryMs, 2500);
  EXPECT_LT(passesIdle, passesEveryMs / 10);
  // At the menu nothing is due: the loop waits for input, bounded; a press
  // moves the menu on and the next wait is the usual millisecond.
  hl->waits.clear();
  RunMainLoop(3);
  EXPECT_EQ(hl->waits, (std::vector<uint32_t>{100, 100, 100}));
  SetMode(0x2345);  // an unknown mode is no idle step
  RunMainLoop(2);
  EXPECT_EQ(hl->waits.back(), 1u);
  hl->idleJumps = false;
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
  // From seed 1 the state becomes 214013 + 2531011 = 2745024, and 2745024 >> 16 = 41.
  EXPECT_EQ(Rand(), 41);
  EXPECT_EQ(Rand(), 18467);
  EXPECT_EQ(Rand(), 6334);
  EXPECT_EQ(RandomState(),
            1u * 214013u * 214013u * 214013u + 2531011u * 214013u * 214013u + 2531011u * 214013u + 2531011u);
  SeedRandom(0xFFFFFFFFu);  // the state wraps modulo 2^32
  int v = Rand();
  // 0xFFFFFFFF acts as -1 here, so the new state is 2531011 - 214013 = 2316998, which gives the
  // value 35.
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
  // The lock is tried from a second process. _exit ends the child without running the parent's
  // test clean-up, and exit code 0 here means the lock was refused.
  if (child == 0) _exit(AcquireInstanceLock("HARMODAN_TEST_LOCK") ? 1 : 0);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a second process took the lock";
  ReleaseInstanceLock();
  child = fork();
  // The codes are the other way round now: 0 means the child got the lock.
  if (child == 0) _exit(AcquireInstanceLock("HARMODAN_TEST_LOCK") ? 0 : 1);
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the lock stayed after its holder released it";
}

}  // namespace

namespace {

TEST(RunFileDialog, ClearsTheBufferAndReturnsTheChoice) {
  HeadlessBackend& hl = UseHeadlessPlatform();
  char buffer[260];
  // Filled with a non-zero byte so that the checks on the first and last byte show that the whole
  // buffer was cleared.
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
  // The filter is a list of strings divided by zero bytes; the backend records each of those as a
  // line break, which makes the whole list comparable as one string.
  EXPECT_EQ(hl.fileDialogs[1].filter, "Scenario(*.hmd)\n*.hmd\n");
}

}  // namespace
