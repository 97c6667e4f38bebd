// The BGM (0x0344) and sound-effect (0x0348) screens: a list of the ids with
// the source file names, import through the file dialog with the source name
// kept beside the file, deletion with its question, and the next id.
#include <cstdio>
#include <iterator>

#include "base/app_state.h"
#include "base/none.h"
#include "base/sjis_literal.h"
#include "editor/editor_frame.h"
#include "editor/resource_editor.h"
#include "editor/resource_files.h"
#include "editor/resource_screens.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"

namespace {

struct SoundKind {
  uint32_t base;
  uint32_t ids;
  const char* data;  // "Bgm%04u.bgm"
  const char* name;  // "Bgm%04u.bgt"
  const char* title;
  const char* filter;
};

constexpr char kBgmFilter[] = "MIDIファイル(*.mid)\0*.mid\0MP3ファイル(*.mp3)\0*.mp3\0WMAファイル(*.wma)\0*.wma\0";
constexpr char kWaveFilter[] = "WAVEファイル(*.wav)\0*.wav\0";

constexpr SoundKind kBgmKind = {kResourceBgm, 50, "Bgm%04u.bgm", "Bgm%04u.bgt", "読み込む音楽ファイルを選んでください",
                                kBgmFilter};
constexpr SoundKind kWaveKind = {
    kResourceSoundEffects, 1000, "Sound%04u.snd", "Sound%04u.snt", "読み込むWAVEファイルを選んでください", kWaveFilter};

const SoundKind& Current() { return (SubState & 0xFF0) == kResourceSoundEffects ? kWaveKind : kBgmKind; }

// The source name as the list and the form show it: up to 999 bytes.
void SourceName(const SoundKind& kind, uint32_t id, char* out, size_t size) {
  char path[1024];
  out[0] = '\0';
  if (ResourceFilePath(path, sizeof path, kind.name, id)) ReadSourceNameFile(path, out, size, 999);
}

void ClearGuide() {
  DrawShape(&BackSurface, kSoundGuideX, kSoundGuideY, kSoundGuideX + kSoundGuideWidth - 1,
            kSoundGuideY + kSoundGuideHeight - 1, 0x000000, kShapeFill);
}

void PresentGuide() {
  PresentRect(kSoundGuideX, kSoundGuideY, kSoundGuideX + kSoundGuideWidth - 1, kSoundGuideY + kSoundGuideHeight - 1);
}

// One line under the buttons: what the button needs.
void SayGuide(const char* text) {
  ClearGuide();
  DrawText(&BackSurface, text, kSoundGuideX, kSoundGuideY + 4, 0xFFFF00, kTextPlain, 8, 16, 0, "");
  PresentGuide();
}

void FillRow(uint32_t id) {
  char text[1000];
  std::snprintf(text, sizeof text, "%03u", id);
  SetListCell(static_cast<int>(id), 0, text);
  SourceName(Current(), id, text, sizeof text);
  SetListCell(static_cast<int>(id), 1, text);
}

void ShowRecord(uint32_t id) {
  SetFieldNumber(kSoundIdField, static_cast<int32_t>(id));
  char text[1000];
  SourceName(Current(), id, text, sizeof text);
  SetFieldText(kSoundNameField, text);
  ClearGuide();
  PresentGuide();
}

void Import(const SoundKind& kind) {
  char chosen[4096];
  if (!Platform().FileDialog(false, kind.title, kind.filter, chosen, sizeof chosen)) return;
  char data[1024], name[1024];
  if (!ResourceFilePath(data, sizeof data, kind.data, EditorSelection) ||
      !ResourceFilePath(name, sizeof name, kind.name, EditorSelection))
    return;
  ResourceFailure failure = ImportSoundResource(chosen, data, name);
  if (failure != kResourceOk) ShowResourceFailure(failure, failure == kResourceWriteFailed ? data : chosen);
  SubState = kind.base + 1;  // the list again, the selection kept
}

void Delete(const SoundKind& kind) {
  if (Platform().MessageBox("Check", "本当に削除してもよろしいですか？", kMbYesNo) != kIdYes) return;
  char data[1024], name[1024];
  if (!ResourceFilePath(data, sizeof data, kind.data, EditorSelection) ||
      !ResourceFilePath(name, sizeof name, kind.name, EditorSelection))
    return;
  if (!RemoveResourceFile(data))
    ShowResourceFailure(kResourceDeleteFailed, data);
  else if (!RemoveResourceFile(name))
    ShowResourceFailure(kResourceDeleteFailed, name);
  SubState = kind.base + 1;
}

bool Pressed(uint32_t button);

constexpr uint32_t kTabOrder[] = {ButtonControl(kSoundImport), ButtonControl(kSoundDelete), ButtonControl(kSoundNext),
                                  ButtonControl(kButtonBack)};

constexpr EditorListScreen kBgmScreen = {kScreenBgm,           50,      FillRow, ShowRecord, kNone, kTabOrder,
                                         std::size(kTabOrder), nullptr, Pressed, nullptr};
constexpr EditorListScreen kWaveScreen = {kScreenSoundEffects,  1000,    FillRow, ShowRecord, kNone, kTabOrder,
                                          std::size(kTabOrder), nullptr, Pressed, nullptr};

const EditorListScreen& CurrentScreen() { return &Current() == &kWaveKind ? kWaveScreen : kBgmScreen; }

bool Pressed(uint32_t button) {
  const SoundKind& kind = Current();
  bool selected = EditorSelection < kind.ids;
  switch (button) {
    case kSoundImport:
      if (selected)
        Import(kind);
      else
        SayGuide("読み込むIDを一覧から選んでください");
      return true;
    case kSoundDelete:
      if (selected)
        Delete(kind);
      else
        SayGuide("削除するIDを一覧から選んでください");
      return true;
    case kSoundNext:
      SelectEditorRecord(CurrentScreen(), NextRecord(EditorSelection, kind.ids), false);
      return true;
    case kButtonBack:
      SubState = kResourceMenuBuild;
      return true;
    default:
      return false;
  }
}

}  // namespace

int SoundScreenStep() {
  const SoundKind& kind = Current();
  if (SubState == kind.base) EditorSelection = kNone;
  if (SubState < kind.base || SubState > kind.base + 2) {
    SubState = kResourceMenuBuild;
    return 1;
  }
  return StepEditorListScreen(CurrentScreen(), kind.base);
}
