// The three single-record forms: game settings (0x500..0x503), names
// (0xA00, 0xA01) and parameter maxima (0xB00, 0xB01). Typed values are taken
// over when the user leaves with "メニューに戻る"; the settings' option
// buttons take effect at once.
#pragma once

#include <cstdint>

enum SettingsEditorState : uint32_t {
  kSettingsBuild = 0x500,
  kSettingsFields = 0x501,
  kSettingsOptions = 0x502,
  kSettingsPoll = 0x503,
  kNamesBuild = 0xA00,
  kNamesPoll = 0xA01,
  kMaximaBuild = 0xB00,
  kMaximaPoll = 0xB01,
};

int GameSettingsEditorStep();
int NamesEditorStep();
int MaximaEditorStep();

// The rules applied to the numbers of the game settings when they are taken
// over (the typed value as the 32-bit number it reads as).
uint32_t ClampStartMonth(int32_t typed);
uint32_t ClampKingDeathPercent(int32_t typed);
uint32_t ClampInvasionBanMonths(int32_t typed);
uint32_t ClampMaxBattleDays(int32_t typed);
uint32_t ClampMapTextSize(int32_t typed);
