// Helpers shared by the fuzz targets: a scratch folder per process, files
// written from the input, and the program started once on the headless backend.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless/headless.h"
#include "platform/sound/audio_output.h"
#include "shell/app.h"

namespace fuzz {

// "/tmp/harmodan-fuzz-<pid>/" with its "Edit/Resource" and "Save" folders.
inline const std::string& Folder() {
  static const std::string folder = [] {
    std::string f = "/tmp/harmodan-fuzz-" + std::to_string(::getpid()) + "/";
    std::string cmd = "mkdir -p '" + f + "Edit/Resource' '" + f + "Save'";
    if (std::system(cmd.c_str()) != 0) std::abort();
    return f;
  }();
  return folder;
}

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// The headless backend with a clock that also moves while a pass runs (one
// reading moves it 16 ms, about what a pass of slow lines takes under the
// sanitizers), as the desktop's does: passes that are bounded by
// the tick count end here as they do there.
struct TickingBackend : HeadlessBackend {
  uint32_t TickCount() override { return clock += 16; }
};

// The program's start-up on that backend, once; no audio device.
inline HeadlessBackend* Program() {
  static HeadlessBackend* backend = [] {
    AudioOutputSetOffline(true);
    static TickingBackend b;
    SetPlatformBackend(&b);
    Initialise();
    return static_cast<HeadlessBackend*>(&b);
  }();
  return backend;
}

// Takes bytes from the front of the input, zeros once it is used up.
struct Reader {
  const uint8_t* data;
  size_t size;
  uint8_t U8() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(U8()) << (8 * i);
    return v;
  }
};

}  // namespace fuzz
