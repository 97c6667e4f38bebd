// Attaches the game's screen (message window, choice panel, map view, panels) to the turn loop and the rules.
#pragma once

// Sets PlayUi and RulesDisplay to the real screen.
void AttachPlayScreen();
// Clears both hook tables: the game runs without a display.
void DetachPlayScreen();
