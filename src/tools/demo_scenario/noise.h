// Deterministic value noise and a small random generator for the demo artwork.
#pragma once

#include <cstdint>

// Smooth value noise in 0..1 over a lattice of cell 1; seed picks the field.
float ValueNoise(float x, float y, uint32_t seed);
// Fractal sum of octaves of ValueNoise (0..1), the first octave of the given cell size.
float Fbm(float x, float y, float cell, int octaves, uint32_t seed);

// A generator of its own, so that the artwork does not depend on the game's rand().
struct ArtRandom {
  uint32_t state;
  uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  float Unit() { return (Next() >> 8) * (1.0f / 16777216.0f); }                                      // 0..1
  float Range(float a, float b) { return a + (b - a) * Unit(); }                                     // a..b
  int Int(int a, int b) { return a + static_cast<int>(Next() % static_cast<uint32_t>(b - a + 1)); }  // a..b
};
