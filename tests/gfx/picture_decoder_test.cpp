// The picture decoder on BMP and JPEG files that ImageMagick writes at test
// time, on hand-made RLE streams, and on damaged input.
#include "platform/picture_decoder.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fixtures.h"

namespace {

using gfxtest::Convert;
using gfxtest::MaxDifference;
using gfxtest::OwnedSurface;
using gfxtest::ReadFile;
using gfxtest::TempDir;

struct Variant {
  const char* name;
  const char* options;  // ImageMagick options and output format
  int bitsPerPixel;     // expected in the written BMP header (0: a JPEG)
  uint32_t compression;
  int tolerance;  // against ImageMagick's own reading of the same file
};

const Variant kVariants[] = {
    {"1-bit", "-monochrome BMP3:", 1, 0, 0},
    {"4-bit", "-colors 16 -type Palette -compress None BMP3:", 4, 0, 0},
    {"8-bit", "-colors 200 -type Palette -compress None BMP3:", 8, 0, 0},
    {"8-bit RLE", "-colors 200 -type Palette -compress RLE BMP3:", 8, 1, 0},
    {"16-bit 565 bit fields", "-define bmp:subtype=RGB565 BMP:", 16, 3, 0},
    {"16-bit 555 bit fields", "-define bmp:subtype=RGB555 BMP:", 16, 3, 0},
    {"24-bit", "BMP3:", 24, 0, 0},
    {"24-bit long header", "BMP:", 24, 0, 0},
    {"32-bit with alpha", "-alpha set -channel A -evaluate set 50% +channel BMP:", 32, 3, 0},
    {"baseline JPEG", "-quality 92 JPEG:", 0, 0, 2},
    {"progressive JPEG", "-interlace Plane -quality 92 JPEG:", 0, 0, 2},
    {"grey JPEG", "-colorspace Gray -quality 92 JPEG:", 0, 0, 2},
    {"grey progressive JPEG", "-colorspace Gray -interlace Plane JPEG:", 0, 0, 2},
    {"CMYK JPEG", "-colorspace CMYK -quality 95 JPEG:", 0, 0, 3},
};

TEST(PictureDecoder, ReadsEveryVariantAsImageMagickDoes) {
  if (!gfxtest::HaveConvert()) GTEST_SKIP() << "ImageMagick convert is missing";
  TempDir dir("decoder");
  std::string source = dir / "source.ppm";
  gfxtest::WritePatternPpm(source, 37, 23);  // odd width: every row has fill bytes
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    std::string file = dir / "picture";
    ASSERT_TRUE(Convert("'" + source + "' " + v.options + "'" + file + "'"));
    std::vector<uint8_t> bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 54u);
    if (v.bitsPerPixel != 0) {
      // The variant really is the one meant.
      ASSERT_EQ(bytes[28] | (bytes[29] << 8), v.bitsPerPixel);
      ASSERT_EQ(bytes[30], v.compression);
    }
    OwnedSurface s;
    ASSERT_EQ(DecodePicture(bytes.data(), bytes.size(), s.get()), 1);
    EXPECT_EQ(s->width, 37);
    EXPECT_EQ(s->height, 23);
    EXPECT_LE(MaxDifference(s.get(), gfxtest::ReferenceRgb(dir, file)), v.tolerance);
  }
}

// A BMP of w x h with the given info header fields and data, built by hand.
std::vector<uint8_t> MakeBmp(int32_t w, int32_t h, int bpp, uint32_t compression, const std::vector<uint32_t>& palette,
                             const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> b(54, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B', b[1] = 'M';
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = static_cast<uint8_t>(bpp);
  put32(30, compression);
  put32(46, static_cast<uint32_t>(palette.size()));
  for (uint32_t c : palette) {
    b.push_back(static_cast<uint8_t>(c)), b.push_back(static_cast<uint8_t>(c >> 8));
    b.push_back(static_cast<uint8_t>(c >> 16)), b.push_back(0);
  }
  put32(10, static_cast<uint32_t>(b.size()));
  b.insert(b.end(), pixels.begin(), pixels.end());
  put32(2, static_cast<uint32_t>(b.size()));
  return b;
}

TEST(PictureDecoder, Rle4WithRunsAbsoluteBlocksAndDelta) {
  // 6 x 3, palette 0 black, 1 red, 2 green, 3 blue. Bottom row first.
  const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  const std::vector<uint8_t> rle = {
      5, 0x12,              // bottom row: 1 2 1 2 1
      0, 0,                 // end of line (x = 5 left black)
      0, 3,    0x31, 0x20,  // middle row: absolute 3 1 2, padded to a word
      0, 2,    2,    1,     // delta: right 2, up 1 -> top row, x = 5
      1, 0x30,              // one pixel 3 at (5, top)
      0, 1,                 // end of bitmap
  };
  auto bmp = MakeBmp(6, 3, 4, 2, palette, rle);
  OwnedSurface s;
  ASSERT_EQ(DecodePicture(bmp.data(), bmp.size(), s.get()), 1);
  const uint32_t expected[3][6] = {
      {0, 0, 0, 0, 0, 0x0000FF},
      {0x0000FF, 0xFF0000, 0x00FF00, 0, 0, 0},
      {0xFF0000, 0x00FF00, 0xFF0000, 0x00FF00, 0xFF0000, 0},
  };
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(ReadPixel(s.get(), x, y), expected[y][x]) << x << "," << y;
}

TEST(PictureDecoder, Rle8RunsPastTheRowAndPaletteIndicesOutOfRangeStayInside) {
  const std::vector<uint32_t> palette = {0x000000, 0x123456};
  // A run of 200 on a 4-wide picture, an index (9) beyond the palette, a
  // delta far outside the picture, and no end-of-bitmap mark.
  const std::vector<uint8_t> rle = {200, 1, 0, 0, 2, 9, 0, 2, 250, 250, 3, 1};
  auto bmp = MakeBmp(4, 2, 8, 1, palette, rle);
  OwnedSurface s;
  ASSERT_EQ(DecodePicture(bmp.data(), bmp.size(), s.get()), 1);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(ReadPixel(s.get(), x, 1), 0x123456u);
  EXPECT_EQ(ReadPixel(s.get(), 0, 0), 0u);
}

TEST(PictureDecoder, TopDownRowsComeFirst) {
  // 2 x 2, 24-bit, negative height: the first row in the file is the top.
  std::vector<uint8_t> rows = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0, 0};
  auto bmp = MakeBmp(2, -2, 24, 0, {}, rows);
  OwnedSurface s;
  ASSERT_EQ(DecodePicture(bmp.data(), bmp.size(), s.get()), 1);
  EXPECT_EQ(ReadPixel(s.get(), 0, 0), 0x030201u);
  EXPECT_EQ(ReadPixel(s.get(), 1, 1), 0x0C0B0Au);
}

TEST(PictureDecoder, DamagedFilesAreRefused) {
  if (!gfxtest::HaveConvert()) GTEST_SKIP() << "ImageMagick convert is missing";
  TempDir dir("damaged");
  std::string source = dir / "source.ppm";
  gfxtest::WritePatternPpm(source, 64, 48);
  ASSERT_TRUE(Convert("'" + source + "' -quality 90 '" + (dir / "p.jpg") + "'"));
  ASSERT_TRUE(Convert("'" + source + "' -interlace Plane '" + (dir / "q.jpg") + "'"));
  ASSERT_TRUE(Convert("'" + source + "' BMP3:'" + (dir / "p.bmp") + "'"));
  std::vector<uint8_t> jpeg = ReadFile(dir / "p.jpg"), progressive = ReadFile(dir / "q.jpg"),
                       bmp = ReadFile(dir / "p.bmp");
  struct Case {
    const char* what;
    std::vector<uint8_t> data;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"JPEG cut in half", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
      {"progressive JPEG cut short", std::vector<uint8_t>(progressive.begin(), progressive.end() - 40)},
      {"JPEG header only", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20)},
      {"BMP missing its last rows", std::vector<uint8_t>(bmp.begin(), bmp.end() - 200)},
      {"BMP header only", std::vector<uint8_t>(bmp.begin(), bmp.begin() + 30)},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
  };
  auto hugeBmp = bmp;
  hugeBmp[18] = 0xFF, hugeBmp[19] = 0xFF, hugeBmp[20] = 0x00, hugeBmp[21] = 0x01;  // 16777215 wide
  cases.push_back({"BMP of absurd width", hugeBmp});
  auto badDepth = bmp;
  badDepth[28] = 7;
  cases.push_back({"BMP of 7 bits", badDepth});
  auto badJpegMarker = jpeg;
  for (size_t i = 200; i < badJpegMarker.size() && i < 260; ++i) badJpegMarker[i] = 0xFF;
  cases.push_back({"JPEG with a run of marker bytes", badJpegMarker});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface s;
    int result = DecodePicture(c.data.empty() ? nullptr : c.data.data(), c.data.size(), &s);
    if (std::strcmp(c.what, "JPEG with a run of marker bytes") == 0) {
      // libjpeg may resynchronise on this one; either way nothing is left behind.
      if (result == 1) DestroySurface(&s);
      continue;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(s.pixels, nullptr);
  }
}

}  // namespace
