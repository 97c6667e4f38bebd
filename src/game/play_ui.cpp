// The game's screen calls: range checks and shorthands over the installed presentation.
#include "game/play_ui.h"

#include <cstdio>

#include "base/sjis_literal.h"
#include "scenario/tables.h"

bool PlayUiAttached() { return Screen().HasDisplay(); }

const char* ChoiceLabel(int slot) {
  const char* label = slot >= 0 && slot < 8 ? Screen().ChoiceLabel(slot) : nullptr;
  return label ? label : "";
}

bool ChoiceInUse(int slot) { return slot >= 0 && slot < 8 && Screen().ChoiceLabel(slot) != nullptr; }

void UiClearChoices(ChoicePurpose kind) { Screen().ClearChoices(kind); }

void UiButton(int slot, const char* label, bool rightClickDefault) {
  if (slot >= 0 && slot < 8) Screen().SetButton(slot, label, rightClickDefault);
}

void UiSlider(int slot, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum, uint32_t step) {
  if (slot >= 0 && slot < 8) Screen().SetSlider(slot, label, value, minimum, maximum, step);
}

uint32_t UiSliderValue(int slot) { return slot >= 0 && slot < 8 ? Screen().SliderValue(slot) : 0; }
void UiDrawChoices() { Screen().DrawChoices(); }
int UiPollChoice(bool consume, bool decision) { return Screen().PollChoice(consume, decision); }

void UiShowConfirm() {
  UiClearChoices(ChoicePurpose::kAcknowledgement);
  UiButton(0, "確認");
  UiDrawChoices();
}

void UiMessage(const char* text, bool refresh) { Screen().Message(text, refresh); }
void UiPresent() { Screen().Present(); }
void UiWindowTitle(const char* text) { Screen().SetWindowTitle(text); }
void UiRedrawMap(uint32_t flags) { Screen().RedrawMap(flags); }
void UiRebuildMap() { Screen().RebuildMap(); }
void UiDrawCountryIcon(uint32_t country, int colourKind) {
  if (country < kCountryCount) Screen().DrawCountryIcon(country, colourKind);
}
int UiHitTestMap(bool reset, int clickMode) { return Screen().HitTestMap(reset, clickMode); }
uint32_t UiHoveredCountry() { return Screen().HoveredCountry(); }
// No country (the pointer left the icons) empties the panel.
void UiShowFacesPanel(uint32_t country) { Screen().ShowFacesPanel(country < kCountryCount ? country : 0xFFFFFFFFu); }
void UiShowCountryPanel(uint32_t country) {
  if (country < kCountryCount) Screen().ShowCountryPanel(country);
}
void UiShowKingPanel(uint32_t country) {
  if (country < kCountryCount) Screen().ShowKingPanel(country);
}
void UiShowCharacterPanel(uint32_t character) {
  if (character < kCharacterCount) Screen().ShowCharacterPanel(character);
}
void UiClearInfoPanel() { Screen().ClearInfoPanel(); }

void UpdateWindowTitle() {
  if (!PlayUiAttached()) return;
  char text[160];
  std::snprintf(text, sizeof text, "%.*s [%d年 %d月]", kNameSize,
                Settings.title[0] ? Settings.title : "ハルモダン工房 Version.1.05", static_cast<int>(GameState.year),
                static_cast<int>(GameState.month));
  Screen().SetWindowTitle(text);
}
