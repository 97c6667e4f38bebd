// Text pixels: advances, the outline and shadow offsets of both routines, the
// smooth blend formulas, bold, narrow and tall cells, and clipping.
#include "gfx/text.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures.h"
#include "platform/font_raster.h"

namespace {

using gfxtest::OwnedSurface;

// The tests draw strings into off-screen surfaces with the crisp routine (DrawText) and the smooth
// one (DrawSmoothText) and check the result pixel by pixel. Expected pictures come from a simpler
// drawing: an "A" placed by hand for advances, the plain ink shifted and recoloured for crisp
// outlines, and a mask read back from black on white for the smooth blends. A case draws on its
// own surfaces, so the cases share no pixels and can run in any order. This colour is the
// background wherever untouched pixels have to be told from both black and the text colour.
constexpr uint32_t kBackground = 0x336699;

// The size is taken from a alone, so b must be at least as large; callers pass two surfaces made
// with the same dimensions.
bool SamePixels(Surface* a, Surface* b) {
  for (int y = 0; y < a->height; ++y)
    for (int x = 0; x < a->width; ++x)
      if (ReadPixel(a, x, y) != ReadPixel(b, x, y)) return false;
  return true;
}

int CountColour(Surface* s, uint32_t colour) {
  int n = 0;
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) n += ReadPixel(s, x, y) == colour;
  return n;
}

class Text : public ::testing::Test {
 protected:
  // A skip raised in SetUp keeps the test body from running, so without the font the cases are
  // reported as skipped, not failed.
  void SetUp() override {
    if (!FontAvailable()) GTEST_SKIP() << "IPAGothic is not installed";
  }
};

TEST_F(Text, EmptyStringDrawsNothing) {
  OwnedSurface s(40, 40, kBackground);
  EXPECT_EQ(DrawText(s.get(), "", 2, 2, 0xFFFFFF, kTextOutline1Shadow2, 14, 28, 0, ""), 1);
  EXPECT_EQ(DrawSmoothText(s.get(), "", 2, 2, 0xFFFFFF, kTextOutline1Shadow2, 14, 28, 0, 0, ""), 1);
  EXPECT_EQ(CountColour(s.get(), kBackground), 40 * 40);
}

// The spaces draw no ink, so the whole picture must equal a lone "A" moved right by the cells
// before it. Two full-width spaces and one plain space make 2 + 2 + 1 = 5 cells; at width 14 the
// "A" then starts at x = 3 + 5 x 14 = 73.
TEST_F(Text, OneByteCharactersAdvanceOneCellAndTwoByteCharactersTwo) {
  struct Case {
    const char* text;  // the last character is "A"; what comes before it draws no ink
    int cells;         // cells before the "A"
  };
  const Case cases[] = {{" A", 1}, {"  A", 2}, {"　A", 2}, {"　　 A", 5}};
  for (int w : {6, 8, 10, 14}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " at width " + std::to_string(w));
      OwnedSurface got(200, 2 * w + 4, kBackground), want(200, 2 * w + 4, kBackground);
      DrawText(got.get(), c.text, 3, 1, 0xFFFFFF, kTextPlain, w, 2 * w, 0, "");
      DrawText(want.get(), "A", 3 + c.cells * w, 1, 0xFFFFFF, kTextPlain, w, 2 * w, 0, "");
      // Without this check two blank pictures would compare equal and the case would pass with no
      // text drawn.
      EXPECT_GT(CountColour(want.get(), 0xFFFFFF), 0);
      EXPECT_TRUE(SamePixels(got.get(), want.get()));
    }
  }
  // Two full-width characters side by side: the second one's ink starts in
  // the second 2W cell, the first one's ink stays in the first.
  OwnedSurface one(100, 30, 0), two(100, 30, 0);
  DrawText(one.get(), "国", 0, 0, 0xFFFFFF, kTextPlain, 14, 28, 0, "");
  DrawText(two.get(), "国国", 0, 0, 0xFFFFFF, kTextPlain, 14, 28, 0, "");
  for (int y = 0; y < 28; ++y)
    for (int x = 0; x < 28; ++x) {
      EXPECT_EQ(ReadPixel(two.get(), x + 28, y), ReadPixel(one.get(), x, y));
      EXPECT_EQ(ReadPixel(one.get(), x + 28, y), 0u);
    }
}

// The crisp outlined styles, built from the plain ink: black wherever the
// plain ink lands at one of the black offsets, then the colour at the text
// offset.
void ExpectOutlined(uint32_t style, const std::vector<std::pair<int, int>>& blackOffsets, int textDx, int textDy) {
  // A full-width and a one-byte character together, so that the style offsets are checked on both
  // kinds of cell.
  const char* sample = "字A";
  OwnedSurface plain(60, 40, 0);
  DrawText(plain.get(), sample, 0, 0, 0xFFFFFF, kTextPlain, 10, 20, 0, "");
  OwnedSurface got(60, 40, kBackground);
  DrawText(got.get(), sample, 5, 5, 0xFF0000, style, 10, 20, 0, "");
  // Tells whether the plain drawing has ink at a point. The callers subtract the origin and an
  // offset, which goes as low as 0 - 5 - 4 = -9, so points off the surface must count as no ink.
  auto ink = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < 60 && y < 40 && ReadPixel(plain.get(), x, y) == 0xFFFFFF;
  };
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      // The text colour is tested after the black offsets so that it wins where both land. For the
      // pixel (8, 9) and the offset (1, 1) the plain ink is looked up at (8 - 5 - 1, 9 - 5 - 1) =
      // (2, 3).
      uint32_t want = kBackground;
      for (auto [dx, dy] : blackOffsets)
        if (ink(x - 5 - dx, y - 5 - dy)) want = 0x000000;
      if (ink(x - 5 - textDx, y - 5 - textDy)) want = 0xFF0000;
      ASSERT_EQ(ReadPixel(got.get(), x, y), want) << x << "," << y;
    }
}

// The copies cover offsets 0 to 2 both ways and the text sits at (1, 1), their middle. The outline
// therefore begins at the requested position, and the text itself lies one pixel further down and
// right.
TEST_F(Text, OutlineOfOnePixelIsNineBlackCopiesUnderTheText) {
  std::vector<std::pair<int, int>> nine;
  for (int dy = 0; dy <= 2; ++dy)
    for (int dx = 0; dx <= 2; ++dx) nine.push_back({dx, dy});
  ExpectOutlined(kTextOutline1, nine, 1, 1);
}

// Alone, the shadow leaves the text at the requested position, and the copy at (0, 0) is hidden
// under it. With the outline the text moves to (1, 1), and the diagonal goes on past the outline's
// last copy at (2, 2) to (3, 3) and (4, 4).
TEST_F(Text, ShadowOfTwoPixelsRunsDownAndRight) {
  ExpectOutlined(kTextShadow2, {{0, 0}, {1, 1}, {2, 2}}, 0, 0);
  std::vector<std::pair<int, int>> outlineAndShadow;
  for (int dy = 0; dy <= 2; ++dy)
    for (int dx = 0; dx <= 2; ++dx) outlineAndShadow.push_back({dx, dy});
  outlineAndShadow.push_back({3, 3});
  outlineAndShadow.push_back({4, 4});
  ExpectOutlined(kTextOutline1Shadow2, outlineAndShadow, 1, 1);
}

// The small mask of a smooth string, read back by drawing it black on white:
// d = (255 x m + 0) / 255 = m.
std::vector<uint8_t> SmoothMask(const char* text, int w, int h, int width, int height, int weight = 0) {
  // A mask value of 255 leaves the background as it was and 0 replaces it with the text colour, so
  // pixels without text read 255. Black and white have equal channels, which makes one channel
  // enough.
  OwnedSurface s(width, height, 0xFFFFFF);
  DrawSmoothText(s.get(), text, 0, 0, 0x000000, kTextPlain, w, h, 0, weight, "");
  std::vector<uint8_t> m(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) m[static_cast<size_t>(y) * width + x] = PixelAt(s.get(), x, y)[0];
  return m;
}

TEST_F(Text, SmoothMaskIsTheCoverageOfFourByFourBlocks) {
  // Two full-width characters take 4 x 14 = 56 columns, which leaves the last four of the 60 free
  // for the check at the end.
  std::vector<uint8_t> m = SmoothMask("永あ", 14, 28, 60, 30);
  int partial = 0;
  for (uint8_t v : m) {
    // Every value is a rounded mean of 16 bytes of 0 or 255.
    bool level = false;
    // Tries all 17 possible means, with + 8 rounding to nearest: 8 inked samples of 16 give (255 x
    // 8 + 8) / 16 = 128.
    for (int inked = 0; inked <= 16; ++inked) level |= v == (255 * (16 - inked) + 8) / 16;
    EXPECT_TRUE(level) << int(v);
    partial += v != 0 && v != 255;
  }
  // A mask of nothing but 0 and 255 would pass the level check above, so some values in between
  // are demanded as well.
  EXPECT_GT(partial, 20);  // soft edges
  // Nothing of the mask lies beyond the string's n x W cells.
  for (int y = 0; y < 30; ++y)
    for (int x = 56; x < 60; ++x) EXPECT_EQ(m[static_cast<size_t>(y) * 60 + x], 255);
}

TEST_F(Text, SmoothTextBlendsTheColourByCoverage) {
  const int W = 70, H = 32;
  std::vector<uint8_t> m = SmoothMask("和a", 12, 24, W, H);
  OwnedSurface s(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint8_t* p = PixelAt(s.get(), x, y);
      // The background differs from pixel to pixel and between channels, so a blend that ignored
      // what was there, or mixed up channels, would show.
      p[0] = static_cast<uint8_t>(x * 3), p[1] = static_cast<uint8_t>(y * 7), p[2] = 200;
    }
  DrawSmoothText(s.get(), "和a", 0, 0, 0x20C0F0, kTextPlain, 12, 24, 0, 0, "");
  // Channel 0 is the lowest byte of the colour, so 0x20C0F0 is listed backwards. With a mask value
  // of 128 on channel 2, where the background is 200, the result is (200 x 128 + 32 x 127) / 255 =
  // 116.
  const int colour[3] = {0xF0, 0xC0, 0x20};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int mv = m[static_cast<size_t>(y) * W + x];
      const int before[3] = {(x * 3) & 0xFF, (y * 7) & 0xFF, 200};
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(PixelAt(s.get(), x, y)[c], (before[c] * mv + colour[c] * (255 - mv)) / 255) << x << "," << y;
    }
}

TEST_F(Text, SmoothOutlineDarkensNineOffsetsAndOneMoreAlongTheTop) {
  const int W = 40, H = 24;
  std::vector<uint8_t> m = SmoothMask("X", 8, 16, W, H);
  OwnedSurface s(W, H, 0xC8C8C8);
  DrawSmoothText(s.get(), "X", 2, 2, 0xFFFFFF, kTextOutline1, 8, 16, 0, 0, "");
  // The same steps done by hand on one channel.
  std::vector<int> want(static_cast<size_t>(W) * H, 0xC8);
  // Points outside the mask give 255, which multiplies out to no change.
  auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < W && y < H ? m[static_cast<size_t>(y) * W + x] : 255; };
  std::vector<std::pair<int, int>> offsets;
  for (int dy = 0; dy <= 2; ++dy)
    for (int dx = 0; dx <= 2; ++dx) offsets.push_back({dx, dy});
  offsets.push_back({3, 0});
  // Every pass works on the result of the one before and truncates: 200 under a mask value of 128
  // becomes 100, then 50. Folding the passes into a single product would round differently and no
  // longer match.
  for (auto [dx, dy] : offsets)
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) want[y * W + x] = want[y * W + x] * at(x - 2 - dx, y - 2 - dy) / 255;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // The text goes on last, over the darkened pixels, at the drawing position 2 plus the
      // outline's shift of 1.
      int mv = at(x - 3, y - 3);
      want[y * W + x] = (want[y * W + x] * mv + 255 * (255 - mv)) / 255;
    }
  // Background and text are both grey, so one channel stands for all three.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) ASSERT_EQ(PixelAt(s.get(), x, y)[1], want[y * W + x]) << x << "," << y;
}

TEST_F(Text, BoldHasMoreInkAndTheSameAdvance) {
  for (int smooth = 0; smooth < 2; ++smooth) {
    SCOPED_TRACE(smooth ? "smooth" : "crisp");
    auto draw = [&](Surface* s, const char* t, int weight) {
      if (smooth)
        DrawSmoothText(s, t, 0, 0, 0xFFFFFF, kTextPlain, 14, 28, 0, weight, "");
      else
        DrawText(s, t, 0, 0, 0xFFFFFF, kTextPlain, 14, 28, weight, "");
    };
    OwnedSurface normal(120, 30, 0), bold(120, 30, 0), boldShifted(120, 30, 0);
    draw(normal.get(), "国", 0);
    draw(bold.get(), "国", 700);
    // Sums brightness instead of counting pixels, so that partly covered pixels of the smooth
    // routine weigh by their coverage.
    auto ink = [](Surface* s) {
      int n = 0;
      for (int y = 0; y < s->height; ++y)
        for (int x = 0; x < s->width; ++x) n += PixelAt(s, x, y)[0];
      return n;
    };
    // Bold has to add more than 15 percent: a normal sum of 10000 needs a bold one above 11500.
    EXPECT_GT(ink(bold.get()), ink(normal.get()) * 115 / 100);
    // The same glyph two cells further on when preceded by a full-width space.
    draw(boldShifted.get(), "　国", 700);
    // Forty columns are compared, more than the 28 of the cell, so ink that bold pushes past the
    // cell's right edge has to match too.
    for (int y = 0; y < 28; ++y)
      for (int x = 0; x < 40; ++x) ASSERT_EQ(ReadPixel(boldShifted.get(), x + 28, y), ReadPixel(bold.get(), x, y));
  }
}

TEST_F(Text, NarrowAndTallCellsScaleTheGlyphs) {
  struct Cell {
    int w, h;
  };
  for (Cell c : {Cell{10, 28}, Cell{32, 64}, Cell{32, 100}, Cell{14, 28}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    OwnedSurface s(4 * c.w + 8, c.h + 8, 0);
    DrawText(s.get(), "田", 4, 4, 0xFFFFFF, kTextPlain, c.w, c.h, 0, "");
    // The limits start out crossed. If nothing is drawn they stay so, and the extent checks below
    // fail on a negative size.
    int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x)
        if (ReadPixel(s.get(), x, y) == 0xFFFFFF) {
          minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    // The glyph fills most of its 2W x H cell and stays inside it.
    EXPECT_GE(minX, 4);
    EXPECT_LT(maxX, 4 + 2 * c.w);
    EXPECT_GE(minY, 4);
    EXPECT_LT(maxY, 4 + c.h);
    // For the 10 x 28 cell the glyph must lie in columns 4 to 23, be at least 12 pixels wide and
    // be more than 16 high.
    EXPECT_GE(maxX - minX + 1, 2 * c.w * 6 / 10);
    EXPECT_GT(maxY - minY + 1, c.h * 6 / 10);
  }
}

TEST_F(Text, PixelsOutsideTheSurfaceAreSkipped) {
  // The string takes 6 cells of 14, so it is 84 wide and 28 high, larger than this surface; at
  // each position below it crosses at least two edges.
  OwnedSurface s(30, 20, kBackground);
  for (int smooth = 0; smooth < 2; ++smooth)
    for (auto [x, y] : {std::pair{-20, -10}, std::pair{20, 10}, std::pair{-5, 15}, std::pair{25, -25}}) {
      if (smooth)
        DrawSmoothText(s.get(), "国境AB", x, y, 0xFFFFFF, kTextOutline1Shadow2, 14, 28, 0, 700, "");
      else
        DrawText(s.get(), "国境AB", x, y, 0xFFFFFF, kTextOutline1Shadow2, 14, 28, 700, "");
    }
  EXPECT_LT(CountColour(s.get(), kBackground), 30 * 20);  // something landed inside
}

// The string ends straight after a Shift-JIS lead byte, so there is no second byte to pair it
// with. The picture must equal that of "A" alone, which means the lone byte leaves no ink.
TEST_F(Text, LoneLeadByteAtTheEndIsOneCell) {
  OwnedSurface a(60, 30, 0), b(60, 30, 0);
  DrawText(a.get(), "A\x82", 0, 0, 0xFFFFFF, kTextPlain, 14, 28, 0, "");
  DrawText(b.get(), "A", 0, 0, 0xFFFFFF, kTextPlain, 14, 28, 0, "");
  EXPECT_TRUE(SamePixels(a.get(), b.get()));
}

}  // namespace
