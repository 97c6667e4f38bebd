// The shared FluidSynth synthesiser: creation with the soundfont of the
// settings, the MIDI messages and the rendering.
#include "platform/synth.h"

#include <fluidsynth.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio_output.h"
#include "platform/settings.h"

namespace {

constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

std::mutex g_createMutex;                // guards the creation below
std::thread* g_preloadThread = nullptr;  // joined at exit, never destroyed
bool g_preloadStarted = false;
bool g_created = false;
char g_soundFont[1024];  // a plain array: no destructor to race with the preload at exit
bool g_soundFontChosen = false;
fluid_settings_t* g_settings = nullptr;
// Written once by the creation, read by the audio thread.
std::atomic<fluid_synth_t*> g_synthPtr{nullptr};
fluid_synth_t* g_synth = nullptr;  // the creating thread's copy
bool g_hasSoundFont = false;

void QuietLog(int, const char*, void*) {}

void SetSoundFont(const char* path) { std::snprintf(g_soundFont, sizeof g_soundFont, "%s", path); }

// The "soundfont" key of the program's settings, else the system's General MIDI soundfont.
void ChooseSoundFont() {
  if (g_soundFontChosen) return;
  const std::string& fromSettings = CurrentProgramSettings().soundfont;
  SetSoundFont(fromSettings.empty() ? kDefaultSoundFont : fromSettings.c_str());
  g_soundFontChosen = true;
}

void JoinPreload() {
  if (g_preloadThread != nullptr && g_preloadThread->joinable()) g_preloadThread->join();
}

void CreateSynth() {
  std::lock_guard<std::mutex> lock(g_createMutex);
  if (g_created) return;
  // FluidSynth reports missing samples and unknown sysex on stderr by itself;
  // the program says what matters in one line of its own.
  fluid_set_log_function(FLUID_PANIC, QuietLog, nullptr);
  fluid_set_log_function(FLUID_ERR, QuietLog, nullptr);
  fluid_set_log_function(FLUID_WARN, QuietLog, nullptr);
  fluid_set_log_function(FLUID_INFO, QuietLog, nullptr);
  fluid_set_log_function(FLUID_DBG, QuietLog, nullptr);

  ChooseSoundFont();
  g_settings = new_fluid_settings();
  if (g_settings != nullptr) {
    fluid_settings_setnum(g_settings, "synth.sample-rate", static_cast<double>(kAudioRate));
    // Samples are loaded as the presets are used: about 27 MB instead of 145.
    fluid_settings_setint(g_settings, "synth.dynamic-sample-loading", 1);
    // 128 voices (twice what the wavetable synthesisers these songs were made
    // for had): a busy 16-channel song stays near 5% of a core instead of 9%
    // at the default 256, as release tails are the voices given up first.
    fluid_settings_setint(g_settings, "synth.polyphony", 128);
    // One thread (the audio thread) drives the synthesiser, under AudioMutex.
    fluid_settings_setint(g_settings, "synth.threadsafe-api", 0);
    g_synth = new_fluid_synth(g_settings);
  }
  if (g_synth == nullptr) {
    std::fputs("harmodan: the MIDI synthesiser cannot be created; MIDI music stays silent\n", stderr);
  } else {
    struct stat st {};
    if (stat(g_soundFont, &st) == 0 && fluid_synth_sfload(g_synth, g_soundFont, 1) != FLUID_FAILED) {
      g_hasSoundFont = true;
    } else {
      std::fprintf(stderr, "harmodan: no General MIDI soundfont at %s; MIDI music stays silent\n", g_soundFont);
    }
  }
  g_synthPtr.store(g_synth);
  g_created = true;
}

}  // namespace

void SetSoundFontPath(const char* path) {
  std::lock_guard<std::mutex> lock(g_createMutex);
  SetSoundFont(path != nullptr ? path : "");
  g_soundFontChosen = true;
}

const char* SoundFontPath() {
  std::lock_guard<std::mutex> lock(g_createMutex);
  ChooseSoundFont();
  return g_soundFont;
}

void SynthPreload() {
  std::lock_guard<std::mutex> lock(g_createMutex);
  if (g_preloadStarted || g_created) return;
  g_preloadStarted = true;
  ChooseSoundFont();  // on this thread: the settings are read by the UI thread only
  g_preloadThread = new std::thread(CreateSynth);
  std::atexit(JoinPreload);
}

bool SynthReady() {
  CreateSynth();  // waits on the mutex while a preload is loading
  return g_synthPtr.load() != nullptr;
}

bool SynthHasSoundFont() {
  SynthReady();
  return g_hasSoundFont;
}

void SynthShortMessage(uint32_t message) {
  fluid_synth_t* synth = g_synthPtr.load(std::memory_order_acquire);
  if (synth == nullptr) return;
  int status = static_cast<int>(message & 0xFF);
  int channel = status & 0x0F;
  int d1 = static_cast<int>((message >> 8) & 0x7F);
  int d2 = static_cast<int>((message >> 16) & 0x7F);
  switch (status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth, channel, d1);
      break;
    case 0x90:
      if (d2 == 0) {
        fluid_synth_noteoff(synth, channel, d1);
      } else {
        fluid_synth_noteon(synth, channel, d1, d2);
      }
      break;
    case 0xA0:
      fluid_synth_key_pressure(synth, channel, d1, d2);
      break;
    case 0xB0:
      fluid_synth_cc(synth, channel, d1, d2);
      break;
    case 0xC0:
      fluid_synth_program_change(synth, channel, d1);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(synth, channel, d1);
      break;
    case 0xE0:
      fluid_synth_pitch_bend(synth, channel, d1 | (d2 << 7));
      break;
    default:
      break;  // system messages carry nothing for the synthesiser
  }
}

void SynthLongMessage(const uint8_t* data, uint32_t length) {
  fluid_synth_t* synth = g_synthPtr.load(std::memory_order_acquire);
  if (synth == nullptr || length < 2 || data[0] != 0xF0) return;
  uint32_t n = length - 1;
  if (data[length - 1] == 0xF7) --n;
  if (n == 0) return;
  fluid_synth_sysex(synth, reinterpret_cast<const char*>(data + 1), static_cast<int>(n), nullptr, nullptr, nullptr, 0);
}

void SynthSoundOff() {
  fluid_synth_t* synth = g_synthPtr.load(std::memory_order_acquire);
  if (synth != nullptr) fluid_synth_all_sounds_off(synth, -1);
}

void SynthReset() {
  fluid_synth_t* synth = g_synthPtr.load(std::memory_order_acquire);
  if (synth != nullptr) fluid_synth_system_reset(synth);
}

void SynthRender(float* left, float* right, uint32_t frames) {
  fluid_synth_t* synth = g_synthPtr.load(std::memory_order_acquire);
  if (synth == nullptr) return;
  float l[256], r[256];
  while (frames > 0) {
    uint32_t n = frames < 256 ? frames : 256;
    fluid_synth_write_float(synth, static_cast<int>(n), l, 0, 1, r, 0, 1);
    for (uint32_t i = 0; i < n; ++i) {
      left[i] += l[i];
      right[i] += r[i];
    }
    left += n;
    right += n;
    frames -= n;
  }
}
