// Steps of the modes that are not built yet. Each function leaves this file
// when its mode is written.
#include "gfx/surface.h"
#include "platform/platform.h"
#include "shell/app.h"

// The main menu shows a black screen until its screens exist.
int MainMenuStep() {
  if (SubState == 0) {
    Platform().SetWindowTitle("ハルモダン工房 Version.1.05");
    DrawShape(&BackSurface, 0, 0, 799, 599, 0x000000, kShapeFill);
    PresentAll();
    SubState = 1;
  }
  return 1;
}

// Game start, game play and the editor return to the main menu at once.
int GameStartStep() {
  SetMode(kModeMainMenu);
  return 1;
}

int GamePlayStep() {
  SetMode(kModeMainMenu);
  return 1;
}

int EditorStep() {
  SetMode(kModeMainMenu);
  return 1;
}
