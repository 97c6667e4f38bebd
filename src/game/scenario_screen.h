// The screens of the scenario operations: the loading picture with its
// progress bar, the saving progress box, the skin and icon reloads.
#pragma once

// Installs the ScenarioScreen hooks that draw into BackSurface and present.
void UseScenarioScreen();
