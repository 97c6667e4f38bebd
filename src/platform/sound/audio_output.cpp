// The SDL2 audio output and the mixer of the program's sound sources.
#include "platform/sound/audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/notices.h"
#include "platform/sound.h"
#include "platform/sound/audio_sources.h"
#include "platform/sound/synth.h"

namespace {

std::mutex g_audioMutex;
std::mutex g_openMutex;
bool g_opened = false;
SDL_AudioDeviceID g_device = 0;
char g_driver[32] = "";
std::vector<float>* g_recorder = nullptr;
// Frames the synthesiser is still rendered after the last MIDI source ended,
// so that its reverb dies away then and not at the start of the next song.
uint32_t g_synthTail = 0;
constexpr uint32_t kSynthTailFrames = 2 * kAudioRate;

void Callback(void*, Uint8* stream, int len) {
  AudioRender(reinterpret_cast<float*>(stream), static_cast<uint32_t>(len) / (2 * sizeof(float)));
}

SDL_AudioDeviceID OpenDevice() {
  SDL_AudioSpec want{};
  want.freq = static_cast<int>(kAudioRate);
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Callback;
  SDL_AudioSpec have{};
  return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

void CloseAtExit() { AudioOutputClose(); }

// ALSA explains every device it fails to open on standard error, several
// lines at a time; the program says in one line of its own that there is no
// sound device. SDL loads the library by name, so the handler set on it here
// holds for SDL's use as well.
extern "C" void SilentAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;  // no ALSA on this system: nothing to silence (the handle stays open)
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(SilentAlsaMessage);
}

}  // namespace

std::mutex& AudioMutex() { return g_audioMutex; }

void AudioOutputSetOffline(bool offline) { SetSoundOffline(offline); }

bool AudioOutputOffline() { return SoundOffline(); }

const char* AudioOutputDriver() { return g_driver; }

void AudioOutputOpen() {
  std::lock_guard<std::mutex> lock(g_openMutex);
  if (g_opened || SoundOffline()) return;
  g_opened = true;
  static bool closeRegistered = false;
  if (!closeRegistered) std::atexit(CloseAtExit);
  closeRegistered = true;
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "harmodan");
  // SDL would take SIGINT and SIGTERM for its own quit event, which nothing
  // here reads: the program's own handlers stay (platform/quit_signal.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SilenceAlsa();

  const char* reason = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    g_device = OpenDevice();
    if (g_device == 0) {
      reason = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  } else {
    reason = SDL_GetError();
  }
  if (g_device == 0) {
    // No sound device: SDL's dummy driver keeps the music's pace in silence.
    static char why[256];
    std::snprintf(why, sizeof why, "%s", reason != nullptr && reason[0] != '\0' ? reason : "unknown error");
    // Over SDL_AUDIODRIVER too, which may name the driver that just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      g_device = OpenDevice();
      if (g_device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::fprintf(stderr, "harmodan: no sound device (%s); sound plays into silence\n", why);
    RaiseUserNotice(kNoticeNoSoundDevice);
  }
  if (g_device == 0) return;  // not even the dummy driver: nothing pulls the mix, nothing blocks
  const char* name = SDL_GetCurrentAudioDriver();
  std::snprintf(g_driver, sizeof g_driver, "%s", name != nullptr ? name : "");
  SDL_PauseAudioDevice(g_device, 0);
}

void AudioOutputClose() {
  std::lock_guard<std::mutex> lock(g_openMutex);
  if (g_device != 0) {
    SDL_CloseAudioDevice(g_device);  // waits for the audio thread
    g_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  g_driver[0] = '\0';
  g_opened = false;
}

void AudioSetRecorder(std::vector<float>* samples) {
  std::lock_guard<std::mutex> lock(g_audioMutex);
  g_recorder = samples;
}

void AudioRender(float* out, uint32_t frames) {
  std::memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(float));
  std::lock_guard<std::mutex> lock(g_audioMutex);
  float left[kAudioBlock], right[kAudioBlock];
  for (uint32_t done = 0; done < frames;) {
    uint32_t n = frames - done < kAudioBlock ? frames - done : kAudioBlock;
    bool stream = MidiStreamDeviceActive();
    bool sequencer = SequencerActive();
    // Events due within the block are played at its start, then the block is rendered.
    if (stream) MidiStreamDeviceAdvance(n);
    if (sequencer) SequencerAdvance(n);
    bool synth = stream || sequencer || g_synthTail > 0;
    if (stream || sequencer) {
      g_synthTail = kSynthTailFrames;
    } else if (g_synthTail > 0) {
      g_synthTail -= n < g_synthTail ? n : g_synthTail;
    }
    if (synth) {
      std::memset(left, 0, sizeof left);
      std::memset(right, 0, sizeof right);
      SynthRender(left, right, n);
      float* o = out + static_cast<size_t>(done) * 2;
      for (uint32_t i = 0; i < n; ++i) {
        o[2 * i] += left[i];
        o[2 * i + 1] += right[i];
      }
    }
    done += n;
  }
  MediaMixPcm(out, frames);
  EffectMixPcm(out, frames);
  for (uint32_t i = 0; i < frames * 2; ++i) {
    if (out[i] > 1.0f) out[i] = 1.0f;
    if (out[i] < -1.0f) out[i] = -1.0f;
  }
  if (g_recorder != nullptr) g_recorder->insert(g_recorder->end(), out, out + static_cast<size_t>(frames) * 2);
}
