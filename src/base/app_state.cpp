// Process-wide state and the mode switch.
#include "base/app_state.h"

char ProgramFolder[260];
uint32_t Mode = kModeMainMenu;
uint32_t SubState = 0;
bool TitleShown = false;
uint32_t WaitUntil = 0;
uint32_t FadeLevel = 0;

void SetMode(uint32_t mode) {
  Mode = mode;
  SubState = 0;
}
