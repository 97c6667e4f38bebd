// Mode switching and the dispatch of one mode step.
#include "shell/app.h"

uint32_t Mode = kModeMainMenu;
uint32_t SubState = 0;

void SetMode(uint32_t mode) {
  Mode = mode;
  SubState = 0;
}

int RunModeStep() {
  switch (Mode) {
    case kModeGamePlay:
      return GamePlayStep();
    case kModeMainMenu:
      return MainMenuStep();
    case kModeGameStart:
      return GameStartStep();
    case kModeEditor:
      return EditorStep();
    default:
      return 1;  // unknown mode: idle until the window is closed
  }
}
