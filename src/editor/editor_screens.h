// The editor's screen tables by screen id and variant: the shell's screen
// directory lists them, and the editor builds its screens from them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "editor/character_screens.h"
#include "editor/country_screen.h"
#include "editor/cpu_thinking_screens.h"
#include "editor/editor_menu_screen.h"
#include "editor/event_dialog_screens.h"
#include "editor/event_screens.h"
#include "editor/formula_screens.h"
#include "editor/map_editor_screen.h"
#include "editor/music_screen.h"
#include "editor/resource_screens.h"
#include "editor/settings_screens.h"
#include "gfx/screen.h"

// One table; screens with several tables (the event line dialogs) have one
// entry per variant, the others kEditorAnyVariant.
struct EditorScreenTable {
  uint32_t screenId;
  uint32_t variant;
  const ScreenElement* elements;  // ends with a kEnd record
  size_t count;                   // records including the end record
};
constexpr uint32_t kEditorAnyVariant = 0xFFFFFFFFu;

template <size_t N>
constexpr EditorScreenTable EditorTable(uint32_t screenId, uint32_t variant, const ScreenElement (&elements)[N]) {
  return {screenId, variant, elements, N};
}

inline constexpr EditorScreenTable kEditorScreenTables[] = {
    EditorTable(kScreenEditorMenu, kEditorAnyVariant, kEditorMenuScreen),
    EditorTable(0x0310, kEditorAnyVariant, kCharacterScreen),
    EditorTable(0x0311, kEditorAnyVariant, kFacePickerScreen),
    EditorTable(0x0320, kEditorAnyVariant, kMapEditorScreen),
    EditorTable(0x0330, kEditorAnyVariant, kCountryScreen),
    EditorTable(0x0340, kEditorAnyVariant, kResourceMenuScreen),
    EditorTable(0x0341, kEditorAnyVariant, kFaceImageScreen),
    EditorTable(0x0342, kEditorAnyVariant, kMapImageScreen),
    EditorTable(0x0343, kEditorAnyVariant, kBattleBackScreen),
    EditorTable(0x0344, kEditorAnyVariant, kBgmScreen),
    EditorTable(0x0345, kEditorAnyVariant, kIconScreen),
    EditorTable(0x0346, kEditorAnyVariant, kPictureScreen),
    EditorTable(0x0347, kEditorAnyVariant, kSkinScreen),
    EditorTable(0x0348, kEditorAnyVariant, kSoundEffectScreen),
    EditorTable(0x0350, kEditorAnyVariant, kGameSettingsScreen),
    EditorTable(0x0360, kEditorAnyVariant, kMusicSettingsScreen),
    EditorTable(0x0370, kEditorAnyVariant, kFormulaScreen0),
    EditorTable(0x0371, kEditorAnyVariant, kFormulaScreen1),
    EditorTable(0x0380, kEditorAnyVariant, kEventListScreen),
    EditorTable(0x0381, kEditorAnyVariant, kLineEditorScreen),
    EditorTable(0x0382, kEditorAnyVariant, kTriggerChooserScreen),
    EditorTable(0x0383, kEditorAnyVariant, kKindChooserScreen),
    EditorTable(0x0390, kEditorAnyVariant, kDialog390),
    EditorTable(0x0391, 0, kDialog391_0),
    EditorTable(0x0391, 1, kDialog391_1),
    EditorTable(0x0391, 2, kDialog391_2),
    EditorTable(0x0391, 3, kDialog391_3),
    EditorTable(0x0391, 4, kDialog391_4),
    EditorTable(0x0391, 5, kDialog391_5),
    EditorTable(0x0391, 6, kDialog391_6),
    EditorTable(0x0391, 7, kDialog391_7),
    EditorTable(0x0391, 8, kDialog391_8),
    EditorTable(0x0391, 9, kDialog391_9),
    EditorTable(0x0392, kEditorAnyVariant, kDialog392),
    EditorTable(0x0393, 0, kDialog393_0),
    EditorTable(0x0393, 1, kDialog393_1),
    EditorTable(0x0393, 2, kDialog393_2),
    EditorTable(0x0393, 3, kDialog393_3),
    EditorTable(0x0393, 4, kDialog393_4),
    EditorTable(0x0394, 0, kDialog394_0),
    EditorTable(0x0394, 1, kDialog394_1),
    EditorTable(0x0394, 2, kDialog394_2),
    EditorTable(0x0394, 3, kDialog394_3),
    EditorTable(0x0394, 4, kDialog394_4),
    EditorTable(0x0394, 5, kDialog394_5),
    EditorTable(0x0395, 0, kDialog395_0),
    EditorTable(0x0395, 1, kDialog395_1),
    EditorTable(0x0396, 0, kDialog396_0),
    EditorTable(0x0396, 1, kDialog396_1),
    EditorTable(0x0397, 0, kDialog397_0),
    EditorTable(0x0397, 1, kDialog397_1),
    EditorTable(0x0397, 2, kDialog397_2),
    EditorTable(0x0397, 3, kDialog397_3),
    EditorTable(0x0397, 4, kDialog397_4),
    EditorTable(0x0397, 5, kDialog397_5),
    EditorTable(0x0397, 6, kDialog397_6),
    EditorTable(0x0397, 7, kDialog397_7),
    EditorTable(0x0397, 8, kDialog397_8),
    EditorTable(0x0397, 9, kDialog397_9),
    EditorTable(0x0397, 10, kDialog397_10),
    EditorTable(0x0397, 11, kDialog397_11),
    EditorTable(0x0397, 12, kDialog397_12),
    EditorTable(0x0397, 13, kDialog397_13),
    EditorTable(0x0397, 14, kDialog397_14),
    EditorTable(0x0397, 15, kDialog397_15),
    EditorTable(0x0398, 0, kDialog398_0),
    EditorTable(0x0398, 1, kDialog398_1),
    EditorTable(0x0398, 2, kDialog398_2),
    EditorTable(0x0398, 3, kDialog398_3),
    EditorTable(0x0398, 4, kDialog398_4),
    EditorTable(0x0398, 5, kDialog398_5),
    EditorTable(0x0398, 6, kDialog398_6),
    EditorTable(0x0398, 7, kDialog398_7),
    EditorTable(0x0398, 8, kDialog398_8),
    EditorTable(0x0398, 9, kDialog398_9),
    EditorTable(0x0398, 10, kDialog398_10),
    EditorTable(0x0398, 11, kDialog398_11),
    EditorTable(0x0398, 12, kDialog398_12),
    EditorTable(0x0399, 0, kDialog399_0),
    EditorTable(0x0399, 1, kDialog399_1),
    EditorTable(0x0399, 2, kDialog399_2),
    EditorTable(0x0399, 3, kDialog399_3),
    EditorTable(0x039A, 0, kDialog39A_0),
    EditorTable(0x039A, 1, kDialog39A_1),
    EditorTable(0x039A, 2, kDialog39A_2),
    EditorTable(0x039A, 3, kDialog39A_3),
    EditorTable(0x039B, 0, kDialog39B_0),
    EditorTable(0x039B, 1, kDialog39B_1),
    EditorTable(0x039B, 2, kDialog39B_2),
    EditorTable(0x039B, 3, kDialog39B_3),
    EditorTable(0x039B, 4, kDialog39B_4),
    EditorTable(0x039C, 0, kDialog39C_0),
    EditorTable(0x039C, 1, kDialog39C_1),
    EditorTable(0x039F, kEditorAnyVariant, kDialog39F),
    EditorTable(0x03A0, kEditorAnyVariant, kNamesScreen),
    EditorTable(0x03B0, kEditorAnyVariant, kMaximaScreen),
    EditorTable(0x03C0, kEditorAnyVariant, kCpuMenuScreen),
    EditorTable(0x03C1, kEditorAnyVariant, kCpuUnsafeScreen),
    EditorTable(0x03C2, kEditorAnyVariant, kCpuSafeFrontScreen),
    EditorTable(0x03C3, kEditorAnyVariant, kCpuSafeInlandScreen),
    EditorTable(0x03C4, kEditorAnyVariant, kCpuSafeCommonScreen),
    EditorTable(0x03C5, kEditorAnyVariant, kCpuDiplomacyScreen),
};

// The table of an editor screen (and variant); the blank table when there is none.
const ScreenElement* FindEditorScreen(uint32_t screenId, uint32_t variant);
