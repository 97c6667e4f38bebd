// The title sequence on the virtual clock: 32 darkening steps from 248 to 0
// every 10 ms, a 2000 ms hold, 32 steps from 8 up to 255.
#include "shell/title_fade.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "shell/app.h"

namespace {

class TitleFadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    hl->CreateMainWindow("WND_MAIN", "t", 0, 800, 600, -1, -1);
    ASSERT_EQ(CreateSurface(&BackSurface, 800, 600, 24), 1);
    ASSERT_EQ(CreateSurface(&SkinSurface, 800, 650, 24), 1);
    // A picture of two greys and a white corner, so that every level shows.
    DrawShape(&SkinSurface, 0, 0, 799, 649, 0xC86432, kShapeFill);
    DrawShape(&SkinSurface, 0, 0, 9, 9, 0xFFFFFF, kShapeFill);
    DrawShape(&SkinSurface, 0, 600, 799, 649, 0x00FF00, kShapeFill);  // below the title: never shown
  }
  void TearDown() override {
    DestroySurface(&BackSurface);
    DestroySurface(&SkinSurface);
  }
  HeadlessBackend* hl = nullptr;
};

uint32_t Darkened(uint32_t colour, uint32_t level) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    uint32_t c = (colour >> shift) & 0xFF;
    out |= (c > level ? c - level : 0) << shift;
  }
  return out;
}

TEST_F(TitleFadeTest, LevelsAndTimingOfTheWholeSequence) {
  hl->clock = 5000;
  StartTitleFade();
  ASSERT_EQ(SubState, kMenuStateFadeIn);
  EXPECT_EQ(FadeLevel, 256u);

  // Step at every millisecond, as the main loop does, and note each present.
  struct Step {
    uint32_t tick, level, state;
  };
  std::vector<Step> steps;
  int presents = hl->presentCount;
  while (SubState != kMenuStateBuild && hl->clock < 20000) {
    StepTitleFade();
    if (hl->presentCount != presents) {
      presents = hl->presentCount;
      steps.push_back({hl->clock, FadeLevel, SubState});
      ASSERT_EQ(ReadPixel(&BackSurface, 400, 300), Darkened(0xC86432, FadeLevel)) << FadeLevel;
      ASSERT_EQ(ReadPixel(&BackSurface, 5, 5), Darkened(0xFFFFFF, FadeLevel)) << FadeLevel;
      ASSERT_EQ(hl->presents.back().x2, 799);
      ASSERT_EQ(hl->presents.back().y2, 599);
    }
    hl->clock += 1;
  }
  ASSERT_EQ(SubState, kMenuStateBuild);
  ASSERT_EQ(steps.size(), 64u);

  // In: 248, 240, ..., 0, the first at once, then every 10 ms.
  for (uint32_t i = 0; i < 32; ++i) {
    EXPECT_EQ(steps[i].level, 248 - 8 * i) << i;
    EXPECT_EQ(steps[i].tick, 5000 + 10 * i) << i;
  }
  EXPECT_EQ(steps[31].state, kMenuStateHold);
  // Hold: 2000 ms of the full picture; the pass that ends the hold only
  // moves on, the first step out is the next pass (1 ms later here).
  EXPECT_EQ(steps[32].tick, steps[31].tick + 2001);
  // Out: 8, 16, ..., 248, then 255.
  for (uint32_t i = 0; i < 31; ++i) {
    EXPECT_EQ(steps[32 + i].level, 8 + 8 * i) << i;
    EXPECT_EQ(steps[32 + i].tick, steps[32].tick + 10 * i) << i;
  }
  EXPECT_EQ(steps[63].level, 255u);
  EXPECT_EQ(steps[63].tick, steps[62].tick + 10);
  EXPECT_EQ(ReadPixel(&BackSurface, 5, 5), 0x000000u);
  EXPECT_EQ(ReadPixel(&BackSurface, 400, 599), 0x000000u);
}

TEST_F(TitleFadeTest, NothingHappensBeforeTheDeadline) {
  hl->clock = 100;
  StartTitleFade();
  StepTitleFade();
  ASSERT_EQ(FadeLevel, 248u);
  int presents = hl->presentCount;
  hl->clock = 109;
  StepTitleFade();
  StepTitleFade();
  EXPECT_EQ(FadeLevel, 248u);
  EXPECT_EQ(hl->presentCount, presents);
  hl->clock = 110;
  StepTitleFade();
  EXPECT_EQ(FadeLevel, 240u);
  // A late step still moves only one level.
  hl->clock = 500;
  StepTitleFade();
  EXPECT_EQ(FadeLevel, 232u);
}

}  // namespace
