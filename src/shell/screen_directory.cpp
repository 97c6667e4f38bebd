// The screen directory: every constant screen table by screen id and variant.
#include "shell/screen_directory.h"

#include <array>

#include "base/sjis_literal.h"
#include "editor/editor_screens.h"
#include "shell/main_menu_screens.h"

namespace {

template <size_t N>
constexpr ScreenTableEntry Entry(uint32_t screenId, uint32_t variant, const ScreenElement (&elements)[N]) {
  return {screenId, variant, elements, N};
}

constexpr ScreenTableEntry kShellScreens[] = {
    Entry(kScreenMainMenu, kAnyVariant, kMainMenuScreen),
    Entry(kScreenNewsBrowser, kAnyVariant, kNewsBrowserScreen),
    Entry(kScreenBlank, kAnyVariant, kBlankScreen),
};

// The shell's screens, then every editor screen (editor/editor_screens.h).
constexpr auto MakeDirectory() {
  std::array<ScreenTableEntry, std::size(kShellScreens) + std::size(kEditorScreenTables)> all{};
  size_t n = 0;
  for (const ScreenTableEntry& e : kShellScreens) all[n++] = e;
  for (const EditorScreenTable& e : kEditorScreenTables)
    all[n++] = {e.screenId, e.variant == kEditorAnyVariant ? kAnyVariant : e.variant, e.elements, e.count};
  return all;
}
constexpr auto kDirectory = MakeDirectory();

}  // namespace

const ScreenElement* FindScreenTable(uint32_t screenId, uint32_t variant) {
  for (const ScreenTableEntry& e : kDirectory) {
    if (e.screenId == screenId && (e.variant == kAnyVariant || e.variant == variant)) return e.elements;
  }
  return kBlankScreen;
}

const ScreenTableEntry* ScreenDirectory(size_t* count) {
  *count = kDirectory.size();
  return kDirectory.data();
}

void BuildScreen(uint32_t screenId, uint32_t variant, int buildMode) {
  BuildScreenTable(FindScreenTable(screenId, variant), buildMode);
}
