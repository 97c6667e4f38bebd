// The "none" value of 16-bit ids and selections.
#pragma once

#include <cstdint>

constexpr uint32_t kNone = 0xFFFF;  // unplaced country x, empty route slot, no BGM, no selection, no button
