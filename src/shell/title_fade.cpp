// The title sequence of the main menu: 32 steps from level 248 down to 0,
// a two-second hold, 32 steps from 8 up to 255, one step every 10 ms.
#include "shell/title_fade.h"

#include "gfx/surface.h"
#include "platform/platform.h"
#include "shell/app.h"

namespace {

// Runs the title fade as a state machine that never waits inside a call: StartTitleFade arms it,
// SubState holds the phase, WaitUntil the tick the next step is due and FadeLevel the darkness, so
// the caller must keep calling StepTitleFade.
void ShowTitleAt(uint32_t level) {
  BlitDarkened(&BackSurface, 0, 0, BackSurface.width, BackSurface.height, &SkinSurface, 0, 0, level);
  PresentAll();
}

}  // namespace

void StartTitleFade() {
  FadeLevel = 256;
  WaitUntil = 0;
  SubState = kMenuStateFadeIn;
}

void StepTitleFade() {
  uint32_t now = GetTickCount();
  switch (SubState) {
    case kMenuStateFadeIn:
      if (now < WaitUntil) return IdleUntil(WaitUntil);
      WaitUntil = now + kTitleFadeIntervalMs;
      FadeLevel = FadeLevel > kTitleFadeStep ? FadeLevel - kTitleFadeStep : 0;
      ShowTitleAt(FadeLevel);
      if (FadeLevel == 0) {
        WaitUntil = now + kTitleHoldMs;
        SubState = kMenuStateHold;
      }
      return;
    case kMenuStateHold:
      if (now >= WaitUntil) {
        SubState = kMenuStateFadeOut;
      } else {
        IdleUntil(WaitUntil);
      }
      return;
    case kMenuStateFadeOut:
      if (now < WaitUntil) return IdleUntil(WaitUntil);
      WaitUntil = now + kTitleFadeIntervalMs;
      FadeLevel = FadeLevel + kTitleFadeStep < 255 ? FadeLevel + kTitleFadeStep : 255;
      ShowTitleAt(FadeLevel);
      if (FadeLevel == 255) SubState = kMenuStateBuild;
      return;
    default:
      return;
  }
}
