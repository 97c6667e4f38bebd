// The four fixed regions of the game screen and the operations that restore
// them from the skin or make them visible.
#pragma once

// Inclusive rectangles of BackSurface. The skin's main frame holds each
// region's background at the same place.
constexpr int kMapAreaX1 = 5, kMapAreaY1 = 5, kMapAreaX2 = 505, kMapAreaY2 = 505;
constexpr int kInfoAreaX1 = 515, kInfoAreaY1 = 5, kInfoAreaX2 = 794, kInfoAreaY2 = 299;
constexpr int kChoiceAreaX1 = 515, kChoiceAreaY1 = 305, kChoiceAreaX2 = 794, kChoiceAreaY2 = 504;
constexpr int kMessageAreaX1 = 5, kMessageAreaY1 = 515, kMessageAreaX2 = 794, kMessageAreaY2 = 599;

// True once BackSurface and SkinSurface exist (from start-up to shutdown);
// the widgets draw nothing without them.
bool ScreenSurfacesReady();

// PresentRect of the map area, the information area and the choice panel.
int PresentMapArea();
int PresentInfoArea();
int PresentChoiceArea();

// Copies the information area's background (280 x 295 at (515, 5)) from
// SkinSurface into BackSurface, then presents it when present is nonzero.
int RestoreInfoArea(int present);
