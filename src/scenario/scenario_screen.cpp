// The screens of the scenario operations: the loading picture with its progress
// bar, and the saving progress box, drawn into BackSurface.
#include <cstdio>

#include "gfx/surface.h"
#include "scenario/scenario_file.h"
#include "shell/sjis_literal.h"

// Set by the picture and text code once it exists; null draws nothing there.
void (*DrawLoadingPictureHook)() = nullptr;                              // resource 105 over the back surface
void (*DrawProgressTextHook)(int x, int y, const char* text) = nullptr;  // white, size 10

namespace {

bool HaveScreen() { return BackSurface.pixels != nullptr; }

void BlankScreen() {
  if (HaveScreen()) DrawShape(&BackSurface, 0, 0, BackSurface.width - 1, BackSurface.height - 1, 0x000000, kShapeFill);
}

void ShowLoading(bool withProgressFrame) {
  if (!HaveScreen()) return;
  BlankScreen();
  if (DrawLoadingPictureHook) DrawLoadingPictureHook();
  if (withProgressFrame) {
    DrawShape(&BackSurface, 299, 289, 501, 311, 0xFFFFFF, kShapeFrame);
    DrawShape(&BackSurface, 300, 290, 500, 310, 0x000000, kShapeFill);
  }
  PresentAll();
}

void LoadingProgress(int event) {
  if (!HaveScreen()) return;
  DrawShape(&BackSurface, 300, 290, 300 + (event > 1 ? event : 1), 310, 0x4080FF, kShapeFill);
  PresentRect(300, 290, 501, 311);
}

void ClearScreen() {
  if (!HaveScreen()) return;
  BlankScreen();
  PresentAll();
}

void SavingProgress(int event) {
  if (!HaveScreen()) return;
  char text[32];
  std::snprintf(text, sizeof text, "保存中...%3d％", event * 100 / 200);
  DrawShape(&BackSurface, 0, 0, 139, 19, 0x000000, kShapeFill);
  if (DrawProgressTextHook) DrawProgressTextHook(0, 0, text);
  PresentRect(0, 0, 139, 19);
}

}  // namespace

void UseScenarioScreen() {
  ScenarioScreen.showLoading = ShowLoading;
  ScenarioScreen.loadingProgress = LoadingProgress;
  ScenarioScreen.clearScreen = ClearScreen;
  ScenarioScreen.savingProgress = SavingProgress;
}
