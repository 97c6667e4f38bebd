// Event staging lines and their timed effects (wait codes 0x30..0x38).
#include "events/staging.h"

#include <cstdio>
#include <cstring>

#include "audio/audio.h"
#include "base/app_state.h"
#include "events/interpreter.h"
#include "game/game_globals.h"
#include "game/map_view.h"  // the map area's place on the screen
#include "game/play_ui.h"
#include "gfx/picture.h"
#include "gfx/screen_regions.h"
#include "gfx/stretch.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "scenario/operand.h"

namespace {

// A line's text as a terminated string: old files may fill all 200 bytes
// without a NUL, and nothing may read past the field.
struct LineTextCopy {
  explicit LineTextCopy(const EventLine& line) {
    std::memcpy(text, line.text, kLineTextSize);
    text[kLineTextSize] = '\0';
  }
  int Length() const { return static_cast<int>(std::strlen(text)); }
  char text[kLineTextSize + 1];
};

// Plays the staging lines of an event: instant ones within the call, timed ones over many passes.
// RunStagingLine puts the pictures of an effect into the work surfaces, sets a wait code and
// returns false; StepStagingWait then picks source and target by that code, takes one fade or roll
// step when stageTimer is due, and moves currentLine on at the end. WorkSurfaceA and WorkSurfaceB
// belong to the running effect, WorkSurfaceC keeps the background under front images or a roll.
// They must stay untouched between passes, because later steps read them again.
constexpr int kArea = 500;           // the map area is 500 x 500 ...
constexpr int kAreaX = kMapScreenX;  // ... at (5, 5) of BackSurface
constexpr int kAreaY = kMapScreenY;
constexpr uint32_t kFadeInterval = 100;  // ms between crossfade steps
constexpr uint32_t kMaxPictureId = 10000;
constexpr uint32_t kMaxBgmId = 50;
constexpr uint32_t kMaxSoundId = 1000;

FrontImageSlot* Slots() { return EventRunState.frontImages; }

// Set when a staging line may have drawn into the work surfaces.
bool g_workSurfacesDrawn = false;

// A step that finds its timer not yet due has nothing to do before it.
bool TimerDue() {
  // Signed difference: a deadline set just before the tick count wraps still comes due.
  if (EventRunState.stageTimer == 0 || static_cast<int32_t>(GetTickCount() - EventRunState.stageTimer) >= 0)
    return true;
  IdleUntil(EventRunState.stageTimer);
  return false;
}

// The map area of BackSurface copied into a 500 x 500 surface, and back.
void CaptureMapArea(Surface* to) { Blit(to, 0, 0, kArea, kArea, &BackSurface, kAreaX, kAreaY, kBlitCopy); }
void ShowOnMapArea(const Surface* from) { Blit(&BackSurface, kAreaX, kAreaY, kArea, kArea, from, 0, 0, kBlitCopy); }
void Fill(Surface* s, uint32_t colour) { DrawShape(s, 0, 0, s->width - 1, s->height - 1, colour, kShapeFill); }

// Call this after the surfaces of the effect are prepared, since the next pass may already draw
// from them.
void StartTimedWait(uint8_t code) {
  EventRunState.stageStep = 0;
  EventRunState.stageTimer = 0;
  EventRunState.waitCode = code;
}

// "%sEdit/Resource/Pic%04d.sp" into the top-left of `into`; the picture's size in *w, *h.
bool LoadGeneralPicture(uint32_t id, Surface* into, int* w, int* h) {
  if (id > kMaxPictureId) return false;
  char path[sizeof ProgramFolder + 64];
  std::snprintf(path, sizeof path, "%sEdit/Resource/Pic%04u.sp", ProgramFolder, id);
  PictureRect rect;
  if (LoadSpritePack(into, path, &rect) == 0) return false;
  *w = rect.right;
  *h = rect.bottom;
  return true;
}

// The upper limit is tested on the unsigned value, so a huge operand becomes 250 and not a
// negative int. Characters are 2 * size high, so 250 just fills the 500 rows of the area.
int TextSize(const EventLine& line) { return line.op4 == 0 ? 1 : static_cast<int>(line.op4 > 250 ? 250 : line.op4); }
uint32_t TextStyle(const EventLine& line) { return line.op6 == 1 ? kTextOutline1 : kTextPlain; }
int TextWeight(const EventLine& line) { return line.op7 == 1 ? 700 : 0; }
uint32_t TextColour(const EventLine& line) { return line.op5 & 0xFFFFFF; }

// One crossfade step from F to T into the map area. true when the fade is done.
bool CrossFadeStep(const Surface* from, const Surface* to) {
  if (!TimerDue()) return false;
  EventRunState.stageTimer = GetTickCount() + kFadeInterval;
  EventRunState.stageStep += 1;
  // Steps 1, 2, 3 give 31, 63, 95, and step 8 gives exactly 255, which ends the fade. With the
  // first step at once and 100 ms before each further one, a fade lasts at least 700 ms.
  uint32_t alpha = 32 * EventRunState.stageStep - 1;
  if (alpha > 255) alpha = 255;
  CrossFade(&BackSurface, kAreaX, kAreaY, kArea, kArea, from, 0, 0, to, 0, 0, alpha, 0);
  PresentMapArea();
  return alpha >= 255;
}

// ---- roll text

const EventLine* LineAt(uint32_t index) {
  if (EventRunState.currentEvent >= kEventCount || index >= kEventLineCount) return nullptr;
  return &Events[EventRunState.currentEvent].lines[index];
}

bool IsRollLine(const EventLine& l) { return l.kind == LineKind::Staging && l.op1 == kStageRollText; }

// The first roll-text line of the roll that the end line `end` closes: the
// first one after the previous end line of the event (or from line 1). Each
// roll of an event thus shows its own lines.
uint32_t FirstRollLine(uint32_t end) {
  uint32_t first = end;
  for (uint32_t i = end; i-- > 1;) {
    const EventLine* l = LineAt(i);
    if (IsRollLine(*l)) {
      if (l->op8 == 0) break;  // the end line of an earlier roll
      first = i;
    }
  }
  return first;
}

// The end line is a roll line itself, so the search arrives there at the latest and its own text
// closes the roll.
uint32_t NextRollLine(uint32_t from, uint32_t end) {
  for (uint32_t i = from + 1; i <= end; ++i) {
    const EventLine* l = LineAt(i);
    if (l != nullptr && IsRollLine(*l)) return i;
  }
  return end;
}

bool KeepBackground(const EventLine& end) { return end.op9 == 1; }
uint32_t RollInterval(const EventLine& end) { return end.op10 == 0 ? 10 : end.op10; }

// Copying from the top down reads each source row before it is overwritten. Row 499 keeps its old
// content until the caller fills it.
void ScrollUp(Surface* s) {
  // Rows 1..499 to rows 0..498 (bottom-up memory: row y lives at height - 1 - y).
  for (int y = 0; y < kArea - 1; ++y) std::memcpy(PixelAt(s, 0, y), PixelAt(s, 0, y + 1), kArea * 3);
}

void FillRows(Surface* s, int from, uint32_t colour) {
  if (from < kArea) DrawShape(s, 0, from < 0 ? 0 : from, kArea - 1, kArea - 1, colour, kShapeFill);
}

// One frame of the roll with the roll line `text` (null: only blank rows) at offset `offset`.
void RollFrame(const EventLine& end, const EventLine* text, int offset) {
  int top = kArea - offset;
  if (!KeepBackground(end)) {
    ScrollUp(&WorkSurfaceA);
    FillRows(&WorkSurfaceA, top, 0x000000);
    if (text != nullptr) {
      int size = TextSize(*text);
      LineTextCopy words(*text);
      DrawText(&WorkSurfaceA, words.text, StageTextX(text->op2, words.Length(), size), top, TextColour(*text),
               TextStyle(*text), size, 2 * size, TextWeight(*text), "");
    }
    ShowOnMapArea(&WorkSurfaceA);
  } else {
    // A: white with black text darkens the captured background under the
    // glyphs; B: the text in its colour on black is then added on top.
    ScrollUp(&WorkSurfaceA);
    ScrollUp(&WorkSurfaceB);
    FillRows(&WorkSurfaceA, top, 0xFFFFFF);
    FillRows(&WorkSurfaceB, top, 0x000000);
    if (text != nullptr) {
      int size = TextSize(*text);
      LineTextCopy words(*text);
      int x = StageTextX(text->op2, words.Length(), size);
      DrawText(&WorkSurfaceA, words.text, x, top, 0x000000, TextStyle(*text), size, 2 * size, TextWeight(*text), "");
      DrawText(&WorkSurfaceB, words.text, x, top, TextColour(*text), TextStyle(*text), size, 2 * size,
               TextWeight(*text), "");
    }
    ShowOnMapArea(&WorkSurfaceC);
    Blit(&BackSurface, kAreaX, kAreaY, kArea, kArea, &WorkSurfaceA, 0, 0, kBlitDarken);
    Blit(&BackSurface, kAreaX, kAreaY, kArea, kArea, &WorkSurfaceB, 0, 0, kBlitLighten);
  }
  PresentMapArea();
}

bool StepRoll() {
  const uint32_t endIndex = EventRunState.currentLine;
  const EventLine* end = LineAt(endIndex);
  if (end == nullptr) return true;
  switch (EventRunState.waitCode) {
    case kWaitRollStart:
      if (!KeepBackground(*end)) {
        if (!CrossFadeStep(&MapSurface, &WorkSurfaceA)) return false;
      } else {
        // WorkSurfaceA was filled black for the other kind of roll. As the darkening layer it has
        // to be white, so that it changes nothing until text enters.
        Fill(&WorkSurfaceA, 0xFFFFFF);
        Fill(&WorkSurfaceB, 0x000000);
        CaptureMapArea(&WorkSurfaceC);
      }
      // From here stageStep no longer counts fade steps but holds the index of the roll line being
      // shown, so it may be set only once the fade has ended.
      EventRunState.stageStep = FirstRollLine(endIndex);
      EventRunState.rollOffset = 0;
      EventRunState.stageTimer = 0;
      EventRunState.waitCode = kWaitRolling;
      return false;
    case kWaitRolling: {
      if (!TimerDue()) return false;
      EventRunState.stageTimer = GetTickCount() + RollInterval(*end);
      const EventLine* r = LineAt(EventRunState.stageStep);
      if (r == nullptr) return true;
      // A line of size 16 is 32 rows high and gives way once the offset has reached 33. That
      // leaves one filled row beneath it, which the next frame at offset 0 needs: there ScrollUp
      // repeats row 499 and FillRows paints nothing.
      if (EventRunState.rollOffset > static_cast<uint32_t>(2 * TextSize(*r))) {
        EventRunState.rollOffset = 0;
        if (EventRunState.stageStep >= endIndex) {
          EventRunState.waitCode = kWaitRollOut;
          EventRunState.stageTimer = 0;
          return false;
        }
        EventRunState.stageStep = NextRollLine(EventRunState.stageStep, endIndex);
        r = LineAt(EventRunState.stageStep);
      } else {
        EventRunState.rollOffset += 1;
      }
      RollFrame(*end, r, static_cast<int>(EventRunState.rollOffset));
      return false;
    }
    case kWaitRollOut:
      if (!TimerDue()) return false;
      EventRunState.stageTimer = GetTickCount() + RollInterval(*end);
      // The area has 500 rows, so 501 scrolls of one row carry even the last text out at the top.
      if (EventRunState.rollOffset < 501) {
        EventRunState.rollOffset += 1;
        if (KeepBackground(*end)) {
          RollFrame(*end, nullptr, static_cast<int>(EventRunState.rollOffset));
        } else {
          RollFrame(*end, nullptr, 1);  // one black row at the bottom
        }
        if (EventRunState.rollOffset < 501) return false;
      }
      EventRunState.currentLine += 1;
      return true;
    default:
      return true;
  }
}

// ---- front images

void ComposeFrontImages() {
  // WorkSurfaceA takes the present picture as the start of the fade, and WorkSurfaceB is built up
  // from the background without front images. An erased or moved picture thus vanishes without
  // being painted out.
  CaptureMapArea(&WorkSurfaceA);
  Blit(&WorkSurfaceB, 0, 0, kArea, kArea, &WorkSurfaceC, 0, 0, kBlitCopy);
  Surface picture;
  if (CreateSurface(&picture, kArea, kArea, 24) == 0) return;
  for (int i = 0; i < kFrontImageCount; ++i) {
    const FrontImageSlot& slot = Slots()[i];
    if (slot.position == kFrontImageEmpty || slot.position > 8) continue;
    int w = 0, h = 0, x = 0, y = 0;
    // Modes with all the bits of 0xF000 set are not mask ids. The largest picture id, 10000 or
    // 0x2710, does not have them all, so the two cannot collide.
    bool masked = (slot.mode & 0xF000) != 0xF000;
    if (masked && LoadGeneralPicture(slot.mode, &picture, &w, &h)) {
      GridPosition(slot.position, w, h, &x, &y);
      Blit(&WorkSurfaceB, x, y, w, h, &picture, 0, 0, kBlitDarken);
    }
    // This load overwrites the mask, which therefore has to be blended first. The position is
    // worked out again because the two pictures may differ in size.
    if (!LoadGeneralPicture(slot.picture, &picture, &w, &h)) continue;
    GridPosition(slot.position, w, h, &x, &y);
    int op = masked ? kBlitLighten : slot.mode == kFrontGreenKey ? kBlitKeyedCopy : kBlitCopy;
    Blit(&WorkSurfaceB, x, y, w, h, &picture, 0, 0, op);
  }
  DestroySurface(&picture);
}

bool AllSlotsEmpty() {
  for (int i = 0; i < kFrontImageCount; ++i)
    if (Slots()[i].position != kFrontImageEmpty) return false;
  return true;
}

// The slot change of a FrontImage line: erase all, or set slot op3.
void UpdateFrontSlots(const EventLine& line) {
  // op2 selects the change: 0 sets a plain picture, 1 takes the mode from op5, 2 empties the slot,
  // 3 sets a picture with the green key and 4 empties all slots. Other values, or a slot number
  // out of range, change nothing.
  if (line.op2 == 4) {
    ClearFrontImages();
  } else if (line.op3 < kFrontImageCount && line.op2 <= 3) {
    FrontImageSlot& slot = Slots()[line.op3];
    slot.picture = line.op4;
    slot.mode = line.op5;
    slot.position = line.op6;
    if (line.op2 == 0) slot.mode = kFrontPlain;
    if (line.op2 == 2) {
      slot.position = kFrontImageEmpty;
      slot.mode = kFrontPlain;
    }
    if (line.op2 == 3) slot.mode = kFrontGreenKey;
  }
}

bool RunFrontImage(const EventLine& line) {
  if (AllSlotsEmpty()) {
    if (line.op2 == 2 || line.op2 == 4) return true;
    // The background is captured only before the first picture. Captured later, it would contain
    // the pictures already shown, and they could not be erased any more.
    CaptureMapArea(&WorkSurfaceC);
  }
  UpdateFrontSlots(line);
  // op7 0 fades to the new composition and 1 shows it at once. Other values only record the slot,
  // so that several changes can appear together with a later line.
  if (line.op7 == 0 || line.op7 == 1) {
    ComposeFrontImages();
    if (line.op7 == 0) {
      StartTimedWait(kWaitFrontCompose);
      return false;
    }
    ShowOnMapArea(&WorkSurfaceB);
    PresentMapArea();
  }
  return true;
}

// ---- the other kinds

void RunStageText(const EventLine& line) {
  int size = TextSize(line);
  LineTextCopy words(line);
  int x = StageTextX(line.op2, words.Length(), size);
  int y = line.op3 == kStageCentred ? (kArea - 2 * size) / 2 : static_cast<int>(line.op3 & 0xFFFF);
  if (y < 0) y = 0;
  DrawSmoothText(&BackSurface, words.text, x + kAreaX, y + kAreaY, TextColour(line), TextStyle(line), size, 2 * size, 0,
                 TextWeight(line), "");
  PresentMapArea();
}

// Case 1 fades from the present picture back to the map, so WorkSurfaceA is the source there.
// Cases 0 and 2 fade away from the map, to black or to a darkened copy, and there it is the
// target.
bool RunScreenEffect(const EventLine& line) {
  switch (line.op2) {
    case 0:
      Fill(&WorkSurfaceA, 0x000000);
      break;
    case 1:
      CaptureMapArea(&WorkSurfaceA);
      break;
    case 2:
      Blit(&WorkSurfaceA, 0, 0, kArea, kArea, &MapSurface, 0, 0, kBlitCopy);
      DrawShape(&WorkSurfaceA, 0, 0, kArea - 1, kArea - 1, 0x000000, kShapeHalfTint);
      break;
    default:
      return true;  // not a screen effect: nothing to do
  }
  // The fade replaces the whole map area. With the slots empty, the next front image captures a
  // fresh background.
  ClearFrontImages();
  StartTimedWait(line.op2 == 1 ? kWaitFadeToMap : kWaitFadeFromMap);
  return false;
}

bool RunBackground(const EventLine& line) {
  switch (line.op2) {
    case 0: {
      // Black around a picture smaller than the map area, and black when it cannot be read.
      Fill(&WorkSurfaceA, 0x000000);
      int w = 0, h = 0;
      LoadGeneralPicture(line.op3, &WorkSurfaceA, &w, &h);
      break;
    }
    case 1:
      Fill(&WorkSurfaceA, 0x000000);
      break;
    case 2:
      Fill(&WorkSurfaceA, 0xFFFFFF);
      break;
    case 3:
      Screen().DrawCountryIconsOnMap();
      break;
    default:
      return true;
  }
  CaptureMapArea(&WorkSurfaceB);
  ClearFrontImages();
  StartTimedWait(line.op2 == 3 ? kWaitBackgroundMap : kWaitBackgroundShow);
  return false;
}

void RunFlash(const EventLine& line) {
  uint32_t v = ReadEventOperand(line.op3);
  switch (line.op2) {
    case 0:
      if (v < kCountryCount) {
        EventRunState.flashActive = 1;
        EventRunState.flashFlags[v] = 1;
      }
      break;
    case 1:
      for (int c = 0; c < kCountryCount; ++c) {
        if (Countries[c].regionId == v) {
          EventRunState.flashActive = 1;
          EventRunState.flashFlags[c] = 1;
        }
      }
      break;
    case 2:
      // The flashing countries get their owner icon back, so that none stays in the middle of a
      // flash. This needs the flags, which are therefore cleared afterwards.
      if (EventRunState.flashActive == 1) {
        for (int c = 0; c < kCountryCount; ++c)
          if (EventRunState.flashFlags[c] == 1) UiDrawCountryIcon(static_cast<uint32_t>(c), kIconOwner);
      }
      EventRunState.flashActive = 0;
      pulseSuppressed = true;
      std::memset(EventRunState.flashFlags, 0, sizeof EventRunState.flashFlags);
      break;
    default:
      break;
  }
}

void RunInfoFrame(const EventLine& line) {
  uint32_t v = ReadEventOperand(line.op3);
  switch (line.op2) {
    case 0:
      Screen().ShowCountryPanel(v < kCountryCount ? v : kCountryCount);  // outside the table: the panel emptied
      break;
    case 1:
      Screen().ShowCharacterPanel(v < kCharacterCount ? v : kCharacterCount);
      break;
    case 2:
      Screen().ClearInfoPanel();
      break;
    default:
      break;
  }
}

}  // namespace

void ClearFrontImages() {
  for (int i = 0; i < kFrontImageCount; ++i) Slots()[i] = {0, kFrontPlain, kFrontImageEmpty};
}

// Position 5 is column 2, row 1: a 100 x 80 picture lands at x = 500 - 100 = 400 and y = (500 -
// 80) / 2 = 210.
void GridPosition(uint32_t position, int w, int h, int* x, int* y) {
  int column = static_cast<int>(position % 3), row = static_cast<int>(position / 3);
  *x = column == 0 ? 0 : column == 1 ? (kArea - w) / 2 : kArea - w;
  *y = row == 0 ? 0 : row == 1 ? (kArea - h) / 2 : kArea - h;
}

int StageTextX(uint32_t operand, int textBytes, int size) {
  if (operand != kStageCentred) return static_cast<int>(operand & 0xFFFF);
  // A centred text wider than the map area starts at its left edge, so that
  // its beginning stays readable.
  int x = (kArea - textBytes * size) / 2;
  return x < 0 ? 0 : x;
}

void ReleaseStagingSurfaces() {
  if (!g_workSurfacesDrawn) return;
  BlankSurface(&WorkSurfaceA);
  BlankSurface(&WorkSurfaceB);
  if (!AllSlotsEmpty()) return;  // the pictures still shown keep their background
  BlankSurface(&WorkSurfaceC);
  g_workSurfacesDrawn = false;
}

bool RunStagingLine(const EventLine& line) {
  // Without a display (a game run by hmdtool or a test) the staging only keeps
  // its state: nothing is drawn and no effect waits.
  const bool display = PlayUiAttached();
  if (display) g_workSurfacesDrawn = true;
  switch (line.op1) {
    case kStageText:
      if (display) RunStageText(line);
      return true;
    case kStageRollText:
      if (line.op8 != 0) return true;  // a normal roll line is shown by its end line's roll
      ClearFrontImages();
      if (!display) return true;
      Fill(&WorkSurfaceA, 0x000000);
      StartTimedWait(kWaitRollStart);
      return false;
    case kStageScreenEffect:
      if (!display) {
        if (line.op2 <= 2) ClearFrontImages();
        return true;
      }
      return RunScreenEffect(line);
    case kStageMusic:
      if (line.op2 == 0 && line.op3 <= kMaxBgmId) PlayBgm(line.op3);
      if (line.op2 == 1) StopAllSound();
      return true;
    case kStageWait:
      if (!display) return true;
      EventRunState.stageTimer = GetTickCount() + line.op2;
      EventRunState.waitCode = kWaitStageTimer;
      return false;
    case kStageBackground:
      if (!display) {
        if (line.op2 <= 3) ClearFrontImages();
        return true;
      }
      return RunBackground(line);
    case kStageFrontImage:
      if (!display) {
        UpdateFrontSlots(line);
        return true;
      }
      return RunFrontImage(line);
    case kStageFlash:
      RunFlash(line);
      return true;
    case kStageSoundEffect:
      if (line.op2 == 0 && line.op3 <= kMaxSoundId) PlaySoundEffect(line.op3);
      return true;
    case kStageInfoFrame:
      if (display) RunInfoFrame(line);
      return true;
    default:
      return true;
  }
}

void RunFaceImageLine(const EventLine& line) {
  if (!PlayUiAttached()) return;
  if (line.op1 == 0) {
    uint32_t v = ReadEventOperand(line.op2);
    Surface face, big;
    if (CreateSurface(&face, 64, 64, 24) != 0) {
      char path[sizeof ProgramFolder + 64];
      std::snprintf(path, sizeof path, "%sEdit/Resource/Face%04u.sp", ProgramFolder, v);
      if (v < 10000 && LoadSpritePack(&face, path, nullptr) != 0 && CreateSurface(&big, 192, 192, 24) != 0) {
        StretchHalftone(&big, &face);
        Blit(&BackSurface, 10, 308, 192, 192, &big, 0, 0, kBlitCopy);
        DestroySurface(&big);
      }
      DestroySurface(&face);
    }
  } else if (line.op1 == 1) {
    Blit(&BackSurface, 10, 308, 192, 192, &MapSurface, 5, 303, kBlitCopy);
  } else {
    return;
  }
  PresentRect(10, 308, 202, 501);
}

bool StepStagingWait() {
  switch (EventRunState.waitCode) {
    case kWaitRollStart:
    case kWaitRolling:
    case kWaitRollOut:
      return StepRoll();
    case kWaitStageTimer:
      if (static_cast<int32_t>(GetTickCount() - EventRunState.stageTimer) < 0) {
        IdleUntil(EventRunState.stageTimer);
        return false;
      }
      EventRunState.currentLine += 1;
      return true;
    default:
      break;
  }
  const Surface* from = nullptr;
  const Surface* to = nullptr;
  switch (EventRunState.waitCode) {
    case kWaitFadeFromMap:
      from = &MapSurface, to = &WorkSurfaceA;
      break;
    case kWaitFadeToMap:
      from = &WorkSurfaceA, to = &MapSurface;
      break;
    case kWaitFrontCompose:
      from = &WorkSurfaceA, to = &WorkSurfaceB;
      break;
    case kWaitBackgroundMap:
      from = &WorkSurfaceB, to = &MapSurface;
      break;
    case kWaitBackgroundShow:
      from = &WorkSurfaceB, to = &WorkSurfaceA;
      break;
    default:
      return true;
  }
  if (!CrossFadeStep(from, to)) return false;
  EventRunState.currentLine += 1;
  return true;
}
