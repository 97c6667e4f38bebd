// The demo's country icons: light grey drawings with a black outline on pure
// green, which the map tints in the owner's colour.
#pragma once

struct Surface;

enum DemoIcon : int { kIconCastle = 0, kIconTown = 1, kIconPort = 2, kIconFort = 3, kDemoIconCount = 4 };

// Size of each icon in pixels (the surface to draw into must have it).
void DemoIconSize(int icon, int* width, int* height);
void DrawDemoIcon(Surface* s, int icon);
