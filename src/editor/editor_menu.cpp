// The editor mode's step: the editor menu, its side panel and the file
// commands (save, encrypted export, ReadMe, back to the title).
#include "editor/editor_menu.h"

#include <cstdio>

#include "base/app_state.h"
#include "base/input.h"
#include "base/sjis_literal.h"
#include "editor/editor_menu_screen.h"
#include "gfx/screen.h"
#include "platform/platform.h"
#include "scenario/encrypted.h"
#include "scenario/file.h"
#include "scenario/readme.h"
#include "scenario/scenario_file.h"

uint32_t EditorSelection = kNone;
uint32_t EditorPage = 0;

namespace {

constexpr uint32_t kStateBuildMenu = 0;
constexpr uint32_t kStateMenu = 1;

// The buttons of the editing screens that this build does not have yet: they
// stay on the menu, greyed out, so the menu keeps its shape.
constexpr uint32_t kScreensNotBuilt[] = {kEditCharacters, kEditMap,    kEditCountries,  kEditResources,
                                         kEditSettings,   kEditMusic,  kEditFormulas,   kEditEvents,
                                         kEditNames,      kEditMaxima, kEditCpuThinking};

void BuildMenu() {
  Platform().SetWindowTitle("ハルモダン工房 Version.1.05");
  BuildScreenTable(kEditorMenuScreen, kBuildReplace);
  for (uint32_t id : kScreensNotBuilt) {
    if (ButtonControls[id] != 0) Platform().EnableControl(ButtonControls[id], false);
  }
  PressedButton = kNone;
  EditedField = kNone;
  ListSelection = kNone;
  TabControl = kNone;
}

void ShowReadMeResult(int written) {
  if (written) {
    Platform().MessageBox("OK",
                          "作成しました。\r\n整形、作者名の変更、連絡先の追記は手作業でお願い致します。\r\n"
                          "作者名はヘッダ部と著作権部に記載されております。",
                          kMbOk);
  } else {
    Platform().MessageBox("Error", "作成に失敗しました", kMbOk);
  }
}

// A save or export that failed says why; the screen it may have blanked for
// its progress is built again either way.
void ShowSaveFailure() {
  char text[256];
  std::snprintf(text, sizeof text, "保存に失敗しました\r\n%s", FileErrorText(LastFileError()));
  Platform().MessageBox("Error", text, kMbOk);
}

int PollMenu() {
  PollSidePanel();
  uint32_t pressed = PressedButton;
  if (pressed == kNone) return 1;
  PressedButton = kNone;
  switch (pressed) {
    case kEditSave:
      // The save blanks the screen for its progress text: the menu is built again.
      if (!SaveScenario()) ShowSaveFailure();
      SubState = kStateBuildMenu;
      break;
    case kEditExport:
      if (!ExportEncryptedScenario()) ShowSaveFailure();
      SubState = kStateBuildMenu;
      break;
    case kEditReadMe:
      ShowReadMeResult(CreateReadMe());
      break;
    case kEditBackToTitle:
      SetMode(kModeMainMenu);
      break;
    default:
      break;  // the greyed-out screens cannot be pressed
  }
  return 1;
}

}  // namespace

void PollSidePanel() { PollWebPanel(SideBrowserWindow, &SideBrowserPending); }

int EditorStep() {
  switch (SubState) {
    case kStateBuildMenu:
      BuildMenu();
      SubState = kStateMenu;
      return 1;
    case kStateMenu:
      return PollMenu();
    default:
      // A screen family that this build does not have: back to the menu.
      SubState = kStateBuildMenu;
      return 1;
  }
}
