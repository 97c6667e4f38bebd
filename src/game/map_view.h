// The strategic map: the map picture with routes, one-way arrows, labels and
// the countries' tinted icons, and the hit test that finds the country under
// the mouse or under the last click.
#pragma once

#include <cstdint>

#include "game/game_globals.h"  // selectedCountry

struct Surface;

constexpr uint32_t kNoCountry = 0xFFFFFFFFu;  // -1: no country

// The map-input results: the country under the mouse (hoveredCountry) and the
// country last clicked (selectedCountry, game_globals.h); kNoCountry = none.
extern uint32_t hoveredCountry;
// The country shown in the spectator's panel (kNoCountry = none). The turn
// loop sets it; the map reads it for the ally outlines of a spectator game.
extern uint32_t shownCountry;

// Colour kinds of DrawCountryIcon.
enum IconColour : int {
  IconOwner = 0,  // the owning great king's colour
  IconWhite = 1,  // 0xFFFFFF
  IconRed = 2,    // 0xFF0000 (the map editor's selection)
  IconPulse = 3,  // the owner's colour brightened and darkened with the tick count
};

// Targets of DrawCountryIcon.
enum IconTarget : int {
  IconOnMap = 0,     // MapSurface
  IconOnScreen = 1,  // BackSurface at (5, 5), presenting the icon's rectangle
};

// Bits of HitTestMap's result.
constexpr uint32_t kHoverChanged = 1;
constexpr uint32_t kNewSelection = 2;

constexpr int kMapSize = 500;
constexpr int kMapScreenX = 5;  // the map's top-left on BackSurface
constexpr int kMapScreenY = 5;

// Rebuilds MapSurface from scratch: "Edit/Resource/Map.sp" of the scenario
// folder (black when it cannot be read), the routes, the one-way arrows, the
// labels above the icons, and every placed country's icon in white.
int RebuildMap();

// flags: low four bits zero = repaint every placed country's icon in its
// owner's colour onto MapSurface first; then MapSurface is copied to
// BackSurface at (5, 5); high four bits 1 (0x10) = present the map area.
int RedrawMap(uint32_t flags);

// Draws one country's icon (IconColour, IconTarget). An unplaced country or an
// index outside the table draws nothing.
int DrawCountryIcon(int country, int colourKind, int target);

// Finds the country under the mouse and under the pending click.
// resetFirst: clear the pending click, forget the mouse position and set
// hoveredCountry and selectedCountry to kNoCountry before testing.
// clickMode 0: test the pending click, then clear it; 1: hover only, the click
// is left alone; 2: test the click but leave it pending.
// Returns kHoverChanged | kNewSelection as they happened.
uint32_t HitTestMap(bool resetFirst, int clickMode);

// ---- layout helpers (map coordinates)
// The icon size of a country: its icon image's size, or 10 x 10.
void CountryIconSize(int country, int* width, int* height);
// True when the placed country's icon is opaque at map point (mapX, mapY).
bool CountryIconHit(int country, int mapX, int mapY);
// The country's label text (none, "%02d" or its name); returns its length.
int CountryLabel(int country, char* text, int size);
// Top-left of a label of textBytes bytes above or inside an icon at (x, y) of
// size w x h; negative coordinates become 0.
void LabelAbovePosition(int x, int y, int w, int textBytes, int textSize, int* left, int* top);
void LabelInsidePosition(int x, int y, int w, int h, int textBytes, int textSize, int* left, int* top);
// A black route line two pixels wide: DrawShape's line drawn at the offsets
// (0, 0), (0, +1), (+1, 0) and (+1, +1), clipped to the surface.
void DrawRouteLine(Surface* s, int x1, int y1, int x2, int y2);
// End points of the two wings of the one-way arrow on the route from centre
// (ax, ay) to centre (bx, by): wings[0..1] the first, wings[2..3] the second;
// *mx, *my the midpoint both start from.
void OneWayArrow(int ax, int ay, int bx, int by, int* mx, int* my, int wings[4]);
