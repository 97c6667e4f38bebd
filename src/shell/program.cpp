// Start-up, the main loop and shutdown of the program.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "audio/audio.h"
#include "base/input.h"
#include "base/random.h"
#include "base/sjis_literal.h"
#include "editor/editor_menu.h"
#include "game/game_screen.h"
#include "gfx/icon_cache.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "platform/font_spec.h"
#include "platform/notices.h"
#include "platform/platform.h"
#include "platform/quit_signal.h"
#include "platform/settings.h"
#include "platform/web_address.h"
#include "scenario/scenario_file.h"
#include "shell/app.h"

bool ShowUserNotices = false;

namespace {

// What the desktop user must know, once each, in a message beside the window
// (the line on standard error is not seen from the desktop).
void ShowPendingNotices() {
  static const char* const kTexts[kNoticeCount] = {
      "サウンドデバイスが見つかりません。音は鳴りません",
      "MIDI音源のサウンドフォントが見つかりません。MIDIの曲は鳴りません",
      "マップ画像(Map.sp)を読み込めません",
      "スキン画像(Skin.sp)を読み込めません。標準のスキンを使います",
  };
  if (QuitSignalled()) return;
  for (int i = 0; i < kNoticeCount; ++i)
    if (TakeUserNotice(static_cast<UserNotice>(i))) Platform().ShowNotice("Error", kTexts[i]);
}

constexpr const char* kWindowTitle = "ハルモダン工房 Version.1.05";
constexpr int kWindowIcon = 103;

// A new surface is black (its memory comes zeroed), and its pages take no
// memory until something is drawn there.
bool CreateBlackSurface(Surface* s, int width, int height, const char* name) {
  if (CreateSurface(s, width, height, 24) == 0) {
    std::fprintf(stderr, "harmodan: cannot create the %s surface (%dx%d)\n", name, width, height);
    return false;
  }
  return true;
}

}  // namespace

int Initialise() {
  streamOpen = false;
  SeedRandom(static_cast<uint32_t>(std::time(nullptr)));

  // The data folder follows the working directory until a scenario is opened.
  if (getcwd(ProgramFolder, sizeof ProgramFolder - 1) == nullptr) std::strcpy(ProgramFolder, ".");
  size_t n = std::strlen(ProgramFolder);
  if (n == 0 || ProgramFolder[n - 1] != '/') std::strcat(ProgramFolder, "/");

  MciInit();

  if (!Platform().CreateMainWindow("WND_MAIN", kWindowTitle, kWindowIcon, 800, 600, -1, -1)) {
    std::fputs("harmodan: cannot create the main window\n", stderr);
  }

  CreateBlackSurface(&BackSurface, 800, 600, "back");
  CreateBlackSurface(&SkinSurface, 800, 650, "skin");
  CreateBlackSurface(&MapSurface, 500, 500, "map");
  CreateBlackSurface(&WorkSurfaceA, 500, 500, "work A");
  CreateBlackSurface(&WorkSurfaceB, 500, 500, "work B");
  CreateBlackSurface(&WorkSurfaceC, 500, 500, "work C");

  UiFont = CreateUiFont(7, 14, 0, 0, 0, "");
  SetPresentation(&TheGameScreen());  // the game, its events and the scenario operations draw on the screen

  SetMode(kModeMainMenu);
  StopAllSound();

  TitleShown = false;
  ResetControlRegistry();
  // One host for the news and side panels, the home page and the plaza.
  SetWebHost(CurrentProgramSettings().webHost.c_str());
  ResetInput();
  return 1;
}

int Shutdown() {
  SetPresentation(nullptr);  // no screen any more: the headless presentation answers
  DestroySurface(&BackSurface);
  DestroySurface(&SkinSurface);
  DestroySurface(&MapSurface);
  DestroySurface(&WorkSurfaceA);
  DestroySurface(&WorkSurfaceB);
  DestroySurface(&WorkSurfaceC);
  DestroyIconCache();
  MciClose();
  MidiClose();
  UiFont = FontSpec{};
  Platform().DestroyMainWindow();
  return 1;
}

namespace {
constexpr uint32_t kLongestIdleMs = 100;
}  // namespace

int RunMainLoop(uint64_t maxPasses) {
  for (uint64_t pass = 0; pass < maxPasses; ++pass) {
    // Window events always come first; a closed window ends the loop even in
    // the middle of a fade.
    if (!Platform().ProcessEvents() || QuitSignalled()) return 0;
    const uint32_t mode = Mode, subState = SubState;
    if (RunModeStep() == 0) return 0;
    if (ShowUserNotices) ShowPendingNotices();
    if (MusicState == 0x20) {
      MciPoll();
      // Looped MCI music is started again when it has stopped: look again
      // when the range it plays should have ended.
      uint32_t left = MciDevice.playTo > MciDevice.position ? MciDevice.playTo - MciDevice.position : 1;
      WakeBy(GetTickCount() + left);
    }
    // Between passes the loop sleeps 1 ms, or, when a step waits for input or
    // a deadline and nothing moved on, until the next window event or that
    // deadline (and never longer than kLongestIdleMs, which also bounds how
    // late a quit signal is seen).
    Platform().WaitForEvents(TakeIdleWait(GetTickCount(), Mode != mode || SubState != subState, kLongestIdleMs));
  }
  return 1;
}

int RunProgram() {
  Initialise();
  RunMainLoop();
  LeaveEditorOnQuit();
  Shutdown();
  return 0;
}
