// What the program shows and asks while it opens, saves and plays a scenario,
// behind one interface with two implementations:
// - GameScreen (game/game_screen.h), the real screen: the loading and saving
//   pictures, the message window, the choice panel, the map view and the
//   information panel, drawn into BackSurface and presented;
// - HeadlessPresentation (below), for runs without a display or a person
//   (hmdtool, tests): nothing is drawn, an acknowledgement is answered at
//   once as a person pressing it would, and a wait for a real decision is
//   recorded in PlayDecisionPending so that such a run can stop.
// The program installs the real screen once at start-up (Initialise); until
// then, and after Shutdown, the headless one answers.
//
// Callers in the game use the checked helpers of game/play_ui.h; the rules,
// the interpreter and the scenario operations never draw on their own.
#pragma once

#include <cstdint>

// What a choice panel asks for. An acknowledgement (the "確認" after a
// message) has one answer; a decision needs a person.
enum class ChoicePurpose : uint8_t { kDecision, kAcknowledgement };

class Presentation {
 public:
  virtual ~Presentation() = default;

  // True for the real screen: music, pulsing icons and waits for a person
  // happen only there.
  virtual bool HasDisplay() const = 0;

  // ---- scenario operations
  // Blank screen, the built-in loading picture over the whole back surface,
  // the progress frame when withProgressFrame, and a present of the whole screen.
  virtual void ShowLoading(bool withProgressFrame) = 0;
  // Before event i (0..199) of a compact event block is read.
  virtual void LoadingProgress(int event) = 0;
  // The blank screen before a save or an encrypted export.
  virtual void ClearScreen() = 0;
  // Before event i is written ("保存中...%3d％" with i x 100 / 200).
  virtual void SavingProgress(int event) = 0;
  // After a successful open: the skin from "Skin.sp" (the built-in skin when
  // that fails) and the 100 icon images.
  virtual void ReloadSkinAndIcons() = 0;
  // After a new scenario was created: the 100 icon images.
  virtual void ReloadIcons() = 0;

  // ---- the choice panel (eight cells)
  virtual void ClearChoices(ChoicePurpose kind) = 0;
  virtual void SetButton(int slot, const char* label, bool rightClickDefault) = 0;
  virtual void SetSlider(int slot, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum,
                         uint32_t step) = 0;
  virtual uint32_t SliderValue(int slot) = 0;
  virtual void DrawChoices() = 0;
  // The slot clicked since the last poll, or -1. decision: a wait that needs
  // a person (false for a poll that only looks).
  virtual int PollChoice(bool consume, bool decision) = 0;
  // The label of a used cell, or null for an empty one.
  virtual const char* ChoiceLabel(int slot) = 0;

  // ---- the message window and the window
  virtual void Message(const char* text, bool refresh) = 0;
  virtual void Present() = 0;
  virtual void SetWindowTitle(const char* text) = 0;

  // ---- the map view (country ids are checked by the callers)
  virtual void RedrawMap(uint32_t flags) = 0;
  virtual void RebuildMap() = 0;
  virtual void DrawCountryIcon(uint32_t country, int colourKind) = 0;
  // Bit 0: the hovered country changed; bit 1: a country was picked.
  virtual int HitTestMap(bool reset, int clickMode) = 0;
  virtual uint32_t HoveredCountry() = 0;
  // Every country's icon in its owner's colour onto the map picture (MapSurface).
  virtual void DrawCountryIconsOnMap() = 0;

  // ---- the information panel
  virtual void ShowFacesPanel(uint32_t country) = 0;
  virtual void ShowCountryPanel(uint32_t country) = 0;
  virtual void ShowKingPanel(uint32_t country) = 0;
  virtual void ShowCharacterPanel(uint32_t character) = 0;
  virtual void ClearInfoPanel() = 0;
  // The information and choice panels emptied (before CPU thinking).
  virtual void ClearPanels() = 0;

  // ---- the battle screen of the player's battle: the background, both
  // kings' faces and forces.
  virtual void ShowBattleScreen() = 0;

  // ---- the spectator's pause: the screen and the choice panel as they stood
  // when the pause began, put back when it ends, so that whatever waited
  // (a "確認", a battle day, an event's text) goes on as it was.
  virtual void KeepScreenForPause() = 0;
  virtual void RestoreScreenAfterPause() = 0;
};

// The presentation in use.
Presentation& Screen();
// Installs one (the program at start-up, tests); null installs the headless one.
void SetPresentation(Presentation* presentation);

// Installs the headless presentation until the scope ends: a run without a
// display or a person inside a program that has one (the spectator runs).
class HeadlessScope {
 public:
  HeadlessScope();
  ~HeadlessScope();
  HeadlessScope(const HeadlessScope&) = delete;
  HeadlessScope& operator=(const HeadlessScope&) = delete;

 private:
  Presentation* saved_;
};

// A decision (choice, slider, map pick, dialog) was waited for without a display.
extern bool PlayDecisionPending;

class HeadlessPresentation : public Presentation {
 public:
  bool HasDisplay() const override { return false; }
  void ShowLoading(bool) override {}
  void LoadingProgress(int) override {}
  void ClearScreen() override {}
  void SavingProgress(int) override {}
  void ReloadSkinAndIcons() override {}
  void ReloadIcons() override {}
  void ClearChoices(ChoicePurpose kind) override;
  void SetButton(int slot, const char* label, bool rightClickDefault) override;
  void SetSlider(int slot, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum,
                 uint32_t step) override;
  uint32_t SliderValue(int) override { return 0; }
  void DrawChoices() override {}
  // An acknowledgement answers 0 at once; any other panel records a pending
  // decision when decision is true and answers -1.
  int PollChoice(bool consume, bool decision) override;
  const char* ChoiceLabel(int slot) override;
  void Message(const char*, bool) override {}
  void Present() override {}
  void SetWindowTitle(const char*) override {}
  void RedrawMap(uint32_t) override {}
  void RebuildMap() override {}
  void DrawCountryIcon(uint32_t, int) override {}
  int HitTestMap(bool, int) override { return 0; }
  uint32_t HoveredCountry() override { return 0xFFFFFFFFu; }
  void DrawCountryIconsOnMap() override {}
  void ShowFacesPanel(uint32_t) override {}
  void ShowCountryPanel(uint32_t) override {}
  void ShowKingPanel(uint32_t) override {}
  void ShowCharacterPanel(uint32_t) override {}
  void ClearInfoPanel() override {}
  void ClearPanels() override {}
  void ShowBattleScreen() override {}
  void KeepScreenForPause() override {}
  void RestoreScreenAfterPause() override {}

 private:
  ChoicePurpose kind_ = ChoicePurpose::kDecision;
  char labels_[8][64] = {};
};
