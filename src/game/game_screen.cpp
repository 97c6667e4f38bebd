// The real screen: the scenario operations' loading and saving pictures, the
// choice panel, the message window, the map view, the information panel and
// the battle screen, drawn into BackSurface and presented.
#include "game/game_screen.h"

#include <cstdio>
#include <cstring>

#include "base/app_state.h"
#include "base/sjis_literal.h"
#include "game/game_globals.h"
#include "game/map_view.h"
#include "game/panels.h"
#include "game/rules.h"
#include "gfx/choice_panel.h"
#include "gfx/icon_cache.h"
#include "gfx/message_window.h"
#include "gfx/picture.h"
#include "gfx/screen.h"
#include "gfx/screen_regions.h"
#include "gfx/stretch.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "resources/built_in.h"
#include "scenario/tables.h"

namespace {

bool HaveScreen() { return BackSurface.pixels != nullptr; }

// The blank screen: the controls of the screen before are torn down, the back surface is black.
void BlankScreen() { BuildScreenTable(kBlankScreen, kBuildReplace); }

// A king's face, 64 x 64 stretched to 192 x 192, at (x, y).
void DrawBattleFace(uint32_t king, int x, int y) {
  const Character* c = CharacterAt(king);
  if (!c) return;
  char path[sizeof ProgramFolder + 64];
  std::snprintf(path, sizeof path, "%sEdit/Resource/Face%04d.sp", ProgramFolder, static_cast<int>(c->faceId));
  Surface face, big;
  if (!CreateSurface(&face, 64, 64, 24)) return;
  if (LoadSpritePack(&face, path, nullptr) && CreateSurface(&big, 192, 192, 24)) {
    StretchHalftone(&big, &face);
    Blit(&BackSurface, x, y, 192, 192, &big, 0, 0, kBlitCopy);
    DestroySurface(&big);
  }
  DestroySurface(&face);
}

}  // namespace

GameScreen& TheGameScreen() {
  static GameScreen screen;
  return screen;
}

// ---- scenario operations

void GameScreen::ShowLoading(bool withProgressFrame) {
  if (!HaveScreen()) return;
  BlankScreen();
  LoadBitmapResource(&BackSurface, kResourceLoading);
  if (withProgressFrame) {
    DrawShape(&BackSurface, 299, 289, 501, 311, 0xFFFFFF, kShapeFrame);
    DrawShape(&BackSurface, 300, 290, 500, 310, 0x000000, kShapeFill);
  }
  PresentAll();
}

void GameScreen::LoadingProgress(int event) {
  if (!HaveScreen()) return;
  DrawShape(&BackSurface, 300, 290, 300 + (event > 1 ? event : 1), 310, 0x4080FF, kShapeFill);
  PresentRect(300, 290, 501, 311);
}

void GameScreen::ClearScreen() {
  if (HaveScreen()) BlankScreen();  // presents the black screen
}

void GameScreen::SavingProgress(int event) {
  if (!HaveScreen()) return;
  char text[32];
  std::snprintf(text, sizeof text, "保存中...%3d％", event * 100 / 200);
  DrawShape(&BackSurface, 0, 0, 139, 19, 0x000000, kShapeFill);
  DrawText(&BackSurface, text, 0, 0, 0xFFFFFF, kTextPlain, 10, 20, 0, "");
  PresentRect(0, 0, 139, 19);
}

void GameScreen::ReloadSkinAndIcons() {
  LoadSkin();
  LoadIconCache();
}

void GameScreen::ReloadIcons() { LoadIconCache(); }

// ---- the choice panel

void GameScreen::ClearChoices(ChoicePurpose) { ClearChoicePanel(0); }

void GameScreen::SetButton(int slot, const char* label, bool rightClickDefault) {
  SetChoiceButton(slot, label, rightClickDefault ? 1 : 0);
}

void GameScreen::SetSlider(int slot, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum,
                           uint32_t step) {
  SetChoiceSlider(slot, label, value, minimum, maximum, step);
}

uint32_t GameScreen::SliderValue(int slot) { return slot >= 0 && slot < kChoiceCells ? ChoicePanel[slot].value : 0; }

// Every cell, whatever the highlight: after a clear the highlight is already
// kNoChoice, so only a forced draw shows the new cells.
void GameScreen::DrawChoices() { DrawChoicePanel(kNoChoice, kForceRedraw); }

int GameScreen::PollChoice(bool consume, bool) {
  if (!PollChoicePanel(consume ? 1 : 0)) return -1;
  return ChoiceResult < kChoiceCells ? static_cast<int>(ChoiceResult) : -1;
}

const char* GameScreen::ChoiceLabel(int slot) {
  if (slot < 0 || slot >= kChoiceCells) return nullptr;
  const ChoiceEntry& e = ChoicePanel[slot];
  return e.entryKind == kChoiceButton || e.entryKind == kChoiceSlider ? e.label : nullptr;
}

// ---- the message window and the window

void GameScreen::Message(const char* text, bool refresh) { ShowMessage(text, refresh ? 1 : 0); }
void GameScreen::Present() { PresentAll(); }
void GameScreen::SetWindowTitle(const char* text) { Platform().SetWindowTitle(text); }

// ---- the map view

void GameScreen::RedrawMap(uint32_t flags) { ::RedrawMap(flags); }
void GameScreen::RebuildMap() { ::RebuildMap(); }
void GameScreen::DrawCountryIcon(uint32_t country, int colourKind) {
  ::DrawCountryIcon(static_cast<int>(country), colourKind, IconOnScreen);
}
int GameScreen::HitTestMap(bool reset, int clickMode) { return static_cast<int>(::HitTestMap(reset, clickMode)); }
uint32_t GameScreen::HoveredCountry() { return hoveredCountry; }
void GameScreen::DrawCountryIconsOnMap() {
  for (int c = 0; c < kCountryCount; ++c) ::DrawCountryIcon(c, IconOwner, IconOnMap);
}

// ---- the information panel

void GameScreen::ShowFacesPanel(uint32_t country) { ::ShowFacesPanel(static_cast<int>(country), 1); }
void GameScreen::ShowCountryPanel(uint32_t country) { ::ShowCountryPanel(static_cast<int>(country), 1); }
void GameScreen::ShowKingPanel(uint32_t country) {
  if (country < kCountryCount) ::ShowCharacterPanel(static_cast<int>(Countries[country].king), 1);
}
void GameScreen::ShowCharacterPanel(uint32_t character) { ::ShowCharacterPanel(static_cast<int>(character), 1); }
void GameScreen::ClearInfoPanel() { RestoreInfoArea(1); }
void GameScreen::ClearPanels() {
  RestoreInfoArea(1);
  ClearChoicePanel(1);
}

// ---- the spectator's pause

namespace {
Surface g_pausedScreen;
ChoiceEntry g_pausedPanel[kChoiceCells];
bool g_pauseKept = false;
}  // namespace

void GameScreen::KeepScreenForPause() {
  g_pauseKept = false;
  if (BackSurface.pixels == nullptr) return;
  if (g_pausedScreen.pixels == nullptr && !CreateSurface(&g_pausedScreen, BackSurface.width, BackSurface.height, 24))
    return;
  Blit(&g_pausedScreen, 0, 0, BackSurface.width, BackSurface.height, &BackSurface, 0, 0, kBlitCopy);
  std::memcpy(g_pausedPanel, ChoicePanel, sizeof g_pausedPanel);
  g_pauseKept = true;
}

void GameScreen::RestoreScreenAfterPause() {
  if (!g_pauseKept) return;
  g_pauseKept = false;
  Blit(&BackSurface, 0, 0, g_pausedScreen.width, g_pausedScreen.height, &g_pausedScreen, 0, 0, kBlitCopy);
  std::memcpy(ChoicePanel, g_pausedPanel, sizeof g_pausedPanel);
  DrawChoicePanel(kNoChoice, kForceRedraw);
  PresentRect(0, 0, BackSurface.width - 1, BackSurface.height - 1);
}

// ---- the battle screen

void GameScreen::ShowBattleScreen() {
  if (Settings.battleBackground == 0) {
    ::RedrawMap(1);
  } else {
    char path[sizeof ProgramFolder + 64];
    std::snprintf(path, sizeof path, "%sEdit/Resource/Battle_Back.sp", ProgramFolder);
    Surface back;
    bool shown = false;
    if (CreateSurface(&back, 500, 500, 24)) {
      if (LoadSpritePack(&back, path, nullptr)) {
        Blit(&BackSurface, 5, 5, 500, 500, &back, 0, 0, kBlitCopy);
        shown = true;
      }
      DestroySurface(&back);
    }
    if (!shown) DrawShape(&BackSurface, 5, 5, 504, 504, 0x000000, kShapeFill);
  }
  const Country* a = CountryAt(GameState.actingCountry < kCountryCount ? GameState.actingCountry : 0);
  const Country* d = CountryAt(selectedCountry);
  if (a) DrawBattleFace(a->king, 29, 100);
  if (d) DrawBattleFace(d->king, 279, 100);
  DrawText(&BackSurface, "攻撃側", 29, 30, 0xFFFFFF, kTextOutline1Shadow2, 32, 64, 0, "");
  DrawText(&BackSurface, "守備側", 279, 30, 0xFFFFFF, kTextOutline1Shadow2, 32, 64, 0, "");
  char force[16];
  std::snprintf(force, sizeof force, "%5d", static_cast<int>(attackerForce));
  DrawText(&BackSurface, force, 29, 300, 0xFFFFFF, kTextOutline1Shadow2, 32, 100, 0, "");
  std::snprintf(force, sizeof force, "%5d", static_cast<int>(defenderForce));
  DrawText(&BackSurface, force, 279, 300, 0xFFFFFF, kTextOutline1Shadow2, 32, 100, 0, "");
}
