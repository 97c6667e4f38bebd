// The platform's sound devices rendered offline: the synthesiser's MIDI
// stream device, the sequencer and MPEGVideo media devices, the decoder and
// the sound effect, on songs and fixtures made at test time.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "audio/audio.h"
#include "audio_test_util.h"
#include "platform/sound/audio_decoder.h"
#include "platform/sound/audio_output.h"
#include "platform/sound/media_device.h"
#include "platform/sound/synth.h"
#include "platform/sound/wave_player.h"
#include "realtime.h"

using namespace audiotest;

namespace {

constexpr const char* kOpenMsx = "/usr/share/games/openttd/baseset/openmsx";

std::vector<std::string> OpenMsxSongs() {
  std::vector<std::string> songs;
  DIR* dir = opendir(kOpenMsx);
  if (dir == nullptr) return songs;
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name.size() > 4 && name.substr(name.size() - 4) == ".mid") songs.push_back(std::string(kOpenMsx) + "/" + name);
  }
  closedir(dir);
  std::sort(songs.begin(), songs.end());
  return songs;
}

// Renders seconds of the mix offline, as the audio thread would.
std::vector<float> Render(double seconds) {
  std::vector<float> out(static_cast<size_t>(seconds * kAudioRate) * 2);
  for (size_t at = 0; at < out.size(); at += 1024 * 2) {
    size_t frames = std::min<size_t>(1024, (out.size() - at) / 2);
    AudioRender(out.data() + at, static_cast<uint32_t>(frames));
  }
  return out;
}

// Loudness per window of 100 ms.
std::vector<double> Envelope(const std::vector<float>& s) {
  std::vector<double> env;
  size_t window = kAudioRate / 10;
  for (size_t f = 0; f + window <= s.size() / 2; f += window) env.push_back(Rms(s, f, f + window));
  return env;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  size_t n = std::min(a.size(), b.size());
  double ma = 0, mb = 0;
  for (size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
  ma /= n;
  mb /= n;
  double sab = 0, saa = 0, sbb = 0;
  for (size_t i = 0; i < n; ++i) {
    sab += (a[i] - ma) * (b[i] - mb);
    saa += (a[i] - ma) * (a[i] - ma);
    sbb += (b[i] - mb) * (b[i] - mb);
  }
  return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0;
}

class DeviceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    AudioOutputSetOffline(true);
    ASSERT_TRUE(SynthReady());
  }
  void TearDown() override {
    MidiClose();
    MciClose();
    StopWave();
    Render(2.1);  // the synthesiser's reverb dies away, then it is no longer rendered
  }
};

TEST_F(DeviceTest, SynthesiserHasTheGeneralMidiSoundFont) { EXPECT_TRUE(SynthHasSoundFont()) << SoundFontPath(); }

// The real songs are format 1: the stream player refuses them and the
// sequencer plays them; merged into format 0 they play through the stream
// player, with the same loudness over time as through the sequencer.
TEST_F(DeviceTest, OpenMsxSongsThroughTheSequencerAndMergedThroughTheStreamPlayer) {
  std::vector<std::string> songs = OpenMsxSongs();
  ASSERT_GE(songs.size(), 10u) << "openttd-openmsx is installed by scripts/setup.sh";
  std::string dir = OutputDir("openmsx");
  int compared = 0;
  for (size_t i = 0; i < songs.size(); ++i) {
    const std::string& song = songs[i];
    Bytes bytes = ReadFile(song);
    SmfSong parsed;
    ASSERT_TRUE(SmfRead(bytes.data(), bytes.size(), &parsed)) << song;
    EXPECT_EQ(parsed.format, 1) << song;
    EXPECT_EQ(MidiLoad(song.c_str()), 0) << song << " is refused by the stream player";
    uint32_t id = MediaOpen(kMediaSequencer, song.c_str());
    ASSERT_NE(id, 0u) << song;
    uint32_t length = 0;
    ASSERT_TRUE(MediaLength(id, &length));
    EXPECT_GT(length, 20000u) << song;
    std::string merged = dir + "/merged.mid";
    ASSERT_TRUE(WriteFile(merged, MergeToFormat0(parsed)));
    // Three songs are rendered both ways; the others are checked to open.
    if (i % 10 != 0) {
      MediaClose(id);
      EXPECT_EQ(MidiLoad(merged.c_str()), 1) << song;
      MidiClose();
      continue;
    }
    ASSERT_TRUE(MediaPlay(id, 0, length));
    std::vector<float> sequenced = Render(6.0);
    uint32_t position = 0;
    MediaPosition(id, &position);
    EXPECT_NEAR(position, 6000u, 2u) << song;
    MediaClose(id);
    Render(1.0);

    SynthReset();
    ASSERT_EQ(MidiLoad(merged.c_str()), 1) << song;
    MidiSetLoop(1);
    ASSERT_EQ(MidiStart(), 1);
    std::vector<float> streamed = Render(6.0);
    MidiClose();
    Render(1.0);

    EXPECT_EQ(sequenced.size(), size_t{6 * kAudioRate * 2});
    EXPECT_GT(Rms(sequenced, 0, sequenced.size() / 2), 0.005) << song << " is not silent";
    EXPECT_GT(Rms(streamed, 0, streamed.size() / 2), 0.005) << song;
    EXPECT_GT(Correlation(Envelope(sequenced), Envelope(streamed)), 0.9) << song << ": same events at the same times";
    ++compared;
  }
  EXPECT_GE(compared, 3);
}

// A note every 500 ms on a looping one-bar song: the onsets keep their
// spacing across the loop point, and the initial delta is played once.
// The synthesiser starts with no program on any channel (no samples loaded
// for programs no song asks for); a note on a channel that no program change
// has reached plays what the power-on state has there, the first instrument
// or, on channel 10, the first drum kit, as loud as after an explicit change.
TEST_F(DeviceTest, NotesWithoutAProgramChangePlayThePowerOnPrograms) {
  // Renders a note of one second (with its release) on a reset synthesiser,
  // the program first when one is given.
  auto note = [](int channel, int key, int program) {
    std::lock_guard<std::mutex> lock(AudioMutex());
    SynthReset();
    if (program >= 0) SynthShortMessage(static_cast<uint32_t>(0xC0 | channel | program << 8));
    SynthShortMessage(static_cast<uint32_t>(0x90 | channel | key << 8 | 100 << 16));
    std::vector<float> left(kAudioRate), right(kAudioRate);
    SynthRender(left.data(), right.data(), kAudioRate);
    SynthShortMessage(static_cast<uint32_t>(0x80 | channel | key << 8));
    std::vector<float> tail(kAudioRate), tailRight(kAudioRate);
    SynthRender(tail.data(), tailRight.data(), kAudioRate);  // the release, not measured
    SynthSoundOff();
    std::vector<float> interleaved;
    for (uint32_t i = 0; i < kAudioRate; ++i) interleaved.push_back(left[i]), interleaved.push_back(right[i]);
    return Rms(interleaved, 0, kAudioRate);
  };
  struct Case {
    const char* what;
    int channel, key;
  } cases[] = {{"the first instrument on channel 1", 0, 60},
               {"the first instrument on channel 5", 4, 72},
               {"the first drum kit on channel 10", 9, 38}};
  for (const Case& c : cases) {
    double implicit = note(c.channel, c.key, -1);
    double chosen = note(c.channel, c.key, 0);
    EXPECT_GT(implicit, 0.005) << c.what << " is silent without a program change";
    EXPECT_NEAR(implicit, chosen, chosen * 0.05) << c.what;
  }
  // A program change still chooses another instrument (a flute is not the piano).
  EXPECT_GT(std::abs(note(0, 60, 73) - note(0, 60, -1)), 0.001);
}

TEST_F(DeviceTest, StreamDeviceTimesTheLoopByDivisionAndTempo) {
  Bytes t;
  // 240 ticks per quarter at tempo 250000 us: a quarter lasts 250 ms.
  Append(t, {0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90});  // tempo 250000
  Append(t, {0x00, 0xC0, 0x00});                          // piano
  Append(t, {0x00, 0x90, 0x45, 0x70});
  PutQuantity(t, 120);
  Append(t, {0x80, 0x45, 0x00});
  PutQuantity(t, 360);  // the note lasts 125 ms, then 375 ms of rest before the end
  Append(t, {0xFF, 0x2F, 0x00});
  std::string path = OutputDir("loop") + "/loop.mid";
  ASSERT_TRUE(WriteFile(path, MidiFile(0, 240, {t})));
  ASSERT_EQ(MidiLoad(path.c_str()), 1);
  MidiSetLoop(1);
  ASSERT_EQ(MidiStart(), 1);
  std::vector<float> out = Render(3.0);
  MidiClose();
  // Onsets: windows of 10 ms whose loudness jumps up.
  size_t window = kAudioRate / 100;
  std::vector<size_t> onsets;
  double previous = 0;
  for (size_t f = 0; f + window <= out.size() / 2; f += window) {
    double level = Rms(out, f, f + window);
    if (level > 0.005 && level > previous * 3 && (onsets.empty() || f - onsets.back() > kAudioRate / 5)) {
      onsets.push_back(f);
    }
    previous = level;
  }
  ASSERT_GE(onsets.size(), 5u);
  EXPECT_LT(onsets[0], kAudioRate / 50) << "the first note sounds at once";
  for (size_t i = 1; i < onsets.size(); ++i) {
    double gapMs = (onsets[i] - onsets[i - 1]) * 1000.0 / kAudioRate;
    EXPECT_NEAR(gapMs, 500.0, realtime::kOnsetGapMs) << "onset " << i;
  }
}

TEST_F(DeviceTest, DecoderReadsFilesMadeByFfmpegToTheirLength) {
  std::string dir = OutputDir("decode");
  struct Case {
    const char* file;
    const char* codec;
    double seconds;
    double tolerance;  // encoder delay and padding of the compressed formats
  } cases[] = {
      {"tone.mp3", "-c:a libmp3lame -b:a 128k", 1.5, 0.06},
      {"tone.wma", "-c:a wmav2 -b:a 128k", 1.5, 0.08},
      {"tone.wav", "-c:a pcm_s16le -ar 22050", 1.5, 0.001},
  };
  for (const Case& c : cases) {
    std::string path = dir + "/" + c.file;
    ASSERT_TRUE(MakeTone(path, 440, c.seconds, c.codec)) << c.file;
    AudioDecoder* d = DecoderOpen(path.c_str());
    ASSERT_NE(d, nullptr) << c.file;
    EXPECT_NEAR(DecoderLengthMs(d), c.seconds * 1000, c.tolerance * 1000) << c.file;
    std::vector<float> all;
    std::vector<float> block(4096 * 2);
    while (uint32_t n = DecoderRead(d, block.data(), 4096)) all.insert(all.end(), block.begin(), block.begin() + n * 2);
    EXPECT_NEAR(all.size() / 2.0 / kAudioRate, c.seconds, c.tolerance) << c.file;
    EXPECT_GT(Rms(all, 0, all.size() / 2), 0.05) << c.file;  // ffmpeg's sine has an amplitude of 1/8
    // After a seek to 1 s what is left is the last half second.
    ASSERT_TRUE(DecoderSeekMs(d, 1000));
    size_t rest = 0;
    while (uint32_t n = DecoderRead(d, block.data(), 4096)) rest += n;
    EXPECT_NEAR(rest / static_cast<double>(kAudioRate), c.seconds - 1.0, c.tolerance) << c.file;
    DecoderClose(d);
  }
}

// Two MP3s joined into one file: the frames change from stereo at 44100 Hz
// to mono at 22050 Hz part way. Both parts are decoded at their own form and
// rate (a resampler kept for the first part would read a second channel the
// mono frames do not have).
TEST_F(DeviceTest, AStreamThatChangesItsChannelsAndRatePartWayIsDecodedThroughout) {
  std::string dir = OutputDir("joined");
  ASSERT_TRUE(MakeTone(dir + "/stereo.mp3", 440, 1.0, "-c:a libmp3lame"));
  ASSERT_TRUE(MakeTone(dir + "/mono.mp3", 440, 1.0, "-ac 1 -ar 22050 -c:a libmp3lame"));
  Bytes joined = ReadFile(dir + "/stereo.mp3");
  Bytes mono = ReadFile(dir + "/mono.mp3");
  joined.insert(joined.end(), mono.begin(), mono.end());
  ASSERT_TRUE(WriteFile(dir + "/joined.mp3", joined));
  AudioDecoder* d = DecoderOpen((dir + "/joined.mp3").c_str());
  ASSERT_NE(d, nullptr);
  std::vector<float> all;
  std::vector<float> block(4096 * 2);
  while (uint32_t n = DecoderRead(d, block.data(), 4096)) all.insert(all.end(), block.begin(), block.begin() + n * 2);
  DecoderClose(d);
  EXPECT_NEAR(all.size() / 2.0 / kAudioRate, 2.0, 0.15);
  EXPECT_GT(Rms(all, kAudioRate / 4, kAudioRate * 3 / 4), 0.05) << "the stereo part";
  EXPECT_GT(Rms(all, kAudioRate * 5 / 4, kAudioRate * 7 / 4), 0.05) << "the mono part";
}

TEST_F(DeviceTest, DamagedOrMissingFilesPlayNothing) {
  std::string dir = OutputDir("damaged");
  std::string good = dir + "/good.mp3";
  ASSERT_TRUE(MakeTone(good, 440, 1.0, "-c:a libmp3lame"));
  Bytes mp3 = ReadFile(good);
  Bytes noise(20000);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
  Bytes wavHeaderOnly = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E'};
  Bytes mp3Head(mp3.begin(), mp3.begin() + 40);
  struct Case {
    const char* name;
    Bytes bytes;
  } cases[] = {{"noise.mp3", noise}, {"header.wav", wavHeaderOnly}, {"cut.mp3", mp3Head}, {"empty.wma", {}}};
  for (const Case& c : cases) {
    std::string path = dir + "/" + c.name;
    ASSERT_TRUE(WriteFile(path, c.bytes));
    EXPECT_EQ(DecoderOpen(path.c_str()), nullptr) << c.name;
    EXPECT_EQ(MediaOpen(kMediaMpegVideo, path.c_str()), 0u) << c.name;
    EXPECT_FALSE(PlayWaveAsync(path.c_str())) << c.name;
  }
  EXPECT_EQ(DecoderOpen((dir + "/missing.wav").c_str()), nullptr);
  EXPECT_EQ(MediaOpen(kMediaSequencer, (dir + "/noise.mp3").c_str()), 0u);
  std::vector<float> out = Render(0.5);
  EXPECT_EQ(Rms(out, 0, out.size() / 2), 0.0);
}

// MPEGVideo: plays a range, reports stopped at its end, plays again.
TEST_F(DeviceTest, MpegVideoDevicePlaysARangeAndStopsAtItsEnd) {
  std::string path = OutputDir("mpeg") + "/tone.mp3";
  ASSERT_TRUE(MakeTone(path, 330, 1.0, "-c:a libmp3lame"));
  uint32_t id = MediaOpen(kMediaMpegVideo, path.c_str());
  ASSERT_NE(id, 0u);
  uint32_t length = 0, mode = 0, position = 0;
  ASSERT_TRUE(MediaLength(id, &length));
  EXPECT_NEAR(length, 1000u, 60u);
  ASSERT_TRUE(MediaPlay(id, 200, 700));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the worker decodes ahead
  std::vector<float> out;
  for (int i = 0; i < 100; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::vector<float> part = Render(0.01);
    out.insert(out.end(), part.begin(), part.end());
  }
  ASSERT_TRUE(MediaMode(id, &mode));
  EXPECT_EQ(mode, kMediaModeStopped);
  ASSERT_TRUE(MediaPosition(id, &position));
  EXPECT_EQ(position, 700u);
  // Half a second of tone, then nothing.
  size_t frames = out.size() / 2;
  EXPECT_GT(Rms(out, 0, kAudioRate / 2 - 500), 0.05);
  EXPECT_EQ(Rms(out, kAudioRate / 2 + 10, frames), 0.0);
  EXPECT_TRUE(MediaClose(id));
  EXPECT_FALSE(MediaClose(id));
}

TEST_F(DeviceTest, SoundEffectPlaysOnceAndANewOneCutsItOff) {
  std::string dir = OutputDir("effect");
  ASSERT_TRUE(MakeTone(dir + "/long.wav", 500, 2.0, "-c:a pcm_s16le"));
  ASSERT_TRUE(MakeTone(dir + "/short.wav", 800, 0.3, "-c:a pcm_s16le"));
  ASSERT_TRUE(PlayWaveAsync((dir + "/long.wav").c_str()));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::vector<float> first = Render(0.2);
  EXPECT_GT(Rms(first, 0, first.size() / 2), 0.05);
  ASSERT_TRUE(PlayWaveAsync((dir + "/short.wav").c_str()));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::vector<float> second = Render(1.0);
  // 0.3 s of the short effect, then silence: the long one was cut off.
  EXPECT_GT(Rms(second, 0, kAudioRate * 3 / 10 - 100), 0.05);
  EXPECT_EQ(Rms(second, kAudioRate * 3 / 10 + 10, second.size() / 2), 0.0);
  EXPECT_FALSE(WavePlaying());
}

}  // namespace

namespace {

// Start-up clears the player's streamOpen flag; a stream left open by an
// earlier run must not keep MIDI music from ever playing again.
TEST_F(DeviceTest, AForgottenStreamDoesNotBlockTheNextOne) {
  Bytes t;
  Append(t, {0x00, 0x90, 0x45, 0x70, 0x60, 0x80, 0x45, 0x00, 0x00, 0xFF, 0x2F, 0x00});
  std::string path = OutputDir("forgotten") + "/song.mid";
  ASSERT_TRUE(WriteFile(path, MidiFile(0, 96, {t})));
  ASSERT_EQ(MidiLoad(path.c_str()), 1);
  ASSERT_EQ(MidiStart(), 1);
  // The player forgets the stream, as Initialise makes it (what it held is
  // released here, as a process ending would).
  void* forgotten[3] = {Midi.buffers[0], Midi.buffers[1], Midi.fileBytes};
  streamOpen = false;
  Midi.playing = 0;
  Midi.fileLoaded = 0;
  Midi.fileBytes = nullptr;
  ASSERT_EQ(MidiLoad(path.c_str()), 1);
  MidiSetLoop(1);
  ASSERT_EQ(MidiStart(), 1);
  std::vector<float> out = Render(0.5);
  EXPECT_GT(Rms(out, 0, out.size() / 2), 0.005);
  for (void* p : forgotten) std::free(p);
}

}  // namespace
