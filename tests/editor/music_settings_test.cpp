// The music settings through the real editor on the headless backend: the
// rows' list texts, the form of a selected row with its purpose checked,
// "設定" with its clamps, "テスト" starting the music every time, the next
// row, and silence on leaving.
#include "editor/music_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/audio.h"
#include "audio/audio_test_util.h"
#include "base/app_state.h"
#include "base/none.h"
#include "editor/resource_fixture.h"
#include "scenario/tables.h"

using namespace resourcetest;

namespace {

class MusicSettingsTest : public EditorFixture {
 protected:
  void SetUp() override {
    OpenEditor("music_settings");
    MusicAssignments[5] = {7, kMusicNormalGreatKing, 12};
    MusicAssignments[6] = {3, kMusicBattleKing, 250};
    MusicAssignments[7] = {1, kMusicOpening, 0};
    MusicAssignments[8] = {2, 0x43, 0};  // a code without a radio button
    Press(kEditMusic, 3);
    ASSERT_EQ(SubState, static_cast<uint32_t>(kMusicSettingsPoll));
  }
  bool Checked(uint32_t radio) { return hl->FindControl(0x3000 | (kMusicPurposeRadios + radio))->checked; }
  int CheckedCount() {
    int n = 0;
    for (uint32_t i = 0; i < 10; ++i) n += Checked(i) ? 1 : 0;
    return n;
  }
};

TEST_F(MusicSettingsTest, RowsShowTheirBgmAndPurpose) {
  ASSERT_EQ(ListRows(), 100u);
  EXPECT_EQ(Cell(0, 0), "000");
  EXPECT_EQ(Cell(0, 1), "000");
  EXPECT_EQ(Cell(0, 2), "使用しない");
  EXPECT_EQ(Cell(5, 1), "007");
  EXPECT_EQ(Cell(5, 2), "ID:012の大王通常時");
  EXPECT_EQ(Cell(6, 2), "ID:250の国王戦闘時");
  EXPECT_EQ(Cell(7, 2), "オープニング");
  EXPECT_EQ(Cell(99, 0), "099");
  const struct {
    uint32_t code;
    const char* text;
  } texts[] = {{0x00, "使用しない"},         {0x10, "オープニング"},
               {0x20, "エンディング"},       {0x30, "滅亡時"},
               {0x40, "通常時デフォルト"},   {0x41, "ID:004の大王通常時"},
               {0x42, "ID:004の国王通常時"}, {0x50, "戦闘時デフォルト"},
               {0x51, "ID:004の大王戦闘時"}, {0x52, "ID:004の国王戦闘時"}};
  for (const auto& t : texts) {
    char text[64];
    MusicPurposeText(t.code, 4, text, sizeof text);
    EXPECT_STREQ(text, t.text) << std::hex << t.code;
  }
}

TEST_F(MusicSettingsTest, SelectingARowFillsTheFormAndChecksItsPurpose) {
  ClickRow(6);
  EXPECT_EQ(Field(kMusicRowField), "6");
  EXPECT_EQ(Field(kMusicBgmField), "3");
  EXPECT_EQ(Field(kMusicTargetField), "250");
  EXPECT_TRUE(Checked(9));  // 指定ID国王の戦闘時
  EXPECT_EQ(CheckedCount(), 1);
  EXPECT_EQ(hl->focused, EditControls[kMusicBgmField]);
  ClickRow(7);
  EXPECT_TRUE(Checked(1));
  EXPECT_EQ(CheckedCount(), 1);
  // Tab goes on in screen order: 音楽ID, テスト, the purposes, 指定ID, 設定, 次のID.
  ASSERT_TRUE(hl->PressTab(0x2000 | kMusicBgmField));
  RunMainLoop(1);
  EXPECT_EQ(hl->focused, ButtonControls[kMusicTest]);
  ASSERT_TRUE(hl->PressTab(0x3000 | (kMusicPurposeRadios + 9)));
  RunMainLoop(1);
  EXPECT_EQ(hl->focused, EditControls[kMusicTargetField]);
  ASSERT_TRUE(hl->PressTab(0x3000 | kMusicNext));
  RunMainLoop(1);
  EXPECT_EQ(hl->focused, EditControls[kMusicBgmField]) << "from the last back to the first";
  ClickRow(8);
  EXPECT_EQ(CheckedCount(), 0) << "a code without a radio button checks none";
  Press(kMusicNext, 1);
  EXPECT_EQ(EditorSelection, 9u);
  ClickRow(99);
  Press(kMusicNext, 1);
  EXPECT_EQ(EditorSelection, 0u) << "from 99 on to 0";
}

TEST_F(MusicSettingsTest, SetStoresTheFieldsWithTheirClamps) {
  // Without a selection "設定" does nothing.
  Type(kMusicBgmField, "5");
  Press(kMusicSet, 3);
  EXPECT_EQ(MusicAssignments[0].bgmId, 0u);

  const struct {
    const char *bgm, *target;
    uint32_t radio;
    uint32_t bgmId, targetId, purpose;
  } cases[] = {
      {"120", "5000", 5, 99, 999, 0x41},  // above the largest: the largest
      {"-1", "-7", 7, 99, 999, 0x50},     // negative numbers too
      {"42", "17", 9, 42, 17, 0x52},     {"99", "999", 0, 99, 999, 0x00}, {"0", "0", 1, 0, 0, 0x10},
      {"12abc", "", 4, 12, 0, 0x40},  // reading stops at the first non-digit; empty is 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bgm) + " / " + c.target);
    ClickRow(20);
    Type(kMusicBgmField, c.bgm);
    Type(kMusicTargetField, c.target);
    ASSERT_TRUE(hl->ClickControl(0x3000 | (kMusicPurposeRadios + c.radio)));
    RunMainLoop(1);
    Press(kMusicSet, 3);
    EXPECT_EQ(MusicAssignments[20].bgmId, c.bgmId);
    EXPECT_EQ(MusicAssignments[20].targetId, c.targetId);
    EXPECT_EQ(MusicAssignments[20].purpose, c.purpose);
    char bgm[8];
    std::snprintf(bgm, sizeof bgm, "%03u", c.bgmId);
    EXPECT_EQ(Cell(20, 1), bgm) << "the list is filled again";
    EXPECT_EQ(EditorSelection, 20u);
  }
  // No radio button checked: purpose 0.
  ClickRow(8);
  ASSERT_EQ(CheckedCount(), 0);
  Press(kMusicSet, 3);
  EXPECT_EQ(MusicAssignments[8].purpose, 0u);
  EXPECT_EQ(Cell(8, 2), "使用しない");
  EXPECT_TRUE(ScenarioHasUnsavedChanges());
}

TEST_F(MusicSettingsTest, TestPlaysTheTypedBgmEveryTimeAndLeavingStopsIt) {
  audiotest::Bytes t;
  audiotest::Append(t, {0x00, 0x90, 60, 0x60});
  audiotest::PutQuantity(t, 960);
  audiotest::Append(t, {0x80, 60, 0x00, 0x00, 0xFF, 0x2F, 0x00});
  audiotest::Bytes midi = audiotest::MidiFile(0, 96, {t});
  WriteBytes(resources + "Bgm0002.bgm", std::string(midi.begin(), midi.end()));
  WriteBytes(resources + "Bgm0002.bgt", "theme.mid");

  ClickRow(0);
  Type(kMusicBgmField, "2");
  Press(kMusicTest, 1);
  EXPECT_EQ(MusicState, kMusicMidiStream);
  EXPECT_EQ(CurrentBgm, static_cast<uint32_t>(kNone)) << "forgotten, so that the next test starts again";
  EXPECT_EQ(MusicAssignments[0].bgmId, 0u) << "a test stores nothing";
  // A second test starts the piece again from its beginning.
  auto offset = [] { return Midi.position - Midi.fileBytes; };
  auto started = offset();
  Midi.position = Midi.trackEnd;  // as if the piece had played on to its end
  Press(kMusicTest, 1);
  EXPECT_EQ(MusicState, kMusicMidiStream);
  EXPECT_EQ(offset(), started);
  // A BGM without files: silence.
  Type(kMusicBgmField, "9");
  Press(kMusicTest, 1);
  EXPECT_EQ(MusicState, kMusicNone);
  Type(kMusicBgmField, "2");
  Press(kMusicTest, 1);
  ASSERT_EQ(MusicState, kMusicMidiStream);
  Press(kButtonBackToMenu, 1);
  EXPECT_EQ(MusicState, kMusicNone) << "leaving silences the test";
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEditorMenuBuild));
}

}  // namespace
