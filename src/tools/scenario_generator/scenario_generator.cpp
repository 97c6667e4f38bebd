// Generation of a playable scenario of many countries, for tests and benchmarks.
#include "tools/scenario_generator/scenario_generator.h"

#include <cstdio>

#include "scenario/tables.h"

namespace {

uint32_t g_seed;
uint32_t Next(uint32_t range) {
  g_seed = g_seed * 1103515245u + 12345u;
  return (g_seed >> 8) % range;
}

void AddRoute(Country& c, uint32_t to) {
  for (uint32_t& r : c.routes)
    if (r == kNone) {
      r = to;
      return;
    }
}

}  // namespace

void GenerateScenario(int countries, int greatKings, uint32_t seed) {
  ResetScenario();
  g_seed = seed;
  if (countries > kCountryCount) countries = kCountryCount;
  if (greatKings < 1) greatKings = 1;
  if (greatKings > countries) greatKings = countries;
  for (int g = 1; g <= greatKings; ++g) {
    Character& k = Characters[g];
    std::snprintf(k.name, sizeof k.name, "Great%d", g);
    k.combat = 40 + Next(60);
    k.politics = 40 + Next(60);
    k.leadership = 40 + Next(60);
    k.experience = Next(200);
  }
  for (int i = 0; i < countries; ++i) {
    Country& c = Countries[i];
    int g = 1 + i * greatKings / countries;
    int first = ((g - 1) * countries + greatKings - 1) / greatKings;
    c.greatKing = static_cast<uint32_t>(g);
    c.x = 20 + (i % 10) * 46;
    c.y = 20 + (i / 10) * 46;
    if (i == first) {
      c.king = static_cast<uint32_t>(g);
    } else {
      c.king = static_cast<uint32_t>(100 + i);
      Character& k = Characters[100 + i];
      std::snprintf(k.name, sizeof k.name, "King%d", i);
      k.combat = 10 + Next(90);
      k.politics = 10 + Next(90);
      k.leadership = 10 + Next(90);
      k.experience = Next(100);
    }
    c.gold = 500 + Next(2000);
    c.food = 2000 + Next(8000);
    c.development = 10 + Next(60);
    c.security = 10 + Next(60);
    c.soldiers = 6000 + Next(4000);
    c.training = 20 + Next(60);
    c.regionId = static_cast<uint32_t>(i / 25);
  }
  for (int i = 0; i < countries; ++i) {
    if (i % 10 != 9 && i + 1 < countries) {
      AddRoute(Countries[i], i + 1);
      AddRoute(Countries[i + 1], i);
    }
    if (i + 10 < countries) {
      AddRoute(Countries[i], i + 10);
      AddRoute(Countries[i + 10], i);
    }
  }
  Settings.startYear = 1000;
  Settings.startMonth = 1;
  Settings.capitalFallRule = 1;  // a fallen capital hands over itself only: long games
}
