// hmdtool import-picture and export-picture: a picture file into a sprite pack
// as the editor imports it, and a sprite pack out to a 24-bit BMP as the game
// reads it.
#include "tools/hmdtool/picture_commands.h"

#include <cstdio>
#include <cstring>

#include "gfx/picture.h"
#include "gfx/surface.h"

namespace {

constexpr const char* kImportUsage =
    "usage: hmdtool import-picture IN OUT.sp\n"
    "  Turns a picture file into a sprite pack as the editor's import does: an\n"
    "  uncompressed 24-bit BMP becomes raw pixels (format 0), any other BMP or\n"
    "  JPEG is wrapped as it is (format 16).\n";
constexpr const char* kExportUsage =
    "usage: hmdtool export-picture IN.sp OUT.bmp\n"
    "  Loads a sprite pack as the game does (a raw pack at its own size, an\n"
    "  embedded picture decoded whole) and writes it as a 24-bit BMP.\n";

bool WantsHelp(int argc, char** argv) {
  for (int i = 2; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  return false;
}

bool Readable(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

int ImportPicture(int argc, char** argv) {
  if (WantsHelp(argc, argv)) {
    std::fputs(kImportUsage, stdout);
    return 0;
  }
  if (argc != 4) {
    std::fputs(kImportUsage, stderr);
    return 1;
  }
  const char* in = argv[2];
  const char* out = argv[3];
  if (!Readable(in)) {
    std::fprintf(stderr, "hmdtool: cannot read %s\n", in);
    return 2;
  }
  if (ImportToSpritePack(in, out) == 0) {
    // Tell a refused picture from a failed write: a picture that decodes was
    // refused by nothing but the output.
    Surface probe;
    int decodable = 0;
    if (CreateSurface(&probe, 10, 10, 24) != 0) {
      decodable = LoadPictureFile(&probe, in, nullptr, true);
      DestroySurface(&probe);
    }
    if (decodable == 0) {
      std::fprintf(stderr, "hmdtool: %s is not a BMP or JPEG picture that can be read\n", in);
      return 2;
    }
    std::fprintf(stderr, "hmdtool: cannot write %s\n", out);
    return 1;
  }
  return 0;
}

int ExportPicture(int argc, char** argv) {
  if (WantsHelp(argc, argv)) {
    std::fputs(kExportUsage, stdout);
    return 0;
  }
  if (argc != 4) {
    std::fputs(kExportUsage, stderr);
    return 1;
  }
  const char* in = argv[2];
  const char* out = argv[3];
  Surface picture;
  if (LoadSpritePackWhole(in, &picture) == 0) {
    std::fprintf(stderr, "hmdtool: %s is not a readable sprite pack\n", in);
    return 2;
  }
  int written = SaveBmpFile(&picture, out);
  DestroySurface(&picture);
  if (written == 0) {
    std::remove(out);
    std::fprintf(stderr, "hmdtool: cannot write %s\n", out);
    return 1;
  }
  return 0;
}

}  // namespace

bool IsPictureCommand(const char* name) {
  return name != nullptr && (std::strcmp(name, "import-picture") == 0 || std::strcmp(name, "export-picture") == 0);
}

int RunPictureCommand(int argc, char** argv) {
  if (argc < 2) return 1;
  if (std::strcmp(argv[1], "import-picture") == 0) return ImportPicture(argc, argv);
  if (std::strcmp(argv[1], "export-picture") == 0) return ExportPicture(argc, argv);
  return 1;
}

const char* PictureCommandsSummary() {
  return "  import-picture IN OUT.sp     a picture file into a sprite pack, as the editor imports it\n"
         "  export-picture IN.sp OUT.bmp a sprite pack as the game reads it, written as a 24-bit BMP\n";
}
