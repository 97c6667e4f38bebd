// A game screen for the widget tests: BackSurface and SkinSurface with a skin
// whose parts are plain colours, on a fresh headless backend with an open window.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "base/input.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"

namespace widgettest {

constexpr uint32_t kFrame = 0x304050;
constexpr uint32_t kButton = 0x203080;
constexpr uint32_t kButtonSelected = 0x80A0C0;
constexpr uint32_t kSlider = 0x505050;
constexpr uint32_t kSliderArrow = 0x707070;
constexpr uint32_t kKnob = 0xE0C040;
constexpr uint32_t kMinusSelected = 0xC04040;
constexpr uint32_t kPlusSelected = 0x40C040;

inline void FillRect(Surface* s, int x, int y, int w, int h, uint32_t colour) {
  DrawShape(s, x, y, x + w - 1, y + h - 1, colour, kShapeFill);
}

struct GameScreen : ::testing::Test {
  HeadlessBackend* backend = nullptr;

  void SetUp() override {
    backend = &UseHeadlessPlatform();
    backend->CreateMainWindow("WND_MAIN", "test", 0, 800, 600, -1, -1);
    ASSERT_EQ(CreateSurface(&BackSurface, 800, 600, 24), 1);
    ASSERT_EQ(CreateSurface(&SkinSurface, 800, 650, 24), 1);
    FillRect(&SkinSurface, 0, 0, 800, 600, kFrame);
    FillRect(&SkinSurface, 0, 600, 140, 50, kButton);
    FillRect(&SkinSurface, 140, 600, 140, 50, kButtonSelected);
    FillRect(&SkinSurface, 280, 600, 280, 50, kSlider);
    FillRect(&SkinSurface, 355, 610, 15, 30, kSliderArrow);
    FillRect(&SkinSurface, 470, 610, 15, 30, kSliderArrow);
    FillRect(&SkinSurface, 560, 600, 9, 38, kKnob);
    FillRect(&SkinSurface, 569, 600, 15, 30, kMinusSelected);
    FillRect(&SkinSurface, 584, 600, 15, 30, kPlusSelected);
    Blit(&BackSurface, 0, 0, 800, 600, &SkinSurface, 0, 0, kBlitCopy);
    ResetInput();
  }
  void TearDown() override {
    DestroySurface(&BackSurface);
    DestroySurface(&SkinSurface);
    ResetInput();
  }

  uint32_t At(int x, int y) const { return ReadPixel(&BackSurface, x, y); }

  // Pixels of the colour inside the inclusive rectangle.
  int Count(int x1, int y1, int x2, int y2, uint32_t colour) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (At(x, y) == colour) ++n;
    return n;
  }

  // True when two rectangles of BackSurface of the same size hold the same pixels.
  bool SameBlock(int ax, int ay, int bx, int by, int w, int h) const {
    for (int y = 0; y < h; ++y)
      if (std::memcmp(PixelAt(&BackSurface, ax, ay + y), PixelAt(&BackSurface, bx, by + y), w * 3) != 0) return false;
    return true;
  }
};

}  // namespace widgettest
