// Without a sound device and without a soundfont: one line on standard error
// each, SDL's dummy driver keeps the pace, the MIDI stream goes on in silence,
// and nothing hangs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../audio/audio_test_util.h"
#include "audio/audio.h"
#include "platform/clock.h"
#include "platform/sound/audio_output.h"
#include "platform/sound/synth.h"
#include "shell/app.h"

using namespace audiotest;

namespace {

TEST(AudioFallbackTest, NoDeviceAndNoSoundFontGiveSilenceNotAHang) {
  // An audio driver that does not exist stands for a machine without a sound card.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SetSoundFontPath("/nonexistent/harmodan-test.sf2");
  std::string folder = OutputDir("fallback") + "/";
  ASSERT_FALSE(OutputDir("fallback/Edit/Resource").empty());
  Bytes t;
  Append(t, {0x00, 0x90, 0x45, 0x70, 0x30, 0x80, 0x45, 0x00, 0x30, 0xFF, 0x2F, 0x00});
  ASSERT_TRUE(WriteFile(folder + "Edit/Resource/Bgm0001.bgm", MidiFile(0, 96, {t})));
  ASSERT_TRUE(WriteText(folder + "Edit/Resource/Bgm0001.bgt", "quiet.mid"));
  std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", folder.c_str());

  testing::internal::CaptureStderr();
  uint32_t start = MonotonicMs();
  PlayBgm(1);
  uint32_t callMs = MonotonicMs() - start;
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_LT(callMs, 2000u) << "no wait for a device";
  EXPECT_EQ(MusicState, kMusicMidiStream);
  EXPECT_FALSE(SynthHasSoundFont());
  EXPECT_STREQ(AudioOutputDriver(), "dummy");
  // One line for the device, one for the soundfont.
  size_t lines = 0;
  for (char c : err) lines += c == '\n';
  EXPECT_EQ(lines, 2u) << err;
  EXPECT_NE(err.find("no sound device"), std::string::npos) << err;
  EXPECT_NE(err.find("soundfont"), std::string::npos) << err;

  // The dummy driver pulls the mix in real time, in silence.
  std::vector<float> recording;
  AudioSetRecorder(&recording);
  SleepRealMs(700);
  AudioSetRecorder(nullptr);
  EXPECT_GT(recording.size(), size_t{kAudioRate / 2});
  EXPECT_LT(Rms(recording, 0, recording.size() / 2), 1e-5);
  start = MonotonicMs();
  StopAllSound();
  EXPECT_LT(MonotonicMs() - start, 1000u) << "the stop does not wait on a device";
  EXPECT_EQ(MusicState, 0u);
}

}  // namespace
