// The choice panel: cells, highlight and its redraws, the right-click default,
// slider track clicks, the arrow buttons with double click and auto-repeat.
#include "gfx/choice_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/input.h"
#include "game_screen_fixture.h"

namespace {

using namespace widgettest;

class ChoicePanelTest : public GameScreen {
 protected:
  void SetUp() override {
    GameScreen::SetUp();
    ClearChoicePanel(0);
  }
  void Move(int x, int y) { backend->MouseMove(x, y); }
  void Press(int x, int y) { backend->MouseDown(x, y); }
  int Presents() const { return backend->presentCount; }
  // Red label pixels inside a cell.
  int RedIn(int cell) const {
    int left = 515 + 140 * (cell % 2), top = 305 + 50 * (cell / 2);
    return Count(left, top, left + 139, top + 49, 0xFF0000);
  }
};

TEST_F(ChoicePanelTest, CellsAndClearing) {
  EXPECT_EQ(ChoiceCellAt(515, 305), 0);
  EXPECT_EQ(ChoiceCellAt(655, 305), 1);
  EXPECT_EQ(ChoiceCellAt(654, 354), 0);
  EXPECT_EQ(ChoiceCellAt(515, 355), 2);
  EXPECT_EQ(ChoiceCellAt(794, 504), 7);
  EXPECT_EQ(ChoiceCellAt(514, 400), -1);
  EXPECT_EQ(ChoiceCellAt(795, 400), -1);
  EXPECT_EQ(ChoiceCellAt(600, 505), -1);

  // Slider cells must be even; cells outside the panel are refused.
  EXPECT_EQ(SetChoiceSlider(3, "x", 0, 0, 10, 1), 0);
  EXPECT_EQ(SetChoiceSlider(8, "x", 0, 0, 10, 1), 0);
  EXPECT_EQ(SetChoiceButton(8, "x", 0), 0);
  EXPECT_EQ(SetChoiceButton(-1, "x", 0), 0);
  EXPECT_EQ(SetChoiceSlider(6, "x", 0, 0, 10, 1), 1);
  EXPECT_EQ(ChoicePanel[7].entryKind, kChoiceSlider);

  // A label keeps at most 49 bytes and never half a character.
  std::string long_label;
  for (int i = 0; i < 30; ++i) long_label += "あ";
  SetChoiceButton(0, long_label.c_str(), 0);
  EXPECT_EQ(std::strlen(ChoicePanel[0].label), 48u);
  SetChoiceButton(1, "abc\x82", 0);
  EXPECT_STREQ(ChoicePanel[1].label, "abc");

  // Clearing empties everything and restores the background.
  DrawChoicePanel(kNoChoice, kForceRedraw);
  EXPECT_NE(At(520, 310), kFrame);
  ClickTick = 5;
  int before = Presents();
  ClearChoicePanel(1);
  EXPECT_EQ(Presents(), before + 1);
  EXPECT_EQ(backend->presents.back().x1, 515);
  EXPECT_EQ(backend->presents.back().y2, 504);
  EXPECT_EQ(ClickTick, kNoClick);
  EXPECT_EQ(ChoiceResult, kNoChoice);
  EXPECT_EQ(HighlightedChoice, kNoChoice);
  for (const ChoiceEntry& e : ChoicePanel) EXPECT_EQ(e.entryKind, kChoiceEmpty);
  EXPECT_EQ(Count(515, 305, 794, 504, kFrame), 280 * 200);
}

TEST_F(ChoicePanelTest, AfterClearingOnlyAForcedDrawShowsTheCells) {
  SetChoiceButton(0, "A", 0);
  DrawChoicePanel(kNoChoice, 1);
  EXPECT_EQ(At(516, 306), kFrame);
  DrawChoicePanel(kNoChoice, kForceRedraw);
  EXPECT_EQ(At(516, 306), kButton);
}

TEST(ChoicePanelWithoutScreen, DrawsNothingAndKeepsItsState) {
  Surface back = BackSurface, skin = SkinSurface;
  BackSurface = Surface{};
  SkinSurface = Surface{};
  ChoiceResult = 3;
  EXPECT_EQ(ClearChoicePanel(1), 0);
  EXPECT_EQ(ChoiceResult, kNoChoice);
  SetChoiceButton(0, "A", 0);
  EXPECT_EQ(DrawChoicePanel(kNoChoice, kForceRedraw), 0);
  BackSurface = back;
  SkinSurface = skin;
}

TEST_F(ChoicePanelTest, ButtonsDrawWithTheirPicturesAndLabels) {
  SetChoiceButton(0, "はい", 0);
  SetChoiceButton(3, "OK", 0);
  DrawChoicePanel(3, kForceRedraw);
  // Cell 0 normal, cell 3 selected, empty cells untouched.
  EXPECT_EQ(At(516, 306), kButton);
  EXPECT_EQ(At(656, 356), kButtonSelected);
  EXPECT_EQ(At(520, 360), kFrame);
  EXPECT_EQ(RedIn(0), 0);
  EXPECT_GT(RedIn(3), 10);
  EXPECT_GT(Count(515, 305, 654, 354, 0xFFFFFF), 10);
  // The label is centred: 4 bytes start at 70 - 28 = 42 from the cell's left
  // (the outline one pixel before the glyphs), 11 below its top.
  int minX = 9999, minY = 9999;
  for (int y = 305; y < 355; ++y)
    for (int x = 515; x < 655; ++x)
      if (At(x, y) == 0xFFFFFF) minX = std::min(minX, x), minY = std::min(minY, y);
  EXPECT_GE(minX, 515 + 42 + 1);
  EXPECT_LE(minX, 515 + 42 + 4);
  EXPECT_GE(minY, 305 + 11 + 1);
}

TEST_F(ChoicePanelTest, HighlightRedrawsOnlyWhenItChanges) {
  SetChoiceButton(0, "A", 0);
  SetChoiceButton(1, "B", 0);
  DrawChoicePanel(kNoChoice, kForceRedraw);
  int presents = Presents();

  Move(530, 320);  // onto button 0
  EXPECT_EQ(PollChoicePanel(0), 0);
  EXPECT_EQ(HighlightedChoice, 0u);
  EXPECT_EQ(Presents(), presents + 1);
  EXPECT_EQ(At(516, 306), kButtonSelected);
  EXPECT_GT(RedIn(0), 0);

  Move(600, 340);  // within the same button: nothing is drawn
  PollChoicePanel(0);
  EXPECT_EQ(Presents(), presents + 1);

  Move(530, 370);  // onto the empty cell 2: the highlight goes
  PollChoicePanel(0);
  EXPECT_EQ(HighlightedChoice, kNoChoice);
  EXPECT_EQ(Presents(), presents + 2);
  EXPECT_EQ(At(516, 306), kButton);
  EXPECT_EQ(RedIn(0), 0);

  Move(10, 10);  // outside the panel, still no highlight: nothing drawn
  PollChoicePanel(0);
  EXPECT_EQ(Presents(), presents + 2);

  Move(700, 320);  // button 1
  PollChoicePanel(0);
  EXPECT_EQ(HighlightedChoice, 1u);
  EXPECT_EQ(At(656, 306), kButtonSelected);
}

TEST_F(ChoicePanelTest, ClickChoosesTheHighlightedButton) {
  SetChoiceButton(0, "A", 0);
  SetChoiceButton(5, "B", 0);
  DrawChoicePanel(kNoChoice, kForceRedraw);
  Press(700, 420);  // cell 5
  EXPECT_EQ(PollChoicePanel(0), 1);
  EXPECT_EQ(ChoiceResult, 5u);
  EXPECT_EQ(ClickTick, kNoClick);  // the press is consumed
  EXPECT_EQ(PollChoicePanel(0), 0);

  // A press on an empty cell chooses nothing; the consume flag clears it anyway.
  Press(530, 370);
  EXPECT_EQ(PollChoicePanel(0), 0);
  EXPECT_NE(ClickTick, kNoClick);
  EXPECT_EQ(PollChoicePanel(1), 0);
  EXPECT_EQ(ClickTick, kNoClick);
}

TEST_F(ChoicePanelTest, RightClickChoosesTheDefaultAnywhere) {
  SetChoiceButton(0, "A", 0);
  SetChoiceButton(2, "B", 0);
  SetChoiceButton(6, "Cancel", 1);
  DrawChoicePanel(kNoChoice, kForceRedraw);
  backend->clock = 20;
  backend->RightClick(100, 100);  // over the map, far from the panel
  EXPECT_EQ(PollChoicePanel(0), 1);
  EXPECT_EQ(ChoiceResult, 6u);
  EXPECT_EQ(HighlightedChoice, 6u);
  EXPECT_EQ(RightClickTick, 0u);

  // Without a default a right click is only forgotten.
  ClearChoicePanel(0);
  SetChoiceButton(0, "A", 0);
  backend->clock = 50;
  backend->RightClick(100, 100);
  EXPECT_EQ(PollChoicePanel(0), 0);
  EXPECT_EQ(RightClickTick, 0u);
  EXPECT_EQ(ChoiceResult, kNoChoice);
}

class SliderTest : public ChoicePanelTest {
 protected:
  static constexpr int kRowY = 355;  // row 1: cells 2 and 3
  void SetUp() override {
    ChoicePanelTest::SetUp();
    SetChoiceSlider(2, "Gold", 50, 0, 100, 10);
    DrawChoicePanel(kNoChoice, kForceRedraw);
  }
  ChoiceEntry& S() { return ChoicePanel[2]; }
  int KnobLeft() const {
    for (int x = 590; x < 720; ++x)
      if (At(x, kRowY + 25) == kKnob) return x;
    return -1;
  }
};

TEST_F(SliderTest, DrawsPictureKnobLabelAndValue) {
  EXPECT_EQ(At(516, kRowY + 1), kSlider);
  EXPECT_EQ(At(793, kRowY + 48), kSlider);
  EXPECT_EQ(KnobLeft(), 650);
  EXPECT_EQ(At(658, kRowY + 6), kKnob);
  EXPECT_EQ(At(658, kRowY + 43), kKnob);
  EXPECT_NE(At(658, kRowY + 44), kKnob);
  EXPECT_GT(Count(520, kRowY + 11, 580, kRowY + 40, 0xFFFFFF), 10);  // the label
  EXPECT_GT(Count(769, kRowY + 11, 790, kRowY + 40, 0xFFFFFF), 10);  // "      50", the digits at the right
  EXPECT_EQ(Count(709, kRowY + 11, 760, kRowY + 40, 0xFFFFFF), 0);   // the padding

  struct Case {
    uint32_t value, minimum, maximum;
    int knob;
  } cases[] = {{0, 0, 100, 600},
               {100, 0, 100, 700},
               {30, 20, 20, 700},
               {20, 20, 20, 600},
               {5, 10, 100, 600},
               {4000000000u, 0, 4000000000u, 700},
               {2000000000u, 0, 4000000000u, 650}};
  for (const Case& c : cases) {
    ChoiceEntry e{};
    e.value = c.value, e.minimum = c.minimum, e.maximum = c.maximum;
    EXPECT_EQ(SliderKnobX(e), c.knob) << c.value << " " << c.minimum << " " << c.maximum;
  }
}

TEST_F(SliderTest, TrackClickSetsTheValueCutToTheStep) {
  struct Case {
    int x;
    uint32_t value;
  } cases[] = {{655, 50}, {704, 90}, {605, 0}, {614, 0}, {615, 10}};
  for (const Case& c : cases) {
    Move(c.x, kRowY + 25);
    PollChoicePanel(0);
    EXPECT_EQ(HighlightedChoice, 2u);
    Press(c.x, kRowY + 25);
    PollChoicePanel(0);
    EXPECT_EQ(S().value, c.value) << "x " << c.x;
    EXPECT_EQ(ClickTick, kNoClick);
    backend->MouseUp(c.x, kRowY + 25);
    PollChoicePanel(0);  // the next poll redraws the moved knob
    EXPECT_EQ(KnobLeft(), 600 + static_cast<int>(c.value)) << "x " << c.x;
  }
  // Off the track (above it, between the arrows) a press changes nothing.
  S().value = 30;
  Move(650, kRowY + 5);
  PollChoicePanel(0);
  Press(650, kRowY + 5);
  PollChoicePanel(0);
  EXPECT_EQ(S().value, 30u);

  // With another range and a step of 0 (taken as 1).
  ClearChoicePanel(0);
  SetChoiceSlider(0, "x", 0, 1000, 3000, 0);
  DrawChoicePanel(kNoChoice, kForceRedraw);
  Move(642, 330);
  PollChoicePanel(0);
  Press(642, 330);
  PollChoicePanel(0);
  EXPECT_EQ(ChoicePanel[0].value, 1740u);
}

TEST_F(SliderTest, DoubleClickOnAnArrowJumpsToTheBound) {
  Move(597, kRowY + 20);  // the minus button: the first poll highlights the slider, the next finds the part
  PollChoicePanel(0);
  EXPECT_EQ(S().hoverPart, kSliderTrack);
  PollChoicePanel(0);
  EXPECT_EQ(S().hoverPart, kSliderMinus);
  EXPECT_EQ(At(591, kRowY + 11), kMinusSelected);  // the hovered arrow is drawn selected
  RecordLeftDoubleClick(597, kRowY + 20, GetTickCount());
  PollChoicePanel(0);
  EXPECT_EQ(S().value, 0u);
  EXPECT_EQ(ClickTick, kNoClick);
  PollChoicePanel(0);
  EXPECT_EQ(KnobLeft(), 600);

  Move(712, kRowY + 20);  // the plus button
  PollChoicePanel(0);
  EXPECT_EQ(S().hoverPart, kSliderPlus);
  EXPECT_EQ(At(706, kRowY + 11), kPlusSelected);
  EXPECT_NE(At(591, kRowY + 11), kMinusSelected);
  RecordLeftDoubleClick(712, kRowY + 20, GetTickCount());
  PollChoicePanel(0);
  EXPECT_EQ(S().value, 100u);
}

TEST_F(SliderTest, HeldArrowRepeatsOnceThenEightTimesAt100MsThenEvery10Ms) {
  S().value = 0;
  S().maximum = 1000;
  S().step = 1;
  Move(712, kRowY + 20);
  PollChoicePanel(0);
  backend->clock = 1000;
  Press(712, kRowY + 20);
  std::vector<uint32_t> changes;
  uint32_t last = S().value;
  for (int ms = 0; ms <= 1100; ++ms) {
    EXPECT_EQ(PollChoicePanel(0), 0);
    if (S().value != last) changes.push_back(backend->clock - 1000), last = S().value;
    backend->clock += 1;
  }
  // The first change at once (the poll after the one that starts the repeat),
  // eight more 100 ms apart, then, after the last 100 ms deadline, one each 10 ms.
  ASSERT_GE(changes.size(), 12u);
  EXPECT_EQ(changes[0], 1u);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(changes[i] - changes[i - 1], 100u) << i;
  for (size_t i = 10; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], 10u) << i;
  EXPECT_EQ(S().value, changes.size());

  // Releasing stops the repeat.
  backend->MouseUp(712, kRowY + 20);
  uint32_t held = S().value;
  for (int ms = 0; ms < 200; ++ms, backend->clock += 1) PollChoicePanel(0);
  EXPECT_EQ(S().value, held);
}

TEST_F(SliderTest, ArrowsStopAtTheBounds) {
  S().value = 5;
  S().minimum = 3;
  Move(597, kRowY + 20);
  PollChoicePanel(0);
  backend->clock = 10;
  Press(597, kRowY + 20);
  for (int i = 0; i < 400; ++i, backend->clock += 1) PollChoicePanel(0);
  EXPECT_EQ(S().value, 3u);  // 5 - 10 is below the step: 0, raised to the minimum

  S().value = 95;
  S().maximum = 0xFFFFFFF0u;
  S().step = 0x10;
  S().value = 0xFFFFFFE8u;
  backend->MouseUp(597, kRowY + 20);
  Move(712, kRowY + 20);
  PollChoicePanel(0);
  Press(712, kRowY + 20);
  for (int i = 0; i < 400; ++i, backend->clock += 1) PollChoicePanel(0);
  EXPECT_EQ(S().value, 0xFFFFFFF0u);  // no wrap-around past the maximum
}

// A label of five full-width characters ("観戦モード", 10 bytes) is condensed
// so that its white glyphs stay on the button's face, inside the rim.
TEST_F(ChoicePanelTest, LongLabelsStayInsideTheButtonFace) {
  SetChoiceButton(0, "観戦モード", 0);
  SetChoiceButton(1, "ファイル１", 0);
  DrawChoicePanel(0xFF, kForceRedraw);
  for (int cell : {0, 1}) {
    int left = 515 + 140 * cell, top = 305;
    int minX = 9999, maxX = -1;
    for (int y = top; y < top + 50; ++y)
      for (int x = left; x < left + 140; ++x)
        if (At(x, y) == 0xFFFFFF) minX = std::min(minX, x), maxX = std::max(maxX, x);
    ASSERT_GE(maxX, 0) << cell;
    EXPECT_GE(minX, left + 6) << cell;
    EXPECT_LE(maxX, left + 133) << cell;
  }
  EXPECT_EQ(ChoiceLabelCellWidth(8), 14);  // shorter labels keep their size
}

}  // namespace
