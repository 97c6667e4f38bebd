// The resource menu and its screens (sub-states 0x400..0x482): faces, the
// map picture, the battle background, icons, general pictures and the skin
// (resource_pictures.cpp), BGM and sound effects (resource_sounds.cpp).
#pragma once

#include <cstdint>

enum ResourceEditorState : uint32_t {
  kResourceMenuBuild = 0x400,
  kResourceMenuPoll = 0x401,
  kResourceFaces = 0x410,  // build, 0x411 draw, 0x412 input
  kResourceMap = 0x420,    // the same three for each picture kind
  kResourceBattleBack = 0x430,
  kResourceBgm = 0x440,  // build, 0x441 fill, 0x442 poll
  kResourceIcons = 0x450,
  kResourcePictures = 0x460,
  kResourceSkin = 0x470,
  kResourceSoundEffects = 0x480,  // build, 0x481 fill, 0x482 poll
};

// Buttons of the picture screens (resource_screens.h).
constexpr uint32_t kFaceDeleteBase = 0x30;       // "消" of face slot s: 0x30 + s
constexpr uint32_t kSlotDeleteBase = 0xE0;       // "削除" of icon or picture slot s
constexpr uint32_t kPicturePreviousPage = 0x20;  // "前のページ"
constexpr uint32_t kPictureNextPage = 0x21;      // "次のページ"
constexpr uint32_t kSingleImport = 0;            // "読込" of the map, battle background, skin
constexpr uint32_t kSingleDelete = 2;            // "削除" of the same

// Buttons and fields of the BGM and sound-effect screens.
constexpr uint32_t kSoundImport = 0;  // "読込"
constexpr uint32_t kSoundNext = 1;    // "次のID"
constexpr uint32_t kSoundDelete = 2;  // "削除"
constexpr uint32_t kSoundIdField = 0;
constexpr uint32_t kSoundNameField = 1;

// Where the BGM and sound-effect screens say what a button needs.
constexpr int kSoundGuideX = 410, kSoundGuideY = 176, kSoundGuideWidth = 370, kSoundGuideHeight = 24;

// Runs the resource family's sub-states once.
int ResourceEditorStep();

// The picture screens (resource_pictures.cpp) and the BGM and sound-effect
// screens (resource_sounds.cpp); each runs the sub-states of its screen.
int PictureScreenStep();
int SoundScreenStep();
