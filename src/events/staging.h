// Event staging: texts on the map, rolling credits, fades, backgrounds, front
// pictures on a 3 x 3 grid, flashing countries, music and sound lines, the
// information frame and the face picture. Timed effects set a wait code and
// are advanced on later passes against the tick count; nothing blocks.
#pragma once

#include <cstdint>

#include "scenario/tables.h"

// One picture shown over the map.
struct FrontImageSlot {
  uint32_t picture;   // general picture id (Pic%04d.sp)
  uint32_t mode;      // 0xF000 plain, 0xF001 pure green transparent, otherwise the mask's picture id
  uint32_t position;  // 0..8 on the grid, 0xFF = empty
};
constexpr int kFrontImageCount = 10;
constexpr uint32_t kFrontImageEmpty = 0xFF;
constexpr uint32_t kFrontPlain = 0xF000;
constexpr uint32_t kFrontGreenKey = 0xF001;
constexpr uint32_t kStageCentred = 0xF4000000;  // x or y operand: centred in the map area

// Staging kinds (op1 of a Staging line).
enum StagingKind : uint32_t {
  kStageText = 0,
  kStageRollText = 1,
  kStageScreenEffect = 2,
  kStageMusic = 3,
  kStageWait = 4,
  kStageBackground = 5,
  kStageFrontImage = 6,
  kStageFlash = 7,
  kStageSoundEffect = 8,
  kStageInfoFrame = 9,
};

// Wait codes of the timed staging effects.
enum StagingWait : uint8_t {
  kWaitRollStart = 0x30,
  kWaitRolling = 0x31,
  kWaitRollOut = 0x32,
  kWaitFadeFromMap = 0x33,     // MapSurface -> WorkSurfaceA
  kWaitFadeToMap = 0x34,       // WorkSurfaceA -> MapSurface
  kWaitFrontCompose = 0x35,    // WorkSurfaceA -> WorkSurfaceB
  kWaitBackgroundMap = 0x36,   // WorkSurfaceB -> MapSurface
  kWaitBackgroundShow = 0x37,  // WorkSurfaceB -> WorkSurfaceA
  kWaitStageTimer = 0x38,
};

// Runs a Staging line (kind 9). false: the line waits (waitCode set, the line
// stays current); true: the event goes on with the next line.
bool RunStagingLine(const EventLine& line);
// Runs a FaceImage line (kind 6); never waits.
void RunFaceImageLine(const EventLine& line);
// Advances the staging wait codes 0x30..0x38 by one pass: true when the wait
// is over (currentLine advanced past the line) and the event goes on.
bool StepStagingWait();

// Empties every front-image slot (the pictures stay on the screen).
void ClearFrontImages();
// Once the events of a trigger point are over: the work surfaces are blanked
// and their memory given back, as nothing later reads what they hold (each
// effect draws or captures what it shows before it starts), except the
// background of the front pictures still shown, which WorkSurfaceC keeps.
void ReleaseStagingSurfaces();
// Top-left of a w x h picture at grid position 0..8 in the map area.
void GridPosition(uint32_t position, int w, int h, int* x, int* y);
// x of a text of textBytes bytes at character size `size`, for an operand
// that may ask for centring.
int StageTextX(uint32_t operand, int textBytes, int size);
