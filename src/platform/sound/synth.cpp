// The shared FluidSynth synthesiser: creation with the soundfont of the
// settings, the MIDI messages and the rendering.
#include "platform/sound/synth.h"

#include <fluidsynth.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "platform/file_io.h"
#include "platform/notices.h"
#include "platform/quit_signal.h"
#include "platform/settings.h"
#include "platform/sound/audio_output.h"

namespace {

constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
// How long the first music waits for a soundfont still loading (a soundfont on
// a slow or hung mount); after that the music goes on without it.
constexpr auto kFirstWait = std::chrono::seconds(20);
// How long the exit waits for the loading thread before it leaves it behind.
constexpr auto kExitWait = std::chrono::seconds(2);

std::mutex g_mutex;                   // guards the state below; not held while loading
std::condition_variable g_createdCv;  // g_created became true
std::thread* g_loadThread = nullptr;  // never destroyed: it may still run at exit
bool g_loadStarted = false;
bool g_created = false;
bool g_waitedOnce = false;  // the first wait is over: later calls do not wait
char g_soundFont[1024];     // a plain array: no destructor to race with the loading at exit
bool g_soundFontChosen = false;
// Written once by the creation, read by the audio thread.
std::atomic<fluid_synth_t*> g_synthPtr{nullptr};
bool g_hasSoundFont = false;
int g_soundFontId = -1;
// Channels that have a program: a program change chose it, or a note on a
// channel without one chose the power-on program there. Read and written by
// the synthesiser's one driving thread (under AudioMutex).
bool g_channelHasProgram[16];

// The power-on state leaves every channel without a program, so that no
// samples are loaded for programs no song asks for: the soundfont's piano
// and drum kit, which a reset selects on every channel, hold some 12 MB.
void ClearPrograms(fluid_synth_t* synth) {
  for (int channel = 0; channel < 16; ++channel) {
    fluid_synth_unset_program(synth, channel);
    g_channelHasProgram[channel] = false;
  }
}

// Before a note on a channel no program change has reached: the program the
// reset would have chosen there (the first drum kit on channel 10, the first
// instrument elsewhere), so that what plays is unchanged.
void ChoosePowerOnProgram(fluid_synth_t* synth, int channel) {
  g_channelHasProgram[channel] = true;
  if (g_soundFontId >= 0) fluid_synth_program_select(synth, channel, g_soundFontId, channel == 9 ? 128 : 0, 0);
}

void QuietLog(int, const char*, void*) {}

void SetSoundFont(const char* path) { std::snprintf(g_soundFont, sizeof g_soundFont, "%s", path); }

// The "soundfont" key of the program's settings, else the system's General MIDI soundfont.
void ChooseSoundFont() {
  if (g_soundFontChosen) return;
  const std::string& fromSettings = CurrentProgramSettings().soundfont;
  SetSoundFont(fromSettings.empty() ? kDefaultSoundFont : fromSettings.c_str());
  g_soundFontChosen = true;
}

// At exit: the loading thread is joined when it ends in time, else left
// behind (it holds nothing the exit frees).
void JoinLoadAtExit() {
  std::unique_lock<std::mutex> lock(g_mutex);
  if (g_loadThread == nullptr) return;
  if (!g_createdCv.wait_for(lock, kExitWait, [] { return g_created; })) return;
  lock.unlock();
  if (g_loadThread->joinable()) g_loadThread->join();
}

// A soundfont FluidSynth may open: a regular file, checked without blocking
// (a FIFO or a device there would block the loading forever).
bool SoundFontReadable(const char* path) {
  int fd = OpenFileForReading(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// On the loading thread.
void CreateSynth(const std::string& soundFont) {
  // FluidSynth reports missing samples and unknown sysex on stderr by itself;
  // the program says what matters in one line of its own.
  fluid_set_log_function(FLUID_PANIC, QuietLog, nullptr);
  fluid_set_log_function(FLUID_ERR, QuietLog, nullptr);
  fluid_set_log_function(FLUID_WARN, QuietLog, nullptr);
  fluid_set_log_function(FLUID_INFO, QuietLog, nullptr);
  fluid_set_log_function(FLUID_DBG, QuietLog, nullptr);

  fluid_synth_t* synth = nullptr;
  fluid_settings_t* settings = new_fluid_settings();
  if (settings != nullptr) {
    fluid_settings_setnum(settings, "synth.sample-rate", static_cast<double>(kAudioRate));
    // Samples are loaded as the presets are used: about 27 MB instead of 145.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // 128 voices (twice what the wavetable synthesisers these songs were made
    // for had): a busy 16-channel song stays near 5% of a core instead of 9%
    // at the default 256, as release tails are the voices given up first.
    fluid_settings_setint(settings, "synth.polyphony", 128);
    // One thread (the audio thread) drives the synthesiser, under AudioMutex.
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    synth = new_fluid_synth(settings);
  }
  bool hasSoundFont = false;
  if (synth == nullptr) {
    std::fputs("harmodan: the MIDI synthesiser cannot be created; MIDI music stays silent\n", stderr);
  } else if (SoundFontReadable(soundFont.c_str()) &&
             (g_soundFontId = fluid_synth_sfload(synth, soundFont.c_str(), 1)) != FLUID_FAILED) {
    hasSoundFont = true;
    ClearPrograms(synth);
    // The samples of the programs the load selected are freed again; give
    // that memory back to the system.
    malloc_trim(0);
  } else {
    g_soundFontId = -1;
    std::fprintf(stderr, "harmodan: no General MIDI soundfont at %s; MIDI music stays silent\n", soundFont.c_str());
    RaiseUserNotice(kNoticeNoSoundFont);
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  g_hasSoundFont = hasSoundFont;
  g_synthPtr.store(synth);
  g_created = true;
  g_createdCv.notify_all();
}

// With g_mutex held; on the UI thread (the settings are read there only).
void StartLoad() {
  if (g_loadStarted) return;
  g_loadStarted = true;
  ChooseSoundFont();
  g_loadThread = new std::thread(CreateSynth, std::string(g_soundFont));
  std::atexit(JoinLoadAtExit);
}

}  // namespace

void SetSoundFontPath(const char* path) {
  std::lock_guard<std::mutex> lock(g_mutex);
  SetSoundFont(path != nullptr ? path : "");
  g_soundFontChosen = true;
}

const char* SoundFontPath() {
  std::lock_guard<std::mutex> lock(g_mutex);
  ChooseSoundFont();
  return g_soundFont;
}

void SynthPreload() {
  std::lock_guard<std::mutex> lock(g_mutex);
  StartLoad();
}

bool SynthReady() {
  std::unique_lock<std::mutex> lock(g_mutex);
  StartLoad();
  if (!g_created && !g_waitedOnce) {
    // In steps, so that a request to end the program is not held up.
    auto until = std::chrono::steady_clock::now() + kFirstWait;
    while (!g_created && !QuitSignalled() && std::chrono::steady_clock::now() < until)
      g_createdCv.wait_for(lock, std::chrono::milliseconds(100));
    g_waitedOnce = true;
    if (!g_created)
      std::fprintf(stderr, "harmodan: the soundfont %s is still loading; MIDI music stays silent until it is\n",
                   g_soundFont);
  }
  return g_synthPtr.load() != nullptr;
}

bool SynthHasSoundFont() {
  SynthReady();
  std::lock_guard<std::mutex> lock(g_mutex);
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
        if (!g_channelHasProgram[channel]) ChoosePowerOnProgram(synth, channel);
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
      g_channelHasProgram[channel] = true;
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
  if (synth == nullptr) return;
  fluid_synth_system_reset(synth);
  if (g_soundFontId >= 0) ClearPrograms(synth);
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
