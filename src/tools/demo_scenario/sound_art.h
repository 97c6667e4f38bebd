// The demo's sound effects, synthesised: 16-bit mono WAVE files.
#pragma once

#include <cstdint>
#include <vector>

// Sound effect ids ("Sound%04d.snd").
enum DemoSound : int {
  kSoundDrum = 0,  // a taiko stroke: the battle begins
  kSoundBell = 1,  // a temple bell: an alliance is sealed
  kSoundGong = 2,  // a great gong: a capital has fallen
  kDemoSoundCount = 3,
};

// The name the effect was "imported" from (Shift-JIS), as the editor shows it.
const char* DemoSoundFileName(int sound);
// The whole WAVE file.
std::vector<uint8_t> SynthesiseDemoSound(int sound);
