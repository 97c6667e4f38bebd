// The main menu's news check.
#include "gfx/screen.h"
#include "shell/main_menu.h"

void PollNewsPanel() { PollWebPanel(NewsBrowserWindow, &NewsPending); }
