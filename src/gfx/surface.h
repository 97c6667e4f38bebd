// Off-screen 24-bit surfaces, the pixel operations on them, and the two
// presents that make BackSurface visible.
#pragma once

#include <cstdint>

#include "platform/surface.h"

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

int DrawShape(Surface* s, int x1, int y1, int x2, int y2, uint32_t colour, int shape);
int Blit(Surface* dst, int x, int y, int width, int height, const Surface* src, int srcX, int srcY, int op);
int BlitDarkened(Surface* dst, int x, int y, int width, int height, const Surface* src, int srcX, int srcY,
                 uint32_t level);
int CrossFade(Surface* dst, int x, int y, int width, int height, const Surface* a, int ax, int ay, const Surface* b,
              int bx, int by, uint32_t alpha, int keyed);

// Make BackSurface (whole, or the inclusive rectangle) visible in the window.
int PresentAll();
int PresentRect(int x1, int y1, int x2, int y2);
