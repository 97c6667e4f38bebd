// The main menu (mode 0) and the pieces of it that other code and tests use.
#pragma once

#include <cstddef>

#include "platform/platform.h"

// The main menu's news check: PollWebPanel of the news panel and NewsPending.
void PollNewsPanel();

// Where the manual is: "manual.html" beside the program file exePath, or
// else in the installed data folder; returns false (and the beside-the-program
// path) when neither exists.
bool FindManual(const char* exePath, char* out, size_t outSize);

// A scenario named on the command line: once the menu is up (after the title
// sequence of the first entry), it is opened as "ゲーム開始" opens a chosen
// file (edit false) or as "シナリオ編集" does (edit true), with the same
// messages and the same return to the menu when it cannot be opened.
void RequestStartupScenario(const char* path, bool edit);
