// The domestic commands, the battle's forces, days and outcome, alliances and the shared terms of CPU thinking.
#include "game/rules.h"

#include <cstdio>
#include <cstring>

#include "base/presentation.h"
#include "base/random.h"
#include "base/sjis_literal.h"
#include "game/game_globals.h"

char RulesMessageText[512];

uint32_t attackerForce = 0;
uint32_t defenderForce = 0;
uint32_t battleDay = 0;

namespace {

const Character kNoCharacter = {};

// Fixed-size text fields may lack their NUL when a file filled them: every
// name is printed with its field's width as the precision.
#define NAME_OF_COUNTRY(c) kNameSize, (c).name
#define TERM(i) kScenarioNameSize, ScenarioNames[i]

}  // namespace

void RulesMessage(const char* text) {
  if (text != RulesMessageText) std::snprintf(RulesMessageText, sizeof RulesMessageText, "%s", text);
  Screen().Message(RulesMessageText, true);
}

void RulesRedrawMap(uint32_t flags) { Screen().RedrawMap(flags); }

// ---- table access

Country* CountryAt(uint32_t index) { return index < kCountryCount ? &Countries[index] : nullptr; }

Country* RouteCountry(uint32_t slot) {
  if (slot >= kCountryCount || !IsPlaced(Countries[slot])) return nullptr;
  return &Countries[slot];
}

Character* CharacterAt(uint32_t id) { return id < kCharacterCount ? &Characters[id] : nullptr; }

const Character& KingOf(const Country& c) {
  const Character* k = CharacterAt(c.king);
  return k ? *k : kNoCharacter;
}

// The result lies in one static buffer that the next valid call overwrites, so code that needs two
// names at once must copy the first.
const char* CharacterName(uint32_t id) {
  static char name[kNameSize + 1];
  const Character* c = CharacterAt(id);
  if (!c) return "";
  std::memcpy(name, c->name, kNameSize);
  name[kNameSize] = 0;
  return name;
}

uint8_t Allied(uint32_t a, uint32_t b) {
  if (a >= kCharacterCount || b >= kCharacterCount) return 0;
  return GameState.alliance[a][b];
}

// Both directions are written so that Allied gives the same answer whichever king is named first.
void SetAllied(uint32_t a, uint32_t b, uint8_t value) {
  if (a >= kCharacterCount || b >= kCharacterCount) return;
  GameState.alliance[a][b] = value;
  GameState.alliance[b][a] = value;
}

Country* ActingCountry() { return CountryAt(GameState.actingCountry); }

bool PlayerCommandsActing() {
  const Country* c = ActingCountry();
  return c && c->greatKing == GameState.playerGreatKing && !actingDelegatedThisTurn;
}

uint32_t LandDevelopmentCost(const Country& c) { return Percent(c.development, Formula(kFormulaDevelopmentCost)); }
uint32_t TownInspectionCost(const Country& c) { return Percent(c.security, Formula(kFormulaInspectionCost)); }

// ---- command operations

namespace {

// King id 0 stands for no king, as BattleDayOutcome leaves it after a death, so record 0 is not
// credited.
void GainExperience(const Country& c) {
  if (c.king == 0) return;
  if (Character* k = CharacterAt(c.king)) k->experience += 1;
}

void RoseMessage(int term, uint32_t value) {
  if (!PlayerCommandsActing()) return;
  char text[128];
  std::snprintf(text, sizeof text, "%.*sが %d に上がりました。", TERM(term), static_cast<int>(value));
  RulesMessage(text);
}

}  // namespace

int LandDevelopment() {
  Country* c = ActingCountry();
  if (!c) return 0;
  uint32_t cost = LandDevelopmentCost(*c);
  if (cost > c->gold) return 0;
  c->gold -= cost;
  const Character& k = KingOf(*c);
  uint32_t gain = Percent(k.politics, Formula(kFormulaDevelopmentPolitics)) +
                  Percent(k.leadership, Formula(kFormulaDevelopmentLeadership)) +
                  Percent(k.experience, Formula(kFormulaDevelopmentExperience));
  c->development = Capped(c->development + gain, Maximum(kMaxDevelopment));
  GainExperience(*c);
  RoseMessage(kNameDevelopment, c->development);
  return 1;
}

int TownInspection() {
  Country* c = ActingCountry();
  if (!c) return 0;
  uint32_t cost = TownInspectionCost(*c);
  if (cost > c->gold) return 0;
  c->gold -= cost;
  const Character& k = KingOf(*c);
  uint32_t gain = Percent(k.politics, Formula(kFormulaSecurityPolitics)) +
                  Percent(k.leadership, Formula(kFormulaSecurityLeadership)) +
                  Percent(k.experience, Formula(kFormulaSecurityExperience));
  c->security = Capped(c->security + gain, Maximum(kMaxSecurity));
  GainExperience(*c);
  RoseMessage(kNameSecurity, c->security);
  return 1;
}

int Training() {
  Country* c = ActingCountry();
  if (!c) return 1;
  const Character& k = KingOf(*c);
  uint32_t gain = Percent(k.combat, Formula(kFormulaTrainingCombat)) +
                  Percent(k.leadership, Formula(kFormulaTrainingLeadership)) +
                  Percent(k.experience, Formula(kFormulaTrainingExperience));
  c->training = Capped(c->training + gain, Maximum(kMaxTraining));
  GainExperience(*c);
  RoseMessage(kNameTrainingLevel, c->training);
  return 1;
}

int Conscript(uint32_t count) {
  Country* c = ActingCountry();
  if (!c) return 0;
  uint32_t cost = count * Formula(kFormulaGoldPerSoldier);
  if (cost > c->gold) return 0;
  if (count != 0) {
    // New soldiers arrive with training 30. A sum that wraps to 0 (only an
    // event can ask for so many) leaves the training as it was.
    uint32_t total = c->soldiers + count;
    if (total != 0) c->training = (c->training * c->soldiers + count * 30u) / total;
    c->soldiers = Capped(c->soldiers + count, Maximum(kMaxSoldiers));
    c->gold -= cost;
  }
  if (PlayerCommandsActing()) {
    char text[128];
    std::snprintf(text, sizeof text, "%d %.*sしました。", static_cast<int>(count), TERM(kNameConscription));
    RulesMessage(text);
  }
  return 1;
}

int SellFood(uint32_t amount) {
  Country* c = ActingCountry();
  if (!c) return 0;
  if (amount > c->food) return 0;
  // A price of 0 food per gold has no limit: the gold rises to its maximum.
  uint32_t gain = DivideOrRoom(amount, Formula(kFormulaFoodPerGold), Room(c->gold, Maximum(kMaxGold)));
  c->gold = Capped(c->gold + gain, Maximum(kMaxGold));
  c->food -= amount;
  if (PlayerCommandsActing()) {
    char text[128];
    std::snprintf(text, sizeof text, "%.*s %d を売却しました。", TERM(kNameFood), static_cast<int>(amount));
    RulesMessage(text);
  }
  return 1;
}

int Transport(uint32_t gold, uint32_t food, uint32_t soldiers, bool swapKings) {
  Country* from = ActingCountry();
  Country* to = CountryAt(selectedCountry);
  if (!from || !to) return 0;
  if (to->greatKing != from->greatKing) return 0;
  // More than the source holds is refused outright, whereas more than the target can take is only
  // trimmed below.
  if (gold > from->gold || food > from->food || soldiers > from->soldiers) return 0;
  // The surplus stays in the source: with room for 300, an order of 500 moves 300.
  if (gold > Room(to->gold, Maximum(kMaxGold))) gold = Room(to->gold, Maximum(kMaxGold));
  if (food > Room(to->food, Maximum(kMaxFood))) food = Room(to->food, Maximum(kMaxFood));
  if (soldiers > Room(to->soldiers, Maximum(kMaxSoldiers))) soldiers = Room(to->soldiers, Maximum(kMaxSoldiers));
  from->gold -= gold;
  from->food -= food;
  from->soldiers -= soldiers;
  if (soldiers != 0) {
    uint32_t total = soldiers + to->soldiers;
    // 200 soldiers at training 80 joining 600 at 40 give (16000 + 24000) / 800 = 50. to->soldiers
    // must still be the count before the arrival.
    if (total != 0) to->training = (from->training * soldiers + to->training * to->soldiers) / total;
  }
  to->gold += gold;
  to->food += food;
  to->soldiers += soldiers;
  // Capital status travels with a great king, because IsCapital compares only king and greatKing.
  if (swapKings) {
    uint32_t k = from->king;
    from->king = to->king;
    to->king = k;
  }
  if (PlayerCommandsActing()) {
    char text[128];
    std::snprintf(text, sizeof text, "%.*sを実行しました。", TERM(kNameTransport));
    RulesMessage(text);
  }
  return 1;
}

// ---- battle

void ComputeForces() {
  attackerForce = 0;
  defenderForce = 0;
  if (const Country* a = ActingCountry()) {
    attackerForce = a->soldiers;
    if (Settings.attackerLimit) {
      const Character& k = KingOf(*a);
      uint32_t limit = Percent(k.combat, Formula(kFormulaAttackerCombat)) +
                       Percent(k.politics, Formula(kFormulaAttackerPolitics)) +
                       Percent(k.leadership, Formula(kFormulaAttackerLeadership));
      if (limit < attackerForce) attackerForce = limit;
    }
  }
  if (const Country* d = CountryAt(selectedCountry)) {
    defenderForce = d->soldiers;
    if (Settings.defenderLimit) {
      const Character& k = KingOf(*d);
      uint32_t limit = Percent(k.combat, Formula(kFormulaDefenderCombat)) +
                       Percent(k.politics, Formula(kFormulaDefenderPolitics)) +
                       Percent(k.leadership, Formula(kFormulaDefenderLeadership));
      if (limit < defenderForce) defenderForce = limit;
    }
  }
}

// Damage depends on the king and the training, not on the soldiers left, so a shrinking force hits
// as hard as on day 1.
uint32_t SideDamage(const Country& side, int formulaSet) {
  const Character& k = KingOf(side);
  return Percent(k.combat, Formula(formulaSet)) + Percent(k.leadership, Formula(formulaSet + 1)) +
         Percent(k.experience, Formula(formulaSet + 2)) + Percent(side.training, Formula(formulaSet + 3));
}

// The forces are computed before anything is taken out; each is capped by its country's soldiers,
// which the unsigned subtractions rely on.
void BeginBattle() {
  battleDay = 1;
  ComputeForces();
  if (Country* a = ActingCountry()) a->soldiers -= attackerForce;
  if (Country* d = CountryAt(selectedCountry)) d->soldiers -= defenderForce;
}

void FightBattleDay(int formulaSet) {
  const Country* a = ActingCountry();
  const Country* d = CountryAt(selectedCountry);
  // Both damages are fixed before either force shrinks, so the sides strike at once and can both
  // fall to 0 on the same day.
  uint32_t attackerDamage = a ? SideDamage(*a, formulaSet) : 0;
  uint32_t defenderDamage = d ? SideDamage(*d, formulaSet) : 0;
  defenderForce = attackerDamage >= defenderForce ? 0 : defenderForce - attackerDamage;
  attackerForce = defenderDamage >= attackerForce ? 0 : attackerForce - defenderDamage;
}

namespace {

// The format must hold exactly one %s, for the acting king. Without an acting country the id lies
// outside the table and the name is empty.
void WithdrawMessage(const char* format) {
  const Country* a = ActingCountry();
  std::snprintf(RulesMessageText, sizeof RulesMessageText, format, CharacterName(a ? a->king : 0xFFFFFFFFu));
}

}  // namespace

int BattleDayOutcome() {
  Country* a = ActingCountry();
  Country* d = CountryAt(selectedCountry);
  if (!a || !d) {
    GameState.battleWinner = selectedCountry;
    WithdrawMessage("攻撃側の%sは撤退しました。");
    return kBattleRetreat;
  }
  if (attackerForce == 0) {
    GameState.battleWinner = selectedCountry;
    WithdrawMessage("兵を失った為、攻撃側の%sは撤退しました。");
    return kBattleAttackerLost;
  }
  if (defenderForce == 0) {
    GameState.battleWinner = GameState.actingCountry;
    d->soldiers = 0;
    bool killed = static_cast<uint32_t>(Rand() % 100) < Settings.kingDeathPercent;
    uint32_t defendingKing = d->king;
    uint32_t defeatedGreatKing = d->greatKing;
    // The capital is judged by the defending king before a killed king is replaced.
    bool capital = IsCapital(*d);
    if (killed) d->king = 0;
    char defenderName[kNameSize + 1];
    std::snprintf(defenderName, sizeof defenderName, "%s", CharacterName(defendingKing));
    char attackerName[kNameSize + 1];
    std::snprintf(attackerName, sizeof attackerName, "%s", CharacterName(a->king));
    if (Settings.capitalFallRule == 0 && capital) {
      for (Country& c : Countries)
        if (IsPlaced(c) && c.greatKing == defeatedGreatKing) c.greatKing = a->greatKing;
      d->greatKing = a->greatKing;  // the target even when it is not placed
      ForgetMapAnswers();
      std::snprintf(RulesMessageText, sizeof RulesMessageText,
                    killed ? "守備側の%s%.*sは討ち取られ、所有%.*sは全て攻撃側の%sが奪いました。"
                           : "守備側の%s%.*sは敗れ、所有%.*sは全て攻撃側の%sが奪いました。",
                    defenderName, TERM(kNameGreatKing), TERM(kNameCountry), attackerName);
    } else {
      d->greatKing = a->greatKing;
      ForgetMapAnswers();
      std::snprintf(RulesMessageText, sizeof RulesMessageText,
                    killed ? "守備側の%sは討ち取られ、%.*sは攻撃側の%sが奪いました。"
                           : "守備側の%sは敗れ、%.*sは攻撃側の%sが奪いました。",
                    defenderName, TERM(kNameCountry), attackerName);
    }
    return kBattleConquered;
  }
  battleDay += 1;
  if (battleDay <= Settings.maxBattleDays) return kBattleGoesOn;
  GameState.battleWinner = selectedCountry;
  WithdrawMessage("戦が長引いた為、攻撃側の%sは撤退しました。");
  return kBattleTooLong;
}

void RetreatFromBattle() {
  GameState.battleWinner = selectedCountry;
  WithdrawMessage("攻撃側の%sは撤退しました。");
}

// Surviving attackers return to the country they left, so a conquered target is left with 0
// soldiers.
void FinishBattle() {
  Country* d = CountryAt(selectedCountry);
  if (d) d->invasionBan = Settings.invasionBanMonths;
  if (Country* a = ActingCountry()) a->soldiers += attackerForce;
  if (d) d->soldiers += defenderForce;
}

// ---- diplomacy

int ProposeAlliance() {
  const Country* from = ActingCountry();
  const Country* to = CountryAt(selectedCountry);
  if (!from || !to) return 0;
  uint32_t p = from->greatKing;
  uint32_t a = to->greatKing;
  bool accepted;
  // A proposal to the player is refused without a question. The worth tests judge from the
  // receiver's side, so a is passed first and the proposer p second.
  if (a == GameState.playerGreatKing || p >= kCharacterCount || a >= kCharacterCount)
    accepted = false;
  else if (GameState.cpuLevel == 0)
    accepted = true;
  else if (GameState.cpuLevel == 1)
    accepted = AllianceWorthNormal(a, p) == 1;
  else
    accepted = AllianceWorthStrong(a, p) == 1;
  char text[256];
  char pName[kNameSize + 1], aName[kNameSize + 1];
  std::snprintf(pName, sizeof pName, "%s", CharacterName(p));
  std::snprintf(aName, sizeof aName, "%s", CharacterName(a));
  if (accepted) {
    SetAllied(p, a, 1);
    if (p == GameState.playerGreatKing)
      std::snprintf(text, sizeof text, "%sと同盟を締結しました。", aName);
    else
      std::snprintf(text, sizeof text, "%sと%sが同盟を締結したようです。", pName, aName);
    RulesMessage(text);
    RulesRedrawMap(0x10);
    return 1;
  }
  if (p == GameState.playerGreatKing) {
    std::snprintf(text, sizeof text, "%sに同盟を拒否されました。", aName);
    RulesMessage(text);
  }
  return 0;
}

int BreakAlliance() {
  const Country* from = ActingCountry();
  const Country* to = CountryAt(selectedCountry);
  if (!from || !to) return 0;
  uint32_t p = from->greatKing;
  uint32_t a = to->greatKing;
  SetAllied(p, a, 0);
  char text[256];
  char pName[kNameSize + 1], aName[kNameSize + 1];
  std::snprintf(pName, sizeof pName, "%s", CharacterName(p));
  std::snprintf(aName, sizeof aName, "%s", CharacterName(a));
  if (p == GameState.playerGreatKing)
    std::snprintf(text, sizeof text, "%sとの同盟を破棄しました。", aName);
  else if (a == GameState.playerGreatKing)
    std::snprintf(text, sizeof text, "%sが同盟を破棄してきました。", pName);
  else
    std::snprintf(text, sizeof text, "%sが%sとの同盟を破棄したようです。", pName, aName);
  RulesMessage(text);
  RulesRedrawMap(0x10);
  return 1;
}

// ---- shared terms

uint32_t TotalSoldiers(uint32_t greatKing) {
  uint32_t total = 0;
  for (const Country& c : Countries)
    if (IsPlaced(c) && c.greatKing == greatKing) total += c.soldiers;
  return total;
}

bool HasOutsideBorder(uint32_t a, uint32_t b) {
  for (const Country& c : Countries) {
    if (!IsPlaced(c) || c.greatKing != a) continue;
    for (uint32_t slot : c.routes) {
      const Country* n = RouteCountry(slot);
      if (n && n->greatKing != a && n->greatKing != b) return true;
    }
  }
  return false;
}

// The judging king is a: he wants a partner at least as strong as himself and a border with
// someone other than that partner.
int AllianceWorthNormal(uint32_t a, uint32_t b) {
  return TotalSoldiers(b) >= TotalSoldiers(a) && HasOutsideBorder(a, b) ? 1 : 0;
}

int AllianceWorthStrong(uint32_t a, uint32_t b) {
  int32_t difference = static_cast<int32_t>(TotalSoldiers(b) - TotalSoldiers(a));
  return difference >= CpuThinking[kCpuAllianceMargin] && HasOutsideBorder(a, b) ? 1 : 0;
}

// Unplaced neighbours do not count. With routes 5, empty, 7, stopAtEmpty reads only 5; without it
// 7 is tested too.
bool IsFrontCountry(uint32_t country, uint32_t greatKing, bool stopAtEmpty) {
  const Country* c = CountryAt(country);
  if (!c || c->greatKing != greatKing) return false;
  for (uint32_t slot : c->routes) {
    if (slot == kNone) {
      if (stopAtEmpty) break;
      continue;
    }
    const Country* n = RouteCountry(slot);
    if (n && n->greatKing != greatKing) return true;
  }
  return false;
}

void OwnRouteDistancesTo(uint32_t to, bool stopAtEmpty, uint32_t steps[kCountryCount]) {
  for (int i = 0; i < kCountryCount; ++i) steps[i] = 0;
  const Country* goal = CountryAt(to);
  if (!goal) return;
  const uint32_t greatKing = goal->greatKing;
  // The routes of the great king's countries, reversed: into[first[v] ..
  // first[v + 1] - 1] are the countries with a route to v that a search from
  // them would follow (v placed and of the same great king). Any country of
  // the great king can start a search; only placed ones are passed through.
  uint16_t first[kCountryCount + 1] = {};
  uint8_t into[kCountryCount * kRouteCount];
  auto forEachRoute = [&](auto fn) {
    for (int c = 0; c < kCountryCount; ++c) {
      if (Countries[c].greatKing != greatKing) continue;
      for (uint32_t slot : Countries[c].routes) {
        if (slot == kNone) {
          if (stopAtEmpty) break;
          continue;
        }
        const Country* n = RouteCountry(slot);
        if (n && n->greatKing == greatKing) fn(c, slot);
      }
    }
  };
  forEachRoute([&](int, uint32_t v) { ++first[v + 1]; });
  for (int v = 0; v < kCountryCount; ++v) first[v + 1] = static_cast<uint16_t>(first[v + 1] + first[v]);
  uint16_t fill[kCountryCount];
  for (int v = 0; v < kCountryCount; ++v) fill[v] = first[v];
  forEachRoute([&](int c, uint32_t v) { into[fill[v]++] = static_cast<uint8_t>(c); });

  uint8_t seen[kCountryCount] = {};
  uint8_t queue[kCountryCount];
  int head = 0, tail = 0;
  queue[tail++] = static_cast<uint8_t>(to);
  seen[to] = 1;
  while (head < tail) {
    const uint8_t v = queue[head++];
    for (int k = first[v]; k < first[v + 1]; ++k) {
      const uint8_t u = into[k];
      if (seen[u]) continue;
      seen[u] = 1;
      steps[u] = steps[v] + 1;
      queue[tail++] = u;
    }
  }
}

namespace {

// What the answers below depend on, as they were when they were worked out.
struct MapAnswers {
  bool valid = false;
  uint8_t front[kCountryCount];     // read up to the first empty slot
  uint8_t frontAny[kCountryCount];  // every slot read
  bool haveSteps[kCountryCount];
  uint8_t steps[kCountryCount][kCountryCount];
};
MapAnswers g_map;

MapAnswers& CurrentMapAnswers() {
  if (g_map.valid) return g_map;
  for (int i = 0; i < kCountryCount; ++i) {
    g_map.front[i] = IsFrontCountry(static_cast<uint32_t>(i), Countries[i].greatKing, true) ? 1 : 0;
    g_map.frontAny[i] = IsFrontCountry(static_cast<uint32_t>(i), Countries[i].greatKing, false) ? 1 : 0;
  }
  std::memset(g_map.haveSteps, 0, sizeof g_map.haveSteps);
  g_map.valid = true;
  return g_map;
}

}  // namespace

void ForgetMapAnswers() { g_map.valid = false; }

const uint8_t* OwnFrontCountries(bool stopAtEmpty) {
  MapAnswers& m = CurrentMapAnswers();
  return stopAtEmpty ? m.front : m.frontAny;
}

const uint8_t* OwnStepsTo(uint32_t to) {
  static const uint8_t kNoSteps[kCountryCount] = {};
  if (to >= static_cast<uint32_t>(kCountryCount)) return kNoSteps;
  MapAnswers& m = CurrentMapAnswers();
  if (!m.haveSteps[to]) {
    uint32_t steps[kCountryCount];
    OwnRouteDistancesTo(to, true, steps);
    for (int i = 0; i < kCountryCount; ++i) m.steps[to][i] = static_cast<uint8_t>(steps[i]);  // at most 99
    m.haveSteps[to] = true;
  }
  return m.steps[to];
}

// 0 also comes back for equal ends, different great kings or an index outside the table, so a
// caller cannot tell these from a missing path.
uint32_t OwnRouteDistance(uint32_t from, uint32_t to, bool stopAtEmpty) {
  const Country* start = CountryAt(from);
  const Country* goal = CountryAt(to);
  if (!start || !goal || start->greatKing != goal->greatKing || from == to) return 0;
  uint32_t greatKing = start->greatKing;
  uint8_t seen[kCountryCount] = {};
  uint8_t queue[kCountryCount];
  int head = 0, tail = 0;
  queue[tail++] = static_cast<uint8_t>(from);
  seen[from] = 1;
  for (uint32_t steps = 1; steps <= 99 && head < tail; ++steps) {
    // The entries queued so far form one level, so steps is the distance of each country found in
    // this pass. On a path 0, 1, 2 the first pass finds 1 and the second returns 2.
    int levelEnd = tail;
    while (head < levelEnd) {
      const Country& c = Countries[queue[head++]];
      for (uint32_t slot : c.routes) {
        if (slot == kNone) {
          if (stopAtEmpty) break;
          continue;
        }
        const Country* n = RouteCountry(slot);
        if (!n || n->greatKing != greatKing || seen[slot]) continue;
        if (slot == to) return steps;
        // Marked when queued, not when read, so a country enters the queue once and kCountryCount
        // entries are enough.
        seen[slot] = 1;
        queue[tail++] = static_cast<uint8_t>(slot);
      }
    }
  }
  return 0;
}
