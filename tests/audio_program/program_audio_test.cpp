// Music in the running program: start-up, the main loop and shutdown on the
// headless backend, the sound going out through SDL's dummy driver in real
// time, and a recording of that output checked for level, length and loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../audio/audio_test_util.h"
#include "audio/audio.h"
#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "platform/sound/audio_output.h"
#include "realtime.h"
#include "shell/app.h"

using namespace audiotest;

namespace {

// Main loop passes in real time (the headless clock is virtual: the real
// millisecond sleep of the desktop is made here).
void RunFor(uint32_t ms) {
  uint32_t start = MonotonicMs();
  while (MonotonicMs() - start < ms) {
    RunMainLoop(1);
    SleepRealMs(1);
  }
}

// Start frames of the sounding stretches: windows (10 ms unless given) louder than the
// threshold after one quieter than it.
std::vector<size_t> Onsets(const std::vector<float>& s, double threshold, size_t window = kAudioRate / 100) {
  std::vector<size_t> onsets;
  bool sounding = true;  // a stretch that sounds from the first window is not an onset
  for (size_t f = 0; f + window <= s.size() / 2; f += window) {
    bool now = Rms(s, f, f + window) > threshold;
    if (now && !sounding) onsets.push_back(f);
    sounding = now;
  }
  return onsets;
}

class ProgramAudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    folder = OutputDir("program") + "/";
    std::string resources = folder + "Edit/Resource/";
    ASSERT_FALSE(OutputDir("program/Edit/Resource").empty());
    // BGM 1: a note of 150 ms on every 500 ms bar (the loop point is the bar line).
    Bytes t;
    Append(t, {0x00, 0xC0, 0x00, 0x00, 0x90, 0x45, 0x70});
    PutQuantity(t, 29);  // 96 ticks per quarter at 120 bpm: 29 ticks = 151 ms
    Append(t, {0x80, 0x45, 0x00});
    PutQuantity(t, 67);
    Append(t, {0xFF, 0x2F, 0x00});
    ASSERT_TRUE(WriteFile(resources + "Bgm0001.bgm", MidiFile(0, 96, {t})));
    ASSERT_TRUE(WriteText(resources + "Bgm0001.bgt", "bar.mid"));
    // BGM 2: 0.6 s of tone as MP3.
    ASSERT_TRUE(MakeTone(resources + "Bgm0002.bgm", 440, 0.6, "-c:a libmp3lame -f mp3"));
    ASSERT_TRUE(WriteText(resources + "Bgm0002.bgt", "tone.mp3"));
  }
  void SetUp() override {
    headless = &UseHeadlessPlatform();
    AudioOutputSetOffline(false);  // this test listens to the real output
    ASSERT_EQ(Initialise(), 1);
    RunMainLoop(3);  // the main menu is entered (it stops all sound once)
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", folder.c_str());
  }
  void TearDown() override {
    AudioSetRecorder(nullptr);
    Shutdown();
  }
  static std::string folder;
  HeadlessBackend* headless = nullptr;
};
std::string ProgramAudioTest::folder;

TEST_F(ProgramAudioTest, MidiBgmPlaysLoopsAndStops) {
  std::vector<float> recording;
  AudioSetRecorder(&recording);
  uint32_t start = MonotonicMs();
  PlayBgm(1);
  ASSERT_EQ(MusicState, kMusicMidiStream);
  RunFor(2300);
  StopAllSound();
  RunFor(700);
  AudioSetRecorder(nullptr);
  double elapsed = (MonotonicMs() - start) / 1000.0;
  ASSERT_STREQ(AudioOutputDriver(), "dummy");
  // The dummy driver keeps real-time pace.
  double seconds = recording.size() / 2.0 / kAudioRate;
  EXPECT_NEAR(seconds, elapsed, realtime::kPaceSeconds + elapsed * realtime::kPaceShare);

  std::vector<size_t> onsets = Onsets(recording, 0.004);
  ASSERT_GE(onsets.size(), 4u) << "the note of every bar";
  for (size_t i = 1; i < onsets.size(); ++i) {
    double gapMs = (onsets[i] - onsets[i - 1]) * 1000.0 / kAudioRate;
    EXPECT_NEAR(gapMs, 500.0, realtime::kOnsetGapMs) << "bar " << i << ": the loop keeps the pause before the end";
  }
  // Loud while it plays, silent after the stop: the last quarter second lies
  // well after it even when a busy machine made the output lag a little.
  size_t frames = recording.size() / 2;
  ASSERT_GT(frames, static_cast<size_t>(kAudioRate));
  EXPECT_GT(Rms(recording, onsets[0], onsets[0] + kAudioRate / 10), 0.01);
  EXPECT_LT(Rms(recording, frames - kAudioRate / 4, frames), 0.001);
}

TEST_F(ProgramAudioTest, Mp3BgmIsLoopedByThePoll) {
  std::vector<float> recording;
  AudioSetRecorder(&recording);
  PlayBgm(2);
  ASSERT_EQ(MusicState, kMusicMedia);
  RunFor(2000);
  AudioSetRecorder(nullptr);
  // Sounding stretches of about 0.6 s one after the other, seen in windows of
  // 2 ms: the gap at the loop point is a main loop pass and the decoder's seek.
  size_t window = kAudioRate / 500;
  size_t quietWindows = 0;
  bool started = false;
  for (size_t f = 0; f + window <= recording.size() / 2; f += window) {
    bool sounding = Rms(recording, f, f + window) > 0.02;
    if (sounding) started = true;
    if (started && !sounding) ++quietWindows;
  }
  std::vector<size_t> onsets = Onsets(recording, 0.02, window);
  ASSERT_GE(onsets.size(), 2u) << "the tone starts again after its end";
  for (size_t i = 1; i < onsets.size(); ++i) {
    double gapMs = (onsets[i] - onsets[i - 1]) * 1000.0 / kAudioRate;
    EXPECT_NEAR(gapMs, 610.0, realtime::kLoopGapMs) << i;
  }
  double silentMs = quietWindows * 2.0;
  EXPECT_LE(silentMs, realtime::kLoopGapMs * onsets.size()) << "silence only at the loop points";
  EXPECT_GT(Rms(recording, onsets[0], recording.size() / 2), 0.05);
}

}  // namespace
