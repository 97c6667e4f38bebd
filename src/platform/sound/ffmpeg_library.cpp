// Opening the FFmpeg libraries and taking the decoder's functions from them.
#include "platform/sound/ffmpeg_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

#define HARMODAN_STRING(x) #x
#define HARMODAN_SONAME(name, major) "lib" name ".so." HARMODAN_STRING(major)

struct Sonames {
  const char* avutil = HARMODAN_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR);
  const char* avcodec = HARMODAN_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR);
  const char* avformat = HARMODAN_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR);
  const char* swresample = HARMODAN_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR);
};

FFmpegLibrary* Load() {
  Sonames names;
  struct {
    void *avutil, *avcodec, *avformat, *swresample;
  } handles{};
  // Each library is opened by the name of the version the program was built
  // against, so that no other version's layouts are ever used.
  const char* failed = nullptr;
  for (auto [handle, name] :
       {std::pair{&handles.avutil, names.avutil}, std::pair{&handles.avcodec, names.avcodec},
        std::pair{&handles.avformat, names.avformat}, std::pair{&handles.swresample, names.swresample}}) {
    *handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (*handle == nullptr) {
      failed = name;
      break;
    }
  }
  static FFmpegLibrary library;
  if (failed == nullptr) {
#define HARMODAN_FFMPEG_TAKE(lib, name)                                            \
  library.name = reinterpret_cast<decltype(&::name)>(::dlsym(handles.lib, #name)); \
  if (library.name == nullptr && failed == nullptr) failed = #name;
    HARMODAN_FFMPEG_FUNCTIONS(HARMODAN_FFMPEG_TAKE)
#undef HARMODAN_FFMPEG_TAKE
  }
  if (failed != nullptr) {
    // The handles opened stay open: the program ends with them, and closing
    // FFmpeg's libraries is not safe while their threads may exist.
    std::fprintf(stderr, "harmodan: FFmpeg cannot be used (%s is missing); MP3, WMA and WAVE sounds stay silent\n",
                 failed);
    return nullptr;
  }
  return &library;
}

}  // namespace

const FFmpegLibrary* FFmpeg() {
  static const FFmpegLibrary* library = Load();  // the first caller loads; the others wait for it
  return library;
}
