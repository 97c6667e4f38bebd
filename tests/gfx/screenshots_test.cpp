// Screenshots for people to look at: the built-in pictures and a sheet of text
// in every style and size the program draws, written as PNG (through
// ImageMagick) to HARMODAN_TEST_OUTPUT/screenshots/.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gfx/picture.h"
#include "gfx/surface.h"
#include "gfx/text.h"

namespace {

std::string OutputDir() {
  std::string dir = std::string(HARMODAN_TEST_OUTPUT) + "/screenshots";
  ::mkdir(HARMODAN_TEST_OUTPUT, 0755);
  ::mkdir(dir.c_str(), 0755);
  return dir;
}

bool HaveConvert() { return std::system("command -v convert >/dev/null 2>&1") == 0; }

// Writes the surface as NAME.png (and leaves NAME.bmp beside it).
void WritePng(const Surface* s, const std::string& name) {
  std::string bmp = OutputDir() + "/" + name + ".bmp", png = OutputDir() + "/" + name + ".png";
  ASSERT_EQ(SaveBmpFile(s, bmp.c_str()), 1);
  std::string cmd = "convert '" + bmp + "' '" + png + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
}

struct TextSize {
  int width, height;
};

TEST(Screenshots, TextSheet) {
  if (!HaveConvert()) GTEST_SKIP() << "ImageMagick convert is missing";
  const TextSize sizes[] = {{6, 12}, {8, 16}, {10, 20}, {10, 28}, {14, 28}, {12, 24}, {16, 32}, {32, 64}, {32, 100}};
  const uint32_t styles[] = {kTextPlain, kTextOutline1, kTextShadow2, kTextOutline1Shadow2};
  const char* sample = "ハルモダン工房 天下統一 ABCxyz 0123 ｱｲｳ";
  const int width = 1400;
  int height = 10;
  for (const TextSize& t : sizes) height += 2 * (t.height + 12);
  height *= 2;
  Surface s;
  ASSERT_EQ(CreateSurface(&s, width, height, 24), 1);
  // A background with light, dark and mid tones so outlines and smoothing show.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = PixelAt(&s, x, y);
      int band = (x / 350) % 4;
      uint8_t v = band == 0 ? 235 : band == 1 ? 40 : band == 2 ? 128 : static_cast<uint8_t>(80 + y % 100);
      p[0] = static_cast<uint8_t>(v * 3 / 4 + 40), p[1] = v, p[2] = static_cast<uint8_t>(v * 7 / 8);
    }
  int y = 5;
  for (int smooth = 0; smooth < 2; ++smooth) {
    for (const TextSize& t : sizes) {
      for (int bold = 0; bold < 2; ++bold) {
        int x = 5;
        for (uint32_t style : styles) {
          uint32_t colour = style == kTextPlain ? 0x102040 : 0xFFFFFF;
          if (smooth)
            DrawSmoothText(&s, sample, x, y, colour, style, t.width, t.height, 0, bold ? 700 : 0, "");
          else
            DrawText(&s, sample, x, y, colour, style, t.width, t.height, bold ? 700 : 0, "");
          x += 350;
        }
        y += t.height + 12;
      }
    }
  }
  WritePng(&s, "text_sheet");
  DestroySurface(&s);
}

}  // namespace
