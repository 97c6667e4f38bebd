// The sound effect slot of the audio output.
#include "platform/sound/wave_player.h"

#include "platform/sound/audio_output.h"
#include "platform/sound/audio_sources.h"
#include "platform/sound/pcm_stream.h"

namespace {
PcmStream* g_effect = nullptr;  // guarded by AudioMutex
}

void StopWave() {
  PcmStream* old = nullptr;
  {
    std::lock_guard<std::mutex> lock(AudioMutex());
    old = g_effect;
    g_effect = nullptr;
  }
  PcmStreamDestroy(old);
}

bool PlayWaveAsync(const char* path) {
  StopWave();
  AudioDecoder* decoder = DecoderOpen(path);
  if (decoder == nullptr) return false;
  PcmStream* effect = PcmStreamCreate(decoder);
  PcmStreamPlay(effect, 0, 0, true);
  AudioOutputOpen();
  std::lock_guard<std::mutex> lock(AudioMutex());
  g_effect = effect;
  return true;
}

bool WavePlaying() {
  std::lock_guard<std::mutex> lock(AudioMutex());
  return g_effect != nullptr && !PcmStreamStopped(g_effect);
}

void EffectMixPcm(float* interleaved, uint32_t frames) {
  if (g_effect != nullptr) PcmStreamMix(g_effect, interleaved, frames);
}
