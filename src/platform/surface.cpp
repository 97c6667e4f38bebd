// Creation and pixel access of surfaces.
#include "platform/surface.h"

#include <sys/mman.h>
#include <unistd.h>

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

void BlankSurface(Surface* surface) {
  if (surface->pixels == nullptr) return;
  const size_t bytes = static_cast<size_t>(surface->stride) * static_cast<size_t>(surface->height);
  static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t start = reinterpret_cast<uintptr_t>(surface->pixels);
  const uintptr_t end = start + bytes;
  const uintptr_t first = (start + page - 1) / page * page, last = end / page * page;
  // The pixels are private anonymous memory (the allocator's own pages): the
  // whole pages inside them read as zero once they are given back, and the
  // partial pages at either end are cleared by hand.
  if (last <= first || madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0) {
    std::memset(surface->pixels, 0, bytes);
    return;
  }
  std::memset(surface->pixels, 0, first - start);
  std::memset(reinterpret_cast<uint8_t*>(last), 0, end - last);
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
