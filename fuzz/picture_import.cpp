// Fuzz target: any bytes as a picture file through the BMP reader, the
// editor's import into a sprite pack and the export back to a BMP.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "gfx/picture.h"
#include "gfx/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string in = fuzz::Folder() + "in.bmp";
  static const std::string pack = fuzz::Folder() + "out.sp";
  static const std::string out = fuzz::Folder() + "out.bmp";
  fuzz::WriteFile(in, data, size);
  static Surface target;
  if (target.pixels == nullptr) CreateSurface(&target, 64, 48, 24);
  PictureRect rect;
  LoadBmpFile(&target, in.c_str(), &rect, false);
  LoadBmpFile(&target, in.c_str(), &rect, true);
  if (ImportToSpritePack(in.c_str(), pack.c_str()) == 1) {
    Surface whole;
    if (LoadSpritePackWhole(pack.c_str(), &whole) == 1) {
      SaveBmpFile(&whole, out.c_str());
      DestroySurface(&whole);
    }
  }
  return 0;
}
