// Restoring and presenting the fixed regions of the game screen.
#include "gfx/screen_regions.h"

#include "gfx/surface.h"

// Presents fixed inclusive rectangles of BackSurface and rebuilds the information area from the
// same place in the skin, which it skips until both surfaces have pixels.
bool ScreenSurfacesReady() { return BackSurface.pixels != nullptr && SkinSurface.pixels != nullptr; }

int PresentMapArea() { return PresentRect(kMapAreaX1, kMapAreaY1, kMapAreaX2, kMapAreaY2); }
int PresentInfoArea() { return PresentRect(kInfoAreaX1, kInfoAreaY1, kInfoAreaX2, kInfoAreaY2); }
int PresentChoiceArea() { return PresentRect(kChoiceAreaX1, kChoiceAreaY1, kChoiceAreaX2, kChoiceAreaY2); }

int RestoreInfoArea(int present) {
  if (!ScreenSurfacesReady()) return 0;
  // Both corners are inclusive, hence the + 1: 794 - 515 + 1 = 280 columns.
  Blit(&BackSurface, kInfoAreaX1, kInfoAreaY1, kInfoAreaX2 - kInfoAreaX1 + 1, kInfoAreaY2 - kInfoAreaY1 + 1,
       &SkinSurface, kInfoAreaX1, kInfoAreaY1, kBlitCopy);
  if (present) PresentInfoArea();
  return 1;
}
