// PPM previews of surfaces (binary P6, top row first).
#include "tools/demo_scenario/preview.h"

#include <cstdio>

#include "gfx/surface.h"

// Writes a text header, then three bytes per pixel, and returns false if the file cannot be opened
// or closed.
bool WritePreviewPpm(const Surface* s, const char* path) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", s->width, s->height);
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) {
      const uint8_t* p = PixelAt(s, x, y);
      // PPM wants red first, so the stored order is reversed.
      uint8_t rgb[3] = {p[2], p[1], p[0]};
      std::fwrite(rgb, 1, 3, f);
    }
  return std::fclose(f) == 0;
}
