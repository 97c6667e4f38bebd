// The shared dialogues: transport, function menu, load and resume, menus.
#include "events/dialogs.h"

#include <cstdio>

#include "base/app_state.h"
#include "base/sjis_literal.h"
#include "events/interpreter.h"
#include "game/game_globals.h"
#include "game/play_states.h"
#include "game/play_ui.h"
#include "game/rules.h"
#include "gfx/choice_panel.h"
#include "platform/platform.h"
#include "scenario/saved_game.h"
#include "scenario/tables.h"

namespace {

#define TERM(i) kScenarioNameSize, ScenarioNames[i]

// The most the target can take of what the source holds.
uint32_t Bound(uint32_t held, uint32_t target, int maxIndex) {
  uint32_t room = Room(target, Maximum(maxIndex));
  return held < room ? held : room;
}

void ShowAmounts(const Country& from, const Country& to, const TransportWording& w) {
  UiClearChoices();
  char label[kScenarioNameSize + 1];
  uint32_t g = Bound(from.gold, to.gold, kMaxGold), f = Bound(from.food, to.food, kMaxFood),
           s = Bound(from.soldiers, to.soldiers, kMaxSoldiers);
  if (g > 0) {
    std::snprintf(label, sizeof label, "%.*s", TERM(kNameGold));
    UiSlider(0, label, 0, 0, g, 1);
  }
  if (f > 0) {
    std::snprintf(label, sizeof label, "%.*s", TERM(kNameFood));
    UiSlider(2, label, 0, 0, f, 1);
  }
  if (s > 0) {
    std::snprintf(label, sizeof label, "%.*s", kScenarioNameSize,
                  w.soldiersTerm ? ScenarioNames[kNameSoldiers] : "兵士");
    UiSlider(4, label, 0, 0, s, 1);
  }
  UiButton(6, "数量決定");
  UiButton(7, "戻る", w.backCancels);
  UiDrawChoices();
  UiMessage("輸送物資の数量を設定して下さい。");
}

void ShowSwapQuestion(const Country& from, const Country& to) {
  // CharacterName returns one shared buffer: copy the first name out.
  char text[256], king[kNameSize + 1];
  std::snprintf(king, sizeof king, "%s", CharacterName(from.king));
  std::snprintf(text, sizeof text, "%.*sの%sと、%.*sの%sを配置交換しますか？", kNameSize, from.name, king, kNameSize,
                to.name, CharacterName(to.king));
  ShowMenu({"現状維持", "配置交換", "中止"}, text, true);
}

void ShowTransportConfirm(const TransportChoice& c, const TransportWording& w) {
  char soldiers[kScenarioNameSize + 1];
  std::snprintf(soldiers, sizeof soldiers, "%.*s", kScenarioNameSize,
                w.soldiersTerm ? ScenarioNames[kNameSoldiers] : "兵士");
  char amounts[160], text[320];
  std::snprintf(amounts, sizeof amounts, "%.*s %d、%.*s %d、%s %d ", TERM(kNameGold), static_cast<int>(c.gold),
                TERM(kNameFood), static_cast<int>(c.food), soldiers, static_cast<int>(c.soldiers));
  if (c.swap)
    std::snprintf(text, sizeof text, "%sの輸送と、%.*sの配置交換を実行してよろしいですか？", amounts, TERM(kNameKing));
  else
    std::snprintf(text, sizeof text, "%sの輸送を実行してよろしいですか？", amounts);
  ShowMenu({"実行", "中止"}, text, true);
}

// The slot whose contents the message window shows (-1: the list's own
// message; -2: to be described again on the next pass).
int g_describedSlot = -1;

void ShowFiles(const char* message) {
  ShowMenu({"ファイル１", "ファイル２", "ファイル３", "ファイル４", "ファイル５", "戻る"}, message, true);
  g_describedSlot = -1;
}

void StartDelegationPick(const FunctionMenuRules& rules) {
  if (rules.pickClearsInfo) UiClearInfoPanel();
  char text[160];
  std::snprintf(text, sizeof text, "自%.*s内で統治委任設定、解除する%.*sを選んで下さい。", TERM(kNameTerritory),
                TERM(kNameCountry));
  ShowMenu({"戻る"}, text, true);
  UiHitTestMap(true, 0);
  selectedCountry = 0xFFFFFFFFu;
}

// One pass of the delegation pick: kBack for "戻る", else kWaiting (the
// choice of a picked own country moves *step on).
DialogOutcome DelegationPick(uint32_t* step, const FunctionMenuRules& rules) {
  if (UiPollChoice(false) == 0) {
    UiPollChoice(true, false);
    UiShowCountryPanel(GameState.actingCountry);
    return DialogOutcome::kBack;
  }
  if (UiHitTestMap(false, 0) & 1) UiShowFacesPanel(UiHoveredCountry());
  const Country* p = CountryAt(selectedCountry);
  const Country* acting = CountryAt(GameState.actingCountry);
  if (!p || !acting || !IsPlaced(*p)) return DialogOutcome::kWaiting;
  char text[128];
  if (p->greatKing != acting->greatKing) {
    std::snprintf(text, sizeof text, "そこは自%.*sではありません！", TERM(kNameTerritory));
    UiMessage(text);
    UiHitTestMap(true, 0);
    selectedCountry = 0xFFFFFFFFu;
    return DialogOutcome::kWaiting;
  }
  if (IsCapital(*p)) {
    UiMessage("首都は委任できません！");
    UiHitTestMap(true, 0);
    selectedCountry = 0xFFFFFFFFu;
    return DialogOutcome::kWaiting;
  }
  UiShowCountryPanel(selectedCountry);
  ShowMenu({"委任設定", "委任解除", "現状維持"},
           GameState.delegated[selectedCountry] ? "現在、ここは委任地です。" : "現在、ここは直轄地です。",
           rules.keepCancelsDelegation);
  *step = kFunctionDelegationChoice;
  return DialogOutcome::kWaiting;
}

}  // namespace

void FileListShown() { g_describedSlot = -1; }

void DescribeSlotUnderPointer(const char* listMessage) {
  if (!PlayUiAttached()) return;
  int slot = HighlightedChoice < static_cast<uint32_t>(kSaveSlotCount) ? static_cast<int>(HighlightedChoice) : -1;
  if (slot == g_describedSlot) return;
  g_describedSlot = slot;
  if (slot < 0) {
    UiMessage(listMessage);
    return;
  }
  SavedGameSummary s = ReadSavedGameSummary(slot);
  char text[256];
  if (!s.present) {
    std::snprintf(text, sizeof text, "このファイルにはデータがありません。");
  } else if (s.playerGreatKing == kSpectator) {
    std::snprintf(text, sizeof text, "%d年 %d月のデータです。#r観戦モード", static_cast<int>(s.year),
                  static_cast<int>(s.month));
  } else {
    std::snprintf(text, sizeof text, "%d年 %d月のデータです。#r%.*s %s　%.*s %d%.*s", static_cast<int>(s.year),
                  static_cast<int>(s.month), TERM(kNameGreatKing), s.greatKingName, TERM(kNameTerritory),
                  static_cast<int>(s.countries), TERM(kNameCountry));
  }
  UiMessage(text);
}

void ShowMenu(const char* const* labels, int count, const char* message, bool cancelLast) {
  UiClearChoices();
  for (int slot = 0; slot < count; ++slot)
    if (labels[slot]) UiButton(slot, labels[slot], cancelLast && slot == count - 1);
  UiDrawChoices();
  if (message) UiMessage(message);
}

void ShowMenu(std::initializer_list<const char*> labels, const char* message, bool cancelLast) {
  ShowMenu(labels.begin(), static_cast<int>(labels.size()), message, cancelLast);
}

DialogOutcome StepTransportDialogue(uint32_t* step, const Country& from, const Country& to,
                                    const TransportWording& wording, TransportChoice* choice) {
  switch (*step) {
    case kTransportAmounts:
      *choice = TransportChoice{};
      if (from.gold == 0 && from.food == 0 && from.soldiers == 0) {
        *step = kTransportSwap;  // nothing to send: straight to the swap question
        return DialogOutcome::kWaiting;
      }
      ShowAmounts(from, to, wording);
      *step = kTransportAmountsWait;
      return DialogOutcome::kWaiting;
    case kTransportAmountsWait: {
      int k = UiPollChoice();
      if (k == 7) return DialogOutcome::kBack;
      if (k != 6) return DialogOutcome::kWaiting;
      choice->gold = ChoiceInUse(0) ? UiSliderValue(0) : 0;
      choice->food = ChoiceInUse(2) ? UiSliderValue(2) : 0;
      choice->soldiers = ChoiceInUse(4) ? UiSliderValue(4) : 0;
      *step = kTransportSwap;
      return DialogOutcome::kWaiting;
    }
    case kTransportSwap:
      ShowSwapQuestion(from, to);
      *step = kTransportSwapWait;
      return DialogOutcome::kWaiting;
    case kTransportSwapWait: {
      int k = UiPollChoice();
      if (k == 2) return DialogOutcome::kBack;
      if (k != 0 && k != 1) return DialogOutcome::kWaiting;
      choice->swap = k == 1;
      ShowTransportConfirm(*choice, wording);  // the question follows at once
      *step = kTransportConfirmWait;
      return DialogOutcome::kWaiting;
    }
    case kTransportConfirm:
      ShowTransportConfirm(*choice, wording);
      *step = kTransportConfirmWait;
      return DialogOutcome::kWaiting;
    case kTransportConfirmWait: {
      int k = UiPollChoice();
      if (k == 0) return DialogOutcome::kDone;
      if (k == 1) return DialogOutcome::kBack;
      return DialogOutcome::kWaiting;
    }
    default:
      return DialogOutcome::kBack;
  }
}

bool LoadAndResume(int slot) {
  if (!LoadGameSlot(slot)) {
    if (PlayUiAttached()) Platform().MessageBox("Error", "ロードに失敗しました", kMbOk);
    return false;
  }
  UiClearChoices();
  UiDrawChoices();
  ForgetMapAnswers();  // the saved game's owners
  SetMode(kModeGamePlay);
  SubState = GameState.resumeState;
  UiRebuildMap();
  UiRedrawMap(0);
  // Behind the box the panel already shows the loaded game, not the one before.
  if (CountryAt(GameState.actingCountry) != nullptr)
    UiShowCountryPanel(GameState.actingCountry);
  else
    UiClearInfoPanel();
  UiPresent();
  if (PlayUiAttached()) Platform().MessageBox("Load complete", "ロードしました", kMbOk);
  return true;
}

DialogOutcome StepFunctionMenu(uint32_t* step, const FunctionMenuRules& rules) {
  switch (*step) {
    case kFunctionMenu:
      ShowMenu({"セーブ", "ロード", "委任設定", "戦闘モード", "タイトル", "戻る"}, "機能コマンドを選択して下さい。",
               true);
      *step = kFunctionMenuWait;
      return DialogOutcome::kWaiting;
    case kFunctionMenuWait:
      switch (UiPollChoice()) {
        case 0:
          ShowFiles("セーブするファイルを選択して下さい。");
          *step = kFunctionSaveWait;
          break;
        case 1:
          ShowFiles("ロードするファイルを選択して下さい。");
          *step = kFunctionLoadWait;
          break;
        case 2:
          *step = kFunctionDelegation;
          break;
        case 3:
          *step = kFunctionBattleMode;
          break;
        case 4:
          *step = kFunctionTitle;
          break;
        case 5:
          return DialogOutcome::kBack;
        default:
          break;
      }
      return DialogOutcome::kWaiting;
    case kFunctionSaveWait: {
      int k = UiPollChoice();
      DescribeSlotUnderPointer("セーブするファイルを選択して下さい。");
      if (k == 5) {
        if (!rules.fileBackToMenu) return DialogOutcome::kBack;
        *step = kFunctionMenu;
      } else if (k >= 0 && k < 5) {
        if (rules.saveAtCommandMenu) GameState.resumeState = kPlayCommandMenu;
        bool saved = SaveGameSlot(k) != 0;
        // No message of its own exists for a slot that cannot be written.
        if (PlayUiAttached())
          Platform().MessageBox(saved ? "Save complete" : "Error", saved ? "セーブしました" : "セーブに失敗しました",
                                kMbOk);
        g_describedSlot = -2;  // the slot now holds this game
      }
      return DialogOutcome::kWaiting;  // the list stays for further saves
    }
    case kFunctionLoadWait: {
      int k = UiPollChoice();
      DescribeSlotUnderPointer("ロードするファイルを選択して下さい。");
      if (k == 5) {
        if (!rules.fileBackToMenu) return DialogOutcome::kBack;
        *step = kFunctionMenu;
      } else if (k >= 0 && k < 5 && LoadAndResume(k)) {
        return DialogOutcome::kLeftPlay;
      }
      return DialogOutcome::kWaiting;
    }
    case kFunctionDelegation:
      StartDelegationPick(rules);
      *step = kFunctionDelegationPick;
      return DialogOutcome::kWaiting;
    case kFunctionDelegationPick:
      if (DelegationPick(step, rules) == DialogOutcome::kBack) *step = kFunctionMenu;
      return DialogOutcome::kWaiting;
    case kFunctionDelegationChoice: {
      int k = UiPollChoice();
      if (k < 0 || k > 2) return DialogOutcome::kWaiting;
      if (selectedCountry < kCountryCount && k < 2) GameState.delegated[selectedCountry] = k == 0 ? 1 : 0;
      *step = kFunctionDelegation;
      return DialogOutcome::kWaiting;
    }
    case kFunctionBattleMode:
      ShowMenu({"する", "しない"}, "CPU間の戦闘を確認しますか？", false);
      *step = kFunctionBattleModeWait;
      return DialogOutcome::kWaiting;
    case kFunctionBattleModeWait: {
      int k = UiPollChoice();
      if (k == 0 || k == 1) {
        GameState.showCpuBattles = static_cast<uint8_t>(k);
        *step = kFunctionMenu;
      }
      return DialogOutcome::kWaiting;
    }
    case kFunctionTitle:
      ShowMenu({"可", "否"}, "タイトルに戻ってよろしいですか？", true);
      *step = kFunctionTitleWait;
      return DialogOutcome::kWaiting;
    case kFunctionTitleWait: {
      int k = UiPollChoice();
      if (k == 0) {
        UiClearChoices();
        SetMode(kModeMainMenu);
        return DialogOutcome::kLeftPlay;
      }
      if (k == 1) *step = kFunctionMenu;
      return DialogOutcome::kWaiting;
    }
    default:
      *step = kFunctionMenu;
      return DialogOutcome::kWaiting;
  }
}
