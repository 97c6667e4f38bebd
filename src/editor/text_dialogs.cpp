// The dialogs of the kinds that speak to the player: a text with its markers
// and a list of up to eight choices.
#include <cstdio>
#include <cstring>

#include "base/app_state.h"
#include "base/sjis.h"
#include "editor/editor_frame.h"
#include "editor/event_dialog_screens.h"
#include "editor/event_editor.h"
#include "editor/line_dialog_kit.h"
#include "editor/line_dialogs.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "scenario/tables.h"

namespace {

// ---- ShowText

// Element ids of the text screen (0x0390).
enum : uint32_t {
  kTextField = kDialogField,
  kMarkerIdField = kDialogField + 1,
  kLineBreakButton = kDialogAnswer,  // "改行"; "国名", "キャラ名", "変数値" follow
  kWaitButton = kDialogAnswer + 4,   // "表示後、入力を待つ"
  kNoWaitButton = kDialogAnswer + 5,
  kMarkerEvent = 0xC0,     // "イベント変数"; "ゲーム変数", "シナリオ変数", "リソース変数" follow
  kMarkerConstant = 0xC4,  // "指定値"
  kMarkerCancel = 0xC5,
};

// The marker being inserted (dialogIndex): 0 none, 1 a country's name, 2 a
// character's name, 3 a variable's value.
enum : uint32_t { kMarkerNone = 0, kMarkerCountry = 1, kMarkerCharacter = 2, kMarkerValue = 3 };

void ShowMarkerRow(bool idRow) {
  for (uint32_t b = kLineBreakButton; b <= kNoWaitButton; ++b) ShowDialogControl(ButtonControl(b), !idRow);
  ShowDialogControl(FieldControl(kMarkerIdField), idRow);
  for (uint32_t b = kMarkerEvent; b <= kMarkerCancel; ++b) ShowDialogControl(ButtonControl(b), idRow);
  // "指定値" names a country or character by its id; a value has none.
  if (idRow && dialogIndex == kMarkerValue) ShowDialogControl(ButtonControl(kMarkerConstant), false);
  // The "ID" label is drawn, not a control: it comes and goes with the row.
  DrawShape(&BackSurface, 30, 525, 50, 545, kBlack, kShapeFill);
  if (idRow) DrawText(&BackSurface, "ID", 30, 527, kWhite, kTextPlain, 8, 16, 0, "");
  PresentRect(30, 525, 50, 545);
}

void InsertIntoText(const char* marker) {
  if (marker[0] != 0 && EditControls[kTextField] != 0) Platform().InsertControlText(EditControls[kTextField], marker);
  FocusField(kTextField);
}

// The marker the id row's button makes: "#", then "nl" or "nc" for a name,
// then the reference ("ve1".."ve3", "vg007", "vs012", "vr099") or the id.
void InsertMarker(uint32_t button) {
  char marker[16] = "";
  if (button != kMarkerCancel) {
    const char* prefix = dialogIndex == kMarkerCountry ? "#nl" : dialogIndex == kMarkerCharacter ? "#nc" : "#";
    uint32_t id;
    switch (button) {
      case kMarkerEvent:
        id = ReadDialogNumber(kMarkerIdField, kEventVariableCount, 1);
        std::snprintf(marker, sizeof marker, "%sve%u", prefix, id);
        break;
      case kMarkerEvent + 1:
        id = ReadDialogNumber(kMarkerIdField, kGameVariableCount - 1);
        std::snprintf(marker, sizeof marker, "%svg%03u", prefix, id);
        break;
      case kMarkerEvent + 2:
        id = ReadDialogNumber(kMarkerIdField, kScenarioVariableCount - 1);
        std::snprintf(marker, sizeof marker, "%svs%03u", prefix, id);
        break;
      case kMarkerEvent + 3:
        id = ReadDialogNumber(kMarkerIdField, kResourceVariableCount - 1);
        std::snprintf(marker, sizeof marker, "%svr%03u", prefix, id);
        break;
      default:  // "指定値"
        if (dialogIndex == kMarkerValue) return;
        id = ReadDialogNumber(kMarkerIdField, dialogIndex == kMarkerCountry ? kCountryCount - 1 : kCharacterCount - 1);
        std::snprintf(marker, sizeof marker, "%s%03u", prefix, id);
        break;
    }
  }
  InsertIntoText(marker);
  dialogIndex = kMarkerNone;
  ShowMarkerRow(false);
}

// ---- Choices

constexpr int kChoiceCount = 8;
constexpr int kChoiceLabelSize = 10;

// The line as it was when "修正" opened it: the fields of each choice open
// with its label and line although the scratch copy is rewritten on the way.
EventLine g_original;

// The label of choice i: its 10 bytes without the padding spaces.
void ChoiceLabel(const EventLine& l, int i, char* out) {
  std::memcpy(out, l.text + kChoiceLabelSize * i, kChoiceLabelSize);
  out[kChoiceLabelSize] = 0;
  size_t n = strnlen(out, kChoiceLabelSize);
  while (n > 0 && out[n - 1] == ' ') --n;
  out[n] = 0;
}

void AskChoiceLabel() {
  AskQuestion(0, kScreenDialogChoices, 0);
  char question[64];
  std::snprintf(question, sizeof question, "%d番目の選択肢を追加しますか？", static_cast<int>(dialogIndex) + 1);
  DrawDialogQuestion(question);
  if (modifyMode != 0 && g_original.text[kChoiceLabelSize * dialogIndex] != 0) {
    char label[kChoiceLabelSize + 1];
    ChoiceLabel(g_original, static_cast<int>(dialogIndex), label);
    SetFieldText(kDialogField, label);
  }
  FocusField(kDialogField);
}

void AskChoiceTarget() {
  AskQuestion(1, kScreenDialogChoices, 1);
  uint32_t to = LineOperand(g_original, static_cast<int>(dialogIndex) + 1);
  if (modifyMode != 0 && g_original.text[kChoiceLabelSize * dialogIndex] != 0 && to < 0xFFFF)
    PrefillNumber(kDialogField, to);
  FocusField(kDialogField);
}

// The typed label into slot i: cut to 10 bytes at the last whole character,
// padded with spaces to 10; the next slot's first byte becomes 0, so the
// list ends here unless another choice is added. False, with nothing stored,
// for a label with a character that cannot be stored.
bool StoreChoiceLabel(int i) {
  char typed[256];
  if (!ReadTypedText(kDialogField, typed, sizeof typed)) return false;
  char* slot = scratchLine.text + kChoiceLabelSize * i;
  size_t n = SjisWholeLength(typed, kChoiceLabelSize);
  std::memset(slot, ' ', kChoiceLabelSize);
  std::memcpy(slot, typed, n);
  slot[kChoiceLabelSize] = 0;
  return true;
}

void NextChoice() {
  if (++dialogIndex >= static_cast<uint32_t>(kChoiceCount))
    CommitScratchLine();
  else
    AskChoiceLabel();
}

}  // namespace

// ---- ShowText: the text with its markers, shown with or without a wait.

void OpenShowTextDialog() {
  AskQuestion(0, kScreenDialogShowText, 0);
  dialogIndex = kMarkerNone;
  ShowMarkerRow(false);
  if (modifyMode != 0) {
    char text[kLineTextSize + 1];
    std::memcpy(text, scratchLine.text, kLineTextSize);
    text[kLineTextSize] = 0;
    SetFieldText(kTextField, text);
  }
  FocusField(kTextField);
}

void StepShowTextDialog() {
  uint32_t button = TakePressedButton();
  if (dialogIndex != kMarkerNone) {
    if (button >= kMarkerEvent && button <= kMarkerCancel) InsertMarker(button);
  } else if (button == kLineBreakButton) {
    InsertIntoText("#r");
  } else if (button > kLineBreakButton && button < kWaitButton) {
    dialogIndex = button - kLineBreakButton;  // country, character, value
    ShowMarkerRow(true);
    FocusField(kMarkerIdField);
  } else if (button == kWaitButton || button == kNoWaitButton) {
    if (ReadDialogText(kTextField, scratchLine.text, sizeof scratchLine.text)) {
      scratchLine.op1 = button == kWaitButton ? 0 : 1;
      CommitScratchLine();
    }
  }
  ResetEditorInput();
}

// ---- Choices: for each of up to eight choices its label, then where it leads.

void OpenChoicesDialog() {
  g_original = scratchLine;
  dialogIndex = 0;
  AskChoiceLabel();
}

void StepChoicesDialog() {
  uint32_t button = TakePressedButton();
  int i = static_cast<int>(dialogIndex);
  if (CurrentQuestion() == 0) {
    if (button == kDialogAnswer) {  // "追加"
      if (StoreChoiceLabel(i)) AskChoiceTarget();
    } else if (button == kDialogAnswer + 1) {  // "追加しない"
      CommitScratchLine();
    }
  } else if (button == kDialogAnswer) {  // "移動"
    LineOperand(scratchLine, i + 1) = ReadDialogNumber(kDialogField, kEventLineCount - 1);
    NextChoice();
  } else if (button == kDialogAnswer + 1) {  // "イベント終了"
    LineOperand(scratchLine, i + 1) = 0xFFFF;
    NextChoice();
  }
  ResetEditorInput();
}
