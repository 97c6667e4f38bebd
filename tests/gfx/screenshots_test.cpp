// Screenshots for people to look at: the built-in pictures and a sheet of text
// in every style and size the program draws, written as PNG (through
// ImageMagick) to HARMODAN_TEST_OUTPUT/screenshots/.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gfx/picture.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "resources/built_in.h"
#include "resources/embedded.h"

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

// The first bytes of text that fit in `room` pixels at cell width w, cut at a
// whole character.
std::string Fit(const char* text, int w, int room) {
  std::string out;
  for (size_t i = 0; text[i] != 0;) {
    size_t n = IsSjisLeadByte(static_cast<uint8_t>(text[i])) && text[i + 1] != 0 ? 2 : 1;
    if (static_cast<int>((out.size() + n)) * w > room) break;
    out.append(text + i, n);
    i += n;
  }
  return out;
}

// One sheet per routine: a row per size and weight, a column per style, on
// the skin's own ground (the program draws its texts on dark pictures).
void TextSheet(bool smooth, const char* name) {
  const TextSize sizes[] = {{6, 12}, {8, 16}, {10, 20}, {10, 28}, {14, 28}, {12, 24}, {16, 32}, {32, 64}, {32, 100}};
  const uint32_t styles[] = {kTextPlain, kTextOutline1, kTextShadow2, kTextOutline1Shadow2};
  const char* sample = "天下統一を目指す群雄が兵を挙げた ABCxyz 0123 \\100 ｱｲｳｴｵ";
  const int labelW = 90, column = 330, width = labelW + 4 * column;
  int height = 30;
  for (const TextSize& t : sizes) height += 2 * (t.height + 14);
  Surface s;
  ASSERT_EQ(CreateSurface(&s, width, height, 24), 1);
  Surface skin;
  ASSERT_EQ(CreateSurface(&skin, 800, 650, 24), 1);
  ASSERT_EQ(LoadBitmapResource(&skin, kResourceDefaultSkin), 1);
  for (int y = 0; y < height; y += 85)
    for (int x = 0; x < width; x += 790) Blit(&s, x, y, 790, 85, &skin, 5, 515, kBlitCopy);
  DestroySurface(&skin);
  const char* styleNames[] = {"0 plain", "0x1000100 outline 1", "0x1000002 shadow 2", "0x1000102 outline+shadow"};
  for (int i = 0; i < 4; ++i) DrawText(&s, styleNames[i], labelW + i * column, 6, 0xF1D88E, kTextPlain, 8, 16, 0, "");
  int y = 30;
  for (const TextSize& t : sizes) {
    for (int bold = 0; bold < 2; ++bold) {
      char label[32];
      std::snprintf(label, sizeof label, "%dx%d%s", t.width, t.height, bold ? " bold" : "");
      DrawText(&s, label, 4, y + (t.height - 16) / 2, 0xF1D88E, kTextPlain, 8, 16, 0, "");
      std::string text = Fit(sample, t.width, column - 14);
      for (int i = 0; i < 4; ++i) {
        int x = labelW + i * column;
        if (smooth)
          DrawSmoothText(&s, text.c_str(), x, y, 0xFFFFFF, styles[i], t.width, t.height, 0, bold ? 700 : 0, "");
        else
          DrawText(&s, text.c_str(), x, y, 0xFFFFFF, styles[i], t.width, t.height, bold ? 700 : 0, "");
      }
      y += t.height + 14;
    }
  }
  WritePng(&s, name);
  DestroySurface(&s);
}

TEST(Screenshots, TextSheets) {
  if (!HaveConvert()) GTEST_SKIP() << "ImageMagick convert is missing";
  TextSheet(false, "text_sheet_crisp");
  TextSheet(true, "text_sheet_smooth");
}

// The skin as the game screen uses it: the frame, a map, the information
// panel, buttons (one selected), a slider with its selected plus button, and
// three lines of message text, all placed as the game places them.
TEST(Screenshots, BuiltInPicturesAndTheSkinInUse) {
  if (!HaveConvert()) GTEST_SKIP() << "ImageMagick convert is missing";
  Surface skin, full, screen;
  ASSERT_EQ(CreateSurface(&skin, 800, 650, 24), 1);
  ASSERT_EQ(CreateSurface(&full, 800, 600, 24), 1);
  ASSERT_EQ(CreateSurface(&screen, 800, 600, 24), 1);
  ASSERT_EQ(LoadBitmapResource(&skin, kResourceDefaultSkin), 1);
  WritePng(&skin, "skin");
  ASSERT_EQ(LoadBitmapResource(&full, kResourceTitle), 1);
  WritePng(&full, "title");
  ASSERT_EQ(LoadBitmapResource(&full, kResourceLoading), 1);
  // The loading screen with the progress frame of a version 18+ scenario, half way.
  DrawShape(&full, 299, 289, 501, 311, 0xFFFFFF, kShapeFrame);
  DrawShape(&full, 300, 290, 500, 310, 0x000000, kShapeFill);
  DrawShape(&full, 300, 290, 400, 310, 0x4080FF, kShapeFill);
  WritePng(&full, "loading");

  Blit(&screen, 0, 0, 800, 600, &skin, 0, 0, kBlitCopy);
  // A stand-in map: sea, land and a few country squares with labels.
  DrawShape(&screen, 5, 5, 505, 505, 0x2B5F8A, kShapeFill);
  DrawShape(&screen, 60, 50, 450, 460, 0x6F8F4A, kShapeFill);
  DrawShape(&screen, 120, 120, 380, 380, 0x8FA35A, kShapeFill);
  const int countries[][2] = {{150, 150}, {300, 140}, {220, 260}, {360, 330}, {140, 380}};
  const char* names[] = {"尾張", "美濃", "近江", "山城", "伊勢"};
  for (int i = 0; i < 5; ++i) {
    int x = countries[i][0], y = countries[i][1];
    DrawShape(&screen, x, y, x + 9, y + 9, 0x000000, kShapeFrame);
    DrawShape(&screen, x + 1, y + 1, x + 8, y + 8, i == 0 ? 0xE04030 : 0xF0F0F0, kShapeFill);
    DrawText(&screen, names[i], x - 6, y - 20, 0xFFFFFF, kTextOutline1, 8, 16, 0, "");
  }
  // The information panel: a country's figures in 10 x 20 cells.
  DrawText(&screen, "尾張国", 525, 15, 0xFFFFFF, kTextOutline1Shadow2, 14, 28, 0, "");
  const char* rows[] = {"大名  織田信長", "城主  織田信長", "金    1200", "兵糧  3400",
                        "兵数  2500",     "訓練  80",       "民忠  75"};
  for (int i = 0; i < 7; ++i) DrawText(&screen, rows[i], 530, 60 + 24 * i, 0xFFFFFF, kTextPlain, 10, 20, 0, "");
  DrawText(&screen, "当地は 3ヶ月侵攻不能", 525, 240, 0xFF0000, kTextPlain, 10, 20, 0, "");
  // The choice panel: five buttons, the third selected, and a slider in row 3.
  const char* labels[] = {"内政", "軍事", "外交", "情報", "待機"};
  for (int i = 0; i < 5; ++i) {
    int cx = 515 + 140 * (i % 2), cy = 305 + 50 * (i / 2);
    bool selected = i == 2;
    Blit(&screen, cx, cy, 140, 50, &skin, selected ? 140 : 0, 600, kBlitCopy);
    int bytes = static_cast<int>(std::strlen(labels[i]));
    DrawText(&screen, labels[i], cx + 70 - bytes * 14 / 2, cy + 11, selected ? 0xFF0000 : 0xFFFFFF, kTextOutline1, 14,
             28, 0, "");
  }
  int rowY = 305 + 50 * 3;
  Blit(&screen, 515, rowY, 280, 50, &skin, 280, 600, kBlitCopy);
  Blit(&screen, 705, rowY + 10, 15, 30, &skin, 584, 600, kBlitCopy);  // plus button under the mouse
  Blit(&screen, 600 + 40, rowY + 6, 9, 38, &skin, 560, 600, kBlitCopy);
  DrawText(&screen, "兵数", 520, rowY + 11, 0xFFFFFF, kTextOutline1, 10, 28, 0, "");
  DrawText(&screen, "     400", 709, rowY + 11, 0xFFFFFF, kTextOutline1, 10, 28, 0, "");
  // The message window: three lines of 14 x 28 text.
  const char* lines[] = {"織田信長「天下布武の時は来た。", "　　　　　美濃へ兵を進めるぞ！」",
                         "（2500人の兵が出陣しました）"};
  for (int i = 0; i < 3; ++i) DrawText(&screen, lines[i], 5, 515 + 28 * i, 0xFFFFFF, kTextShadow2, 14, 28, 0, "");
  WritePng(&screen, "skin_in_use");
  // The window icons side by side on grey, and enlarged four times.
  std::string icons;
  for (int size : {48, 32, 24, 16}) {
    std::string name = "window_icon_" + std::to_string(size) + ".png";
    size_t n = 0;
    const unsigned char* png = FindEmbeddedResource(name.c_str(), &n);
    ASSERT_NE(png, nullptr);
    std::string path = OutputDir() + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(png, 1, n, f);
    std::fclose(f);
    icons += " '" + path + "'";
  }
  std::string cmd = "convert" + icons + " -background '#808080' -gravity center -splice 8x8 +append -scale 400% '" +
                    OutputDir() + "/window_icons.png'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  DestroySurface(&skin);
  DestroySurface(&full);
  DestroySurface(&screen);
}

}  // namespace
