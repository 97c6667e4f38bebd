// Small scenarios built in the tests: a fresh scenario with a few placed countries joined by routes.
#pragma once

#include <cstring>
#include <initializer_list>

#include "base/presentation.h"
#include "base/random.h"
#include "game/game_globals.h"
#include "game/rules.h"
#include "scenario/tables.h"

// A new scenario with no placed country, a new game state and no display.
inline void FreshGame() {
  ResetScenario();
  std::memset(&GameState, 0, sizeof GameState);
  GameState.playerGreatKing = kSpectator;
  GameState.lastMonthStarted = 0xFFFFFFFFu;
  GameState.battleWinner = 0xFFFFFFFFu;
  GameState.year = 1;
  GameState.month = 1;
  selectedCountry = 0xFFFFFFFFu;
  SetPresentation(nullptr);
  RulesMessageText[0] = 0;
  SeedRandom(1);
  ForgetMapAnswers();
}

// Places country i, owned by greatKing and governed by king, with the given resources.
inline Country& Place(int i, uint32_t greatKing, uint32_t king, uint32_t soldiers = 0, uint32_t gold = 0,
                      uint32_t food = 0) {
  Country& c = Countries[i];
  c.x = 10 + i;
  ForgetMapAnswers();  // the map changed, as the editor changes it
  c.y = 10;
  c.greatKing = greatKing;
  c.king = king;
  c.soldiers = soldiers;
  c.gold = gold;
  c.food = food;
  return c;
}

// Sets the route slots of country i in order (the rest empty).
inline void Routes(int i, std::initializer_list<uint32_t> to) {
  for (uint32_t& r : Countries[i].routes) r = kNone;
  int n = 0;
  for (uint32_t t : to) Countries[i].routes[n++] = t;
  ForgetMapAnswers();
}

// Routes both ways between a and b (appended to the first empty slots).
inline void Link(int a, int b) {
  auto add = [](int from, int to) {
    for (uint32_t& r : Countries[from].routes)
      if (r == kNone) {
        r = static_cast<uint32_t>(to);
        return;
      }
  };
  add(a, b);
  add(b, a);
  ForgetMapAnswers();
}

inline void Ability(uint32_t id, uint32_t combat, uint32_t politics, uint32_t leadership, uint32_t experience) {
  Characters[id].combat = combat;
  Characters[id].politics = politics;
  Characters[id].leadership = leadership;
  Characters[id].experience = experience;
}
