// The screen directory: every constant screen table by screen id and variant.
#include "shell/screen_directory.h"

#include "editor/editor_menu_screen.h"
#include "shell/main_menu_screens.h"
#include "shell/sjis_literal.h"

namespace {

constexpr ScreenElement kEmptyScreen[] = {
    {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

template <size_t N>
constexpr ScreenTableEntry Entry(uint32_t screenId, uint32_t variant, const ScreenElement (&elements)[N]) {
  return {screenId, variant, elements, N};
}

// The editor's screens (0x0300-0x03C5) join this list as the editor is built.
constexpr ScreenTableEntry kDirectory[] = {
    Entry(kScreenMainMenu, kAnyVariant, kMainMenuScreen),
    Entry(kScreenNewsBrowser, kAnyVariant, kNewsBrowserScreen),
    Entry(kScreenEditorMenu, kAnyVariant, kEditorMenuScreen),
    Entry(kScreenBlank, kAnyVariant, kEmptyScreen),
};

}  // namespace

const ScreenElement* FindScreenTable(uint32_t screenId, uint32_t variant) {
  for (const ScreenTableEntry& e : kDirectory) {
    if (e.screenId == screenId && (e.variant == kAnyVariant || e.variant == variant)) return e.elements;
  }
  return kEmptyScreen;
}

const ScreenTableEntry* ScreenDirectory(size_t* count) {
  *count = sizeof kDirectory / sizeof kDirectory[0];
  return kDirectory;
}
