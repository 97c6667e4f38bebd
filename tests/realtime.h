// Tolerances of the tests that play sound in real time (ctest label
// "realtime"; they run alone, see tests/CMakeLists.txt). Their timing follows
// the audio thread and the wall clock, which a busy machine delays by a few
// scheduling slices: a tolerance covers two such delays, and a test that
// still misses it shows a fault to mend, not a case to repeat.
#pragma once

namespace realtime {

// One onset against the one before it (a note, a loop start).
constexpr double kOnsetGapMs = 30.0;
// The silence at a loop point of streamed media, per loop.
constexpr double kLoopGapMs = 60.0;
// Recorded against wall-clock seconds: a fixed part and a share of the length.
constexpr double kPaceSeconds = 0.25;
constexpr double kPaceShare = 0.05;

}  // namespace realtime
