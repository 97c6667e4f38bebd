// The game's rules as pure operations over the tables: the domestic commands,
// the forces and days of a battle and its outcome, alliances, and the helpers
// that CPU thinking and events share. Nothing here draws: messages and map
// repaints go through the installed presentation (base/presentation.h).
#pragma once

#include <cstdint>

#include "scenario/tables.h"

// The last message the rules produced (Shift-JIS), shown or not.
extern char RulesMessageText[512];
// Records the message and shows it in the message window.
void RulesMessage(const char* text);
void RulesRedrawMap(uint32_t flags);

// ---- working values of the running game (not saved)
extern uint32_t attackerForce;
extern uint32_t defenderForce;
extern uint32_t battleDay;

// ---- table access with range checks
// The country with that index, or null when the index lies outside the table.
Country* CountryAt(uint32_t index);
// The placed country with that index, or null (unplaced or outside the table):
// a route slot is followed only when this is not null.
Country* RouteCountry(uint32_t slot);
// The character with that id, or null outside 0..999.
Character* CharacterAt(uint32_t id);
// The king of a country: his record, or a zero record when the id lies outside the table.
const Character& KingOf(const Country& c);
// A character's name, or "" for an id outside the table.
const char* CharacterName(uint32_t id);
// The alliance flag of two great kings (0 when either id lies outside the table).
uint8_t Allied(uint32_t a, uint32_t b);
void SetAllied(uint32_t a, uint32_t b, uint8_t value);

inline uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }
inline uint32_t Formula(int i) { return U(Formulas[i]); }
inline uint32_t Maximum(int i) { return U(ParameterMaxima[i]); }
// value × coefficient / 100, unsigned, the product wrapping modulo 2^32.
inline uint32_t Percent(uint32_t value, uint32_t coefficient) { return value * coefficient / 100u; }
// Maximum − value, or 0 when the value already exceeds its maximum.
inline uint32_t Room(uint32_t value, uint32_t maximum) { return value > maximum ? 0 : maximum - value; }
// amount / price, where a price of 0 means "no limit": the caller's room stands instead.
inline uint32_t DivideOrRoom(uint32_t amount, uint32_t price, uint32_t room) {
  return price == 0 ? room : amount / price;
}
inline uint32_t Capped(uint32_t value, uint32_t maximum) { return value > maximum ? maximum : value; }

// The acting country, or null when actingCountry lies outside the table.
Country* ActingCountry();
// The acting country belongs to the player and is not delegated: result messages are shown.
bool PlayerCommandsActing();
// A country is the capital of its great king.
inline bool IsCapital(const Country& c) { return c.king == c.greatKing; }

// Costs of the two commands that have a price (for the "affordable" tests).
uint32_t LandDevelopmentCost(const Country& c);
uint32_t TownInspectionCost(const Country& c);

// ---- command operations on the acting country; 1 when the command took place
int LandDevelopment();
int TownInspection();
int Training();
int Conscript(uint32_t count);
int SellFood(uint32_t amount);
// Moves gold, food and soldiers to selectedCountry, optionally exchanging the two kings.
int Transport(uint32_t gold, uint32_t food, uint32_t soldiers, bool swapKings);

// ---- battle
// attackerForce from the acting country, defenderForce from selectedCountry.
void ComputeForces();
// Damage dealt by a side: formula set 0 (battle) or 4 (defence) over its king and training.
uint32_t SideDamage(const Country& side, int formulaSet);
// The start of the fighting: day 1, the forces computed again and taken out of the two countries.
void BeginBattle();
// One day in which both sides deal damage of formula set 0 or 4.
void FightBattleDay(int formulaSet);
enum BattleOutcome : int {
  kBattleGoesOn = 0,
  kBattleAttackerLost = 1,  // the attacking force is gone
  kBattleConquered = 2,     // the defending force is gone: the target changes hands
  kBattleTooLong = 3,       // maxBattleDays passed: the attacker withdraws
  kBattleRetreat = 4,       // the attacking player withdrew
};
// Tests the day's outcome in the fixed order, applies a conquest (the king's
// death is drawn here) and writes the result message into RulesMessageText
// (without showing it). kBattleGoesOn advances battleDay.
int BattleDayOutcome();
// The attacking player's retreat: the target wins.
void RetreatFromBattle();
// After every battle: the target's invasion ban and the survivors returning home.
void FinishBattle();

// ---- diplomacy
int ProposeAlliance();
int BreakAlliance();

// ---- the terms CPU thinking and alliances use
// Sum of soldiers over the placed countries of a great king (unsigned, wrapping).
uint32_t TotalSoldiers(uint32_t greatKing);
// Some placed country of a has a route to a country of neither a nor b.
bool HasOutsideBorder(uint32_t a, uint32_t b);
int AllianceWorthNormal(uint32_t a, uint32_t b);
int AllianceWorthStrong(uint32_t a, uint32_t b);
// A country of that great king with a route to a country of another great
// king. stopAtEmpty: read the slots only up to the first empty one.
bool IsFrontCountry(uint32_t country, uint32_t greatKing, bool stopAtEmpty);
// Route steps from one country to another through countries of the first
// one's great king (breadth-first, up to 99 steps); 0 when there is no path.
uint32_t OwnRouteDistance(uint32_t from, uint32_t to, bool stopAtEmpty = true);
// OwnRouteDistance(from, to, stopAtEmpty) for every from at once, in
// steps[from], by one search from `to` along the routes backwards.
void OwnRouteDistancesTo(uint32_t to, bool stopAtEmpty, uint32_t steps[kCountryCount]);

// The same answers kept for as long as the map stays as it is: who owns each
// country, which are placed and their routes. The turns of one month ask the
// same questions of the same map. In play only a conquest changes them, and
// it forgets the answers; whatever else changes owners, placement or routes
// (a scenario read, the editor, a saved game loaded, a test) calls
// ForgetMapAnswers(), as the start of every game does.
void ForgetMapAnswers();
// IsFrontCountry(i, the great king of i, stopAtEmpty) for every country i,
// 1 or 0, valid until the next call.
const uint8_t* OwnFrontCountries(bool stopAtEmpty = true);
// OwnRouteDistance(from, to, true) for every from, valid until the next call.
const uint8_t* OwnStepsTo(uint32_t to);
