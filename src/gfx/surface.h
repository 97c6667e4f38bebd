// Off-screen 24-bit surfaces, the pixel operations on them, and the two
// presents that make BackSurface visible.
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

enum ShapeKind : int { kShapeLine = 0, kShapeFrame = 1, kShapeFill = 2, kShapeHalfTint = 3, kShapeAddTint = 4 };

enum BlitOp : int {
  kBlitCopy = 0,
  kBlitKeyedCopy = 1,
  kBlitDarken = 16,
  kBlitLighten = 17,
  kBlitLumaBlend = 32,
  kBlitKeyedLumaBlend = 33,
};

// The program-wide surfaces, created at start-up and destroyed at shutdown.
extern Surface BackSurface;   // 800x600, the composed screen
extern Surface SkinSurface;   // 800x650, the skin (frame above, widget parts in the lower 50 rows)
extern Surface MapSurface;    // 500x500, the scenario's map picture
extern Surface WorkSurfaceA;  // 500x500 staging images for event effects
extern Surface WorkSurfaceB;
extern Surface WorkSurfaceC;

// 1 on success; on failure the record is left empty and nothing stays allocated.
// The pixels start zero (black).
int CreateSurface(Surface* surface, int width, int height, int bitsPerPixel);
int DestroySurface(Surface* surface);

// Address of pixel (x, y), y counted from the top. No bounds checks.
inline uint8_t* PixelAt(const Surface* s, int x, int y) {
  return s->pixels + static_cast<intptr_t>(s->height - y - 1) * s->stride + static_cast<intptr_t>(x) * s->bytesPerPixel;
}

// 0xRRGGBB of pixel (x, y).
uint32_t ReadPixel(const Surface* s, int x, int y);

// The transparent colour test: only the upper four bits of each byte count,
// so 0x0FF00F is transparent and 0x10F000 is not.
inline bool IsColourKey(const uint8_t* bgr) { return bgr[0] < 16 && bgr[1] >= 240 && bgr[2] < 16; }

int DrawShape(Surface* s, int x1, int y1, int x2, int y2, uint32_t colour, int shape);
int Blit(Surface* dst, int x, int y, int width, int height, const Surface* src, int srcX, int srcY, int op);
int BlitDarkened(Surface* dst, int x, int y, int width, int height, const Surface* src, int srcX, int srcY,
                 uint32_t level);
int CrossFade(Surface* dst, int x, int y, int width, int height, const Surface* a, int ax, int ay, const Surface* b,
              int bx, int by, uint32_t alpha, int keyed);

// Make BackSurface (whole, or the inclusive rectangle) visible in the window.
int PresentAll();
int PresentRect(int x1, int y1, int x2, int y2);
