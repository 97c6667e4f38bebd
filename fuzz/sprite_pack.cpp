// Fuzz target: sprite packs through LoadSpritePack (both formats, as a file)
// and any bytes through the picture decoder (JPEG and every BMP variant).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/picture_decoder.h"

namespace {

std::string PackPath() {
  static std::string path = "/tmp/harmodan_fuzz_sprite_pack_" + std::to_string(::getpid()) + ".sp";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The decoder straight from memory.
  Surface picture;
  if (DecodePicture(data, size, &picture) == 1) DestroySurface(&picture);

  // The same bytes as a sprite pack file, into a surface of the icon size.
  FILE* f = std::fopen(PackPath().c_str(), "wb");
  if (f == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  static Surface target;
  if (target.pixels == nullptr) CreateSurface(&target, 100, 100, 24);
  PictureRect rect;
  LoadSpritePack(&target, PackPath().c_str(), &rect);
  return 0;
}
