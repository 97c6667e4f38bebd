// The map editor: the map at (10, 50) drawn as in play with the edited
// country in red, placing by clicks, the page of ten ids, the icon id and
// coordinate edits, routes with their automatic way back, and removal.
#include "editor/map_editor.h"

#include <cstdio>
#include <cstring>

#include "base/app_state.h"
#include "base/input.h"
#include "base/sjis_literal.h"
#include "editor/editor_frame.h"
#include "editor/map_editor_screen.h"
#include "game/map_view.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "scenario/tables.h"

namespace {

constexpr uint32_t kPages = 10;
constexpr uint32_t kGuideText = 0xFFFFFF;
constexpr uint32_t kGuideWarning = 0xFFFF00;

// Tab: アイコンID, X, Y, the ten routes, "設定", "前の国", "次の国", "削除",
// and from "削除" back to the first route edit.
constexpr uint32_t kTabOrder[] = {FieldControl(kMapIcon),
                                  FieldControl(kMapX),
                                  FieldControl(kMapY),
                                  FieldControl(kMapRouteEdits),
                                  FieldControl(kMapRouteEdits + 1),
                                  FieldControl(kMapRouteEdits + 2),
                                  FieldControl(kMapRouteEdits + 3),
                                  FieldControl(kMapRouteEdits + 4),
                                  FieldControl(kMapRouteEdits + 5),
                                  FieldControl(kMapRouteEdits + 6),
                                  FieldControl(kMapRouteEdits + 7),
                                  FieldControl(kMapRouteEdits + 8),
                                  FieldControl(kMapRouteEdits + 9),
                                  ButtonControl(kMapSetRoutes),
                                  ButtonControl(kMapPrevious),
                                  ButtonControl(kMapNext),
                                  ButtonControl(kMapDelete)};
constexpr size_t kTabWrapTo = 3;  // the first route edit

bool Selected() { return EditorSelection < static_cast<uint32_t>(kCountryCount); }

bool HasRouteTo(const Country& c, uint32_t target) {
  for (uint32_t slot : c.routes) {
    if (slot == target) return true;
  }
  return false;
}

void PresentMap() {
  Blit(&BackSurface, kMapEditorX, kMapEditorY, kMapSize, kMapSize, &MapSurface, 0, 0, kBlitCopy);
  PresentRect(kMapEditorX, kMapEditorY, kMapEditorX + kMapSize - 1, kMapEditorY + kMapSize - 1);
}

// The map as in play (picture, routes, labels, white icons), the selected
// country in red, copied to (10, 50).
void RedrawMap() {
  RebuildMap();
  if (Selected()) DrawCountryIcon(static_cast<int>(EditorSelection), IconRed, IconOnMap);
  PresentMap();
}

void ClearGuide() {
  DrawShape(&BackSurface, kGuideX, kGuideY, kGuideX + kGuideWidth - 1, kGuideY + kGuideHeight - 1, 0x000000,
            kShapeFill);
}

void PresentGuide() { PresentRect(kGuideX, kGuideY, kGuideX + kGuideWidth - 1, kGuideY + kGuideHeight - 1); }

// The guide for the selected country; warning, when not null, replaces its
// last line.
void ShowGuide(const char* warning) {
  ClearGuide();
  char line[64];
  std::snprintf(line, sizeof line, "マップ要素ID:%03u を", EditorSelection);
  DrawText(&BackSurface, line, kGuideX + 10, kGuideY + 5, kGuideText, kTextPlain, 8, 16, 0, "");
  DrawText(&BackSurface, "設置する場所を選んでください。", kGuideX + 10, kGuideY + 21, kGuideText, kTextPlain, 8, 16, 0,
           "");
  if (warning != nullptr)
    DrawText(&BackSurface, warning, kGuideX + 10, kGuideY + 39, kGuideWarning, kTextPlain, 6, 12, 0, "");
  else
    DrawText(&BackSurface, "削除、経路設定も可能です。", kGuideX + 10, kGuideY + 37, kGuideText, kTextPlain, 8, 16, 0,
             "");
  PresentGuide();
}

void ShowPosition(const Country& c) {
  if (IsPlaced(c)) {
    SetFieldNumber(kMapX, static_cast<int32_t>(c.x));
    SetFieldNumber(kMapY, static_cast<int32_t>(c.y));
  } else {
    ClearField(kMapX);
    ClearField(kMapY);
  }
}

void ShowRoutes(const Country& c) {
  for (uint32_t s = 0; s < static_cast<uint32_t>(kRouteCount); ++s) {
    if (c.routes[s] == kNone)
      ClearField(kMapRouteEdits + s);
    else
      SetFieldNumber(kMapRouteEdits + s, static_cast<int32_t>(c.routes[s]));
  }
}

void Relabel() {
  for (uint32_t row = 0; row < 10; ++row)
    SetFieldNumber(kMapPageIds + row, static_cast<int32_t>(EditorPage * 10 + row));
  PresentRect(kMapEditorX, kMapEditorY, kMapEditorX + kMapSize - 1, kMapEditorY + kMapSize - 1);
}

void Select(uint32_t country) {
  if (country >= static_cast<uint32_t>(kCountryCount)) return;
  if (Selected()) DrawCountryIcon(static_cast<int>(EditorSelection), IconWhite, IconOnMap);
  EditorSelection = country;
  DrawCountryIcon(static_cast<int>(country), IconRed, IconOnMap);
  PresentMap();
  const Country& c = Countries[country];
  SetFieldNumber(kMapEditedId, static_cast<int32_t>(country));
  ShowPosition(c);
  SetFieldNumber(kMapIcon, static_cast<int32_t>(c.iconId));
  ShowRoutes(c);
  ShowGuide(nullptr);
  FocusField(kMapRouteEdits);
}

// A click on the map places the selected country there.
void TakeMapClick() {
  if (ClickTick == kNoClick) return;
  IntPoint at = ClickPos;
  ClearClick();
  if (!Selected()) return;
  if (at.x < kMapEditorX || at.x >= kMapEditorX + kMapSize || at.y < kMapEditorY || at.y >= kMapEditorY + kMapSize)
    return;
  Country& c = Countries[EditorSelection];
  c.x = static_cast<uint32_t>(at.x - kMapEditorX);
  c.y = static_cast<uint32_t>(at.y - kMapEditorY);
  ShowPosition(c);
  RedrawMap();
}

void TakeEdit(uint32_t field) {
  if (!Selected()) return;
  Country& c = Countries[EditorSelection];
  int32_t v = ReadFieldDecimal(field);
  switch (field) {
    case kMapX:
    case kMapY:
      // 0 (also what text reads as) and anything past the map are ignored.
      if (v < 1 || v > kMapSize - 1) return;
      (field == kMapX ? c.x : c.y) = static_cast<uint32_t>(v);
      // A country placed by typing gets the other coordinate too, so that it
      // never stands half placed.
      if (field == kMapX && c.y == kNone) c.y = 0;
      RedrawMap();
      return;
    case kMapIcon:
      if (v < 0 || v >= kIconCount) return;
      c.iconId = static_cast<uint32_t>(v);
      RedrawMap();
      return;
    default:
      return;
  }
}

void StoreRoutes() {
  if (!Selected()) return;
  char texts[kRouteCount][32];
  const char* pointers[kRouteCount];
  for (int s = 0; s < kRouteCount; ++s) {
    GetFieldText(kMapRouteEdits + static_cast<uint32_t>(s), texts[s], sizeof texts[s]);
    pointers[s] = texts[s];
  }
  int first = -1;
  int refused = SetCountryRoutes(EditorSelection, pointers, &first);
  // The edits show what is stored: a refused text gives way to the slot's value.
  ShowRoutes(Countries[EditorSelection]);
  if (refused > 0) {
    char warning[80];
    if (refused == 1)
      std::snprintf(warning, sizeof warning, "経路%d は設定されません: 国IDは 0～99 です", first + 1);
    else
      std::snprintf(warning, sizeof warning, "経路%d ほか%d件は設定されません: 国IDは 0～99", first + 1, refused - 1);
    ShowGuide(warning);
  } else {
    ShowGuide(nullptr);
  }
  RedrawMap();
}

void DeleteSelected() {
  if (!Selected()) return;
  RemoveCountryFromMap(EditorSelection);
  for (uint32_t s = 0; s < static_cast<uint32_t>(kRouteCount); ++s) ClearField(kMapRouteEdits + s);
  ClearField(kMapX);
  ClearField(kMapY);
  RedrawMap();
}

int Input() {
  TakeMapClick();
  MoveFocusByTab(kTabOrder, kTabWrapTo);
  uint32_t edited = TakeEditedField();
  if (edited != kNone) TakeEdit(edited);
  uint32_t pressed = TakePressedButton();
  if (pressed < 10) {
    Select(EditorPage * 10 + pressed);
  } else {
    switch (pressed) {
      case kMapSetRoutes:
        StoreRoutes();
        break;
      case kMapDelete:
        DeleteSelected();
        break;
      case kMapPrevious:
        if (Selected()) Select(PreviousRecord(EditorSelection, kCountryCount));
        break;
      case kMapNext:
        if (Selected()) Select(NextRecord(EditorSelection, kCountryCount));
        break;
      case kMapPreviousPage:
        EditorPage = PreviousPage(EditorPage, kPages);
        Relabel();
        break;
      case kMapNextPage:
        EditorPage = NextPage(EditorPage, kPages);
        Relabel();
        break;
      case kButtonBackToMenu:
        SubState = kEditorMenuBuild;
        break;
      default:
        break;
    }
  }
  EditedField = kNone;
  PressedButton = kNone;
  return 1;
}

}  // namespace

int SetCountryRoutes(uint32_t country, const char* const texts[10], int* firstRefused) {
  *firstRefused = -1;
  if (country >= static_cast<uint32_t>(kCountryCount)) return 0;
  Country& c = Countries[country];
  int refused = 0;
  for (int s = 0; s < kRouteCount; ++s) {
    const char* text = texts[s];
    bool blank = true;
    for (const char* p = text; *p != '\0'; ++p) blank = blank && (*p == ' ' || *p == '\t');
    if (blank) {
      // Emptying a slot leaves the other country's way back as it is.
      c.routes[s] = kNone;
      continue;
    }
    uint32_t target = 0;
    if (!ParseWholeNumber(text, &target) || target >= static_cast<uint32_t>(kCountryCount)) {
      if (refused++ == 0) *firstRefused = s;
      continue;
    }
    c.routes[s] = target;
    Country& other = Countries[target];
    if (HasRouteTo(other, country)) continue;
    for (uint32_t& slot : other.routes) {
      if (slot == kNone) {
        slot = country;
        break;
      }
    }
  }
  return refused;
}

void RemoveCountryFromMap(uint32_t country) {
  if (country >= static_cast<uint32_t>(kCountryCount)) return;
  Country& c = Countries[country];
  c.x = kNone;
  for (uint32_t& slot : c.routes) {
    if (slot < static_cast<uint32_t>(kCountryCount)) {
      for (uint32_t& back : Countries[slot].routes) {
        if (back == country) back = kNone;
      }
    }
    slot = kNone;
  }
}

void ReshowMapEditor() {
  if (SubState < kMapEditorRedraw || SubState > kMapEditorInput) return;
  RedrawMap();
  if (Selected()) Select(EditorSelection);
}

int MapEditorStep() {
  switch (SubState) {
    case kMapEditorEnter:
      BuildEditorScreen(kScreenMapEditor);
      EditorSelection = kNone;
      if (EditorPage >= kPages) EditorPage = 0;
      SubState = kMapEditorRedraw;
      return 1;
    case kMapEditorRedraw:
      RedrawMap();
      SubState = kMapEditorRelabel;
      return 1;
    case kMapEditorRelabel:
      Relabel();
      SubState = kMapEditorInput;
      return 1;
    case kMapEditorInput:
      return Input();
    default:
      SubState = kMapEditorEnter;
      return 1;
  }
}
