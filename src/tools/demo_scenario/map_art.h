// The demo continent: terrain, coasts, rivers, mountains and the map frame,
// drawn into a 500x500 surface, with what the country placement needs to know.
#pragma once

#include <vector>

struct Surface;

constexpr int kArtMapSize = 500;

struct MapInfo {
  std::vector<float> elevation;      // 500x500, row by row; below 0 is sea
  std::vector<float> coastDistance;  // distance in pixels to the other side of the coast
  std::vector<unsigned char> river;  // 1 where a river runs
  bool IsLand(int x, int y) const { return elevation[y * kArtMapSize + x] > 0; }
  float Elevation(int x, int y) const { return elevation[y * kArtMapSize + x]; }
  float Coast(int x, int y) const { return coastDistance[y * kArtMapSize + x]; }
};

// Builds the height field and paints the finished map picture into map (500x500).
void DrawContinentMap(Surface* map, MapInfo* info);
