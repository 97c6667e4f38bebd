// Game start: one state per pass, each either drawing and moving on or
// waiting for a click on the choice panel or the map.
#include "play/game_start.h"

#include <cstdio>
#include <cstring>

#include "audio/audio.h"
#include "base/app_state.h"
#include "base/input.h"
#include "events/dialogs.h"
#include "events/interpreter.h"
#include "events/staging.h"
#include "game/game_globals.h"
#include "game/map_view.h"
#include "game/panels.h"
#include "game/play_ui.h"
#include "game/rules.h"
#include "gfx/choice_panel.h"
#include "gfx/message_window.h"
#include "gfx/screen.h"
#include "gfx/screen_regions.h"
#include "gfx/surface.h"
#include "platform/platform.h"
#include "play/game_play.h"
#include "scenario/saved_game.h"
#include "scenario/tables.h"

const char* const kProductTitle = "ハルモダン工房 Version.1.05";

namespace {

// The great king of the country clicked during the choice (kept between passes).
uint32_t chosenCountry = kNoCountry;

// A choice waited for: the chosen slot, or -1 while none has been clicked.
int PolledChoice() { return UiPollChoice(true); }

// A trigger point's scan and wait states: when no event is left, go on to
// nextState; an event that changed the sub-state takes the game to play at
// that sub-state.
void RunEvents(uint32_t trigger, uint32_t scanState, uint32_t waitState, uint32_t nextState) {
  bool over = RunTriggerPoint(trigger, scanState, waitState);
  if (Mode != kModeGameStart) return;
  if (over) {
    SubState = nextState;
  } else if (SubState != scanState && SubState != waitState) {
    uint32_t s = SubState;
    SetMode(kModeGamePlay);
    SubState = s;
  }
}

void TitleScreen() {
  Platform().SetWindowTitle(Settings.title[0] ? Settings.title : kProductTitle);
  RequestMusic(kMusicOpening, kNone);
  BuildScreenTable(kBlankScreen, kBuildReplace);
  Blit(&BackSurface, 0, 0, 800, 600, &SkinSurface, 0, 0, kBlitCopy);
  GameState.playerGreatKing = kSpectator;
  GameState.confirmationsOff = 0;
  ClearFrontImages();   // the ten event picture slots
  RebuildEventIndex();  // play starts from the events and the map as they are now
  ForgetMapAnswers();
  UiRebuildMap();
  UiRedrawMap(0);
  UiMessage("", false);
  UiPresent();
  ResetEventScan();
  SubState = kStartTitleEvents;
}

void MenuChoice() {
  switch (PolledChoice()) {
    case 0:
      UiRedrawMap(0x10);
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
      UiClearChoices();
      SetMode(kModeMainMenu);
      break;
    default:
      IdleUntilInput();  // the next window event wakes the menu
      break;
  }
}

void LoadChoice() {
  int slot = PolledChoice();
  DescribeSlotUnderPointer("ロードするファイルを選択して下さい。");
  if (slot < 0) return IdleUntilInput();
  if (slot == 5) {
    UiMessage("", true);
    SubState = kStartTitleEvents;  // finds no further title event: the menu again
    return;
  }
  if (slot > 5) return;
  LoadAndResume(slot);  // a failed load keeps the file list
}

void GreatKingPick() {
  // The "戻る" button first; the click stays for the map when it missed the panel.
  if (UiPollChoice(false) == 0) {
    UiClearChoices();
    UiDrawChoices();
    UiMessage("", true);
    Screen().ShowFacesPanel(kNoCountry);  // no country: the panel emptied
    SubState = kStartMenu;
    return;
  }
  uint32_t changed = static_cast<uint32_t>(UiHitTestMap(false, 0));
  if (changed & kHoverChanged) Screen().ShowFacesPanel(UiHoveredCountry());
  if ((changed & kNewSelection) && selectedCountry < static_cast<uint32_t>(kCountryCount) &&
      IsPlaced(Countries[selectedCountry]) &&
      Countries[selectedCountry].greatKing < static_cast<uint32_t>(kCharacterCount)) {
    chosenCountry = selectedCountry;
    UiShowFacesPanel(chosenCountry);
    char text[160];
    std::snprintf(text, sizeof text, "%sでよろしいですか？", Characters[Countries[chosenCountry].greatKing].name);
    static const char* const kYesNo[] = {"可", "否"};
    ShowMenu(kYesNo, 2, text, false);
    SubState = kStartConfirm;
  }
}

void NewGame() {
  SetUpNewGame();
  SubState = kStartOpeningEvents;
}

}  // namespace

int GameStartStep() {
  switch (SubState) {
    case kStartTitle:
      if (LowestPlacedCountry() < 0) {
        // Nothing could take a turn: said before the title, not after it.
        Platform().MessageBox("Error", "配置された国がありません", kMbOk);
        SetMode(kModeMainMenu);
        break;
      }
      TitleScreen();
      break;
    case kStartTitleEvents:
    case kStartTitleEventWait:
      RunEvents(TriggerTitle, kStartTitleEvents, kStartTitleEventWait, kStartMenu);
      break;
    case kStartMenu: {
      static const char* const kMenu[] = {"初めから", "続きから", "観戦モード", nullptr,
                                          nullptr,    nullptr,    nullptr,      "タイトル"};
      ShowMenu(kMenu, 8, nullptr, false);
      SubState = kStartMenuWait;
      break;
    }
    case kStartMenuWait:
      MenuChoice();
      break;
    case kStartLoadMenu: {
      static const char* const kFiles[] = {"ファイル１", "ファイル２", "ファイル３",
                                           "ファイル４", "ファイル５", "戻る"};
      ShowMenu(kFiles, 6, "ロードするファイルを選択して下さい。", false);
      FileListShown();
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
      ShowMenu(kBack, 1, text, false);
      UiHitTestMap(true, 0);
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
      } else {
        IdleUntilInput();
      }
      break;
    }
    case kStartCpuLevel: {
      static const char* const kLevels[] = {"弱い", "普通", "強い"};
      char text[160];
      std::snprintf(text, sizeof text, "敵%sの思考レベルを選択して下さい。", ScenarioNames[kNameGreatKing]);
      ShowMenu(kLevels, 3, text, false);
      SubState = kStartCpuLevelWait;
      break;
    }
    case kStartCpuLevelWait: {
      int c = PolledChoice();
      if (c >= 0 && c <= 2) {
        GameState.cpuLevel = static_cast<uint32_t>(c);
        SubState = kStartBattleDisplay;
      } else {
        IdleUntilInput();
      }
      break;
    }
    case kStartBattleDisplay: {
      static const char* const kYesNo[] = {"する", "しない"};
      ShowMenu(kYesNo, 2, "CPU間の戦闘を確認しますか？", false);
      SubState = kStartBattleDisplayWait;
      break;
    }
    case kStartBattleDisplayWait: {
      int c = PolledChoice();
      if (c == 0 || c == 1) {
        GameState.showCpuBattles = static_cast<uint8_t>(c);
        SubState = kStartNewGame;
      } else {
        IdleUntilInput();
      }
      break;
    }
    case kStartNewGame:
      NewGame();
      break;
    case kStartOpeningEvents:
    case kStartOpeningEventWait:
      RunEvents(TriggerOpening, kStartOpeningEvents, kStartOpeningEventWait, kStartPlay);
      break;
    case kStartPlay:
      UiRedrawMap(0x10);
      SetMode(kModeGamePlay);
      break;
    default:
      SubState = kStartTitle;
      break;
  }
  return 1;
}
