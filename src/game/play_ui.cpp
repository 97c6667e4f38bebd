// Forwarding of the game's screen calls to the attached display, and their behaviour without one.
#include "game/play_ui.h"

#include <cstdio>
#include <cstring>

#include "base/sjis_literal.h"
#include "scenario/tables.h"

PlayUiHooks PlayUi = {};
bool PlayDecisionPending = false;

namespace {
char g_labels[8][64];
}

bool PlayUiAttached() { return PlayUi.clearChoices != nullptr; }

const char* ChoiceLabel(int slot) {
  if (slot < 0 || slot >= 8) return "";
  if (PlayUi.choiceLabel) {
    const char* label = PlayUi.choiceLabel(slot);
    return label ? label : "";
  }
  return g_labels[slot];
}

bool ChoiceInUse(int slot) {
  if (slot < 0 || slot >= 8) return false;
  if (PlayUi.choiceLabel) return PlayUi.choiceLabel(slot) != nullptr;
  return g_labels[slot][0] != 0;
}

void UiClearChoices() {
  std::memset(g_labels, 0, sizeof g_labels);
  if (PlayUi.clearChoices) PlayUi.clearChoices();
}

void UiButton(int slot, const char* label, bool rightClickDefault) {
  if (slot < 0 || slot >= 8) return;
  std::snprintf(g_labels[slot], sizeof g_labels[slot], "%s", label);
  if (PlayUi.setButton) PlayUi.setButton(slot, label, rightClickDefault);
}

void UiSlider(int slot, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum, uint32_t step) {
  if (slot < 0 || slot >= 8) return;
  std::snprintf(g_labels[slot], sizeof g_labels[slot], "%s", label[0] ? label : " ");
  if (PlayUi.setSlider) PlayUi.setSlider(slot, label, value, minimum, maximum, step);
}

uint32_t UiSliderValue(int slot) { return PlayUi.sliderValue ? PlayUi.sliderValue(slot) : 0; }

void UiDrawChoices() {
  if (PlayUi.drawChoices) PlayUi.drawChoices();
}

int UiPollChoice(bool consume, bool decision) {
  if (PlayUi.pollChoice) return PlayUi.pollChoice(consume);
  if (std::strcmp(g_labels[0], "確認") == 0) return 0;
  if (decision) PlayDecisionPending = true;
  return -1;
}

void UiShowConfirm() {
  UiClearChoices();
  UiButton(0, "確認");
  UiDrawChoices();
}

void UiMessage(const char* text, bool refresh) {
  if (PlayUi.message) PlayUi.message(text, refresh);
}
void UiPresent() {
  if (PlayUi.present) PlayUi.present();
}
void UiWindowTitle(const char* text) {
  if (PlayUi.setWindowTitle) PlayUi.setWindowTitle(text);
}
void UiRedrawMap(uint32_t flags) {
  if (PlayUi.redrawMap) PlayUi.redrawMap(flags);
}
void UiRebuildMap() {
  if (PlayUi.rebuildMap) PlayUi.rebuildMap();
}
void UiDrawCountryIcon(uint32_t country, int colourKind) {
  if (PlayUi.drawCountryIcon && country < kCountryCount) PlayUi.drawCountryIcon(country, colourKind);
}
int UiHitTestMap(bool reset, int clickMode) { return PlayUi.hitTestMap ? PlayUi.hitTestMap(reset, clickMode) : 0; }
uint32_t UiHoveredCountry() { return PlayUi.hoveredCountry ? PlayUi.hoveredCountry() : 0xFFFFFFFFu; }
void UiShowFacesPanel(uint32_t country) {
  if (PlayUi.showFacesPanel && country < kCountryCount) PlayUi.showFacesPanel(country);
}
void UiShowCountryPanel(uint32_t country) {
  if (PlayUi.showCountryPanel && country < kCountryCount) PlayUi.showCountryPanel(country);
}
void UiShowKingPanel(uint32_t country) {
  if (PlayUi.showKingPanel && country < kCountryCount) PlayUi.showKingPanel(country);
}
void UiClearInfoPanel() {
  if (PlayUi.clearInfoPanel) PlayUi.clearInfoPanel();
}

void UpdateWindowTitle() {
  if (!PlayUi.setWindowTitle) return;
  char text[160];
  std::snprintf(text, sizeof text, "%.*s [%d年 %d月]", kNameSize,
                Settings.title[0] ? Settings.title : "ハルモダン工房 Version.1.05", static_cast<int>(GameState.year),
                static_cast<int>(GameState.month));
  PlayUi.setWindowTitle(text);
}
