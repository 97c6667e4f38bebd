// Creation and pixel access of surfaces.
#include "platform/surface.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// Surfaces of this many bytes and more (a picture decoded at full size, say)
// get a mapping of their own, 2 MiB-aligned and advised for huge pages: a
// pass over 1600 x 1200 pixels in 4 KiB pages misses the TLB on every page.
// The pixels end within 64 bytes of the mapping's end and a page with no
// access follows, so a read or write past the last row faults at once.
constexpr size_t kOwnMappingBytes = size_t{4} << 20;
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

uintptr_t PageSize() {
  static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  return page;
}

uintptr_t RoundDown(uintptr_t n, uintptr_t to) { return n / to * to; }
uintptr_t RoundUp(uintptr_t n, uintptr_t to) { return RoundDown(n + to - 1, to); }

uint8_t* MapPixels(size_t bytes) {
  const uintptr_t page = PageSize(), span = RoundUp(bytes, page);
  const size_t reserve = span + page + kHugePage;  // room to align the start
  void* m = mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return nullptr;
  const uintptr_t from = reinterpret_cast<uintptr_t>(m), base = RoundUp(from, kHugePage), end = base + span + page;
  if (base > from) munmap(m, base - from);
  if (from + reserve > end) munmap(reinterpret_cast<void*>(end), from + reserve - end);
  if (mprotect(reinterpret_cast<void*>(base + span), page, PROT_NONE) != 0) {
    munmap(reinterpret_cast<void*>(base), span + page);
    return nullptr;
  }
  madvise(reinterpret_cast<void*>(base), span, MADV_HUGEPAGE);  // a hint: refused where huge pages are off
  return reinterpret_cast<uint8_t*>(base + ((span - bytes) & ~uintptr_t{63}));
}

void UnmapPixels(uint8_t* pixels, size_t bytes) {
  const uintptr_t page = PageSize();
  munmap(reinterpret_cast<void*>(RoundDown(reinterpret_cast<uintptr_t>(pixels), page)), RoundUp(bytes, page) + page);
}

size_t PixelBytes(const Surface* s) { return static_cast<size_t>(s->stride) * static_cast<size_t>(s->height); }

}  // namespace

int CreateSurface(Surface* surface, int width, int height, int bitsPerPixel) {
  *surface = Surface{};
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768 || bitsPerPixel != 24) return 0;
  int32_t stride = ((width * bitsPerPixel + 31) / 32) * 4;
  const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
  auto* pixels = bytes >= kOwnMappingBytes ? MapPixels(bytes) : static_cast<uint8_t*>(std::calloc(bytes, 1));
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
  const size_t bytes = PixelBytes(surface);
  const uintptr_t page = PageSize();
  const uintptr_t start = reinterpret_cast<uintptr_t>(surface->pixels);
  const uintptr_t end = start + bytes;
  const uintptr_t first = RoundUp(start, page), last = RoundDown(end, page);
  // The pixels are private anonymous memory (the allocator's pages or a
  // mapping of their own): the whole pages inside them read as zero once they
  // are given back, and the partial pages at either end are cleared by hand.
  if (last <= first || madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0) {
    std::memset(surface->pixels, 0, bytes);
    return;
  }
  std::memset(surface->pixels, 0, first - start);
  std::memset(reinterpret_cast<uint8_t*>(last), 0, end - last);
}

int DestroySurface(Surface* surface) {
  if (surface->pixels != nullptr && PixelBytes(surface) >= kOwnMappingBytes) {
    UnmapPixels(surface->pixels, PixelBytes(surface));
  } else {
    std::free(surface->pixels);
  }
  *surface = Surface{};
  return 1;
}

uint32_t ReadPixel(const Surface* s, int x, int y) {
  const uint8_t* p = PixelAt(s, x, y);
  return (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
}
