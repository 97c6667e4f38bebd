// Process-wide state and the mode switch.
#include "base/app_state.h"

#include <algorithm>

char ProgramFolder[kPathSize];
uint32_t Mode = kModeMainMenu;
uint32_t SubState = 0;
bool TitleShown = false;
uint32_t WaitUntil = 0;
uint32_t FadeLevel = 0;

void SetMode(uint32_t mode) {
  Mode = mode;
  SubState = 0;
}

namespace {

bool g_idle = false;
bool g_hasDeadline = false;
uint32_t g_deadline = 0;

void Deadline(uint32_t tick) {
  // Tick counts wrap: the earlier of two is the one the other lies after.
  if (!g_hasDeadline || static_cast<int32_t>(tick - g_deadline) < 0) g_deadline = tick;
  g_hasDeadline = true;
}

}  // namespace

void IdleUntilInput() { g_idle = true; }

void IdleUntil(uint32_t tick) {
  g_idle = true;
  Deadline(tick);
}

void WakeBy(uint32_t tick) { Deadline(tick); }

uint32_t TakeIdleWait(uint32_t now, bool progressed, uint32_t longest) {
  uint32_t wait = 1;
  if (g_idle && !progressed) {
    wait = longest;
    if (g_hasDeadline) {
      int32_t ahead = static_cast<int32_t>(g_deadline - now);
      // A deadline that has come gets the pass after the usual 1 ms.
      wait = ahead <= 1 ? 1 : std::min(static_cast<uint32_t>(ahead), longest);
    }
  }
  g_idle = false;
  g_hasDeadline = false;
  return wait;
}
