// The choice panel: eight cells of buttons and sliders at the right of the
// game screen, operated with the mouse.
#pragma once

#include <cstdint>

#include "gfx/screen_regions.h"

constexpr int kChoiceCells = 8;
constexpr uint32_t kNoChoice = 0xFF;
constexpr uint32_t kForceRedraw = 0xFF;  // present flag of DrawChoicePanel: redraw every cell and present

enum ChoiceKind : uint8_t { kChoiceEmpty = 0, kChoiceButton = 1, kChoiceSlider = 2 };
enum SliderPart : uint32_t { kSliderTrack = 0, kSliderMinus = 1, kSliderPlus = 2 };

// Cell i lies in column i % 2 and row i / 2; a cell is 140 x 50 with its
// top-left at (515 + 140 * (i % 2), 305 + 50 * (i / 2)). A slider takes an
// even cell and the one to its right; both carry kind 2, the numbers live in
// the first.
struct ChoiceEntry {
  char label[50];             // Shift-JIS caption, NUL-terminated, at most 49 bytes
  uint8_t entryKind;          // ChoiceKind; any other value counts as empty
  uint32_t value;             // slider value
  uint32_t minimum;           // slider lower bound
  uint32_t maximum;           // slider upper bound
  uint32_t step;              // slider step
  uint32_t hoverPart;         // SliderPart under the mouse
  uint32_t changed;           // 1 = the slider must be redrawn
  uint8_t rightClickDefault;  // 1 = a right click anywhere chooses this button
};

extern ChoiceEntry ChoicePanel[kChoiceCells];
extern uint32_t HighlightedChoice;  // cell drawn as selected; kNoChoice = none
extern uint32_t ChoiceResult;       // index of the chosen button; kNoChoice = none
extern uint32_t RepeatCount;        // auto-repeat counter of the slider buttons (RepeatTick is in base/input.h)

// ClearClick, no result, no highlight, all eight cells emptied, the panel's
// background restored from the skin; presents the panel when present is set.
int ClearChoicePanel(int present);
// A button in cell (0..7). A cell outside the panel is ignored (returns 0).
int SetChoiceButton(int cell, const char* label, int rightClickDefault);
// The cell width at which a button label of that many bytes is drawn (14 for
// labels that fit the button's face, narrower for longer ones).
int ChoiceLabelCellWidth(int bytes);
// A slider in the even cell and the one to its right. An odd cell or one
// outside the panel is ignored (returns 0).
int SetChoiceSlider(int cell, const char* label, uint32_t value, uint32_t minimum, uint32_t maximum, uint32_t step);
// Draws the panel with cell highlight selected (kNoChoice = none). present: 0
// no present, nonzero present what was drawn, kForceRedraw redraw everything.
// Only a change of the highlight (or a slider that changed) is drawn otherwise:
// after ClearChoicePanel and the Set calls the cells appear with
// DrawChoicePanel(kNoChoice, kForceRedraw); DrawChoicePanel(kNoChoice, 1) then
// draws nothing, since kNoChoice is already the highlight.
int DrawChoicePanel(uint32_t highlight, uint32_t present);
// Once per mode step while the panel is active: keeps the highlight and the
// sliders up to date and returns 1 when a button has been chosen (its index is
// then in ChoiceResult), else 0. consume: ClearClick at the end in any case.
int PollChoicePanel(int consume);

// Layout helpers (BackSurface coordinates).
// The cell under (x, y), or -1 outside the panel.
int ChoiceCellAt(int x, int y);
// Left edge of a slider's knob.
int SliderKnobX(const ChoiceEntry& slider);
// The slider part under (x, y) for the slider in row (0..3).
uint32_t SliderPartAt(int row, int x, int y);
// True when (x, y) lies on the track of the slider in row.
bool OnSliderTrack(int row, int x, int y);
// The value a click on the track at mouse x gives (cut down to a multiple of the step).
uint32_t SliderTrackValue(const ChoiceEntry& slider, int x);
