// Pixel rules of surfaces: layout, shapes, the blit combine rules, clipping, fades.
#include "gfx/surface.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// Ties a 24-bit surface to a scope and fills it with one colour, so tests start from known pixels.
// Shape corners are inclusive, hence w - 1 and h - 1.
struct OwnedSurface {
  Surface s;
  OwnedSurface(int w, int h, uint32_t fill = 0) {
    // EXPECT is used because the fatal ASSERT macros cannot be used in a constructor.
    EXPECT_EQ(CreateSurface(&s, w, h, 24), 1);
    DrawShape(&s, 0, 0, w - 1, h - 1, fill, kShapeFill);
  }
  ~OwnedSurface() { DestroySurface(&s); }
  Surface* operator->() { return &s; }
  Surface* get() { return &s; }
};

// Collects the positions of an exact colour. Comparing the whole set catches stray pixels as well
// as missing ones.
std::set<std::pair<int, int>> PixelsOf(Surface* s, uint32_t colour) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x)
      if (ReadPixel(s, x, y) == colour) out.insert({x, y});
  return out;
}

TEST(Surface, LayoutIsBottomUpBgrWithPaddedRows) {
  OwnedSurface s(5, 3);
  EXPECT_EQ(s->stride, 16);  // 15 bytes padded to 16
  EXPECT_EQ(s->bytesPerPixel, 3);
  // Equal corners draw a single pixel. It lands at byte 2 * 16 + 1 * 3 = 35: two rows of 16 bytes
  // lie below the top row, and one pixel of 3 bytes precedes it.
  DrawShape(s.get(), 1, 0, 1, 0, 0x123456, kShapeFill);
  // Top row (y = 0) is the last row in memory.
  const uint8_t* p = s->pixels + 2 * 16 + 3;
  EXPECT_EQ(p[0], 0x56);
  EXPECT_EQ(p[1], 0x34);
  EXPECT_EQ(p[2], 0x12);
  EXPECT_EQ(ReadPixel(s.get(), 1, 0), 0x123456u);
}

// Null pixels after a refusal show that no buffer is attached to the surface.
TEST(Surface, CreateRefusesBadSizesAndLeavesNothing) {
  Surface s;
  EXPECT_EQ(CreateSurface(&s, 0, 10, 24), 0);
  EXPECT_EQ(s.pixels, nullptr);
  EXPECT_EQ(CreateSurface(&s, 10, -1, 24), 0);
  EXPECT_EQ(s.pixels, nullptr);
}

TEST(Surface, BlankingMakesEveryByteZeroAndGivesTheWholePagesBack) {
  for (auto [w, h] : {std::pair{5, 3}, std::pair{333, 97}, std::pair{500, 500}}) {
    OwnedSurface s(w, h, 0xFFFFFF);
    BlankSurface(s.get());
    const size_t bytes = static_cast<size_t>(s->stride) * static_cast<size_t>(h);
    size_t nonZero = 0;
    for (size_t i = 0; i < bytes; ++i) nonZero += s->pixels[i] != 0;
    EXPECT_EQ(nonZero, 0u) << w << "x" << h;
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    if (bytes >= 3 * page) {
      // The pages wholly inside the pixels are no longer resident.
      const uintptr_t start = reinterpret_cast<uintptr_t>(s->pixels);
      std::vector<unsigned char> resident(bytes / page + 2);
      void* first = reinterpret_cast<void*>((start + page - 1) / page * page);
      const size_t whole = (start + bytes) / page * page - reinterpret_cast<uintptr_t>(first);
      BlankSurface(s.get());  // reading them above mapped them again
      ASSERT_EQ(mincore(first, whole, resident.data()), 0);
      size_t stillResident = 0;
      for (size_t i = 0; i < whole / page; ++i) stillResident += resident[i] & 1;
      EXPECT_EQ(stillResident, 0u) << w << "x" << h;
    }
    DrawShape(s.get(), 2, 1, 2, 1, 0x123456, kShapeFill);  // drawn on as before
    EXPECT_EQ(ReadPixel(s.get(), 2, 1), 0x123456u);
    EXPECT_EQ(ReadPixel(s.get(), 1, 1), 0u);
  }
}

// A full-size picture's surface (4 MiB and more) lies in a mapping of its
// own: zero, aligned to a cache line, ended by a page with no access (a
// stray read past the last row faults instead of reading on), blanked like
// the others, and given back whole when destroyed.
TEST(Surface, LargeSurfacesEndAtAGuardPageAndAreGivenBack) {
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  for (auto [w, h] : {std::pair{1600, 1200}, std::pair{1399, 1001}}) {
    Surface s;
    ASSERT_EQ(CreateSurface(&s, w, h, 24), 1);
    const size_t bytes = static_cast<size_t>(s.stride) * static_cast<size_t>(h);
    ASSERT_GE(bytes, size_t{4} << 20);
    const uintptr_t start = reinterpret_cast<uintptr_t>(s.pixels), end = start + bytes;
    EXPECT_EQ(start % 64, 0u);
    size_t nonZero = 0;
    for (size_t i = 0; i < bytes; i += 4093) nonZero += s.pixels[i] != 0;
    EXPECT_EQ(nonZero + s.pixels[bytes - 1], 0u);
    DrawShape(&s, 0, 0, w - 1, h - 1, 0xFFFFFF, kShapeFill);
    EXPECT_EQ(ReadPixel(&s, w - 1, 0), 0xFFFFFFu);  // the last bytes in memory
    const uintptr_t guard = (end + page - 1) / page * page;
    EXPECT_LT(guard - end, 64u);
    EXPECT_DEATH(
        {
          volatile const uint8_t* past = reinterpret_cast<const uint8_t*>(guard);
          (void)*past;
        },
        "");
    BlankSurface(&s);
    EXPECT_EQ(ReadPixel(&s, w - 1, 0) + ReadPixel(&s, 0, h - 1) + ReadPixel(&s, w / 2, h / 2), 0u);
    uint8_t* pixels = s.pixels;
    EXPECT_EQ(DestroySurface(&s), 1);
    EXPECT_EQ(s.pixels, nullptr);
    unsigned char resident = 0;
    void* firstPage = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(pixels) / page * page);
    EXPECT_EQ(mincore(firstPage, page, &resident), -1) << "the mapping is gone";
  }
}

TEST(DrawShapeLine, FlatSteepAndDiagonalRuns) {
  {
    OwnedSurface s(30, 12);
    DrawShape(s.get(), 9, 0, 0, 0, 0xFFFFFF, kShapeLine);  // endpoints given right to left
    std::set<std::pair<int, int>> want;
    for (int x = 0; x <= 9; ++x) want.insert({x, 0});
    EXPECT_EQ(PixelsOf(s.get(), 0xFFFFFF), want);
  }
  {
    OwnedSurface s(30, 12);
    DrawShape(s.get(), 0, 0, 0, 9, 0xFFFFFF, kShapeLine);
    std::set<std::pair<int, int>> want;
    for (int y = 0; y <= 9; ++y) want.insert({0, y});
    EXPECT_EQ(PixelsOf(s.get(), 0xFFFFFF), want);
  }
  {
    OwnedSurface s(30, 12);
    // Counting both ends, the line is 20 columns wide and 10 rows high, so a row gets a run of
    // exactly two pixels: row r holds columns 2r and 2r + 1.
    DrawShape(s.get(), 0, 0, 19, 9, 0xFFFFFF, kShapeLine);
    std::set<std::pair<int, int>> want;
    for (int r = 0; r < 10; ++r) want.insert({{2 * r, r}, {2 * r + 1, r}});
    EXPECT_EQ(PixelsOf(s.get(), 0xFFFFFF), want);
  }
  {
    // Rising line (y1 > y2): rows go upward from the left end point.
    OwnedSurface s(30, 12);
    DrawShape(s.get(), 0, 9, 3, 0, 0xFFFFFF, kShapeLine);
    auto got = PixelsOf(s.get(), 0xFFFFFF);
    EXPECT_EQ(got.size(), 10u);  // dx 4 < dy 10: one pixel per row
    EXPECT_TRUE(got.count({0, 9}));
    EXPECT_TRUE(got.count({3, 0}));
  }
}

// The line has 20 points from -5 to 14, and the ones at 0..9 are visible. Clipping must not shift
// the slope, so they stay on the diagonal.
TEST(DrawShapeLine, PixelsOutsideAreSkipped) {
  OwnedSurface s(10, 10);
  DrawShape(s.get(), -5, -5, 14, 14, 0xFFFFFF, kShapeLine);
  auto got = PixelsOf(s.get(), 0xFFFFFF);
  EXPECT_EQ(got.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(got.count({i, i}));
}

TEST(DrawShape, FrameWithOneRowAndFillAndTints) {
  OwnedSurface s(10, 10);
  // With top and bottom on the same row the frame collapses to columns 2..6, five pixels.
  DrawShape(s.get(), 2, 3, 6, 3, 0xFFFFFF, kShapeFrame);
  EXPECT_EQ(PixelsOf(s.get(), 0xFFFFFF).size(), 5u);

  OwnedSurface f(10, 10);
  DrawShape(f.get(), 1, 1, 4, 3, 0xFFFFFF, kShapeFrame);
  auto frame = PixelsOf(f.get(), 0xFFFFFF);
  EXPECT_EQ(frame.size(), 4u + 4u + 2u);  // two full rows of 4, two sides on the middle row
  EXPECT_FALSE(frame.count({2, 2}));

  OwnedSurface t(4, 4, 0x818181);
  DrawShape(t.get(), 0, 0, 3, 3, 0x030303, kShapeHalfTint);
  EXPECT_EQ(ReadPixel(t.get(), 0, 0), 0x414141u);  // 129/2 + 3/2 = 64 + 1
  // Touches one pixel, so (1, 1) keeps the half-tint colour for the check after the unknown shape.
  // Per channel: 0x41 + 0xF0 is capped at 0xFF, 0x41 + 0 stays, 0x41 + 0x10 is 0x51.
  DrawShape(t.get(), 0, 0, 0, 0, 0xF00010, kShapeAddTint);
  EXPECT_EQ(ReadPixel(t.get(), 0, 0), 0xFF4151u);  // red saturates
  DrawShape(t.get(), 0, 0, 3, 3, 0xFFFFFF, 7);     // unknown shape draws nothing
  EXPECT_EQ(ReadPixel(t.get(), 1, 1), 0x414141u);
}

struct BlitCase {
  const char* name;
  // A plain int, so that a value outside the named operations can be passed too.
  int op;
  uint32_t dst, src, want;
};

class BlitRule : public ::testing::TestWithParam<BlitCase> {};

TEST_P(BlitRule, CombinesOnePixel) {
  const BlitCase& c = GetParam();
  OwnedSurface d(2, 2, c.dst), s(2, 2, c.src);
  Blit(d.get(), 0, 0, 2, 2, s.get(), 0, 0, c.op);
  EXPECT_EQ(ReadPixel(d.get(), 1, 1), c.want) << c.name;
}

// The darken cases follow dst + src - 255, floored at 0: 128 + 128 - 255 = 1. Lighten adds and
// caps: 0x80 + 0x90 becomes 0xFF. In the luma blends white over black ends at 0xBF, which is 255 -
// 64. The two keyed copies sit at the edge of the key: red 0x0F is still skipped, while 0x10 is
// copied.
INSTANTIATE_TEST_SUITE_P(
    Rules, BlitRule,
    ::testing::Values(BlitCase{"copy", kBlitCopy, 0x000000, 0x123456, 0x123456},
                      BlitCase{"keyed copy, opaque", kBlitKeyedCopy, 0x000000, 0x10F000, 0x10F000},
                      BlitCase{"keyed copy, key 0x0FF00F", kBlitKeyedCopy, 0x445566, 0x0FF00F, 0x445566},
                      BlitCase{"darken by white", kBlitDarken, 0x808080, 0xFFFFFF, 0x808080},
                      BlitCase{"darken grey by grey", kBlitDarken, 0x808080, 0x808080, 0x010101},
                      BlitCase{"darken by black", kBlitDarken, 0xFFFFFF, 0x000000, 0x000000},
                      BlitCase{"lighten saturates", kBlitLighten, 0x80F010, 0x902010, 0xFFFF20},
                      BlitCase{"luma white over black", kBlitLumaBlend, 0x000000, 0xFFFFFF, 0xBFBFBF},
                      BlitCase{"luma below 64 leaves", kBlitLumaBlend, 0x204060, 0x3F3F3F, 0x204060},
                      BlitCase{"keyed luma, key", kBlitKeyedLumaBlend, 0x204060, 0x00FF00, 0x204060},
                      BlitCase{"keyed luma, white", kBlitKeyedLumaBlend, 0x000000, 0xFFFFFF, 0xBFBFBF},
                      BlitCase{"unknown op copies nothing", 2, 0x111111, 0xFFFFFF, 0x111111}));

TEST(Blit, ClipsNegativeXByAdvancingTheSource) {
  OwnedSurface d(100, 4), s(100, 4);
  // Column x gets colour x, so a pixel read from the target names its source column.
  for (int x = 0; x < 100; ++x) DrawShape(s.get(), x, 0, x, 3, static_cast<uint32_t>(x), kShapeFill);
  Blit(d.get(), -10, 0, 50, 4, s.get(), 5, 0, kBlitCopy);
  // 40 columns land at 0..39, taken from source 15..54.
  EXPECT_EQ(ReadPixel(d.get(), 0, 2), 15u);
  EXPECT_EQ(ReadPixel(d.get(), 39, 2), 54u);
  EXPECT_EQ(ReadPixel(d.get(), 40, 2), 0u);
}

TEST(Blit, ClipsAtTheRightAndBottomAndNegativeY) {
  OwnedSurface d(10, 10), s(10, 10, 0xFFFFFF);
  // The three rows above the surface are dropped along with source rows 0..2, and 7 of the 10
  // columns fall off the right edge.
  Blit(d.get(), 7, -3, 10, 10, s.get(), 0, 0, kBlitCopy);
  auto got = PixelsOf(d.get(), 0xFFFFFF);
  EXPECT_EQ(got.size(), 3u * 7u);                        // columns 7..9, rows 0..6
  Blit(d.get(), 10, 0, 5, 5, s.get(), 0, 0, kBlitCopy);  // entirely right of the surface
  EXPECT_EQ(PixelsOf(d.get(), 0xFFFFFF).size(), 21u);
}

// The level is subtracted from every channel and the result stops at 0: 8 - 8 = 0, 9 - 8 = 1, 0xFF
// - 8 = 0xF7. Level 0 is a plain copy.
TEST(BlitDarkened, TableSubtractsTheLevel) {
  OwnedSurface d(3, 1), s(3, 1);
  DrawShape(s.get(), 0, 0, 0, 0, 0x080808, kShapeFill);
  DrawShape(s.get(), 1, 0, 1, 0, 0x090909, kShapeFill);
  DrawShape(s.get(), 2, 0, 2, 0, 0xFF00FF, kShapeFill);
  BlitDarkened(d.get(), 0, 0, 3, 1, s.get(), 0, 0, 8);
  EXPECT_EQ(ReadPixel(d.get(), 0, 0), 0x000000u);
  EXPECT_EQ(ReadPixel(d.get(), 1, 0), 0x010101u);
  EXPECT_EQ(ReadPixel(d.get(), 2, 0), 0xF700F7u);
  BlitDarkened(d.get(), 0, 0, 3, 1, s.get(), 0, 0, 0);
  EXPECT_EQ(ReadPixel(d.get(), 2, 0), 0xFF00FFu);
  // A level above 255 must give black. Cut to a byte, 300 would become 44 and leave 255 - 44 =
  // 211.
  BlitDarkened(d.get(), 0, 0, 3, 1, s.get(), 0, 0, 300);
  EXPECT_EQ(ReadPixel(d.get(), 2, 0), 0x000000u);
}

// A fade onto its own source one row up: every row is the blend of the row
// below as it was, since the rows are done from the top down in this case.
TEST(CrossFade, OntoItsOwnSourceOffsetByARowReadsTheRowsBeforeTheyChange) {
  OwnedSurface s(7, 5), b(7, 5, 0x000000), before(7, 5);
  for (int y = 0; y < 5; ++y) DrawShape(s.get(), 0, y, 6, y, 0x102030u * static_cast<uint32_t>(y + 1), kShapeFill);
  Blit(before.get(), 0, 0, 7, 5, s.get(), 0, 0, kBlitCopy);
  CrossFade(s.get(), 1, 0, 5, 4, s.get(), 1, 1, b.get(), 1, 0, 51, 0);
  for (int y = 0; y < 4; ++y)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(PixelAt(s.get(), 3, y)[c], PixelAt(before.get(), 3, y + 1)[c] * 204 / 255) << "row " << y;
  EXPECT_EQ(ReadPixel(s.get(), 0, 0), ReadPixel(before.get(), 0, 0));  // outside the area
}

// The last argument selects the mode: 0 blends everything, 1 skips pixels where source B is the
// key green, and 2 draws nothing. The green pixel in B and the marker colour in the target tell
// these apart.
TEST(CrossFade, BlendsAndHonoursTheKeyOfSourceB) {
  OwnedSurface d(2, 1), a(2, 1, 0x000000), b(2, 1, 0xFFFFFF);
  DrawShape(b.get(), 1, 0, 1, 0, 0x00FF00, kShapeFill);
  DrawShape(d.get(), 0, 0, 1, 0, 0x123456, kShapeFill);
  CrossFade(d.get(), 0, 0, 2, 1, a.get(), 0, 0, b.get(), 0, 0, 128, 1);
  EXPECT_EQ(ReadPixel(d.get(), 0, 0), 0x808080u);  // 255 * 128 / 255
  EXPECT_EQ(ReadPixel(d.get(), 1, 0), 0x123456u);  // keyed pixel left
  CrossFade(d.get(), 0, 0, 2, 1, a.get(), 0, 0, b.get(), 0, 0, 128, 0);
  EXPECT_EQ(ReadPixel(d.get(), 1, 0), 0x008000u);
  // Drawing at alpha 0 would copy source A, which is black, so the surviving 0x008000 shows that
  // nothing was written.
  CrossFade(d.get(), 0, 0, 2, 1, a.get(), 0, 0, b.get(), 0, 0, 0, 2);  // keyed 2 does nothing
  EXPECT_EQ(ReadPixel(d.get(), 1, 0), 0x008000u);
}

}  // namespace

namespace {

// The wide paths (whole rows at a time) must give exactly the per-pixel formulas.
TEST(SurfaceFormulas, WideRowsMatchThePerPixelRules) {
  OwnedSurface a(97, 5), b(97, 5), d(97, 5), src(256, 1);
  uint32_t seed = 12345;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 24; };
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 97; ++x) {
      uint8_t* pa = PixelAt(a.get(), x, y);
      uint8_t* pb = PixelAt(b.get(), x, y);
      for (int c = 0; c < 3; ++c) {
        pa[c] = static_cast<uint8_t>(next());
        pb[c] = static_cast<uint8_t>(next());
        if (x < 4) pa[c] = x & 1 ? 255 : 0, pb[c] = x & 2 ? 255 : 0;  // the extremes
      }
    }
  for (uint32_t alpha = 0; alpha <= 255; ++alpha) {
    CrossFade(d.get(), 0, 0, 97, 5, a.get(), 0, 0, b.get(), 0, 0, alpha, 0);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 97; ++x)
        for (int c = 0; c < 3; ++c) {
          uint32_t want = (PixelAt(a.get(), x, y)[c] * (255 - alpha) + PixelAt(b.get(), x, y)[c] * alpha) / 255;
          ASSERT_EQ(PixelAt(d.get(), x, y)[c], want) << "alpha " << alpha << " at " << x << "," << y;
        }
  }
  // Unpadded rows (width 100: 300 bytes) are blended as one block; a band of
  // rows 1..3 must leave rows 0 and 4 alone.
  OwnedSurface wa(100, 5), wb(100, 5), wd(100, 5, 0x123456);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 100; ++x) {
      DrawShape(wa.get(), x, y, x, y, next() * 0x010203u & 0xFFFFFF, kShapeFill);
      DrawShape(wb.get(), x, y, x, y, next() * 0x030201u & 0xFFFFFF, kShapeFill);
    }
  CrossFade(wd.get(), 0, 1, 100, 3, wa.get(), 0, 1, wb.get(), 0, 1, 99, 0);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 100; ++x)
      for (int c = 0; c < 3; ++c) {
        uint32_t want = (y == 0 || y == 4) ? PixelAt(wd.get(), 0, 0)[c]
                                           : (PixelAt(wa.get(), x, y)[c] * 156 + PixelAt(wb.get(), x, y)[c] * 99) / 255;
        ASSERT_EQ(PixelAt(wd.get(), x, y)[c], want) << x << "," << y;
      }
  // Rows whose length is no multiple of the vector width, at an offset (as
  // staging fades into the map area), also in place: the destination is
  // source A, so no byte may be blended twice.
  OwnedSurface ia(60, 4), ib(60, 4), before(60, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 60; ++x) {
      DrawShape(ia.get(), x, y, x, y, next() * 0x010305u & 0xFFFFFF, kShapeFill);
      DrawShape(ib.get(), x, y, x, y, next() * 0x050301u & 0xFFFFFF, kShapeFill);
    }
  Blit(before.get(), 0, 0, 60, 4, ia.get(), 0, 0, kBlitCopy);
  CrossFade(ia.get(), 3, 1, 45, 2, ia.get(), 3, 1, ib.get(), 3, 1, 200, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 60; ++x)
      for (int c = 0; c < 3; ++c) {
        uint32_t old = PixelAt(before.get(), x, y)[c];
        bool inside = x >= 3 && x < 48 && y >= 1 && y < 3;
        uint32_t want = inside ? (old * 55 + PixelAt(ib.get(), x, y)[c] * 200) / 255 : old;
        ASSERT_EQ(PixelAt(ia.get(), x, y)[c], want) << "in place at " << x << "," << y;
      }
  for (int x = 0; x < 256; ++x) DrawShape(src.get(), x, 0, x, 0, static_cast<uint32_t>(x) * 0x010101u, kShapeFill);
  OwnedSurface dark(256, 1);
  for (uint32_t level : {1u, 8u, 100u, 254u, 255u}) {
    BlitDarkened(dark.get(), 0, 0, 256, 1, src.get(), 0, 0, level);
    for (uint32_t i = 0; i < 256; ++i)
      ASSERT_EQ(PixelAt(dark.get(), static_cast<int>(i), 0)[1], i > level ? i - level : 0) << level;
  }
}

}  // namespace
