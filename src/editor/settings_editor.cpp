// The game settings, names and parameter maxima forms. Their fields are read
// only when the user leaves with "メニューに戻る", each by its own rule; the
// settings' option buttons set their value at once and relabel the option.
#include "editor/settings_editor.h"

#include <cstdio>
#include <cstring>

#include "base/app_state.h"
#include "base/input.h"
#include "base/none.h"
#include "base/sjis.h"
#include "base/sjis_literal.h"
#include "editor/editor_frame.h"
#include "editor/settings_screens.h"
#include "scenario/tables.h"

// Out-of-range values, negative ones included (they read as large unsigned
// numbers), go to the nearest end that the game accepts.
uint32_t ClampStartMonth(int32_t typed) {
  uint32_t v = static_cast<uint32_t>(typed);
  return v == 0 ? 1 : v > 12 ? 12 : v;
}
uint32_t ClampKingDeathPercent(int32_t typed) {
  uint32_t v = static_cast<uint32_t>(typed);
  return v > 99 ? 100 : v;
}
uint32_t ClampInvasionBanMonths(int32_t typed) {
  uint32_t v = static_cast<uint32_t>(typed);
  return v > 9 ? 10 : v;
}
uint32_t ClampMaxBattleDays(int32_t typed) {
  uint32_t v = static_cast<uint32_t>(typed);
  return v == 0 ? 1 : v > 29 ? 30 : v;
}
uint32_t ClampMapTextSize(int32_t typed) {
  uint32_t v = static_cast<uint32_t>(typed);
  return v == 0 ? 1 : v > 99 ? 100 : v;
}

namespace {

// ---- game settings

enum : uint32_t {
  kFieldTitle = 0xB0,
  kFieldStartYear = 0,
  kFieldStartMonth = 1,
  kFieldKingDeath = 0x30,
  kFieldInvasionBan = 0x40,
  kFieldBattleDays = 0x50,
  kFieldFoodPercent = 0x60,
  kFieldMapTextSize = 0xC0,
};

// An option: the value's setting, its button group (the first button's id,
// which is also the id of the read-only field that names the choice) and its
// labels by value.
struct Option {
  uint8_t ScenarioSettings::*setting;
  uint32_t group;
  const char* labels[3];
};
constexpr Option kOptions[] = {
    {&ScenarioSettings::capitalFallRule, 0x10, {"全ての所有国奪取", "そのまま", nullptr}},
    {&ScenarioSettings::battleBackground, 0x20, {"マップ表示", "背景画像使用", nullptr}},
    {&ScenarioSettings::attackerLimit, 0x70, {"無し", "有り", nullptr}},
    {&ScenarioSettings::defenderLimit, 0x80, {"無し", "有り", nullptr}},
    {&ScenarioSettings::mapLabel, 0x90, {"無し", "ID表示", "国名表示"}},
    {&ScenarioSettings::mapTextPosition, 0xD0, {"アイコン上", "アイコン内", nullptr}},
    {&ScenarioSettings::routeDisplay, 0xE0, {"無し", "有り", "片道表示有り"}},
    {&ScenarioSettings::turnOrder, 0xA0, {"昇順", "ランダム", nullptr}},
};

void WriteSettingFields() {
  char title[kNameSize];
  SjisCopy(title, sizeof title, Settings.title);
  SetFieldText(kFieldTitle, title);
  SetFieldNumber(kFieldStartYear, static_cast<int32_t>(Settings.startYear));
  SetFieldNumber(kFieldStartMonth, static_cast<int32_t>(Settings.startMonth));
  SetFieldNumber(kFieldKingDeath, static_cast<int32_t>(Settings.kingDeathPercent));
  SetFieldNumber(kFieldInvasionBan, static_cast<int32_t>(Settings.invasionBanMonths));
  SetFieldNumber(kFieldBattleDays, static_cast<int32_t>(Settings.maxBattleDays));
  SetFieldNumber(kFieldFoodPercent, static_cast<int32_t>(Settings.foodPerSoldierPercent));
  SetFieldNumber(kFieldMapTextSize, static_cast<int32_t>(Settings.mapTextSize));
}

void WriteOptionLabels() {
  for (const Option& o : kOptions) {
    uint8_t value = Settings.*o.setting;
    // A value no button sets (only a file can hold one) shows as a number.
    const char* label = value < 3 ? o.labels[value] : nullptr;
    if (label != nullptr) {
      SetFieldText(o.group, label);
    } else {
      SetFieldNumber(o.group, value);
    }
  }
}

// False, with nothing taken over, while the title holds a character that
// Shift-JIS cannot store.
bool ReadSettingFields() {
  char text[256];
  if (!ReadTypedText(kFieldTitle, text, sizeof text)) return false;
  SjisCopy(Settings.title, kNameSize, text);
  Settings.startYear = static_cast<uint32_t>(ReadFieldDecimal(kFieldStartYear));
  Settings.startMonth = ClampStartMonth(ReadFieldDecimal(kFieldStartMonth));
  Settings.kingDeathPercent = ClampKingDeathPercent(ReadFieldDecimal(kFieldKingDeath));
  Settings.invasionBanMonths = ClampInvasionBanMonths(ReadFieldDecimal(kFieldInvasionBan));
  Settings.maxBattleDays = ClampMaxBattleDays(ReadFieldDecimal(kFieldBattleDays));
  Settings.foodPerSoldierPercent = static_cast<uint32_t>(ReadFieldDecimal(kFieldFoodPercent));
  Settings.mapTextSize = ClampMapTextSize(ReadFieldDecimal(kFieldMapTextSize));
  return true;
}

// The option button pressed: true when it was one (its low four bits are the value).
bool PressOption(uint32_t button) {
  for (const Option& o : kOptions) {
    uint32_t value = button - o.group;
    if (button >= o.group && value < 3 && o.labels[value] != nullptr) {
      Settings.*o.setting = static_cast<uint8_t>(value);
      return true;
    }
  }
  return false;
}

constexpr uint32_t kSettingsTabOrder[] = {
    FieldControl(kFieldTitle),
    FieldControl(kFieldStartYear),
    FieldControl(kFieldStartMonth),
    FieldControl(kFieldKingDeath),
    FieldControl(kFieldInvasionBan),
    FieldControl(kFieldBattleDays),
    FieldControl(kFieldFoodPercent),
    FieldControl(kFieldMapTextSize),
    ButtonControl(0x10),
    ButtonControl(0x11),
    ButtonControl(0x20),
    ButtonControl(0x21),
    ButtonControl(0x70),
    ButtonControl(0x71),
    ButtonControl(0x80),
    ButtonControl(0x81),
    ButtonControl(0x90),
    ButtonControl(0x91),
    ButtonControl(0x92),
    ButtonControl(0xD0),
    ButtonControl(0xD1),
    ButtonControl(0xE0),
    ButtonControl(0xE1),
    ButtonControl(0xE2),
    ButtonControl(0xA0),
    ButtonControl(0xA1),
    ButtonControl(kButtonBackToMenu),
};

// ---- names

// The name fields in screen order with their ScenarioNames entries:
// 0..3 the general terms, 0x10..0x18 the commands, 0x20..0x29 the parameters.
uint32_t NameField(int entry) {
  if (entry < 4) return static_cast<uint32_t>(entry);
  if (entry < 13) return 0x10 + static_cast<uint32_t>(entry - 4);
  return 0x20 + static_cast<uint32_t>(entry - 13);
}

constexpr uint32_t kNamesTabOrder[] = {
    FieldControl(0),    FieldControl(1),    FieldControl(2),    FieldControl(3),    FieldControl(0x10),
    FieldControl(0x11), FieldControl(0x12), FieldControl(0x13), FieldControl(0x14), FieldControl(0x15),
    FieldControl(0x16), FieldControl(0x17), FieldControl(0x18), FieldControl(0x20), FieldControl(0x21),
    FieldControl(0x22), FieldControl(0x23), FieldControl(0x24), FieldControl(0x25), FieldControl(0x26),
    FieldControl(0x27), FieldControl(0x28), FieldControl(0x29),
};

// ---- maxima

uint32_t MaximumField(int index) { return index < 6 ? static_cast<uint32_t>(index) : 0x10; }

constexpr uint32_t kMaximaTabOrder[] = {FieldControl(0), FieldControl(1), FieldControl(2),   FieldControl(3),
                                        FieldControl(4), FieldControl(5), FieldControl(0x10)};

// The end of a form's pass: Tab, then "メニューに戻る" with the screen's
// reading; a reading that refuses a field keeps the screen up.
template <size_t N>
void PollForm(const uint32_t (&order)[N], bool (*readFields)()) {
  MoveFocusByTab(order);
  if (TakePressedButton() == kButtonBackToMenu && readFields()) SubState = kEditorMenuBuild;
  EditedField = kNone;
}

// All names or none: a name holding a character Shift-JIS cannot store
// refuses the whole reading.
bool ReadNames() {
  char names[kScenarioNameCount][kScenarioNameSize];
  char text[256];
  for (int i = 0; i < kScenarioNameCount; ++i) {
    if (!ReadTypedText(NameField(i), text, sizeof text)) return false;
    SjisCopy(names[i], kScenarioNameSize, text);  // at most 19 bytes, whole characters
  }
  for (int i = 0; i < kScenarioNameCount; ++i) SjisCopy(ScenarioNames[i], kScenarioNameSize, names[i]);
  return true;
}

bool ReadMaxima() {
  for (int i = 0; i < kParameterMaximumCount; ++i) {
    int32_t v = ReadFieldDecimal(MaximumField(i));
    ParameterMaxima[i] = v < 0 ? 0 : v;
  }
  return true;
}

}  // namespace

int GameSettingsEditorStep() {
  switch (SubState) {
    case kSettingsBuild:
      BuildEditorScreen(kScreenGameSettings);
      FocusField(kFieldTitle);
      SubState = kSettingsFields;
      return 1;
    case kSettingsFields:
      WriteSettingFields();
      SubState = kSettingsOptions;
      return 1;
    case kSettingsOptions:
      // The typed texts stay as they are: only the options' names change.
      WriteOptionLabels();
      SubState = kSettingsPoll;
      return 1;
    default: {
      MoveFocusByTab(kSettingsTabOrder);
      uint32_t button = TakePressedButton();
      if (button == kButtonBackToMenu) {
        if (ReadSettingFields()) SubState = kEditorMenuBuild;
      } else if (button != kNone && PressOption(button)) {
        SubState = kSettingsOptions;
      }
      EditedField = kNone;
      return 1;
    }
  }
}

int NamesEditorStep() {
  if (SubState == kNamesBuild) {
    BuildEditorScreen(kScreenNames);
    char term[kScenarioNameSize];
    for (int i = 0; i < kScenarioNameCount; ++i) {
      SjisCopy(term, sizeof term, ScenarioNames[i]);
      SetFieldText(NameField(i), term);
    }
    FocusField(NameField(0));
    SubState = kNamesPoll;
    return 1;
  }
  PollForm(kNamesTabOrder, ReadNames);
  return 1;
}

int MaximaEditorStep() {
  if (SubState == kMaximaBuild) {
    BuildEditorScreen(kScreenMaxima);
    for (int i = 0; i < kParameterMaximumCount; ++i) SetFieldNumber(MaximumField(i), ParameterMaxima[i]);
    FocusField(MaximumField(0));
    SubState = kMaximaPoll;
    return 1;
  }
  PollForm(kMaximaTabOrder, ReadMaxima);
  return 1;
}
