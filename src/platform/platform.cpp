// Forwarding of the free platform functions to the installed backend.
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Keeps the one backend pointer that the free functions reach through Platform(). A backend must
// be installed before the first call, since Platform() otherwise prints a message and aborts.
PlatformBackend* g_backend = nullptr;
}

PlatformBackend* SetPlatformBackend(PlatformBackend* backend) {
  PlatformBackend* previous = g_backend;
  g_backend = backend;
  return previous;
}

PlatformBackend& Platform() {
  if (g_backend == nullptr) {
    std::fputs("harmodan: no platform backend installed\n", stderr);
    std::abort();
  }
  return *g_backend;
}

bool PlatformInstalled() { return g_backend != nullptr; }

uint32_t GetTickCount() { return Platform().TickCount(); }
void SleepMs(uint32_t ms) { Platform().Sleep(ms); }
