// The choice panel: its cells, drawing with the skin's button and slider
// pictures, and the mouse polling with highlight, track clicks and the
// auto-repeat of the slider's arrow buttons.
#include "gfx/choice_panel.h"

#include <cstdio>
#include <cstring>

#include "base/input.h"
#include "base/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"

// Keeps the panel in shared globals, paints it on BackSurface and turns mouse input into a chosen
// button or a new slider value. The Set calls only fill ChoicePanel; the cells appear once
// DrawChoicePanel paints them. PollChoicePanel first updates the highlight through
// DrawChoicePanel, then handles a pending press with the HighlightedChoice and hoverPart that step
// left behind, so hover must come before press. A slider's new value only sets changed, and a
// later poll paints it.
ChoiceEntry ChoicePanel[kChoiceCells];
uint32_t HighlightedChoice = kNoChoice;
uint32_t ChoiceResult = kNoChoice;
uint32_t RepeatCount = 0;

namespace {

constexpr int kCellWidth = 140;
constexpr int kCellHeight = 50;

// Skin parts (lower 50 rows of the skin picture).
constexpr int kSkinButtonX = 0, kSkinButtonSelectedX = 140, kSkinPartsY = 600;
constexpr int kSkinSliderX = 280;
constexpr int kSkinKnobX = 560;
constexpr int kSkinMinusSelectedX = 569, kSkinPlusSelectedX = 584;
constexpr int kKnobWidth = 9, kKnobHeight = 38;
constexpr int kArrowWidth = 15, kArrowHeight = 30;

// Slider zones, relative to the row's top-left (515, rowY).
constexpr int kMinusX1 = 75, kMinusX2 = 89;
// With the row's left edge at 515 the arrows start at 590 and 705, the x positions where
// RedrawSliderMiddle draws them; both places must change together.
constexpr int kPlusX1 = 190, kPlusX2 = 204;
constexpr int kArrowY1 = 10, kArrowY2 = 39;
constexpr int kTrackX1 = 90, kTrackX2 = 189;
constexpr int kTrackY1 = 20, kTrackY2 = 29;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kLabelStyle = 0x1000100;  // one-pixel black outline

int CellLeft(int cell) { return kChoiceAreaX1 + kCellWidth * (cell % 2); }
int CellTop(int cell) { return kChoiceAreaY1 + kCellHeight * (cell / 2); }
int RowTop(int row) { return kChoiceAreaY1 + kCellHeight * row; }

bool IsSlider(uint32_t cell) { return cell < kChoiceCells && ChoicePanel[cell].entryKind == kChoiceSlider; }

// Copies a caption of at most 49 bytes, never splitting a two-byte character
// and never reading past the caller's NUL.
void CopyLabel(char* dst, const char* src) {
  std::memset(dst, 0, sizeof ChoicePanel[0].label);
  if (src == nullptr) return;
  // A lone lead byte ends the text; a character that does not fit is left out.
  SjisCopy(dst, sizeof ChoicePanel[0].label, src);
}

void DrawKnob(const ChoiceEntry& e, int rowY) {
  Blit(&BackSurface, SliderKnobX(e), rowY + 6, kKnobWidth, kKnobHeight, &SkinSurface, kSkinKnobX, kSkinPartsY,
       kBlitKeyedCopy);
}

void DrawSliderValue(const ChoiceEntry& e, int rowY) {
  char text[16];
  std::snprintf(text, sizeof text, "%8d", static_cast<int>(e.value));
  DrawText(&BackSurface, text, 709, rowY + 11, kWhite, kLabelStyle, 10, 28, 0, "");
}

// The moving parts of a slider: its middle, the arrow under the mouse, the knob
// and the value.
void RedrawSliderMiddle(ChoiceEntry& e, int row) {
  int rowY = RowTop(row);
  // Copying the bare slider back erases the old knob, value and lit arrow. Source x 355 is 280 +
  // (590 - 515), so the patch lines up with what DrawWholeSlider painted.
  Blit(&BackSurface, 590, rowY, 205, kCellHeight, &SkinSurface, 355, kSkinPartsY, kBlitCopy);
  if (e.hoverPart == kSliderMinus)
    Blit(&BackSurface, 590, rowY + 10, kArrowWidth, kArrowHeight, &SkinSurface, kSkinMinusSelectedX, kSkinPartsY,
         kBlitCopy);
  else if (e.hoverPart == kSliderPlus)
    Blit(&BackSurface, 705, rowY + 10, kArrowWidth, kArrowHeight, &SkinSurface, kSkinPlusSelectedX, kSkinPartsY,
         kBlitCopy);
  DrawKnob(e, rowY);
  DrawSliderValue(e, rowY);
}

void DrawWholeSlider(ChoiceEntry& e, int row) {
  int rowY = RowTop(row);
  Blit(&BackSurface, kChoiceAreaX1, rowY, 2 * kCellWidth, kCellHeight, &SkinSurface, kSkinSliderX, kSkinPartsY,
       kBlitCopy);
  DrawKnob(e, rowY);
  DrawText(&BackSurface, e.label, 520, rowY + 11, kWhite, kLabelStyle, 10, 28, 0, "");
  DrawSliderValue(e, rowY);
  // Both arrows were just painted unlit, so hoverPart must say track; with the mouse on an arrow,
  // the next DrawChoicePanel for this slider sees the difference and lights it.
  e.hoverPart = kSliderTrack;
  e.changed = 0;
}

// The face of the button art inside its rim: a label wider than that is
// drawn condensed (narrower cells, the same height) so it stays on the face.
constexpr int kLabelRoom = 128;

}  // namespace

int ChoiceLabelCellWidth(int bytes) {
  if (bytes <= 0 || bytes * 14 <= kLabelRoom) return 14;
  int width = kLabelRoom / bytes;
  return width < 6 ? 6 : width;
}

namespace {

void DrawButton(int cell, bool selected) {
  int left = CellLeft(cell), top = CellTop(cell);
  Blit(&BackSurface, left, top, kCellWidth, kCellHeight, &SkinSurface, selected ? kSkinButtonSelectedX : kSkinButtonX,
       kSkinPartsY, kBlitCopy);
  const char* label = ChoicePanel[cell].label;
  int bytes = static_cast<int>(strnlen(label, sizeof ChoicePanel[cell].label));
  int width = ChoiceLabelCellWidth(bytes);
  DrawText(&BackSurface, label, left + 70 - (bytes * width) / 2, top + 11, selected ? kRed : kWhite, kLabelStyle, width,
           28, 0, "");
}

// A press on a slider's arrow button: the value moves by one step, at once,
// then after each repeat deadline. Returns false while the deadline is ahead.
bool RepeatDue() {
  uint32_t now = GetTickCount();
  // Zero marks a press not yet timed. This call only arms the repeat; the deadline of 1 has passed
  // by the next poll, which makes the first step.
  if (RepeatTick == 0) {
    RepeatCount = 1;
    RepeatTick = 1;
    return false;
  }
  if (now < RepeatTick) return false;
  // The count goes from 1 to 10 over the first nine steps, each followed by a wait of 100 ms;
  // after that the wait is 10 ms.
  if (RepeatCount < 10) {
    ++RepeatCount;
    RepeatTick = now + 100;
  } else {
    RepeatTick = now + 10;
  }
  return true;
}

}  // namespace

int ChoiceCellAt(int x, int y) {
  // The bounds come first because integer division rounds towards zero: x = 500 would otherwise
  // land in column 0. Inside, (660, 410) gives 145 / 140 + 105 / 50 * 2 = 1 + 4, cell 5.
  if (x < kChoiceAreaX1 || x > kChoiceAreaX2 || y < kChoiceAreaY1 || y > kChoiceAreaY2) return -1;
  return (x - kChoiceAreaX1) / kCellWidth + ((y - kChoiceAreaY1) / kCellHeight) * 2;
}

int SliderKnobX(const ChoiceEntry& e) {
  // The knob stays on its track even for a value outside the bounds.
  uint64_t offset = e.value > e.minimum ? e.value - e.minimum : 0;
  // Value 30 in 10 to 60 gives 20 * 100 / 50 = 40, so x = 640. The 64-bit product cannot overflow.
  // With an empty range the division is skipped and a value above the minimum lands at the right
  // end.
  uint64_t position = e.maximum > e.minimum ? offset * 100 / (e.maximum - e.minimum) : offset * 100;
  if (position > 100) position = 100;
  return 600 + static_cast<int>(position);
}

uint32_t SliderPartAt(int row, int x, int y) {
  int rx = x - kChoiceAreaX1, ry = y - RowTop(row);
  if (ry >= kArrowY1 && ry <= kArrowY2) {
    if (rx >= kMinusX1 && rx <= kMinusX2) return kSliderMinus;
    if (rx >= kPlusX1 && rx <= kPlusX2) return kSliderPlus;
  }
  // Caption, value and gaps count as track too, so a press must also pass OnSliderTrack before it
  // sets a value.
  return kSliderTrack;
}

bool OnSliderTrack(int row, int x, int y) {
  int rx = x - kChoiceAreaX1, ry = y - RowTop(row);
  return rx >= kTrackX1 && rx <= kTrackX2 && ry >= kTrackY1 && ry <= kTrackY2;
}

uint32_t SliderTrackValue(const ChoiceEntry& e, int x) {
  uint64_t range = e.maximum > e.minimum ? e.maximum - e.minimum : 0;
  // 605 is the track's first pixel, 5 right of the knob's leftmost x, so the knob lands around the
  // mouse. With bounds 0 to 200 and step 10, x = 648 gives 200 * 43 / 100 = 86, cut to 80.
  uint64_t offset = x > 605 ? static_cast<uint64_t>(x - 605) : 0;
  uint64_t value = e.minimum + range * offset / 100;
  uint32_t step = e.step == 0 ? 1 : e.step;
  return static_cast<uint32_t>(value / step * step);
}

int ClearChoicePanel(int present) {
  ClearClick();
  ChoiceResult = kNoChoice;
  HighlightedChoice = kNoChoice;
  std::memset(ChoicePanel, 0, sizeof ChoicePanel);
  if (!ScreenSurfacesReady()) return 0;
  Blit(&BackSurface, kChoiceAreaX1, kChoiceAreaY1, kChoiceAreaX2 - kChoiceAreaX1 + 1, kChoiceAreaY2 - kChoiceAreaY1 + 1,
       &SkinSurface, kChoiceAreaX1, kChoiceAreaY1, kBlitCopy);
  if (present) PresentChoiceArea();
  return 1;
}

int SetChoiceButton(int cell, const char* label, int rightClickDefault) {
  if (cell < 0 || cell >= kChoiceCells) return 0;
  ChoiceEntry& e = ChoicePanel[cell];
  CopyLabel(e.label, label);
  e.entryKind = kChoiceButton;
  e.rightClickDefault = rightClickDefault ? 1 : 0;
  return 1;
}

int SetChoiceSlider(int cell, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum, uint32_t step) {
  // An even cell guarantees that cell + 1 exists and lies in the same row.
  if (cell < 0 || cell >= kChoiceCells || cell % 2 != 0) return 0;
  ChoiceEntry& e = ChoicePanel[cell];
  CopyLabel(e.label, label);
  e.entryKind = kChoiceSlider;
  // The right half gets only the kind; PollChoicePanel maps it back to the even cell for the
  // numbers.
  ChoicePanel[cell + 1].entryKind = kChoiceSlider;
  e.value = value;
  e.minimum = minimum;
  e.maximum = maximum;
  e.step = step;
  return 1;
}

int DrawChoicePanel(uint32_t highlight, uint32_t present) {
  if (!ScreenSurfacesReady()) return 0;
  // While the same slider stays highlighted, only its middle is repainted, and only after its
  // hovered part or value changed.
  if (highlight == HighlightedChoice && highlight < kNoChoice && IsSlider(highlight)) {
    ChoiceEntry& e = ChoicePanel[highlight];
    int row = static_cast<int>(highlight) / 2;
    uint32_t part = SliderPartAt(row, MousePos.x, MousePos.y);
    if (part != e.hoverPart) {
      e.hoverPart = part;
      e.changed = 1;
    }
    if (e.changed) {
      RedrawSliderMiddle(e, row);
      if (present) PresentChoiceArea();
      e.changed = 0;
    }
    return 1;
  }
  if (highlight != HighlightedChoice || present == kForceRedraw) {
    HighlightedChoice = highlight;
    // Repainting each filled cell also returns the previously selected button to its plain look.
    // Empty cells are skipped and keep the background.
    for (int cell = 0; cell < kChoiceCells; ++cell) {
      switch (ChoicePanel[cell].entryKind) {
        case kChoiceButton:
          DrawButton(cell, static_cast<uint32_t>(cell) == highlight);
          break;
        case kChoiceSlider:
          DrawWholeSlider(ChoicePanel[cell], cell / 2);
          ++cell;  // the slider's second cell
          break;
        default:
          break;
      }
    }
    if (present) PresentChoiceArea();
  }
  return 1;
}

int PollChoicePanel(int consume) {
  // A right click chooses the right-click default wherever the mouse is.
  if (RightClickTick != 0) {
    // The right click is used up even when no cell has the flag; polling then goes on. With
    // several flags the lowest cell wins.
    RightClickTick = 0;
    for (int cell = 0; cell < kChoiceCells; ++cell) {
      if (ChoicePanel[cell].rightClickDefault) {
        HighlightedChoice = static_cast<uint32_t>(cell);
        ChoiceResult = static_cast<uint32_t>(cell);
        ClearClick();
        return 1;
      }
    }
  }

  // Hover.
  int cell = ChoiceCellAt(MousePos.x, MousePos.y);
  if (cell < 0) {
    DrawChoicePanel(kNoChoice, 1);
  } else {
    switch (ChoicePanel[cell].entryKind) {
      case kChoiceButton:
        DrawChoicePanel(static_cast<uint32_t>(cell), 1);
        break;
      case kChoiceSlider:
        // Clearing the lowest bit sends both halves to the slider's first cell: 5 becomes 4.
        DrawChoicePanel(static_cast<uint32_t>(cell & ~1), 1);
        break;
      default:
        DrawChoicePanel(kNoChoice, 1);
        break;
    }
  }

  // Press.
  int result = 0;
  if (ClickTick != kNoClick && HighlightedChoice < kChoiceCells) {
    uint32_t h = HighlightedChoice;
    ChoiceEntry& e = ChoicePanel[h];
    if (e.entryKind == kChoiceButton) {
      ChoiceResult = h;
      result = 1;
      ClearClick();
    } else if (e.entryKind == kChoiceSlider && h % 2 == 0) {
      int row = static_cast<int>(h) / 2;
      if (e.hoverPart == kSliderTrack) {
        if (OnSliderTrack(row, MousePos.x, MousePos.y)) {
          e.value = SliderTrackValue(e, MousePos.x);
          e.changed = 1;
          ClearClick();
        }
      } else if (DoubleClick) {
        uint32_t target = e.hoverPart == kSliderMinus ? e.minimum : e.maximum;
        if (e.value != target) {
          e.value = target;
          e.changed = 1;
        }
        ClearClick();
      } else {
        // Held arrow button: the press stays pending so that it repeats.
        if (!RepeatDue()) return 0;
        if (e.hoverPart == kSliderMinus) {
          // Comparing first avoids unsigned wrap: value 3 with step 5 gives 0, then the minimum if
          // that is higher.
          uint32_t v = e.value < e.step ? 0 : e.value - e.step;
          e.value = v < e.minimum ? e.minimum : v;
        } else {
          // The 64-bit sum cannot wrap, so the maximum still caps values near the top of 32 bits.
          uint64_t v = static_cast<uint64_t>(e.value) + e.step;
          e.value = v > e.maximum ? e.maximum : static_cast<uint32_t>(v);
        }
        e.changed = 1;
        return 0;
      }
    }
  }

  if (consume) ClearClick();
  return result;
}
