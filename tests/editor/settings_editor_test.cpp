// The game settings, names and maxima forms through the real editor mode:
// values taken over only on "メニューに戻る", each by its clamping rule; the
// option buttons at once without disturbing the typed texts; terms cut at 19
// bytes on a whole character.
#include "editor/settings_editor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/app_state.h"
#include "editor/editor_flow.h"
#include "editor/editor_frame.h"
#include "editor/editor_menu_screen.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

class SettingsEditorTest : public EditorFlowTest {
 protected:
  void SetUp() override { OpenNewScenario("settings_editor", "s.hmd"); }
};

TEST(SettingsClamps, OutOfRangeValuesGoToTheNearestEnd) {
  const struct {
    uint32_t (*clamp)(int32_t);
    int32_t typed;
    uint32_t stored;
  } cases[] = {
      {ClampStartMonth, 13, 12},      {ClampStartMonth, 0, 1},           {ClampStartMonth, -5, 12},
      {ClampStartMonth, 7, 7},        {ClampKingDeathPercent, 150, 100}, {ClampKingDeathPercent, -1, 100},
      {ClampKingDeathPercent, 0, 0},  {ClampKingDeathPercent, 99, 99},   {ClampInvasionBanMonths, 10, 10},
      {ClampInvasionBanMonths, 9, 9}, {ClampInvasionBanMonths, -3, 10},  {ClampMaxBattleDays, 0, 1},
      {ClampMaxBattleDays, 29, 29},   {ClampMaxBattleDays, 30, 30},      {ClampMaxBattleDays, -1, 30},
      {ClampMapTextSize, 0, 1},       {ClampMapTextSize, 250, 100},      {ClampMapTextSize, 99, 99},
  };
  for (const auto& c : cases) EXPECT_EQ(c.clamp(c.typed), c.stored) << c.typed;
}

TEST_F(SettingsEditorTest, GameSettingsTakenOverOnLeavingOptionsAtOnce) {
  uint32_t monthBefore = Settings.startMonth;
  Press(kEditSettings);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kSettingsPoll));
  EXPECT_EQ(hl->focused, EditControls[0xB0]);
  EXPECT_EQ(Field(0x10), "全ての所有国奪取");
  Type(0xB0, "新しい戦記");
  Type(1, "13");
  Type(0x30, "-1");
  Type(0x50, "0");
  Type(0xC0, "250");
  Type(0x60, "12x");
  EXPECT_EQ(Settings.startMonth, monthBefore) << "nothing is taken over while typing";
  // An option takes effect at once and leaves the typed texts on screen.
  Press(0x92);
  EXPECT_EQ(Settings.mapLabel, 2);
  EXPECT_EQ(Field(0x90), "国名表示");
  EXPECT_EQ(Field(1), "13");
  Press(0xE2);
  EXPECT_EQ(Field(0xE0), "片道表示有り");
  Press(0xF2);
  EXPECT_EQ(SubState, 1u);
  EXPECT_EQ(std::string(Settings.title), "新しい戦記");
  EXPECT_EQ(Settings.startMonth, 12u);
  EXPECT_EQ(Settings.kingDeathPercent, 100u);
  EXPECT_EQ(Settings.maxBattleDays, 1u);
  EXPECT_EQ(Settings.mapTextSize, 100u);
  EXPECT_EQ(Settings.foodPerSoldierPercent, 12u);
  EXPECT_EQ(Settings.routeDisplay, 2);
  // Entering again shows the stored values.
  Press(kEditSettings);
  EXPECT_EQ(Field(1), "12");
  EXPECT_EQ(Field(0x30), "100");
}

TEST_F(SettingsEditorTest, NamesAreCutAtNineteenBytesOnAWholeCharacter) {
  Press(kEditNames);
  EXPECT_EQ(Field(0), "領土");
  EXPECT_EQ(Field(0x29), "経験値");
  Type(1, "皇帝");
  Type(0x16, "あいうえおかきくけこ");  // 20 bytes: the tenth character does not fit
  Type(0x20, "123456789012345678ab");  // 20 single bytes
  EXPECT_EQ(std::string(ScenarioNames[kNameGreatKing]), "大王") << "taken over only on leaving";
  Press(0xF2);
  EXPECT_EQ(std::string(ScenarioNames[kNameGreatKing]), "皇帝");
  EXPECT_EQ(std::string(ScenarioNames[kNameInvasion]), "あいうえおかきくけ");
  EXPECT_EQ(std::string(ScenarioNames[kNameGold]), "123456789012345678a");
  EXPECT_EQ(std::string(ScenarioNames[kNameCountry]), "国");
}

// Forms taken over on leaving take all their texts or none: a term or title
// with a character Shift-JIS cannot store keeps the screen up, with a message.
TEST_F(SettingsEditorTest, ATextShiftJisCannotHoldKeepsTheFormUp) {
  Press(kEditNames);
  Type(1, "皇帝");
  const std::u8string typed = u8"侵攻🔥";  // kept out of the assertions' Shift-JIS texts
  TypeUtf8(0x16, typed);
  Press(0xF2);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kNamesPoll)) << "still on the names";
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_NE(hl->messageBoxes[0].text.find("U+1F525"), std::string::npos);
  EXPECT_EQ(std::string(ScenarioNames[kNameGreatKing]), "大王") << "nothing is taken over";
  EXPECT_EQ(FieldAsTyped(0x16), Utf8Bytes(typed));
  EXPECT_EQ(hl->focused, EditControls[0x16]);
  Press(0xF2);
  EXPECT_EQ(hl->messageBoxes.size(), 2u) << "each attempt to leave says why";
  TypeUtf8(0x16, u8"侵攻");
  Press(0xF2);
  EXPECT_EQ(SubState, 1u) << "the editor menu";
  EXPECT_EQ(std::string(ScenarioNames[kNameGreatKing]), "皇帝");
  EXPECT_EQ(std::string(ScenarioNames[kNameInvasion]), "侵攻");

  Press(kEditSettings);
  std::string title = Settings.title;
  TypeUtf8(0xB0, u8"Ωの戦い✨");
  Type(0, "1600");
  Press(0xF2);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kSettingsPoll));
  EXPECT_EQ(std::string(Settings.title), title);
  EXPECT_NE(Settings.startYear, 1600u) << "no field is taken over";
  EXPECT_EQ(hl->messageBoxes.size(), 3u);
  EXPECT_NE(hl->messageBoxes[2].text.find("「Ωの戦い」の次の文字 (5 文字目、U+2728)"), std::string::npos);
}

TEST_F(SettingsEditorTest, MaximaNegativeBecomesZeroAndTabWraps) {
  Press(kEditMaxima);
  EXPECT_EQ(Field(0), std::to_string(ParameterMaxima[0]));
  Type(0, "-10");
  Type(0x10, "500abc");
  ASSERT_TRUE(hl->PressTab(0x2010));
  RunMainLoop(1);
  EXPECT_EQ(hl->focused, EditControls[0]) << "from the last field back to the first";
  Press(0xF2);
  EXPECT_EQ(ParameterMaxima[kMaxGold], 0);
  EXPECT_EQ(ParameterMaxima[kMaxExperience], 500);
  // And the whole round trip through the file.
  Press(kEditSave);
  ASSERT_EQ(OpenScenarioPath((folder + "s.hmd").c_str(), 0), 1);
  EXPECT_EQ(ParameterMaxima[kMaxExperience], 500);
}

}  // namespace
