// The dialog of a Staging line: the staging kind, then that kind's screen
// (and the roll text's and the image's second screens). Each question is the
// screen variant of the same number (event_dialog_screens.h, 0x0398). When a
// line is modified its staging kind is chosen again at once and the fields
// open with its values.
#include <cstring>

#include "audio/audio.h"
#include "base/none.h"
#include "editor/editor_frame.h"
#include "editor/event_dialog_screens.h"
#include "editor/event_editor.h"
#include "editor/line_dialog_kit.h"
#include "editor/line_dialogs.h"
#include "scenario/tables.h"

namespace {

enum Question : uint32_t {
  kChooseKind = 0,
  kText = 1,
  kRoll = 2,
  kScreenEffect = 3,
  kMusic = 4,
  kWait = 5,
  kBackground = 6,
  kImage = 7,
  kFlash = 8,
  kSound = 9,
  kImageDrawing = 10,
  kInfoFrame = 11,
  kRollSettings = 12,
};

// The question of each staging kind (op1 0..9).
constexpr uint32_t kKindQuestions[] = {kText,       kRoll,  kScreenEffect, kMusic, kWait,
                                       kBackground, kImage, kFlash,        kSound, kInfoFrame};
constexpr uint32_t kStagingKinds = sizeof kKindQuestions / sizeof kKindQuestions[0];

// Element ids of the staging screens beside the kit's.
constexpr uint32_t kTextField = kDialogField;          // the text, or the first number
constexpr uint32_t kXField = kDialogField + 1;         // "横位置(0～499)"
constexpr uint32_t kYField = kDialogField + 2;         // "縦位置(0～499)"
constexpr uint32_t kPositionShown = kDialogField + 3;  // the image's position, read-only
constexpr uint32_t kSizeField = kDialogField + 4;      // "文字サイズ"
constexpr uint32_t kColourField = kDialogField + 5;    // "文字色(16進数)"
constexpr uint32_t kCentreXButton = 0xD2;              // "中央" beside the x field
constexpr uint32_t kCentreYButton = 0xD3;              // "中央" beside the y field
constexpr uint32_t kOutlineButton = 0xD4;              // "文字枠": "無し" / "有り"
constexpr uint32_t kBoldButton = 0xD5;                 // "太文字": "無し" / "有り"
constexpr uint32_t kTestButton = 0xD6;                 // "テスト"
constexpr uint32_t kPositionButtons = 0xC0;            // "左上" .. "右下"

constexpr uint32_t kCentred = 0xF4000000;
constexpr uint32_t kLastPosition = 499;  // texts stand within the 500 x 500 map area
constexpr uint32_t kLastBgm = 50;
constexpr uint32_t kLastPicture = 10000;
constexpr uint32_t kLastSound = 1000;
constexpr uint32_t kLastSlot = 9;
constexpr uint32_t kDefaultSize = 12;
constexpr uint32_t kDefaultRollWait = 10;  // milliseconds per pixel

const char* const kPositionLabels[] = {"左上", "中上", "右上", "左中", "中中", "右中", "左下", "中下", "右下"};

// The line being modified, kept whole; the fields open with its values.
EventLine g_original{};
// The answers of the open screen that are not fields.
bool g_centreX = false, g_centreY = false;
uint32_t g_outline = 0, g_bold = 0;
uint32_t g_position = 0;

bool ModifyingKind(uint32_t kind) { return modifyMode != 0 && g_original.op1 == kind; }

void Ask(uint32_t question) { AskQuestion(question, kScreenDialogStaging, question); }

void ShowCentred(uint32_t field, bool* centred, bool on) {
  *centred = on;
  SetFieldText(field, on ? "中央" : "");
  EnableDialogField(field, !on);
}

void ShowToggle(uint32_t button, uint32_t* flag, uint32_t on) {
  *flag = on;
  SetDialogButtonText(button, on != 0 ? "有り" : "無し");
}

// The text, the positions, the look: the text and roll screens share them.
void OpenTextFields(bool roll) {
  g_centreX = g_centreY = false;
  g_outline = g_bold = 0;
  const EventLine& o = g_original;
  if (ModifyingKind(roll ? 1 : 0)) {
    SetFieldText(kTextField, o.text);
    if (o.op2 == kCentred)
      ShowCentred(kXField, &g_centreX, true);
    else
      PrefillNumber(kXField, o.op2);
    if (!roll) {
      if (o.op3 == kCentred)
        ShowCentred(kYField, &g_centreY, true);
      else
        PrefillNumber(kYField, o.op3);
    }
    PrefillNumber(kSizeField, o.op4);
    SetFieldHex(kColourField, o.op5);
    ShowToggle(kOutlineButton, &g_outline, o.op6 != 0);
    ShowToggle(kBoldButton, &g_bold, o.op7 != 0);
  } else {
    PrefillNumber(kSizeField, kDefaultSize);
    SetFieldHex(kColourField, roll ? 0xFFFFFF : 0x000000);
  }
}

// The shared buttons of the text and roll screens; true when taken.
bool TakeTextButton(uint32_t button) {
  switch (button) {
    case kCentreXButton:
      ShowCentred(kXField, &g_centreX, !g_centreX);
      return true;
    case kCentreYButton:
      ShowCentred(kYField, &g_centreY, !g_centreY);
      return true;
    case kOutlineButton:
      ShowToggle(kOutlineButton, &g_outline, g_outline == 0);
      return true;
    case kBoldButton:
      ShowToggle(kBoldButton, &g_bold, g_bold == 0);
      return true;
    default:
      return false;
  }
}

uint32_t ReadPosition(uint32_t field, bool centred) {
  return centred ? kCentred : ReadDialogNumber(field, kLastPosition);
}

// The text and look of the text and roll screens into scratchLine; false
// when the text holds a character that cannot be stored (the screen stays).
bool ReadTextFields(bool roll) {
  if (!ReadDialogText(kTextField, scratchLine.text, sizeof scratchLine.text)) return false;
  scratchLine.op2 = ReadPosition(kXField, g_centreX);
  scratchLine.op3 = roll ? 0 : ReadPosition(kYField, g_centreY);
  // A text drawn 0 pixels wide would not be seen: the text's size is at least 1.
  scratchLine.op4 = ReadDialogNumber(kSizeField, kNoLimit, roll ? 0 : 1);
  scratchLine.op5 = ReadDialogHex(kColourField, 0xFFFFFF);
  scratchLine.op6 = g_outline;
  scratchLine.op7 = g_bold;
  return true;
}

void ShowPosition(uint32_t position) {
  g_position = position < 9 ? position : 0;
  SetFieldText(kPositionShown, kPositionLabels[g_position]);
}

// Asks the staging kind's screen with its fields as they open.
void AskKind(uint32_t kind) {
  uint32_t question = kKindQuestions[kind];
  Ask(question);
  const EventLine& o = g_original;
  bool same = ModifyingKind(kind);
  switch (question) {
    case kText:
    case kRoll:
      OpenTextFields(question == kRoll);
      break;
    case kMusic:
    case kBackground:
    case kSound:
      if (same && o.op2 == 0) PrefillNumber(kTextField, o.op3);
      break;
    case kWait:
      if (same) PrefillNumber(kTextField, o.op2);
      break;
    case kImage:
      if (same) {
        PrefillNumber(kDialogField, o.op3);
        PrefillNumber(kDialogField + 1, o.op4);
        PrefillNumber(kDialogField + 2, o.op5);
      }
      ShowPosition(same ? o.op6 : 0);
      break;
    case kFlash:
    case kInfoFrame:
      if (same && o.op2 != 2) PrefillValueField({kTextField, kEventVariableButtons1}, o.op3);
      break;
    default:
      break;
  }
}

// Committing or leaving the dialog ends a test of its music.
void Commit() {
  StopAllSound();
  CommitScratchLine();
}

void StepChooseKind(uint32_t button) {
  if (button < kDialogAnswer || button >= kDialogAnswer + kStagingKinds) return;
  uint32_t kind = button - kDialogAnswer;
  EventLine fresh{};
  fresh.kind = scratchLine.kind;
  fresh.op1 = kind;
  scratchLine = fresh;
  AskKind(kind);
}

void StepText(uint32_t button) {
  if (TakeTextButton(button)) return;
  if (button == kDialogDecide) {
    if (ReadTextFields(false)) Commit();
  }
}

void StepRoll(uint32_t button) {
  if (TakeTextButton(button)) return;
  if (button == kDialogAnswer) {  // "末端文章": the line that starts the roll
    if (!ReadTextFields(true)) return;
    scratchLine.op8 = 0;
    Ask(kRollSettings);
    bool endLine = ModifyingKind(1) && g_original.op8 == 0;
    PrefillNumber(kTextField, endLine ? g_original.op10 : kDefaultRollWait);
  } else if (button == kDialogAnswer + 1) {  // "通常文章"
    if (!ReadTextFields(true)) return;
    scratchLine.op8 = 1;
    scratchLine.op9 = scratchLine.op10 = 0;
    Commit();
  }
}

void StepRollSettings(uint32_t button) {
  if (button == kDialogAnswer || button == kDialogAnswer + 1) {
    scratchLine.op10 = ReadDialogNumber(kTextField, kNoLimit);
    scratchLine.op9 = button - kDialogAnswer;  // 0 fade out first, 1 keep the background
    Commit();
  }
}

void StepMusic(uint32_t button) {
  switch (button) {
    case kTestButton:
      PlayBgm(ReadDialogNumber(kTextField, kLastBgm));
      // Forgotten as the current music, so that the same id plays again on the next test.
      CurrentBgm = kNone;
      break;
    case kDialogAnswer:  // "再生"
      scratchLine.op2 = 0;
      scratchLine.op3 = ReadDialogNumber(kTextField, kLastBgm);
      Commit();
      break;
    case kDialogAnswer + 1:  // "再生停止"
      scratchLine.op2 = 1;
      scratchLine.op3 = 0;
      Commit();
      break;
    default:
      break;
  }
}

void StepSound(uint32_t button) {
  if (button == kTestButton) {
    PlaySoundEffect(ReadDialogNumber(kTextField, kLastSound));
  } else if (button == kDialogAnswer) {
    scratchLine.op2 = 0;
    scratchLine.op3 = ReadDialogNumber(kTextField, kLastSound);
    Commit();
  }
}

void StepBackground(uint32_t button) {
  if (button < kDialogAnswer || button > kDialogAnswer + 3) return;
  scratchLine.op2 = button - kDialogAnswer;  // 0 a picture, 1 black, 2 white, 3 the map
  scratchLine.op3 = scratchLine.op2 == 0 ? ReadDialogNumber(kTextField, kLastPicture) : 0;
  Commit();
}

void StepImage(uint32_t button) {
  if (button >= kPositionButtons && button < kPositionButtons + 9) {
    ShowPosition(button - kPositionButtons);
    return;
  }
  if (button < kDialogAnswer || button > kDialogAnswer + 4) return;
  uint32_t op = button - kDialogAnswer;
  uint32_t slot = ReadDialogNumber(kDialogField, kLastSlot);
  uint32_t picture = ReadDialogNumber(kDialogField + 1, kLastPicture);
  uint32_t mask = ReadDialogNumber(kDialogField + 2, kLastPicture);
  // Only the operands the operation uses are kept: erasing needs the slot
  // alone, erasing all nothing, and only the masked picture its mask.
  scratchLine.op2 = op;
  scratchLine.op3 = op == 4 ? 0 : slot;
  scratchLine.op4 = op == 2 || op == 4 ? 0 : picture;
  scratchLine.op5 = op == 1 ? mask : 0;
  scratchLine.op6 = op == 2 || op == 4 ? 0 : g_position;
  Ask(kImageDrawing);
}

void StepImageDrawing(uint32_t button) {
  if (button >= kDialogAnswer && button <= kDialogAnswer + 2) {
    scratchLine.op7 = button - kDialogAnswer;  // normal, without waiting, not now
    Commit();
  }
}

// Flashing and the information frame: an id with the event-variable buttons
// and three answers, the third of which needs no id.
void StepIdAndThree(uint32_t button, uint32_t limit) {
  const ValueField id{kTextField, kEventVariableButtons1, limit};
  if (TakeValueButton(id, button)) return;
  if (button < kDialogAnswer || button > kDialogAnswer + 2) return;
  scratchLine.op2 = button - kDialogAnswer;
  scratchLine.op3 = scratchLine.op2 == 2 ? 0 : ReadValueField(id);
  Commit();
}

}  // namespace

void OpenStagingDialog() {
  g_original = scratchLine;
  if (modifyMode != 0 && scratchLine.op1 < kStagingKinds)
    AskKind(scratchLine.op1);
  else
    Ask(kChooseKind);
}

void StepStagingDialog() {
  uint32_t button = TakePressedButton();
  if (button == kNone) return;
  switch (CurrentQuestion()) {
    case kChooseKind:
      StepChooseKind(button);
      break;
    case kText:
      StepText(button);
      break;
    case kRoll:
      StepRoll(button);
      break;
    case kRollSettings:
      StepRollSettings(button);
      break;
    case kScreenEffect:
      if (button >= kDialogAnswer && button <= kDialogAnswer + 2) {
        scratchLine.op2 = button - kDialogAnswer;  // fade out, fade in, half blanking
        Commit();
      }
      break;
    case kMusic:
      StepMusic(button);
      break;
    case kWait:
      if (button == kDialogDecide) {
        scratchLine.op2 = ReadDialogNumber(kTextField, kNoLimit);
        Commit();
      }
      break;
    case kBackground:
      StepBackground(button);
      break;
    case kImage:
      StepImage(button);
      break;
    case kImageDrawing:
      StepImageDrawing(button);
      break;
    case kFlash:
      StepIdAndThree(button, kCountryCount - 1);
      break;
    case kSound:
      StepSound(button);
      break;
    case kInfoFrame:
      StepIdAndThree(button, kNoLimit);
      break;
    default:
      break;
  }
}
