// The editor mode's step: the family dispatch, the editor menu with its side
// panel, and the file commands (save, encrypted export, ReadMe, back to the
// title with the unsaved-changes question).
#include "editor/editor_menu.h"

#include <cstdio>
#include <string>

#include "base/app_state.h"
#include "base/input.h"
#include "base/sjis_literal.h"
#include "editor/edit_history.h"
#include "editor/editor_frame.h"
#include "editor/editor_menu_screen.h"
#include "editor/editor_undo.h"
#include "editor/recovery.h"
#include "editor/test_play.h"
#include "gfx/screen.h"
#include "platform/platform.h"
#include "platform/text_convert.h"
#include "scenario/encrypted.h"
#include "scenario/file.h"
#include "scenario/readme.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"

namespace {

// "テストプレイ" was pressed in this pass.
bool testPlayRequested = false;

void BuildMenu() {
  Platform().SetWindowTitle("ハルモダン工房 Version.1.05");
  BuildEditorScreen(kScreenEditorMenu);
  // The buttons of screens this build does not have stay on the menu, greyed
  // out, so that the menu keeps its shape.
  size_t count = 0;
  const EditorFamily* families = EditorFamilies(&count);
  for (size_t i = 0; i < count; ++i) {
    if (families[i].menuButton != kNone && families[i].step == nullptr) EnableButton(families[i].menuButton, false);
  }
  BuildScreenTable(kEditorHistoryButtons, kBuildOnTop);
  ShowHistoryButtons();
  BuildScreenTable(kEditorMenuTestPlay, kBuildOnTop);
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

// A save or export that succeeded says where the file is.
void ShowSaved(const char* format, const std::string& path) {
  char text[1024];
  std::snprintf(text, sizeof text, format, Utf8ToSjis(path).c_str());
  Platform().MessageBox("Save complete", text, kMbOk);
}

std::string ScenarioPath() { return std::string(ProgramFolder) + ScenarioFileName; }

// A save or export that failed says why; the screen it may have blanked for
// its progress is built again either way.
void ShowSaveFailure() {
  char text[256];
  std::snprintf(text, sizeof text, "保存に失敗しました\r\n%s", FileErrorText(LastFileError()));
  Platform().MessageBox("Error", text, kMbOk);
}

// Opens the family of a menu button: its base sub-state, with the page and
// selection each screen starts from.
void OpenFamily(uint32_t button) {
  size_t count = 0;
  const EditorFamily* families = EditorFamilies(&count);
  for (size_t i = 0; i < count; ++i) {
    const EditorFamily& f = families[i];
    if (f.menuButton != button || f.step == nullptr) continue;
    if (button == kEditCharacters || button == kEditMap || button == kEditCountries || button == kEditFormulas)
      EditorPage = 0;
    if (button == kEditCharacters || button == kEditMap) EditorSelection = kNone;
    SubState = f.first;
    return;
  }
}

// "タイトルに戻る": leaves at once when everything is saved; otherwise asks
// whether to save first (Yes: save, then leave; No: leave; Cancel: stay).
void BackToTitle() {
  if (ScenarioHasUnsavedChanges()) {
    int answer = Platform().MessageBox("Check", "保存されていない変更があります。保存しますか？", kMbYesNoCancel);
    if (answer == kIdCancel) return;
    if (answer == kIdYes) {
      // The save blanked the screen; a save that failed says why and keeps
      // the editor open, so that nothing is lost.
      SubState = kEditorMenuBuild;
      if (!SaveScenario()) {
        ShowSaveFailure();
        return;
      }
      MarkScenarioSaved();
    }
  }
  ForgetSavedScenario();
  StopEditorHistory();
  StopRecovery();
  SetMode(kModeMainMenu);
}

int PollMenu() {
  PollSidePanel();
  uint32_t pressed = TakePressedButton();
  if (pressed == kNone) return 1;
  switch (pressed) {
    case kEditSave:
      // The save blanks the screen for its progress text: the menu is built again.
      if (SaveScenario()) {
        MarkScenarioSaved();
        RemoveRecovery();
        ShowSaved("保存しました\r\n%s", ScenarioPath());
      } else {
        ShowSaveFailure();
      }
      SubState = kEditorMenuBuild;
      break;
    case kEditExport: {
      if (ExportEncryptedScenario()) {
        char path[4096];
        ShowSaved("暗号化シナリオを作成しました\r\n%s", EncryptedScenarioPath(path, sizeof path) ? path : "");
      } else {
        ShowSaveFailure();
      }
      SubState = kEditorMenuBuild;
      break;
    }
    case kEditReadMe:
      ShowReadMeResult(CreateReadMe());
      break;
    case kEditBackToTitle:
      BackToTitle();
      break;
    case kEditUndo:
      UndoEditorChange();
      break;
    case kEditRedo:
      RedoEditorChange();
      break;
    case kEditTestPlay:
      // Started once the pass is over, so that the history does not see the
      // game's tables.
      testPlayRequested = true;
      break;
    default:
      OpenFamily(pressed);
      break;
  }
  return 1;
}

int StepScreen() {
  if (SubState == kEditorMenuBuild) {
    // Entered without EnterEditor (the mode set directly): what is in memory
    // now counts as saved, and the history starts from it.
    if (!ScenarioSavedStateKnown()) {
      MarkScenarioSaved();
      StartEditorHistory();
    }
    BuildMenu();
    SubState = kEditorMenuPoll;
    return 1;
  }
  if (SubState == kEditorMenuPoll) return PollMenu();
  const EditorFamily* family = EditorFamilyOf(SubState);
  if (family == nullptr || family->step == nullptr) {
    // A screen this build does not have: back to the menu.
    SubState = kEditorMenuBuild;
    return 1;
  }
  return family->step();
}

}  // namespace

void PollSidePanel() { PollWebPanel(SideBrowserWindow, &SideBrowserPending); }

void LeaveEditorOnQuit() {
  if (TestPlayRunning()) EndTestPlay();
  if (Mode == kModeEditor) {
    ForgetSavedScenario();
    StopEditorHistory();
    StopRecovery();
  }
}

void ShowHistoryButtons() {
  EnableButton(kEditUndo, CanUndoEdit());
  EnableButton(kEditRedo, CanRedoEdit());
}

int EditorStep() {
  RecoveryTick();
  // A key typed before the menu was built (in another mode) is dropped.
  if (SubState == kEditorMenuBuild) HistoryKey = kHistoryKeyNone;
  if (TakeHistoryKey()) return 1;
  // What the screen's step changes in the tables becomes a step of the history.
  EditorPass pass = BeginEditorPass();
  int result = StepScreen();
  EndEditorPass(pass);
  if (testPlayRequested) {
    testPlayRequested = false;
    StartTestPlay();
  }
  return result;
}
