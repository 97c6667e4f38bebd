// Additive synthesis of the demo's sound effects: each is a sum of decaying
// partials and a short struck noise, normalised, with its start and end
// ramped so that neither clicks.
#include "tools/demo_scenario/sound_art.h"

#include <algorithm>
#include <cmath>

#include "tools/demo_scenario/noise.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Partial {
  double ratio, amplitude, rise, decay;  // rise and decay in seconds
};

struct SoundSpec {
  const char* fileName;
  double seconds;
  double fundamental;
  double glide;              // the pitch starts this many times higher and falls to the fundamental
  double glideTime;          // in seconds
  double noise, noiseDecay;  // the strike: amplitude and decay of a lowpassed noise burst
  std::vector<Partial> partials;
};

const SoundSpec kSounds[kDemoSoundCount] = {
    // A taiko stroke: a low membrane whose pitch falls as the skin settles.
    {"太鼓.wav",
     1.4,
     58,
     2.4,
     0.035,
     0.5,
     0.012,
     {{1.0, 1.0, 0.001, 0.32}, {1.59, 0.35, 0.001, 0.16}, {2.14, 0.18, 0.001, 0.09}, {2.65, 0.08, 0.001, 0.06}}},
    // A bell: hum, prime, minor third, fifth and nominal, the low ones ringing longest.
    {"鈴.wav",
     3.6,
     659,
     1.0,
     0.01,
     0.2,
     0.004,
     {{0.5, 0.35, 0.002, 2.6},
      {1.0, 0.6, 0.002, 1.9},
      {1.19, 0.32, 0.002, 1.4},
      {1.5, 0.2, 0.002, 1.1},
      {2.0, 0.45, 0.002, 0.9},
      {2.51, 0.16, 0.002, 0.5},
      {3.0, 0.12, 0.002, 0.35},
      {4.07, 0.06, 0.002, 0.22}}},
    // A great gong: inharmonic partials whose upper ones bloom after the stroke.
    {"銅鑼.wav",
     5.5,
     92,
     1.0,
     0.01,
     0.25,
     0.03,
     {{1.0, 0.8, 0.004, 4.2},
      {1.006, 0.5, 0.004, 4.0},  // beats against the fundamental
      {1.52, 0.45, 0.05, 3.4},
      {2.07, 0.5, 0.12, 3.0},
      {2.63, 0.35, 0.2, 2.6},
      {3.31, 0.3, 0.3, 2.2},
      {4.12, 0.22, 0.4, 1.8},
      {5.03, 0.16, 0.5, 1.5},
      {6.24, 0.1, 0.6, 1.2},
      {7.35, 0.07, 0.7, 1.0}}},
};

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

const char* DemoSoundFileName(int sound) {
  return sound >= 0 && sound < kDemoSoundCount ? kSounds[sound].fileName : "";
}

std::vector<uint8_t> SynthesiseDemoSound(int sound) {
  if (sound < 0 || sound >= kDemoSoundCount) return {};
  const SoundSpec& s = kSounds[sound];
  const int frames = static_cast<int>(s.seconds * kRate);
  std::vector<double> out(static_cast<size_t>(frames));
  std::vector<double> phase(s.partials.size(), 0.0);
  ArtRandom rnd{static_cast<uint32_t>(7001 + sound)};
  double lowpassed = 0;
  for (int i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kRate;
    double pitch = s.fundamental * (1 + (s.glide - 1) * std::exp(-t / s.glideTime));
    double v = 0;
    for (size_t k = 0; k < s.partials.size(); ++k) {
      const Partial& p = s.partials[k];
      phase[k] += 2 * kPi * pitch * p.ratio / kRate;
      double envelope = (1 - std::exp(-t / p.rise)) * std::exp(-t / p.decay);
      v += p.amplitude * envelope * std::sin(phase[k]);
    }
    lowpassed += 0.25 * ((rnd.Unit() * 2 - 1) - lowpassed);
    v += s.noise * std::exp(-t / s.noiseDecay) * lowpassed;
    out[static_cast<size_t>(i)] = v;
  }
  // Ramps of 2 ms at the start and 60 ms at the end, then a peak of 30 % of full scale, which sits
  // a little above the music's level.
  const int in = kRate / 500, tail = kRate * 60 / 1000;
  for (int i = 0; i < in && i < frames; ++i) out[static_cast<size_t>(i)] *= static_cast<double>(i) / in;
  for (int i = 0; i < tail && i < frames; ++i)
    out[static_cast<size_t>(frames - 1 - i)] *= static_cast<double>(i) / tail;
  double peak = 1e-9;
  for (double v : out) peak = std::max(peak, std::fabs(v));
  std::vector<uint8_t> wave;
  PutTag(wave, "RIFF");
  Put32(wave, 36 + 2 * static_cast<uint32_t>(frames));
  PutTag(wave, "WAVE");
  PutTag(wave, "fmt ");
  Put32(wave, 16);
  Put16(wave, 1);  // PCM
  Put16(wave, 1);  // mono
  Put32(wave, kRate);
  Put32(wave, kRate * 2);
  Put16(wave, 2);
  Put16(wave, 16);
  PutTag(wave, "data");
  Put32(wave, 2 * static_cast<uint32_t>(frames));
  for (double v : out) {
    long sample = std::lround(v / peak * 0.3 * 32767);
    Put16(wave,
          static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(sample, -32767L, 32767L)))));
  }
  return wave;
}
