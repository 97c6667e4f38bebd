// Every field of every form typed in through the real editor mode, the
// scenario saved, the tables cleared and the file opened again: each value
// comes back as typed, or as its form's rule reads or clamps it.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "base/app_state.h"
#include "editor/character_editor.h"
#include "editor/editor_flow.h"
#include "editor/editor_frame.h"
#include "editor/editor_menu_screen.h"
#include "editor/formula_cpu_editor.h"
#include "editor/settings_editor.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

// A field, what is typed into it, and the number the form stores from it.
struct Typed {
  uint32_t field;
  const char* text;
  int64_t stored;
};

class FormRoundTripTest : public EditorFlowTest {
 protected:
  void SetUp() override { OpenNewScenario("form_round_trip", "round.hmd"); }
  template <size_t N>
  void TypeAll(const Typed (&fields)[N]) {
    for (const Typed& t : fields) Type(t.field, t.text);
  }
};

// Characters and countries: applied at once, numbers by the decimal rule,
// the colour by the hexadecimal one.
constexpr Typed kCharacterFields[] = {
    {2, "91", 91}, {3, "-4", -4}, {4, "73pts", 73}, {5, "+250", 250}, {7, "c0ffee", 0xC0FFEE}};
constexpr Typed kCountryFields[] = {{2, "4321", 4321}, {3, "8765", 8765}, {4, "55", 55}, {5, "66x", 66},
                                    {6, "2500", 2500}, {7, "-3", -3},     {8, "12", 12}, {9, "13", 13},
                                    {10, "4", 4},      {11, "abc", 0}};
// Game settings, taken over on leaving with their clamps.
constexpr Typed kSettingsFields[] = {{0, "1582", 1582}, {1, "0", 1},        {0x30, "150", 100}, {0x40, "-2", 10},
                                     {0x50, "45", 30},  {0x60, "175", 175}, {0xC0, "0", 1}};
// One option button of each setting; the low four bits of its id are the value.
constexpr uint32_t kOptionButtons[] = {0x11, 0x21, 0x71, 0x81, 0x91, 0xD1, 0xE2, 0xA1};
// Parameter maxima 0..6: a negative number becomes 0.
constexpr Typed kMaximaFields[] = {{0, "50000", 50000}, {1, "60000", 60000}, {2, "-10", 0},     {3, "120", 120},
                                   {4, "9000", 9000},   {5, "110x", 110},    {0x10, "800", 800}};
// A field of the formula or CPU forms, the index of the value it holds, what
// is typed and what is stored.
struct FormulaField {
  uint32_t field;
  int index;
  const char* text;
  int32_t stored;
};
// The formula pages: a negative number becomes 0.
constexpr FormulaField kFormulaPage0[] = {{0, 0, "101", 101},      {1, 1, "2", 2},           {2, 2, "-3", 0},
                                          {3, 3, "104", 104},      {0x10, 4, "51", 51},      {0x11, 5, "6", 6},
                                          {0x12, 6, "7", 7},       {0x13, 7, "58", 58},      {0x20, 24, "9", 9},
                                          {0x21, 25, "10", 10},    {0x22, 26, "3011", 3011}, {0x30, 27, "12", 12},
                                          {0x31, 28, "13abc", 13}, {0x32, 29, "4514", 4514}};
constexpr FormulaField kFormulaPage1[] = {
    {0, 8, "201", 201},   {0x10, 9, "1002", 1002}, {0x20, 10, "11", 11}, {0x30, 11, "-12", 0}, {0x40, 13, "14", 14},
    {0x41, 14, "15", 15}, {0x42, 15, "16", 16},    {0x50, 17, "18", 18}, {0x51, 18, "19", 19}, {0x52, 19, "20", 20},
    {0x60, 20, "21", 21}, {0x61, 22, "23", 23},    {0x62, 23, "24", 24}};
// The five strong-CPU screens: their menu button and their edits; a
// negative number is stored as typed.
struct CpuScreen {
  uint32_t button;
  FormulaField edits[13];
  int count;
};
constexpr CpuScreen kCpuScreens[] = {
    {0,
     {{0, 0, "2100", 2100},
      {1, 1, "-1", -1},
      {2, 2, "2200", 2200},
      {3, 3, "510", 510},
      {4, 4, "1010", 1010},
      {5, 5, "520", 520},
      {7, 7, "2", 2},
      {9, 9, "530", 530},
      {0xA, 10, "3100", 3100},
      {0xB, 11, "310x", 310},
      {0xC, 12, "61", 61},
      {0xD, 13, "81", 81},
      {0xE, 14, "82", 82}},
     13},
    {1,
     {{0, 15, "115", 115},
      {1, 16, "116", 116},
      {2, 17, "117", 117},
      {3, 18, "118", 118},
      {4, 19, "119", 119},
      {5, 20, "-120", -120}},
     6},
    {2,
     {{0, 21, "121", 121},
      {1, 22, "122", 122},
      {2, 23, "123", 123},
      {3, 24, "124", 124},
      {4, 25, "125", 125},
      {5, 26, "126", 126}},
     6},
    {3, {{0, 27, "127", 127}, {1, 28, "128", 128}, {2, 29, "129", 129}, {3, 30, "130", 130}, {4, 31, "131", 131}}, 5},
    {4, {{0, 32, "132", 132}}, 1},
};

TEST_F(FormRoundTripTest, EveryFieldOfEveryFormSurvivesASaveAndReopen) {
  // Characters: name, the four abilities, the colour, and a face from the picker.
  Press(kEditCharacters);
  ClickRow(321);
  TypeUtf8(1, u8"真田 信繁");
  TypeAll(kCharacterFields);
  Press(0);     // 画像
  Press(0x21);  // 次のページ
  Press(4);     // face 34
  ASSERT_EQ(SubState, static_cast<uint32_t>(kCharactersPoll));
  Press(kButtonBackToMenu);

  Press(kEditCountries);
  ClickRow(57);
  TypeUtf8(1, u8"上田城");
  TypeAll(kCountryFields);
  Press(kButtonBackToMenu);

  Press(kEditSettings);
  TypeUtf8(0xB0, u8"関ヶ原 ～天下分け目～");
  TypeAll(kSettingsFields);
  for (uint32_t b : kOptionButtons) Press(b);
  Press(kButtonBackToMenu);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kEditorMenuPoll));

  Press(kEditMaxima);
  TypeAll(kMaximaFields);
  Press(kButtonBackToMenu);

  // Names: 23 terms, the last one longer than 19 bytes.
  const uint32_t nameFields[kScenarioNameCount] = {0,    1,    2,    3,    0x10, 0x11, 0x12, 0x13,
                                                   0x14, 0x15, 0x16, 0x17, 0x18, 0x20, 0x21, 0x22,
                                                   0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29};
  Press(kEditNames);
  for (int i = 0; i + 1 < kScenarioNameCount; ++i) Type(nameFields[i], "T" + std::to_string(i));
  TypeUtf8(nameFields[kScenarioNameCount - 1], u8"あいうえおかきくけこ");
  Press(kButtonBackToMenu);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kEditorMenuPoll));

  Press(kEditFormulas);
  for (const FormulaField& f : kFormulaPage0) Type(f.field, f.text);
  Press(0x80);  // the other page
  for (const FormulaField& f : kFormulaPage1) Type(f.field, f.text);
  Press(kButtonBackToMenu);

  Press(kEditCpuThinking);
  const int32_t toggleBefore = CpuThinking[8];
  for (const CpuScreen& s : kCpuScreens) {
    Press(s.button);
    for (int i = 0; i < s.count; ++i) Type(s.edits[i].field, s.edits[i].text);
    if (s.button == 0) Press(8);  // the toggle
    Press(kButtonBack);
    ASSERT_EQ(SubState, static_cast<uint32_t>(kCpuMenuPoll));
  }
  Press(kButtonBackToMenu);

  Press(kEditSave);
  EXPECT_FALSE(ScenarioHasUnsavedChanges());
  ResetScenario();
  ASSERT_EQ(OpenScenarioPath((folder + "round.hmd").c_str(), 0), 1);

  const Character& ch = Characters[321];
  EXPECT_EQ(std::string(ch.name), "真田 信繁");
  const uint32_t* abilities[] = {&ch.combat, &ch.politics, &ch.leadership, &ch.experience, &ch.colour};
  for (size_t i = 0; i < std::size(kCharacterFields); ++i)
    EXPECT_EQ(*abilities[i], static_cast<uint32_t>(kCharacterFields[i].stored)) << kCharacterFields[i].text;
  EXPECT_EQ(ch.faceId, 34u);

  const Country& co = Countries[57];
  EXPECT_EQ(std::string(co.name), "上田城");
  const uint32_t* numbers[] = {&co.gold,     &co.food, &co.development, &co.security, &co.soldiers,
                               &co.training, &co.king, &co.greatKing,   &co.regionId, &co.iconId};
  for (size_t i = 0; i < std::size(kCountryFields); ++i)
    EXPECT_EQ(*numbers[i], static_cast<uint32_t>(kCountryFields[i].stored)) << kCountryFields[i].text;

  EXPECT_EQ(std::string(Settings.title), "関ヶ原 ～天下分け目～");
  const uint32_t* settings[] = {&Settings.startYear,         &Settings.startMonth,    &Settings.kingDeathPercent,
                                &Settings.invasionBanMonths, &Settings.maxBattleDays, &Settings.foodPerSoldierPercent,
                                &Settings.mapTextSize};
  for (size_t i = 0; i < std::size(kSettingsFields); ++i)
    EXPECT_EQ(*settings[i], static_cast<uint32_t>(kSettingsFields[i].stored)) << kSettingsFields[i].text;
  const uint8_t options[] = {Settings.capitalFallRule, Settings.battleBackground, Settings.attackerLimit,
                             Settings.defenderLimit,   Settings.mapLabel,         Settings.mapTextPosition,
                             Settings.routeDisplay,    Settings.turnOrder};
  for (size_t i = 0; i < std::size(kOptionButtons); ++i)
    EXPECT_EQ(options[i], kOptionButtons[i] & 0x0F) << std::hex << kOptionButtons[i];

  for (size_t i = 0; i < std::size(kMaximaFields); ++i)
    EXPECT_EQ(ParameterMaxima[i], kMaximaFields[i].stored) << kMaximaFields[i].text;

  for (int i = 0; i + 1 < kScenarioNameCount; ++i) EXPECT_EQ(std::string(ScenarioNames[i]), "T" + std::to_string(i));
  EXPECT_EQ(std::string(ScenarioNames[kScenarioNameCount - 1]), "あいうえおかきくけ") << "cut at 19 bytes";

  for (const FormulaField& f : kFormulaPage0) EXPECT_EQ(Formulas[f.index], f.stored) << f.text;
  for (const FormulaField& f : kFormulaPage1) EXPECT_EQ(Formulas[f.index], f.stored) << f.text;

  for (const CpuScreen& s : kCpuScreens)
    for (int i = 0; i < s.count; ++i) EXPECT_EQ(CpuThinking[s.edits[i].index], s.edits[i].stored) << s.edits[i].text;
  EXPECT_EQ(CpuThinking[8], toggleBefore == 0 ? 1 : 0);
}

}  // namespace
