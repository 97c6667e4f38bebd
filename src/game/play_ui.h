// What the game-play mode and the event interpreter show and ask, reached through one table of hooks.
//
// The turn loop and the interpreter never draw themselves: they call these
// helpers, which forward to the screen (message window, choice panel, map view)
// when a display is attached (PlayUi set by AttachPlayScreen), and otherwise run
// without one: nothing is drawn, a "確認" (OK) wait is answered at once as a
// person pressing OK would, and a wait for a real decision is recorded in
// PlayDecisionPending so that a run without a person can stop.
#pragma once

#include <cstdint>

enum IconColourKind : int { kIconOwner = 0, kIconWhite = 1, kIconRed = 2, kIconPulse = 3 };

struct PlayUiHooks {
  void (*clearChoices)();
  void (*setButton)(int slot, const char* label, bool rightClickDefault);
  void (*setSlider)(int slot, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum, uint32_t step);
  uint32_t (*sliderValue)(int slot);
  void (*drawChoices)();
  int (*pollChoice)(bool consume);  // the clicked slot, or -1
  void (*message)(const char* text, bool refresh);
  void (*present)();
  void (*setWindowTitle)(const char* text);
  void (*redrawMap)(uint32_t flags);
  void (*rebuildMap)();
  void (*drawCountryIcon)(uint32_t country, int colourKind);  // on the screen
  int (*hitTestMap)(bool reset, int clickMode);               // bit 0 hover changed, bit 1 a country picked
  uint32_t (*hoveredCountry)();
  void (*showFacesPanel)(uint32_t country);
  void (*showCountryPanel)(uint32_t country);
  void (*showKingPanel)(uint32_t country);
  void (*clearInfoPanel)();
  const char* (*choiceLabel)(int slot);  // the label of a used cell, or null for an empty one
};
// All null: no display.
extern PlayUiHooks PlayUi;
bool PlayUiAttached();

// A decision (choice, slider, map pick, dialog) was waited for without a display.
extern bool PlayDecisionPending;

// The labels the choice panel holds: those of the screen's panel when a
// display is attached (whoever filled it), else those set through UiButton.
const char* ChoiceLabel(int slot);
bool ChoiceInUse(int slot);

void UiClearChoices();
void UiButton(int slot, const char* label, bool rightClickDefault = false);
void UiSlider(int slot, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum, uint32_t step);
uint32_t UiSliderValue(int slot);
void UiDrawChoices();
// The slot clicked since the last poll, or -1. Without a display a panel whose
// slot 0 is "確認" answers 0 at once; any other panel records a pending
// decision when decision is true.
int UiPollChoice(bool consume = true, bool decision = true);
// Shorthand: the panel emptied, "確認" in slot 0, drawn.
void UiShowConfirm();
void UiMessage(const char* text, bool refresh = true);
void UiPresent();
void UiWindowTitle(const char* text);
void UiRedrawMap(uint32_t flags);
void UiRebuildMap();
void UiDrawCountryIcon(uint32_t country, int colourKind);
int UiHitTestMap(bool reset, int clickMode);
uint32_t UiHoveredCountry();
void UiShowFacesPanel(uint32_t country);
void UiShowCountryPanel(uint32_t country);
void UiShowKingPanel(uint32_t country);
void UiClearInfoPanel();
// "%s [%d年 %d月]" with the scenario title (or the program's name) and the date.
void UpdateWindowTitle();
