// The map editor (sub-states 0x200..0x203): countries placed by clicking the
// map, their icon ids and routes, removal from the map.
#pragma once

#include <cstdint>

enum MapEditorState : uint32_t {
  kMapEditorEnter = 0x200,    // build the screen, nothing selected
  kMapEditorRedraw = 0x201,   // the map as in play, the selected country in red
  kMapEditorRelabel = 0x202,  // the ten ids of the page
  kMapEditorInput = 0x203,    // clicks, edits and buttons
};

// Element ids of screen 0x0320 (map_editor_screen.h).
enum MapEditorControl : uint32_t {
  kMapPageIds = 0x00,       // read-only 0..9 and buttons 0..9 "設定": the page's ids
  kMapRouteEdits = 0x10,    // edits 0x10..0x19: the ten route slots
  kMapSetRoutes = 0x10,     // button "設定"
  kMapDelete = 0x11,        // button "削除"
  kMapPrevious = 0x12,      // button "前の国"
  kMapNext = 0x13,          // button "次の国"
  kMapPreviousPage = 0x20,  // button "前のページ"
  kMapNextPage = 0x21,      // button "次のページ"
  kMapEditedId = 0x20,      // read-only "編集中ID"
  kMapX = 0x30,             // edit X
  kMapY = 0x31,             // edit Y
  kMapIcon = 0x40,          // edit "アイコンID"
};

// Where the map stands on the screen, and the guide box.
constexpr int kMapEditorX = 10;
constexpr int kMapEditorY = 50;
constexpr int kGuideX = 515, kGuideY = 495, kGuideWidth = 275, kGuideHeight = 55;

int MapEditorStep();
// Shows the tables again after they changed under the screen (an undo): the
// map, and the selected country's fields. Only once the screen is built.
void ReshowMapEditor();

// Operations of the map editor on the country table, for the screen and tests.
// Stores the ten route texts of the selected country: an empty text empties
// the slot; a country index 0..99 is stored, and the other country gets a
// slot back to the selected one in its first empty slot when it has none
// (nothing when its ten slots are full). Anything else is refused and leaves
// its slot as it was. Returns the number of refused texts; *firstRefused is
// the slot (0..9) of the first.
int SetCountryRoutes(uint32_t country, const char* const texts[10], int* firstRefused);
// Takes the country off the map: x = 0xFFFF, and for each of its route slots
// that names a country, that country's slots pointing back are emptied, then
// the slot itself.
void RemoveCountryFromMap(uint32_t country);
