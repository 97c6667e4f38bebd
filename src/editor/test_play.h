// "テストプレイ": the scenario being edited played as it stands in memory,
// without saving it, from its title events on, exactly as a game started from
// the main menu; leaving the game comes back to the editor menu with the
// scenario as it was before.
//
// While it runs, saved games and variable files go to a scratch folder of
// their own (seeded with the scenario's saves and variable files, so that
// "続きから" and the persistent variables behave as in real play), and no
// file may be written inside the scenario's folder. The scratch folder is
// removed when the test play ends, also when the program is closed during it.
#pragma once

// Starts a test play from the editor: the tables, variables and game state are
// kept aside, the game-start mode entered. False (and the editor stays) when
// the scratch folder cannot be made.
bool StartTestPlay();
bool TestPlayRunning();
// The game left for the main menu (its "タイトル", the end of its ending, or a
// scenario that cannot be played): everything kept aside is put back, the
// scratch folder removed, and the editor menu built again.
void EndTestPlay();
// The folder saved games and variable files go to while a test play runs
// ("" when none runs).
const char* TestPlayScratchFolder();
