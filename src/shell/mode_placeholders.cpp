// Steps of the modes that are not built yet. Each function leaves this file
// when its mode is written.
#include "gfx/surface.h"
#include "platform/platform.h"
#include "shell/app.h"

// The editor returns to the main menu at once.
int EditorStep() {
  SetMode(kModeMainMenu);
  return 1;
}
