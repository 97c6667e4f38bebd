// DrawText and DrawSmoothText: placement of Shift-JIS characters in exact
// cells, the outline and shadow passes, and the two blend rules.
#include "gfx/text.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/surface.h"
#include "platform/font_raster.h"

namespace {

// Weights from 600 up are drawn bold (the program uses 0 and 700).
bool IsBold(int weight) { return weight >= 600; }

struct PlacedGlyph {
  GlyphInk ink;
  int x = 0;  // top-left of the ink relative to the text's origin
  int y = 0;
};

// One character of a Shift-JIS string starting at text[i]: its code and byte
// count. A lead byte followed by the terminating NUL counts as one byte.
int NextCharacter(const uint8_t* text, size_t i, uint16_t* code) {
  uint8_t c = text[i];
  if (IsSjisLeadByte(c) && text[i + 1] != 0) {
    *code = static_cast<uint16_t>((c << 8) | text[i + 1]);
    return 2;
  }
  *code = c;
  return 1;
}

// The glyphs of the string at cells of cellWidth x cellHeight, the pen
// advancing by one cell per byte.
void LayOut(const char* text, int cellWidth, int cellHeight, bool bold, std::vector<PlacedGlyph>* out) {
  out->clear();
  TrimGlyphCache();  // the ink pointers below stay valid until the next trim
  const auto* t = reinterpret_cast<const uint8_t*>(text);
  int pen = 0;
  for (size_t i = 0; t[i] != 0;) {
    uint16_t code;
    int bytes = NextCharacter(t, i, &code);
    GlyphInk ink = RasteriseGlyph(code, cellWidth, cellHeight, bold);
    if (ink.ink != nullptr) out->push_back({ink, pen + ink.left, ink.top});
    pen += bytes * cellWidth;
    i += static_cast<size_t>(bytes);
  }
}

// Sets every ink pixel of the glyphs, placed at (x, y), to the colour.
void Stamp(Surface* s, const std::vector<PlacedGlyph>& glyphs, int x, int y, uint32_t colour) {
  const auto b = static_cast<uint8_t>(colour), g = static_cast<uint8_t>(colour >> 8),
             r = static_cast<uint8_t>(colour >> 16);
  for (const PlacedGlyph& pg : glyphs) {
    int gx = x + pg.x, gy = y + pg.y;
    int r0 = gy < 0 ? -gy : 0, r1 = std::min(pg.ink.height, s->height - gy);
    int c0 = gx < 0 ? -gx : 0, c1 = std::min(pg.ink.width, s->width - gx);
    for (int row = r0; row < r1; ++row) {
      const uint8_t* ink = pg.ink.ink + static_cast<size_t>(row) * pg.ink.width;
      uint8_t* p = PixelAt(s, gx + c0, gy + row);
      for (int col = c0; col < c1; ++col, p += 3) {
        if (ink[col]) p[0] = b, p[1] = g, p[2] = r;
      }
    }
  }
}

struct MaskPixel {
  int x, y;
  uint8_t m;  // 255 = no ink, 0 = full ink
};

}  // namespace

int DrawText(Surface* surface, const char* text, int x, int y, uint32_t colour, uint32_t style, int fontWidth,
             int fontHeight, int weight, const char* face) {
  if (surface == nullptr || surface->pixels == nullptr || text == nullptr || text[0] == 0) return 1;
  static std::vector<PlacedGlyph> glyphs;
  LayOut(text, fontWidth, fontHeight, IsBold(weight), &glyphs);
  if (style >> 24 == 1) {
    int k = static_cast<int>((style >> 8) & 0xFF), sh = static_cast<int>(style & 0xFF);
    for (int dy = 0; dy <= 2 * k; ++dy)
      for (int dx = 0; dx <= 2 * k; ++dx) Stamp(surface, glyphs, x + dx, y + dy, 0x000000);
    for (int i = 1; i <= sh; ++i) Stamp(surface, glyphs, x + 2 * k + i, y + 2 * k + i, 0x000000);
    Stamp(surface, glyphs, x + k, y + k, colour);
  } else {
    Stamp(surface, glyphs, x, y, colour);
  }
  return 1;
}

int DrawSmoothText(Surface* surface, const char* text, int x, int y, uint32_t colour, uint32_t style, int fontWidth,
                   int fontHeight, int escapement, int weight, const char* face) {
  if (surface == nullptr || surface->pixels == nullptr || text == nullptr || text[0] == 0) return 1;
  if (fontWidth <= 0 || fontHeight <= 0) return 1;
  size_t n = std::strlen(text);
  // The large mask is (4 x width x n) x (4 x height) bytes; strings whose mask
  // would pass 64 MB are drawn up to the character where it would.
  const size_t maxBytes = size_t{64} << 20;
  const size_t perByte = static_cast<size_t>(fontWidth) * static_cast<size_t>(fontHeight) * 16;
  if (n * perByte > maxBytes) n = maxBytes / perByte;
  if (n == 0) return 1;
  std::vector<char> cut(text, text + n);
  cut.push_back(0);

  static std::vector<PlacedGlyph> glyphs;
  LayOut(cut.data(), 4 * fontWidth, 4 * fontHeight, IsBold(weight), &glyphs);

  // Step 2: the ink at four times the size, then each pixel of the small mask
  // is the mean of its 4 x 4 block of the large one (white 255, ink 0).
  const int bigW = 4 * fontWidth * static_cast<int>(n), bigH = 4 * fontHeight;
  const int smallW = fontWidth * static_cast<int>(n), smallH = fontHeight;
  static std::vector<uint8_t> big;
  big.assign(static_cast<size_t>(bigW) * bigH, 0);
  for (const PlacedGlyph& pg : glyphs) {
    int r0 = std::max(0, -pg.y), r1 = std::min(pg.ink.height, bigH - pg.y);
    int c0 = std::max(0, -pg.x), c1 = std::min(pg.ink.width, bigW - pg.x);
    for (int row = r0; row < r1; ++row) {
      const uint8_t* ink = pg.ink.ink + static_cast<size_t>(row) * pg.ink.width;
      uint8_t* dst = big.data() + static_cast<size_t>(pg.y + row) * bigW + pg.x;
      for (int col = c0; col < c1; ++col) dst[col] |= ink[col];
    }
  }
  static std::vector<MaskPixel> mask;
  mask.clear();
  for (int sy = 0; sy < smallH; ++sy) {
    const uint8_t* rows[4];
    for (int i = 0; i < 4; ++i) rows[i] = big.data() + static_cast<size_t>(4 * sy + i) * bigW;
    for (int sx = 0; sx < smallW; ++sx) {
      int inked = 0;
      for (int i = 0; i < 4; ++i) {
        const uint8_t* p = rows[i] + 4 * sx;
        inked += (p[0] != 0) + (p[1] != 0) + (p[2] != 0) + (p[3] != 0);
      }
      if (inked == 0) continue;
      // Rounded mean of the 16 mask bytes (255 each where there is no ink).
      auto m = static_cast<uint8_t>((255 * (16 - inked) + 8) / 16);
      mask.push_back({sx, sy, m});
    }
  }

  auto darken = [&](int ox, int oy) {
    for (const MaskPixel& mp : mask) {
      int px = ox + mp.x, py = oy + mp.y;
      if (px < 0 || py < 0 || px >= surface->width || py >= surface->height) continue;
      uint8_t* d = PixelAt(surface, px, py);
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(d[c] * mp.m / 255);
    }
  };
  auto blend = [&](int ox, int oy) {
    const uint8_t col[3] = {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                            static_cast<uint8_t>(colour >> 16)};
    for (const MaskPixel& mp : mask) {
      int px = ox + mp.x, py = oy + mp.y;
      if (px < 0 || py < 0 || px >= surface->width || py >= surface->height) continue;
      uint8_t* d = PixelAt(surface, px, py);
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((d[c] * mp.m + col[c] * (255 - mp.m)) / 255);
    }
  };
  if (style >> 24 == 1) {
    int k = static_cast<int>((style >> 8) & 0xFF), sh = static_cast<int>(style & 0xFF);
    for (int dy = 0; dy <= 2 * k; ++dy)
      for (int dx = 0; dx <= 2 * k; ++dx) darken(x + dx, y + dy);
    // Unlike the crisp shadow, the smooth one steps right from the top row:
    // (2k + 1 + i, i) for i = 0..s.
    for (int i = 0; i <= sh; ++i) darken(x + 2 * k + 1 + i, y + i);
    blend(x + k, y + k);
  } else {
    blend(x, y);
  }
  return 1;
}
