// Screen layout tables and the screen builder: the ScreenElement record, the
// element kinds, the control registry and BuildScreen with its four modes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

// What BuildScreen does with a record (see screen_builder.cpp).
enum ElementKind : uint8_t {
  kLabel = 0,          // DrawText of text at (x, y), font a x b, in colour
  kEditField = 1,      // edit field 0x2000 | id, subclassed, slot id of EditControls
  kReadOnlyField = 2,  // as kEditField but read-only and not subclassed
  kPushButton = 3,     // push button 0x3000 | id, slot id of ButtonControls
  kListView = 4,       // the one report-style list view 0x1000
  kListColumn = 5,     // column id of the list view, width w, h empty rows
  kRadioButton = 6,    // radio button 0x3000 | id; (id & 0xF0) == 0 starts a group
  kNewsBrowser = 7,    // the main menu's web panel
  kSideBrowser = 8,    // the editor menu's web panel
  kFrameRect = 0xE0,   // frame (x, y)-(x + w, y + h) in colour
  kFillRect = 0xE1,    // fill (x, y)-(x + w, y + h) in colour
  kEnd = 0xFF,         // end of the table
};

// One record of a screen table. The layout (284 bytes) is the one the tables
// were drawn up in; they live in constant data and are never stored in files.
struct ScreenElement {
  char text[250];   // Shift-JIS: label, initial field text, caption, column title or web path
  uint8_t kind;     // ElementKind
  uint32_t id;      // 0..255 for controls: the low byte of the control id
  int32_t x, y;     // top-left in the 800x600 client area
  int32_t w, h;     // size; for a list column its width and its number of rows
  int32_t a, b;     // font width and height of a label (6x12, 8x16 or 14x28)
  uint32_t colour;  // 0xRRGGBB of labels, frames and fills
};
static_assert(sizeof(ScreenElement) == 284, "ScreenElement keeps its 284-byte layout");

constexpr int kControlSlots = 256;

// The control registry: what the last builds created, by element id.
extern ControlHandle EditControls[kControlSlots];    // edit and read-only fields
extern ControlHandle ButtonControls[kControlSlots];  // push and radio buttons
extern ControlHandle ListViewControl;                // at most one per screen
// The two web panels, created once and then only hidden between uses.
extern ControlHandle NewsBrowserWindow;
extern ControlHandle SideBrowserWindow;
// Set when a panel has been told to load; the owning mode checks and clears them.
extern bool NewsPending;
extern bool SideBrowserPending;

// Build modes of BuildScreen.
enum BuildMode : int {
  kBuildReplace = 0,        // tear down, clear the screen black, build
  kBuildOnTop = 1,          // build over what is there
  kBuildRemove = 2,         // remove this screen's controls, then present the whole screen
  kBuildRemoveQuietly = 3,  // remove this screen's controls without presenting
};

// Builds, adds or removes the screen of that table (it must end with a kEnd
// record). PressedButton is reset in every mode. Screens by id are built by
// BuildScreen (shell/screen_directory.h).
void BuildScreenTable(const ScreenElement* table, int buildMode);
// The table of only the end record: with kBuildReplace, a black screen
// without controls.
extern const ScreenElement kBlankScreen[1];

// The check of a web panel that was told to load: once it is no longer busy,
// shows it if the page's title is exactly "CM" and it is online, and clears
// its pending flag either way. Does nothing while it loads.
void PollWebPanel(ControlHandle panel, bool* pending);

// Label, frame and fill colours of the group boxes.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kTabEdge = 0xA0A0C0;
constexpr uint32_t kTabFill = 0xC0C0E0;

// Empties the control registry without touching the backend (start-up, and
// tests that install a fresh backend).
void ResetControlRegistry();

// The version the web panels send with their address ("%s?ver=%s").
constexpr const char* kWebPanelVersion = "105";
