// The music settings (sub-states 0x600..0x602, screen 0x0360): the 100
// MusicAssignment rows with their BGM id, purpose and target id, a test
// button that plays the typed BGM, and silence on leaving.
#pragma once

#include <cstddef>
#include <cstdint>

enum MusicSettingsState : uint32_t {
  kMusicSettingsBuild = 0x600,
  kMusicSettingsFill = 0x601,
  kMusicSettingsPoll = 0x602,
};

// Element ids of screen 0x0360 (music_screen.h).
enum MusicSettingsControl : uint32_t {
  kMusicRowField = 0x00,       // read-only "ID"
  kMusicBgmField = 0x01,       // edit "音楽ID"
  kMusicTargetField = 0x10,    // edit "指定ID"
  kMusicSet = 0x00,            // button "設定"
  kMusicNext = 0x01,           // button "次のID"
  kMusicTest = 0x02,           // button "テスト"
  kMusicPurposeRadios = 0x10,  // radio buttons 0x10..0x19, in the order of kMusicPurposeCodes
};

// The purpose codes of the ten radio buttons.
constexpr uint32_t kMusicPurposeCodes[10] = {0x00, 0x10, 0x20, 0x30, 0x40, 0x41, 0x42, 0x50, 0x51, 0x52};

// The list text of a row's purpose ("ID:005の大王通常時" with the target id);
// Shift-JIS.
void MusicPurposeText(uint32_t purpose, uint32_t targetId, char* out, size_t size);

int MusicSettingsStep();
