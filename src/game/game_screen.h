// The real screen: the presentation (base/presentation.h) that draws into
// BackSurface and presents. Initialise installs it once; tests that look at
// the screen install it with SetPresentation(&TheGameScreen()).
#pragma once

#include "base/presentation.h"

class GameScreen : public Presentation {
 public:
  bool HasDisplay() const override { return true; }
  void ShowLoading(bool withProgressFrame) override;
  void LoadingProgress(int event) override;
  void ClearScreen() override;
  void SavingProgress(int event) override;
  void ReloadSkinAndIcons() override;
  void ReloadIcons() override;
  void ClearChoices(ChoicePurpose kind) override;
  void SetButton(int slot, const char* label, bool rightClickDefault) override;
  void SetSlider(int slot, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum,
                 uint32_t step) override;
  uint32_t SliderValue(int slot) override;
  void DrawChoices() override;
  int PollChoice(bool consume, bool decision) override;
  const char* ChoiceLabel(int slot) override;
  void Message(const char* text, bool refresh) override;
  void Present() override;
  void SetWindowTitle(const char* text) override;
  void RedrawMap(uint32_t flags) override;
  void RebuildMap() override;
  void DrawCountryIcon(uint32_t country, int colourKind) override;
  int HitTestMap(bool reset, int clickMode) override;
  uint32_t HoveredCountry() override;
  void DrawCountryIconsOnMap() override;
  void ShowFacesPanel(uint32_t country) override;
  void ShowCountryPanel(uint32_t country) override;
  void ShowKingPanel(uint32_t country) override;
  void ShowCharacterPanel(uint32_t character) override;
  void ClearInfoPanel() override;
  void ClearPanels() override;
  void ShowBattleScreen() override;
  void KeepScreenForPause() override;
  void RestoreScreenAfterPause() override;
};

// The program's one real screen.
GameScreen& TheGameScreen();
