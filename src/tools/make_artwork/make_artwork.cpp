// Generator of the built-in pictures: the default skin (resource 102), the
// title (104) and loading (105) pictures as 24-bit BMP, and the window icon
// in 48, 32, 24 and 16 pixels as PNG, all into the folder given on the
// command line (the build runs it into build/<preset>/generated/artwork/). Everything is drawn here from shapes,
// patterns and the program's own text rasteriser; nothing is read from disk.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "gfx/surface.h"
#include "gfx/text.h"

namespace {

// ------------------------------------------------------------ colours

struct Rgb {
  float r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(uint32_t c) { return {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f}; }
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }

// One palette for every picture: indigo lacquer, gold leaf, vermilion, washi.
namespace pal {
constexpr Rgb kNight = Hex(0x0C1126);
constexpr Rgb kIndigoDeep = Hex(0x141B36);
constexpr Rgb kIndigo = Hex(0x1F2A52);
constexpr Rgb kIndigoLight = Hex(0x34457E);
constexpr Rgb kGoldDark = Hex(0x7A5A1E);
constexpr Rgb kGold = Hex(0xC9A04A);
constexpr Rgb kGoldLight = Hex(0xF1D88E);
constexpr Rgb kVermilion = Hex(0xC23B22);
constexpr Rgb kVermilionLight = Hex(0xE8643A);
constexpr Rgb kWashi = Hex(0xF3EAD3);
constexpr Rgb kAmber = Hex(0xE9A45B);
constexpr Rgb kDusk = Hex(0x6B4E78);
}  // namespace pal

// ------------------------------------------------------------ images and masks

struct Image {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  Image(int width, int height, Rgb fill = {}) : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}
  Rgb& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
  void Blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
    Rgb& d = at(x, y);
    d = Mix(d, c, std::min(a, 1.0f));
  }
};

struct Mask {
  int w = 0, h = 0;
  std::vector<float> a;
  Mask(int width = 0, int height = 0) : w(width), h(height), a(static_cast<size_t>(width) * height, 0.0f) {}
  float get(int x, int y) const {
    return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : a[static_cast<size_t>(y) * w + x];
  }
  float& at(int x, int y) { return a[static_cast<size_t>(y) * w + x]; }
};

// Paints colour(x, y) through the mask placed at (ox, oy).
void Paint(Image& img, const Mask& m, int ox, int oy, const std::function<Rgb(int, int)>& colour, float opacity = 1) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float a = m.a[static_cast<size_t>(y) * m.w + x];
      if (a > 0) img.Blend(ox + x, oy + y, colour(ox + x, oy + y), a * opacity);
    }
}
void Paint(Image& img, const Mask& m, int ox, int oy, Rgb c, float opacity = 1) {
  Paint(
      img, m, ox, oy, [c](int, int) { return c; }, opacity);
}

// The coverage of a Shift-JIS text drawn by the program's smooth text
// routine, with a margin of `pad` pixels on every side.
Mask TextMask(const char* text, int cellW, int cellH, bool bold, int pad) {
  int n = static_cast<int>(std::strlen(text));
  Surface s;
  CreateSurface(&s, n * cellW + 2 * pad, cellH + 2 * pad, 24);
  DrawShape(&s, 0, 0, s.width - 1, s.height - 1, 0xFFFFFF, kShapeFill);
  DrawSmoothText(&s, text, pad, pad, 0x000000, kTextPlain, cellW, cellH, 0, bold ? 700 : 0, "");
  Mask m(s.width, s.height);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) m.at(x, y) = 1.0f - PixelAt(&s, x, y)[1] / 255.0f;
  DestroySurface(&s);
  return m;
}

// Grows the mask by radius r (the outline of text).
Mask Dilate(const Mask& m, float r) {
  Mask out(m.w, m.h);
  int ri = static_cast<int>(std::ceil(r));
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float best = 0;
      for (int dy = -ri; dy <= ri; ++dy)
        for (int dx = -ri; dx <= ri; ++dx) {
          float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
          float w = std::clamp(r + 0.5f - d, 0.0f, 1.0f);
          if (w > 0) best = std::max(best, m.get(x + dx, y + dy) * w);
        }
      out.at(x, y) = best;
    }
  return out;
}

// Three box blurs of radius r approximate a gaussian (glows and shadows).
Mask Blur(const Mask& m, int r) {
  Mask cur = m;
  for (int pass = 0; pass < 3; ++pass) {
    Mask tmp(m.w, m.h), out(m.w, m.h);
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) {
        float s = 0;
        for (int k = -r; k <= r; ++k) s += cur.get(x + k, y);
        tmp.at(x, y) = s / (2 * r + 1);
      }
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) {
        float s = 0;
        for (int k = -r; k <= r; ++k) s += tmp.get(x, y + k);
        out.at(x, y) = s / (2 * r + 1);
      }
    cur = out;
  }
  return cur;
}

// A rounded rectangle w x h with radius rad, anti-aliased, inset by `inset`.
Mask RoundRect(int w, int h, float rad, float inset = 0) {
  Mask m(w, h);
  float x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float cx = std::clamp(px, x0 + rad, x1 - rad), cy = std::clamp(py, y0 + rad, y1 - rad);
      float d = std::hypot(px - cx, py - cy) - rad;
      if (px < x0 || px > x1 || py < y0 || py > y1) d = std::max(d, 0.5f);
      m.at(x, y) = std::clamp(0.5f - d, 0.0f, 1.0f);
    }
  return m;
}

Mask Subtract(Mask a, const Mask& b) {
  for (size_t i = 0; i < a.a.size(); ++i) a.a[i] = std::max(0.0f, a.a[i] - b.a[i]);
  return a;
}

// A filled polygon, 4 x 4 supersampled.
Mask Polygon(int w, int h, const std::vector<std::pair<float, float>>& pts) {
  Mask m(w, h);
  for (int y = 0; y < h; ++y)
    for (int sy = 0; sy < 4; ++sy) {
      float fy = y + (sy + 0.5f) / 4;
      std::vector<float> xs;
      for (size_t i = 0; i < pts.size(); ++i) {
        auto [ax, ay] = pts[i];
        auto [bx, by] = pts[(i + 1) % pts.size()];
        if ((ay <= fy && by > fy) || (by <= fy && ay > fy)) xs.push_back(ax + (fy - ay) / (by - ay) * (bx - ax));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t i = 0; i + 1 < xs.size(); i += 2)
        for (int x = std::max(0, static_cast<int>(xs[i])); x < std::min(w, static_cast<int>(xs[i + 1]) + 1); ++x)
          for (int sx = 0; sx < 4; ++sx) {
            float fx = x + (sx + 0.5f) / 4;
            if (fx >= xs[i] && fx < xs[i + 1]) m.at(x, y) += 1.0f / 16;
          }
    }
  return m;
}

// ------------------------------------------------------------ noise and patterns

float Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFFFF) / 16777215.0f;
}

float ValueNoise(float x, float y, int seed) {
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  float fx = x - xi, fy = y - yi;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed), c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
  return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

float Fbm(float x, float y, int seed, int octaves = 5) {
  float s = 0, amp = 0.5f, f = 1;
  for (int i = 0; i < octaves; ++i, amp *= 0.5f, f *= 2) s += amp * ValueNoise(x * f, y * f, seed + i * 17);
  return s;
}

// Seigaiha (overlapping waves): the strength of a ring line at (x, y) for
// circles of radius R, 0..1.
float Seigaiha(float x, float y, float R) {
  float best = -1, bestD = 0;
  int row0 = static_cast<int>(std::floor(y / (R / 2))) - 1;
  for (int row = row0; row <= row0 + 3; ++row) {
    float cy = row * (R / 2);
    float off = (row & 1) ? R : 0;
    int i0 = static_cast<int>(std::floor((x - off) / (2 * R)));
    for (int i = i0 - 1; i <= i0 + 1; ++i) {
      float cx = i * 2 * R + off;
      float d = std::hypot(x - cx, y - cy);
      if (d < R && cy > best) best = cy, bestD = d;
    }
  }
  if (best < -0.5f && bestD == 0) return 0;
  float ring = std::fmod(bestD, R / 4) / (R / 4);
  float dist = std::min(ring, 1 - ring) * (R / 4);
  return std::clamp(1.2f - dist, 0.0f, 1.0f);
}

// ------------------------------------------------------------ output

void ToSurface(const Image& img, Surface* s) {
  CreateSurface(s, img.w, img.h, 24);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const Rgb& c = img.px[static_cast<size_t>(y) * img.w + x];
      uint8_t* p = PixelAt(s, x, y);
      p[0] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
      p[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
      p[2] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
    }
}

bool WriteBmp(const Image& img, const std::string& path) {
  Surface s;
  ToSurface(img, &s);
  int ok = SaveBmpFile(&s, path.c_str());
  DestroySurface(&s);
  return ok == 1;
}

void PutBe32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 3; i >= 0; --i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutBe32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBe32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// An RGBA PNG (8 bits per channel, no interlace).
bool WritePng(const Image& img, const Mask& alpha, const std::string& path) {
  std::vector<uint8_t> raw;
  for (int y = 0; y < img.h; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < img.w; ++x) {
      Rgb c = img.px[static_cast<size_t>(y) * img.w + x];
      raw.push_back(static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255)));
      raw.push_back(static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255)));
      raw.push_back(static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255)));
      raw.push_back(static_cast<uint8_t>(std::lround(std::clamp(alpha.get(x, y), 0.0f, 1.0f) * 255)));
    }
  }
  uLongf zsize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> z(zsize);
  if (compress2(z.data(), &zsize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
  z.resize(zsize);
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  PutBe32(ihdr, static_cast<uint32_t>(img.w));
  PutBe32(ihdr, static_cast<uint32_t>(img.h));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  Chunk(out, "IHDR", ihdr);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

// Area-averaging reduction of an image (and its alpha) by an integer factor.
void Reduce(const Image& big, const Mask& bigAlpha, int k, Image* out, Mask* alpha) {
  *out = Image(big.w / k, big.h / k);
  *alpha = Mask(big.w / k, big.h / k);
  for (int y = 0; y < out->h; ++y)
    for (int x = 0; x < out->w; ++x) {
      Rgb s{};
      float as = 0;
      for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx) {
          float a = bigAlpha.get(x * k + dx, y * k + dy);
          Rgb c = big.px[static_cast<size_t>(y * k + dy) * big.w + x * k + dx];
          s.r += c.r * a, s.g += c.g * a, s.b += c.b * a;
          as += a;
        }
      alpha->at(x, y) = as / (k * k);
      out->at(x, y) = as > 0 ? Scale(s, 1.0f / as) : Rgb{};
    }
}

// ------------------------------------------------------------ shared pieces

// A vertical gradient through the stops (position 0..1, colour).
Rgb Gradient(float t, const std::vector<std::pair<float, Rgb>>& stops) {
  if (t <= stops.front().first) return stops.front().second;
  for (size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].first) {
      float u = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
      return Mix(stops[i - 1].second, stops[i].second, u);
    }
  return stops.back().second;
}

// The lacquer background: deep indigo with faint waves and a little grain.
void Lacquer(Image& img, int x0, int y0, int x1, int y1, Rgb top, Rgb bottom, float waves) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float t = y1 > y0 ? static_cast<float>(y - y0) / (y1 - y0) : 0;
      Rgb c = Mix(top, bottom, t);
      float wave = Seigaiha(static_cast<float>(x), static_cast<float>(y), 26) * waves;
      float grain = (Hash(x, y, 7) - 0.5f) * 0.015f;
      c = Mix(c, pal::kIndigoLight, wave);
      c.r += grain, c.g += grain, c.b += grain;
      img.at(x, y) = c;
    }
}

// A gold frame of `width` pixels just outside the inclusive rectangle
// (x1, y1)-(x2, y2): dark edge, bright middle, dark edge.
void GoldFrame(Image& img, int x1, int y1, int x2, int y2, int width) {
  for (int k = 1; k <= width; ++k) {
    Rgb c = k == 1 || k == width ? pal::kGoldDark : (k == 2 ? pal::kGoldLight : pal::kGold);
    for (int x = x1 - k; x <= x2 + k; ++x) img.Blend(x, y1 - k, c, 1), img.Blend(x, y2 + k, c, 1);
    for (int y = y1 - k; y <= y2 + k; ++y) img.Blend(x1 - k, y, c, 1), img.Blend(x2 + k, y, c, 1);
  }
}

// Text with a gold gradient, a dark outline and a soft glow, centred on cx.
void GoldTitle(Image& img, const char* text, int cellW, int cellH, int cx, int y, float outline, Rgb glow,
               float glowStrength) {
  const int pad = 24;
  Mask m = TextMask(text, cellW, cellH, true, pad);
  int ox = cx - m.w / 2, oy = y - pad;
  Mask edge = Dilate(m, outline);
  Mask halo = Blur(Dilate(m, outline + 2), 7);
  Paint(img, halo, ox, oy, glow, glowStrength);
  Mask shadow = Blur(edge, 2);
  Paint(img, shadow, ox + 3, oy + 4, pal::kNight, 0.8f);
  Paint(img, edge, ox, oy, Hex(0x2A1808));
  Paint(
      img, m, ox, oy,
      [&](int, int py) {
        float t = std::clamp(static_cast<float>(py - y) / cellH, 0.0f, 1.0f);
        return Gradient(t,
                        {{0.0f, Hex(0xFFF6D2)}, {0.45f, pal::kGoldLight}, {0.55f, pal::kGold}, {1.0f, Hex(0xA87B2C)}});
      },
      1);
}

// Plain light text with a dark soft shadow, centred on cx (left-aligned when
// cx < 0, at -cx).
void Caption(Image& img, const char* text, int cellW, int cellH, int cx, int y, Rgb colour, bool bold) {
  const int pad = 6;
  Mask m = TextMask(text, cellW, cellH, bold, pad);
  int ox = cx >= 0 ? cx - m.w / 2 : -cx - pad, oy = y - pad;
  Paint(img, Blur(Dilate(m, 1.2f), 1), ox + 1, oy + 2, pal::kNight, 0.85f);
  Paint(img, m, ox, oy, colour);
}

// ------------------------------------------------------------ the skin

// Button face: rounded lacquer with a gold rim. selected: gold leaf face.
void DrawButton(Image& img, int x0, int y0, int w, int h, bool selected) {
  Mask outer = RoundRect(w, h, 9, 2), rim = Subtract(outer, RoundRect(w, h, 7, 4));
  Mask inner = RoundRect(w, h, 7, 4);
  Paint(img, Blur(outer, 1), x0 + 1, y0 + 2, pal::kNight, 0.6f);
  Paint(img, outer, x0, y0, pal::kGoldDark);
  Paint(
      img, inner, x0, y0,
      [&](int, int py) {
        float t = static_cast<float>(py - y0) / h;
        if (selected)
          return Gradient(
              t, {{0.0f, Hex(0xFFF3CC)}, {0.5f, Hex(0xF0D488)}, {0.52f, Hex(0xE2BD62)}, {1.0f, Hex(0xC99A3E)}});
        return Gradient(t,
                        {{0.0f, Hex(0x3A4C88)}, {0.5f, Hex(0x27366A)}, {0.52f, Hex(0x1E2A56)}, {1.0f, Hex(0x18214A)}});
      },
      1);
  Paint(
      img, rim, x0, y0,
      [&](int, int py) {
        float t = static_cast<float>(py - y0) / h;
        return Mix(pal::kGoldLight, pal::kGold, t);
      },
      1);
  // A fine highlight under the top rim.
  for (int x = x0 + 10; x < x0 + w - 10; ++x) img.Blend(x, y0 + 5, selected ? Hex(0xFFFFFF) : pal::kIndigoLight, 0.6f);
}

// An arrow button of the slider, 15 x 30, pointing left or right.
void DrawArrowButton(Image& img, int x0, int y0, bool right, bool selected) {
  const int w = 15, h = 30;
  Mask face = RoundRect(w, h, 4, 0.5f), inner = RoundRect(w, h, 3, 1.5f);
  Paint(img, face, x0, y0, pal::kGoldDark);
  Paint(
      img, inner, x0, y0,
      [&](int, int py) {
        float t = static_cast<float>(py - y0) / h;
        return selected ? Mix(Hex(0xFFF0C0), Hex(0xD9B055), t) : Mix(Hex(0x3A4C88), Hex(0x1A2450), t);
      },
      1);
  float cx = w / 2.0f, cy = h / 2.0f;
  std::vector<std::pair<float, float>> tri =
      right ? std::vector<std::pair<float, float>>{{cx - 3, cy - 6}, {cx + 4, cy}, {cx - 3, cy + 6}}
            : std::vector<std::pair<float, float>>{{cx + 3, cy - 6}, {cx - 4, cy}, {cx + 3, cy + 6}};
  Mask arrow = Polygon(w, h, tri);
  Paint(img, arrow, x0, y0, selected ? pal::kVermilion : pal::kGoldLight);
}

Image MakeSkin() {
  Image img(800, 650);
  Lacquer(img, 0, 0, 799, 649, pal::kIndigo, pal::kIndigoDeep, 0.22f);
  // Outer border of the whole frame.
  for (int k = 0; k < 3; ++k) {
    Rgb c = k == 1 ? pal::kGold : pal::kGoldDark;
    for (int x = k; x < 800 - k; ++x) img.at(x, k) = c, img.at(x, 599 - k) = c;
    for (int y = k; y < 600 - k; ++y) img.at(k, y) = c, img.at(799 - k, y) = c;
  }
  // Map area: a dark recess (the map covers it).
  Lacquer(img, 5, 5, 505, 505, Hex(0x070A16), Hex(0x0B1022), 0.0f);
  GoldFrame(img, 5, 5, 505, 505, 3);
  // Information area.
  Lacquer(img, 515, 5, 794, 299, Hex(0x1B2549), Hex(0x111832), 0.10f);
  GoldFrame(img, 515, 5, 794, 299, 2);
  // Choice panel: darker, with the eight cells faintly marked.
  Lacquer(img, 515, 305, 794, 504, Hex(0x10162E), Hex(0x0C1126), 0.06f);
  GoldFrame(img, 515, 305, 794, 504, 2);
  for (int i = 0; i < 8; ++i) {
    int cx = 515 + 140 * (i % 2), cy = 305 + 50 * (i / 2);
    Mask cell = Subtract(RoundRect(140, 50, 9, 3), RoundRect(140, 50, 8, 4));
    Paint(img, cell, cx, cy, pal::kIndigoLight, 0.35f);
  }
  // Message window.
  Lacquer(img, 5, 515, 794, 599, Hex(0x18214A), Hex(0x0F1530), 0.08f);
  GoldFrame(img, 5, 515, 794, 599, 3);
  // Small ornaments between the regions: gold studs on the dividers.
  for (auto [sx, sy] : {std::pair{510, 5}, std::pair{510, 505}, std::pair{510, 302}, std::pair{797, 302},
                        std::pair{5, 510}, std::pair{505, 510}, std::pair{794, 510}, std::pair{255, 510}}) {
    Mask stud = RoundRect(7, 7, 3.5f);
    Paint(img, stud, sx - 3, sy - 3, pal::kGoldLight);
  }

  // ---- the lower strip: widget parts on a plain dark ground.
  Lacquer(img, 0, 600, 799, 649, pal::kIndigoDeep, pal::kIndigoDeep, 0.0f);
  DrawButton(img, 0, 600, 140, 50, false);
  DrawButton(img, 140, 600, 140, 50, true);
  // The slider: one long lacquer plate with the caption at the left, the
  // arrows, the groove and the value box.
  DrawButton(img, 280, 600, 280, 50, false);
  {
    int gx0 = 280 + 90, gx1 = 280 + 189, gy0 = 600 + 20, gy1 = 600 + 29;
    for (int y = gy0; y <= gy1; ++y)
      for (int x = gx0; x <= gx1; ++x) {
        bool edge = y == gy0 || y == gy1;
        img.at(x, y) = edge ? pal::kGoldDark : Mix(Hex(0x05070F), Hex(0x161E3C), static_cast<float>(y - gy0) / 9);
      }
    for (int x = gx0; x <= gx1; x += 10)
      img.Blend(x, gy1 + 3, pal::kGold, 0.7f), img.Blend(x, gy1 + 4, pal::kGold, 0.7f);
    // Value box at the right end.
    Mask box = RoundRect(70, 32, 4);
    Paint(img, box, 280 + 207, 600 + 9, Hex(0x080B18), 0.85f);
    Paint(img, Subtract(RoundRect(70, 32, 4), RoundRect(70, 32, 3, 1)), 280 + 207, 600 + 9, pal::kGoldDark);
  }
  DrawArrowButton(img, 355, 610, false, false);
  DrawArrowButton(img, 470, 610, true, false);
  // Selected arrows on the same ground as the normal ones, so either can be
  // copied over the slider.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 15; ++x) img.at(569 + x, 600 + y) = img.at(355 + x, 610 + y);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 15; ++x) img.at(584 + x, 600 + y) = img.at(470 + x, 610 + y);
  DrawArrowButton(img, 569, 600, false, true);
  DrawArrowButton(img, 584, 600, true, true);
  // The knob: a gold bar 9 x 38 with a bevel and a centre notch.
  for (int y = 0; y < 38; ++y)
    for (int x = 0; x < 9; ++x) {
      Rgb c = Mix(pal::kGoldLight, pal::kGold, static_cast<float>(x) / 8);
      if (x == 0 || y == 0) c = Hex(0xFFF4CF);
      if (x == 8 || y == 37) c = pal::kGoldDark;
      if (y >= 16 && y <= 21 && x >= 2 && x <= 6) c = y % 2 ? pal::kGoldDark : pal::kGold;
      img.at(560 + x, 600 + y) = c;
    }
  return img;
}

// ------------------------------------------------------------ title and loading

// Dusk sky, a setting sun, layered mountains and bands of haze.
void Landscape(Image& img, float sunX, float sunY, float sunR, bool calm) {
  const int w = img.w, h = img.h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float t = static_cast<float>(y) / h;
      Rgb c = Gradient(t, {{0.0f, Hex(0x0A1030)},
                           {0.35f, Hex(0x1F2A5C)},
                           {0.55f, pal::kDusk},
                           {0.72f, pal::kAmber},
                           {1.0f, pal::kAmber}});
      float d = std::hypot(x - sunX, y - sunY);
      c = Mix(c, pal::kAmber, std::clamp(1.0f - d / (sunR * 3.2f), 0.0f, 1.0f) * 0.45f);
      // A few stars in the upper sky.
      if (t < 0.4f && Hash(x, y, 3) > 0.9985f) c = Mix(c, pal::kWashi, 0.8f * (1 - t / 0.4f));
      img.at(x, y) = c;
    }
  // The sun.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float d = std::hypot(x - sunX, y - sunY);
      float a = std::clamp(sunR + 0.5f - d, 0.0f, 1.0f);
      if (a > 0) img.Blend(x, y, Mix(pal::kVermilionLight, pal::kVermilion, (y - (sunY - sunR)) / (2 * sunR)), a);
    }
  // Bands of haze across the sun, tapered at both ends.
  for (int band = 0; band < 4; ++band) {
    float by = sunY - sunR * 0.25f + band * 24, len = 300 - band * 40, bx = sunX - len / 2 + (band % 2 ? 70 : -50);
    Mask m = Blur(RoundRect(static_cast<int>(len) + 24, 22, 3.5f, 7), 2);
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) {
        float u = static_cast<float>(x) / m.w;
        m.at(x, y) *= std::clamp(std::min(u, 1 - u) * 5, 0.0f, 1.0f);
      }
    Paint(img, m, static_cast<int>(bx) - 12, static_cast<int>(by) - 7, Hex(0xF4C07A), calm ? 0.35f : 0.6f);
  }
  // Mountain ridges, far to near.
  struct Ridge {
    float base, height, scale;
    Rgb colour;
    int seed;
  };
  const Ridge ridges[] = {{0.62f, 0.20f, 1.8f, Hex(0x5A4A78), 11},
                          {0.70f, 0.18f, 2.6f, Hex(0x3A3562), 23},
                          {0.80f, 0.16f, 3.4f, Hex(0x1E2146), 37},
                          {0.90f, 0.12f, 4.5f, Hex(0x0C0F24), 51}};
  for (const Ridge& r : ridges) {
    for (int x = 0; x < w; ++x) {
      float n = Fbm(x / static_cast<float>(w) * r.scale, 0.5f, r.seed);
      float top = h * (r.base - r.height * (n - 0.25f));
      for (int y = std::max(0, static_cast<int>(top)); y < h; ++y) {
        float a = std::clamp(y + 1 - top, 0.0f, 1.0f);
        // Far ridges fade into the haze towards their foot.
        float fog = std::clamp((y - top) / (h * 0.25f), 0.0f, 1.0f) * 0.25f;
        img.Blend(x, y, Mix(r.colour, pal::kDusk, fog), a);
      }
    }
  }
}

// A castle keep in silhouette, its foot at (cx, footY), about `size` tall.
// The silhouette is also returned in *shape when asked (the icon outlines it).
void Castle(Image& img, float cx, float footY, float size, Rgb colour, Mask* shape = nullptr) {
  Mask m(img.w, img.h);
  auto add = [&](const std::vector<std::pair<float, float>>& pts) {
    Mask p = Polygon(img.w, img.h, pts);
    for (size_t i = 0; i < m.a.size(); ++i) m.a[i] = std::max(m.a[i], p.a[i]);
  };
  float s = size / 100;
  // Stone base.
  add({{cx - 60 * s, footY}, {cx - 48 * s, footY - 22 * s}, {cx + 48 * s, footY - 22 * s}, {cx + 60 * s, footY}});
  float y = footY - 22 * s;
  float widths[] = {46, 36, 26};
  for (int tier = 0; tier < 3; ++tier) {
    float bw = widths[tier] * s, wallH = (tier == 2 ? 14 : 16) * s, roofH = 8 * s, eave = 10 * s;
    add({{cx - bw * 0.8f, y}, {cx - bw * 0.8f, y - wallH}, {cx + bw * 0.8f, y - wallH}, {cx + bw * 0.8f, y}});
    y -= wallH;
    // Roof with up-turned eaves.
    add({{cx - bw - eave, y + 2 * s},
         {cx - bw * 0.55f, y - roofH},
         {cx + bw * 0.55f, y - roofH},
         {cx + bw + eave, y + 2 * s},
         {cx + bw * 0.7f, y - 1 * s},
         {cx - bw * 0.7f, y - 1 * s}});
    y -= roofH;
  }
  // Ridge ornaments.
  add({{cx - 16 * s, y}, {cx - 19 * s, y - 7 * s}, {cx - 13 * s, y}});
  add({{cx + 13 * s, y}, {cx + 19 * s, y - 7 * s}, {cx + 16 * s, y}});
  Paint(img, m, 0, 0, colour);
  if (shape != nullptr) *shape = m;
  // Lit windows: a row on each of the two lower tiers.
  float wy = footY - 22 * s - 9 * s;
  for (int tier = 0; tier < 2; ++tier) {
    int count = tier == 0 ? 5 : 3;
    float span = widths[tier] * s * 1.2f;
    for (int i = 0; i < count; ++i) {
      float wx = cx - span / 2 + span * (i + 0.5f) / count;
      Mask win = RoundRect(static_cast<int>(4 * s) + 1, static_cast<int>(5 * s) + 1, 0.8f);
      Paint(img, Blur(win, 2), static_cast<int>(wx - 2 * s), static_cast<int>(wy - 2.5f * s), pal::kAmber, 0.5f);
      Paint(img, win, static_cast<int>(wx - 2 * s), static_cast<int>(wy - 2.5f * s), Hex(0xFFD58A), 0.9f);
    }
    wy -= 16 * s + 8 * s;
  }
}

Image MakeTitle() {
  Image img(800, 600);
  Landscape(img, 560, 330, 110, false);
  Castle(img, 190, 520, 150, Hex(0x080A1A));
  // A foreground band of lacquer with a gold rule carries the subtitle.
  for (int y = 540; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      img.Blend(x, y, Mix(pal::kIndigoDeep, pal::kNight, (y - 540) / 60.0f), std::min(1.0f, (y - 538) / 6.0f));
  for (int x = 0; x < 800; ++x) img.Blend(x, 541, pal::kGold, 0.9f), img.Blend(x, 543, pal::kGoldDark, 0.9f);
  // The product name.
  GoldTitle(img, "ハルモダン工房", 46, 92, 400, 92, 3.0f, pal::kAmber, 0.35f);
  // A gold rule with a vermilion seal between the name and the subtitle.
  for (int x = 170; x < 630; ++x) {
    float fade = 1 - std::abs(x - 400) / 230.0f;
    img.Blend(x, 214, pal::kGoldLight, fade), img.Blend(x, 215, pal::kGold, fade);
  }
  Caption(img, "戦略シミュレーションを 遊ぶ・創る", 14, 28, 400, 228, pal::kWashi, false);
  Caption(img, "Version 1.05", 8, 16, 400, 563, pal::kGoldLight, false);
  return img;
}

Image MakeLoading() {
  Image img(800, 600);
  Lacquer(img, 0, 0, 799, 599, pal::kIndigo, pal::kNight, 0.18f);
  // A wide gold-framed cartouche for the name and the message.
  Mask plate = RoundRect(520, 250, 18);
  Paint(img, Blur(plate, 4), 140, 150, pal::kNight, 0.7f);
  Paint(img, plate, 140, 140, Hex(0x111834), 0.92f);
  Paint(img, Subtract(RoundRect(520, 250, 18, 6), RoundRect(520, 250, 16, 8)), 140, 140, pal::kGold);
  Paint(img, Subtract(RoundRect(520, 250, 18, 0), RoundRect(520, 250, 18, 1.5f)), 140, 140, pal::kGoldDark);
  GoldTitle(img, "ハルモダン工房", 26, 52, 400, 168, 2.0f, pal::kAmber, 0.25f);
  Caption(img, "シナリオを読み込んでいます", 12, 24, 400, 246, pal::kWashi, false);
  // The progress bar is drawn by the program in (299, 289)-(501, 311); a
  // recessed slot frames the place.
  Mask slot = RoundRect(226, 36, 6);
  Paint(img, slot, 287, 282, Hex(0x05070F), 0.9f);
  Paint(img, Subtract(RoundRect(226, 36, 6), RoundRect(226, 36, 5, 1)), 287, 282, pal::kGoldDark);
  Caption(img, "Now Loading...", 8, 16, 400, 340, pal::kGoldLight, false);
  // Bands of seigaiha in gold at the foot.
  for (int y = 470; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      float wave = Seigaiha(static_cast<float>(x), static_cast<float>(y), 30);
      img.Blend(x, y, pal::kGold, wave * 0.35f * std::clamp((y - 470) / 60.0f, 0.0f, 1.0f));
    }
  return img;
}

// ------------------------------------------------------------ the window icon

// The icon's tile, T x T at (ox, oy) of img: a lacquer tile with a gold rim, a
// vermilion sun and the castle keep of the title picture. Returns its coverage
// over the whole of img.
Mask DrawIconTile(Image& img, int T, int ox, int oy) {
  float rad = T * 0.2f;
  Mask tile = RoundRect(T, T, rad, T * 0.02f);
  Mask face = RoundRect(T, T, rad * 0.8f, T * 0.02f + T * 0.07f);
  Paint(
      img, tile, ox, oy,
      [&](int, int y) { return Mix(pal::kGoldLight, pal::kGoldDark, static_cast<float>(y - oy) / T); }, 1);
  Paint(
      img, face, ox, oy,
      [&](int, int y) { return Mix(pal::kIndigoLight, pal::kIndigoDeep, static_cast<float>(y - oy) / T); }, 1);
  // The sun.
  Mask sun(T, T);
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x)
      sun.at(x, y) = std::clamp(T * 0.30f - std::hypot(x - T * 0.5f, y - T * 0.45f), 0.0f, 1.0f);
  Paint(img, sun, ox, oy, pal::kVermilion, 0.95f);
  // The castle keep of the title picture, outlined in gold, in front of the sun.
  Image castle(img.w, img.h);
  Mask shape;
  Castle(castle, ox + T * 0.5f, oy + T * 0.80f, T * 0.54f, Hex(0x080A1A), &shape);
  Paint(img, Dilate(shape, T * 0.018f), 0, 0, pal::kGoldLight);
  Castle(img, ox + T * 0.5f, oy + T * 0.80f, T * 0.54f, Hex(0x080A1A));
  Mask cover(img.w, img.h);
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x)
      if (ox + x < img.w && oy + y < img.h) cover.at(ox + x, oy + y) = tile.at(x, y);
  return cover;
}

// Drawn at k x size and reduced; k keeps the large sizes quick to draw.
int Supersampling(int size) { return std::clamp(512 / size, 2, 8); }

void MakeIcon(int size, Image* out, Mask* alpha) {
  const int k = Supersampling(size), S = size * k;
  Image big(S, S);
  Mask cover = DrawIconTile(big, S, 0, 0);
  Reduce(big, cover, k, out, alpha);
}

// The icon of a scenario file: a sheet of washi with a folded corner that
// carries the program's tile.
void MakeDocumentIcon(int size, Image* out, Mask* alpha) {
  const int k = Supersampling(size), S = size * k;
  Image big(S, S);
  float x0 = S * 0.14f, x1 = S * 0.86f, y0 = S * 0.03f, y1 = S * 0.97f, fold = S * 0.22f;
  std::vector<std::pair<float, float>> outline = {{x0, y0}, {x1 - fold, y0}, {x1, y0 + fold}, {x1, y1}, {x0, y1}};
  Mask sheet = Polygon(S, S, outline);
  Mask border = Subtract(Dilate(sheet, S * 0.012f), sheet);
  Mask cover = sheet;
  for (size_t i = 0; i < cover.a.size(); ++i) cover.a[i] = std::max(cover.a[i], border.a[i]);
  Paint(big, sheet, 0, 0, [&](int, int y) { return Mix(Hex(0xFFFBF0), pal::kWashi, static_cast<float>(y) / S); });
  Paint(big, border, 0, 0, pal::kGoldDark);
  // The folded corner.
  Mask flap = Polygon(S, S, {{x1 - fold, y0}, {x1 - fold, y0 + fold}, {x1, y0 + fold}});
  Paint(big, flap, 0, 0, Hex(0xD9CBA6));
  Paint(big, Subtract(Dilate(flap, S * 0.008f), flap), 0, 0, pal::kGoldDark, 0.8f);
  int T = static_cast<int>(S * 0.58f);
  DrawIconTile(big, T, static_cast<int>((S - T) / 2), static_cast<int>(y1 - T - S * 0.07f));
  Reduce(big, cover, k, out, alpha);
}

}  // namespace

int main(int argc, char** argv) {
  // --desktop-icons: the program's icon and the scenario files' icon in the
  // sizes of the desktop's icon theme, for the install (desktop/icons/).
  if (argc == 3 && std::strcmp(argv[1], "--desktop-icons") == 0) {
    std::string dir = argv[2];
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
      Image icon(1, 1);
      Mask alpha;
      MakeIcon(size, &icon, &alpha);
      ok = WritePng(icon, alpha, dir + "/harmodan_" + std::to_string(size) + ".png") && ok;
      MakeDocumentIcon(size, &icon, &alpha);
      ok = WritePng(icon, alpha, dir + "/application-x-harmodan-scenario_" + std::to_string(size) + ".png") && ok;
    }
    if (!ok) std::fprintf(stderr, "make_artwork: could not write every icon into %s\n", dir.c_str());
    return ok ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_artwork OUTPUT_FOLDER | make_artwork --desktop-icons OUTPUT_FOLDER\n");
    return 1;
  }
  std::string dir = argv[1];
  bool ok = WriteBmp(MakeSkin(), dir + "/skin.bmp");
  ok = WriteBmp(MakeTitle(), dir + "/title.bmp") && ok;
  ok = WriteBmp(MakeLoading(), dir + "/loading.bmp") && ok;
  for (int size : {16, 24, 32, 48}) {
    Image icon(1, 1);
    Mask alpha;
    MakeIcon(size, &icon, &alpha);
    ok = WritePng(icon, alpha, dir + "/window_icon_" + std::to_string(size) + ".png") && ok;
  }
  if (!ok) {
    std::fprintf(stderr, "make_artwork: could not write every picture into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
