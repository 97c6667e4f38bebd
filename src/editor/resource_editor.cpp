// The resource menu (screen 0x0340) and the dispatch to its screens.
#include "editor/resource_editor.h"

#include "base/app_state.h"
#include "base/none.h"
#include "editor/editor_frame.h"
#include "editor/resource_screens.h"

namespace {

// The menu's buttons and the screens they open.
struct MenuEntry {
  uint32_t button;
  uint32_t subState;
};
constexpr MenuEntry kMenu[] = {
    {0, kResourceFaces}, {1, kResourceMap},      {2, kResourceBattleBack}, {3, kResourceBgm},
    {4, kResourceIcons}, {5, kResourcePictures}, {6, kResourceSkin},       {7, kResourceSoundEffects},
};

int ResourceMenuStep() {
  if (SubState == kResourceMenuBuild) {
    BuildEditorScreen(kScreenResourceMenu);
    SubState = kResourceMenuPoll;
    return 1;
  }
  uint32_t pressed = TakePressedButton();
  if (pressed == kButtonBackToMenu) {
    SubState = kEditorMenuBuild;
    return 1;
  }
  for (const MenuEntry& e : kMenu) {
    if (e.button == pressed) SubState = e.subState;
  }
  return 1;
}

}  // namespace

int ResourceEditorStep() {
  uint32_t screen = SubState & 0xFF0;
  if (screen == kResourceMenuBuild) return ResourceMenuStep();
  if (screen == kResourceBgm || screen == kResourceSoundEffects) return SoundScreenStep();
  if (screen >= kResourceFaces && screen <= kResourceSkin) return PictureScreenStep();
  // A sub-state of the family that no screen has: back to the resource menu.
  SubState = kResourceMenuBuild;
  return 1;
}
