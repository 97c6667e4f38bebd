// The character editor: the list of the 1000 characters and the form of the
// selected one (each edit taken over at once), its face preview and colour
// swatch, the random colour that no character has, and the face picker.
#include "editor/character_editor.h"

#include <cstdio>

#include "base/app_state.h"
#include "base/input.h"
#include "base/none.h"
#include "base/random.h"
#include "base/sjis.h"
#include "base/sjis_literal.h"
#include "editor/character_screens.h"
#include "editor/editor_frame.h"
#include "game/panels.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "scenario/tables.h"

namespace {

enum : uint32_t {
  kFieldId = 0,  // read-only
  kFieldName = 1,
  kFieldCombat = 2,
  kFieldPolitics = 3,
  kFieldLeadership = 4,
  kFieldExperience = 5,
  kFieldColour = 7,
  kButtonFace = 0,  // "画像"
  kButtonNext = 1,
  kButtonRandom = 2,
  kButtonPrevious = 3,
  kButtonPreviousPage = 0x20,
  kButtonNextPage = 0x21,
};

constexpr int kFacesPerPage = 30;
constexpr uint32_t kFacePages = 10;  // faces 0..299

// The face preview and the colour swatch of the form.
constexpr int kPreviewX = 580, kPreviewY = 230;
constexpr int kSwatchX1 = 645, kSwatchY1 = 301, kSwatchX2 = 664, kSwatchY2 = 319;

uint32_t* Ability(Character& c, uint32_t field) {
  switch (field) {
    case kFieldCombat:
      return &c.combat;
    case kFieldPolitics:
      return &c.politics;
    case kFieldLeadership:
      return &c.leadership;
    case kFieldExperience:
      return &c.experience;
    default:
      return nullptr;
  }
}

void FillRow(uint32_t record) {
  const Character& c = Characters[record];
  int row = static_cast<int>(record);
  char text[kNameSize + 1];
  std::snprintf(text, sizeof text, "%03d", row);
  SetListCell(row, 0, text);
  std::snprintf(text, sizeof text, "%.*s", kNameSize - 1, c.name);
  SetListCell(row, 1, text);
  const uint32_t numbers[] = {c.combat, c.politics, c.leadership, c.experience, c.faceId};
  for (int i = 0; i < 5; ++i) {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(numbers[i]));
    SetListCell(row, 2 + i, text);
  }
  std::snprintf(text, sizeof text, "%06x", c.colour);
  SetListCell(row, 7, text);
}

void DrawSwatch(uint32_t colour) {
  DrawShape(&BackSurface, kSwatchX1, kSwatchY1, kSwatchX2, kSwatchY2, colour & 0xFFFFFF, kShapeFill);
  PresentRect(kSwatchX1, kSwatchY1, kSwatchX2, kSwatchY2);
}

void DrawPreview(uint32_t faceId) {
  DrawShape(&BackSurface, kPreviewX, kPreviewY, kPreviewX + 64, kPreviewY + 64, 0x000000, kShapeFill);
  DrawFace(faceId, kPreviewX, kPreviewY);
  PresentRect(kPreviewX, kPreviewY, kPreviewX + 64, kPreviewY + 64);
}

void ShowRecord(uint32_t record) {
  const Character& c = Characters[record];
  SetFieldNumber(kFieldId, static_cast<int32_t>(record));
  char name[kNameSize];
  SjisCopy(name, sizeof name, c.name);
  SetFieldText(kFieldName, name);
  SetFieldNumber(kFieldCombat, static_cast<int32_t>(c.combat));
  SetFieldNumber(kFieldPolitics, static_cast<int32_t>(c.politics));
  SetFieldNumber(kFieldLeadership, static_cast<int32_t>(c.leadership));
  SetFieldNumber(kFieldExperience, static_cast<int32_t>(c.experience));
  SetFieldHex(kFieldColour, c.colour);
  DrawPreview(c.faceId);
  DrawSwatch(c.colour);
}

void ApplyEdit(uint32_t field, uint32_t record) {
  Character& c = Characters[record];
  if (field == kFieldName) {
    char text[256];
    // A name holding a character Shift-JIS cannot store is refused; the
    // record keeps its name until the field is mended.
    if (ReadTypedText(kFieldName, text, sizeof text, true)) SjisCopy(c.name, kNameSize, text);  // at most 49 bytes
  } else if (uint32_t* ability = Ability(c, field)) {
    // No limits here: the game applies the maxima where it uses them.
    *ability = static_cast<uint32_t>(ReadFieldDecimal(field));
  } else if (field == kFieldColour) {
    c.colour = ReadFieldHex(kFieldColour);
    DrawSwatch(c.colour);
  }
}

const EditorListScreen& Screen();

bool Pressed(uint32_t button) {
  bool selected = EditorSelection < static_cast<uint32_t>(kCharacterCount);
  switch (button) {
    case kButtonFace:
      if (selected) SubState = kFacePickerBuild;
      return true;
    case kButtonNext:
      SelectEditorRecord(Screen(), NextRecord(EditorSelection, kCharacterCount));
      return true;
    case kButtonPrevious:
      SelectEditorRecord(Screen(), PreviousRecord(EditorSelection, kCharacterCount));
      return true;
    case kButtonRandom:
      if (selected) {
        // Written into the field and taken over as an edit of it.
        SetFieldHex(kFieldColour, UnusedRandomColour());
        ApplyEdit(kFieldColour, EditorSelection);
        FillRow(EditorSelection);
      }
      return true;
    default:
      return false;
  }
}

constexpr uint32_t kTabOrder[] = {
    FieldControl(kFieldName),       FieldControl(kFieldCombat),     FieldControl(kFieldPolitics),
    FieldControl(kFieldLeadership), FieldControl(kFieldExperience), ButtonControl(kButtonFace),
    FieldControl(kFieldColour),     ButtonControl(kButtonNext),     ButtonControl(kButtonPrevious),
};

const EditorListScreen& Screen() {
  static const EditorListScreen screen = {kScreenCharacters,
                                          kCharacterCount,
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

// One page of the face picker: 30 cells in three rows of ten, each black with
// its id in white and the face over it when its file loads.
void DrawFacePage() {
  for (int i = 0; i < kFacesPerPage; ++i) {
    uint32_t id = EditorPage * kFacesPerPage + static_cast<uint32_t>(i);
    int x = 20 + 70 * (i % 10), y = 50 + 140 * (i / 10);
    DrawShape(&BackSurface, x, y, x + 63, y + 83, 0x000000, kShapeFill);
    char label[16];
    std::snprintf(label, sizeof label, "ID:%04u", id);
    DrawText(&BackSurface, label, x, y, 0xFFFFFF, kTextPlain, 8, 16, 0, "");
    DrawFace(id, x, y + 20);
  }
  for (int row = 0; row < 3; ++row) PresentRect(0, 50 + 140 * row, 799, 133 + 140 * row);
}

void PollFacePicker() {
  uint32_t button = TakePressedButton();
  if (button == kNone) return;
  if (button < static_cast<uint32_t>(kFacesPerPage)) {
    if (EditorSelection < static_cast<uint32_t>(kCharacterCount))
      Characters[EditorSelection].faceId = EditorPage * kFacesPerPage + button;
    SubState = kCharactersBuild;  // the form again, with the same character
  } else if (button == kButtonPreviousPage || button == kButtonNextPage) {
    EditorPage = button == kButtonNextPage ? NextPage(EditorPage, kFacePages) : PreviousPage(EditorPage, kFacePages);
    SubState = kFacePickerDraw;
  } else if (button == kButtonBack) {
    SubState = kCharactersBuild;
  }
}

}  // namespace

uint32_t UnusedRandomColour() {
  for (;;) {
    uint32_t r = static_cast<uint32_t>(Rand()) & 0xFF;
    uint32_t g = static_cast<uint32_t>(Rand()) & 0xFF;
    uint32_t b = static_cast<uint32_t>(Rand()) & 0xFF;
    uint32_t colour = (r << 16) | (g << 8) | b;
    bool used = false;
    for (const Character& c : Characters) used = used || c.colour == colour;
    if (!used) return colour;
  }
}

int CharacterEditorStep() {
  switch (SubState) {
    case kFacePickerBuild:
      BuildEditorScreen(kScreenFacePicker);
      EditorPage = 0;
      SubState = kFacePickerDraw;
      return 1;
    case kFacePickerDraw:
      DrawFacePage();
      SubState = kFacePickerPoll;
      return 1;
    case kFacePickerPoll:
      PollFacePicker();
      EditedField = kNone;
      return 1;
    default:
      return StepEditorListScreen(Screen(), kCharactersBuild);
  }
}
