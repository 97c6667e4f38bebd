// Fuzz target: any bytes as a BGM or sound-effect file through FFmpeg (the
// formats the program plays, decoded to the end or 10 s), and as a BGM with
// its ".bgt" source name through PlayBgm (which picks the sequencer for a
// ".mid" name, FFmpeg otherwise). The first byte's position splits the name
// from the file.
#include <cstdint>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "base/app_state.h"
#include "fuzz_support.h"
#include "platform/sound/audio_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Program();
  static bool ready = false;
  if (!ready) {
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", fuzz::Folder().c_str());
    ready = true;
  }
  const std::string resources = fuzz::Folder() + "Edit/Resource/";
  size_t split = size == 0 ? 0 : data[0] * size / 256;
  if (split > size) split = size;
  fuzz::WriteFile(resources + "Bgm0001.bgt", data, split);
  fuzz::WriteFile(resources + "Bgm0001.bgm", data + split, size - split);

  AudioDecoder* d = DecoderOpen((resources + "Bgm0001.bgm").c_str());
  if (d != nullptr) {
    std::vector<float> block(2 * 4096);
    for (int i = 0; i < 110; ++i)
      if (DecoderRead(d, block.data(), 4096) == 0) break;
    DecoderSeekMs(d, 500);
    DecoderRead(d, block.data(), 4096);
    DecoderClose(d);
  }
  PlayBgm(1);
  StopAllSound();
  return 0;
}
