// The strategic map: rebuilding MapSurface (picture, routes, arrows, labels,
// icons), tinting and outlining the icons, and the pixel-exact hit test.
#include "game/map_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/app_state.h"
#include "base/input.h"
#include "base/sjis.h"
#include "gfx/icon_cache.h"
#include "gfx/picture.h"
#include "gfx/screen_regions.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/file_lookup.h"
#include "platform/notices.h"
#include "platform/platform.h"
#include "scenario/tables.h"

// Map drawing goes through two surfaces. RebuildMap paints the picture, routes, labels above the
// icons and white icons onto MapSurface; RedrawMap can then recolour the icons there by owner, and
// copies the result to BackSurface. RedrawMap draws no routes or labels above icons itself, so
// RebuildMap has to run first and again whenever those change. DrawCountryIcon can also paint
// straight onto BackSurface, which lasts until the next copy. Drawing and HitTestMap share one
// icon lookup, so the clickable shape matches the visible one.
uint32_t hoveredCountry = kNoCountry;
uint32_t shownCountry = kNoCountry;

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kLabelStyle = 0x1000100;  // one-pixel black outline
constexpr int kDefaultIconSize = 10;

// A placed country whose position lies on the map. A file may hold any
// position; a country outside the map is drawn nowhere, its routes are not
// drawn, and it cannot be clicked.
bool OnMap(const Country& c) {
  return IsPlaced(c) && c.x < static_cast<uint32_t>(kMapSize) && c.y < static_cast<uint32_t>(kMapSize);
}
bool OnMapIndex(uint32_t country) { return country < kCountryCount && OnMap(Countries[country]); }

// The icon image of a country, or null for the default square.
const Surface* IconImage(int country, int* width, int* height) {
  *width = kDefaultIconSize;
  *height = kDefaultIconSize;
  // The size is the smaller of the slot's and the surface's, which keeps later pixel reads inside
  // the image: a slot recorded as 40 wide over a 32-wide surface gives 32.
  uint32_t icon = Countries[country].iconId;
  if (icon < static_cast<uint32_t>(kIconSlots) && IconCache[icon].width > 0 && IconCache[icon].height > 0 &&
      IconCache[icon].surface.pixels != nullptr) {
    *width = std::min<int>(IconCache[icon].width, IconCache[icon].surface.width);
    *height = std::min<int>(IconCache[icon].height, IconCache[icon].surface.height);
    // The pointer refers into IconCache, which keeps ownership; callers only read through it.
    return &IconCache[icon].surface;
  }
  return nullptr;
}

// Pixels are stored blue, green, red. The match is exact, so green 254 already counts as opaque.
bool IsPureGreen(const uint8_t* bgr) { return bgr[0] == 0 && bgr[1] == 255 && bgr[2] == 0; }

// An owner id outside the character table means no owner colour, and white is used instead.
uint32_t OwnerColour(uint32_t owner) { return owner < kCharacterCount ? Characters[owner].colour & 0xFFFFFF : kWhite; }

// Reads row a, column b only. The range tests let callers pass ids such as a missing owner and
// simply get false.
bool Allied(uint32_t a, uint32_t b) {
  return a < kCharacterCount && b < kCharacterCount && GameState.alliance[a][b] == 1;
}

// Yellow marks the allies of the player, or in a spectator game the allies of
// the shown country's great king; only during play.
uint32_t OutlineColour(uint32_t owner) {
  if (Mode != kModeGamePlay) return kBlack;
  if (GameState.playerGreatKing != kSpectator) return Allied(GameState.playerGreatKing, owner) ? kYellow : kBlack;
  // kNoCountry is above kCountryCount, so with no country shown every outline stays black.
  if (shownCountry >= kCountryCount) return kBlack;
  return Allied(Countries[shownCountry].greatKing, owner) ? kYellow : kBlack;
}

uint32_t PulseColour(uint32_t colour) {
  // The pulse repeats every 512 ticks: d climbs from 0 to 127 while brightening, then again while
  // darkening. For a channel of 200, tick 200 gives d = 100 and 300, capped at 255; tick 456 gives
  // d = 100 again and 200 - 100 = 100.
  uint32_t d = (GetTickCount() % 256) / 2;
  bool brighter = GetTickCount() % 512 < 256;
  uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    uint32_t c = (colour >> shift) & 0xFF;
    // The channels are unsigned, so the d >= c test stops the subtraction from wrapping to a huge
    // value.
    uint32_t v = brighter ? std::min<uint32_t>(c + d, 255) : (d >= c ? 0 : c - d);
    result |= v << shift;
  }
  return result;
}

// Does no bounds check; the caller must have clipped x and y already.
void SetPixel(Surface* s, int x, int y, uint32_t colour) {
  uint8_t* p = PixelAt(s, x, y);
  p[0] = static_cast<uint8_t>(colour);
  p[1] = static_cast<uint8_t>(colour >> 8);
  p[2] = static_cast<uint8_t>(colour >> 16);
}

// The default icon: a filled 8 x 8 square inside a 10 x 10 frame, kept within
// the map.
void DrawDefaultIcon(Surface* dst, int ox, int oy, int64_t x, int64_t y, uint32_t fill, uint32_t outline) {
  // Clipping limits the loop but not the frame test, so a cut icon loses its far edge: at x = 495
  // columns 495 to 499 are drawn, and the right frame at 504 is not.
  for (int64_t py = std::max<int64_t>(y, 0); py <= std::min<int64_t>(y + 9, kMapSize - 1); ++py) {
    for (int64_t px = std::max<int64_t>(x, 0); px <= std::min<int64_t>(x + 9, kMapSize - 1); ++px) {
      bool edge = px == x || px == x + 9 || py == y || py == y + 9;
      SetPixel(dst, ox + static_cast<int>(px), oy + static_cast<int>(py), edge ? outline : fill);
    }
  }
}

// The icon image tinted by the fill colour: green stays transparent, black
// becomes the outline, every other pixel is multiplied channel by channel.
void DrawIconImage(Surface* dst, int ox, int oy, int64_t x, int64_t y, const Surface* image, int w, int h,
                   uint32_t fill, uint32_t outline) {
  const uint32_t fb = fill & 0xFF, fg = (fill >> 8) & 0xFF, fr = (fill >> 16) & 0xFF;
  const auto lb = static_cast<uint8_t>(outline), lg = static_cast<uint8_t>(outline >> 8),
             lr = static_cast<uint8_t>(outline >> 16);
  // Trims the right and bottom only, so x and y must not be negative. With y = 490 and h = 32, 10
  // rows remain; with y = 600 the clamp gives 0 and nothing is drawn.
  int rows = static_cast<int>(std::clamp<int64_t>(kMapSize - y, 0, h));
  int cols = static_cast<int>(std::clamp<int64_t>(kMapSize - x, 0, w));
  for (int row = 0; row < rows; ++row) {
    const uint8_t* s = PixelAt(image, 0, row);
    uint8_t* d = PixelAt(dst, ox + static_cast<int>(x), oy + static_cast<int>(y) + row);
    // Both pointers advance in the loop header, so a transparent pixel skipped by continue still
    // keeps source and target in step.
    for (int col = 0; col < cols; ++col, s += 3, d += 3) {
      if (IsPureGreen(s)) continue;
      if (s[0] == 0 && s[1] == 0 && s[2] == 0) {
        d[0] = lb;
        d[1] = lg;
        d[2] = lr;
      } else {
        // A white source pixel yields exactly the fill colour and greys yield darker shades: 128
        // under a fill channel of 200 gives 128 * 200 / 255 = 100.
        d[0] = static_cast<uint8_t>(s[0] * fb / 255);
        d[1] = static_cast<uint8_t>(s[1] * fg / 255);
        d[2] = static_cast<uint8_t>(s[2] * fr / 255);
      }
    }
  }
}

// The clamp keeps a setting of 0 from producing text of no size.
int LabelTextSize() { return static_cast<int>(std::clamp<uint32_t>(Settings.mapTextSize, 1, 100)); }

void DrawLabel(Surface* dst, const char* text, int left, int top) {
  int size = LabelTextSize();
  // The size by 2 * size cell must agree with the label position functions, which count textSize
  // per byte across and 2 * textSize down.
  DrawText(dst, text, left, top, kWhite, kLabelStyle, size, 2 * size, 0, "");
}

struct Point {
  int x, y;
};

// Of a country on the map (its position is below kMapSize).
Point IconCentre(int country) {
  int w = 0, h = 0;
  CountryIconSize(country, &w, &h);
  return {static_cast<int>(Countries[country].x) + w / 2, static_cast<int>(Countries[country].y) + h / 2};
}

void DrawWideLine(int x1, int y1, int x2, int y2) { DrawRouteLine(&MapSurface, x1, y1, x2, y2); }

bool HasRouteTo(int from, uint32_t to) {
  for (uint32_t slot : Countries[from].routes)
    if (slot == to) return true;
  return false;
}

void DrawRoutes() {
  for (int a = 0; a < kCountryCount; ++a) {
    if (!OnMap(Countries[a])) continue;
    for (uint32_t b : Countries[a].routes) {
      // An empty slot, an index outside the table, an unplaced country or one off the map.
      if (!OnMapIndex(b)) continue;
      Point pa = IconCentre(a), pb = IconCentre(static_cast<int>(b));
      DrawWideLine(pa.x, pa.y, pb.x, pb.y);
      if (Settings.routeDisplay == 2 && !HasRouteTo(static_cast<int>(b), static_cast<uint32_t>(a))) {
        int mx = 0, my = 0, wings[4];
        OneWayArrow(pa.x, pa.y, pb.x, pb.y, &mx, &my, wings);
        DrawWideLine(mx, my, wings[0], wings[1]);
        DrawWideLine(mx, my, wings[2], wings[3]);
      }
    }
  }
}

}  // namespace

void DrawRouteLine(Surface* s, int x1, int y1, int x2, int y2) {
  // DrawShape's line is made of one horizontal run per row; the four shifted
  // copies of it cover, on every row the line passes and the row below it, that
  // run widened by one pixel to the right. Painting those two runs directly
  // gives the same pixels at half the work (RebuildMap draws a thousand routes).
  // The arithmetic is 64-bit and only the rows that touch the surface are
  // visited, so that any end points stay cheap and defined.
  int64_t ax = x1, ay = y1, bx = x2, by = y2;
  if (ax > bx) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  const int64_t dx = bx - ax + 1;
  const int64_t dy = (ay > by ? ay - by : by - ay) + 1;
  const double ratio = static_cast<double>(dx) / static_cast<double>(dy);
  const int64_t step = ay <= by ? 1 : -1;
  // Rows whose y or y + 1 lies within 0 .. height - 1.
  int64_t first = step > 0 ? -1 - ay : ay - (s->height - 1);
  int64_t last = step > 0 ? (s->height - 1) - ay : ay + 1;
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, dy - 1);
  for (int64_t row = first; row <= last; ++row) {
    int64_t y = ay + step * row;
    auto from = static_cast<int64_t>(static_cast<double>(row) * ratio);
    int64_t to = std::max(from, static_cast<int64_t>(static_cast<double>(row + 1) * ratio) - 1);
    int64_t left = std::max<int64_t>(ax + from, 0), right = std::min<int64_t>(ax + to + 1, s->width - 1);
    if (left > right) continue;
    for (int64_t yy = y; yy <= y + 1; ++yy) {
      if (yy < 0 || yy >= s->height) continue;
      std::memset(PixelAt(s, static_cast<int>(left), static_cast<int>(yy)), 0,
                  static_cast<size_t>(right - left + 1) * 3);
    }
  }
}

void CountryIconSize(int country, int* width, int* height) {
  *width = kDefaultIconSize;
  *height = kDefaultIconSize;
  // The default size is already stored here, so a bad index still leaves usable values.
  if (country < 0 || country >= kCountryCount) return;
  IconImage(country, width, height);
}

bool CountryIconHit(int country, int mapX, int mapY) {
  if (country < 0 || country >= kCountryCount || !OnMap(Countries[country])) return false;
  int w = 0, h = 0;
  const Surface* image = IconImage(country, &w, &h);
  int64_t col = static_cast<int64_t>(mapX) - Countries[country].x;
  int64_t row = static_cast<int64_t>(mapY) - Countries[country].y;
  if (col < 0 || col >= w || row < 0 || row >= h) return false;
  return image == nullptr || !IsPureGreen(PixelAt(image, static_cast<int>(col), static_cast<int>(row)));
}

// The length returned is in bytes, which the position functions expect. Country 7 gives "07" and 2
// in number mode; a label setting other than 1 or 2 gives an empty text and 0, and the drawing
// code then skips the label.
int CountryLabel(int country, char* text, int size) {
  if (size <= 0) return 0;
  text[0] = '\0';
  if (country < 0 || country >= kCountryCount) return 0;
  if (Settings.mapLabel == 1) {
    std::snprintf(text, static_cast<size_t>(size), "%02d", country);
  } else if (Settings.mapLabel == 2) {
    // The name up to its NUL or its field's end, cut before a lone lead byte.
    const char* name = Countries[country].name;
    // One byte is kept back for the terminating NUL, whichever of the buffer and the name field is
    // shorter.
    size_t limit = static_cast<size_t>(size - 1 < kNameSize - 1 ? size - 1 : kNameSize - 1);
    size_t n = SjisWholeLength(name, limit);
    std::memcpy(text, name, n);
    text[n] = '\0';
  }
  return static_cast<int>(std::strlen(text));
}

// Centres the text over the icon. With x = 100, y = 50, w = 10, 4 bytes and size 6, left is 100 +
// 4 - 12 = 92 and top is 50 - 12 - 1 = 37.
void LabelAbovePosition(int x, int y, int w, int textBytes, int textSize, int* left, int* top) {
  *left = std::max(0, x + (w - 1) / 2 - textBytes * textSize / 2);
  *top = std::max(0, y - 2 * textSize - 1);
}

// Text taller than the icon sticks out at the top: with y = 50, h = 10 and size 6, top is 50 +
// (-3) / 2 = 49.
void LabelInsidePosition(int x, int y, int w, int h, int textBytes, int textSize, int* left, int* top) {
  *left = std::max(0, x + (w - 1) / 2 - textBytes * textSize / 2);
  *top = std::max(0, y + (h - 2 * textSize - 1) / 2);
}

void OneWayArrow(int ax, int ay, int bx, int by, int* mx, int* my, int wings[4]) {
  *mx = (ax + bx) / 2;
  *my = (ay + by) / 2;
  // atan2 also copes with a vertical route, where a slope would divide by zero. For (0, 0) to
  // (100, 0) the angle is 0, the midpoint (50, 0), and the wings end at (45, -5) and (45, 5), so
  // the tip points at b.
  double theta = std::atan2(static_cast<double>(by - ay), static_cast<double>(bx - ax));
  double c = std::cos(theta), s = std::sin(theta);
  // R(theta) applied to (-5, -5) and (-5, +5), each offset truncated toward zero.
  wings[0] = *mx + static_cast<int>(-5 * c + 5 * s);
  wings[1] = *my + static_cast<int>(-5 * s - 5 * c);
  wings[2] = *mx + static_cast<int>(-5 * c - 5 * s);
  wings[3] = *my + static_cast<int>(-5 * s + 5 * c);
}

int RebuildMap() {
  if (MapSurface.pixels == nullptr) return 0;
  // Black first, so that a map picture smaller than the map leaves no part of
  // the previous scenario's map behind.
  DrawShape(&MapSurface, 0, 0, kMapSize - 1, kMapSize - 1, kBlack, kShapeFill);
  char path[sizeof ProgramFolder + 64];
  std::snprintf(path, sizeof path, "%sEdit/Resource/Map.sp", ProgramFolder);
  if (!LoadSpritePack(&MapSurface, path, nullptr)) {
    DrawShape(&MapSurface, 0, 0, kMapSize - 1, kMapSize - 1, kBlack, kShapeFill);
    // A missing map is the scenario's choice; one that is there and cannot be read is said once.
    if (!FindFileNoCase(path).empty()) RaiseUserNotice(kNoticeMapPicture);
  }
  if (Settings.routeDisplay != 0) DrawRoutes();
  for (int i = 0; i < kCountryCount; ++i) {
    if (!OnMap(Countries[i])) continue;
    if (Settings.mapTextPosition == 0) {
      char text[kNameSize];
      int bytes = CountryLabel(i, text, sizeof text);
      if (bytes > 0) {
        int w = 0, h = 0, left = 0, top = 0;
        CountryIconSize(i, &w, &h);
        LabelAbovePosition(static_cast<int>(Countries[i].x), static_cast<int>(Countries[i].y), w, bytes,
                           LabelTextSize(), &left, &top);
        DrawLabel(&MapSurface, text, left, top);
      }
    }
    DrawCountryIcon(i, IconWhite, IconOnMap);
  }
  return 1;
}

int RedrawMap(uint32_t flags) {
  if (MapSurface.pixels == nullptr || BackSurface.pixels == nullptr) return 0;
  // Flags 0x10 repaints, copies and presents; 0x11 copies and presents without repainting; 0x01
  // only copies.
  if ((flags & 0x0F) == 0) {
    for (int i = 0; i < kCountryCount; ++i) DrawCountryIcon(i, IconOwner, IconOnMap);
  }
  Blit(&BackSurface, kMapScreenX, kMapScreenY, kMapSize, kMapSize, &MapSurface, 0, 0, kBlitCopy);
  if (((flags >> 4) & 0x0F) == 1) PresentMapArea();
  return 1;
}

int DrawCountryIcon(int country, int colourKind, int target) {
  if (country < 0 || country >= kCountryCount) return 0;
  const Country& c = Countries[country];
  if (!OnMap(c)) return 1;  // unplaced or off the map: nothing to draw
  Surface* dst = target == IconOnScreen ? &BackSurface : &MapSurface;
  if (dst->pixels == nullptr) return 0;
  const int ox = target == IconOnScreen ? kMapScreenX : 0;
  const int oy = target == IconOnScreen ? kMapScreenY : 0;

  uint32_t fill = kWhite;
  switch (colourKind) {
    case IconOwner:
      fill = OwnerColour(c.greatKing);
      break;
    case IconRed:
      fill = kRed;
      break;
    case IconPulse:
      fill = PulseColour(OwnerColour(c.greatKing));
      break;
    default:
      fill = kWhite;
      break;
  }
  uint32_t outline = OutlineColour(c.greatKing);

  int w = 0, h = 0;
  const Surface* image = IconImage(country, &w, &h);
  const int64_t x = c.x, y = c.y;
  if (image == nullptr)
    DrawDefaultIcon(dst, ox, oy, x, y, fill, outline);
  else
    DrawIconImage(dst, ox, oy, x, y, image, w, h, fill, outline);

  if (Settings.mapTextPosition == 1) {
    char text[kNameSize];
    int bytes = CountryLabel(country, text, sizeof text);
    if (bytes > 0 && x < kMapSize && y < kMapSize) {
      int left = 0, top = 0;
      LabelInsidePosition(static_cast<int>(x), static_cast<int>(y), w, h, bytes, LabelTextSize(), &left, &top);
      DrawLabel(dst, text, ox + left, oy + top);
    }
  }

  if (target == IconOnScreen && x < kMapSize && y < kMapSize) {
    int x1 = kMapScreenX + static_cast<int>(x), y1 = kMapScreenY + static_cast<int>(y);
    PresentRect(x1, y1, std::min(x1 + w, kMapAreaX2), std::min(y1 + h, kMapAreaY2));
  }
  return 1;
}

uint32_t HitTestMap(bool resetFirst, int clickMode) {
  if (resetFirst) {
    // The pointer's position is kept: the panel built with the pick (its
    // "戻る" is often right under the pointer) is hovered and clicked as it
    // stands, and the country under the pointer counts as a new hover.
    ClearClick();
    hoveredCountry = kNoCountry;
    selectedCountry = kNoCountry;
  }
  auto inside = [](const IntPoint& p) { return p.x > 4 && p.x < 505 && p.y > 4 && p.y < 505; };
  auto countryAt = [](const IntPoint& p) {
    for (int i = 0; i < kCountryCount; ++i)
      if (CountryIconHit(i, p.x - kMapScreenX, p.y - kMapScreenY)) return static_cast<uint32_t>(i);
    return kNoCountry;
  };

  uint32_t result = 0;
  if (inside(MousePos)) {
    uint32_t hit = countryAt(MousePos);
    if (hit != hoveredCountry) {
      hoveredCountry = hit;
      result |= kHoverChanged;
    }
  }
  if (clickMode != 1) {
    if (ClickTick != kNoClick && inside(ClickPos)) {
      uint32_t hit = countryAt(ClickPos);
      if (hit != kNoCountry && hit != selectedCountry) {
        selectedCountry = hit;
        result |= kNewSelection;
      }
    }
    if (clickMode != 2) ClearClick();
  }
  return result;
}
