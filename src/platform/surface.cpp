// Creation and pixel access of surfaces.
#include "platform/surface.h"

#include <cstdlib>
#include <cstring>

int CreateSurface(Surface* surface, int width, int height, int bitsPerPixel) {
  *surface = Surface{};
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768 || bitsPerPixel != 24) return 0;
  int32_t stride = ((width * bitsPerPixel + 31) / 32) * 4;
  auto* pixels = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(stride) * static_cast<size_t>(height), 1));
  if (pixels == nullptr) return 0;
  surface->pixels = pixels;
  surface->stride = stride;
  surface->bytesPerPixel = (bitsPerPixel + 7) / 8;
  surface->width = width;
  surface->height = height;
  surface->bitsPerPixel = bitsPerPixel;
  return 1;
}

int DestroySurface(Surface* surface) {
  std::free(surface->pixels);
  *surface = Surface{};
  return 1;
}

uint32_t ReadPixel(const Surface* s, int x, int y) {
  const uint8_t* p = PixelAt(s, x, y);
  return (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
}
