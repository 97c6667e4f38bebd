// The main menu's title picture: faded in from black, held, faded out again,
// once per run (the main menu's sub-states 1 to 3).
#pragma once

#include <cstdint>

// Main menu sub-states of the title sequence and of the menu itself.
enum MainMenuState : uint32_t {
  kMenuStateEnter = 0x00,
  kMenuStateFadeIn = 0x01,
  kMenuStateHold = 0x02,
  kMenuStateFadeOut = 0x03,
  kMenuStateBuild = 0x10,
  kMenuStateMenu = 0x11,
};

constexpr uint32_t kTitleFadeStep = 8;         // levels per step
constexpr uint32_t kTitleFadeIntervalMs = 10;  // one step every 10 ms
constexpr uint32_t kTitleHoldMs = 2000;        // the full picture stays this long

// Prepares the fade in: FadeLevel 256 (one step above black) and a first step
// due at once. The title picture must already be in SkinSurface.
void StartTitleFade();

// One step of sub-states 1 to 3: darkens SkinSurface onto BackSurface and
// presents it when WaitUntil has come, and moves SubState on. Leaves
// SubState at kMenuStateBuild when the picture has faded out.
void StepTitleFade();
