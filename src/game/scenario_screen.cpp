// The screens of the scenario operations: the loading picture with its progress
// bar, the saving progress box, and the skin and icon reloads after an open.
#include "game/scenario_screen.h"

#include <cstdio>

#include "base/sjis_literal.h"
#include "gfx/icon_cache.h"
#include "gfx/picture.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "resources/built_in.h"
#include "scenario/scenario_file.h"

namespace {

bool HaveScreen() { return BackSurface.pixels != nullptr; }

// The blank screen: the controls of the screen before are torn down, the back surface is black.
void BlankScreen() { BuildScreenTable(kBlankScreen, kBuildReplace); }

void ShowLoading(bool withProgressFrame) {
  if (!HaveScreen()) return;
  BlankScreen();
  LoadBitmapResource(&BackSurface, kResourceLoading);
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
  if (HaveScreen()) BlankScreen();  // presents the black screen
}

void SavingProgress(int event) {
  if (!HaveScreen()) return;
  char text[32];
  std::snprintf(text, sizeof text, "保存中...%3d％", event * 100 / 200);
  DrawShape(&BackSurface, 0, 0, 139, 19, 0x000000, kShapeFill);
  DrawText(&BackSurface, text, 0, 0, 0xFFFFFF, kTextPlain, 10, 20, 0, "");
  PresentRect(0, 0, 139, 19);
}

void ReloadSkinAndIcons() {
  LoadSkin();
  LoadIconCache();
}

}  // namespace

void UseScenarioScreen() {
  ScenarioScreen.showLoading = ShowLoading;
  ScenarioScreen.loadingProgress = LoadingProgress;
  ScenarioScreen.clearScreen = ClearScreen;
  ScenarioScreen.savingProgress = SavingProgress;
  ScenarioScreen.reloadSkinAndIcons = ReloadSkinAndIcons;
  ScenarioScreen.reloadIcons = LoadIconCache;
}
