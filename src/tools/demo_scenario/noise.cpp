// Value noise on a hashed lattice with smoothstep interpolation.
#include "tools/demo_scenario/noise.h"

#include <cmath>

// Hashes lattice corners and a seed into fixed values from 0 to 1, which ValueNoise blends between
// and Fbm sums over ever finer cells, so equal inputs give equal pictures.
static float Lattice(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) * (1.0f / 16777215.0f);
}

float ValueNoise(float x, float y, uint32_t seed) {
  // Floor, unlike a plain cast, also works below zero: -0.3 gives cell -1 and offset 0.7.
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fbm(float x, float y, float cell, int octaves, uint32_t seed) {
  float sum = 0, amp = 1, norm = 0, f = 1.0f / cell;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * ValueNoise(x * f, y * f, seed + i * 101);
    norm += amp;
    amp *= 0.5f;
    f *= 2.03f;
  }
  // Dividing by the summed weights, 1.75 for three octaves, keeps the result in 0..1.
  return sum / norm;
}
