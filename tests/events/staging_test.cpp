// Event staging on the virtual clock and real pixels: fades, texts, front
// pictures on the grid, rolls in both modes, waits.
#include "events/staging.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/app_state.h"
#include "events/interpreter.h"
#include "game/game_screen.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

class StagingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    Initialise();
    ResetScenario();
    SetPresentation(&TheGameScreen());
    std::memset(&EventRunState, 0, sizeof EventRunState);
    ClearFrontImages();
    EventRunState.currentEvent = 10;
    EventRunState.currentLine = 1;
    for (auto& l : Events[10].lines) l = EventLine{};
    // The plain map: dark green; the screen's map area shows something else.
    DrawShape(&MapSurface, 0, 0, 499, 499, 0x204020, kShapeFill);
    DrawShape(&BackSurface, 0, 0, 799, 599, 0x000080, kShapeFill);
    folder = std::string(HARMODAN_TEST_OUTPUT) + "/staging/";
    std::string cmd = "mkdir -p '" + folder + "Edit/Resource'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", folder.c_str());
  }
  void TearDown() override {
    SetPresentation(nullptr);
    Shutdown();
  }

  EventLine& Line(uint32_t n) { return Events[10].lines[n]; }
  EventLine& Staging(uint32_t n, uint32_t kind) {
    EventLine& l = Line(n);
    l.kind = LineKind::Staging;
    l.op1 = kind;
    return l;
  }
  // Runs the current line and its wait to the end, one pass per millisecond;
  // returns the number of passes that presented the map area.
  int RunToEnd(uint32_t line) {
    EventRunState.currentLine = line;
    int mapPresents = 0;
    size_t before = hl->presents.size();
    if (RunStagingLine(Events[10].lines[line])) {
      EventRunState.currentLine += 1;
    } else {
      for (int pass = 0; pass < 200000 && !StepStagingWait(); ++pass) hl->clock += 1;
    }
    for (size_t i = before; i < hl->presents.size(); ++i)
      if (hl->presents[i].x1 == 5 && hl->presents[i].y1 == 5) ++mapPresents;
    return mapPresents;
  }
  void WritePicture(uint32_t id, int w, int h, uint32_t colour, uint32_t inner = 0xFFFFFFFF) {
    Surface s;
    ASSERT_EQ(CreateSurface(&s, w, h, 24), 1);
    DrawShape(&s, 0, 0, w - 1, h - 1, colour, kShapeFill);
    if (inner != 0xFFFFFFFF) DrawShape(&s, w / 4, h / 4, w - 1 - w / 4, h - 1 - h / 4, inner, kShapeFill);
    char path[sizeof ProgramFolder + 64];
    std::snprintf(path, sizeof path, "%sEdit/Resource/Pic%04u.sp", ProgramFolder, id);
    ASSERT_EQ(SaveSpritePackRaw(&s, path), 1);
    DestroySurface(&s);
  }
  uint32_t Screen(int x, int y) { return ReadPixel(&BackSurface, x + 5, y + 5); }

  HeadlessBackend* hl = nullptr;
  std::string folder;
};

TEST_F(StagingTest, FadeOutShowsEightStepsAHundredMillisecondsApartFromThePlainMap) {
  Staging(1, kStageScreenEffect).op2 = 0;
  uint32_t start = hl->clock;
  EXPECT_FALSE(RunStagingLine(Line(1)));
  EXPECT_EQ(EventRunState.waitCode, kWaitFadeFromMap);
  std::vector<uint32_t> stepTimes;
  std::vector<uint32_t> greens;
  size_t seen = hl->presents.size();
  while (!StepStagingWait()) {
    if (hl->presents.size() != seen) {
      seen = hl->presents.size();
      stepTimes.push_back(hl->clock - start);
      greens.push_back(Screen(250, 250) >> 8 & 0xFF);
    }
    hl->clock += 1;
  }
  stepTimes.push_back(hl->clock - start);
  greens.push_back(Screen(250, 250) >> 8 & 0xFF);
  ASSERT_EQ(stepTimes.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(stepTimes[i], 100 * i);
  // The first step is 31/255 of the way from the map's green 0x40, not from the screen's blue.
  EXPECT_EQ(greens[0], 0x40u * (255 - 31) / 255);
  EXPECT_EQ(greens[7], 0u);
  EXPECT_EQ(EventRunState.currentLine, 2u);
}

TEST_F(StagingTest, CentredTextOfTwentyBytesAtSizeTwelveStartsAtX135) {
  EventLine& l = Staging(1, kStageText);
  std::strcpy(l.text, "ABCDEFGHIJKLMNOPQRST");
  l.op2 = kStageCentred;
  l.op3 = 100;
  l.op4 = 12;
  l.op5 = 0xFFFFFF;
  EXPECT_TRUE(RunStagingLine(l));
  int leftmost = 800;
  for (int y = 105; y < 105 + 24; ++y)
    for (int x = 0; x < 800; ++x)
      if (ReadPixel(&BackSurface, x, y) != 0x000080 && x < leftmost) leftmost = x;
  EXPECT_GE(leftmost, 135);
  EXPECT_LE(leftmost, 137);  // the glyph's own side bearing
  EXPECT_EQ(StageTextX(kStageCentred, 20, 12), 130);
  EXPECT_EQ(StageTextX(kStageCentred, 60, 12), 0);  // wider than the map: starts at its edge
}

// Old files may fill a text with 200 bytes and no NUL: it is drawn as those
// 200 bytes and nothing after the field is read (a heap line, so the
// sanitizer sees any byte beyond it).
TEST_F(StagingTest, TextsWithoutANulAreReadWithinTheirField) {
  auto line = std::make_unique<EventLine>();
  line->kind = LineKind::Staging;
  line->op1 = kStageText;
  std::memset(line->text, 'A', sizeof line->text);
  line->op2 = 0, line->op3 = 10, line->op4 = 6, line->op5 = 0xFFFFFF;
  EXPECT_TRUE(RunStagingLine(*line));
  int drawn = 0;
  for (int y = 10; y < 22; ++y)
    for (int x = 0; x < 500; ++x) drawn += Screen(x, y) != 0x000080u;
  EXPECT_GT(drawn, 100);
  // As the closing line of a roll, in both roll modes.
  for (uint32_t keep : {0u, 1u}) {
    line->op1 = kStageRollText;
    line->op8 = 0, line->op9 = keep, line->op10 = 1;
    EventRunState.currentLine = 1;
    Line(1) = EventLine{};
    if (!RunStagingLine(*line)) {
      for (int pass = 0; pass < 100000 && !StepStagingWait(); ++pass) hl->clock += 1;
    }
  }
}

TEST_F(StagingTest, FrontImageAtPositionEightTouchesTheLowerRightCorner) {
  WritePicture(7, 40, 30, 0xFF0000);
  EventLine& l = Staging(1, kStageFrontImage);
  l.op2 = 0;
  l.op3 = 2;
  l.op4 = 7;
  l.op6 = 8;
  l.op7 = 1;  // at once
  RunToEnd(1);
  EXPECT_EQ(Screen(499, 499), 0xFF0000u);
  EXPECT_EQ(Screen(460, 470), 0xFF0000u);
  EXPECT_NE(Screen(459, 470), 0xFF0000u);
  EXPECT_NE(Screen(460, 469), 0xFF0000u);
}

TEST_F(StagingTest, ImagesDrawnLaterShowTogetherWithOneCrossfade) {
  WritePicture(1, 50, 50, 0xFF0000);
  WritePicture(2, 50, 50, 0x0000FF);
  EventLine& a = Staging(1, kStageFrontImage);
  a.op3 = 0, a.op4 = 1, a.op6 = 0, a.op7 = 2;  // not drawn now
  EventLine& b = Staging(2, kStageFrontImage);
  b.op3 = 1, b.op4 = 2, b.op6 = 8, b.op7 = 0;  // drawn with a crossfade
  EXPECT_EQ(RunToEnd(1), 0);
  EXPECT_EQ(Screen(10, 10), 0x000080u);  // nothing shown yet
  EXPECT_EQ(RunToEnd(2), 8);
  EXPECT_EQ(Screen(10, 10), 0xFF0000u);
  EXPECT_EQ(Screen(490, 490), 0x0000FFu);
  EXPECT_EQ(Screen(250, 250), 0x000080u);  // the captured background between them
}

TEST_F(StagingTest, MaskedAndGreenKeyedPictures) {
  // Mask: black square in white; figure: green ground with a red centre.
  WritePicture(3, 40, 40, 0xFFFFFF, 0x000000);
  WritePicture(4, 40, 40, 0x000000, 0xFF0000);
  WritePicture(5, 40, 40, 0x00FF00, 0x00FFFF);
  EventLine& m = Staging(1, kStageFrontImage);
  m.op2 = 1, m.op3 = 0, m.op4 = 4, m.op5 = 3, m.op6 = 0, m.op7 = 1;
  EventLine& g = Staging(2, kStageFrontImage);
  g.op2 = 3, g.op3 = 1, g.op4 = 5, g.op6 = 2, g.op7 = 1;
  RunToEnd(1);
  RunToEnd(2);
  EXPECT_EQ(Screen(20, 20), 0xFF0000u);  // figure where the mask is black
  EXPECT_EQ(Screen(2, 2), 0x000080u);    // background where it is white
  EXPECT_EQ(Screen(480, 20), 0x00FFFFu);
  EXPECT_EQ(Screen(462, 2), 0x000080u);  // green is transparent
}

TEST_F(StagingTest, EraseWithNoImageShownDoesNothing) {
  EventLine& l = Staging(1, kStageFrontImage);
  l.op2 = 2, l.op3 = 0, l.op7 = 0;
  DrawShape(&WorkSurfaceC, 0, 0, 499, 499, 0x123456, kShapeFill);
  size_t presents = hl->presents.size();
  EXPECT_TRUE(RunStagingLine(l));
  EXPECT_EQ(hl->presents.size(), presents);
  EXPECT_EQ(ReadPixel(&WorkSurfaceC, 0, 0), 0x123456u);  // no capture
  EXPECT_EQ(EventRunState.waitCode, 0u);
  Line(1).op2 = 4;
  EXPECT_TRUE(RunStagingLine(Line(1)));
}

TEST_F(StagingTest, ZeroWaitContinuesOnTheNextPass) {
  Staging(1, kStageWait).op2 = 0;
  EXPECT_FALSE(RunStagingLine(Line(1)));
  EXPECT_TRUE(StepStagingWait());
  EXPECT_EQ(EventRunState.currentLine, 2u);
  Staging(2, kStageWait).op2 = 250;
  uint32_t start = hl->clock;
  EXPECT_FALSE(RunStagingLine(Line(2)));
  while (!StepStagingWait()) hl->clock += 1;
  EXPECT_EQ(hl->clock - start, 250u);
}

TEST_F(StagingTest, RollTakesTwoSizesPlusTwoStepsPerLine) {
  EventLine& first = Staging(1, kStageRollText);
  std::strcpy(first.text, "A");
  first.op4 = 8, first.op5 = 0xFFFFFF, first.op8 = 1;
  Line(2).kind = LineKind::ShowText;  // other lines between roll lines run as usual
  EventLine& end = Staging(3, kStageRollText);
  std::strcpy(end.text, "B");
  end.op4 = 6, end.op5 = 0xFFFFFF, end.op8 = 0, end.op9 = 0, end.op10 = 10;
  EXPECT_TRUE(RunStagingLine(first));  // a normal roll line does nothing by itself
  EventRunState.currentLine = 3;
  EXPECT_FALSE(RunStagingLine(end));
  // Count the frames of the rolling phase.
  int rollingFrames = 0;
  for (;;) {
    uint8_t before = EventRunState.waitCode;
    size_t presents = hl->presents.size();
    bool done = StepStagingWait();
    if (before == kWaitRolling && hl->presents.size() != presents) ++rollingFrames;
    if (done || EventRunState.waitCode == kWaitRollOut) break;
    hl->clock += 1;
  }
  EXPECT_EQ(rollingFrames, (2 * 8 + 2) + (2 * 6 + 2) - 1);  // the last step of the end line hands over
  while (!StepStagingWait()) hl->clock += 1;
  EXPECT_EQ(EventRunState.currentLine, 4u);
  EXPECT_EQ(Screen(250, 499), 0x000000u);  // scrolled out to black
}

TEST_F(StagingTest, KeepBackgroundRollLeavesTheBackgroundBehindTheText) {
  DrawShape(&BackSurface, 5, 5, 504, 504, 0x406080, kShapeFill);
  EventLine& end = Staging(1, kStageRollText);
  std::strcpy(end.text, "ROLL");
  end.op2 = 0, end.op4 = 16, end.op5 = 0xFFFF00, end.op8 = 0, end.op9 = 1, end.op10 = 1;
  EXPECT_FALSE(RunStagingLine(end));
  for (int i = 0; i < 26; ++i) {  // the start and 25 rolling steps of the 34 the line takes
    StepStagingWait();
    hl->clock += 1;
  }
  EXPECT_EQ(EventRunState.waitCode, kWaitRolling);
  // The background shows around the text, and the text's yellow shows inside it.
  EXPECT_EQ(Screen(400, 10), 0x406080u);
  EXPECT_EQ(Screen(400, 495), 0x406080u);
  bool yellow = false;
  for (int y = 460; y < 500; ++y)
    for (int x = 0; x < 64; ++x)
      if (Screen(x, y) == 0xFFFF00) yellow = true;
  EXPECT_TRUE(yellow);
}

}  // namespace

namespace {

// Once the events of a trigger point are over the work surfaces hold nothing
// later lines read: they are blank (their memory given back), except the
// background of a front picture still shown, until it is erased.
TEST_F(StagingTest, WorkSurfacesAreBlankAfterTheTriggerPointButAShownPictureKeepsItsBackground) {
  WritePicture(1, 50, 50, 0xFF0000);
  Line(0).kind = TriggerOpening;
  EventLine& show = Staging(1, kStageFrontImage);
  show.op3 = 0, show.op4 = 1, show.op6 = 0, show.op7 = 1;  // shown at once
  Line(2).kind = LineKind::EndEvent;
  for (int e = 0; e < kEventCount; ++e)
    if (e != 10) Events[e].lines[0].kind = TriggerInvalid;
  RebuildEventIndex();
  auto runTriggerPoint = [&] {
    ResetEventScan();
    SubState = 1;
    for (int pass = 0; !RunTriggerPoint(TriggerOpening, 1, 2); ++pass) {
      ASSERT_LT(pass, 10000);
      hl->clock += 1;
    }
  };
  auto blank = [](const Surface& s) {
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x)
        if (ReadPixel(&s, x, y) != 0) return false;
    return true;
  };
  runTriggerPoint();
  EXPECT_EQ(Screen(10, 10), 0xFF0000u);
  EXPECT_TRUE(blank(WorkSurfaceA));
  EXPECT_TRUE(blank(WorkSurfaceB));
  EXPECT_EQ(ReadPixel(&WorkSurfaceC, 250, 250), 0x000080u);  // the background under the picture

  // A later event adds a second picture over the kept background, then one erases them all.
  WritePicture(2, 50, 50, 0x0000FF);
  show.op3 = 1, show.op4 = 2, show.op6 = 8;
  runTriggerPoint();
  EXPECT_EQ(Screen(10, 10), 0xFF0000u);
  EXPECT_EQ(Screen(490, 490), 0x0000FFu);
  EXPECT_EQ(Screen(250, 250), 0x000080u);
  show.op2 = 4;
  runTriggerPoint();
  EXPECT_EQ(Screen(10, 10), 0x000080u);
  EXPECT_TRUE(blank(WorkSurfaceA));
  EXPECT_TRUE(blank(WorkSurfaceB));
  EXPECT_TRUE(blank(WorkSurfaceC));
}

// The interpreter runs the staging lines and waits on them pass by pass.
TEST_F(StagingTest, InterpreterWaitsOnEachTimedLineInTurn) {
  Line(0).kind = TriggerOpening;
  Staging(1, kStageScreenEffect).op2 = 0;  // fade the map to black: 800 ms
  Staging(2, kStageWait).op2 = 100;
  Staging(3, kStageScreenEffect).op2 = 1;  // fade the black screen back to the map: 800 ms
  Line(4).kind = LineKind::EndEvent;
  for (int e = 0; e < kEventCount; ++e)
    if (e != 10) Events[e].lines[0].kind = TriggerInvalid;
  RebuildEventIndex();  // the events were written straight into the table
  ResetEventScan();
  ASSERT_TRUE(StartNextEvent(TriggerOpening));
  uint32_t start = hl->clock;
  bool blackSeen = false;
  while (!StepEvent()) {
    if (Screen(250, 250) == 0) blackSeen = true;
    hl->clock += 1;
    ASSERT_LT(hl->clock - start, 5000u);
  }
  EXPECT_TRUE(blackSeen);
  EXPECT_EQ(Screen(250, 250), 0x204020u);  // back on the plain map
  // Each fade starts on the pass after its line and waits 100 ms seven times;
  // the pause starts in the pass where the first fade ends.
  EXPECT_EQ(hl->clock - start, 1u + 700u + 100u + 1u + 700u);
}

}  // namespace
