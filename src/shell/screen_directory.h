// The screen directory: which constant table BuildScreen uses for a screen id
// and variant, and the list of every registered table (for checks).
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/screen.h"

// Screen ids of the shell's own screens.
constexpr uint32_t kScreenMainMenu = 0x0000;
constexpr uint32_t kScreenNewsBrowser = 0x00FF;
constexpr uint32_t kScreenBlank = 0xFFFF;

// A registered table. Screens with several tables (the event editor's
// parameter forms) have one entry per variant; for the others the variant is
// kAnyVariant and the variant argument is not looked at.
struct ScreenTableEntry {
  uint32_t screenId;
  uint32_t variant;
  const ScreenElement* elements;  // ends with a kEnd record
  size_t count;                   // records including the end record
};
constexpr uint32_t kAnyVariant = 0xFFFFFFFFu;

// The table of that screen; the empty table (only the end record) when none
// is registered.
const ScreenElement* FindScreenTable(uint32_t screenId, uint32_t variant);

// Every registered table.
const ScreenTableEntry* ScreenDirectory(size_t* count);

// Builds, adds or removes the screen of that id (and variant, for the ids
// that have several tables) with BuildScreenTable. An id without a table is
// an empty table.
void BuildScreen(uint32_t screenId, uint32_t variant, int buildMode);
