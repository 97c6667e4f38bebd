// The screen directory: every constant screen table by screen id and variant.
#include "shell/screen_directory.h"

#include "base/sjis_literal.h"
#include "editor/editor_menu_screen.h"
#include "shell/main_menu_screens.h"

namespace {

template <size_t N>
constexpr ScreenTableEntry Entry(uint32_t screenId, uint32_t variant, const ScreenElement (&elements)[N]) {
  return {screenId, variant, elements, N};
}

// The editor's screens (0x0300-0x03C5) join this list as the editor is built.
constexpr ScreenTableEntry kDirectory[] = {
    Entry(kScreenMainMenu, kAnyVariant, kMainMenuScreen),
    Entry(kScreenNewsBrowser, kAnyVariant, kNewsBrowserScreen),
    Entry(kScreenEditorMenu, kAnyVariant, kEditorMenuScreen),
    Entry(kScreenBlank, kAnyVariant, kBlankScreen),
};

}  // namespace

const ScreenElement* FindScreenTable(uint32_t screenId, uint32_t variant) {
  for (const ScreenTableEntry& e : kDirectory) {
    if (e.screenId == screenId && (e.variant == kAnyVariant || e.variant == variant)) return e.elements;
  }
  return kBlankScreen;
}

const ScreenTableEntry* ScreenDirectory(size_t* count) {
  *count = sizeof kDirectory / sizeof kDirectory[0];
  return kDirectory;
}

void BuildScreen(uint32_t screenId, uint32_t variant, int buildMode) {
  BuildScreenTable(FindScreenTable(screenId, variant), buildMode);
}
