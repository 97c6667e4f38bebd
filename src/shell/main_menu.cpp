// Mode 0, the main menu: the title sequence once per run, then the menu over
// the hidden news panel and the actions of its seven buttons.
#include "shell/main_menu.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "audio/audio.h"
#include "base/input.h"
#include "base/sjis_literal.h"
#include "editor/editor_frame.h"
#include "editor/recovery.h"
#include "gfx/picture.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/text_convert.h"
#include "platform/web_address.h"
#include "resources/built_in.h"
#include "scenario/file.h"
#include "scenario/saved_game.h"
#include "scenario/scenario_file.h"
#include "shell/app.h"
#include "shell/main_menu_screens.h"
#include "shell/screen_directory.h"
#include "shell/title_fade.h"

namespace {

constexpr const char* kMenuWindowTitle = "ハルモダン工房 Version.1.05";
constexpr const char* kUnreadableScenario = "このシナリオファイルは読み込めません";
constexpr int kTitlePicture = 104;

// The scenario of the command line, until the menu opens it.
std::string startupScenario;
bool startupEdit = false;

void EnterMenu() {
  Platform().SetWindowTitle(kMenuWindowTitle);
  StopAllSound();
  // Clears the screen and creates, or refreshes, the hidden news panel.
  BuildScreen(kScreenNewsBrowser, 0, kBuildReplace);
  if (TitleShown) {
    SubState = kMenuStateBuild;
    return;
  }
  TitleShown = true;
  LoadBitmapResource(&SkinSurface, kTitlePicture);
  StartTitleFade();
}

// A cancelled or failed choice of scenario: the menu alone, without the news
// panel, which stays hidden until the menu is entered again (a page that
// finishes loading meanwhile is not shown either).
void RebuildMenuAlone() {
  BuildScreen(kScreenMainMenu, 0, kBuildReplace);
  NewsPending = false;
  PressedButton = kNone;
}

// "<ProgramFolder>Save", where saved games and the persistent variables go.
// A folder that is already there is fine, also as "save" or "SAVE" from a
// scenario made on Windows: the save files are found in it whatever its case.
void MakeSaveFolder() {
  char path[sizeof ProgramFolder + 8];
  std::snprintf(path, sizeof path, "%sSave", ProgramFolder);
  char existing[kFilePathSize];
  if (ResolvePathCase(path, existing, sizeof existing)) return;
  if (mkdir(path, 0777) != 0 && errno != EEXIST) std::fprintf(stderr, "harmodan: cannot create the folder %s\n", path);
}

// The manual that was installed with the program, whatever the current folder.
void OpenManual() {
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return;
  exe[n] = '\0';
  char manual[4096 + 32];
  FindManual(exe, manual, sizeof manual);
  if (manual[0] != '\0') Platform().ShellOpen(manual);
}

// Without a web server's host the page has no address: the button says so
// and where the host is set, instead of doing nothing.
void OpenWebPage(const char* path) {
  char address[512];
  if (FormWebAddress(path, address, sizeof address)) {
    Platform().ShellOpen(address);
    return;
  }
  std::string settings = ProgramSettingsPath();
  if (settings.empty()) settings = "~/.config/harmodan/harmodan.ini";
  char text[1024];
  std::snprintf(
      text, sizeof text,
      "Webサーバーが設定されていません。\r\n設定ファイル %s に\r\nweb_host=ホスト名 の行を書くと開けるようになります。",
      Utf8ToSjis(settings).c_str());
  Platform().MessageBox("Error", text, kMbOk);
}

// Opens a scenario for play (forEditing false) or for the editor, from the
// file dialog (path null) or from a path the user named; on success switches
// to the game start or the editor, else the menu is rebuilt alone.
int OpenAndSwitch(bool forEditing, const char* path) {
  int allowEncrypted = forEditing ? 0 : 1;
  int opened = 0;
  if (path == nullptr) {
    opened = OpenScenario(allowEncrypted);
  } else {
    opened = OpenScenarioPath(path, allowEncrypted);
    // A file that is missing or cannot be read at all gets the message of an
    // unreadable scenario (the dialog only hands back files that exist).
    if (!opened && LastScenarioMessage == nullptr) Platform().MessageBox("Error", kUnreadableScenario, kMbOk);
  }
  if (!opened) {
    RebuildMenuAlone();
    return 1;
  }
  if (forEditing) {
    EnterEditor();
    OfferRecovery();
    return 1;
  }
  MakeSaveFolder();
  LoadPersistentVariables();
  SetMode(kModeGameStart);
  return 1;
}

int ActOnButton() {
  switch (PressedButton) {
    case kMenuStartGame:
      return OpenAndSwitch(false, nullptr);
    case kMenuNewScenario:
      if (!CreateScenario()) {
        PressedButton = kNone;
        return 1;
      }
      EnterEditor();
      return 1;
    case kMenuEditScenario:
      return OpenAndSwitch(true, nullptr);
    case kMenuManual:
      OpenManual();
      PressedButton = kNone;
      return 1;
    case kMenuHomePage:
      OpenWebPage(kHomePagePath);
      PressedButton = kNone;
      return 1;
    case kMenuPlaza:
      OpenWebPage(kPlazaPagePath);
      PressedButton = kNone;
      return 1;
    case kMenuExit:
      return 0;
    default:
      IdleUntilInput();  // nothing pressed: the next window event wakes the menu
      return 1;
  }
}

}  // namespace

void RequestStartupScenario(const char* path, bool edit) {
  startupScenario = path != nullptr ? path : "";
  startupEdit = edit;
}

int MainMenuStep() {
  switch (SubState) {
    case kMenuStateEnter:
      EnterMenu();
      return 1;
    case kMenuStateFadeIn:
    case kMenuStateHold:
    case kMenuStateFadeOut:
      StepTitleFade();
      return 1;
    case kMenuStateBuild:
      // The menu goes on top of the screen that holds the hidden news panel.
      BuildScreen(kScreenMainMenu, 0, kBuildOnTop);
      SubState = kMenuStateMenu;
      return 1;
    case kMenuStateMenu:
      PollNewsPanel();
      if (!startupScenario.empty()) {
        std::string path;
        path.swap(startupScenario);
        return OpenAndSwitch(startupEdit, path.c_str());
      }
      return ActOnButton();
    default:
      return 1;
  }
}
