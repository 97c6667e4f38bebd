// Golden pictures of text: every style of both routines at the message and
// caption sizes, compared pixel for pixel with tests/data/gfx/text_golden.bmp.
// After a deliberate change to the rasteriser, rewrite the golden with
// HARMODAN_UPDATE_GOLDENS=1 and look at it before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fixtures.h"
#include "gfx/picture.h"
#include "gfx/text.h"
#include "platform/font_raster.h"

namespace {

using gfxtest::OwnedSurface;

void DrawGoldenSheet(Surface* s) {
  const uint32_t styles[] = {kTextPlain, kTextOutline1, kTextShadow2, kTextOutline1Shadow2};
  const char* text = "国盗り天下統一 Ab1 ｱｲ";
  int y = 2;
  for (int smooth = 0; smooth < 2; ++smooth)
    for (int i = 0; i < 4; ++i) {
      int weight = (i & 1) ? 700 : 0;
      if (smooth)
        DrawSmoothText(s, text, 2, y, 0xFFE080, styles[i], 10, 20, 0, weight, "");
      else
        DrawText(s, text, 2, y, 0xFFE080, styles[i], 10, 20, weight, "");
      DrawText(s, "ハ", 296, y - 1, 0xFFFFFF, styles[i], 12, 24, weight, "");
      y += 25;
    }
}

TEST(TextGolden, SheetMatchesTheGolden) {
  if (!FontAvailable()) GTEST_SKIP() << "IPAGothic is not installed";
  const int w = 330, h = 8 * 25 + 4;
  OwnedSurface got(w, h, 0x203050);
  DrawGoldenSheet(got.get());
  std::string golden = std::string(HARMODAN_TEST_DATA) + "/gfx/text_golden.bmp";
  if (std::getenv("HARMODAN_UPDATE_GOLDENS") != nullptr) {
    ASSERT_EQ(SaveBmpFile(got.get(), golden.c_str()), 1);
    GTEST_SKIP() << "golden rewritten: " << golden;
  }
  OwnedSurface want(w, h, 0);
  PictureRect rect;
  ASSERT_EQ(LoadBmpFile(want.get(), golden.c_str(), &rect, false), 1) << "missing golden " << golden;
  ASSERT_EQ(rect.right, w);
  ASSERT_EQ(rect.bottom, h);
  int differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) differing += ReadPixel(got.get(), x, y) != ReadPixel(want.get(), x, y);
  EXPECT_EQ(differing, 0);
  if (differing != 0) {
    std::string out = std::string(HARMODAN_TEST_OUTPUT) + "/text_golden_actual.bmp";
    SaveBmpFile(got.get(), out.c_str());
    ADD_FAILURE() << "the text differs from the golden in " << differing << " pixels; this run's picture: " << out;
  }
}

}  // namespace
