// Music by BGM id and by purpose, the media device's range rules and looping,
// and sound effects, on a resource folder made by the test (offline output).
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "audio/audio.h"
#include "audio_test_util.h"
#include "platform/sound/audio_output.h"
#include "platform/sound/wave_player.h"
#include "scenario/tables.h"
#include "shell/app.h"

using namespace audiotest;

namespace {

// A real song of format 1, which the stream player refuses; it serves as BGM 2.
constexpr const char* kFormat1Song = "/usr/share/games/openttd/baseset/openmsx/boogi_marabi_redfarn.mid";

// Advances the offline mix by hand. There are two samples per frame and at counts samples, hence
// the step of 2048. The last block takes what is left: 3000 frames go as 1024, 1024 and 952.
std::vector<float> Render(double seconds) {
  std::vector<float> out(static_cast<size_t>(seconds * kAudioRate) * 2);
  for (size_t at = 0; at < out.size(); at += 1024 * 2) {
    size_t frames = std::min<size_t>(1024, (out.size() - at) / 2);
    AudioRender(out.data() + at, static_cast<uint32_t>(frames));
  }
  return out;
}

// The resource folder is written once for the whole suite. A BGM is a pair of files: .bgm holds
// the data and .bgt a file name, whose extension decides which device is tried.
class MusicTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    AudioOutputSetOffline(true);
    folder = OutputDir("music");
    resources = folder + "/Edit/Resource/";
    // Called to have the nested folder made; resources already holds the same path with a closing
    // slash, so that file names can be appended.
    ASSERT_FALSE(OutputDir("music/Edit/Resource").empty());
    Bytes track;
    Append(track, {0x00, 0xC0, 0x00, 0x00, 0x90, 0x45, 0x70});
    // A note of 96 ticks and a rest of 0x60 = 96 ticks are a quarter each. At the default tempo
    // one pass lasts a second, half of it sounding.
    PutQuantity(track, 96);
    Append(track, {0x80, 0x45, 0x00, 0x60, 0xFF, 0x2F, 0x00});
    Bytes format0 = MidiFile(0, 96, {track});
    ASSERT_TRUE(WriteFile(resources + "Bgm0001.bgm", format0));
    ASSERT_TRUE(WriteText(resources + "Bgm0001.bgt", "opening.mid"));
    ASSERT_TRUE(WriteFile(resources + "Bgm0002.bgm", ReadFile(kFormat1Song)));
    ASSERT_TRUE(WriteText(resources + "Bgm0002.bgt", "boogie.mid"));
    // The same data as BGM 1; only the case of the extension in the name differs.
    ASSERT_TRUE(WriteFile(resources + "Bgm0003.bgm", format0));
    ASSERT_TRUE(WriteText(resources + "Bgm0003.bgt", "SHOUT.MID"));
    // -f names the container because ffmpeg cannot tell it from the extension .bgm.
    ASSERT_TRUE(MakeTone(resources + "Bgm0004.bgm", 440, 1.0, "-c:a libmp3lame -f mp3"));
    ASSERT_TRUE(WriteText(resources + "Bgm0004.bgt", "theme.mp3"));
    ASSERT_TRUE(MakeTone(resources + "Bgm0005.bgm", 440, 1.0, "-c:a wmav2 -f asf"));
    ASSERT_TRUE(WriteText(resources + "Bgm0005.bgt", "march.wma"));
    ASSERT_TRUE(MakeTone(resources + "Sound0001.snd", 900, 0.25, "-c:a pcm_s16le -f wav"));
    ASSERT_TRUE(WriteText(resources + "Sound0001.snt", "hit.wav"));
    // Names of BGMs whose data is missing: PlayBgm takes them, nothing plays.
    for (int id = 10; id < 14; ++id) {
      char name[64];
      std::snprintf(name, sizeof name, "Bgm%04d.bgt", id);
      ASSERT_TRUE(WriteText(resources + name, "absent.mp3"));
    }
  }
  void SetUp() override {
    // Set again before each test, since one of them points it at another folder.
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", folder.c_str());
    StopAllSound();
  }
  void TearDown() override {
    StopAllSound();
    StopWave();
  }
  static std::string folder, resources;
};
std::string MusicTest::folder, MusicTest::resources;

TEST_F(MusicTest, MidiBgmPlaysThroughTheStreamPlayerAndIsNotRestarted) {
  PlayBgm(1);
  EXPECT_EQ(MusicState, kMusicMidiStream);
  EXPECT_EQ(CurrentBgm, 1u);
  EXPECT_TRUE(streamOpen);
  EXPECT_EQ(Midi.loop, 1);
  EXPECT_EQ(Midi.playing, 1);
  std::vector<float> out = Render(1.0);
  EXPECT_GT(Rms(out, 0, out.size() / 2), 0.005);
  MidiStreamHandle stream = Midi.stream;
  PlayBgm(1);
  // The handle and the playing flag are compared because a second start of the same id must leave
  // the open stream alone.
  EXPECT_EQ(Midi.stream, stream) << "the same BGM goes on undisturbed";
  EXPECT_EQ(Midi.playing, 1);
  StopAllSound();
  EXPECT_EQ(MusicState, 0u);
  // 0xFFFF stands for no BGM. Were the old id kept, asking for it again after a stop would be
  // taken as already playing.
  EXPECT_EQ(CurrentBgm, 0xFFFFu);
  EXPECT_FALSE(streamOpen);
  // Gives the last note time to die away before the level is measured, which is also why the limit
  // is small rather than zero.
  Render(0.1);
  std::vector<float> after = Render(0.5);
  EXPECT_LT(Rms(after, 0, after.size() / 2), 0.001) << "stopped";
}

TEST_F(MusicTest, Format1MidiGoesToTheSequencerDevice) {
  PlayBgm(2);
  EXPECT_EQ(MusicState, kMusicMedia);
  // A refused load leaves the stream open, so it has to be closed before the song goes to the
  // other device.
  EXPECT_FALSE(streamOpen);
  EXPECT_EQ(MciDevice.deviceType, kMciSequencer);
  EXPECT_EQ(MciDevice.state, kMciPlaying);
  EXPECT_GT(MciDevice.length, 10000u);
  EXPECT_EQ(MciDevice.playTo, MciDevice.length);
  std::vector<float> out = Render(2.0);
  EXPECT_GT(Rms(out, 0, out.size() / 2), 0.005);
  EXPECT_EQ(MciPoll(), 1);
  // The position follows the audio rendered, not the clock: 2.0 s of output is 2000 ms, give or
  // take the rounding. The poll before it brings the field up to date.
  EXPECT_NEAR(MciDevice.position, 2000u, 2u);
}

TEST_F(MusicTest, UpperCaseMidNameGoesToTheMpegVideoDevice) {
  PlayBgm(3);
  EXPECT_EQ(MciDevice.deviceType, kMciMpegVideo) << "the extension test is case-sensitive";
  EXPECT_FALSE(streamOpen);
  EXPECT_EQ(MciDevice.state, kMciClosed) << "MPEGVideo cannot play a MIDI file";
  EXPECT_EQ(MusicState, 0u);
  // The name file was found, so the id is kept although nothing plays. Without that, each further
  // request would try the open again.
  EXPECT_EQ(CurrentBgm, 3u) << "asking again does not retry";
}

TEST_F(MusicTest, MissingNameFileStopsTheMusicAndPlaysNothing) {
  PlayBgm(1);
  ASSERT_EQ(MusicState, kMusicMidiStream);
  // There is no name file for 42. Unlike a BGM that has a name but cannot be played, this leaves
  // no id behind, and the music already running stops too.
  PlayBgm(42);
  EXPECT_EQ(MusicState, 0u);
  EXPECT_EQ(CurrentBgm, 0xFFFFu);
  EXPECT_FALSE(streamOpen);
}

TEST_F(MusicTest, Mp3AndWmaStopAtTheirEndAndThePollPlaysThemAgain) {
  for (uint32_t id : {4u, 5u}) {
    PlayBgm(id);
    ASSERT_EQ(MusicState, kMusicMedia) << id;
    EXPECT_EQ(MciDevice.deviceType, kMciMpegVideo);
    EXPECT_NEAR(MciDevice.length, 1000u, 80u);
    // Rendering offline runs faster than real time, so the decoder gets a head start; the short
    // sleep in the loop keeps it ahead.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Blocks of 10 ms with a poll after each, as the main loop does.
    std::vector<float> out;
    bool looped = false;
    uint32_t last = 0;
    // 150 blocks of 10 ms are 1.5 s of a 1 s tone, so the poll has to restart it once.
    for (int i = 0; i < 150; ++i) {
      std::vector<float> part = Render(0.01);
      out.insert(out.end(), part.begin(), part.end());
      MciPoll();
      // Only a fall of more than 500 ms counts as a restart, such as 990 to 0; small steps back
      // between two polls do not.
      if (MciDevice.position + 500 < last) looped = true;
      last = MciDevice.position;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(looped) << id;
    EXPECT_EQ(MciDevice.state, kMciPlaying);
    EXPECT_EQ(MciDevice.playFrom, 0u);
    EXPECT_EQ(MciDevice.playTo, MciDevice.length);
    // The tone goes on past its own length: it started again.
    EXPECT_GT(Rms(out, kAudioRate * 12 / 10, kAudioRate * 14 / 10), 0.03) << id;
    StopAllSound();
  }
}

TEST_F(MusicTest, PlayRangeRules) {
  // The device is filled in by hand instead of through PlayBgm, so that nothing is playing and no
  // range is stored before the first case.
  std::snprintf(MciDevice.path, sizeof MciDevice.path, "%sBgm0004.bgm", resources.c_str());
  MciDevice.deviceType = kMciMpegVideo;
  // Path and type are set but nothing is open yet, and playing does not open the device by itself.
  EXPECT_EQ(MciPlay(0, 0), 0) << "closed";
  ASSERT_EQ(MciOpen(), 1);
  uint32_t length = MciDevice.length;
  struct Case {
    uint32_t from, to;
    uint32_t storedFrom, storedTo;
  } cases[] = {
      {0, 0, 0, length},      // nothing stored: the whole file, stored
      {0, 500, 0, 500},       // from the start
      {300, 0, 300, length},  // to the end
      {200, 600, 200, 600},
  };
  for (const Case& c : cases) {
    // Forgets the previous case's range. A zero for from or to means not given, and (0, 0) with a
    // range still stored would resume instead of taking the whole file.
    MciDevice.playFrom = MciDevice.playTo = 0;
    EXPECT_EQ(MciPlay(c.from, c.to), 1);
    EXPECT_EQ(MciDevice.state, kMciPlaying);
    EXPECT_EQ(MciDevice.playFrom, c.storedFrom) << c.from << ".." << c.to;
    EXPECT_EQ(MciDevice.playTo, c.storedTo) << c.from << ".." << c.to;
  }
  // (0, 0) with a stored range resumes at the position and keeps the range.
  MciDevice.position = 450;
  EXPECT_EQ(MciPlay(0, 0), 1);
  EXPECT_EQ(MciDevice.playFrom, 200u);
  EXPECT_EQ(MciDevice.playTo, 600u);
  MciUpdateStatus();
  // Playing goes on in real time, so on a busy machine a few milliseconds may
  // have passed; it resumed at 450, not at the range's start.
  EXPECT_GE(MciDevice.position, 450u);
  EXPECT_LT(MciDevice.position, 600u);
  EXPECT_EQ(MciClose(), 1);
  // A second close reports 0 and so do the poll and the status update, so callers may use them on
  // a closed device.
  EXPECT_EQ(MciClose(), 0);
  EXPECT_EQ(MciPoll(), 0);
  EXPECT_EQ(MciUpdateStatus(), 0);
}

TEST_F(MusicTest, PathComponentsMatchWithoutRegardToCase) {
  std::string other = OutputDir("music_lower");
  ASSERT_FALSE(OutputDir("music_lower/edit/resource").empty());
  // Folders, data file and name file are each spelt differently from the other tests'
  // Edit/Resource/Bgm0004, so both files must be found by a search that ignores case.
  ASSERT_TRUE(WriteFile(other + "/edit/resource/bgm0004.bgm", ReadFile(resources + "Bgm0004.bgm")));
  ASSERT_TRUE(WriteText(other + "/edit/resource/BGM0004.BGT", "theme.mp3"));
  std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", other.c_str());
  PlayBgm(4);
  EXPECT_EQ(MusicState, kMusicMedia);
}

// Within a group, code 0 is the default, 1 a great king and 2 a king. The more specific match wins
// in whatever order the rows stand, and among equal defaults the last wins.
TEST_F(MusicTest, PlayMusicForFollowsTheRowRules) {
  struct Row {
    uint32_t purpose, target, bgm;
  };
  struct Case {
    const char* name;
    std::vector<Row> rows;
    uint32_t group, country;
    uint32_t expected;  // CurrentBgm afterwards (0xFFFF: nothing started)
  };
  // Country 3: great king 5, king 7. Country 4: great king 6, king 8.
  std::vector<Case> cases = {
      {"great king row beats a later default row", {{0x40, 0, 10}, {0x41, 5, 11}, {0x40, 0, 12}}, 0x40, 3, 11},
      {"another great king takes the last default", {{0x40, 0, 10}, {0x41, 5, 11}, {0x40, 0, 12}}, 0x40, 4, 12},
      {"king row beats a later great king row", {{0x42, 7, 10}, {0x41, 5, 11}}, 0x40, 3, 10},
      {"king row after a great king row", {{0x41, 5, 11}, {0x42, 7, 10}}, 0x40, 3, 10},
      {"battle rows", {{0x50, 0, 10}, {0x52, 7, 12}, {0x40, 0, 13}}, 0x50, 3, 12},
      {"title: the last row wins", {{0x10, 0, 10}, {0x10, 0, 11}, {0x20, 0, 12}}, 0x10, 0, 11},
      {"ending", {{0x10, 0, 10}, {0x20, 0, 12}}, 0x20, 0, 12},
      {"other codes of the group are ignored", {{0x43, 7, 10}, {0x4F, 0, 11}}, 0x40, 3, 0xFFFF},
      {"no row: the music goes on", {{0x50, 0, 10}}, 0x40, 3, 0xFFFF},
      {"an unknown country matches only default rows", {{0x40, 0, 10}, {0x41, 0, 11}, {0x42, 0, 12}}, 0x40, 5000, 10},
  };
  for (const Case& c : cases) {
    std::memset(MusicAssignments, 0, sizeof MusicAssignments);
    std::memset(Countries, 0, sizeof Countries);
    Countries[3].greatKing = 5;
    Countries[3].king = 7;
    Countries[4].greatKing = 6;
    Countries[4].king = 8;
    for (size_t i = 0; i < c.rows.size(); ++i) {
      // Rows land at 1, 4 and 7 with zeroed entries before and between them, so a search that
      // stopped at the first empty entry would fail. The fields are also reordered, as the table's
      // entry begins with the BGM.
      MusicAssignments[i * 3 + 1] = MusicAssignment{c.rows[i].bgm, c.rows[i].purpose, c.rows[i].target};
    }
    // Puts CurrentBgm back to 0xFFFF, so that a case which starts nothing can be told from one
    // that chose the same id as the case before.
    StopAllSound();
    PlayMusicFor(c.group, c.country);
    EXPECT_EQ(CurrentBgm, c.expected) << c.name;
  }
  // Both tables are global, so they are emptied for whatever test runs next.
  std::memset(MusicAssignments, 0, sizeof MusicAssignments);
  std::memset(Countries, 0, sizeof Countries);
}

TEST_F(MusicTest, SoundEffectPlaysOnceBesideTheMusic) {
  PlayBgm(4);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  std::vector<float> music = Render(0.2);
  PlaySoundEffect(1);
  EXPECT_TRUE(WavePlaying());
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  std::vector<float> both = Render(0.2);
  // Two equally loud tones of different pitch, 440 and 900 Hz, together give about 1.41 times the
  // level of one; 1.2 leaves room for variation.
  EXPECT_GT(Rms(both, 0, both.size() / 2), Rms(music, 0, music.size() / 2) * 1.2) << "mixed over the music";
  // Brings the effect to 0.4 s, past its length of 0.25 s. The music has had 0.6 s of its 1 s by
  // then, so it still plays without a poll.
  Render(0.2);
  EXPECT_FALSE(WavePlaying());
  EXPECT_EQ(MusicState, kMusicMedia) << "music is not affected";
  PlaySoundEffect(77);  // no such file: nothing plays
  EXPECT_FALSE(WavePlaying());
}

}  // namespace
