// Event lines that act on the game: alliances, parameter changes, characters, settings, commands and their dialogs.
#include <cstdio>
#include <cstring>

#include "base/app_state.h"
#include "base/sjis_literal.h"
#include "events/interpreter.h"
#include "game/game_globals.h"
#include "game/play_states.h"
#include "game/play_ui.h"
#include "game/rules.h"
#include "platform/platform.h"
#include "scenario/event_codes.h"
#include "scenario/operand.h"
#include "scenario/saved_game.h"

namespace {

#define TERM(i) kScenarioNameSize, ScenarioNames[i]

enum ChangeMethod { kRaise, kLower, kPercent, kSet, kNoMethod };

ChangeMethod RegionMethod(uint32_t m) {
  switch (m) {
    case kChangeRaise:
    case kChangeRaiseByDevelopment:
      return kRaise;
    case kChangeLower:
    case kChangeLowerByDevelopment:
      return kLower;
    case kRegionChangePercent:
      return kPercent;
    case kRegionChangeSet:
      return kSet;
    default:
      return kNoMethod;
  }
}

ChangeMethod CountryMethod(uint32_t m) {
  switch (m) {
    case kChangeRaise:
    case kChangeRaiseByDevelopment:
      return kRaise;
    case kChangeLower:
    case kChangeLowerByDevelopment:
      return kLower;
    case kCountryChangePercent:
      return kPercent;
    case kCountryChangeSet:
      return kSet;
    default:
      return kNoMethod;
  }
}

uint32_t ChangeAmount(const EventLine& line, const Country& c) {
  if (line.op2 == kChangeRaiseByDevelopment || line.op2 == kChangeLowerByDevelopment) {
    uint32_t d = Percent(c.development, line.op3);
    uint32_t s = Percent(c.security, line.op4);
    return line.op5 == 1 ? s * d : s + d;
  }
  return ReadEventOperand(line.op3);
}

void Apply(uint32_t* field, uint32_t cap, ChangeMethod method, uint32_t a) {
  uint32_t& f = *field;
  switch (method) {
    case kRaise:
      f = f + a > cap ? cap : f + a;
      break;
    case kLower:
      f = f < a ? 0 : f - a;
      break;
    case kPercent:
      f = Capped(a * 100u * f / 10000u, cap);
      break;
    case kSet:
      f = Capped(a, cap);
      break;
    default:
      break;
  }
}

// A field an event line changes and its upper limit: a ParameterMaxima entry,
// or a fixed cap when maximum is kFixedCap.
struct FieldRule {
  uint32_t Country::*field;
  int maximum;
  uint32_t cap;
};
constexpr int kFixedCap = -1;

// By RegionFieldCode.
constexpr FieldRule kRegionFields[] = {
    {&Country::gold, kMaxGold, 0},
    {&Country::food, kMaxFood, 0},
    {&Country::development, kMaxDevelopment, 0},
    {&Country::security, kMaxSecurity, 0},
    {&Country::soldiers, kMaxSoldiers, 0},
    {&Country::training, kMaxTraining, 0},
    {&Country::invasionBan, kFixedCap, 10000},
    {&Country::greatKing, kFixedCap, 999},
    {&Country::king, kFixedCap, 999},
};

// By CountryFieldCode.
constexpr FieldRule kCountryFields[] = {
    {&Country::gold, kMaxGold, 0},
    {&Country::food, kMaxFood, 0},
    {&Country::soldiers, kMaxSoldiers, 0},
    {&Country::king, kFixedCap, 999},
    {&Country::invasionBan, kFixedCap, 1000},
    {&Country::development, kMaxDevelopment, 0},
    {&Country::security, kMaxSecurity, 0},
    {&Country::greatKing, kFixedCap, 999},
    {&Country::training, kMaxTraining, 0},
    {&Country::iconId, kFixedCap, 99},
    {&Country::regionId, kFixedCap, 100},
};

template <size_t N>
uint32_t* FieldOf(const FieldRule (&rules)[N], Country& c, uint32_t code, uint32_t* cap) {
  if (code >= N) return nullptr;
  const FieldRule& r = rules[code];
  *cap = r.maximum == kFixedCap ? r.cap : Maximum(r.maximum);
  return &(c.*r.field);
}

const char* KingNameOf(const Country& c) { return CharacterName(c.king); }

void FileButtons() {
  static const char* const kFiles[5] = {"ファイル１", "ファイル２", "ファイル３", "ファイル４", "ファイル５"};
  UiClearChoices();
  for (int i = 0; i < 5; ++i) UiButton(i, kFiles[i]);
  UiButton(5, "戻る", true);
  UiDrawChoices();
}

uint32_t g_transportGold, g_transportFood, g_transportSoldiers;
bool g_transportSwap;
uint32_t g_delegationPick;

}  // namespace

void RunSetAlliance(const EventLine& line) {
  SetAllied(ReadEventOperand(line.op1), ReadEventOperand(line.op2), line.op3 == 0 ? 1 : 0);
  UiRedrawMap(0x10);
}

void RunRegionParameters(const EventLine& line) {
  ChangeMethod method = RegionMethod(line.op2);
  uint32_t region = ReadEventOperand(line.op6);
  for (Country& c : Countries) {
    if (!IsPlaced(c) || (line.op7 == 1 && c.regionId != region)) continue;
    uint32_t cap;
    uint32_t* field = FieldOf(kRegionFields, c, line.op1, &cap);
    if (!field) return;
    Apply(field, cap, method, ChangeAmount(line, c));
  }
}

void RunCountryParameters(const EventLine& line) {
  uint32_t index = ReadEventOperand(line.op6);
  Country* c = CountryAt(index);
  if (!c || !IsPlaced(*c)) return;
  uint32_t cap;
  uint32_t* field = FieldOf(kCountryFields, *c, line.op1, &cap);
  if (!field) return;
  Apply(field, cap, CountryMethod(line.op2), ChangeAmount(line, *c));
  if (line.op1 == kCountryGreatKing) UiDrawCountryIcon(index, kIconOwner);
  if (line.op1 == kCountryIcon) {
    UiRebuildMap();
    UiRedrawMap(0x10);
  }
}

void RunCharacterParameters(const EventLine& line) {
  Character* c = CharacterAt(ReadEventOperand(line.op1));
  if (!c) return;
  if (line.op2 == kCharacterName) {
    std::memset(c->name, 0, kNameSize);
    std::memcpy(c->name, line.text, strnlen(line.text, kNameSize));
    return;
  }
  uint32_t* fields[5] = {&c->combat, &c->politics, &c->leadership, &c->experience, &c->faceId};  // kCharacterCombat..
  if (line.op2 > kCharacterFace || line.op3 > 5) return;
  uint32_t v;
  if (line.op3 <= 2) {
    v = line.op4;
  } else {
    const uint32_t counts[4] = {kEventVariableCount, kGameVariableCount, kScenarioVariableCount,
                                kResourceVariableCount};
    uint32_t* stores[4] = {EventVariable, GameVariable, ScenarioVariable, ResourceVariable};
    if (line.op4 > 3 || line.op5 >= counts[line.op4]) return;
    v = stores[line.op4][line.op5];
  }
  uint32_t& f = *fields[line.op2 - 1];
  switch (line.op3 % 3) {
    case 0:
      f += v;
      break;
    case 1:
      f = f < v ? 0 : f - v;
      break;
    case 2:
      f = v;
      break;
  }
}

void RunGameSetting(const EventLine& line) {
  switch (line.op1) {
    case kSettingCpuLevel:
      GameState.cpuLevel = line.op2;
      break;
    case kSettingPlayerGreatKing:
      GameState.playerGreatKing = ReadEventOperand(line.op2);
      break;
    case kSettingYear: {
      uint32_t y = ReadEventOperand(line.op2);
      GameState.year = y == 0 ? 1 : y;
      UpdateWindowTitle();
      break;
    }
    case kSettingMonth: {
      uint32_t m = ReadEventOperand(line.op2);
      GameState.month = m == 0 ? 1 : m > 12 ? 12 : m;
      UpdateWindowTitle();
      break;
    }
    default:
      break;
  }
}

bool RunExecuteCommand(const EventLine& line, bool* ended) {
  uint32_t v = ReadEventOperand(line.op2);
  Country* acting = ActingCountry();
  switch (line.op1) {
    case kExecLandDevelopment:
      EventVariable[0] = LandDevelopment();
      break;
    case kExecTownInspection:
      EventVariable[0] = TownInspection();
      break;
    case kExecFoodSale:
      EventVariable[0] = SellFood(v);
      break;
    case kExecTransport: {
      selectedCountry = v;
      const Country* to = CountryAt(v);
      if (acting && to && to->greatKing == acting->greatKing) {
        EventRunState.stageStep = 0;
        EventRunState.waitCode = kWaitTransport;
        return false;
      }
      EventVariable[0] = 0;
      break;
    }
    case kExecInvasion: {
      selectedCountry = v;
      ComputeForces();
      const Country* to = CountryAt(v);
      uint32_t needed = Percent(attackerForce, Settings.foodPerSoldierPercent);
      if (acting && to && to->greatKing != acting->greatKing && needed <= acting->food) {
        acting->food -= needed;
        EventVariable[0] = 1;
        EventRunState.currentEvent = kEventCount;
        SubState = kPlayBattle;
        *ended = true;
        return false;
      }
      EventVariable[0] = 0;
      break;
    }
    case kExecConscription:
      EventVariable[0] = Conscript(v);
      break;
    case kExecTraining:
      Training();
      EventVariable[0] = 1;
      break;
    case kExecFunctionMenu:
      EventRunState.stageStep = 0;
      EventRunState.waitCode = kWaitFunctionMenu;
      return false;
    default:
      break;
  }
  return true;
}

// ---- the transport dialog of an event

namespace {

bool EndDialog(uint32_t result) {
  EventVariable[0] = result;
  EventRunState.currentLine += 1;
  EventRunState.waitCode = kWaitNone;
  return true;
}

}  // namespace

bool StepTransportDialog() {
  Country* from = ActingCountry();
  Country* to = CountryAt(selectedCountry);
  if (!from || !to) return EndDialog(0);
  char text[320];
  switch (EventRunState.stageStep) {
    case 0: {
      g_transportGold = g_transportFood = g_transportSoldiers = 0;
      g_transportSwap = false;
      if (from->gold == 0 && from->food == 0 && from->soldiers == 0) {
        EventRunState.stageStep = 2;
        return false;
      }
      UiClearChoices();
      uint32_t gold = from->gold < Room(to->gold, Maximum(kMaxGold)) ? from->gold : Room(to->gold, Maximum(kMaxGold));
      uint32_t food = from->food < Room(to->food, Maximum(kMaxFood)) ? from->food : Room(to->food, Maximum(kMaxFood));
      uint32_t men = from->soldiers < Room(to->soldiers, Maximum(kMaxSoldiers))
                         ? from->soldiers
                         : Room(to->soldiers, Maximum(kMaxSoldiers));
      char label[32];
      std::snprintf(label, sizeof label, "%.*s", TERM(kNameGold));
      if (gold) UiSlider(0, label, 0, 0, gold, 1);
      std::snprintf(label, sizeof label, "%.*s", TERM(kNameFood));
      if (food) UiSlider(2, label, 0, 0, food, 1);
      if (men) UiSlider(4, "兵士", 0, 0, men, 1);
      UiButton(6, "数量決定");
      UiButton(7, "戻る", true);
      UiDrawChoices();
      UiMessage("輸送物資の数量を設定して下さい。");
      EventRunState.stageStep = 1;
      return false;
    }
    case 1: {
      int k = UiPollChoice();
      if (k == 7) return EndDialog(0);
      if (k != 6) return false;
      g_transportGold = ChoiceInUse(0) ? UiSliderValue(0) : 0;
      g_transportFood = ChoiceInUse(2) ? UiSliderValue(2) : 0;
      g_transportSoldiers = ChoiceInUse(4) ? UiSliderValue(4) : 0;
      EventRunState.stageStep = 2;
      return false;
    }
    case 2: {
      UiClearChoices();
      UiButton(0, "現状維持");
      UiButton(1, "配置交換");
      UiButton(2, "中止", true);
      UiDrawChoices();
      char kingA[kNameSize + 1];
      std::snprintf(kingA, sizeof kingA, "%s", KingNameOf(*from));
      std::snprintf(text, sizeof text, "%.*sの%sと、%.*sの%sを配置交換しますか？", kNameSize, from->name, kingA,
                    kNameSize, to->name, KingNameOf(*to));
      UiMessage(text);
      EventRunState.stageStep = 3;
      return false;
    }
    case 3: {
      int k = UiPollChoice();
      if (k == 2) return EndDialog(0);
      if (k != 0 && k != 1) return false;
      g_transportSwap = k == 1;
      UiClearChoices();
      UiButton(0, "実行");
      UiButton(1, "中止", true);
      UiDrawChoices();
      char amounts[160];
      std::snprintf(amounts, sizeof amounts, "%.*s %d、%.*s %d、兵士 %d ", TERM(kNameGold),
                    static_cast<int>(g_transportGold), TERM(kNameFood), static_cast<int>(g_transportFood),
                    static_cast<int>(g_transportSoldiers));
      if (g_transportSwap)
        std::snprintf(text, sizeof text, "%sの輸送と、%.*sの配置交換を実行してよろしいですか？", amounts,
                      TERM(kNameKing));
      else
        std::snprintf(text, sizeof text, "%sの輸送を実行してよろしいですか？", amounts);
      UiMessage(text);
      EventRunState.stageStep = 4;
      return false;
    }
    case 4: {
      int k = UiPollChoice();
      if (k == 0) return EndDialog(Transport(g_transportGold, g_transportFood, g_transportSoldiers, g_transportSwap));
      if (k == 1) return EndDialog(0);
      return false;
    }
    default:
      return EndDialog(0);
  }
}

// ---- the function menu of an event

bool StepFunctionMenu() {
  char text[200];
  switch (EventRunState.stageStep) {
    case 0:
      UiClearChoices();
      UiButton(0, "セーブ");
      UiButton(1, "ロード");
      UiButton(2, "委任設定");
      UiButton(3, "戦闘モード");
      UiButton(4, "タイトル");
      UiButton(5, "戻る", true);
      UiDrawChoices();
      UiMessage("機能コマンドを選択して下さい。");
      EventRunState.stageStep = 1;
      return false;
    case 1: {
      int k = UiPollChoice();
      switch (k) {
        case 0:
          FileButtons();
          UiMessage("セーブするファイルを選択して下さい。");
          EventRunState.stageStep = 0x10;
          break;
        case 1:
          FileButtons();
          UiMessage("ロードするファイルを選択して下さい。");
          EventRunState.stageStep = 0x20;
          break;
        case 2:
          EventRunState.stageStep = 0x50;
          break;
        case 3:
          UiClearChoices();
          UiButton(0, "する");
          UiButton(1, "しない");
          UiDrawChoices();
          UiMessage("CPU間の戦闘を確認しますか？");
          EventRunState.stageStep = 0x40;
          break;
        case 4:
          UiClearChoices();
          UiButton(0, "可");
          UiButton(1, "否", true);
          UiDrawChoices();
          UiMessage("タイトルに戻ってよろしいですか？");
          EventRunState.stageStep = 0x30;
          break;
        case 5:
          return EndDialog(0);
        default:
          break;
      }
      return false;
    }
    case 0x10: {
      int k = UiPollChoice();
      if (k == 5) EventRunState.stageStep = 0;
      if (k >= 0 && k < 5 && SaveGameSlot(k) && PlayUiAttached())
        Platform().MessageBox("Save complete", "セーブしました", kMbOk);
      return false;
    }
    case 0x20: {
      int k = UiPollChoice();
      if (k == 5) EventRunState.stageStep = 0;
      if (k >= 0 && k < 5) {
        if (LoadGameSlot(k)) {
          SetMode(kModeGamePlay);
          SubState = GameState.resumeState;
          UiRebuildMap();
          UiRedrawMap(0);
          UiPresent();
          if (PlayUiAttached()) Platform().MessageBox("Load complete", "ロードしました", kMbOk);
        } else if (PlayUiAttached()) {
          Platform().MessageBox("Error", "ロードに失敗しました", kMbOk);
        }
      }
      return false;
    }
    case 0x30: {
      int k = UiPollChoice();
      if (k == 0) SetMode(kModeMainMenu);
      if (k == 1) EventRunState.stageStep = 0;
      return false;
    }
    case 0x40: {
      int k = UiPollChoice();
      if (k == 0 || k == 1) {
        GameState.showCpuBattles = static_cast<uint8_t>(k);
        EventRunState.stageStep = 0;
      }
      return false;
    }
    case 0x50:
      UiClearInfoPanel();
      UiClearChoices();
      UiButton(0, "戻る", true);
      UiDrawChoices();
      UiHitTestMap(true, 0);
      selectedCountry = 0xFFFFFFFFu;
      std::snprintf(text, sizeof text, "自%.*s内で統治委任設定、解除する%.*sを選んで下さい。", TERM(kNameTerritory),
                    TERM(kNameCountry));
      UiMessage(text);
      EventRunState.stageStep = 0x51;
      return false;
    case 0x51: {
      if (UiPollChoice(false) == 0) {
        UiPollChoice(true, false);
        UiShowCountryPanel(GameState.actingCountry);
        EventRunState.stageStep = 0;
        return false;
      }
      if (UiHitTestMap(false, 0)) UiShowFacesPanel(UiHoveredCountry());
      const Country* p = CountryAt(selectedCountry);
      const Country* acting = ActingCountry();
      if (!p || !acting) return false;
      if (p->greatKing != acting->greatKing) {
        UiHitTestMap(true, 0);
        selectedCountry = 0xFFFFFFFFu;
        std::snprintf(text, sizeof text, "そこは自%.*sではありません！", TERM(kNameTerritory));
        UiMessage(text);
        return false;
      }
      if (p->king == acting->greatKing) {
        UiHitTestMap(true, 0);
        selectedCountry = 0xFFFFFFFFu;
        UiMessage("首都は委任できません！");
        return false;
      }
      g_delegationPick = selectedCountry;
      UiShowCountryPanel(g_delegationPick);
      UiClearChoices();
      UiMessage(GameState.delegated[g_delegationPick] ? "現在、ここは委任地です。" : "現在、ここは直轄地です。");
      UiButton(0, "委任設定");
      UiButton(1, "委任解除");
      UiButton(2, "現状維持", true);
      UiDrawChoices();
      EventRunState.stageStep = 0x52;
      return false;
    }
    case 0x52: {
      int k = UiPollChoice();
      if (k < 0 || k > 2) return false;
      if (g_delegationPick < kCountryCount && k < 2) GameState.delegated[g_delegationPick] = k == 0 ? 1 : 0;
      EventRunState.stageStep = 0x50;
      return false;
    }
    default:
      EventRunState.stageStep = 0;
      return false;
  }
}
