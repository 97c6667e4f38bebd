// The main menu (mode 0) and the pieces of it that other code and tests use.
#pragma once

#include <cstddef>

// The news check of the menu: once the news panel that was told to load is no
// longer busy, shows it if the page's title is exactly "CM" and the panel is
// online, and clears NewsPending either way. Does nothing while it loads.
void PollNewsPanel();

// Where the manual is: "manual.html" beside the program file exePath, or
// else in the installed data folder; returns false (and the beside-the-program
// path) when neither exists.
bool FindManual(const char* exePath, char* out, size_t outSize);
