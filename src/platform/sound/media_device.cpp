// The "sequencer" and "MPEGVideo" media devices over the synthesiser and the
// FFmpeg decoder, mixed by the audio output.
#include "platform/sound/media_device.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/file_io.h"
#include "platform/sound/audio_output.h"
#include "platform/sound/audio_sources.h"
#include "platform/sound/pcm_stream.h"
#include "platform/sound/smf.h"
#include "platform/sound/synth.h"

namespace {

constexpr size_t kMaxSequenceFile = 64u << 20;

struct Device {
  uint32_t id = 0;  // 0 = closed
  uint8_t type = 0;
  uint32_t lengthMs = 0;
  // "sequencer" (guarded by AudioMutex while open)
  SmfSong song;
  bool sequencePlaying = false;
  size_t nextEvent = 0;
  double nowUs = 0;
  uint64_t toUs = 0;
  // "MPEGVideo"
  PcmStream* pcm = nullptr;
};

Device g_device;
uint32_t g_lastId = 0;

bool ReadSequenceFile(const char* path, std::vector<uint8_t>* bytes) {
  std::FILE* f = OpenFileStreamForReading(path);
  if (f == nullptr) return false;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(f) : -1;
  ok = size > 0 && static_cast<size_t>(size) <= kMaxSequenceFile && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    bytes->resize(static_cast<size_t>(size));
    ok = std::fread(bytes->data(), 1, bytes->size(), f) == bytes->size();
  }
  std::fclose(f);
  return ok;
}

void SendEvent(const Device& d, const SmfEvent& e) {
  if (e.kind == kSmfShort) {
    SynthShortMessage(e.message);
  } else if (e.kind == kSmfSysEx && !e.escape) {
    SynthLongMessage(d.song.data.data() + e.dataOffset, e.dataLength);
  }
}

}  // namespace

uint32_t MediaOpen(uint8_t deviceType, const char* path) {
  if (g_device.id != 0) MediaClose(g_device.id);
  if (deviceType == kMediaSequencer) {
    std::vector<uint8_t> bytes;
    SmfSong song;
    if (!ReadSequenceFile(path, &bytes) || !SmfRead(bytes.data(), bytes.size(), &song)) return 0;
    AudioOutputOpen();
    SynthReady();
    std::lock_guard<std::mutex> lock(AudioMutex());
    g_device.song = std::move(song);
    g_device.lengthMs = static_cast<uint32_t>(g_device.song.lengthUs / 1000);
    g_device.sequencePlaying = false;
    g_device.nextEvent = 0;
    g_device.nowUs = 0;
    g_device.type = deviceType;
    g_device.id = ++g_lastId == 0 ? ++g_lastId : g_lastId;
  } else if (deviceType == kMediaMpegVideo) {
    AudioDecoder* decoder = DecoderOpen(path);
    if (decoder == nullptr) return 0;
    uint32_t length = DecoderLengthMs(decoder);
    PcmStream* pcm = PcmStreamCreate(decoder);
    AudioOutputOpen();
    std::lock_guard<std::mutex> lock(AudioMutex());
    g_device.pcm = pcm;
    g_device.lengthMs = length;
    g_device.type = deviceType;
    g_device.id = ++g_lastId == 0 ? ++g_lastId : g_lastId;
  } else {
    return 0;
  }
  return g_device.id;
}

bool MediaClose(uint32_t id) {
  if (id == 0 || id != g_device.id) return false;
  PcmStream* pcm = nullptr;
  {
    std::lock_guard<std::mutex> lock(AudioMutex());
    if (g_device.type == kMediaSequencer && g_device.sequencePlaying) SynthSoundOff();
    pcm = g_device.pcm;
    g_device.pcm = nullptr;
    g_device.song = SmfSong{};
    g_device.sequencePlaying = false;
    g_device.id = 0;
  }
  PcmStreamDestroy(pcm);
  return true;
}

bool MediaLength(uint32_t id, uint32_t* lengthMs) {
  if (id == 0 || id != g_device.id) return false;
  *lengthMs = g_device.lengthMs;
  return true;
}

bool MediaPlay(uint32_t id, uint32_t fromMs, uint32_t toMs) {
  if (id == 0 || id != g_device.id) return false;
  bool toEnd = toMs >= g_device.lengthMs;
  if (g_device.type == kMediaMpegVideo) {
    PcmStreamPlay(g_device.pcm, fromMs, toMs, toEnd);
    return true;
  }
  std::lock_guard<std::mutex> lock(AudioMutex());
  Device& d = g_device;
  uint64_t fromUs = static_cast<uint64_t>(fromMs) * 1000;
  d.toUs = toEnd ? d.song.lengthUs : static_cast<uint64_t>(toMs) * 1000;
  bool resume = d.sequencePlaying && fromUs == static_cast<uint64_t>(d.nowUs);
  if (!resume) {
    // Start afresh at from: the synthesiser reset, then every program,
    // controller and system exclusive message before from, so that the
    // channels sound as they would there.
    SynthSoundOff();
    SynthReset();
    d.nextEvent = 0;
    while (d.nextEvent < d.song.events.size() && d.song.events[d.nextEvent].timeUs < fromUs) {
      const SmfEvent& e = d.song.events[d.nextEvent];
      uint32_t type = e.message & 0xF0;
      if (e.kind != kSmfShort || (type != 0x80 && type != 0x90 && type != 0xA0)) SendEvent(d, e);
      ++d.nextEvent;
    }
    d.nowUs = static_cast<double>(fromUs);
  }
  d.sequencePlaying = d.nowUs < static_cast<double>(d.toUs);
  return true;
}

bool MediaMode(uint32_t id, uint32_t* mode) {
  if (id == 0 || id != g_device.id) return false;
  bool playing;
  if (g_device.type == kMediaMpegVideo) {
    playing = !PcmStreamStopped(g_device.pcm);
  } else {
    std::lock_guard<std::mutex> lock(AudioMutex());
    playing = g_device.sequencePlaying;
  }
  *mode = playing ? kMediaModePlaying : kMediaModeStopped;
  return true;
}

bool MediaPosition(uint32_t id, uint32_t* positionMs) {
  if (id == 0 || id != g_device.id) return false;
  if (g_device.type == kMediaMpegVideo) {
    *positionMs = PcmStreamPositionMs(g_device.pcm);
  } else {
    std::lock_guard<std::mutex> lock(AudioMutex());
    *positionMs = static_cast<uint32_t>(g_device.nowUs / 1000);
  }
  return true;
}

bool SequencerActive() { return g_device.id != 0 && g_device.type == kMediaSequencer && g_device.sequencePlaying; }

void SequencerAdvance(uint32_t frames) {
  Device& d = g_device;
  // Events due within the block are sent at its start.
  double blockEndUs = d.nowUs + frames * 1e6 / kAudioRate;
  uint64_t limitUs = d.toUs;
  while (d.nextEvent < d.song.events.size()) {
    const SmfEvent& e = d.song.events[d.nextEvent];
    if (static_cast<double>(e.timeUs) >= blockEndUs || e.timeUs >= limitUs) break;
    SendEvent(d, e);
    ++d.nextEvent;
  }
  d.nowUs = blockEndUs;
  if (d.nowUs >= static_cast<double>(limitUs)) {
    d.nowUs = static_cast<double>(limitUs);
    d.sequencePlaying = false;
    SynthSoundOff();
  }
}

void MediaMixPcm(float* interleaved, uint32_t frames) {
  if (g_device.id != 0 && g_device.pcm != nullptr) PcmStreamMix(g_device.pcm, interleaved, frames);
}
