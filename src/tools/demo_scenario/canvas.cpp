// The demo artwork's vector canvas: scanline polygons, ellipses, round lines
// and the box reduction into a 24-bit surface.
#include "tools/demo_scenario/canvas.h"

#include <algorithm>
#include <cmath>

#include "gfx/surface.h"

// Draws flat shapes into a grid of float samples, factor times finer than the output, and averages
// them down at the end. InitCanvas must come first, since it sizes the sample array that the other
// calls index. Ellipses, rectangles and thick lines are turned into corner lists and pass through
// FillPolygon, which clips and blends them; FillGradient writes its samples directly. Later shapes
// go over earlier ones, so call order is stacking order, and ReduceInto only reads the canvas.
void InitCanvas(Canvas* c, int width, int height, int factor, Rgb fill) {
  c->width = width;
  c->height = height;
  c->factor = factor;
  c->px.assign(static_cast<size_t>(width * factor) * (height * factor), fill);
}

Rgb& Sample(Canvas* c, int sx, int sy) { return c->px[static_cast<size_t>(sy) * c->width * c->factor + sx]; }

static void Blend(Rgb& d, Rgb s, float a) {
  if (a >= 1.0f) {
    d = s;
  } else {
    d = Mix(d, s, a);
  }
}

// Sorts the points where the edges cross a sample row and fills from the first to the second, the
// third to the fourth and so on, so concave outlines work and either corner order will do.
void FillPolygon(Canvas* c, const std::vector<Pt>& pts, Rgb colour, float alpha) {
  if (pts.size() < 3) return;
  const float f = static_cast<float>(c->factor);
  const int sw = c->width * c->factor, sh = c->height * c->factor;
  float minY = 1e9f, maxY = -1e9f;
  for (const Pt& p : pts) {
    minY = std::min(minY, p.y * f);
    maxY = std::max(maxY, p.y * f);
  }
  int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  int y1 = std::min(sh - 1, static_cast<int>(std::ceil(maxY)));
  std::vector<float> xs;
  for (int sy = y0; sy <= y1; ++sy) {
    float yc = sy + 0.5f;
    xs.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      Pt a = pts[i], b = pts[(i + 1) % pts.size()];
      float ay = a.y * f, by = b.y * f;
      // Only one end of an edge counts as touching the row, so an outline passing through a corner
      // on the row is counted once. A level edge is never taken, which keeps by - ay from being
      // zero.
      if ((ay <= yc && by > yc) || (by <= yc && ay > yc)) {
        float t = (yc - ay) / (by - ay);
        xs.push_back(a.x * f + t * (b.x * f - a.x * f));
      }
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Takes the samples whose centres lie between the two crossings: 2.3 and 5.7 give samples 2
      // to 5.
      int xa = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5f)));
      int xb = std::min(sw - 1, static_cast<int>(std::floor(xs[i + 1] - 0.5f)));
      for (int sx = xa; sx <= xb; ++sx) Blend(Sample(c, sx, sy), colour, alpha);
    }
  }
}

void FillRotatedEllipse(Canvas* c, float cx, float cy, float rx, float ry, float angle, Rgb colour, float alpha) {
  std::vector<Pt> pts;
  // Larger ellipses get more corners to stay round: radii 27 and 25 at factor 4 give 208.
  int n = std::max(24, static_cast<int>((rx + ry) * c->factor));
  float ca = std::cos(angle), sa = std::sin(angle);
  for (int i = 0; i < n; ++i) {
    float t = 6.2831853f * i / n;
    float u = rx * std::cos(t), v = ry * std::sin(t);
    pts.push_back({cx + u * ca - v * sa, cy + u * sa + v * ca});
  }
  FillPolygon(c, pts, colour, alpha);
}

void FillEllipse(Canvas* c, float cx, float cy, float rx, float ry, Rgb colour, float alpha) {
  FillRotatedEllipse(c, cx, cy, rx, ry, 0.0f, colour, alpha);
}

void FillRect(Canvas* c, float x1, float y1, float x2, float y2, Rgb colour, float alpha) {
  FillPolygon(c, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, colour, alpha);
}

void StrokeLine(Canvas* c, Pt a, Pt b, float width, Rgb colour, float alpha) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  float h = width / 2;
  if (len > 1e-4f) {
    float nx = -dy / len * h, ny = dx / len * h;
    FillPolygon(c, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, colour,
                alpha);
  }
  // Round ends would blend a second time over the ends of the line itself, so a translucent line
  // goes without them.
  if (alpha >= 1.0f) {
    FillEllipse(c, a.x, a.y, h, h, colour);
    FillEllipse(c, b.x, b.y, h, h, colour);
  }
}

void StrokePolyline(Canvas* c, const std::vector<Pt>& pts, float width, Rgb colour, float alpha) {
  for (size_t i = 0; i + 1 < pts.size(); ++i) StrokeLine(c, pts[i], pts[i + 1], width, colour, alpha);
}

void FillGradient(Canvas* c, float x1, float y1, float x2, float y2, Rgb top, Rgb bottom) {
  const float f = static_cast<float>(c->factor);
  int sy0 = std::max(0, static_cast<int>(y1 * f)), sy1 = std::min(c->height * c->factor, static_cast<int>(y2 * f));
  int sx0 = std::max(0, static_cast<int>(x1 * f)), sx1 = std::min(c->width * c->factor, static_cast<int>(x2 * f));
  for (int sy = sy0; sy < sy1; ++sy) {
    // Dividing by the row count less one gives the last row a weight of 1; the 1.0 avoids a zero
    // divisor for a single row.
    Rgb col = Mix(top, bottom, (sy - sy0) / std::max(1.0f, static_cast<float>(sy1 - sy0 - 1)));
    for (int sx = sx0; sx < sx1; ++sx) Sample(c, sx, sy) = col;
  }
}

void ReduceInto(const Canvas& c, Surface* s, int x, int y) {
  const int f = c.factor;
  for (int oy = 0; oy < c.height; ++oy) {
    for (int ox = 0; ox < c.width; ++ox) {
      if (x + ox < 0 || y + oy < 0 || x + ox >= s->width || y + oy >= s->height) continue;
      float r = 0, g = 0, b = 0;
      for (int j = 0; j < f; ++j) {
        for (int i = 0; i < f; ++i) {
          const Rgb& p = c.px[static_cast<size_t>(oy * f + j) * c.width * f + ox * f + i];
          r += p.r;
          g += p.g;
          b += p.b;
        }
      }
      float n = static_cast<float>(f * f);
      uint8_t* d = PixelAt(s, x + ox, y + oy);
      // Blue is the first byte of a surface pixel. Adding 0.5 makes the cast round to nearest.
      d[0] = static_cast<uint8_t>(std::clamp(b / n + 0.5f, 0.0f, 255.0f));
      d[1] = static_cast<uint8_t>(std::clamp(g / n + 0.5f, 0.0f, 255.0f));
      d[2] = static_cast<uint8_t>(std::clamp(r / n + 0.5f, 0.0f, 255.0f));
    }
  }
}

// Returns steps + 1 points, both ends included; steps must be at least 1, as t is divided by it.
std::vector<Pt> Bezier(Pt a, Pt control, Pt b, int steps) {
  std::vector<Pt> out;
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps, u = 1 - t;
    out.push_back(
        {u * u * a.x + 2 * u * t * control.x + t * t * b.x, u * u * a.y + 2 * u * t * control.y + t * t * b.y});
  }
  return out;
}
