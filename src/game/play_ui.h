// The game's screen calls: checked helpers over the installed presentation
// (base/presentation.h) for the turn loop, the player's commands, the event
// interpreter and staging. The real screen draws; without a display nothing
// is drawn, an acknowledgement is answered at once, and a wait for a real
// decision sets PlayDecisionPending.
#pragma once

#include <cstdint>

#include "base/presentation.h"

enum IconColourKind : int { kIconOwner = 0, kIconWhite = 1, kIconRed = 2, kIconPulse = 3 };

// True when the real screen is installed.
bool PlayUiAttached();

// The labels the choice panel holds ("" for an empty cell).
const char* ChoiceLabel(int slot);
bool ChoiceInUse(int slot);

void UiClearChoices(ChoicePurpose kind = ChoicePurpose::kDecision);
void UiButton(int slot, const char* label, bool rightClickDefault = false);
void UiSlider(int slot, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum, uint32_t step);
uint32_t UiSliderValue(int slot);
void UiDrawChoices();
// The slot clicked since the last poll, or -1. Without a display an
// acknowledgement answers 0 at once; any other panel records a pending
// decision when decision is true.
int UiPollChoice(bool consume = true, bool decision = true);
// An acknowledgement: the panel emptied, "確認" in slot 0, drawn.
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
void UiShowCharacterPanel(uint32_t character);
void UiClearInfoPanel();
// "%s [%d年 %d月]" with the scenario title (or the program's name) and the date.
void UpdateWindowTitle();
