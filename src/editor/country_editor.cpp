// The country data editor: the list of the 100 countries and the form of the
// selected one. Each edit changes the country at once and rewrites its row;
// nothing is checked (ids need not name an existing character, icon or
// region, and numbers are not held to the maxima here).
#include "editor/country_editor.h"

#include <cstdio>

#include "base/app_state.h"
#include "base/none.h"
#include "base/sjis.h"
#include "base/sjis_literal.h"
#include "editor/country_screen.h"
#include "editor/editor_frame.h"
#include "scenario/tables.h"

namespace {

// Field ids of the form, and the buttons.
enum : uint32_t {
  kFieldId = 0,  // read-only
  kFieldName = 1,
  kFieldFirstNumber = 2,  // 2..11: the ten numbers in list order
  kFieldLastNumber = 11,
  kButtonNext = 1,
  kButtonPrevious = 2,
};

// The ten numbers of a country in the order of the list's columns and the
// form's fields 2..11.
uint32_t* Number(Country& c, uint32_t index) {
  uint32_t* const numbers[] = {&c.gold,     &c.food, &c.development, &c.security, &c.soldiers,
                               &c.training, &c.king, &c.greatKing,   &c.regionId, &c.iconId};
  return index < 10 ? numbers[index] : nullptr;
}

void FillRow(uint32_t record) {
  Country& c = Countries[record];
  char text[kNameSize + 1];
  std::snprintf(text, sizeof text, "%03d", static_cast<int>(record));
  SetListCell(static_cast<int>(record), 0, text);
  std::snprintf(text, sizeof text, "%.*s", kNameSize - 1, c.name);
  SetListCell(static_cast<int>(record), 1, text);
  for (uint32_t i = 0; i < 10; ++i) {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(*Number(c, i)));
    SetListCell(static_cast<int>(record), static_cast<int>(2 + i), text);
  }
}

void ShowRecord(uint32_t record) {
  Country& c = Countries[record];
  SetFieldNumber(kFieldId, static_cast<int32_t>(record));
  char name[kNameSize];
  SjisCopy(name, sizeof name, c.name);
  SetFieldText(kFieldName, name);
  for (uint32_t i = 0; i < 10; ++i) SetFieldNumber(kFieldFirstNumber + i, static_cast<int32_t>(*Number(c, i)));
}

void ApplyEdit(uint32_t field, uint32_t record) {
  Country& c = Countries[record];
  if (field == kFieldName) {
    char text[256];
    // Refused (the record keeps its name) while it holds a character Shift-JIS cannot store.
    if (ReadTypedText(kFieldName, text, sizeof text, true)) SjisCopy(c.name, kNameSize, text);  // at most 49 bytes
  } else if (field >= kFieldFirstNumber && field <= kFieldLastNumber) {
    *Number(c, field - kFieldFirstNumber) = static_cast<uint32_t>(ReadFieldDecimal(field));
  }
}

const EditorListScreen& Screen();

bool Pressed(uint32_t button) {
  if (button == kButtonNext) {
    SelectEditorRecord(Screen(), NextRecord(EditorSelection, kCountryCount));
    return true;
  }
  if (button == kButtonPrevious) {
    SelectEditorRecord(Screen(), PreviousRecord(EditorSelection, kCountryCount));
    return true;
  }
  return false;
}

constexpr uint32_t kTabOrder[] = {
    FieldControl(1),
    FieldControl(2),
    FieldControl(3),
    FieldControl(4),
    FieldControl(5),
    FieldControl(6),
    FieldControl(7),
    FieldControl(8),
    FieldControl(9),
    FieldControl(10),
    FieldControl(11),
    ButtonControl(kButtonNext),
    ButtonControl(kButtonPrevious),
};

const EditorListScreen& Screen() {
  static const EditorListScreen screen = {kScreenCountries,
                                          kCountryCount,
                                          FillRow,
                                          ShowRecord,
                                          kFieldName,
                                          kTabOrder,
                                          sizeof kTabOrder / sizeof kTabOrder[0],
                                          ApplyEdit,
                                          Pressed,
                                          nullptr};
  return screen;
}

}  // namespace

int CountryEditorStep() {
  // The screen always opens with no country selected and an empty form.
  if (SubState == kEditorCountries) EditorSelection = kNone;
  return StepEditorListScreen(Screen(), kEditorCountries);
}
