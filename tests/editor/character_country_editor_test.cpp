// The character and country editors through the real editor mode on the
// headless backend: the lists and their formats, the form of the selected
// record with edits taken over at once, the reading rules of the fields, the
// random colour, the face picker's pages, next and previous, Tab, and the
// edited scenario saved and opened again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/app_state.h"
#include "base/input.h"
#include "editor/character_editor.h"
#include "editor/country_editor.h"
#include "editor/editor_flow.h"
#include "editor/editor_frame.h"
#include "editor/editor_menu_screen.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

class FormEditorTest : public EditorFlowTest {
 protected:
  void SetUp() override { OpenNewScenario("form_editors", "forms.hmd"); }
  std::string Cell(int row, int column) {
    HeadlessControl* list = hl->FindControl(0x1000);
    if (list == nullptr || row >= static_cast<int>(list->cells.size())) return "<none>";
    const auto& cells = list->cells[static_cast<size_t>(row)];
    return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : "<none>";
  }
  int SelectedRow() { return hl->FindControl(0x1000)->selectedRow; }
};

TEST_F(FormEditorTest, CharacterListFormAndEditsTakenOverAtOnce) {
  Characters[5].combat = 77, Characters[5].faceId = 12, Characters[5].colour = 0x00ab0c;
  std::snprintf(Characters[5].name, sizeof Characters[5].name, "本多 忠勝");
  Press(kEditCharacters);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kCharactersPoll));
  EXPECT_EQ(hl->FindControl(0x1000)->cells.size(), 1000u);
  EXPECT_EQ(Cell(5, 0), "005");
  EXPECT_EQ(Cell(5, 1), "本多 忠勝");
  EXPECT_EQ(Cell(5, 2), "77");
  EXPECT_EQ(Cell(5, 6), "12");
  EXPECT_EQ(Cell(5, 7), "00ab0c");
  EXPECT_EQ(Cell(999, 0), "999");

  // Without a selection "画像" and "ランダム" do nothing.
  uint32_t colours[3] = {Characters[0].colour, Characters[1].colour, Characters[2].colour};
  Press(0);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kCharactersPoll));
  Press(2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Characters[i].colour, colours[i]);

  ClickRow(5);
  EXPECT_EQ(EditorSelection, 5u);
  EXPECT_EQ(Field(0), "5");
  EXPECT_EQ(Field(1), "本多 忠勝");
  EXPECT_EQ(Field(2), "77");
  EXPECT_EQ(Field(7), "00ab0c");
  EXPECT_EQ(hl->focused, EditControls[1]) << "a list click moves the focus to the name";
  EXPECT_EQ(ReadPixel(&BackSurface, 650, 310), 0x00ab0cu) << "the colour swatch";

  // Every edit is in the table and the list at once; numbers stop at the
  // first non-digit, colours are hexadecimal up to the first non-hex digit.
  const struct {
    uint32_t field;
    const char* text;
    const char* cell;
  } edits[] = {{2, "12abc", "12"},      {3, "-5", "-5"},       {4, "", "0"},       {5, "+40", "40"},
               {7, "ff0000", "ff0000"}, {7, "12g4", "000012"}, {7, "zz", "000000"}};
  for (const auto& e : edits) {
    Type(e.field, e.text);
    int column = e.field == 7 ? 7 : static_cast<int>(e.field);
    EXPECT_EQ(Cell(5, column), e.cell) << e.text;
  }
  EXPECT_EQ(Characters[5].combat, 12u);
  EXPECT_EQ(Characters[5].politics, static_cast<uint32_t>(-5));
  EXPECT_EQ(Characters[5].leadership, 0u);
  EXPECT_EQ(Characters[5].experience, 40u);
  EXPECT_EQ(Characters[5].colour, 0u);
  Type(7, "ff0000");
  EXPECT_EQ(Characters[5].colour, 0xFF0000u);
  EXPECT_EQ(ReadPixel(&BackSurface, 650, 310), 0xFF0000u);

  // A name longer than 49 bytes is cut at the last whole character.
  std::string longName(47, 'a');
  longName += "漢字";  // 47 + 2 + 2 bytes: the second kanji would end at byte 51
  Type(1, longName);
  EXPECT_EQ(std::string(Characters[5].name), std::string(47, 'a') + "漢");
  EXPECT_EQ(Cell(5, 1), std::string(47, 'a') + "漢");

  // Two random colours differ from each other and from every character's.
  Press(2);
  uint32_t first = Characters[5].colour;
  Press(2);
  uint32_t second = Characters[5].colour;
  EXPECT_NE(first, second);
  EXPECT_NE(first, 0xFF0000u);
  for (int i = 0; i < kCharacterCount; ++i) {
    if (i != 5) {
      EXPECT_NE(Characters[i].colour, second) << i;
    }
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, "%06x", second);
  EXPECT_EQ(Field(7), hex);
  EXPECT_EQ(Cell(5, 7), hex);
}

TEST_F(FormEditorTest, CharacterNextPreviousTabAndTheFacePicker) {
  Press(kEditCharacters);
  Press(3);  // 前のキャラ without a selection: the last character
  EXPECT_EQ(EditorSelection, 999u);
  EXPECT_EQ(SelectedRow(), 999);
  Press(1);  // 次のキャラ wraps to 0
  EXPECT_EQ(EditorSelection, 0u);
  Press(3);
  EXPECT_EQ(EditorSelection, 999u);
  EXPECT_EQ(Field(0), "999");

  // Tab: 名前 → 戦闘力 → 政治力 → 統率力 → 経験値 → 画像 → 大王色 → 次 → 前 → 名前.
  const uint32_t order[] = {0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x3000, 0x2007, 0x3001, 0x3003, 0x2001};
  for (size_t i = 0; i + 1 < sizeof order / sizeof order[0]; ++i) {
    ASSERT_TRUE(hl->PressTab(order[i]));
    RunMainLoop(1);
    HeadlessControl* next = hl->FindControl(order[i + 1]);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(hl->focused, (order[i + 1] & 0xF000) == 0x2000 ? EditControls[order[i + 1] & 0xFFF]
                                                             : ButtonControls[order[i + 1] & 0xFFF])
        << std::hex << order[i];
  }

  // The face picker: pages of 30 wrap both ways; a missing face leaves its
  // cell black with only its id.
  ClickRow(7);
  Press(0);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kFacePickerPoll));
  EXPECT_EQ(EditorPage, 0u);
  EXPECT_EQ(ReadPixel(&BackSurface, 50, 120), 0x000000u);
  Press(0x20);  // 前のページ from the first page: the last
  EXPECT_EQ(EditorPage, 9u);
  Press(0x21);
  Press(0x21);
  Press(0x21);
  Press(0x21);
  EXPECT_EQ(EditorPage, 3u);
  Press(5);  // slot 5 of page 3: face 95
  EXPECT_EQ(Characters[7].faceId, 95u);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kCharactersPoll));
  EXPECT_EQ(EditorSelection, 7u) << "back on the form with the same character";
  EXPECT_EQ(SelectedRow(), 7);
  EXPECT_EQ(Cell(7, 6), "95");
  Press(0);
  Press(0xF3);  // 戻る changes nothing
  EXPECT_EQ(Characters[7].faceId, 95u);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kCharactersPoll));
  Press(0xF2);
  EXPECT_EQ(SubState, 1u);
}

TEST_F(FormEditorTest, CountryListFormNextPreviousAndNoSelectionOnEntry) {
  Countries[3].gold = 1234, Countries[3].iconId = 7;
  std::snprintf(Countries[3].name, sizeof Countries[3].name, "甲斐");
  Press(kEditCountries);
  EXPECT_EQ(hl->FindControl(0x1000)->cells.size(), 100u);
  EXPECT_EQ(Cell(3, 0), "003");
  EXPECT_EQ(Cell(3, 1), "甲斐");
  EXPECT_EQ(Cell(3, 2), "1234");
  EXPECT_EQ(Cell(3, 11), "7");
  ClickRow(3);
  EXPECT_EQ(Field(2), "1234");
  EXPECT_EQ(hl->focused, EditControls[1]);
  // Each field goes to its country field at once; no check is made.
  const char* texts[] = {"1", "2", "3", "4", "5", "6", "8", "8", "77", "abc"};
  for (uint32_t f = 2; f <= 11; ++f) Type(f, texts[f - 2]);
  Type(1, "信濃");
  const Country& c = Countries[3];
  EXPECT_EQ(std::string(c.name), "信濃");
  EXPECT_EQ(c.gold, 1u);
  EXPECT_EQ(c.training, 6u);
  EXPECT_EQ(c.king, 8u);
  EXPECT_EQ(c.greatKing, 8u) << "king equal to great king: the capital";
  EXPECT_EQ(c.regionId, 77u);
  EXPECT_EQ(c.iconId, 0u) << "no leading digit reads as 0";
  EXPECT_EQ(Cell(3, 9), "8");

  Press(2);  // 前の国
  EXPECT_EQ(EditorSelection, 2u);
  Press(1);
  Press(1);
  EXPECT_EQ(EditorSelection, 4u);
  // Leaving and entering again: no selection, an empty form.
  Press(0xF2);
  Press(kEditCountries);
  EXPECT_EQ(EditorSelection, kNone);
  EXPECT_EQ(Field(2), "");
  Press(2);  // no selection counts as 0: the last country
  EXPECT_EQ(EditorSelection, 99u);
  EXPECT_EQ(SelectedRow(), 99);
  Press(1);
  EXPECT_EQ(EditorSelection, 0u);
}

// A name holding a character that Shift-JIS cannot store is not stored: one
// message names the character, the field keeps what was typed, and the
// record keeps its name until the field is mended.
TEST_F(FormEditorTest, ANameShiftJisCannotHoldIsRefusedUntilMended) {
  std::snprintf(Characters[7].name, sizeof Characters[7].name, "前田");
  Press(kEditCharacters);
  ClickRow(7);
  const std::u8string typed = u8"前田😀";  // kept out of the assertions' Shift-JIS texts
  TypeUtf8(1, typed);
  EXPECT_STREQ(Characters[7].name, "前田");
  EXPECT_EQ(Cell(7, 1), "前田");
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Error");
  EXPECT_NE(hl->messageBoxes[0].text.find("「前田」の次の文字 (3 文字目、U+1F600)"), std::string::npos)
      << hl->messageBoxes[0].text;
  EXPECT_EQ(FieldAsTyped(1), Utf8Bytes(typed));
  EXPECT_EQ(hl->focused, EditControls[1]);

  // The keystrokes after it, with the same character in the same place, are
  // refused without another message; another character gets its own.
  TypeUtf8(1, u8"前田😀慶");
  EXPECT_EQ(hl->messageBoxes.size(), 1u);
  TypeUtf8(1, u8"前田한");
  ASSERT_EQ(hl->messageBoxes.size(), 2u);
  EXPECT_NE(hl->messageBoxes[1].text.find("U+D55C"), std::string::npos);
  EXPECT_STREQ(Characters[7].name, "前田");
  TypeUtf8(1, u8"前田慶次");
  EXPECT_STREQ(Characters[7].name, "前田慶次");
  EXPECT_EQ(Cell(7, 1), "前田慶次");
  TypeUtf8(1, u8"𠮷");
  ASSERT_EQ(hl->messageBoxes.size(), 3u);
  EXPECT_NE(hl->messageBoxes[2].text.find("先頭の文字 (U+20BB7)"), std::string::npos);
  EXPECT_STREQ(Characters[7].name, "前田慶次");

  // The country form refuses the same way.
  Press(0xF2);
  Press(kEditCountries);
  ClickRow(3);
  std::string before = Countries[3].name;
  TypeUtf8(1, u8"서울");
  EXPECT_EQ(std::string(Countries[3].name), before);
  EXPECT_EQ(hl->messageBoxes.size(), 4u);
}

TEST_F(FormEditorTest, EditedCharactersAndCountriesSurviveASaveAndReopen) {
  Press(kEditCharacters);
  ClickRow(42);
  Type(1, "真田 幸村");
  Type(2, "99");
  Type(7, "1a2b3c");
  Press(0xF2);
  Press(kEditCountries);
  ClickRow(10);
  Type(1, "上田");
  Type(6, "3000");
  Press(0xF2);
  Press(kEditSave);
  ASSERT_EQ(OpenScenarioPath((folder + "forms.hmd").c_str(), 0), 1);
  EXPECT_EQ(std::string(Characters[42].name), "真田 幸村");
  EXPECT_EQ(Characters[42].combat, 99u);
  EXPECT_EQ(Characters[42].colour, 0x1a2b3cu);
  EXPECT_EQ(std::string(Countries[10].name), "上田");
  EXPECT_EQ(Countries[10].soldiers, 3000u);
}

}  // namespace
