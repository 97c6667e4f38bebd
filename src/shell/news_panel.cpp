// The main menu's news check: the panel is shown only for a loaded page
// titled "CM" while the panel is online.
#include <cstring>

#include "platform/platform.h"
#include "shell/main_menu.h"
#include "shell/screen.h"

void PollNewsPanel() {
  if (NewsBrowserWindow == 0 || !NewsPending) return;
  PlatformBackend& p = Platform();
  if (p.BrowserBusy(NewsBrowserWindow)) return;
  char title[256];
  p.BrowserTitle(NewsBrowserWindow, title, sizeof title);
  bool offline = p.BrowserOffline(NewsBrowserWindow);
  if (std::strcmp(title, "CM") == 0 && !offline) p.ShowControl(NewsBrowserWindow, true);
  NewsPending = false;
}
