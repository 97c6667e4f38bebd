// The web panels' check: a panel is shown only for a loaded page titled "CM"
// while it is online.
#include <cstring>

#include "platform/platform.h"
#include "shell/main_menu.h"
#include "shell/screen.h"

void PollWebPanel(ControlHandle panel, bool* pending) {
  if (panel == 0 || !*pending) return;
  PlatformBackend& p = Platform();
  if (p.BrowserBusy(panel)) return;  // still loading: look again on the next pass
  char title[256];
  p.BrowserTitle(panel, title, sizeof title);
  bool offline = p.BrowserOffline(panel);
  if (std::strcmp(title, "CM") == 0 && !offline) p.ShowControl(panel, true);
  *pending = false;
}

void PollNewsPanel() { PollWebPanel(NewsBrowserWindow, &NewsPending); }
