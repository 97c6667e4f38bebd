// CPU thinking: the weak, normal and strong procedures that choose one action for the acting country.
#pragma once

#include <cstdint>

#include "game/play_states.h"

// Sub-states the procedures return (those of the turn loop).
constexpr uint32_t kCpuEndTurn = kPlayTurnEnd;            // turn over, no wait
constexpr uint32_t kCpuConfirmThenEnd = kPlayCpuConfirm;  // turn over after a "確認" wait (an alliance was broken)
constexpr uint32_t kCpuInvade = kPlayBattle;              // battle against selectedCountry, food already paid

uint32_t WeakCpuTurn();
uint32_t NormalCpuTurn();
uint32_t StrongCpuTurn();

// The neighbour searches of the acting country, exposed for tests. Each returns
// a country index or -1. attackableOnly: only neighbours with invasionBan 0.
int WeakestEnemyNeighbour(bool attackableOnly);
int StrongestEnemyNeighbour(bool attackableOnly);
int WeakestOwnFrontNeighbour();
// The two searches toward a distant front (route slots read up to the first
// empty slot): the own front country with the fewest soldiers on the map, and
// the acting country's own neighbour nearest to it.
int WeakestOwnFrontCountry();
int NearestOwnNeighbourTo(uint32_t front);
