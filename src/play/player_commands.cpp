// The player's command menu and its dialogues, and the interactive battle.
// Each sub-state either shows its choices and moves to its wait state, or
// polls the choice panel (and the map, in the picks) and acts.
#include "play/player_commands.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/app_state.h"
#include "events/dialogs.h"
#include "events/interpreter.h"
#include "game/game_globals.h"
#include "game/map_view.h"
#include "game/play_ui.h"
#include "game/rules.h"
#include "gfx/picture.h"
#include "gfx/stretch.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "scenario/saved_game.h"
#include "scenario/tables.h"

bool playerBattle = false;

namespace {

#define TERM(i) kScenarioNameSize, ScenarioNames[i]

// Dialogue working values (not saved).
TransportChoice transport;  // the amounts and the swap of the transport dialogue
uint32_t examinedCountry = kNoCountry;
bool showingKing = false;
bool breakingAlliance = false;
uint32_t requiredFood = 0;

constexpr uint32_t kNoPick = 0xFFFFFFFEu;
constexpr uint32_t kPickBack = 0xFFFFFFFDu;

Country& Acting() { return Countries[GameState.actingCountry < kCountryCount ? GameState.actingCountry : 0]; }

// The button that backs out of a menu or a question is also chosen by a right
// click anywhere, as in the event commands' dialogues.
void Refuse(const char* text) {
  UiMessage(text);
  SubState = kPlayRefusedConfirm;
}

bool HasRouteTo(const Country& c, uint32_t target) {
  for (uint32_t r : c.routes)
    if (r == target) return true;
  return false;
}

// A map pick: slot 0 "戻る", the message, the pick reset.
void StartPick(const char* message) {
  ShowMenu({"戻る"}, message, true);
  UiHitTestMap(true, 0);
}

// One pass of a pick: kPickBack for "戻る", a placed country that was
// clicked, or kNoPick. The hovered country's faces are shown on the way.
uint32_t PollPick() {
  if (UiPollChoice(false) == 0) return kPickBack;
  int changed = UiHitTestMap(false, 0);
  if (changed & 1) UiShowFacesPanel(UiHoveredCountry());
  if ((changed & 2) && selectedCountry < static_cast<uint32_t>(kCountryCount) && IsPlaced(Countries[selectedCountry]))
    return selectedCountry;
  return kNoPick;
}

// A refusal inside a pick: the message, and the pick starts again.
void RefusePick(const char* text) {
  UiMessage(text);
  UiHitTestMap(true, 0);
}

void ShowCommandMenu() {
  UiShowCountryPanel(GameState.actingCountry);
  UiClearChoices();
  char politics[kScenarioNameSize + 1], military[kScenarioNameSize + 1];
  std::snprintf(politics, sizeof politics, "%.*s", TERM(kNamePolitics));
  std::snprintf(military, sizeof military, "%.*s", TERM(kNameMilitary));
  UiButton(0, politics);
  UiButton(1, military);
  UiButton(2, "外交");
  UiButton(3, "情報");
  UiButton(4, "待機");
  UiButton(5, "機能");
  UiDrawChoices();
  char text[256];
  const Country& c = Acting();
  std::snprintf(text, sizeof text, "%4d年%2d月#r%s様、%.*sに御命令を。", static_cast<int>(GameState.year),
                static_cast<int>(GameState.month), CharacterName(c.greatKing), kNameSize, c.name);
  UiMessage(text);
  GameState.resumeState = kPlayCommandMenu;
  SubState = kCmdMenuWait;
}

// ---- politics
void ShowPolitics() {
  char l0[24], l1[24], l2[24], l3[24], text[128];
  std::snprintf(l0, sizeof l0, "%.*s", TERM(kNameLandDevelopment));
  std::snprintf(l1, sizeof l1, "%.*s", TERM(kNameTownInspection));
  std::snprintf(l2, sizeof l2, "%.*s", TERM(kNameTransport));
  std::snprintf(l3, sizeof l3, "%.*s", TERM(kNameFoodSale));
  std::snprintf(text, sizeof text, "%.*sコマンドを選択して下さい。", TERM(kNamePolitics));
  ShowMenu({l0, l1, l2, l3, "戻る"}, text, true);
  SubState = kCmdPoliticsWait;
}

void AskCost(int term, uint32_t cost, uint32_t waitState) {
  char text[256];
  std::snprintf(text, sizeof text, "%.*sを実行するのには、%.*s %d が必要です。　実行しますか？", TERM(term),
                TERM(kNameGold), static_cast<int>(cost));
  ShowMenu({"実行", "戻る"}, text, true);
  SubState = waitState;
}

void PaidCommand(uint32_t cost, int (*command)()) {
  int c = UiPollChoice();
  if (c == 1) {
    SubState = kCmdPolitics;
  } else if (c == 0) {
    if (Acting().gold < cost) {
      char text[64];
      std::snprintf(text, sizeof text, "%.*sが足りません！", TERM(kNameGold));
      Refuse(text);
      return;
    }
    command();
    UiShowCountryPanel(GameState.actingCountry);  // the new values
    SubState = kPlayDoneConfirm;
  }
}

void TransportPick() {
  uint32_t t = PollPick();
  if (t == kPickBack) {
    UiShowCountryPanel(GameState.actingCountry);
    SubState = kCmdPolitics;
    return;
  }
  if (t == kNoPick) return;
  char text[128];
  const Country& a = Acting();
  if (!HasRouteTo(a, t)) {
    std::snprintf(text, sizeof text, "その%.*sには道が繋がっていません！", TERM(kNameCountry));
    RefusePick(text);
    return;
  }
  if (Countries[t].greatKing != a.greatKing) {
    std::snprintf(text, sizeof text, "他%.*sには%.*sできません！", TERM(kNameCountry), TERM(kNameTransport));
    RefusePick(text);
    return;
  }
  selectedCountry = t;
  UiShowCountryPanel(t);
  SubState = kCmdTransportAmounts;
}

void StepPlayerTransport() {
  const Country* to = CountryAt(selectedCountry);
  uint32_t step = SubState - kCmdTransportAmounts;
  DialogOutcome o =
      to ? StepTransportDialogue(&step, Acting(), *to, kPlayerTransport, &transport) : DialogOutcome::kBack;
  if (o == DialogOutcome::kBack) {
    UiShowCountryPanel(GameState.actingCountry);
    SubState = kCmdPolitics;
  } else if (o == DialogOutcome::kDone) {
    Transport(transport.gold, transport.food, transport.soldiers, transport.swap);
    UiShowCountryPanel(selectedCountry);
    UiRedrawMap(0x10);
    SubState = kPlayDoneConfirm;
  } else {
    SubState = kCmdTransportAmounts + step;
  }
}

void ShowFoodSale() {
  const Country& a = Acting();
  uint32_t price = Formula(kFormulaFoodPerGold);
  char text[256];
  if (a.food < price) {
    std::snprintf(text, sizeof text, "%.*sが %d 以上ないと売却出来ません！", TERM(kNameFood), static_cast<int>(price));
    Refuse(text);
    return;
  }
  uint32_t room = Room(a.gold, Maximum(kMaxGold));
  uint32_t n = DivideOrRoom(a.food, price, room);
  if (n > room) n = room;
  if (n == 0) {
    std::snprintf(text, sizeof text, "これ以上%.*sを増やせません！", TERM(kNameGold));
    Refuse(text);
    return;
  }
  char label[24];
  std::snprintf(label, sizeof label, "%.*s", TERM(kNameFood));
  UiClearChoices();
  UiSlider(0, label, 0, 0, price == 0 ? 0 : n * price, price == 0 ? 1 : price);
  UiButton(2, "実行");
  UiButton(3, "戻る");
  UiDrawChoices();
  std::snprintf(text, sizeof text, "%.*sをいかほど売却しますか？　%.*s %d  につき%.*s 1 になります。", TERM(kNameFood),
                TERM(kNameFood), static_cast<int>(price), TERM(kNameGold));
  UiMessage(text);
  SubState = kCmdFoodSaleWait;
}

void FoodSale() {
  int c = UiPollChoice();
  if (c == 3) {
    SubState = kCmdPolitics;
  } else if (c == 2) {
    SellFood(UiSliderValue(0));
    UiShowCountryPanel(GameState.actingCountry);
    SubState = kPlayRefusedConfirm;  // "確認", then the command menu: selling food does not end the turn
  }
}

// ---- military
void ShowMilitary() {
  char l0[24], l1[24], l2[24], text[128];
  std::snprintf(l0, sizeof l0, "%.*s", TERM(kNameInvasion));
  std::snprintf(l1, sizeof l1, "%.*s", TERM(kNameConscription));
  std::snprintf(l2, sizeof l2, "%.*s", TERM(kNameTraining));
  std::snprintf(text, sizeof text, "%.*sコマンドを選択して下さい。", TERM(kNameMilitary));
  ShowMenu({l0, l1, l2, "戻る"}, text, true);
  SubState = kCmdMilitaryWait;
}

void StartInvasion() {
  char text[160];
  if (Acting().soldiers == 0) {
    std::snprintf(text, sizeof text, "%.*sが 0 以上ないと%.*s出来ません！", TERM(kNameSoldiers), TERM(kNameInvasion));
    Refuse(text);
    return;
  }
  std::snprintf(text, sizeof text, "%.*sする%.*sを選択して下さい。", TERM(kNameInvasion), TERM(kNameCountry));
  StartPick(text);
  SubState = kCmdInvasionPick;
}

void InvasionPick() {
  uint32_t t = PollPick();
  if (t == kPickBack) {
    UiShowCountryPanel(GameState.actingCountry);
    SubState = kCmdMilitary;
    return;
  }
  if (t == kNoPick) return;
  const Country& a = Acting();
  const Country& d = Countries[t];
  char text[192];
  if (!HasRouteTo(a, t)) {
    std::snprintf(text, sizeof text, "その%.*sには道が繋がっていません！", TERM(kNameCountry));
  } else if (d.greatKing == a.greatKing) {
    std::snprintf(text, sizeof text, "自%.*sには%.*sできません！", TERM(kNameCountry), TERM(kNameInvasion));
  } else if (d.invasionBan != 0) {
    std::snprintf(text, sizeof text, "その%.*sは危険な状況ですので、%.*s出来ません！", TERM(kNameCountry),
                  TERM(kNameInvasion));
  } else if (Allied(a.greatKing, d.greatKing)) {
    std::snprintf(text, sizeof text, "同盟%.*sには%.*s出来ません！", TERM(kNameCountry), TERM(kNameInvasion));
  } else {
    selectedCountry = t;
    UiShowCountryPanel(GameState.actingCountry);
    ComputeForces();
    requiredFood = Percent(attackerForce, Settings.foodPerSoldierPercent);
    std::snprintf(text, sizeof text, "%.*sを実行するのには、%.*s %d が必要です。　実行しますか？", TERM(kNameInvasion),
                  TERM(kNameFood), static_cast<int>(requiredFood));
    ShowMenu({"実行", "戻る"}, text, true);
    SubState = kCmdInvasionConfirmWait;
    return;
  }
  RefusePick(text);
}

void InvasionConfirm() {
  int c = UiPollChoice();
  if (c == 1) {
    SubState = kCmdMilitary;
  } else if (c == 0) {
    Country& a = Acting();
    if (a.food < requiredFood) {
      char text[64];
      std::snprintf(text, sizeof text, "%.*sが足りません！", TERM(kNameFood));
      Refuse(text);
      return;
    }
    a.food -= requiredFood;
    UiShowCountryPanel(GameState.actingCountry);  // the announcement shows the food after the cost
    UiClearChoices();
    UiDrawChoices();
    SubState = kPlayBattle;
  }
}

void ShowConscription() {
  const Country& a = Acting();
  uint32_t price = Formula(kFormulaGoldPerSoldier);
  char text[256];
  if (a.gold < price) {
    std::snprintf(text, sizeof text, "%.*sが %d 以上ないと%.*s出来ません！", TERM(kNameGold), static_cast<int>(price),
                  TERM(kNameConscription));
    Refuse(text);
    return;
  }
  uint32_t room = Room(a.soldiers, Maximum(kMaxSoldiers));
  uint32_t n = DivideOrRoom(a.gold, price, room);
  if (n > room) n = room;
  if (n == 0) {
    std::snprintf(text, sizeof text, "これ以上%.*s出来ません！", TERM(kNameConscription));
    Refuse(text);
    return;
  }
  char label[32];
  std::snprintf(label, sizeof label, "%.*s数", TERM(kNameConscription));
  UiClearChoices();
  UiSlider(0, label, 0, 0, n, 1);
  UiButton(2, "実行");
  UiButton(3, "戻る");
  UiDrawChoices();
  std::snprintf(text, sizeof text, "いかほど%.*sしますか？　兵 1 につき%.*s %d が必要です。", TERM(kNameConscription),
                TERM(kNameGold), static_cast<int>(price));
  UiMessage(text);
  SubState = kCmdConscriptionWait;
}

void Conscription() {
  int c = UiPollChoice();
  if (c == 3) {
    SubState = kCmdMilitary;
  } else if (c == 2) {
    Conscript(UiSliderValue(0));
    UiShowCountryPanel(GameState.actingCountry);
    SubState = kPlayDoneConfirm;
  }
}

// ---- information
void StartInformation() {
  UiClearInfoPanel();
  char text[128];
  std::snprintf(text, sizeof text, "調べたい%.*sを選択して下さい。", TERM(kNameCountry));
  StartPick(text);
  SubState = kCmdInformationPick;
}

void ShowExamined() {
  showingKing = false;
  UiShowCountryPanel(examinedCountry);
  char king[24], other[32], text[320];
  std::snprintf(king, sizeof king, "%.*s", TERM(kNameKing));
  std::snprintf(other, sizeof other, "他の%.*s", TERM(kNameCountry));
  ShowMenu({king, other, "戻る"}, "", true);
  std::snprintf(
      text, sizeof text,
      "%.*sの情報です。#rもう一度クリックすると情報を切り替えます。#r別な%.*sを選択するとその%.*sの情報を見れます。",
      kNameSize, Countries[examinedCountry].name, TERM(kNameCountry), TERM(kNameCountry));
  UiMessage(text);
  UiHitTestMap(true, 0);
  SubState = kCmdInformationWait;
}

void ToggleExamined() {
  showingKing = !showingKing;
  char label[32];
  if (showingKing) {
    UiShowKingPanel(examinedCountry);
    std::snprintf(label, sizeof label, "%.*s情報", TERM(kNameCountry));
  } else {
    UiShowCountryPanel(examinedCountry);
    std::snprintf(label, sizeof label, "%.*s", TERM(kNameKing));
  }
  UiButton(0, label);
  UiDrawChoices();
}

void InformationWait() {
  int c = UiPollChoice(false);
  if (c == 0) {
    ToggleExamined();
    return;
  }
  if (c == 1) {
    StartInformation();
    return;
  }
  if (c == 2) {
    SubState = kPlayCommandMenu;
    return;
  }
  int changed = UiHitTestMap(false, 0);
  if ((changed & 2) && selectedCountry < static_cast<uint32_t>(kCountryCount) && IsPlaced(Countries[selectedCountry])) {
    if (selectedCountry == examinedCountry) {
      ToggleExamined();
      UiHitTestMap(true, 0);  // the same country may be clicked again to toggle back
    } else {
      examinedCountry = selectedCountry;
      ShowExamined();
    }
  }
}

// ---- function menu (events/dialogs.h)
void StepPlayerFunctions() {
  uint32_t step = SubState - kCmdFunctions;
  DialogOutcome o = StepFunctionMenu(&step, kPlayerFunctionMenu);
  if (o == DialogOutcome::kBack) {
    SubState = kPlayCommandMenu;
  } else if (o == DialogOutcome::kLeftPlay) {
    playerBattle = false;  // a load resumes where the saved game was; the title leaves play
  } else {
    SubState = kCmdFunctions + step;
  }
}

// ---- diplomacy
void StartDiplomacyPick() {
  UiClearInfoPanel();
  char text[128];
  std::snprintf(text, sizeof text,
                breakingAlliance ? "同盟を破棄したい%.*sを選択して下さい。" : "同盟を申し込む%.*sを選択して下さい。",
                TERM(kNameGreatKing));
  StartPick(text);
  SubState = kCmdDiplomacyPicking;
}

void DiplomacyPick() {
  uint32_t t = PollPick();
  if (t == kPickBack) {
    UiShowCountryPanel(GameState.actingCountry);
    SubState = kCmdDiplomacy;
    return;
  }
  if (t == kNoPick) return;
  uint32_t other = Countries[t].greatKing;
  bool allied = Allied(Acting().greatKing, other) != 0;
  char text[192];
  if (!breakingAlliance && allied) {
    std::snprintf(text, sizeof text, "その%.*sとは既に同盟を結んでいます。", TERM(kNameGreatKing));
    RefusePick(text);
    return;
  }
  if (breakingAlliance && !allied) {
    std::snprintf(text, sizeof text, "その%.*sとは同盟を結んでいません。", TERM(kNameGreatKing));
    RefusePick(text);
    return;
  }
  selectedCountry = t;
  UiShowCountryPanel(t);
  std::snprintf(
      text, sizeof text,
      breakingAlliance ? "%sとの同盟を破棄します。　実行しますか？" : "%sに同盟を申し込みます。　実行しますか？",
      CharacterName(other));
  ShowMenu({"実行", "戻る"}, text, true);
  SubState = kCmdDiplomacyConfirmWait;
}

void DiplomacyConfirm() {
  int c = UiPollChoice();
  if (c == 1) {
    UiShowCountryPanel(GameState.actingCountry);
    SubState = kCmdDiplomacy;
  } else if (c == 0) {
    if (breakingAlliance) {
      BreakAlliance();
    } else {
      ProposeAlliance();
    }
    SubState = kPlayDoneConfirm;
  }
}

}  // namespace

void StepPlayerCommand() {
  switch (SubState) {
    case kPlayCommandMenu:
      actingDelegatedThisTurn = false;  // the menu is shown only for a turn under the player's commands
      ShowCommandMenu();
      return;
    case kCmdMenuWait:
      switch (UiPollChoice()) {
        case 0:
          SubState = kCmdPolitics;
          break;
        case 1:
          SubState = kCmdMilitary;
          break;
        case 2:
          SubState = kCmdDiplomacy;
          break;
        case 3:
          SubState = kCmdInformation;
          break;
        case 4:
          UiClearChoices();
          UiDrawChoices();
          SubState = kPlayTurnEnd;
          break;
        case 5:
          SubState = kCmdFunctions;
          break;
        default:
          IdleUntilInput();  // the next window event or the pulse wakes the menu
          break;
      }
      return;
    // politics
    case kCmdPolitics:
      ShowPolitics();
      return;
    case kCmdPoliticsWait:
      switch (UiPollChoice()) {
        case 0:
          AskCost(kNameLandDevelopment, LandDevelopmentCost(Acting()), kCmdLandDevelopmentWait);
          break;
        case 1:
          AskCost(kNameTownInspection, TownInspectionCost(Acting()), kCmdTownInspectionWait);
          break;
        case 2:
          SubState = kCmdTransport;
          break;
        case 3:
          SubState = kCmdFoodSale;
          break;
        case 4:
          SubState = kPlayCommandMenu;
          break;
        default:
          break;
      }
      return;
    case kCmdLandDevelopmentWait:
      PaidCommand(LandDevelopmentCost(Acting()), LandDevelopment);
      return;
    case kCmdTownInspectionWait:
      PaidCommand(TownInspectionCost(Acting()), TownInspection);
      return;
    case kCmdTransport: {
      char text[128];
      std::snprintf(text, sizeof text, "%.*s先の%.*sを選択して下さい。", TERM(kNameTransport), TERM(kNameCountry));
      StartPick(text);
      SubState = kCmdTransportPick;
      return;
    }
    case kCmdTransportPick:
      TransportPick();
      return;
    case kCmdTransportAmounts:
    case kCmdTransportAmountsWait:
    case kCmdTransportSwap:
    case kCmdTransportSwapWait:
    case kCmdTransportConfirm:
    case kCmdTransportConfirmWait:
      StepPlayerTransport();
      return;
    case kCmdFoodSale:
      ShowFoodSale();
      return;
    case kCmdFoodSaleWait:
      FoodSale();
      return;
    // military
    case kCmdMilitary:
      ShowMilitary();
      return;
    case kCmdMilitaryWait:
      switch (UiPollChoice()) {
        case 0:
          SubState = kCmdInvasion;
          break;
        case 1:
          SubState = kCmdConscription;
          break;
        case 2:
          SubState = kCmdTraining;
          break;
        case 3:
          SubState = kPlayCommandMenu;
          break;
        default:
          break;
      }
      return;
    case kCmdInvasion:
      StartInvasion();
      return;
    case kCmdInvasionPick:
      InvasionPick();
      return;
    case kCmdInvasionConfirmWait:
      InvasionConfirm();
      return;
    case kCmdConscription:
      ShowConscription();
      return;
    case kCmdConscriptionWait:
      Conscription();
      return;
    case kCmdTraining:
      Training();
      UiShowCountryPanel(GameState.actingCountry);
      SubState = kPlayDoneConfirm;
      return;
    // information
    case kCmdInformation:
      StartInformation();
      return;
    case kCmdInformationPick: {
      uint32_t t = PollPick();
      if (t == kPickBack) {
        SubState = kPlayCommandMenu;
      } else if (t != kNoPick) {
        examinedCountry = t;
        SubState = kCmdInformationShow;
      }
      return;
    }
    case kCmdInformationShow:
      ShowExamined();
      return;
    case kCmdInformationWait:
      InformationWait();
      return;
    // functions
    case kCmdFunctions:
    case kCmdFunctionsWait:
    case kCmdSaveWait:
    case kCmdLoadWait:
    case kCmdDelegation:
    case kCmdDelegationPick:
    case kCmdDelegationChoice:
    case kCmdBattleMode:
    case kCmdBattleModeWait:
    case kCmdTitle:
    case kCmdTitleWait:
      StepPlayerFunctions();
      return;
    // diplomacy
    case kCmdDiplomacy:
      ShowMenu({"同盟申込", "同盟破棄", "戻る"}, "外交コマンドを選択して下さい。", true);
      SubState = kCmdDiplomacyWait;
      return;
    case kCmdDiplomacyWait: {
      int c = UiPollChoice();
      if (c == 0 || c == 1) {
        breakingAlliance = c == 1;
        StartDiplomacyPick();
      } else if (c == 2) {
        SubState = kPlayCommandMenu;
      }
      return;
    }
    case kCmdDiplomacyConfirmWait:
      DiplomacyConfirm();
      return;
    case kCmdDiplomacyPicking:
      DiplomacyPick();
      return;
    default:
      SubState = kPlayCommandMenu;
      return;
  }
}

// ---- the interactive battle
namespace {

bool PlayerAttacks() { return Acting().greatKing == GameState.playerGreatKing; }

}  // namespace

bool StartPlayerBattle() {
  const Country* a = CountryAt(GameState.actingCountry);
  const Country* d = CountryAt(selectedCountry);
  // The acting country's own delegation counts from its next turn.
  auto fought = [](const Country* c) {
    return c && c->greatKing == GameState.playerGreatKing && !GameState.delegated[static_cast<size_t>(c - Countries)];
  };
  playerBattle = (a && PlayerCommandsActing()) || fought(d);
  if (!playerBattle) return false;
  UiClearInfoPanel();
  UiClearChoices();
  UiButton(0, "戦闘");
  UiButton(1, PlayerAttacks() ? "撤退" : "防衛");
  UiDrawChoices();
  SubState = kPlayBattleDay;
  return true;
}

bool StepPlayerBattle() {
  if (!playerBattle) return false;
  if (SubState == kPlayBattleDay) {
    Screen().ShowBattleScreen();
    char text[320];
    if (PlayerAttacks()) {
      std::snprintf(text, sizeof text, "%d日目の作戦を決めて下さい。", static_cast<int>(battleDay));
    } else {
      const Country& a = Acting();
      const Country* d = CountryAt(selectedCountry);
      std::snprintf(text, sizeof text, "%.*sが%.*sの%sに%.*sされています！#r%d日目の作戦を決めて下さい。", kNameSize,
                    d != nullptr ? d->name : "", kNameSize, a.name, CharacterName(a.king), TERM(kNameInvasion),
                    static_cast<int>(battleDay));
    }
    UiMessage(text, false);
    UiDrawChoices();
    UiPresent();
    SubState = kPlayBattleDayWait;
    return true;
  }
  if (SubState != kPlayBattleDayWait) return false;
  int c = UiPollChoice();
  if (c != 0 && c != 1) return true;
  if (PlayerAttacks() && c == 1) {
    playerBattle = false;
    SubState = kPlayBattleRetreat;  // retreat
    return true;
  }
  // The defender's "戦闘" makes both sides deal battle damage; the attacker's
  // "戦闘" and the defender's "防衛" make both deal defence damage.
  FightBattleDay(!PlayerAttacks() && c == 0 ? kFormulaBattleDamage : kFormulaDefenceDamage);
  SubState = kPlayBattleOutcome;
  return true;
}
