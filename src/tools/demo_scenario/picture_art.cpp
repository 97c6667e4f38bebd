// The event and battle pictures, in the flat illustrated style of the map:
// layered ridges under a dawn sky, a castle keep and a war banner cut out on
// pure green with hard edges (a keyed copy leaves no green fringe), and a
// battlefield at dusk, dark enough in the middle for the battle screen's
// white captions and figures.
#include "tools/demo_scenario/picture_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gfx/surface.h"
#include "tools/demo_scenario/canvas.h"
#include "tools/demo_scenario/noise.h"

namespace {

const Rgb kKey = {0, 255, 0};
constexpr int kFactor = 3;

bool IsKey(const Rgb& p) { return p.r == 0 && p.g == 255 && p.b == 0; }

// A ridge line across the picture: a silhouette from height(x) down to the bottom.
void Ridge(Canvas* c, float base, float amplitude, float cell, uint32_t seed, Rgb colour, float alpha = 1.0f) {
  std::vector<Pt> pts;
  const float w = static_cast<float>(c->width);
  for (float x = 0; x <= w; x += 2) {
    float n = Fbm(x, 0.5f, cell, 4, seed);
    float peak = std::pow(std::fabs(std::sin(x / cell * 1.7f + seed)), 3.0f) * 0.35f;
    pts.push_back({x, base - amplitude * (n + peak)});
  }
  pts.push_back({w, static_cast<float>(c->height)});
  pts.push_back({0, static_cast<float>(c->height)});
  FillPolygon(c, pts, colour, alpha);
}

// A pine in silhouette: a trunk and tiers of drooping boughs.
void Pine(Canvas* c, float x, float ground, float height, Rgb colour) {
  StrokeLine(c, {x, ground}, {x + height * 0.03f, ground - height}, height * 0.05f, colour);
  for (int i = 0; i < 5; ++i) {
    float y = ground - height * (0.35f + 0.14f * i), span = height * (0.42f - 0.07f * i);
    FillPolygon(
        c, {{x - span, y + height * 0.04f}, {x + height * 0.02f, y - height * 0.1f}, {x + span, y + height * 0.05f}},
        colour);
  }
}

void DawnRidges(Canvas* c) {
  const float w = static_cast<float>(c->width), h = static_cast<float>(c->height);
  FillGradient(c, 0, 0, w, h * 0.62f, RgbOf(0x15203E), RgbOf(0xF0A868));
  FillGradient(c, 0, h * 0.62f, w, h, RgbOf(0xF0A868), RgbOf(0xB86A50));
  for (int i = 6; i >= 1; --i) FillEllipse(c, 330, 168, 30.0f + 14 * i, 30.0f + 14 * i, RgbOf(0xFFD9A0), 0.06f);
  FillEllipse(c, 330, 168, 28, 28, RgbOf(0xFFF1CF));
  // Thin clouds across the sun.
  for (int i = 0; i < 4; ++i) FillEllipse(c, 120.0f + 100 * i, 150.0f + 30 * (i % 2), 70, 5, RgbOf(0xF6C9A0), 0.35f);
  const uint32_t ridgeColours[5] = {0x9AA8C8, 0x7386B0, 0x4F6494, 0x33466E, 0x1C2846};
  for (int i = 0; i < 5; ++i) {
    Ridge(c, 250.0f + 52 * i, 70.0f - 6 * i, 60.0f + 25 * i, 41u + static_cast<uint32_t>(i), RgbOf(ridgeColours[i]));
    // A band of mist in front of each ridge but the nearest.
    if (i < 4) FillRect(c, 0, 246.0f + 52 * i, w, 266.0f + 52 * i, RgbOf(0xF3DCD0), 0.12f);
  }
  for (float x : {18.0f, 52.0f, 86.0f, 430.0f, 468.0f})
    Pine(c, x, h + 4, 150.0f - std::fabs(x - 250) * 0.05f, RgbOf(0x0E1526));
  // Birds over the far ridges.
  for (int i = 0; i < 5; ++i) {
    float bx = 200.0f + 22 * i, by = 120.0f + 9 * (i % 3);
    StrokePolyline(c, {{bx - 6, by - 3}, {bx, by}, {bx + 6, by - 3}}, 1.4f, RgbOf(0x1A2038));
  }
}

void CastleKeep(Canvas* c) {
  const Rgb stone = RgbOf(0x8E8A84), stoneDark = RgbOf(0x5E5A56), wall = RgbOf(0xF4F0E6), wallShade = RgbOf(0xC9C4B8),
            roof = RgbOf(0x3C4A5E), roofEdge = RgbOf(0x26303E), window = RgbOf(0x202428), gold = RgbOf(0xE0B040);
  // The stone base, battered outward.
  FillPolygon(c, {{10, 249}, {210, 249}, {186, 190}, {34, 190}}, stone);
  for (float y = 198; y < 249; y += 9) FillRect(c, 20, y, 200, y + 1.2f, stoneDark);
  // Three storeys, each narrower, under curved eaves.
  struct Storey {
    float x1, x2, y1, y2;
  };
  const Storey storeys[3] = {{40, 180, 150, 190}, {56, 164, 104, 140}, {72, 148, 62, 96}};
  for (int i = 0; i < 3; ++i) {
    const Storey& s = storeys[i];
    FillRect(c, s.x1, s.y1, s.x2, s.y2, wall);
    FillRect(c, s.x2 - (s.x2 - s.x1) * 0.25f, s.y1, s.x2, s.y2, wallShade);
    for (float x = s.x1 + 12; x + 10 < s.x2; x += 24) FillRect(c, x, s.y1 + 10, x + 9, s.y1 + 22, window);
    float over = 22.0f - 3 * i;
    std::vector<Pt> eave = Bezier({s.x1 - over, s.y1 + 2}, {(s.x1 + s.x2) / 2, s.y1 - 10}, {s.x2 + over, s.y1 + 2}, 16);
    std::vector<Pt> top = Bezier({s.x2 - 8, s.y1 - 14}, {(s.x1 + s.x2) / 2, s.y1 - 20}, {s.x1 + 8, s.y1 - 14}, 16);
    eave.insert(eave.end(), top.begin(), top.end());
    FillPolygon(c, eave, roof);
    StrokePolyline(c, Bezier({s.x1 - over, s.y1 + 2}, {(s.x1 + s.x2) / 2, s.y1 - 10}, {s.x2 + over, s.y1 + 2}, 16), 3,
                   roofEdge);
  }
  // The top roof with its gable and the golden roof fish.
  FillPolygon(c, {{60, 64}, {160, 64}, {132, 36}, {88, 36}}, roof);
  FillPolygon(c, {{96, 38}, {124, 38}, {110, 22}}, roofEdge);
  FillEllipse(c, 84, 30, 6, 9, gold), FillEllipse(c, 136, 30, 6, 9, gold);
  FillRect(c, 88, 34, 132, 38, roofEdge);
  // The gate in the base.
  FillRect(c, 96, 214, 124, 249, window);
  FillPolygon(c, {{92, 214}, {128, 214}, {110, 204}}, roofEdge);
}

void WarBanner(Canvas* c, const uint32_t* colours, int count) {
  const Rgb pole = RgbOf(0x4A3222), cloth = RgbOf(0x1E2A5A), edge = RgbOf(0xD8C8A0);
  StrokeLine(c, {18, 6}, {18, 318}, 7, pole);
  StrokeLine(c, {18, 14}, {100, 14}, 5, pole);  // the cross bar the cloth hangs from
  // The cloth, swaying a little in the wind.
  std::vector<Pt> right = Bezier({100, 14}, {110, 150}, {96, 292}, 20);
  std::vector<Pt> clothPts = {{24, 14}};
  clothPts.insert(clothPts.end(), right.begin(), right.end());
  clothPts.push_back({24, 292});
  FillPolygon(c, clothPts, cloth);
  StrokePolyline(c, clothPts, 3, edge);
  StrokeLine(c, {24, 292}, {24, 14}, 3, edge);
  // Ties along the pole.
  for (float y = 40; y < 290; y += 42) FillRect(c, 14, y, 30, y + 6, edge);
  // The seven roundels of the great kings, one under the other.
  for (int i = 0; i < count; ++i) {
    float y = 44.0f + 36 * i, x = 62.0f + 4 * std::sin(i * 0.9f);
    FillEllipse(c, x, y, 14, 14, edge);
    FillEllipse(c, x, y, 11, 11, RgbOf(colours[i]));
  }
}

void Battlefield(Canvas* c) {
  const float w = static_cast<float>(c->width), h = static_cast<float>(c->height);
  FillGradient(c, 0, 0, w, h * 0.55f, RgbOf(0x1A1020), RgbOf(0xA8442A));
  FillEllipse(c, 250, 276, 120, 24, RgbOf(0xE07A3A), 0.35f);  // the setting sun behind the haze
  Ridge(c, 270, 50, 90, 77, RgbOf(0x3A2430));
  Ridge(c, 300, 30, 60, 78, RgbOf(0x2A1C26));
  FillGradient(c, 0, 300, w, h, RgbOf(0x3A3024), RgbOf(0x16120E));
  // Trampled grass.
  ArtRandom rnd{909};
  for (int i = 0; i < 900; ++i) {
    float x = rnd.Range(0, w), y = rnd.Range(304, h);
    float len = 2 + (y - 300) * 0.04f;
    StrokeLine(c, {x, y}, {x + rnd.Range(-1.5f, 1.5f), y - len}, 0.8f, RgbOf(0x4C4230), 0.5f);
  }
  // Two armies' banners on the horizon, left and right.
  const uint32_t sides[2] = {0xC83A30, 0x3460C8};
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 9; ++i) {
      float x = (side == 0 ? 20.0f : 300.0f) + 20 * i + rnd.Range(-4, 4), base = 306 + rnd.Range(-3, 3);
      StrokeLine(c, {x, base}, {x, base - 34}, 1.4f, RgbOf(0x1A1410));
      FillRect(c, x + 1, base - 33, x + 8, base - 14, RgbOf(sides[side]));
    }
  // Smoke drifting across the field.
  for (int i = 0; i < 14; ++i)
    FillEllipse(c, rnd.Range(0, w), rnd.Range(200, 330), rnd.Range(30, 70), rnd.Range(8, 18), RgbOf(0x8A7C78), 0.12f);
  // Darker behind the figures and the numbers of the battle screen.
  FillRect(c, 0, 0, w, h, RgbOf(0x000000), 0.25f);
}

// Cut out on pure green: at least half the samples drawn, or pure green.
void ReduceKeyed(const Canvas& c, Surface* s) {
  const int f = c.factor;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float r = 0, g = 0, b = 0;
      int count = 0;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) {
          const Rgb& p = c.px[static_cast<size_t>(y * f + j) * c.width * f + x * f + i];
          if (IsKey(p)) continue;
          r += p.r, g += p.g, b += p.b, ++count;
        }
      uint8_t* d = PixelAt(s, x, y);
      if (count * 2 < f * f) {
        d[0] = 0, d[1] = 255, d[2] = 0;
        continue;
      }
      d[0] = static_cast<uint8_t>(b / count);
      d[1] = static_cast<uint8_t>(g / count);
      d[2] = static_cast<uint8_t>(r / count);
    }
}

// The great kings' colours, as the scenario gives them (scenario_data.cpp).
const uint32_t kSevenColours[7] = {0xD23A32, 0x2F66D0, 0xE2B22A, 0x2FA65A, 0x8A46B8, 0xE8782A, 0x2AA8B4};

}  // namespace

void DemoPictureSize(int picture, int* width, int* height) {
  switch (picture) {
    case kPicCastle:
      *width = 220, *height = 250;
      break;
    case kPicBanner:
      *width = 110, *height = 320;
      break;
    default:
      *width = 500, *height = 500;
      break;
  }
}

void DrawDemoPicture(Surface* s, int picture) {
  int w, h;
  DemoPictureSize(picture, &w, &h);
  Canvas c;
  switch (picture) {
    case kPicCastle:
      InitCanvas(&c, w, h, kFactor, kKey);
      CastleKeep(&c);
      ReduceKeyed(c, s);
      break;
    case kPicBanner:
      InitCanvas(&c, w, h, kFactor, kKey);
      WarBanner(&c, kSevenColours, 7);
      ReduceKeyed(c, s);
      break;
    default:
      InitCanvas(&c, w, h, kFactor, RgbOf(0));
      DawnRidges(&c);
      ReduceInto(c, s, 0, 0);
      break;
  }
}

void DrawBattleBackground(Surface* s) {
  Canvas c;
  InitCanvas(&c, 500, 500, kFactor, RgbOf(0));
  Battlefield(&c);
  ReduceInto(c, s, 0, 0);
}
