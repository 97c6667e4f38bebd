// Crisp text in the default face and weight, for the widgets and the map.
#pragma once

#include <cstdint>

struct Surface;

#if __has_include("gfx/text.h")
#include "gfx/text.h"
inline int DrawTextAt(Surface* s, const char* text, int x, int y, uint32_t colour, uint32_t style, int w, int h) {
  return DrawText(s, text, x, y, colour, style, w, h, 0, "");
}
#else
// The glyph renderer is not part of this build yet: text is laid out but not drawn.
inline int DrawTextAt(Surface*, const char*, int, int, uint32_t, uint32_t, int, int) { return 1; }
#endif
