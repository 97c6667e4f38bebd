// hmdtool import-picture and export-picture: a picture file into a sprite pack
// as the editor imports it, and a sprite pack out to a 24-bit BMP as the game
// reads it.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "commands.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/file_io.h"

namespace {

constexpr const char* kImportUsage =
    "import-picture IN OUT.sp      a picture file into a sprite pack, as the editor imports it";
constexpr const char* kExportUsage =
    "export-picture IN.sp OUT.bmp  a sprite pack as the game reads it, written as a 24-bit BMP";

bool Readable(const char* path) {
  int fd = OpenFileForReading(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Every command shows its usage for --help before it looks at its arguments.
bool ShowsHelp(int argc, char** argv, const char* usage) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("usage: hmdtool %s\n", usage);
      return true;
    }
  return false;
}

// argv[0] is the command's name.
int ImportPicture(int argc, char** argv) {
  if (ShowsHelp(argc, argv, kImportUsage)) return kExitOk;
  if (argc != 3) {
    std::fprintf(stderr, "usage: hmdtool %s\n", kImportUsage);
    return kExitUsage;
  }
  const char* in = argv[1];
  const char* out = argv[2];
  if (!Readable(in)) {
    std::fprintf(stderr, "hmdtool: cannot read %s: %s\n", in, FileFailureReason());
    return kExitRefused;
  }
  if (ImportToSpritePack(in, out) == 0) {
    // Tell a refused picture from a failed write: a picture that decodes was
    // refused by nothing but the output.
    int writeError = LastFileError();
    Surface probe;
    int decodable = 0;
    if (CreateSurface(&probe, 10, 10, 24) != 0) {
      decodable = LoadPictureFile(&probe, in, nullptr, true);
      DestroySurface(&probe);
    }
    if (decodable == 0) {
      std::fprintf(stderr, "hmdtool: %s is not a BMP or JPEG picture that can be read\n", in);
      return kExitRefused;
    }
    std::fprintf(stderr, "hmdtool: cannot write %s: %s\n", out, FileErrorName(writeError));
    return kExitFailure;
  }
  return kExitOk;
}

int ExportPicture(int argc, char** argv) {
  if (ShowsHelp(argc, argv, kExportUsage)) return kExitOk;
  if (argc != 3) {
    std::fprintf(stderr, "usage: hmdtool %s\n", kExportUsage);
    return kExitUsage;
  }
  const char* in = argv[1];
  const char* out = argv[2];
  Surface picture;
  if (LoadSpritePackWhole(in, &picture) == 0) {
    std::fprintf(stderr, "hmdtool: %s is not a readable sprite pack\n", in);
    return kExitRefused;
  }
  int written = SaveBmpFile(&picture, out);
  DestroySurface(&picture);
  if (written == 0) {
    // The writer has left any file that was at out as it was.
    std::fprintf(stderr, "hmdtool: cannot write %s: %s\n", out, FileFailureReason());
    return kExitFailure;
  }
  return kExitOk;
}

const bool g_importRegistered = RegisterHmdtoolCommand({"import-picture", kImportUsage, ImportPicture});
const bool g_exportRegistered = RegisterHmdtoolCommand({"export-picture", kExportUsage, ExportPicture});

}  // namespace
