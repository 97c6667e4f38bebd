// The turn loop: month start, turns of each country, CPU thinking, battles, turn end, the next country and the ending.
#include "play/game_play.h"

#include <cstdio>
#include <cstring>

#include "audio/audio.h"
#include "base/app_state.h"
#include "base/input.h"
#include "base/presentation.h"
#include "base/random.h"
#include "base/sjis_literal.h"
#include "events/interpreter.h"
#include "game/cpu.h"
#include "game/game_globals.h"
#include "game/map_view.h"  // shownCountry
#include "game/play_ui.h"
#include "game/rules.h"
#include "platform/platform.h"
#include "play/player_commands.h"
#include "scenario/tables.h"

void RequestMusic(uint32_t group, uint32_t country) {
  // Music is for a person watching; a game run without a display plays none.
  if (PlayUiAttached()) PlayMusicFor(group, country);
}

namespace {

#define TERM(i) kScenarioNameSize, ScenarioNames[i]

uint32_t g_pauseReturn = 0;
bool g_shownKing = false;

Country* Acting() { return CountryAt(GameState.actingCountry); }

bool IsPlayersCountry(const Country& c) { return c.greatKing == GameState.playerGreatKing; }

void StrategisingMessage() {
  const Country* c = Acting();
  if (!c || !PlayUiAttached()) return;
  char text[128];
  std::snprintf(text, sizeof text, "%.*s、戦略中。", kNameSize, c->name);
  UiMessage(text);
}

uint32_t CpuTurnForLevel() {
  switch (GameState.cpuLevel) {
    case 0:
      return WeakCpuTurn();
    case 1:
      return NormalCpuTurn();
    default:
      return StrongCpuTurn();  // level 2, and any other value an event wrote
  }
}

// A "確認" wait: the first pass shows the button, later passes poll it.
void ConfirmThen(uint32_t waitState, uint32_t next) {
  if (SubState != waitState) {
    UiShowConfirm();
    SubState = waitState;
    return;
  }
  if (UiPollChoice() < 0) return IdleUntilInput();
  UiClearChoices();
  UiDrawChoices();
  SubState = next;
}

bool BattleInvolvesPlayer() {
  const Country* a = Acting();
  const Country* d = CountryAt(selectedCountry);
  return (a && IsPlayersCountry(*a)) || (d && IsPlayersCountry(*d));
}

bool AnyEventOfKind(uint32_t kind) {
  if (kind > 255) return false;
  for (int k = EventKindStart[kind]; k < EventKindStart[kind + 1]; ++k)
    if (Events[EventsByKind[k]].lines[0].kind == kind) return true;
  return false;
}

// Spectator header: the hovered country's panel and the pause button.
void SpectatorHeader() {
  if (GameState.playerGreatKing != kSpectator || !PlayUiAttached()) {
    PauseKeyPressed = false;  // only a spectator game pauses
    return;
  }
  uint32_t keep = selectedCountry;
  int changed = UiHitTestMap(false, 2);
  uint32_t hovered = UiHoveredCountry();
  uint32_t clicked = selectedCountry;
  selectedCountry = keep;
  bool redraw = SubState == 0;
  if ((changed & 1) && hovered < kCountryCount && hovered != shownCountry) {
    shownCountry = hovered;
    g_shownKing = false;
    UiRedrawMap(0x10);
    redraw = true;
  } else if ((changed & 2) && clicked == shownCountry) {
    g_shownKing = !g_shownKing;
    redraw = true;
  }
  if (redraw && shownCountry < kCountryCount) {
    if (g_shownKing)
      UiShowKingPanel(shownCountry);
    else
      UiShowCountryPanel(shownCountry);
  }
  if (SubState >= kPlayPause && SubState <= kPlayPauseTitle) {
    PauseKeyPressed = false;
    return;
  }
  // Space or Escape pauses whatever the panel shows: the screen as it stands
  // comes back with "再開", so a waiting "確認" or battle goes on.
  if (PauseKeyPressed) {
    PauseKeyPressed = false;
    Screen().KeepScreenForPause();
    g_pauseReturn = SubState;
    SubState = kPlayPause;
    return;
  }
  if (!ChoiceInUse(0) && !ChoiceInUse(7)) {
    UiButton(7, "一時停止");
    UiDrawChoices();
  }
  if (std::strcmp(ChoiceLabel(7), "一時停止") == 0 && UiPollChoice(false, false) == 7) {
    UiPollChoice(true, false);
    Screen().KeepScreenForPause();
    g_pauseReturn = SubState;
    SubState = kPlayPause;
  }
}

void PauseMenu() {
  switch (SubState) {
    case kPlayPause:
      UiClearChoices();
      UiButton(0, "戦闘モード");
      UiButton(1, "確認の有無");
      UiButton(6, "タイトル");
      UiButton(7, "再開");
      UiDrawChoices();
      UiMessage("一時停止中です。");
      SubState = kPlayPauseWait;
      return;
    case kPlayPauseWait: {
      int k = UiPollChoice();
      if (k == 0) {
        UiClearChoices();
        UiButton(0, "する");
        UiButton(1, "しない");
        UiDrawChoices();
        UiMessage("戦闘を確認しますか？");
        SubState = kPlayPauseBattleMode;
      } else if (k == 1) {
        UiClearChoices();
        UiButton(0, "有効");
        UiButton(1, "無効");
        UiDrawChoices();
        UiMessage("戦闘以外の各種確認を有効にしますか？");
        SubState = kPlayPauseConfirmations;
      } else if (k == 6) {
        UiClearChoices();
        UiButton(0, "可");
        UiButton(1, "否", true);
        UiDrawChoices();
        UiMessage("タイトルに戻ってよろしいですか？");
        SubState = kPlayPauseTitle;
      } else if (k == 7) {
        UiClearChoices();
        UiDrawChoices();
        Screen().RestoreScreenAfterPause();  // the screen and panel from before the pause
        SubState = g_pauseReturn;
      }
      return;
    }
    case kPlayPauseBattleMode:
    case kPlayPauseConfirmations: {
      int k = UiPollChoice();
      if (k != 0 && k != 1) return;
      if (SubState == kPlayPauseBattleMode)
        GameState.showCpuBattles = static_cast<uint8_t>(k);
      else
        GameState.confirmationsOff = static_cast<uint8_t>(k);
      SubState = kPlayPause;
      return;
    }
    case kPlayPauseTitle: {
      int k = UiPollChoice();
      if (k == 0) SetMode(kModeMainMenu);
      if (k == 1) SubState = kPlayPause;
      return;
    }
    default:
      SubState = kPlayPause;
      return;
  }
}

void AnnounceUnification() {
  const Country* c = Acting();
  UiShowCountryPanel(GameState.actingCountry);
  UiShowConfirm();
  char text[200];
  std::snprintf(text, sizeof text, "%d年 %d月、%s%.*sが大陸を統一しました。", static_cast<int>(GameState.year),
                static_cast<int>(GameState.month), CharacterName(c ? c->greatKing : 0xFFFFFFFFu), TERM(kNameGreatKing));
  UiMessage(text);
}

// Whether the player took part, by the owners at the battle's start: a
// defending player who has lost the country still confirms the news.
bool playerFoughtThisBattle = false;

void FinishTheBattle() {
  bool playerFought = playerFoughtThisBattle || BattleInvolvesPlayer();
  FinishBattle();
  UiRedrawMap(0);
  UiMessage(RulesMessageText);
  UiPresent();
  if (playerFought || GameState.showCpuBattles == 0)
    ConfirmThen(kPlayBattleResultWait, kPlayBattleEnd);
  else
    SubState = kPlayBattleEnd;
}

// Both sides of the battle are placed countries of the table, and not the same.
bool BattleHasATarget() {
  const Country* a = CountryAt(GameState.actingCountry);
  const Country* d = CountryAt(selectedCountry);
  return a != nullptr && d != nullptr && IsPlaced(*a) && IsPlaced(*d) && a != d;
}

void StepBattle() {
  switch (SubState) {
    case kPlayBattle: {
      const Country* a = Acting();
      const Country* d = CountryAt(selectedCountry);
      char text[256];
      char king[kNameSize + 1];
      std::snprintf(king, sizeof king, "%s", CharacterName(a ? a->king : 0xFFFFFFFFu));
      std::snprintf(text, sizeof text, "%.*sの%sが%.*sに%.*sしました！", kNameSize, a ? a->name : "", king, kNameSize,
                    d ? d->name : "", TERM(kNameInvasion));
      UiMessage(text);
      if (GameState.showCpuBattles == 0 || BattleInvolvesPlayer())
        ConfirmThen(kPlayBattleAnnounceWait, kPlayBattleStart);
      else
        SubState = kPlayBattleStart;
      return;
    }
    case kPlayBattleAnnounceWait:
      ConfirmThen(kPlayBattleAnnounceWait, kPlayBattleStart);
      return;
    case kPlayBattleStart:
      ResetEventScan();
      GameState.resumeState = kPlayBattleStartEventWait;
      SubState = kPlayBattleStartEvents;
      return;
    case kPlayBattleStartEvents:
    case kPlayBattleStartEventWait:
      if (!RunTriggerPoint(TriggerBattleStart, kPlayBattleStartEvents, kPlayBattleStartEventWait)) return;
      if (!BattleHasATarget()) {
        // A battle-start event cancelled the target (a cancelled map pick),
        // or a loaded game resumed here without one: no fight.
        SubState = kPlayTurnEnd;
        return;
      }
      playerFoughtThisBattle = BattleInvolvesPlayer();
      BeginBattle();
      RequestMusic(kMusicBattle, GameState.actingCountry);
      if (StartPlayerBattle()) return;  // a person chooses every day's plan
      UiClearInfoPanel();
      UiClearChoices();
      UiDrawChoices();
      SubState = kPlayBattleDay;
      return;
    case kPlayBattleDay:
    case kPlayBattleDayWait:
      if (StepPlayerBattle()) return;
      FightBattleDay(kFormulaDefenceDamage);
      SubState = kPlayBattleOutcome;
      return;
    case kPlayBattleOutcome:
      if (BattleDayOutcome() == kBattleGoesOn) {
        SubState = kPlayBattleDay;
        return;
      }
      playerBattle = false;
      FinishTheBattle();
      return;
    case kPlayBattleRetreat:
      playerBattle = false;
      RetreatFromBattle();
      FinishTheBattle();
      return;
    case kPlayBattleResultWait:
      ConfirmThen(kPlayBattleResultWait, kPlayBattleEnd);
      return;
    case kPlayBattleEnd:
      ResetEventScan();
      GameState.resumeState = kPlayBattleEndEventWait;
      SubState = kPlayBattleEndEvents;
      return;
    case kPlayBattleEndEvents:
    case kPlayBattleEndEventWait:
      if (RunTriggerPoint(TriggerBattleEnd, kPlayBattleEndEvents, kPlayBattleEndEventWait)) SubState = kPlayTurnEnd;
      return;
    default:
      SubState = kPlayTurnEnd;
      return;
  }
}

// Random order: draws until a country that has not acted; unplaced ones are
// marked and the drawing starts again. -1 when every flag is already set.
int DrawUnactedCountry() {
  for (;;) {
    bool any = false;
    for (uint8_t f : GameState.actedThisMonth)
      if (f == 0) any = true;
    if (!any) return -1;
    uint32_t c = GameState.actingCountry;
    for (int tries = 0;; ++tries) {
      c = tries < 50 ? static_cast<uint32_t>(Rand() % 100) : (c + 1) % 100;
      if (GameState.actedThisMonth[c] == 0) break;
    }
    GameState.actingCountry = c;
    if (IsPlaced(Countries[c])) return static_cast<int>(c);
    GameState.actedThisMonth[c] = 1;
  }
}

}  // namespace

int LowestPlacedCountry() {
  for (int i = 0; i < kCountryCount; ++i)
    if (IsPlaced(Countries[i])) return i;
  return -1;
}

void SetUpNewGame() {
  RebuildEventIndex();  // a game starts from the events and the map as they are now
  ForgetMapAnswers();
  UiClearChoices();
  GameState.year = Settings.startYear;
  GameState.month = Settings.startMonth;
  GameState.lastMonthStarted = 0xFFFFFFFFu;
  shownCountry = 0xFFFFFFFFu;
  g_shownKing = false;
  GameState.confirmationsOff = 0;
  int first = LowestPlacedCountry();
  GameState.actingCountry = first < 0 ? 0 : static_cast<uint32_t>(first);
  std::memset(GameState.delegated, 0, sizeof GameState.delegated);
  std::memset(GameState.alliance, 0, sizeof GameState.alliance);
  std::memset(GameState.actedThisMonth, 0, sizeof GameState.actedThisMonth);
  std::memset(GameVariable, 0, sizeof GameVariable);
  selectedCountry = 0xFFFFFFFFu;
  GameState.battleWinner = 0xFFFFFFFFu;
  ResetEventScan();
  ClearFrontImages();
}

void NextCountry() {
  if (GameState.actingCountry < kCountryCount) {
    UiDrawCountryIcon(GameState.actingCountry, kIconOwner);
  } else {
    for (uint32_t i = 0; i < kCountryCount; ++i) UiDrawCountryIcon(i, kIconOwner);
  }
  int lowest = LowestPlacedCountry();
  if (lowest < 0) {  // nothing left to play
    SetMode(kModeMainMenu);
    return;
  }
  for (;;) {
    bool cycleEnded = false;
    if (Settings.turnOrder == 0) {
      GameState.actingCountry += 1;
      if (GameState.actingCountry >= kCountryCount) cycleEnded = true;
    } else if (DrawUnactedCountry() < 0) {
      std::memset(GameState.actedThisMonth, 0, sizeof GameState.actedThisMonth);
      cycleEnded = true;
    }
    if (cycleEnded) {
      uint32_t greatKing = Countries[lowest].greatKing;
      bool unified = true;
      for (const Country& c : Countries)
        if (IsPlaced(c) && c.greatKing != greatKing) unified = false;
      if (unified) {
        GameState.actingCountry = static_cast<uint32_t>(lowest);
        SubState = kPlayUnification;
        return;
      }
      if (++GameState.month > 12) {
        GameState.month = 1;
        GameState.year += 1;
      }
      if (Settings.turnOrder == 0) {
        GameState.actingCountry = static_cast<uint32_t>(lowest);
      } else {
        GameState.actingCountry = static_cast<uint32_t>(Rand() % 100);
        GameState.actedThisMonth[GameState.actingCountry] = 1;
        if (!IsPlaced(Countries[GameState.actingCountry])) DrawUnactedCountry();
      }
    }
    Country* c = CountryAt(GameState.actingCountry);
    if (c && IsPlaced(*c)) break;
  }
  Country& c = Countries[GameState.actingCountry];
  if (c.invasionBan > 0) c.invasionBan -= 1;
  SubState = kPlayMonthStart;
}

void StepGamePlay() {
  SpectatorHeader();
  if (Mode != kModeGamePlay) return;
  if (!pulseSuppressed &&
      (SubState == kPlayTurnEventWait || (SubState >= kPlayCommandMenu && SubState <= kPlayCommandLast)) &&
      PlayUiAttached()) {
    // The pulse need not reach the window more often than a screen shows it:
    // about 60 times a second instead of on every 1 ms pass.
    static uint32_t lastPulse = 0;
    uint32_t now = GetTickCount();
    if (now - lastPulse >= 16 || now < lastPulse) {
      lastPulse = now;
      UiDrawCountryIcon(GameState.actingCountry, kIconPulse);
    }
    WakeBy(lastPulse + 16);
  }

  if (SubState >= kPlayBattle && SubState <= kPlayBattleLast) {
    StepBattle();
    return;
  }
  if (SubState >= kPlayPause && SubState <= kPlayPauseLast) {
    PauseMenu();
    return;
  }
  Country* acting = Acting();
  switch (SubState) {
    case kPlayMonthStart:
      if (GameState.month == GameState.lastMonthStarted) {
        SubState = kPlayTurnStart;
        return;
      }
      UpdateWindowTitle();
      GameState.lastMonthStarted = GameState.month;
      ResetEventScan();
      GameState.resumeState = kPlayMonthEventWait;
      SubState = kPlayMonthEvents;
      return;
    case kPlayMonthEvents:
    case kPlayMonthEventWait:
      if (RunTriggerPoint(TriggerMonthStart, kPlayMonthEvents, kPlayMonthEventWait)) SubState = kPlayTurnStart;
      return;
    case kPlayTurnStart:
      if (!acting) {  // an acting country outside the table (only a file can hold one)
        SubState = kPlayNextCountry;
        return;
      }
      if (!IsPlayersCountry(*acting) || IsCapital(*acting)) GameState.delegated[GameState.actingCountry] = 0;
      GameState.actedThisMonth[GameState.actingCountry] = 1;
      pulseSuppressed = false;
      ResetEventScan();
      GameState.resumeState = kPlayTurnEventWait;
      SubState = kPlayTurnEvents;
      return;
    case kPlayTurnEvents:
    case kPlayTurnEventWait:
      if (!RunTriggerPoint(TriggerTurnStart, kPlayTurnEvents, kPlayTurnEventWait)) {
        if (SubState == kPlayTurnEventWait && acting && IsPlayersCountry(*acting))
          UiShowCountryPanel(GameState.actingCountry);
        return;
      }
      pulseSuppressed = false;
      SubState = kPlayTurnChoose;
      return;
    case kPlayTurnChoose:
      actingDelegatedThisTurn = acting && GameState.delegated[GameState.actingCountry] != 0;
      if (!acting) {
        SubState = kPlayTurnEnd;
      } else if (IsPlayersCountry(*acting) && GameState.delegated[GameState.actingCountry] && !IsCapital(*acting)) {
        StrategisingMessage();
        SubState = StrongCpuTurn();
      } else if (IsPlayersCountry(*acting)) {
        GameState.delegated[GameState.actingCountry] = 0;
        RequestMusic(kMusicNormal, GameState.actingCountry);
        SubState = kPlayCommandMenu;
      } else {
        SubState = kPlayCpuTurn;
      }
      return;

    case kPlayRefusedConfirm:
    case kPlayRefusedConfirmWait:
      ConfirmThen(kPlayRefusedConfirmWait, kPlayCommandMenu);
      return;
    case kPlayDoneConfirm:
    case kPlayDoneConfirmWait:
      ConfirmThen(kPlayDoneConfirmWait, kPlayTurnEnd);
      return;
    case kPlayCpuTurn:
      StrategisingMessage();
      SubState = CpuTurnForLevel();
      return;
    case kPlayCpuConfirm:
    case kPlayCpuConfirmWait:
      if (GameState.playerGreatKing == kSpectator && GameState.confirmationsOff == 1) {
        SubState = kPlayTurnEnd;
        return;
      }
      ConfirmThen(kPlayCpuConfirmWait, kPlayTurnEnd);
      return;
    case kPlayTurnEnd:
      if (acting) {
        if (Character* k = CharacterAt(acting->king))
          if (k->experience > Maximum(kMaxExperience)) k->experience = Maximum(kMaxExperience);
      }
      ResetEventScan();
      GameState.resumeState = kPlayTurnEndEventWait;
      SubState = kPlayTurnEndEvents;
      return;
    case kPlayTurnEndEvents:
    case kPlayTurnEndEventWait:
      if (RunTriggerPoint(TriggerTurnEnd, kPlayTurnEndEvents, kPlayTurnEndEventWait)) SubState = kPlayNextCountry;
      return;
    case kPlayNextCountry:
      NextCountry();
      return;
    case kPlayUnification:
      RequestMusic(kMusicEnding, GameState.actingCountry);
      ResetEventScan();
      GameState.resumeState = kPlayEndingEventWait;
      if (AnyEventOfKind(TriggerEnding)) {
        SubState = kPlayEndingEvents;
      } else {
        AnnounceUnification();
        SubState = kPlayUnificationWait;
      }
      return;
    case kPlayEndingEvents:
    case kPlayEndingEventWait:
      if (RunTriggerPoint(TriggerEnding, kPlayEndingEvents, kPlayEndingEventWait)) SetMode(kModeMainMenu);
      return;
    case kPlayUnificationWait:
      if (UiPollChoice() >= 0) SetMode(kModeMainMenu);
      return;
    default:
      // The player's command menu and its dialogues.
      if (SubState >= kPlayCommandMenu && SubState <= kPlayCommandLast) StepPlayerCommand();
      return;
  }
}

int GamePlayStep() {
  // The program's mode step always plays on the screen.
  StepGamePlay();
  return 1;
}
