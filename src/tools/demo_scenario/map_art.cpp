// The demo continent. A hand-laid outline of overlapping lobes, roughened by
// fractal noise, gives the coasts; a mountain spine and noise give the height;
// water runs downhill from the highlands along a priority-flood drainage
// tree. The picture is painted at twice the size and reduced for smooth coasts.
#include "tools/demo_scenario/map_art.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "gfx/surface.h"
#include "tools/demo_scenario/canvas.h"
#include "tools/demo_scenario/noise.h"

namespace {

struct Lobe {
  float x, y, rx, ry, weight;
};

// The shape of the continent: a broad northern highland, a central plain, an
// eastern arm curling south, a south-western peninsula and an island.
constexpr Lobe kLobes[] = {
    {210, 150, 150, 95, 1.0f},   // northern highland
    {170, 270, 130, 110, 1.0f},  // central plain
    {330, 230, 110, 90, 1.0f},   // east
    {395, 330, 65, 100, 0.95f},  // eastern arm
    {350, 420, 70, 40, 0.85f},   // its southern tip
    {110, 380, 75, 75, 0.95f},   // south-western peninsula
    {215, 395, 60, 45, 0.8f},    // southern coast
    {430, 110, 45, 35, 0.8f},    // north-eastern island
    {60, 140, 40, 50, 0.7f},     // western cape
};
constexpr Lobe kBays[] = {
    {290, 360, 55, 55, 1.0f},  // the inner sea between the arm and the south coast
    {40, 255, 40, 26, 0.9f},   // a western bay
    {300, 95, 30, 20, 0.6f},   // northern inlet
    {385, 150, 22, 35, 0.9f},  // strait to the island
};
// The mountain spine, from the north-west down to the south.
constexpr Pt kSpine[] = {{95, 120}, {175, 105}, {250, 140}, {290, 200}, {265, 265}, {215, 300}};
constexpr Pt kEastRange[] = {{360, 220}, {395, 280}, {405, 345}};

float SegmentDistance(Pt p, Pt a, Pt b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  t = std::clamp(t, 0.0f, 1.0f);
  float qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
  return std::sqrt(qx * qx + qy * qy);
}

template <size_t N>
float PolylineDistance(Pt p, const Pt (&line)[N]) {
  float d = 1e9f;
  for (size_t i = 0; i + 1 < N; ++i) d = std::min(d, SegmentDistance(p, line[i], line[i + 1]));
  return d;
}

float Height(float x, float y) {
  float shape = -1.0f;
  for (const Lobe& l : kLobes) {
    float dx = (x - l.x) / l.rx, dy = (y - l.y) / l.ry;
    shape = std::max(shape, (1.0f - (dx * dx + dy * dy)) * l.weight);
  }
  for (const Lobe& b : kBays) {
    float dx = (x - b.x) / b.rx, dy = (y - b.y) / b.ry;
    float v = 1.0f - (dx * dx + dy * dy);
    if (v > 0) shape -= v * 1.4f * b.weight;
  }
  float n = Fbm(x, y, 70.0f, 6, 11) - 0.5f;
  float fine = Fbm(x, y, 16.0f, 3, 17) - 0.5f;
  float h = shape * 0.55f + n * 0.5f + fine * 0.12f;
  if (h <= 0) return h;
  Pt p{x, y};
  float ridge = std::exp(-std::pow(PolylineDistance(p, kSpine) / 38.0f, 2.0f));
  ridge = std::max(ridge, 0.8f * std::exp(-std::pow(PolylineDistance(p, kEastRange) / 26.0f, 2.0f)));
  float rough = 1.0f - std::fabs(Fbm(x, y, 40.0f, 4, 29) * 2.0f - 1.0f);  // ridged noise
  return h * 0.5f + ridge * (0.35f + 0.55f * rough) * std::min(1.0f, h * 8.0f);
}

// Distance of every cell to the nearest cell on the other side of the coast
// (two-pass chamfer transform, 1 and 1.414).
void CoastDistances(MapInfo* info) {
  const int n = kArtMapSize;
  info->coastDistance.assign(n * n, 1e6f);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      bool land = info->IsLand(x, y);
      for (int k = 0; k < 4; ++k) {
        int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
        if (nx >= 0 && ny >= 0 && nx < n && ny < n && info->IsLand(nx, ny) != land)
          info->coastDistance[y * n + x] = 0.5f;
      }
    }
  auto relax = [&](int x, int y, int dx, int dy, float w) {
    int nx = x + dx, ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= n || ny >= n) return;
    float& d = info->coastDistance[y * n + x];
    d = std::min(d, info->coastDistance[ny * n + nx] + w);
  };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1), relax(x, y, -1, -1, 1.414f), relax(x, y, 1, -1, 1.414f);
    }
  for (int y = n - 1; y >= 0; --y)
    for (int x = n - 1; x >= 0; --x) {
      relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1), relax(x, y, 1, 1, 1.414f), relax(x, y, -1, 1, 1.414f);
    }
}

// Rivers: a priority flood from the sea gives every land cell a neighbour to
// drain into; sources high in the hills follow that chain down to the sea.
std::vector<std::vector<Pt>> TraceRivers(MapInfo* info) {
  const int n = kArtMapSize;
  std::vector<int> next(n * n, -1);
  std::vector<unsigned char> done(n * n, 0);
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  for (int i = 0; i < n * n; ++i)
    if (!info->IsLand(i % n, i / n)) {
      done[i] = 1;
      if (info->coastDistance[i] < 1.0f) open.push({-1.0f, i});
    }
  while (!open.empty()) {
    auto [h, i] = open.top();
    open.pop();
    int x = i % n, y = i / n;
    for (int k = 0; k < 8; ++k) {
      static const int dx[] = {1, -1, 0, 0, 1, 1, -1, -1}, dy[] = {0, 0, 1, -1, 1, -1, 1, -1};
      int nx = x + dx[k], ny = y + dy[k];
      if (nx < 0 || ny < 0 || nx >= n || ny >= n) continue;
      int j = ny * n + nx;
      if (done[j]) continue;
      done[j] = 1;
      next[j] = i;
      // A small noise term keeps the rivers from running in straight lines over flat land.
      float e = std::max(info->elevation[j], h) + 0.0005f + 0.004f * ValueNoise(nx * 0.2f, ny * 0.2f, 77);
      open.push({e, j});
    }
  }
  info->river.assign(n * n, 0);
  std::vector<std::vector<Pt>> rivers;
  ArtRandom rnd{12345};
  std::vector<Pt> sources;
  for (int tries = 0; tries < 20000 && sources.size() < 16; ++tries) {
    int x = rnd.Int(20, n - 21), y = rnd.Int(20, n - 21);
    float e = info->Elevation(x, y);
    if (e < 0.30f || e > 0.55f) continue;
    bool farEnough = true;
    for (Pt s : sources) farEnough &= (s.x - x) * (s.x - x) + (s.y - y) * (s.y - y) > 48 * 48;
    if (!farEnough) continue;
    sources.push_back({static_cast<float>(x), static_cast<float>(y)});
  }
  for (Pt s : sources) {
    std::vector<Pt> path;
    int i = static_cast<int>(s.y) * n + static_cast<int>(s.x);
    std::vector<int> cells;
    while (i >= 0 && info->IsLand(i % n, i / n)) {
      const int column = i % n, row = i / n;
      path.push_back({static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f});
      cells.push_back(i);
      if (info->river[i]) break;  // joined another river
      i = next[i];
    }
    if (i >= 0 && !info->IsLand(i % n, i / n)) {
      const int column = i % n, row = i / n;
      path.push_back({static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f});
    }
    if (path.size() < 25) continue;
    for (int cell : cells) info->river[cell] = 1;
    // Smooth the staircase of cells into a flowing line.
    for (int pass = 0; pass < 3; ++pass) {
      std::vector<Pt> smooth{path.front()};
      for (size_t k = 1; k + 1 < path.size(); ++k)
        smooth.push_back(
            {(path[k - 1].x + 2 * path[k].x + path[k + 1].x) / 4, (path[k - 1].y + 2 * path[k].y + path[k + 1].y) / 4});
      smooth.push_back(path.back());
      path = smooth;
    }
    rivers.push_back(path);
  }
  return rivers;
}

Rgb LandColour(float x, float y, float e, float coast) {
  const Rgb sand = RgbOf(0xDCCB94), meadow = RgbOf(0x9DBE6A), grass = RgbOf(0x6F9E48), forest = RgbOf(0x47773A),
            hill = RgbOf(0xA8A06A), highland = RgbOf(0x8E7C5C), rock = RgbOf(0x8A8078), snow = RgbOf(0xF4F4F0);
  float moist = Fbm(x, y, 60.0f, 4, 53);
  Rgb c = Mix(meadow, grass, std::clamp((moist - 0.35f) * 2.5f, 0.0f, 1.0f));
  // Drier steppe towards the south-east, cooler greens in the north.
  float dry = std::clamp((x + y - 620.0f) / 200.0f + (0.5f - moist), 0.0f, 1.0f);
  c = Mix(c, RgbOf(0xC2B772), dry * 0.6f);
  c = Mix(c, RgbOf(0x7FA58A), std::clamp((140.0f - y) / 120.0f, 0.0f, 0.35f));
  float woods = Fbm(x, y, 28.0f, 4, 91);
  if (woods > 0.56f && e < 0.42f) c = Mix(c, forest, std::clamp((woods - 0.56f) * 10.0f, 0.0f, 0.85f));
  if (e > 0.30f) c = Mix(c, hill, std::clamp((e - 0.30f) * 8.0f, 0.0f, 1.0f));
  if (e > 0.42f) c = Mix(c, highland, std::clamp((e - 0.42f) * 8.0f, 0.0f, 1.0f));
  if (e > 0.56f) c = Mix(c, rock, std::clamp((e - 0.56f) * 8.0f, 0.0f, 1.0f));
  if (e > 0.70f) c = Mix(c, snow, std::clamp((e - 0.70f) * 10.0f, 0.0f, 1.0f));
  if (coast < 2.5f && e < 0.2f) c = Mix(c, sand, std::clamp((2.5f - coast) / 2.0f, 0.0f, 0.9f));
  return c;
}

Rgb SeaColour(float x, float y, float coast) {
  const Rgb shallow = RgbOf(0x7DB6CF), mid = RgbOf(0x4A86B0), deep = RgbOf(0x27568A);
  float t = std::clamp(coast / 45.0f, 0.0f, 1.0f);
  Rgb c = t < 0.35f ? Mix(shallow, mid, t / 0.35f) : Mix(mid, deep, (t - 0.35f) / 0.65f);
  float ripple = Fbm(x, y, 18.0f, 3, 5);
  return Scale(c, 0.96f + 0.08f * ripple);
}

// A mountain symbol: a peak with a lit west face, a shaded east face and a snow cap.
void DrawMountain(Canvas* c, float x, float y, float size, bool snowy) {
  const Rgb ink = RgbOf(0x3D3126), lit = RgbOf(0xB7A888), shade = RgbOf(0x7C6B55), snow = RgbOf(0xF6F6F2);
  Pt top{x, y - size}, left{x - size * 1.05f, y}, right{x + size * 1.05f, y}, mid{x + size * 0.1f, y};
  FillPolygon(c, {{top.x, top.y - 0.9f}, {left.x - 1.0f, left.y + 0.6f}, {right.x + 1.0f, right.y + 0.6f}}, ink);
  FillPolygon(c, {top, left, mid}, lit);
  FillPolygon(c, {top, mid, right}, shade);
  if (snowy) {
    FillPolygon(c,
                {top,
                 {x - size * 0.36f, y - size * 0.66f},
                 {x - size * 0.1f, y - size * 0.58f},
                 {x + size * 0.05f, y - size * 0.7f},
                 {x + size * 0.34f, y - size * 0.64f}},
                snow);
  }
}

void DrawTree(Canvas* c, float x, float y) {
  const Rgb ink = RgbOf(0x22401E), leaf = RgbOf(0x3B6E30), light = RgbOf(0x5E9448);
  FillEllipse(c, x, y, 2.3f, 2.0f, ink);
  FillEllipse(c, x, y - 0.2f, 1.8f, 1.5f, leaf);
  FillEllipse(c, x - 0.6f, y - 0.7f, 0.8f, 0.6f, light);
}

void DrawCompass(Canvas* c, float cx, float cy, float r) {
  const Rgb ink = RgbOf(0x2E2418), paper = RgbOf(0xEFE3C2), gold = RgbOf(0xC9A552), red = RgbOf(0xA23228);
  FillEllipse(c, cx, cy, r * 0.62f, r * 0.62f, ink, 0.5f);
  FillEllipse(c, cx, cy, r * 0.55f, r * 0.55f, paper, 0.35f);
  for (int k = 0; k < 8; ++k) {
    float a = k * 0.785398f - 1.5708f;
    float len = (k % 2 == 0) ? r : r * 0.55f, w = r * 0.16f;
    Pt tip{cx + std::cos(a) * len, cy + std::sin(a) * len};
    Pt l{cx + std::cos(a - 1.5708f) * w, cy + std::sin(a - 1.5708f) * w};
    Pt rr{cx + std::cos(a + 1.5708f) * w, cy + std::sin(a + 1.5708f) * w};
    Rgb col = k == 0 ? red : (k % 2 == 0 ? gold : paper);
    FillPolygon(c, {{tip.x, tip.y}, {l.x, l.y}, {rr.x, rr.y}}, ink);
    Pt tip2{cx + std::cos(a) * (len - 1.2f), cy + std::sin(a) * (len - 1.2f)};
    FillPolygon(c, {tip2, {cx, cy}, {(l.x + cx) / 2 + (l.x - cx) * 0.3f, (l.y + cy) / 2 + (l.y - cy) * 0.3f}}, col);
    FillPolygon(c, {tip2, {cx, cy}, {(rr.x + cx) / 2 + (rr.x - cx) * 0.3f, (rr.y + cy) / 2 + (rr.y - cy) * 0.3f}},
                Scale(col, 0.75f));
  }
  FillEllipse(c, cx, cy, r * 0.1f, r * 0.1f, ink);
  // The north mark: a small "N" made of three strokes above the needle.
  float ny = cy - r - 6.5f;
  StrokePolyline(c, {{cx - 2.2f, ny + 3}, {cx - 2.2f, ny - 3}, {cx + 2.2f, ny + 3}, {cx + 2.2f, ny - 3}}, 1.2f, ink);
}

}  // namespace

void DrawContinentMap(Surface* map, MapInfo* info) {
  const int n = kArtMapSize;
  info->elevation.resize(n * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Keep a sea margin all round so that the map reads as one continent.
      float edge = std::min(std::min(x, y), std::min(n - 1 - x, n - 1 - y));
      float h = Height(x + 0.5f, y + 0.5f);
      if (edge < 30) h -= (30 - edge) / 30.0f * 0.4f;
      info->elevation[y * n + x] = h;
    }
  CoastDistances(info);
  std::vector<std::vector<Pt>> rivers = TraceRivers(info);

  Canvas c;
  const int f = 2;
  InitCanvas(&c, n, n, f, RgbOf(0));
  auto elevationAt = [&](float x, float y) {  // bilinear, in map pixels
    x = std::clamp(x - 0.5f, 0.0f, n - 1.001f), y = std::clamp(y - 0.5f, 0.0f, n - 1.001f);
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    float tx = x - ix, ty = y - iy;
    const float* e = info->elevation.data();
    float a = e[iy * n + ix], b = e[iy * n + ix + 1], cc = e[(iy + 1) * n + ix], d = e[(iy + 1) * n + ix + 1];
    return a + (b - a) * tx + (cc - a) * ty + (a - b - cc + d) * tx * ty;
  };
  for (int sy = 0; sy < n * f; ++sy)
    for (int sx = 0; sx < n * f; ++sx) {
      float x = (sx + 0.5f) / f, y = (sy + 0.5f) / f;
      float e = elevationAt(x, y);
      float coast = info->Coast(std::min(n - 1, static_cast<int>(x)), std::min(n - 1, static_cast<int>(y)));
      Rgb col;
      if (e > 0) {
        col = LandColour(x, y, e, coast);
        // Light from the north-west.
        float gx = elevationAt(x + 1, y) - elevationAt(x - 1, y), gy = elevationAt(x, y + 1) - elevationAt(x, y - 1);
        float shade = std::clamp(1.0f - (gx + gy) * 9.0f, 0.7f, 1.25f);
        col = Scale(col, shade);
        if (e < 0.012f) col = Mix(col, RgbOf(0x4A3B28), 0.7f);  // the coast line
      } else {
        col = SeaColour(x, y, coast);
        // Two soft contour lines follow the coast out to sea.
        for (float ring : {4.0f, 10.0f}) {
          float d = std::fabs(coast - ring);
          if (d < 0.8f) col = Mix(col, RgbOf(0xBFE0EE), (0.8f - d) / 0.8f * (ring < 5 ? 0.45f : 0.25f));
        }
        if (e > -0.01f) col = Mix(col, RgbOf(0x4A3B28), 0.55f);
      }
      Sample(&c, sx, sy) = col;
    }

  // Rivers widen on their way down.
  const Rgb water = RgbOf(0x3F78AE), bank = RgbOf(0x2F5574);
  for (const auto& r : rivers) {
    for (size_t k = 0; k + 1 < r.size(); ++k) {
      float w = 1.0f + 1.8f * std::min(1.0f, static_cast<float>(k) / 120.0f);
      StrokeLine(&c, r[k], r[k + 1], w + 0.9f, bank, 0.5f);
    }
    for (size_t k = 0; k + 1 < r.size(); ++k) {
      float w = 1.0f + 1.8f * std::min(1.0f, static_cast<float>(k) / 120.0f);
      StrokeLine(&c, r[k], r[k + 1], w, water);
    }
  }

  // Mountain and tree symbols on a jittered grid, back to front.
  ArtRandom rnd{4242};
  for (int gy = 8; gy < n - 8; gy += 11)
    for (int gx = 8 + (gy / 11 % 2) * 8; gx < n - 8; gx += 16) {
      float x = gx + rnd.Range(-4, 4), y = gy + rnd.Range(-3, 3);
      int ix = static_cast<int>(x), iy = static_cast<int>(y);
      float e = info->Elevation(ix, iy);
      float gate = ValueNoise(x / 9.0f, y / 9.0f, 313);
      if (e > 0.5f && gate > 0.38f && info->Coast(ix, iy) > 4 && !info->river[iy * n + ix]) {
        float size = 4.5f + std::min(4.5f, (e - 0.5f) * 22.0f) + rnd.Range(0, 1.5f);
        DrawMountain(&c, x, y + size * 0.4f, size, e > 0.66f);
      }
    }
  for (int gy = 5; gy < n - 5; gy += 5)
    for (int gx = 5 + (gy / 5 % 2) * 3; gx < n - 5; gx += 6) {
      float x = gx + rnd.Range(-1.5f, 1.5f), y = gy + rnd.Range(-1.5f, 1.5f);
      int ix = static_cast<int>(x), iy = static_cast<int>(y);
      float e = info->Elevation(ix, iy);
      float woods = Fbm(x, y, 28.0f, 4, 91);
      if (e > 0.03f && e < 0.40f && woods > 0.6f && info->Coast(ix, iy) > 3 && !info->river[iy * n + ix])
        DrawTree(&c, x, y);
    }

  // A compass rose in the open sea of the south-west, and the frame.
  DrawCompass(&c, 52, 450, 24);
  const Rgb frameDark = RgbOf(0x3A2A1A), frameGold = RgbOf(0xC9A85E);
  FillRect(&c, 0, 0, n, 4, frameDark), FillRect(&c, 0, n - 4, n, n, frameDark);
  FillRect(&c, 0, 0, 4, n, frameDark), FillRect(&c, n - 4, 0, n, n, frameDark);
  FillRect(&c, 4, 4, n - 4, 5, frameGold), FillRect(&c, 4, n - 5, n - 4, n - 4, frameGold);
  FillRect(&c, 4, 4, 5, n - 4, frameGold), FillRect(&c, n - 5, 4, n - 4, n - 4, frameGold);
  ReduceInto(c, map, 0, 0);
}
