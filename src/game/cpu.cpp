// The three CPU thinking levels: each walks its rules in order and the first rule that acts ends the turn.
#include "game/cpu.h"

#include "base/presentation.h"
#include "game/game_globals.h"
#include "game/rules.h"

namespace {

// Takes one turn for the acting country at one of three strengths; the returned code says whether
// the turn ends at once, ends after a confirmation or goes into a battle. A country with an enemy
// neighbour tries reinforcing, attacking, conscripting and improving; one without sends its means
// towards the front or else improves itself. Selling food does not end the turn, so later rules
// see the new gold. The helpers find the country through GameState.actingCountry and write the
// target into selectedCountry before calling the rule functions that work on it.
Country& Acting() { return Countries[GameState.actingCountry]; }
uint32_t C(int i) { return U(CpuThinking[i]); }
uint32_t SoldierRoom(const Country& c) { return Room(c.soldiers, Maximum(kMaxSoldiers)); }
uint32_t FoodPerSoldier() { return Settings.foodPerSoldierPercent; }
uint32_t KingCombat(const Country& c) { return KingOf(c).combat; }
// Amount above what is kept, 0 when the value is not above it.
uint32_t Above(uint32_t value, uint32_t keep) { return value > keep ? value - keep : 0; }

// Any other great king counts as an enemy here, even an allied one; alliances are looked at only
// when an attack is considered.
bool HasEnemyNeighbour() {
  const Country& a = Acting();
  for (uint32_t slot : a.routes) {
    const Country* n = RouteCountry(slot);
    if (n && n->greatKing != a.greatKing) return true;
  }
  return false;
}

bool AffordsLandDevelopment(const Country& c) { return c.gold >= LandDevelopmentCost(c); }
bool AffordsTownInspection(const Country& c) { return c.gold >= TownInspectionCost(c); }

int TransportTo(uint32_t target, uint32_t gold, uint32_t food, uint32_t soldiers, bool swap) {
  selectedCountry = target;
  return Transport(gold, food, soldiers, swap);
}

// Selling food keeping R (the caller has checked that food reaches R).
void SellFoodKeeping(uint32_t keep) {
  Country& a = Acting();
  uint32_t goldMax = Maximum(kMaxGold);
  if (a.gold >= goldMax) return;
  uint32_t room = goldMax - a.gold;
  uint32_t n = DivideOrRoom(a.food - keep, Formula(kFormulaFoodPerGold), room);
  if (n > room) n = room;
  if (n > 0) SellFood(n * Formula(kFormulaFoodPerGold));
}

// Conscripting keeping G: true when the rule acts (n > 0), whatever Conscript made of it.
bool ConscriptKeeping(uint32_t keep) {
  Country& a = Acting();
  uint32_t room = SoldierRoom(a);
  uint32_t n = DivideOrRoom(a.gold - keep, Formula(kFormulaGoldPerSoldier), room);
  if (n > room) n = room;
  if (n == 0) return false;
  Conscript(n);
  return true;
}

bool AlliedWithOwnerOf(int country) { return Allied(Acting().greatKing, Countries[country].greatKing) != 0; }

bool ActingIsPlayers() { return Acting().greatKing == GameState.playerGreatKing; }

// The break uses up the turn, so an attack on the former ally can follow on a later turn at the
// earliest.
uint32_t BreakWith(int country) {
  selectedCountry = static_cast<uint32_t>(country);
  BreakAlliance();
  return kCpuConfirmThenEnd;
}

// The invasion step: true when the battle is to start.
bool InvasionStep(int target, bool allianceTest) {
  // ComputeForces takes no arguments, so the target is selected first; attackerForce is read after
  // it.
  selectedCountry = static_cast<uint32_t>(target);
  ComputeForces();
  Country& a = Acting();
  const Country& t = Countries[target];
  uint32_t needed = Percent(attackerForce, FoodPerSoldier());
  // Food must exceed the need: a force of 2000 at 10 percent needs 200, and exactly 200 is not
  // enough. The food is paid here, so after true the caller has to start the battle.
  if (a.food > needed && t.invasionBan == 0 && !(allianceTest && AlliedWithOwnerOf(target))) {
    a.food -= needed;
    return true;
  }
  return false;
}

void ClearPanelsBeforeThinking() {
  if (GameState.playerGreatKing != kSpectator) Screen().ClearPanels();
}

// Swap rule of the normal and strong levels: the acting king is the stronger
// and the compared country is not its great king's capital.
bool SwapAgainst(const Country& compared) {
  return KingCombat(Acting()) > KingCombat(compared) && !IsCapital(compared);
}

}  // namespace

// ---- neighbour searches

int WeakestEnemyNeighbour(bool attackableOnly) {
  // Returns -1 when no neighbour qualifies. The strict comparison keeps the first of several equal
  // countries in route order.
  const Country& a = Acting();
  int best = -1;
  for (uint32_t slot : a.routes) {
    const Country* n = RouteCountry(slot);
    if (!n || n->greatKing == a.greatKing || (attackableOnly && n->invasionBan != 0)) continue;
    if (best < 0 || n->soldiers < Countries[best].soldiers) best = static_cast<int>(slot);
  }
  return best;
}

// Applies the same filter as WeakestEnemyNeighbour, so with the same flag both find a country or
// neither does. The turn functions rely on this and test only this result before they use the
// weakest.
int StrongestEnemyNeighbour(bool attackableOnly) {
  const Country& a = Acting();
  int best = -1;
  for (uint32_t slot : a.routes) {
    const Country* n = RouteCountry(slot);
    if (!n || n->greatKing == a.greatKing || (attackableOnly && n->invasionBan != 0)) continue;
    if (best < 0 || n->soldiers > Countries[best].soldiers) best = static_cast<int>(slot);
  }
  return best;
}

int WeakestOwnFrontNeighbour() {
  const Country& a = Acting();
  int best = -1;
  const uint8_t* front = OwnFrontCountries(false);
  for (uint32_t slot : a.routes) {
    const Country* n = RouteCountry(slot);
    // IsFrontCountry(slot, a.greatKing, false): of the same great king, and a front.
    if (!n || n->greatKing != a.greatKing || !front[slot]) continue;
    if (best < 0 || n->soldiers < Countries[best].soldiers) best = static_cast<int>(slot);
  }
  return best;
}

int WeakestOwnFrontCountry() {
  uint32_t greatKing = Acting().greatKing;
  int best = -1;
  const uint8_t* front = OwnFrontCountries();
  for (int i = 0; i < kCountryCount; ++i) {
    if (!IsPlaced(Countries[i]) || Countries[i].greatKing != greatKing || !front[i]) continue;
    if (best < 0 || Countries[i].soldiers < Countries[best].soldiers) best = i;
  }
  return best;
}

int NearestOwnNeighbourTo(uint32_t front) {
  const Country& a = Acting();
  int best = -1;
  uint32_t bestDistance = 0;
  // One search for the distances of all neighbours (the routes are one-way,
  // so it runs from the front backwards).
  const uint8_t* steps = OwnStepsTo(front);
  for (uint32_t slot : a.routes) {
    if (slot == kNone) break;
    const Country* n = RouteCountry(slot);
    if (!n || n->greatKing != a.greatKing) continue;
    uint32_t d = steps[slot];
    if (d == 0) continue;
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(slot);
      bestDistance = d;
    }
  }
  return best;
}

// ---- weak level

uint32_t WeakCpuTurn() {
  ClearPanelsBeforeThinking();
  if (!ActingCountry()) return kCpuEndTurn;
  Country& a = Acting();
  const uint32_t f10 = Formula(kFormulaGoldPerSoldier), f11 = Formula(kFormulaFoodPerGold);
  if (HasEnemyNeighbour()) {
    if (a.food > 20000) SellFood(a.food - 20000);
    int front = WeakestOwnFrontNeighbour();
    if (front >= 0 && Countries[front].soldiers < 500 && a.soldiers >= 1000) {
      TransportTo(front, 0, 0, a.soldiers / 2, false);
      return kCpuEndTurn;
    }
    int strongest = StrongestEnemyNeighbour(false);
    if (strongest >= 0 && a.soldiers > Countries[strongest].soldiers && a.soldiers > 0) {
      int weakest = WeakestEnemyNeighbour(false);
      if (AlliedWithOwnerOf(weakest)) return BreakWith(weakest);
      if (InvasionStep(weakest, false)) return kCpuInvade;
    }
    if (front >= 0 && Countries[front].soldiers < 1000 && a.soldiers >= 2000) {
      TransportTo(front, 0, 0, a.soldiers - 1000, false);
      return kCpuEndTurn;
    }
    if (a.gold >= f10 + 1000) {
      Conscript(DivideOrRoom(a.gold - 500, f10, SoldierRoom(a)));
      return kCpuEndTurn;
    }
    if (a.training >= 60) {
      if (a.development < 80 && AffordsLandDevelopment(a)) {
        LandDevelopment();
        return kCpuEndTurn;
      }
      if (a.security < 80 && AffordsTownInspection(a)) {
        TownInspection();
        return kCpuEndTurn;
      }
    }
    Training();
    return kCpuEndTurn;
  }
  if (a.food >= f11) SellFood(a.food);
  int front = WeakestOwnFrontNeighbour();
  if (front >= 0 && (a.gold > 1000 || a.soldiers > 0 || KingCombat(a) > KingCombat(Countries[front]))) {
    TransportTo(front, Above(a.gold, 1000), 0, a.soldiers, KingCombat(a) > KingCombat(Countries[front]));
    return kCpuEndTurn;
  }
  if (a.development < 100 && AffordsLandDevelopment(a))
    LandDevelopment();
  else if (a.security < 100 && AffordsTownInspection(a))
    TownInspection();
  else if (a.gold >= f10)
    Conscript(DivideOrRoom(a.gold, f10, SoldierRoom(a)));
  else
    Training();
  return kCpuEndTurn;
}

// ---- normal level

uint32_t NormalCpuTurn() {
  ClearPanelsBeforeThinking();
  if (!ActingCountry()) return kCpuEndTurn;
  Country& a = Acting();
  const uint32_t f10 = Formula(kFormulaGoldPerSoldier);
  if (HasEnemyNeighbour()) {
    if (a.invasionBan > 0 && a.soldiers < 2000 && a.soldiers < Maximum(kMaxSoldiers)) {
      SellFoodKeeping(0);
      if (a.gold >= f10 && ConscriptKeeping(0)) return kCpuEndTurn;
    }
    if (a.soldiers >= 2000) {
      int front = WeakestOwnFrontNeighbour();
      if (front >= 0 && Countries[front].soldiers < 500) {
        TransportTo(front, 0, 0, a.soldiers / 2, false);
        return kCpuEndTurn;
      }
    } else {
      uint32_t keep = a.soldiers * FoodPerSoldier() * 2u / 100u;
      if (a.food >= keep) SellFoodKeeping(keep);
    }
    int strongest = StrongestEnemyNeighbour(true);
    if (strongest >= 0 && a.soldiers > Countries[strongest].soldiers && a.soldiers > 0) {
      int weakest = WeakestEnemyNeighbour(true);
      if (AlliedWithOwnerOf(weakest) && AllianceWorthNormal(a.greatKing, Countries[weakest].greatKing) == 0 &&
          !ActingIsPlayers())
        return BreakWith(weakest);
      if (InvasionStep(weakest, true)) return kCpuInvade;
    }
    if (a.gold >= f10 + 500) {
      bool enough = a.soldiers >= 2000 && DivideOrRoom(a.gold - 300, f10, SoldierRoom(a)) + a.soldiers >=
                                              a.soldiers * FoodPerSoldier() * 4u / 100u;
      if (!enough && ConscriptKeeping(300)) return kCpuEndTurn;
    }
    if (a.training < 60)
      Training();
    else if (a.development < 80 && AffordsLandDevelopment(a))
      LandDevelopment();
    else if (a.security < 80 && AffordsTownInspection(a))
      TownInspection();
    else
      Training();
    return kCpuEndTurn;
  }
  int front = WeakestOwnFrontNeighbour();
  if (front >= 0) {
    const Country& w = Countries[front];
    if (a.gold > 1000 || a.food > 0 || a.soldiers > 0 || KingCombat(a) > KingCombat(w)) {
      TransportTo(front, Above(a.gold, 1000), a.food, a.soldiers, SwapAgainst(w));
      return kCpuEndTurn;
    }
  } else if (a.gold > 1000 || a.food > 10000 || a.soldiers > 0) {
    int far = WeakestOwnFrontCountry();
    int via = far >= 0 ? NearestOwnNeighbourTo(far) : -1;
    if (via >= 0) {
      uint32_t gold = (a.development < 100 || a.security < 100) ? Above(a.gold, 1000) : a.gold;
      TransportTo(via, gold, a.food, a.soldiers, SwapAgainst(Countries[far]));
      return kCpuEndTurn;
    }
  }
  SellFoodKeeping(0);
  if (a.development < 100 && AffordsLandDevelopment(a))
    LandDevelopment();
  else if (a.security < 100 && AffordsTownInspection(a))
    TownInspection();
  else if (!(a.gold >= f10 && ConscriptKeeping(0)))
    Training();
  return kCpuEndTurn;
}

// ---- strong level

namespace {

uint32_t StrongCommonSafeRules() {
  Country& a = Acting();
  if (a.food >= C(kCpuSafeFoodSale)) SellFoodKeeping(C(kCpuSafeFoodSale));
  if (a.development <= C(kCpuSafeDevelopmentLimit) && AffordsLandDevelopment(a)) {
    LandDevelopment();
    return kCpuEndTurn;
  }
  if (a.security <= C(kCpuSafeSecurityLimit) && AffordsTownInspection(a)) {
    TownInspection();
    return kCpuEndTurn;
  }
  if (a.gold >= C(kCpuSafeConscriptGold) && ConscriptKeeping(C(kCpuSafeConscriptGoldKept))) return kCpuEndTurn;
  Training();
  return kCpuEndTurn;
}

}  // namespace

uint32_t StrongCpuTurn() {
  ClearPanelsBeforeThinking();
  if (!ActingCountry()) return kCpuEndTurn;
  Country& a = Acting();
  const uint32_t f10 = Formula(kFormulaGoldPerSoldier);
  if (HasEnemyNeighbour()) {
    if (a.invasionBan >= 1 && a.soldiers <= C(kCpuAfterWarSoldiers) && a.soldiers < Maximum(kMaxSoldiers) &&
        a.food >= C(kCpuAfterWarFoodKept)) {
      SellFoodKeeping(C(kCpuAfterWarFoodKept));
      if (a.gold >= f10 && ConscriptKeeping(0)) return kCpuEndTurn;
    }
    if (a.soldiers >= C(kCpuReinforceOwnSoldiers)) {
      int front = WeakestOwnFrontNeighbour();
      if (front >= 0 && Countries[front].soldiers <= C(kCpuReinforceFrontSoldiers)) {
        TransportTo(front, 0, 0, C(kCpuReinforceSent), false);
        return kCpuEndTurn;
      }
    } else {
      uint32_t keep = Percent(a.soldiers, C(kCpuFoodSalePercent));
      if (a.food > keep) SellFoodKeeping(keep);
    }
    int strongest = StrongestEnemyNeighbour(true);
    if (strongest >= 0 && a.soldiers > 0 &&
        static_cast<int32_t>(Countries[strongest].soldiers - a.soldiers) <= CpuThinking[kCpuInvadeMargin]) {
      int weakest = WeakestEnemyNeighbour(true);
      if (AlliedWithOwnerOf(weakest)) {
        if (C(kCpuAllyInTheWay) == 1) return BreakWith(weakest);
        if (C(kCpuAllyInTheWay) == 0 && AllianceWorthStrong(a.greatKing, Countries[weakest].greatKing) == 0 &&
            !ActingIsPlayers())
          return BreakWith(weakest);
      }
      if (InvasionStep(weakest, true)) return kCpuInvade;
    }
    if (a.gold >= C(kCpuConscriptGold) && a.soldiers < C(kCpuConscriptSoldiers) &&
        ConscriptKeeping(C(kCpuConscriptGoldKept)))
      return kCpuEndTurn;
    if (a.training <= C(kCpuTrainingLimit))
      Training();
    else if (a.development <= C(kCpuDevelopmentLimit) && AffordsLandDevelopment(a))
      LandDevelopment();
    else if (a.security <= C(kCpuSecurityLimit) && AffordsTownInspection(a))
      TownInspection();
    else
      Training();
    return kCpuEndTurn;
  }
  int front = WeakestOwnFrontNeighbour();
  if (front >= 0) {
    const Country& w = Countries[front];
    if (a.gold >= C(kCpuNearTransportGold) || a.food >= C(kCpuNearTransportFood) ||
        a.soldiers >= C(kCpuNearTransportSoldiers) || KingCombat(a) > KingCombat(w)) {
      TransportTo(front, Above(a.gold, C(kCpuNearKeptGold)), Above(a.food, C(kCpuNearKeptFood)),
                  Above(a.soldiers, C(kCpuNearKeptSoldiers)), SwapAgainst(w));
      return kCpuEndTurn;
    }
  } else if (a.gold >= C(kCpuFarTransportGold) || a.food >= C(kCpuFarTransportFood) ||
             a.soldiers >= C(kCpuFarTransportSoldiers)) {
    int far = WeakestOwnFrontCountry();
    int via = far >= 0 ? NearestOwnNeighbourTo(far) : -1;
    if (via >= 0) {
      TransportTo(via, Above(a.gold, C(kCpuFarKeptGold)), Above(a.food, C(kCpuFarKeptFood)),
                  Above(a.soldiers, C(kCpuFarKeptSoldiers)), SwapAgainst(Countries[far]));
      return kCpuEndTurn;
    }
  }
  return StrongCommonSafeRules();
}
