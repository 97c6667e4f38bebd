// The icon cache: the 100 country icons "Icon%04d.sp" of the resource folder,
// kept as surfaces from one scenario load to the next.
#pragma once

#include <cstdint>

#include "gfx/surface.h"

constexpr int kIconSlots = 100;
constexpr int kMaxIconSize = 100;  // icons are cut to their top-left 100x100

struct IconSlot {
  Surface surface;
  int32_t width = -1;  // -1 = empty slot
  int32_t height = -1;
};

extern IconSlot IconCache[kIconSlots];

// (Re)fills the 100 slots from ProgramFolder + "Edit/Resource/Icon%04d.sp";
// a slot whose file cannot be read stays empty.
void LoadIconCache();

// Destroys every slot's surface and marks the slots empty (at shutdown).
void DestroyIconCache();
