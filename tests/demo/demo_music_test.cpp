// The demo's music and sound effects as the program plays them: the files the
// generator composed, rendered through the program's own mix (offline output)
// for a whole pass and past the loop point.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "platform/headless/headless.h"
#include "platform/sound/audio_output.h"
#include "platform/sound/smf.h"
#include "platform/sound/wave_player.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

const std::string kFolder = HARMODAN_DEMO_SCENARIO;
constexpr int kPieces = 6;  // BGM 0..5: title, turn, great king's turn, CPU's turn, battle, ending
constexpr double kRate = kAudioRate;

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
  }
  return bytes;
}

std::string Resource(const char* format, int id) {
  char name[64];
  std::snprintf(name, sizeof name, format, id);
  return kFolder + "/Edit/Resource/" + name;
}

// The MIDI stream refills a finished buffer on the device's own thread. The
// offline mix runs many times faster than real time, so before each block it
// waits for a refill that is due, as real time always leaves room for.
void AwaitRefills() {
  for (int i = 0; i < 20000 && MusicState == kMusicMidiStream && Midi.endState == kMidiRunning; ++i) {
    bool due = false;
    for (const MidiHeader& h : Midi.headers)
      due |= (__atomic_load_n(&h.flags, __ATOMIC_ACQUIRE) & kMidiHeaderDone) != 0;
    if (!due) return;
    usleep(100);
  }
}

// Renders the mix in blocks as the audio thread would, polling the media
// device between blocks as the main loop does.
// paceUs: a pause after each block, for the decoder of a sound effect, which
// decodes ahead on a thread of its own.
std::vector<float> Render(double seconds, int paceUs = 0) {
  std::vector<float> out(static_cast<size_t>(seconds * kRate) * 2);
  for (size_t at = 0; at < out.size(); at += 512 * 2) {
    AwaitRefills();
    if (paceUs > 0) usleep(static_cast<useconds_t>(paceUs));
    size_t frames = std::min<size_t>(512, (out.size() - at) / 2);
    AudioRender(out.data() + at, static_cast<uint32_t>(frames));
    if (MusicState == kMusicMedia) MciPoll();
  }
  return out;
}

double Rms(const std::vector<float>& s, size_t from, size_t to) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = from * 2; i < to * 2 && i < s.size(); ++i, ++n) sum += double{s[i]} * s[i];
  return n == 0 ? 0 : std::sqrt(sum / static_cast<double>(n));
}

// The largest step between neighbouring samples of one channel in [from, to).
double LargestStep(const std::vector<float>& s, size_t from, size_t to) {
  double step = 0;
  for (size_t f = std::max<size_t>(from, 1); f < to && 2 * f + 1 < s.size(); ++f)
    for (int c = 0; c < 2; ++c) step = std::max(step, double{std::fabs(s[2 * f + c] - s[2 * (f - 1) + c])});
  return step;
}

class DemoMusic : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessPlatform();
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", kFolder.c_str());
    StopAllSound();
  }
  void TearDown() override {
    StopAllSound();
    StopWave();
  }
};

TEST_F(DemoMusic, PiecesAreJapanesePentatonicMidiOfTheirLength) {
  std::set<int> everyProgram;
  for (int id = 0; id < kPieces; ++id) {
    SCOPED_TRACE(id);
    std::vector<uint8_t> file = ReadAll(Resource("Bgm%04d.bgm", id));
    std::vector<uint8_t> name = ReadAll(Resource("Bgm%04d.bgt", id));
    ASSERT_GE(name.size(), 3u);
    EXPECT_EQ(std::string(name.end() - 3, name.end()), "mid") << "played as MIDI";
    SmfSong song;
    ASSERT_TRUE(SmfRead(file.data(), file.size(), &song));
    EXPECT_EQ(song.format, id == 5 ? 1 : 0) << "the ending is the one format 1 file";
    double seconds = song.lengthUs / 1e6;
    EXPECT_GE(seconds, 40.0);
    EXPECT_LE(seconds, 90.0);
    std::set<int> programs, pitchClasses;
    int drumNotes = 0;
    for (const SmfEvent& e : song.events) {
      if (e.kind != kSmfShort) continue;
      uint32_t status = e.message & 0xF0, channel = e.message & 0x0F, key = (e.message >> 8) & 0x7F;
      if (status == 0xC0) programs.insert(static_cast<int>(key));
      if (status == 0x90 && (e.message >> 16) != 0) {
        if (channel == 9)
          ++drumNotes;
        else
          pitchClasses.insert(static_cast<int>(key % 12));
      }
    }
    EXPECT_EQ(pitchClasses.size(), 5u) << "five notes to the octave";
    EXPECT_GT(drumNotes, 20) << "taiko on the percussion channel";
    EXPECT_TRUE(programs.count(107)) << "koto";
    EXPECT_TRUE(programs.count(77) || programs.count(106)) << "shakuhachi or shamisen";
    everyProgram.insert(programs.begin(), programs.end());
  }
  EXPECT_TRUE(everyProgram.count(77) && everyProgram.count(106)) << "shakuhachi and shamisen both lead";
}

// A whole pass of every piece and a little past the loop point, as the
// program plays them: loud enough, even between pieces, and without a click
// where the music goes back to its start.
TEST_F(DemoMusic, EveryPieceLoopsWithoutAClickAtAnEvenLevel) {
  std::vector<double> levels;
  for (int id = 0; id < kPieces; ++id) {
    SCOPED_TRACE(id);
    std::vector<uint8_t> file = ReadAll(Resource("Bgm%04d.bgm", id));
    SmfSong song;
    ASSERT_TRUE(SmfRead(file.data(), file.size(), &song));
    StopAllSound();
    PlayBgm(static_cast<uint32_t>(id));
    ASSERT_EQ(MusicState, id == 5 ? kMusicMedia : kMusicMidiStream) << "format 1 goes to the sequencer";
    double length = song.lengthUs / 1e6;
    std::vector<float> rec = Render(length + 4.0);
    StopAllSound();
    size_t loop = static_cast<size_t>(length * kRate);
    // The loop point, allowing for the block in which the poll restarts the sequencer.
    size_t from = loop - static_cast<size_t>(0.02 * kRate), to = loop + static_cast<size_t>(0.05 * kRate);
    double atLoop = LargestStep(rec, from, to);
    double body = LargestStep(rec, static_cast<size_t>(kRate), from);
    double level = Rms(rec, 0, loop);
    std::printf("BGM %d: %.1f s, RMS %.4f, largest step %.4f in the music, %.4f at the loop\n", id, length, level, body,
                atLoop);
    EXPECT_LE(atLoop, 0.1) << "a click at the loop point";
    EXPECT_LE(atLoop, body) << "the loop point is no sharper than the music itself";
    EXPECT_GT(Rms(rec, loop, loop + static_cast<size_t>(3 * kRate)), 0.2 * level) << "the music starts again";
    levels.push_back(level);
  }
  ASSERT_EQ(levels.size(), static_cast<size_t>(kPieces));
  double low = *std::min_element(levels.begin(), levels.end());
  double high = *std::max_element(levels.begin(), levels.end());
  // The synthesiser's own gain puts whole pieces at -40 to -30 dB of full scale.
  EXPECT_GE(low, 0.01) << "every piece clearly audible";
  EXPECT_LE(high, 0.04) << "no piece much louder than the others' range";
  EXPECT_LE(high / low, 2.0) << "levels within 6 dB of each other";
}

// The sound effects are WAVE files the program plays; each sounds and ends in silence.
TEST_F(DemoMusic, SoundEffectsPlayAndFadeOut) {
  for (int id = 0; id < 3; ++id) {
    SCOPED_TRACE(id);
    std::vector<uint8_t> wave = ReadAll(Resource("Sound%04d.snd", id));
    ASSERT_GT(wave.size(), 44u);
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 12), "WAVE");
    EXPECT_GT(ReadAll(Resource("Sound%04d.snt", id)).size(), 4u);
    size_t frames = (wave.size() - 44) / 2;
    double seconds = frames / kRate;
    EXPECT_GE(seconds, 0.5);
    EXPECT_LE(seconds, 6.0);
    auto sample = [&](size_t i) { return static_cast<int16_t>(wave[44 + 2 * i] | wave[45 + 2 * i] << 8); };
    EXPECT_LT(std::abs(sample(0)), 300);
    EXPECT_LT(std::abs(sample(frames - 1)), 300);

    PlaySoundEffect(static_cast<uint32_t>(id));
    usleep(30000);
    std::vector<float> rec = Render(seconds + 0.5, 2000);
    EXPECT_FALSE(WavePlaying());
    double strike = Rms(rec, 0, static_cast<size_t>(0.3 * kRate));
    EXPECT_GT(strike, 0.02) << "a strike that is heard over the music (about 0.015)";
    EXPECT_LT(strike, 0.1) << "and does not drown it";
    EXPECT_LT(Rms(rec, static_cast<size_t>((seconds + 0.1) * kRate), rec.size() / 2), 1e-4) << "then silence";
  }
}

// The music rows and the demo's events ask for the pieces by purpose.
TEST_F(DemoMusic, MusicRowsAndEventsPlayEveryPiece) {
  ASSERT_EQ(OpenScenarioPath((kFolder + "/demo.hmd").c_str(), 1), 1);
  std::set<uint32_t> used, purposes;
  bool greatKingVariant = false;
  for (const MusicAssignment& row : MusicAssignments) {
    if (row.purpose == kMusicUnused) continue;
    used.insert(row.bgmId);
    purposes.insert(row.purpose);
    if (row.purpose == kMusicNormalGreatKing) {
      greatKingVariant = true;
      bool isGreatKing = false;
      for (const Country& c : Countries) isGreatKing |= IsPlaced(c) && c.greatKing == row.targetId;
      EXPECT_TRUE(isGreatKing) << "the variant belongs to a great king of the demo";
    }
  }
  EXPECT_TRUE(greatKingVariant);
  for (uint32_t p : {kMusicOpening, kMusicEnding, kMusicNormal, kMusicBattle}) EXPECT_TRUE(purposes.count(p)) << p;
  std::set<uint32_t> sounds;
  for (const Event& e : Events)
    for (const EventLine& l : e.lines) {
      if (l.kind != LineKind::Staging) continue;
      if (l.op1 == 3 && l.op2 == 0) used.insert(l.op3);
      if (l.op1 == 8 && l.op2 == 0) sounds.insert(l.op3);
    }
  for (uint32_t id = 0; id < kPieces; ++id) EXPECT_TRUE(used.count(id)) << "BGM " << id << " is never played";
  for (uint32_t id = 0; id < 3; ++id) EXPECT_TRUE(sounds.count(id)) << "sound effect " << id << " is never played";
}

}  // namespace
