// Mode switching and the dispatch of one mode step.
#include "editor/editor_menu.h"
#include "editor/test_play.h"
#include "play/game_play.h"
#include "play/game_start.h"
#include "shell/app.h"

int RunModeStep() {
  switch (Mode) {
    case kModeGamePlay:
      return GamePlayStep();
    case kModeMainMenu:
      // Every way out of a test play's game leads here: back to the editor.
      if (TestPlayRunning()) {
        EndTestPlay();
        return 1;
      }
      return MainMenuStep();
    case kModeGameStart:
      return GameStartStep();
    case kModeEditor:
      return EditorStep();
    default:
      return 1;  // unknown mode: idle until the window is closed
  }
}
