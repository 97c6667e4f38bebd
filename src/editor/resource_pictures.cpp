// The picture screens of the resource menu: faces (0x0341), the map
// (0x0342), the battle background (0x0343), icons (0x0345), general pictures
// (0x0346) and the skin (0x0347). Each has a build, a draw and an input
// sub-state; every draw reads the files again.
#include <cstdio>

#include "base/app_state.h"
#include "base/none.h"
#include "base/sjis_literal.h"
#include "editor/editor_frame.h"
#include "editor/resource_editor.h"
#include "editor/resource_files.h"
#include "editor/resource_screens.h"
#include "gfx/icon_cache.h"
#include "gfx/picture.h"
#include "gfx/stretch.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"

namespace {

enum class Layout { kFaces, kSingle, kIcons, kPictures, kSkin };

struct PictureKind {
  uint32_t base;
  uint32_t screenId;
  Layout layout;
  const char* file;   // name format in the resource folder
  const char* title;  // of the file dialog
  uint32_t perPage;   // slots a page (1 for the single pictures)
  uint32_t pages;
};

constexpr PictureKind kKinds[] = {
    {kResourceFaces, kScreenFaceImages, Layout::kFaces, "Face%04u.sp", "読み込むキャラ画像を選んでください", 30, 10},
    {kResourceMap, kScreenMapImage, Layout::kSingle, "Map.sp", "読み込むマップ画像を選んでください", 1, 1},
    {kResourceBattleBack, kScreenBattleBack, Layout::kSingle, "Battle_Back.sp", "読み込む戦闘背景画像を選んでください",
     1, 1},
    {kResourceIcons, kScreenIcons, Layout::kIcons, "Icon%04u.sp", "読み込むアイコン画像を選んでください", 10, 10},
    {kResourcePictures, kScreenPictures, Layout::kPictures, "Pic%04u.sp", "読み込む画像を選んでください", 10, 1000},
    {kResourceSkin, kScreenSkin, Layout::kSkin, "Skin.sp", "読み込むスキン画像を選んでください", 1, 1},
};

constexpr char kPictureFilter[] = "ウィンドウズビットマップ、Jpeg(*.bmp;*.jpg;*.jpeg)\0*.bmp;*.jpg;*.jpeg\0";

const PictureKind* KindOf(uint32_t subState) {
  for (const PictureKind& k : kKinds) {
    if ((subState & 0xFF0) == k.base) return &k;
  }
  return nullptr;
}

bool PathOf(const PictureKind& kind, uint32_t number, char* out, size_t size) {
  return ResourceFilePath(out, size, kind.file, number);
}

void DrawLabel(uint32_t number, int x, int y) {
  char label[16];
  std::snprintf(label, sizeof label, "ID:%04u", number);
  DrawText(&BackSurface, label, x, y, 0xFFFFFF, kTextPlain, 8, 16, 0, "");
}

// A sprite pack read unscaled into a fresh surface of that size (black where
// the picture does not reach); false when it does not load.
bool LoadInto(Surface* surface, int width, int height, const char* path, PictureRect* rect) {
  if (CreateSurface(surface, width, height, 24) == 0) return false;
  if (LoadSpritePack(surface, path, rect) != 0) return true;
  DestroySurface(surface);
  return false;
}

void DrawFaces(const PictureKind& kind) {
  for (uint32_t s = 0; s < 30; ++s) {
    int c = static_cast<int>(s % 10), r = static_cast<int>(s / 10);
    uint32_t number = EditorPage * 30 + s;
    DrawShape(&BackSurface, 20 + 70 * c, 50 + 140 * r, 83 + 70 * c, 133 + 140 * r, 0x000000, kShapeFill);
    DrawLabel(number, 20 + 70 * c, 50 + 140 * r);
    char path[1024];
    Surface face;
    if (PathOf(kind, number, path, sizeof path) && LoadInto(&face, 64, 64, path, nullptr)) {
      Blit(&BackSurface, 20 + 70 * c, 70 + 140 * r, 64, 64, &face, 0, 0, kBlitCopy);
      DestroySurface(&face);
    }
  }
  PresentRect(0, 50, 799, 134);
  PresentRect(0, 190, 799, 274);
  PresentRect(0, 330, 799, 414);
}

// A general picture from its own size down to 100 x 100, half-tone.
void DrawScaledPicture(const Surface& picture, const PictureRect& size, int x, int y) {
  if (size.right <= 0 || size.bottom <= 0) return;
  Surface part, small;
  if (CreateSurface(&part, size.right, size.bottom, 24) != 0 && CreateSurface(&small, 100, 100, 24) != 0) {
    Blit(&part, 0, 0, size.right, size.bottom, &picture, 0, 0, kBlitCopy);
    StretchHalftone(&small, &part);
    Blit(&BackSurface, x, y, 100, 100, &small, 0, 0, kBlitCopy);
  }
  DestroySurface(&part);
  DestroySurface(&small);
}

void DrawSlots(const PictureKind& kind) {
  bool icons = kind.layout == Layout::kIcons;
  for (uint32_t s = 0; s < 10; ++s) {
    int c = static_cast<int>(s % 5), r = static_cast<int>(s / 5);
    int x = 130 + 110 * c, y = 50 + 160 * r;
    uint32_t number = EditorPage * 10 + s;
    DrawShape(&BackSurface, x, y, x + 99, y + 119, 0x000000, kShapeFill);
    DrawLabel(number, x, 52 + 160 * r);
    char path[1024];
    if (!PathOf(kind, number, path, sizeof path)) continue;
    Surface picture;
    PictureRect size;
    if (!LoadInto(&picture, icons ? 100 : 500, icons ? 100 : 500, path, &size)) continue;
    if (icons)
      Blit(&BackSurface, x, 70 + 160 * r, 100, 100, &picture, 0, 0, kBlitCopy);
    else
      DrawScaledPicture(picture, size, x, 70 + 160 * r);
    DestroySurface(&picture);
  }
  PresentRect(0, 50, 799, 170);
  PresentRect(0, 210, 799, 330);
}

void DrawSingle(const PictureKind& kind) {
  char path[1024];
  Surface picture;
  if (kind.layout == Layout::kSkin) {
    DrawShape(&BackSurface, 300, 50, 700, 375, 0x000000, kShapeFill);
    if (PathOf(kind, 0, path, sizeof path) && LoadInto(&picture, 800, 650, path, nullptr)) {
      Surface small;
      if (CreateSurface(&small, 400, 325, 24) != 0) {
        StretchHalftone(&small, &picture);
        Blit(&BackSurface, 300, 50, 400, 325, &small, 0, 0, kBlitCopy);
        DestroySurface(&small);
      }
      DestroySurface(&picture);
    }
  } else {
    DrawShape(&BackSurface, 290, 50, 790, 550, 0x000000, kShapeFill);
    if (PathOf(kind, 0, path, sizeof path) && LoadInto(&picture, 500, 500, path, nullptr)) {
      Blit(&BackSurface, 290, 50, 500, 500, &picture, 0, 0, kBlitCopy);
      DestroySurface(&picture);
    }
  }
  PresentAll();
}

void Draw(const PictureKind& kind) {
  switch (kind.layout) {
    case Layout::kFaces:
      DrawFaces(kind);
      break;
    case Layout::kIcons:
    case Layout::kPictures:
      DrawSlots(kind);
      break;
    case Layout::kSingle:
    case Layout::kSkin:
      DrawSingle(kind);
      break;
  }
}

// The file dialog, then the chosen picture onto the slot's file. A refused
// or failed import says why and leaves the previous file as it was.
void Import(const PictureKind& kind, uint32_t number) {
  char chosen[4096];
  if (!Platform().FileDialog(false, kind.title, kPictureFilter, chosen, sizeof chosen)) return;
  char target[1024];
  if (!PathOf(kind, number, target, sizeof target)) return;
  ResourceFailure failure = ImportPictureResource(chosen, target);
  if (failure != kResourceOk) ShowResourceFailure(failure, failure == kResourceWriteFailed ? target : chosen);
}

void Delete(const PictureKind& kind, uint32_t number) {
  if (Platform().MessageBox("Check", "本当に削除してもよろしいですか？", kMbYesNo) != kIdYes) return;
  char target[1024];
  if (!PathOf(kind, number, target, sizeof target)) return;
  if (!RemoveResourceFile(target)) ShowResourceFailure(kResourceDeleteFailed, target);
}

void TakeInput(const PictureKind& kind) {
  uint32_t pressed = TakePressedButton();
  if (pressed == kNone) return;
  uint32_t draw = kind.base + 1;
  if (pressed == kButtonBack) {
    // The map takes the icons from the cache: it is filled again on leaving,
    // whether or not anything changed.
    if (kind.layout == Layout::kIcons) LoadIconCache();
    SubState = kResourceMenuBuild;
    return;
  }
  if (kind.pages > 1 && (pressed == kPicturePreviousPage || pressed == kPictureNextPage)) {
    EditorPage = pressed == kPictureNextPage ? NextPage(EditorPage, kind.pages) : PreviousPage(EditorPage, kind.pages);
    SubState = draw;
    return;
  }
  uint32_t page = EditorPage < kind.pages ? EditorPage : 0;
  if (kind.perPage == 1) {
    if (pressed == kSingleImport)
      Import(kind, 0);
    else if (pressed == kSingleDelete)
      Delete(kind, 0);
    else
      return;
  } else {
    uint32_t deleteBase = kind.layout == Layout::kFaces ? kFaceDeleteBase : kSlotDeleteBase;
    if (pressed < kind.perPage)
      Import(kind, page * kind.perPage + pressed);
    else if (pressed >= deleteBase && pressed < deleteBase + kind.perPage)
      Delete(kind, page * kind.perPage + pressed - deleteBase);
    else
      return;
  }
  SubState = draw;
}

}  // namespace

int PictureScreenStep() {
  const PictureKind* kind = KindOf(SubState);
  if (kind == nullptr) {
    SubState = kResourceMenuBuild;
    return 1;
  }
  switch (SubState - kind->base) {
    case 0:
      BuildEditorScreen(kind->screenId);
      if (kind->pages > 1) EditorPage = 0;
      SubState = kind->base + 1;
      break;
    case 1:
      if (EditorPage >= kind->pages) EditorPage = 0;
      Draw(*kind);
      SubState = kind->base + 2;
      break;
    default:
      TakeInput(*kind);
      ResetEditorInput();
      break;
  }
  return 1;
}
