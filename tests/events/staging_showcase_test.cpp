// A title event that uses every staging kind, played on the demo scenario's
// title screen through the game-start mode on the virtual clock. It writes the
// showcase scenario (for trying it in the real window) and screenshots of a
// few moments to the test output folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "events/interpreter.h"
#include "events/staging.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

// The trailing slash is part of the result, because callers append file names and subfolders
// straight to it.
std::string Output() { return std::string(HARMODAN_TEST_OUTPUT) + "/staging-showcase/"; }

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

void SavePicture(const Surface& s, uint32_t id) {
  char path[sizeof ProgramFolder + 64];
  std::snprintf(path, sizeof path, "%sEdit/Resource/Pic%04u.sp", Output().c_str(), id);
  ASSERT_EQ(SaveSpritePackRaw(&s, path), 1);
}

// Pic0001: an evening sky with a caption; Pic0002/0003: a mask and its figure
// on black; Pic0004: an emblem on pure green.
void DrawPictures() {
  Surface s;
  ASSERT_EQ(CreateSurface(&s, 500, 500, 24), 1);
  for (int y = 0; y < 500; ++y) {
    // Every channel stays within one byte, so the shifts below cannot mix them: red runs from 40
    // to 219, green from 30 to 109 and blue from 90 down to 31.
    uint32_t r = 40 + y * 180 / 500, g = 30 + y * 80 / 500, b = 90 - y * 60 / 500;
    DrawShape(&s, 0, y, 499, y, r << 16 | g << 8 | b, kShapeFill);
  }
  // The remainder gives 0 to 22, so each strip three pixels wide starts somewhere between row 420
  // and 442 and the skyline looks uneven without random numbers.
  for (int x = 0; x < 500; x += 3) DrawShape(&s, x, 420 + (x * 7 % 23), x + 2, 499, 0x201830, kShapeFill);
  DrawSmoothText(&s, "幕間", 186, 180, 0xFFF0C0, kTextOutline1, 32, 64, 0, 700, "");
  SavePicture(s, 1);
  DestroySurface(&s);

  ASSERT_EQ(CreateSurface(&s, 160, 160, 24), 1);
  Surface figure;
  ASSERT_EQ(CreateSurface(&figure, 160, 160, 24), 1);
  DrawShape(&s, 0, 0, 159, 159, 0xFFFFFF, kShapeFill);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 160; ++x) {
      int dx = x - 80, dy = y - 80;
      // A disc of radius 70 around (80, 80). The same test drives both surfaces, so the black part
      // of the mask covers exactly the shaded part of the figure.
      if (dx * dx + dy * dy <= 70 * 70) {
        DrawShape(&s, x, y, x, y, 0x000000, kShapeFill);
        // Lighter towards the upper left. The centre gives 120, hence colour 0x783C30, and inside
        // the disc the value stays far enough from 0 and 255 for the cast and the shifts.
        uint32_t shade = static_cast<uint32_t>(120 + (80 - y) / 2 + (80 - x) / 3);
        DrawShape(&figure, x, y, x, y, shade << 16 | (shade / 2) << 8 | 0x30, kShapeFill);
      }
    }
  }
  DrawSmoothText(&figure, "月", 48, 48, 0xFFFFE0, kTextPlain, 32, 64, 0, 700, "");
  SavePicture(s, 2);
  SavePicture(figure, 3);
  DestroySurface(&figure);
  DestroySurface(&s);

  ASSERT_EQ(CreateSurface(&s, 120, 120, 24), 1);
  DrawShape(&s, 0, 0, 119, 119, 0x00FF00, kShapeFill);
  // The frames go from a flat line (20 to 100 at row 60) to a narrow upright one (59 to 61, rows
  // 21 to 99), which together form a diamond in alternating colours.
  for (int i = 0; i < 40; ++i) DrawShape(&s, 20 + i, 60 - i, 100 - i, 60 + i, i % 2 ? 0xC02020 : 0xE0C060, kShapeFrame);
  SavePicture(s, 4);
  DestroySurface(&s);
}

struct LineBuilder {
  Event* event;
  uint32_t next = 1;
  // The line is cleared first, so operands the caller does not set through the returned reference
  // are zero.
  EventLine& Add(uint32_t kind, uint32_t op1 = 0) {
    EventLine& l = event->lines[next++];
    l = EventLine{};
    l.kind = kind;
    l.op1 = op1;
    return l;
  }
  EventLine& Stage(uint32_t what) { return Add(LineKind::Staging, what); }
  void Wait(uint32_t ms) { Stage(kStageWait).op2 = ms; }
  // A line with op8 = 1 does nothing when it is reached; the one with op8 = 0 closes the group and
  // starts the roll for all of it.
  void Roll(const char* text, uint32_t x, uint32_t size, uint32_t colour, bool end, uint32_t keep) {
    EventLine& l = Stage(kStageRollText);
    std::snprintf(l.text, sizeof l.text, "%s", text);
    l.op2 = x, l.op4 = size, l.op5 = colour, l.op6 = 1, l.op8 = end ? 0 : 1, l.op9 = keep, l.op10 = 4;
  }
};

// Line numbers of the moments the screenshots are taken at.
struct Moments {
  uint32_t text, halfBlank, masked, roll, keepRoll, end;
};

// Writes the whole event and returns the line numbers to watch for. They are read from the builder
// as it goes, so lines can be inserted without renumbering the test.
Moments BuildShowcaseEvent(Event* e) {
  Moments m{};
  std::memset(e, 0, sizeof *e);
  std::snprintf(e->name, sizeof e->name, "演出デモ");
  e->lines[0].kind = TriggerTitle;
  LineBuilder b{e};
  EventLine& t = b.Stage(kStageText);
  std::snprintf(t.text, sizeof t.text, "演出デモ：大陸の夜明け");
  t.op2 = kStageCentred, t.op3 = 40, t.op4 = 16, t.op5 = 0xFFE080, t.op6 = 1, t.op7 = 1;
  m.text = b.next;
  b.Wait(1200);
  EventLine& flash = b.Stage(kStageFlash);
  flash.op2 = 1, flash.op3 = 0;  // every country of region 0
  EventLine& info = b.Stage(kStageInfoFrame);
  info.op2 = 0, info.op3 = 0;
  EventLine& face = b.Add(LineKind::FaceImage, 0);
  face.op2 = 1;
  b.Wait(1500);
  b.Add(LineKind::FaceImage, 1);
  b.Stage(kStageFlash).op2 = 2;
  b.Stage(kStageInfoFrame).op2 = 2;
  b.Stage(kStageScreenEffect).op2 = 2;  // half blanking
  m.halfBlank = b.next;
  b.Wait(800);
  b.Stage(kStageScreenEffect).op2 = 1;  // back to the map
  EventLine& masked = b.Stage(kStageFrontImage);
  // Figure Pic0003 is cut out by mask Pic0002 and placed in the middle of the grid. With op7 = 2
  // it is not shown yet; the next line's crossfade brings in both pictures together.
  masked.op2 = 1, masked.op3 = 0, masked.op4 = 3, masked.op5 = 2, masked.op6 = 4, masked.op7 = 2;
  EventLine& keyed = b.Stage(kStageFrontImage);
  keyed.op2 = 3, keyed.op3 = 1, keyed.op4 = 4, keyed.op6 = 2, keyed.op7 = 0;
  m.masked = b.next;
  b.Wait(1500);
  EventLine& background = b.Stage(kStageBackground);
  background.op2 = 0, background.op3 = 1;
  b.Wait(800);
  b.Roll("第一章　動乱の兆し", kStageCentred, 14, 0xFFFFFF, false, 0);
  b.Roll("七つの国が覇を競う", kStageCentred, 10, 0xC0E0FF, false, 0);
  b.Roll("ハルモダン工房", kStageCentred, 16, 0xFFE080, true, 0);
  // The run stays on the closing line while the group rolls, so that line's number is kept, here
  // 20.
  m.roll = b.next - 1;
  b.Stage(kStageBackground).op2 = 3;  // the map again
  b.Roll("そして物語は始まる", 40, 12, 0xFFFFFF, false, 0);
  b.Roll("― 終 ―", kStageCentred, 16, 0xFF8080, true, 1);
  m.keepRoll = b.next - 1;
  b.Stage(kStageMusic).op2 = 1;
  b.Add(LineKind::EndEvent);
  m.end = b.next;
  return m;
}

// The BMP is only a step towards the PNG. If the conversion fails, it is removed and the test
// carries on without that picture.
void Screenshot(const char* name) {
  std::string bmp = Output() + name + ".bmp";
  ASSERT_EQ(SaveBmpFile(&BackSurface, bmp.c_str()), 1);
  std::string cmd = "convert '" + bmp + "' '" + Output() + name + ".png' 2>/dev/null && rm -f '" + bmp + "'";
  if (std::system(cmd.c_str()) != 0) std::remove(bmp.c_str());
}

TEST(StagingShowcase, EveryStagingKindPlaysOnTheTitleScreen) {
  // The demo scenario is written beside the test output folder, which may not exist yet.
  std::string build = HARMODAN_TEST_OUTPUT;
  // Cuts off the last path component, so the output path must not end in a slash.
  build.erase(build.rfind('/'));
  std::string demo = build + "/scenarios/demo/";
  if (!Exists(demo + "demo.hmd")) GTEST_SKIP() << "the demo scenario is not built";
  // Old output is deleted first so that no stale file survives. The "." after the demo path copies
  // the folder's contents, which puts demo.hmd directly in the output folder.
  std::string cmd =
      "rm -rf '" + Output() + "' && mkdir -p '" + Output() + "' && cp -r '" + demo + ".' '" + Output() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);

  HeadlessBackend& hl = UseHeadlessPlatform();
  Initialise();
  ASSERT_EQ(OpenScenarioPath((Output() + "demo.hmd").c_str(), 1), 1);
  int slot = -1;
  for (int e = 0; e < kEventCount && slot < 0; ++e)
    if (Events[e].lines[0].kind == TriggerInvalid && Events[e].lines[1].kind == 0) slot = e;
  ASSERT_GE(slot, 0);
  // This has to come before the showcase is built, or it would switch off the showcase as well.
  for (int e = 0; e < kEventCount; ++e)  // the showcase is the only title event
    if (Events[e].lines[0].kind == TriggerTitle) Events[e].lines[0].kind = TriggerInvalid;
  Moments m = BuildShowcaseEvent(&Events[slot]);
  DrawPictures();
  // Saving and opening again makes the played event come from the file, so the staging lines must
  // survive the round trip.
  ASSERT_EQ(SaveScenarioTo((Output() + "showcase.hmd").c_str()), 1);
  ASSERT_EQ(OpenScenarioPath((Output() + "showcase.hmd").c_str(), 1), 1);

  SetMode(kModeGameStart);
  bool shot[6] = {};
  uint32_t start = hl.clock;
  uint32_t mapBefore = 0;
  bool halfDarker = false, keepShowsMap = false;
  // The limit is two minutes of virtual time, so an event that hangs ends the loop and fails the
  // checks below.
  while (hl.clock - start < 120000) {
    RunMainLoop(1);
    if (EventRunState.currentEvent != static_cast<uint32_t>(slot)) {
      if (hl.clock - start > 100) break;  // the event is over (or never ran)
      continue;
    }
    uint32_t line = EventRunState.currentLine;
    uint8_t wait = EventRunState.waitCode;
    if (line == m.text && !shot[0]) {
      Screenshot("1-text");
      // A map pixel well below the caption, kept as the brightness to compare with during half
      // blanking.
      mapBefore = ReadPixel(&BackSurface, 255, 480);
      shot[0] = true;
    }
    if (line == m.halfBlank && wait == kWaitStageTimer && !shot[1]) {
      Screenshot("2-half-blank");
      uint32_t now = ReadPixel(&BackSurface, 255, 480);
      // Compares green only, with one step of slack for rounding: from 64 it may be at most 33.
      halfDarker = ((now >> 8) & 0xFF) <= ((mapBefore >> 8) & 0xFF) / 2 + 1;
      shot[1] = true;
    }
    if (line == m.masked && !shot[2]) {
      Screenshot("3-front-pictures");
      shot[2] = true;
    }
    if (line == m.roll && wait == kWaitRolling && EventRunState.rollOffset == 20 &&
        EventRunState.stageStep == m.roll - 1 && !shot[3]) {
      Screenshot("4-roll");
      shot[3] = true;
    }
    if (line == m.keepRoll && wait == kWaitRolling && EventRunState.rollOffset == 30 && !shot[4]) {
      Screenshot("5-roll-keep-background");
      // The map stays visible at the top while the text rolls in at the bottom.
      keepShowsMap = ReadPixel(&BackSurface, 255, 30) == ReadPixel(&MapSurface, 250, 25);
      shot[4] = true;
    }
  }
  // Only a scan that has moved past the slot counts as finished; a timeout leaves the two equal.
  EXPECT_GT(EventRunState.currentEvent, static_cast<uint32_t>(slot)) << "the event did not finish";
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(shot[i]) << "moment " << i << " never came";
  EXPECT_TRUE(halfDarker);
  EXPECT_TRUE(keepShowsMap);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeGameStart));
  Shutdown();
}

}  // namespace
