// The program's one pseudo-random generator. Turn order, battles, CPU
// thinking, events and the factors of encrypted scenarios all draw from it.
#pragma once

#include <cstdint>

// Seeds the 32-bit state (start-up uses the time in seconds; tests and
// hmdtool simulate pass their own seed).
void SeedRandom(uint32_t seed);
// state = state * 214013 + 2531011 (mod 2^32); returns bits 16..30: 0..32767.
// The constants and the bits taken are those of the C library the stored
// games were played with; saved random sequences depend on them.
int Rand();
uint32_t RandomState();
void SetRandomState(uint32_t state);
