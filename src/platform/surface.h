// The pixel record the platform presents and the picture decoder fills: a
// 24-bit surface, its creation and the pixel access every layer shares.
#pragma once

#include <cstdint>

// A bottom-up 24-bit image: the first row in memory is the bottom row, each
// pixel is the bytes blue, green, red, and rows are padded to 4 bytes.
struct Surface {
  uint8_t* pixels = nullptr;
  int32_t stride = 0;         // ((width * bitsPerPixel + 31) / 32) * 4
  int32_t bytesPerPixel = 0;  // (bitsPerPixel + 7) / 8
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
};

// 1 on success; on failure the record is left empty and nothing stays allocated.
// The pixels start zero (black).
int CreateSurface(Surface* surface, int width, int height, int bitsPerPixel);
int DestroySurface(Surface* surface);
// Makes every pixel zero (black) as a new surface's are, and gives the
// memory of the pixels back to the system: it is taken again, page by page,
// as the surface is drawn. For scratch surfaces whose contents are dead.
void BlankSurface(Surface* surface);

// Address of pixel (x, y), y counted from the top. No bounds checks.
inline uint8_t* PixelAt(const Surface* s, int x, int y) {
  return s->pixels + static_cast<intptr_t>(s->height - y - 1) * s->stride + static_cast<intptr_t>(x) * s->bytesPerPixel;
}

// 0xRRGGBB of pixel (x, y).
uint32_t ReadPixel(const Surface* s, int x, int y);

// The transparent colour test: only the upper four bits of each byte count,
// so 0x0FF00F is transparent and 0x10F000 is not.
inline bool IsColourKey(const uint8_t* bgr) { return bgr[0] < 16 && bgr[1] >= 240 && bgr[2] < 16; }
