// Cost of the music: the synthesiser and mixer rendering a 16-channel General
// MIDI song (share of one core, target <= 10%), and the time from PlayBgm to
// the first sound leaving the output (target <= 100 ms).
//
// HARMODAN_BENCH_REALTIME=1 SDL_AUDIODRIVER=dummy /usr/bin/time \
//   bench_audio_playback --benchmark_filter=RealTime   plays the song 30 s in real time.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio.h"
#include "platform/clock.h"
#include "platform/sound/audio_output.h"
#include "platform/sound/synth.h"
#include "shell/app.h"

namespace {

void Put(std::vector<uint8_t>& b, std::initializer_list<int> v) {
  for (int x : v) b.push_back(static_cast<uint8_t>(x));
}
void Quantity(std::vector<uint8_t>& b, uint32_t v) {
  uint8_t g[4];
  int n = 0;
  do {
    g[n++] = v & 0x7F;
    v >>= 7;
  } while (v != 0 && n < 4);
  for (int i = n - 1; i >= 0; --i) b.push_back(static_cast<uint8_t>(g[i] | (i > 0 ? 0x80 : 0)));
}

// Sixteen channels at once: fifteen General MIDI instruments in two-note
// chords on every eighth note at 120 beats per minute, and drums on channel 10.
std::vector<uint8_t> SixteenChannelSong() {
  const int programs[16] = {0, 4, 24, 32, 40, 48, 56, 61, 65, 71, 73, 80, 88, 11, 19, 0};
  std::vector<uint8_t> t;
  Put(t, {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});
  for (int ch = 0; ch < 16; ++ch) {
    if (ch == 9) continue;
    Put(t, {0x00, 0xC0 | ch, programs[ch]});
    Put(t, {0x00, 0xB0 | ch, 0x07, 90});
  }
  const int scale[8] = {0, 2, 4, 5, 7, 9, 11, 12};
  for (int step = 0; step < 64; ++step) {  // 64 eighths: 16 s, then the loop
    // Every event is a delta time and a message: the notes start together and
    // end together an eighth (48 ticks at 96 per quarter) later.
    for (int on = 1; on >= 0; --on) {
      bool first = true;
      for (int ch = 0; ch < 16; ++ch) {
        int a, b, velocity = on ? 80 : 0;
        if (ch == 9) {
          a = step % 2 == 0 ? 36 : 38;
          b = 42;
        } else {
          a = 36 + (ch % 4) * 12 + scale[(step + ch) % 8];
          b = a + 4;
        }
        Quantity(t, first && !on ? 48 : 0);
        Put(t, {0x90 | ch, a, velocity});
        Quantity(t, 0);
        Put(t, {0x90 | ch, b, velocity});
        first = false;
      }
    }
  }
  Quantity(t, 0);
  Put(t, {0xFF, 0x2F, 0x00});
  std::vector<uint8_t> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
  uint32_t n = static_cast<uint32_t>(t.size());
  Put(f, {static_cast<int>(n >> 24), static_cast<int>((n >> 16) & 0xFF), static_cast<int>((n >> 8) & 0xFF),
          static_cast<int>(n & 0xFF)});
  f.insert(f.end(), t.begin(), t.end());
  return f;
}

// A resource folder with the song as BGM 1; ProgramFolder points at it.
void MakeResourceFolder() {
  static bool made = false;
  if (made) return;
  char base[] = "/tmp/harmodan-bench-XXXXXX";
  if (mkdtemp(base) == nullptr) return;
  std::string folder = std::string(base) + "/";
  std::string cmd = "mkdir -p '" + folder + "Edit/Resource'";
  if (std::system(cmd.c_str()) != 0) return;
  std::vector<uint8_t> song = SixteenChannelSong();
  std::FILE* f = std::fopen((folder + "Edit/Resource/Bgm0001.bgm").c_str(), "wb");
  if (f == nullptr) return;
  std::fwrite(song.data(), 1, song.size(), f);
  std::fclose(f);
  f = std::fopen((folder + "Edit/Resource/Bgm0001.bgt").c_str(), "wb");
  if (f == nullptr) return;
  std::fputs("sixteen.mid", f);
  std::fclose(f);
  std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", folder.c_str());
  made = true;
}

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// The synthesiser and mixer as the audio thread runs them, offline: the CPU
// time of rendering against the length of the audio rendered.
void BM_SynthMixSixteenChannels(benchmark::State& state) {
  AudioOutputSetOffline(true);
  MakeResourceFolder();
  SynthReady();
  CurrentBgm = 0xFFFF;
  PlayBgm(1);
  if (MusicState != kMusicMidiStream) state.SkipWithError("the song did not start");
  std::vector<float> block(1024 * 2);
  double cpu = 0, audio = 0, energy = 0;
  for (auto _ : state) {
    double start = ThreadCpuSeconds();
    for (uint32_t done = 0; done < kAudioRate; done += 1024) {
      AudioRender(block.data(), 1024);
      for (float v : block) energy += double{v} * v;
    }
    cpu += ThreadCpuSeconds() - start;
    audio += (kAudioRate + 1023) / 1024 * 1024.0 / kAudioRate;
    benchmark::DoNotOptimize(block.data());
  }
  StopAllSound();
  state.counters["core_percent"] = 100.0 * cpu / audio;                  // target <= 10
  state.counters["rms"] = std::sqrt(energy / (audio * kAudioRate * 2));  // the song sounds
}
BENCHMARK(BM_SynthMixSixteenChannels)->Unit(benchmark::kMillisecond)->Iterations(30);

// From the call of PlayBgm to the first sound leaving an output of 1024-frame
// buffers: the call itself, the audio before the first sounding sample, and
// one buffer of output latency.
void BM_PlayBgmToFirstSound(benchmark::State& state) {
  AudioOutputSetOffline(true);
  MakeResourceFolder();
  SynthReady();
  std::vector<float> block(kAudioBlock * 2);
  double worst = 0;
  for (auto _ : state) {
    StopAllSound();
    uint32_t t0 = MonotonicMs();
    PlayBgm(1);
    uint32_t callMs = MonotonicMs() - t0;
    uint32_t frames = 0;
    bool sounding = false;
    while (!sounding && frames < kAudioRate) {
      AudioRender(block.data(), kAudioBlock);
      for (float s : block) sounding = sounding || s != 0.0f;
      frames += kAudioBlock;
    }
    double ms = callMs + frames * 1000.0 / kAudioRate + 1024 * 1000.0 / kAudioRate;
    if (ms > worst) worst = ms;
  }
  StopAllSound();
  state.counters["worst_start_ms"] = worst;  // target <= 100
}
BENCHMARK(BM_PlayBgmToFirstSound)->Unit(benchmark::kMillisecond)->Iterations(20);

// Real time through SDL (any driver; SDL_AUDIODRIVER=dummy without a sound
// card), for /usr/bin/time. Skipped unless HARMODAN_BENCH_REALTIME is set.
void BM_RealTimeThirtySeconds(benchmark::State& state) {
  if (std::getenv("HARMODAN_BENCH_REALTIME") == nullptr) {
    state.SkipWithError("set HARMODAN_BENCH_REALTIME=1 (and SDL_AUDIODRIVER=dummy) to play 30 s in real time");
    for (auto _ : state) {
    }
    return;
  }
  MakeResourceFolder();
  for (auto _ : state) {
    CurrentBgm = 0xFFFF;
    PlayBgm(1);
    // The main loop's idle pass: poll, sleep a millisecond.
    uint32_t start = MonotonicMs();
    while (MonotonicMs() - start < 30000) {
      if (MusicState == kMusicMedia) MciPoll();
      SleepRealMs(1);
    }
    StopAllSound();
  }
  std::printf("audio driver: %s\n", AudioOutputDriver());
}
BENCHMARK(BM_RealTimeThirtySeconds)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
