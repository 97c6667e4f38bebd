// Pixel operations as the game calls them, each against memcpy of the same
// output bytes measured in pairs (see paired.h).
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "gfx/stretch.h"
#include "gfx/surface.h"
#include "paired.h"

namespace {

struct OwnedSurface {
  Surface s;
  OwnedSurface(int w, int h) {
    CreateSurface(&s, w, h, 24);
    uint32_t seed = static_cast<uint32_t>(w * 31 + h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        seed = seed * 1103515245 + 12345;
        uint8_t* p = PixelAt(&s, x, y);
        p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = static_cast<uint8_t>(seed >> 24);
      }
  }
  ~OwnedSurface() { DestroySurface(&s); }
  OwnedSurface(const OwnedSurface&) = delete;
  OwnedSurface& operator=(const OwnedSurface&) = delete;
};

// memcpy of n bytes between two buffers of their own. The destination starts
// half a page after a page boundary and the source on one: with the two a
// few bytes apart modulo 4096 (as two heap blocks one after the other are),
// every store of the copy lands where a load is about to read and the copy
// runs at a tenth of its speed on some machines.
struct CopyBuffers {
  size_t n;
  uint8_t* block;
  uint8_t *from, *to;
  explicit CopyBuffers(size_t bytes) : n(bytes) {
    size_t pages = (n + 4095) / 4096 * 4096;
    block = static_cast<uint8_t*>(std::aligned_alloc(4096, 2 * pages + 4096));
    from = block;
    to = block + pages + 2048;
    std::memset(from, 0x5A, n);
    std::memset(to, 0, n);
  }
  ~CopyBuffers() { std::free(block); }
  CopyBuffers(const CopyBuffers&) = delete;
  CopyBuffers& operator=(const CopyBuffers&) = delete;
  void Copy() { std::memcpy(to, from, n); }
};

size_t PixelBytes(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 3; }

// StretchHalftone from sw x sh onto a dw x dh surface, as the face, picture
// and skin loaders call it.
void Stretch(const char* name, const char* label, int sw, int sh, int dw, int dh) {
  PairBenchmark(name, label, 4.0, [=] {
    struct Work {
      OwnedSurface src, dst;
      CopyBuffers copy;
      Work(int sw, int sh, int dw, int dh) : src(sw, sh), dst(dw, dh), copy(PixelBytes(dw, dh)) {}
    };
    auto w = std::make_shared<Work>(sw, sh, dw, dh);
    return PairOps{[w] { StretchHalftone(&w->dst.s, &w->src.s); }, [w] { w->copy.Copy(); }, w};
  });
}

void Register() {
  Stretch("BM_StretchFace64To192", "StretchHalftone 64x64 -> 192x192 / memcpy", 64, 64, 192, 192);
  Stretch("BM_Stretch400x300To800x600", "StretchHalftone 400x300 -> 800x600 / memcpy", 400, 300, 800, 600);
  Stretch("BM_Stretch800x600To800x600", "StretchHalftone 800x600 -> 800x600 / memcpy", 800, 600, 800, 600);
  Stretch("BM_Stretch1600x1200To800x600", "StretchHalftone 1600x1200 -> 800x600 / memcpy", 1600, 1200, 800, 600);

  // Staging's crossfade: two 500 x 500 work surfaces into the map area of
  // the 800 x 600 back surface at (5, 5), row by row.
  PairBenchmark("BM_CrossFadeMapArea", "CrossFade 500x500 onto BackSurface at (5,5) / memcpy", 3.0, [] {
    struct Work {
      OwnedSurface back{800, 600}, a{500, 500}, b{500, 500};
      CopyBuffers copy{PixelBytes(500, 500)};
      uint32_t alpha = 31;
    };
    auto w = std::make_shared<Work>();
    return PairOps{[w] {
                     CrossFade(&w->back.s, 5, 5, 500, 500, &w->a.s, 0, 0, &w->b.s, 0, 0, w->alpha, 0);
                     w->alpha = (w->alpha + 32) & 0xFF;
                   },
                   [w] { w->copy.Copy(); }, w};
  });

  // A full-screen copy and a fade step of the whole back surface.
  PairBenchmark("BM_BlitCopy800x600", "Blit Copy 800x600 / memcpy", 2.0, [] {
    struct Work {
      OwnedSurface dst{800, 600}, src{800, 600};
      CopyBuffers copy{PixelBytes(800, 600)};
    };
    auto w = std::make_shared<Work>();
    return PairOps{[w] { Blit(&w->dst.s, 0, 0, 800, 600, &w->src.s, 0, 0, kBlitCopy); }, [w] { w->copy.Copy(); }, w};
  });
  PairBenchmark("BM_BlitDarkened800x600", "BlitDarkened 800x600 (a fade step) / memcpy", 4.0, [] {
    struct Work {
      OwnedSurface dst{800, 600}, src{800, 600};
      CopyBuffers copy{PixelBytes(800, 600)};
      uint32_t level = 0;
    };
    auto w = std::make_shared<Work>();
    return PairOps{[w] {
                     BlitDarkened(&w->dst.s, 0, 0, 800, 600, &w->src.s, 0, 0, w->level);
                     w->level = (w->level + 8) & 0xFF;
                   },
                   [w] { w->copy.Copy(); }, w};
  });
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  return RunWithGoals(argc, argv);
}
