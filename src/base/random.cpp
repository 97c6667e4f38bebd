// Linear congruential generator with the C library's constants.
#include "base/random.h"

namespace {
uint32_t g_state = 1;
}

void SeedRandom(uint32_t seed) { g_state = seed; }

int Rand() {
  g_state = g_state * 214013u + 2531011u;  // wraps modulo 2^32 by design
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}

uint32_t RandomState() { return g_state; }
void SetRandomState(uint32_t state) { g_state = state; }
