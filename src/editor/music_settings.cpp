// The music settings screen: the MusicAssignment rows edited with "設定", the
// typed BGM tried with "テスト", and all sound stopped on leaving.
#include "editor/music_settings.h"

#include <cstdio>
#include <iterator>

#include "audio/audio.h"
#include "base/app_state.h"
#include "base/none.h"
#include "base/sjis_literal.h"
#include "editor/editor_frame.h"
#include "editor/music_screen.h"
#include "gfx/screen.h"
#include "platform/platform.h"
#include "scenario/tables.h"

namespace {

constexpr uint32_t kRows = static_cast<uint32_t>(kMusicAssignmentCount);
constexpr uint32_t kMaxBgmId = 99;      // the editor takes 0..99; only 0..49 can hold files
constexpr uint32_t kMaxTargetId = 999;  // a character id

// Any number above the largest (a negative one too, read as unsigned) becomes
// the largest.
uint32_t Clamp(int32_t typed, uint32_t largest) {
  uint32_t v = static_cast<uint32_t>(typed);
  return v > largest ? largest : v;
}

void FillRow(uint32_t row) {
  const MusicAssignment& m = MusicAssignments[row];
  char text[64];
  std::snprintf(text, sizeof text, "%03u", row);
  SetListCell(static_cast<int>(row), 0, text);
  std::snprintf(text, sizeof text, "%03u", m.bgmId);
  SetListCell(static_cast<int>(row), 1, text);
  MusicPurposeText(m.purpose, m.targetId, text, sizeof text);
  SetListCell(static_cast<int>(row), 2, text);
}

void CheckPurpose(uint32_t purpose) {
  for (uint32_t i = 0; i < std::size(kMusicPurposeCodes); ++i) {
    if (ControlHandle c = ButtonControls[kMusicPurposeRadios + i]) Platform().SetControlCheck(c, false);
  }
  for (uint32_t i = 0; i < std::size(kMusicPurposeCodes); ++i) {
    if (kMusicPurposeCodes[i] != purpose) continue;
    if (ControlHandle c = ButtonControls[kMusicPurposeRadios + i]) Platform().SetControlCheck(c, true);
  }
}

uint32_t CheckedPurpose() {
  for (uint32_t i = 0; i < std::size(kMusicPurposeCodes); ++i) {
    ControlHandle c = ButtonControls[kMusicPurposeRadios + i];
    if (c != 0 && Platform().GetControlCheck(c)) return kMusicPurposeCodes[i];
  }
  return 0;
}

void ShowRecord(uint32_t row) {
  const MusicAssignment& m = MusicAssignments[row];
  SetFieldNumber(kMusicRowField, static_cast<int32_t>(row));
  SetFieldNumber(kMusicBgmField, static_cast<int32_t>(m.bgmId));
  SetFieldNumber(kMusicTargetField, static_cast<int32_t>(m.targetId));
  CheckPurpose(m.purpose);
}

bool Pressed(uint32_t button);

void Leave() { StopAllSound(); }

constexpr uint32_t kTabOrder[] = {FieldControl(kMusicBgmField),
                                  ButtonControl(kMusicTest),
                                  ButtonControl(kMusicPurposeRadios),
                                  ButtonControl(kMusicPurposeRadios + 1),
                                  ButtonControl(kMusicPurposeRadios + 2),
                                  ButtonControl(kMusicPurposeRadios + 3),
                                  ButtonControl(kMusicPurposeRadios + 4),
                                  ButtonControl(kMusicPurposeRadios + 5),
                                  ButtonControl(kMusicPurposeRadios + 6),
                                  ButtonControl(kMusicPurposeRadios + 7),
                                  ButtonControl(kMusicPurposeRadios + 8),
                                  ButtonControl(kMusicPurposeRadios + 9),
                                  FieldControl(kMusicTargetField),
                                  ButtonControl(kMusicSet),
                                  ButtonControl(kMusicNext)};

constexpr EditorListScreen kScreen = {kScreenMusicSettings, kRows,   FillRow, ShowRecord, kMusicBgmField, kTabOrder,
                                      std::size(kTabOrder), nullptr, Pressed, Leave};

bool Pressed(uint32_t button) {
  switch (button) {
    case kMusicSet: {
      if (EditorSelection >= kRows) return true;
      MusicAssignment& m = MusicAssignments[EditorSelection];
      m.bgmId = Clamp(ReadFieldDecimal(kMusicBgmField), kMaxBgmId);
      m.targetId = Clamp(ReadFieldDecimal(kMusicTargetField), kMaxTargetId);
      m.purpose = CheckedPurpose();
      SubState = kMusicSettingsFill;
      return true;
    }
    case kMusicTest:
      PlayBgm(static_cast<uint32_t>(ReadFieldDecimal(kMusicBgmField)));
      // Forgotten at once, so that the next test (or the game's next request)
      // starts the music again from the beginning.
      CurrentBgm = kNone;
      return true;
    case kMusicNext:
      SelectEditorRecord(kScreen, NextRecord(EditorSelection, kRows));
      return true;
    default:
      // A radio button's click is only its check mark until "設定".
      return button >= kMusicPurposeRadios && button < kMusicPurposeRadios + std::size(kMusicPurposeCodes);
  }
}

}  // namespace

void MusicPurposeText(uint32_t purpose, uint32_t targetId, char* out, size_t size) {
  switch (purpose) {
    case kMusicUnused:
      std::snprintf(out, size, "使用しない");
      break;
    case kMusicOpening:
      std::snprintf(out, size, "オープニング");
      break;
    case kMusicEnding:
      std::snprintf(out, size, "エンディング");
      break;
    case kMusicDestruction:
      std::snprintf(out, size, "滅亡時");
      break;
    case kMusicNormal:
      std::snprintf(out, size, "通常時デフォルト");
      break;
    case kMusicNormalGreatKing:
      std::snprintf(out, size, "ID:%03uの大王通常時", targetId);
      break;
    case kMusicNormalKing:
      std::snprintf(out, size, "ID:%03uの国王通常時", targetId);
      break;
    case kMusicBattle:
      std::snprintf(out, size, "戦闘時デフォルト");
      break;
    case kMusicBattleGreatKing:
      std::snprintf(out, size, "ID:%03uの大王戦闘時", targetId);
      break;
    case kMusicBattleKing:
      std::snprintf(out, size, "ID:%03uの国王戦闘時", targetId);
      break;
    default:
      // A code no radio button stands for (from a damaged file): the game
      // plays nothing for it.
      std::snprintf(out, size, "不明(%02X)", purpose);
      break;
  }
}

int MusicSettingsStep() {
  if (SubState == kMusicSettingsBuild) EditorSelection = kNone;
  if (SubState > kMusicSettingsPoll) SubState = kMusicSettingsBuild;
  return StepEditorListScreen(kScreen, kMusicSettingsBuild);
}
