// The real millisecond clock and sleep, shared by the desktop backend.
#pragma once

#include <cstdint>

// Milliseconds of a monotonic clock, wrapping at 2^32 like a tick count.
uint32_t MonotonicMs();
void SleepRealMs(uint32_t ms);
