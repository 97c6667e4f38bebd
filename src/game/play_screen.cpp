// The screen side of PlayUi and RulesDisplay: forwarding to the message window, choice panel, map view and panels.
#include "game/play_screen.h"

#include "game/map_view.h"
#include "game/panels.h"
#include "game/play_ui.h"
#include "game/rules.h"
#include "gfx/choice_panel.h"
#include "gfx/message_window.h"
#include "gfx/screen_regions.h"
#include "gfx/surface.h"
#include "platform/platform.h"
#include "scenario/tables.h"

namespace {

// Thin adapters fit the screen functions to the hook signatures, turning flags into 0 or 1,
// country numbers into int and missing results into -1, 0 or null. AttachPlayScreen stores them in
// PlayUi and RulesDisplay, and calls made through those tables then reach the real screen. The
// panel adapters present their area at once.
void ClearChoices() { ClearChoicePanel(0); }
void SetButton(int slot, const char* label, bool rightDefault) { SetChoiceButton(slot, label, rightDefault ? 1 : 0); }
void SetSlider(int slot, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum, uint32_t step) {
  SetChoiceSlider(slot, label, value, minimum, maximum, step);
}
uint32_t SliderValue(int slot) { return slot >= 0 && slot < kChoiceCells ? ChoicePanel[slot].value : 0; }
// Every cell, whatever the highlight: after a clear the highlight is already
// kNoChoice, so only a forced draw shows the new cells.
void DrawChoices() { DrawChoicePanel(kNoChoice, kForceRedraw); }
int PollChoice(bool consume) {
  // Both no choice and a result outside the cells come back as -1, so a caller can use any other
  // value as a slot.
  if (!PollChoicePanel(consume ? 1 : 0)) return -1;
  return ChoiceResult < kChoiceCells ? static_cast<int>(ChoiceResult) : -1;
}
void Message(const char* text, bool refresh) { ShowMessage(text, refresh ? 1 : 0); }
void Present() { PresentAll(); }
void WindowTitle(const char* text) { Platform().SetWindowTitle(text); }
void Redraw(uint32_t flags) { RedrawMap(flags); }
void Rebuild() { RebuildMap(); }
// Draws on the screen copy only, so the next Redraw replaces it with the icon held on MapSurface.
void Icon(uint32_t country, int kind) { DrawCountryIcon(static_cast<int>(country), kind, IconOnScreen); }
int HitTest(bool reset, int mode) { return static_cast<int>(HitTestMap(reset, mode)); }
uint32_t Hovered() { return hoveredCountry; }
void Faces(uint32_t country) { ShowFacesPanel(static_cast<int>(country), 1); }
void CountryPanel(uint32_t country) { ShowCountryPanel(static_cast<int>(country), 1); }
void KingPanel(uint32_t country) {
  // The check is needed here because Countries is read before ShowCharacterPanel can test
  // anything.
  if (country < kCountryCount) ShowCharacterPanel(static_cast<int>(Countries[country].king), 1);
}
void ClearInfo() { RestoreInfoArea(1); }
const char* Label(int slot) {
  if (slot < 0 || slot >= kChoiceCells) return nullptr;
  const ChoiceEntry& e = ChoicePanel[slot];
  // Null marks a cell that is neither button nor slider. ChoiceInUse relies on it, so an empty
  // label still counts as in use.
  return e.entryKind == kChoiceButton || e.entryKind == kChoiceSlider ? e.label : nullptr;
}

void RulesShow(const char* text) { ShowMessage(text, 1); }
void RulesClear() {
  RestoreInfoArea(1);
  ClearChoicePanel(1);
}

}  // namespace

void AttachPlayScreen() {
  // The entries are matched by position, not by name. Several share a signature, such as
  // ClearChoices, DrawChoices and Present, so a swapped pair would still compile and call the
  // wrong function.
  PlayUi = PlayUiHooks{ClearChoices, SetButton,    SetSlider, SliderValue, DrawChoices, PollChoice, Message,
                       Present,      WindowTitle,  Redraw,    Rebuild,     Icon,        HitTest,    Hovered,
                       Faces,        CountryPanel, KingPanel, ClearInfo,   Label};
  RulesDisplay = RulesDisplayHooks{RulesShow, Redraw, RulesClear};
}

void DetachPlayScreen() {
  // An empty table holds null pointers, which makes PlayUiAttached false and sends the Ui
  // functions to their fallbacks.
  PlayUi = PlayUiHooks{};
  RulesDisplay = RulesDisplayHooks{};
}
