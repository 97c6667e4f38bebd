// Game start: one state per pass, each either drawing and moving on or
// waiting for a click on the choice panel or the map.
#include "game/game_start.h"

#include <cstdio>
#include <cstring>

#include "game/game_globals.h"
#include "game/map_view.h"
#include "game/panels.h"
#include "gfx/choice_panel.h"
#include "gfx/message_window.h"
#include "gfx/screen_regions.h"
#include "gfx/surface.h"
#include "platform/platform.h"
#include "scenario/saved_game.h"
#include "scenario/tables.h"
#include "shell/app.h"
#include "shell/input.h"
#include "shell/screen.h"
#include "shell/screen_directory.h"

EventRunnerHooks EventRunner = {};
// Leads from the title screen into play, one SubState per GameStartStep call. Most questions use a
// pair of states: one draws the choices once, the next polls on each pass until a click. A new
// game and spectator mode meet at the CPU level question and go on through setup and the opening
// events, while loading jumps straight into play at the saved resumeState. The answers go into
// GameState before SetUpNewGame runs, which leaves the great king, CPU level and battle display
// alone.
const char* const kProductTitle = "ハルモダン工房 Version.1.05";

namespace {

// The great king of the country clicked during the choice (kept between passes).
uint32_t chosenCountry = kNoCountry;

void ShowChoices(const char* const* labels, int count, const char* message) {
  ClearChoicePanel(0);
  for (int i = 0; i < count; ++i)
    if (labels[i]) SetChoiceButton(i, labels[i], 0);
  DrawChoicePanel(kNoChoice, kForceRedraw);
  ShowMessage(message, 1);
}

// A choice waited for: the chosen slot, or -1 while none has been clicked.
int PolledChoice() { return PollChoicePanel(1) ? static_cast<int>(ChoiceResult) : -1; }

void ResetScan() {
  if (EventRunner.resetScan) EventRunner.resetScan();
}

// The scan state of a trigger point: runs events one after another until one
// waits (go to waitState) or none is left (go to nextState). An event that
// changed the sub-state takes the game to play at that sub-state.
void ScanEvents(uint32_t trigger, uint32_t scanState, uint32_t waitState, uint32_t nextState) {
  for (;;) {
    if (!EventRunner.startNext || !EventRunner.step || !EventRunner.startNext(trigger)) {
      SubState = nextState;
      return;
    }
    bool finished = EventRunner.step();
    if (Mode != kModeGameStart) return;
    if (SubState != scanState) {
      uint32_t s = SubState;
      SetMode(kModeGamePlay);
      SubState = s;
      return;
    }
    if (!finished) {
      SubState = waitState;
      return;
    }
  }
}

void WaitEvent(uint32_t scanState, uint32_t waitState) {
  bool finished = EventRunner.step ? EventRunner.step() : true;
  if (Mode != kModeGameStart) return;
  if (SubState != waitState) {
    uint32_t s = SubState;
    SetMode(kModeGamePlay);
    SubState = s;
    return;
  }
  if (finished) SubState = scanState;
}

void TitleScreen() {
  Platform().SetWindowTitle(Settings.title[0] ? Settings.title : kProductTitle);
  BuildScreen(kScreenBlank, 0, kBuildReplace);
  Blit(&BackSurface, 0, 0, 800, 600, &SkinSurface, 0, 0, kBlitCopy);
  GameState.playerGreatKing = kSpectator;
  GameState.confirmationsOff = 0;
  if (EventRunner.clearPictures) EventRunner.clearPictures();
  RebuildMap();
  RedrawMap(0);
  ShowMessage("", 0);
  PresentAll();
  ResetScan();
  SubState = kStartTitleEvents;
}

void MenuChoice() {
  switch (PolledChoice()) {
    case 0:
      RedrawMap(0x10);
      SubState = kStartGreatKing;
      break;
    case 1:
      SubState = kStartLoadMenu;
      break;
    case 2:
      GameState.playerGreatKing = kSpectator;
      SubState = kStartCpuLevel;
      break;
    case 7:
      ClearChoicePanel(0);
      SetMode(kModeMainMenu);
      break;
    default:
      break;
  }
}

void LoadChoice() {
  int slot = PolledChoice();
  if (slot < 0) return;
  if (slot == 5) {
    ShowMessage("", 1);
    SubState = kStartTitleEvents;  // finds no further title event: the menu again
    return;
  }
  if (slot > 5) return;
  if (!LoadGame(slot)) {
    Platform().MessageBox("Error", "ロードに失敗しました", kMbOk);
    return;
  }
  ClearChoicePanel(0);
  SetMode(kModeGamePlay);
  SubState = GameState.resumeState;
  RebuildMap();
  RedrawMap(0);
  PresentAll();
  Platform().MessageBox("Load complete", "ロードしました", kMbOk);
}

void GreatKingPick() {
  // The "戻る" button first; the click stays for the map when it missed the panel.
  if (PollChoicePanel(0) && ChoiceResult == 0) {
    ClearChoicePanel(1);
    ShowMessage("", 1);
    ShowFacesPanel(-1, 1);
    SubState = kStartMenu;
    return;
  }
  uint32_t changed = HitTestMap(false, 0);
  if (changed & kHoverChanged) ShowFacesPanel(hoveredCountry == kNoCountry ? -1 : static_cast<int>(hoveredCountry), 1);
  if ((changed & kNewSelection) && selectedCountry < static_cast<uint32_t>(kCountryCount) &&
      IsPlaced(Countries[selectedCountry]) &&
      Countries[selectedCountry].greatKing < static_cast<uint32_t>(kCharacterCount)) {
    chosenCountry = selectedCountry;
    ShowFacesPanel(static_cast<int>(chosenCountry), 1);
    char text[160];
    std::snprintf(text, sizeof text, "%sでよろしいですか？", Characters[Countries[chosenCountry].greatKing].name);
    static const char* const kYesNo[] = {"可", "否"};
    ShowChoices(kYesNo, 2, text);
    SubState = kStartConfirm;
  }
}

void NewGame() {
  ClearChoicePanel(1);
  GameState.year = Settings.startYear;
  GameState.month = Settings.startMonth;
  GameState.lastMonthStarted = 0xFFFFFFFFu;
  shownCountry = kNoCountry;
  GameState.confirmationsOff = 0;
  GameState.actingCountry = 0;
  for (int i = 0; i < kCountryCount; ++i)
    if (IsPlaced(Countries[i])) {
      GameState.actingCountry = static_cast<uint32_t>(i);
      break;
    }
  std::memset(GameState.delegated, 0, sizeof GameState.delegated);
  std::memset(GameState.alliance, 0, sizeof GameState.alliance);
  std::memset(GameState.actedThisMonth, 0, sizeof GameState.actedThisMonth);
  std::memset(GameVariable, 0, sizeof GameVariable);
  ResetScan();
  SubState = kStartOpeningEvents;
}

}  // namespace

int GameStartStep() {
  switch (SubState) {
    case kStartTitle:
      TitleScreen();
      break;
    case kStartTitleEvents:
      ScanEvents(TriggerTitle, kStartTitleEvents, kStartTitleEventWait, kStartMenu);
      break;
    case kStartTitleEventWait:
      WaitEvent(kStartTitleEvents, kStartTitleEventWait);
      break;
    case kStartMenu: {
      static const char* const kMenu[] = {"初めから", "続きから", "観戦モード", nullptr,
                                          nullptr,    nullptr,    nullptr,      "タイトル"};
      ShowChoices(kMenu, 8, "");
      SubState = kStartMenuWait;
      break;
    }
    case kStartMenuWait:
      MenuChoice();
      break;
    case kStartLoadMenu: {
      static const char* const kFiles[] = {"ファイル１", "ファイル２", "ファイル３",
                                           "ファイル４", "ファイル５", "戻る"};
      ShowChoices(kFiles, 6, "ロードするファイルを選択して下さい。");
      SubState = kStartLoadWait;
      break;
    }
    case kStartLoadWait:
      LoadChoice();
      break;
    case kStartGreatKing: {
      static const char* const kBack[] = {"戻る"};
      char text[160];
      std::snprintf(text, sizeof text, "プレイする%sを選択して下さい。", ScenarioNames[kNameGreatKing]);
      ShowChoices(kBack, 1, text);
      HitTestMap(true, 0);
      chosenCountry = kNoCountry;
      SubState = kStartGreatKingPick;
      break;
    }
    case kStartGreatKingPick:
      GreatKingPick();
      break;
    case kStartConfirm: {
      int c = PolledChoice();
      if (c == 0) {
        GameState.playerGreatKing = Countries[chosenCountry].greatKing;
        SubState = kStartCpuLevel;
      } else if (c == 1) {
        SubState = kStartGreatKing;
      }
      break;
    }
    case kStartCpuLevel: {
      static const char* const kLevels[] = {"弱い", "普通", "強い"};
      char text[160];
      std::snprintf(text, sizeof text, "敵%sの思考レベルを選択して下さい。", ScenarioNames[kNameGreatKing]);
      ShowChoices(kLevels, 3, text);
      SubState = kStartCpuLevelWait;
      break;
    }
    case kStartCpuLevelWait: {
      int c = PolledChoice();
      if (c >= 0 && c <= 2) {
        GameState.cpuLevel = static_cast<uint32_t>(c);
        SubState = kStartBattleDisplay;
      }
      break;
    }
    case kStartBattleDisplay: {
      static const char* const kYesNo[] = {"する", "しない"};
      ShowChoices(kYesNo, 2, "CPU間の戦闘を確認しますか？");
      SubState = kStartBattleDisplayWait;
      break;
    }
    case kStartBattleDisplayWait: {
      int c = PolledChoice();
      if (c == 0 || c == 1) {
        GameState.showCpuBattles = static_cast<uint8_t>(c);
        SubState = kStartNewGame;
      }
      break;
    }
    case kStartNewGame:
      NewGame();
      break;
    case kStartOpeningEvents:
      ScanEvents(TriggerOpening, kStartOpeningEvents, kStartOpeningEventWait, 0xFFFF);
      if (Mode == kModeGameStart && SubState == 0xFFFF) {
        RedrawMap(0x10);
        SetMode(kModeGamePlay);
      }
      break;
    case kStartOpeningEventWait:
      WaitEvent(kStartOpeningEvents, kStartOpeningEventWait);
      break;
    default:
      SubState = kStartTitle;
      break;
  }
  return 1;
}
