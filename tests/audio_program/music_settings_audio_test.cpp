// The music settings' "テスト" heard in the program's output: a MIDI file
// imported through the editor's BGM screen, played by "テスト" (twice: the
// second press starts it again), and silent after "メニューに戻る"; the
// sound goes out through SDL's dummy driver in real time and is recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../audio/audio_test_util.h"
#include "audio/audio.h"
#include "base/app_state.h"
#include "editor/editor_frame.h"
#include "editor/editor_menu_screen.h"
#include "editor/music_settings.h"
#include "editor/resource_editor.h"
#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "platform/sound/audio_output.h"
#include "scenario/scenario_file.h"
#include "shell/app.h"

using namespace audiotest;

namespace {

void RunFor(uint32_t ms) {
  uint32_t start = MonotonicMs();
  while (MonotonicMs() - start < ms) {
    RunMainLoop(1);
    SleepRealMs(1);
  }
}

// The start times (ms) of the sounding stretches, in windows of 10 ms; the
// output (and so the recording) may begin with the first note already sounding.
std::vector<double> OnsetsMs(const std::vector<float>& s, double threshold) {
  std::vector<double> onsets;
  const size_t window = kAudioRate / 100;
  bool sounding = false;
  for (size_t f = 0; f + window <= s.size() / 2; f += window) {
    bool now = Rms(s, f, f + window) > threshold;
    if (now && !sounding) onsets.push_back(f * 1000.0 / kAudioRate);
    sounding = now;
  }
  return onsets;
}

TEST(MusicSettingsAudio, TestIsHeardStartsAgainOnTheSecondPressAndStopsOnLeaving) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string root = OutputDir("music_settings_test") + "/";
  ASSERT_EQ(std::system(("rm -rf '" + root + "scenario' && mkdir -p '" + root + "scenario'").c_str()), 0);
  // One note of 150 ms at the start of a 2 s bar: without a new start the
  // next note would come only after 2 s.
  Bytes t;
  Append(t, {0x00, 0xC0, 0x00, 0x00, 0x90, 0x45, 0x70});
  PutQuantity(t, 29);  // 96 ticks a quarter at 120 bpm: 29 ticks = 151 ms
  Append(t, {0x80, 0x45, 0x00});
  PutQuantity(t, 355);
  Append(t, {0xFF, 0x2F, 0x00});
  ASSERT_TRUE(WriteFile(root + "bar.mid", MidiFile(0, 96, {t})));

  HeadlessBackend& hl = UseHeadlessPlatform();
  AudioOutputSetOffline(false);  // this test listens to the real output
  ASSERT_EQ(Initialise(), 1);
  RunMainLoop(3);
  hl.fileDialogAnswers.push_back(root + "scenario/test.hmd");
  ASSERT_EQ(CreateScenario(), 1);
  EnterEditor();
  RunMainLoop(2);
  auto press = [&](uint32_t id, int passes) {
    ASSERT_TRUE(hl.ClickControl(0x3000 | id)) << std::hex << id;
    RunMainLoop(static_cast<uint64_t>(passes));
  };
  // BGM 1 imported through the resource menu's BGM screen.
  press(kEditResources, 2);
  press(3, 3);  // "BGM"
  ASSERT_EQ(SubState, static_cast<uint32_t>(kResourceBgm + 2));
  ASSERT_TRUE(hl.ClickListRow(1));
  RunMainLoop(1);
  hl.fileDialogAnswers.push_back(root + "bar.mid");
  press(kSoundImport, 3);
  press(kButtonBack, 2);
  press(kButtonBackToMenu, 2);
  // The music settings: row 0, 音楽ID 1.
  press(kEditMusic, 3);
  ASSERT_EQ(SubState, static_cast<uint32_t>(kMusicSettingsPoll));
  ASSERT_TRUE(hl.ClickListRow(0));
  RunMainLoop(1);
  ASSERT_TRUE(hl.TypeInto(0x2000 | kMusicBgmField, "1"));
  RunMainLoop(1);

  std::vector<float> recording;
  AudioSetRecorder(&recording);
  uint32_t start = MonotonicMs();
  RunFor(300);
  uint32_t first = MonotonicMs() - start;
  press(kMusicTest, 1);
  ASSERT_EQ(MusicState, kMusicMidiStream);
  RunFor(800);
  uint32_t second = MonotonicMs() - start;
  press(kMusicTest, 1);
  RunFor(700);
  uint32_t left = MonotonicMs() - start;
  press(kButtonBackToMenu, 1);
  EXPECT_EQ(MusicState, kMusicNone);
  RunFor(700);
  AudioSetRecorder(nullptr);
  Shutdown();

  std::vector<double> onsets = OnsetsMs(recording, 0.004);
  // The recording starts with the output, a little after the clock was read:
  // the notes are measured against each other.
  ASSERT_EQ(onsets.size(), 2u) << "one note for each press, and nothing else";
  EXPECT_NEAR(onsets[1] - onsets[0], static_cast<double>(second - first), 60.0)
      << "the second press starts the piece again";
  size_t noteStart = static_cast<size_t>(onsets[1] * kAudioRate / 1000);
  EXPECT_GT(Rms(recording, noteStart, noteStart + kAudioRate / 10), 0.01) << "heard";
  // Silent after leaving: the last quarter second lies well after it.
  size_t frames = recording.size() / 2;
  double afterLeaving = frames * 1000.0 / kAudioRate - (onsets[0] + (left - first));
  EXPECT_GT(afterLeaving, 400.0);
  EXPECT_LT(Rms(recording, frames - kAudioRate / 4, frames), 0.001);
}

}  // namespace
