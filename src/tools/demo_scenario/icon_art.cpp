// Country icons. Each is drawn at four times its size, reduced with a hard
// coverage test (a pixel is either the drawing or pure green, never a blend,
// so the map's tint leaves no green fringe), then ringed with a one-pixel
// black outline, which the map draws in the outline colour.
#include "tools/demo_scenario/icon_art.h"

#include <algorithm>
#include <vector>

#include "gfx/surface.h"
#include "tools/demo_scenario/canvas.h"

namespace {

const Rgb kKey = {0, 255, 0};
// The drawings are in greys: the map multiplies each channel by the owner's colour.
const Rgb kWall = RgbOf(0xFFFFFF), kWallShade = RgbOf(0xC8C8C8), kRoof = RgbOf(0x8C8C8C), kRoofDark = RgbOf(0x606060),
          kStone = RgbOf(0xA8A8A8), kStoneDark = RgbOf(0x7A7A7A), kWindow = RgbOf(0x383838);

bool IsKey(const Rgb& p) { return p.r == 0 && p.g == 255 && p.b == 0; }

void Castle(Canvas* c) {  // 24x24: stone base, two storeys under curved roofs
  FillPolygon(c, {{4, 23}, {20, 23}, {18, 17}, {6, 17}}, kStone);
  for (float y = 19; y < 23; y += 2) FillRect(c, 5, y, 19.5f, y + 0.4f, kStoneDark);
  FillRect(c, 7, 13, 17, 17, kWall);
  FillRect(c, 14, 13, 17, 17, kWallShade);
  FillRect(c, 9, 14.3f, 10.5f, 16, kWindow), FillRect(c, 13.5f, 14.3f, 15, 16, kWindow);
  FillPolygon(c, {{3.5f, 13.5f}, {20.5f, 13.5f}, {17, 10.5f}, {7, 10.5f}}, kRoof);
  FillPolygon(c, {{3.5f, 13.5f}, {2.5f, 12.2f}, {5, 12.8f}}, kRoof),
      FillPolygon(c, {{20.5f, 13.5f}, {21.5f, 12.2f}, {19, 12.8f}}, kRoof);
  FillRect(c, 9, 7.5f, 15, 10.5f, kWall);
  FillRect(c, 11.2f, 8.3f, 12.8f, 10, kWindow);
  FillPolygon(c, {{6, 8}, {18, 8}, {15, 4.5f}, {9, 4.5f}}, kRoofDark);
  FillPolygon(c, {{6, 8}, {5, 6.8f}, {7.5f, 7.3f}}, kRoofDark),
      FillPolygon(c, {{18, 8}, {19, 6.8f}, {16.5f, 7.3f}}, kRoofDark);
  FillRect(c, 11.3f, 1.5f, 12.7f, 4.6f, kRoofDark);  // the roof ridge ornament
  FillEllipse(c, 9.6f, 3.6f, 1.1f, 0.9f, kWallShade), FillEllipse(c, 14.4f, 3.6f, 1.1f, 0.9f, kWallShade);
}

void Town(Canvas* c) {  // 18x16: a walled town of three houses
  FillRect(c, 2.5f, 6, 15.5f, 12, kWallShade);
  FillRect(c, 1.5f, 11, 16.5f, 15, kStone);
  FillRect(c, 1.5f, 11, 16.5f, 11.8f, kStoneDark);
  FillRect(c, 7.5f, 12.5f, 10.5f, 15, kWindow);
  FillRect(c, 2.5f, 7, 7.5f, 11, kWall), FillPolygon(c, {{1.5f, 7.5f}, {8.5f, 7.5f}, {5, 4}}, kRoofDark);
  FillRect(c, 10.5f, 7, 15.5f, 11, kWall), FillPolygon(c, {{9.5f, 7.5f}, {16.5f, 7.5f}, {13, 4}}, kRoofDark);
  FillRect(c, 6.5f, 4.5f, 11.5f, 10, kWallShade), FillPolygon(c, {{5.5f, 5}, {12.5f, 5}, {9, 1}}, kRoof);
  FillRect(c, 8.4f, 6, 9.6f, 7.6f, kWindow);
}

void Port(Canvas* c) {  // 20x18: a harbour house with a boat and waves
  FillRect(c, 3, 6, 11, 11, kWall), FillPolygon(c, {{1.5f, 6.5f}, {12.5f, 6.5f}, {7, 2}}, kRoof);
  FillRect(c, 6, 8, 8, 11, kWindow);
  FillRect(c, 1, 11, 19, 12.5f, kStoneDark);                                          // the pier
  FillPolygon(c, {{10, 13.5f}, {19.5f, 13.5f}, {17.5f, 16.5f}, {12, 16.5f}}, kRoof);  // the hull
  FillRect(c, 14.5f, 4, 15.5f, 13.5f, kRoofDark);                                     // the mast
  FillPolygon(c, {{15.5f, 4.5f}, {15.5f, 12.5f}, {19.5f, 12.5f}}, kWall);             // the sail
  FillPolygon(c, {{14.5f, 5.5f}, {14.5f, 12.5f}, {11.5f, 12.5f}}, kWallShade);
  FillRect(c, 1, 14, 9, 15.5f, kStone);
}

void Fort(Canvas* c) {  // 18x18: a watchtower on a crag
  FillPolygon(c, {{0.5f, 17.5f}, {17.5f, 17.5f}, {14, 11}, {9, 9.5f}, {4, 11.5f}}, kStoneDark);
  FillPolygon(c, {{4, 11.5f}, {9, 9.5f}, {8, 17.5f}, {0.5f, 17.5f}}, kStone);
  FillRect(c, 6, 4.5f, 12, 11, kWall), FillRect(c, 10, 4.5f, 12, 11, kWallShade);
  FillRect(c, 8.3f, 6.5f, 9.7f, 8.5f, kWindow);
  FillRect(c, 5, 2.5f, 13, 4.5f, kRoof);
  for (float x = 5; x < 13; x += 2.7f) FillRect(c, x, 0.8f, x + 1.4f, 2.6f, kRoof);  // battlements
}

}  // namespace

void DemoIconSize(int icon, int* width, int* height) {
  static const int sizes[kDemoIconCount][2] = {{24, 24}, {18, 16}, {20, 18}, {18, 18}};
  *width = sizes[icon][0];
  *height = sizes[icon][1];
}

void DrawDemoIcon(Surface* s, int icon) {
  int w, h;
  DemoIconSize(icon, &w, &h);
  Canvas c;
  const int f = 4;
  InitCanvas(&c, w, h, f, kKey);
  switch (icon) {
    case kIconCastle:
      Castle(&c);
      break;
    case kIconTown:
      Town(&c);
      break;
    case kIconPort:
      Port(&c);
      break;
    default:
      Fort(&c);
      break;
  }
  // Hard reduction: at least half the samples drawn, or pure green.
  std::vector<int> opaque(w * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float r = 0, g = 0, b = 0;
      int count = 0;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) {
          const Rgb& p = c.px[static_cast<size_t>(y * f + j) * w * f + x * f + i];
          if (IsKey(p)) continue;
          r += p.r, g += p.g, b += p.b, ++count;
        }
      uint8_t* d = PixelAt(s, x, y);
      if (count * 2 < f * f) {
        d[0] = 0, d[1] = 255, d[2] = 0;
        continue;
      }
      opaque[y * w + x] = 1;
      // Never pure black inside: pure black is the outline the map recolours.
      d[0] = static_cast<uint8_t>(std::max(24.0f, b / count));
      d[1] = static_cast<uint8_t>(std::max(24.0f, g / count));
      d[2] = static_cast<uint8_t>(std::max(24.0f, r / count));
    }
  // Ring the drawing: opaque pixels on the edge of the shape become black.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!opaque[y * w + x]) continue;
      bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      for (int k = 0; k < 4 && !edge; ++k) {
        int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
        edge = !opaque[ny * w + nx];
      }
      if (edge) {
        uint8_t* d = PixelAt(s, x, y);
        d[0] = d[1] = d[2] = 0;
      }
    }
}
