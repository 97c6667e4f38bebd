// The 100 icon slots: loading them from the resource folder and releasing them.
#include "gfx/icon_cache.h"

#include <algorithm>
#include <cstdio>

#include "base/app_state.h"
#include "gfx/picture.h"

// Fills a fixed table of icon surfaces from numbered files and frees it. Each slot is emptied
// before its load is tried, so a failed load leaves it empty; width and height are set only once
// the slot's surface exists.
IconSlot IconCache[kIconSlots];

namespace {

void EmptySlot(IconSlot* slot) {
  // Width -1 means the slot owns no surface, so emptying it twice is harmless.
  if (slot->width != -1) DestroySurface(&slot->surface);
  slot->surface = Surface{};
  slot->width = -1;
  slot->height = -1;
}

}  // namespace

void LoadIconCache() {
  Surface scratch;
  bool haveScratch = CreateSurface(&scratch, kMaxIconSize, kMaxIconSize, 24) != 0;
  for (int i = 0; i < kIconSlots; ++i) {
    IconSlot* slot = &IconCache[i];
    EmptySlot(slot);
    if (!haveScratch) continue;
    char path[sizeof ProgramFolder + 64];
    std::snprintf(path, sizeof path, "%sEdit/Resource/Icon%04d.sp", ProgramFolder, i);
    PictureRect rect;
    if (LoadSpritePack(&scratch, path, &rect) == 0) continue;
    int w = std::min(rect.right, kMaxIconSize), h = std::min(rect.bottom, kMaxIconSize);
    if (w <= 0 || h <= 0 || CreateSurface(&slot->surface, w, h, 24) == 0) continue;
    Blit(&slot->surface, 0, 0, w, h, &scratch, 0, 0, kBlitCopy);
    slot->width = w;
    slot->height = h;
  }
  if (haveScratch) DestroySurface(&scratch);
}

void DestroyIconCache() {
  for (IconSlot& slot : IconCache) EmptySlot(&slot);
}
