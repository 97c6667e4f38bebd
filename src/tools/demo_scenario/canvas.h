// A small vector canvas for the demo artwork: float RGB pixels drawn at a
// supersampling factor (so edges come out smooth) and reduced into a Surface.
#pragma once

#include <cstdint>
#include <vector>

struct Surface;

struct Rgb {
  float r, g, b;
};
struct Pt {
  float x, y;
};

inline Rgb RgbOf(uint32_t c) {
  return {static_cast<float>((c >> 16) & 255), static_cast<float>((c >> 8) & 255), static_cast<float>(c & 255)};
}
inline Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb Scale(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }

// Coordinates of every primitive are in output pixels; the canvas holds
// width*factor x height*factor samples.
struct Canvas {
  int width = 0, height = 0, factor = 1;
  std::vector<Rgb> px;  // top row first
};

void InitCanvas(Canvas* c, int width, int height, int factor, Rgb fill);
Rgb& Sample(Canvas* c, int sx, int sy);  // sample coordinates, no bounds checks

// alpha 0..1 blends the colour over what is there.
void FillPolygon(Canvas* c, const std::vector<Pt>& pts, Rgb colour, float alpha = 1.0f);
void FillEllipse(Canvas* c, float cx, float cy, float rx, float ry, Rgb colour, float alpha = 1.0f);
// An ellipse turned by angle (radians).
void FillRotatedEllipse(Canvas* c, float cx, float cy, float rx, float ry, float angle, Rgb colour, float alpha = 1.0f);
void FillRect(Canvas* c, float x1, float y1, float x2, float y2, Rgb colour, float alpha = 1.0f);
// A line of the given width with round ends.
void StrokeLine(Canvas* c, Pt a, Pt b, float width, Rgb colour, float alpha = 1.0f);
void StrokePolyline(Canvas* c, const std::vector<Pt>& pts, float width, Rgb colour, float alpha = 1.0f);
// Vertical gradient over a rectangle.
void FillGradient(Canvas* c, float x1, float y1, float x2, float y2, Rgb top, Rgb bottom);

// Averages each factor x factor block into the surface at (x, y).
void ReduceInto(const Canvas& c, Surface* s, int x, int y);
// A quadratic Bezier curve as points (for hair, roofs, collars).
std::vector<Pt> Bezier(Pt a, Pt control, Pt b, int steps);
