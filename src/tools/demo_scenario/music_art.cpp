// The composer of the demo's music. A piece is a short form of sections
// (intro, A, B, outro); a section is two four-bar phrases of a lead melody
// (shakuhachi or shamisen) drawn by a random walk on a pentatonic scale, the
// first phrase closing on the fifth and the second on the tonic, over koto
// patterns that follow a slow succession of tonic, fourth and fifth, a low
// koto drone, a shamisen ostinato in the livelier pieces, and taiko patterns on
// the percussion channel. Every note ends within the piece, so the loop from
// the end back to the start is seamless.
#include "tools/demo_scenario/music_art.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "tools/demo_scenario/noise.h"

namespace {

constexpr uint32_t kDivision = 480;  // ticks per quarter note
constexpr uint32_t kEighth = kDivision / 2;
constexpr uint32_t kSixteenth = kDivision / 4;
constexpr uint32_t kBar = 8 * kEighth;  // 4/4

// Channels and General MIDI programs (numbered from 0).
constexpr uint8_t kChLead = 0, kChKoto = 1, kChShamisen = 2, kChDrone = 3, kChDrums = 9;
constexpr uint8_t kShakuhachi = 77, kShamisen = 106, kKoto = 107;
// General MIDI percussion keys that stand in for the taiko family.
constexpr uint8_t kOdaiko = 35;    // acoustic bass drum: the big drum
constexpr uint8_t kTaiko = 41;     // low floor tom: the barrel drum
constexpr uint8_t kShime = 50;     // high tom: the small tight drum
constexpr uint8_t kFuchi = 37;     // side stick: a stroke on the rim
constexpr uint8_t kHyoshigi = 76;  // high wood block: the clappers

// Pentatonic scales, semitones above the tonic.
constexpr int kYo[5] = {0, 2, 5, 7, 9};  // the bright folk scale
constexpr int kIn[5] = {0, 1, 5, 7, 8};  // the dark miyako-bushi scale

struct MidiEvent {
  uint32_t tick;
  uint8_t order;  // at one tick: note-offs first, then controls, then note-ons
  uint8_t size;
  uint8_t bytes[3];
};

struct Score {
  uint32_t tempo = 500000;  // microseconds per quarter note
  uint32_t length = 0;      // ticks
  std::vector<MidiEvent> events;
  float gain = 1.0f;

  void Add(uint32_t tick, uint8_t order, uint8_t a, uint8_t b, uint8_t c, uint8_t size = 3) {
    events.push_back({tick, order, size, {a, b, c}});
  }
  void Control(uint8_t ch, uint8_t controller, int value, uint32_t tick = 0) {
    Add(tick, 1, static_cast<uint8_t>(0xB0 | ch), controller, static_cast<uint8_t>(std::clamp(value, 0, 127)));
  }
  void Program(uint8_t ch, uint8_t program) { Add(0, 1, static_cast<uint8_t>(0xC0 | ch), program, 0, 2); }
  void Note(uint8_t ch, uint32_t tick, uint32_t len, int key, int velocity) {
    if (key < 0 || key > 127 || len == 0) return;
    int v = std::clamp(static_cast<int>(velocity * gain), 1, 127);
    Add(tick, 2, static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(key), static_cast<uint8_t>(v));
    Add(tick + len, 0, static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(key), 0);
  }
};

int Pitch(const int* scale, int tonic, int degree) {
  int octave = degree >= 0 ? degree / 5 : -((4 - degree) / 5);
  return tonic + 12 * octave + scale[degree - 5 * octave];
}

// One note of a melody: start and length in eighths from the phrase start.
struct PhraseNote {
  int start, len, degree;
};

// Rhythms of one bar in eighths; the last list of each pair closes a phrase.
const std::vector<std::vector<int>> kSlowRhythms = {{4, 4}, {6, 2}, {3, 1, 4}, {2, 2, 4}, {4, 2, 2}, {2, 6}};
const std::vector<std::vector<int>> kSlowCadences = {{8}, {2, 6}, {6, 2}};
const std::vector<std::vector<int>> kFastRhythms = {{2, 2, 2, 2}, {1, 1, 2, 2, 2},    {2, 1, 1, 2, 2},
                                                    {3, 1, 2, 2}, {1, 1, 1, 1, 2, 2}, {4, 2, 2}};
const std::vector<std::vector<int>> kFastCadences = {{2, 2, 4}, {4, 4}, {2, 6}};

// A four-bar phrase that walks the scale between lo and hi and lands on goal.
std::vector<PhraseNote> MakePhrase(ArtRandom& rnd, bool fast, int start, int goal, int lo, int hi) {
  const auto& rhythms = fast ? kFastRhythms : kSlowRhythms;
  const auto& cadences = fast ? kFastCadences : kSlowCadences;
  std::vector<PhraseNote> notes;
  for (int bar = 0; bar < 4; ++bar) {
    const std::vector<int>& r =
        bar == 3 ? cadences[rnd.Next() % cadences.size()] : rhythms[rnd.Next() % rhythms.size()];
    int at = bar * 8;
    for (int len : r) notes.push_back({at, len, 0}), at += len;
  }
  static const int kSteps[] = {-2, -1, -1, -1, 0, 1, 1, 1, 2, 3, -3};
  int degree = start;
  for (size_t i = 0; i < notes.size(); ++i) {
    size_t left = notes.size() - 1 - i;
    if (i > 0) degree += kSteps[rnd.Next() % (sizeof kSteps / sizeof kSteps[0])];
    if (left <= 2) degree += (goal - degree) / static_cast<int>(left + 1);  // head for the goal
    if (degree < lo) degree = lo + (lo - degree);
    if (degree > hi) degree = hi - (degree - hi);
    degree = std::clamp(degree, lo, hi);
    notes[i].degree = left == 0 ? goal : degree;
  }
  return notes;
}

// A section of eight bars: the two phrases.
struct Section {
  std::vector<PhraseNote> melody;  // starts in eighths from the section start
  int bases[8];                    // the koto's base degree in each bar
};

Section MakeSection(ArtRandom& rnd, bool fast, int lo, int hi, const int (&bases)[8]) {
  Section s;
  int middle = (lo + hi) / 2;
  std::vector<PhraseNote> first = MakePhrase(rnd, fast, middle, 3 + 5 * ((middle - 3) / 5), lo, hi);
  std::vector<PhraseNote> second = MakePhrase(rnd, fast, first.back().degree, 5 * (middle / 5), lo, hi);
  s.melody = first;
  for (PhraseNote n : second) s.melody.push_back({n.start + 32, n.len, n.degree});
  std::memcpy(s.bases, bases, sizeof s.bases);
  return s;
}

struct PieceSpec {
  const char* fileName;
  const char* title;
  uint32_t bpm;
  const int* scale;
  int tonic;  // MIDI key of the lead's degree 0
  uint8_t leadProgram;
  bool fast;         // eighth-note melodies
  int kotoStyle;     // 0 flowing arpeggio, 1 sparse, 2 driving
  bool ostinato;     // a shamisen figure under the melody
  const char* form;  // I intro (2 bars), A and B (8 bars each), O outro (2 bars)
  const char* drumsIntro;
  const char* drumsA;
  const char* drumsB;
  const char* drumsFill;  // the last bar of every section
  uint32_t seed;
  float gain;
  bool format1;
};

const PieceSpec kPieces[kDemoPieceCount] = {
    {"蒼嶺の空.mid", "蒼嶺の空", 76, kYo, 62, kShakuhachi, false, 0, false, "IABO", "O...............",
     "O.......t.......", "O...t...T...t.t.", "T.t.T.t.T.T.TTTT", 301, 1.07f, false},
    {"国政の間.mid", "国政の間", 100, kYo, 67, kShamisen, true, 1, false, "IABAO", "T...r...T...r.r.",
     "T.r.t.r.T.r.t.rr", "O.r.t.r.T.r.tTr.", "T.T.t.t.TTT.TTTT", 302, 1.07f, false},
    {"緋ノ宮.mid", "緋ノ宮", 92, kIn, 64, kShakuhachi, false, 0, true, "IABA", "O...r...O...r...", "O...r...T...r...",
     "O.r.T.r.O.rrT.r.", "T.t.T.t.TtTtTTTT", 303, 1.0f, false},
    {"諸国の動き.mid", "諸国の動き", 72, kIn, 64, kShakuhachi, false, 1, false, "IAB", "o...............",
     "o.......r.......", "o.......o...r...", "o...r...o.r.r.r.", 304, 1.16f, false},
    {"合戦.mid", "合戦", 144, kIn, 62, kShamisen, true, 2, true, "IABAB", "O...O...O...OTOT", "O.T.O.T.O.TTO.T.",
     "O.TTO.T.OTT.T.TT", "TTTTOTOTTTTTOOOO", 305, 0.85f, false},
    {"天下統一.mid", "天下統一", 66, kYo, 60, kShakuhachi, false, 0, false, "IABO", "O...............",
     "O.......t.......", "O.......T...t...", "t.t.t.t.T.T.T.TT", 306, 1.09f, true},
};

constexpr int kBasesA[8] = {0, 0, 2, 3, 0, 2, 3, 0};
constexpr int kBasesB[8] = {2, 2, 0, 3, 2, 3, 3, 0};

void Drums(Score& sc, const char* pattern, uint32_t bar) {
  for (int i = 0; i < 16 && pattern[i] != '\0'; ++i) {
    uint32_t t = bar + static_cast<uint32_t>(i) * kSixteenth;
    switch (pattern[i]) {
      case 'O':
        sc.Note(kChDrums, t, kSixteenth, kOdaiko, 118);
        break;
      case 'o':
        sc.Note(kChDrums, t, kSixteenth, kOdaiko, 86);
        break;
      case 'T':
        sc.Note(kChDrums, t, kSixteenth, kTaiko, 104);
        break;
      case 't':
        sc.Note(kChDrums, t, kSixteenth, kShime, 74);
        break;
      case 'r':
        sc.Note(kChDrums, t, kSixteenth, kFuchi, 64);
        break;
      case 'k':
        sc.Note(kChDrums, t, kSixteenth, kHyoshigi, 80);
        break;
      default:
        break;
    }
  }
}

// The koto's bar over a base degree: the lead's tonic an octave down.
void Koto(Score& sc, const PieceSpec& p, uint32_t bar, int base, bool accent) {
  int tonic = p.tonic - 12;
  static const int kFlowing[8] = {0, 3, 5, 3, 6, 5, 3, 5};
  static const int kDriving[8] = {0, 0, 3, 0, 5, 0, 3, 0};
  switch (p.kotoStyle) {
    case 0:
      for (int i = 0; i < 8; ++i)
        sc.Note(kChKoto, bar + i * kEighth, 2 * kEighth, Pitch(p.scale, tonic, base + kFlowing[i]),
                (i == 0 ? 82 : 66) + (accent ? 8 : 0));
      break;
    case 1:
      sc.Note(kChKoto, bar, 4 * kEighth, Pitch(p.scale, tonic, base), 80);
      sc.Note(kChKoto, bar, 4 * kEighth, Pitch(p.scale, tonic, base + 3), 72);
      sc.Note(kChKoto, bar + 4 * kEighth, 2 * kEighth, Pitch(p.scale, tonic, base + 5), 70);
      sc.Note(kChKoto, bar + 6 * kEighth, 2 * kEighth, Pitch(p.scale, tonic, base + 3), 66);
      break;
    default:
      for (int i = 0; i < 8; ++i)
        sc.Note(kChKoto, bar + i * kEighth, kEighth, Pitch(p.scale, tonic, base + kDriving[i]), i % 2 == 0 ? 84 : 64);
      break;
  }
  sc.Note(kChDrone, bar, kBar - kSixteenth, Pitch(p.scale, tonic - 12, base), 62);
}

// The koto's sweep over the strings that opens a section.
void KotoSweep(Score& sc, const PieceSpec& p, uint32_t at) {
  for (int i = 0; i < 6; ++i)
    sc.Note(kChKoto, at + i * 40, kEighth * 3, Pitch(p.scale, p.tonic - 12, 10 - i), 60 + 4 * i);
}

void Ostinato(Score& sc, const PieceSpec& p, uint32_t bar, int base) {
  static const int kFigure[8] = {0, 3, 0, 5, 0, 3, 5, 3};
  for (int i = 0; i < 8; ++i)
    sc.Note(kChShamisen, bar + i * kEighth, kEighth / 2, Pitch(p.scale, p.tonic - 12, base + kFigure[i]),
            i % 4 == 0 ? 78 : 62);
}

void Melody(Score& sc, const PieceSpec& p, ArtRandom& rnd, uint32_t at, const std::vector<PhraseNote>& notes) {
  bool flute = p.leadProgram == kShakuhachi;
  for (const PhraseNote& n : notes) {
    uint32_t t = at + static_cast<uint32_t>(n.start) * kEighth;
    uint32_t len = static_cast<uint32_t>(n.len) * kEighth;
    int key = Pitch(p.scale, p.tonic, n.degree);
    if (!flute) {  // plucked: the note rings a little short of its value
      sc.Note(kChLead, t, len * 3 / 4, key, n.start % 8 == 0 ? 96 : 84);
      continue;
    }
    uint32_t grace = 0;
    if (n.len >= 4 && rnd.Unit() < 0.35f) {  // a grace note from the degree above
      grace = kSixteenth / 2;
      sc.Note(kChLead, t, grace, Pitch(p.scale, p.tonic, n.degree + 1), 70);
    }
    // A long note swells and takes on vibrato; a short one is plain.
    sc.Control(kChLead, 11, 88, t);
    sc.Control(kChLead, 1, 0, t);
    if (n.len >= 3) {
      sc.Control(kChLead, 11, 118, t + len / 3);
      sc.Control(kChLead, 1, 36, t + len / 2);
      sc.Control(kChLead, 11, 100, t + len * 2 / 3);
    }
    sc.Note(kChLead, t + grace, len - grace - kSixteenth / 2, key, 92);
  }
}

Score Arrange(const PieceSpec& p) {
  Score sc;
  sc.tempo = 60000000 / p.bpm;
  sc.gain = p.gain;
  ArtRandom rnd{p.seed};
  const int lo = -2, hi = 8;
  Section a = MakeSection(rnd, p.fast, lo, hi, kBasesA);
  Section b = MakeSection(rnd, p.fast, lo + 2, hi + 2, kBasesB);

  struct Voice {
    uint8_t ch, program;
    int volume, pan, reverb;
  };
  const Voice voices[] = {{kChLead, p.leadProgram, 100, 64, 72},
                          {kChKoto, kKoto, 92, 42, 64},
                          {kChShamisen, kShamisen, 86, 90, 48},
                          {kChDrone, kKoto, 76, 54, 64}};
  for (const Voice& v : voices) {
    sc.Program(v.ch, v.program);
    sc.Control(v.ch, 7, static_cast<int>(v.volume * p.gain));
    sc.Control(v.ch, 10, v.pan);
    sc.Control(v.ch, 91, v.reverb);
  }
  sc.Control(kChDrums, 7, static_cast<int>(104 * p.gain));
  sc.Control(kChDrums, 91, 56);

  uint32_t bar = 0;
  for (const char* f = p.form; *f != '\0'; ++f) {
    switch (*f) {
      case 'I':
        for (int i = 0; i < 2; ++i, bar += kBar) {
          Koto(sc, p, bar, 0, i == 0);
          Drums(sc, p.drumsIntro, bar);
        }
        break;
      case 'A':
      case 'B': {
        const Section& s = *f == 'A' ? a : b;
        KotoSweep(sc, p, bar);
        Melody(sc, p, rnd, bar, s.melody);
        for (int i = 0; i < 8; ++i, bar += kBar) {
          Koto(sc, p, bar, s.bases[i], i % 4 == 0);
          if (p.ostinato) Ostinato(sc, p, bar, s.bases[i]);
          Drums(sc, i == 7 ? p.drumsFill : *f == 'A' ? p.drumsA : p.drumsB, bar);
        }
        break;
      }
      case 'O':
        // The closing tonic, held for a bar and a half, then a rest before the loop.
        sc.Note(kChLead, bar, kBar + kBar / 2, Pitch(p.scale, p.tonic, 0), 88);
        sc.Note(kChKoto, bar, kBar, Pitch(p.scale, p.tonic - 12, 0), 80);
        sc.Note(kChKoto, bar, kBar, Pitch(p.scale, p.tonic - 12, 3), 72);
        sc.Note(kChDrone, bar, kBar, Pitch(p.scale, p.tonic - 24, 0), 66);
        sc.Note(kChDrums, bar, kSixteenth, kOdaiko, 110);
        bar += 2 * kBar;
        break;
      default:
        break;
    }
  }
  sc.length = bar;
  for (MidiEvent& e : sc.events) e.tick = std::min(e.tick, sc.length);
  std::stable_sort(sc.events.begin(), sc.events.end(), [](const MidiEvent& l, const MidiEvent& r) {
    return l.tick != r.tick ? l.tick < r.tick : l.order < r.order;
  });
  return sc;
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}
void PutQuantity(std::vector<uint8_t>& b, uint32_t v) {
  uint8_t groups[4];
  int n = 0;
  do {
    groups[n++] = v & 0x7F;
    v >>= 7;
  } while (v != 0 && n < 4);
  for (int i = n - 1; i >= 0; --i) b.push_back(static_cast<uint8_t>(groups[i] | (i > 0 ? 0x80 : 0)));
}
void PutMeta(std::vector<uint8_t>& t, uint8_t type, const std::string& data) {
  t.push_back(0xFF);
  t.push_back(type);
  PutQuantity(t, static_cast<uint32_t>(data.size()));
  t.insert(t.end(), data.begin(), data.end());
}

// A track of the events whose channel passes the filter (all when channel < 0),
// with the name and, when asked, the tempo at its start; it ends at the piece's end.
std::vector<uint8_t> Track(const Score& sc, int channel, const std::string& name, bool tempo) {
  std::vector<uint8_t> t;
  t.push_back(0);
  PutMeta(t, 0x03, name);
  if (tempo) {
    t.push_back(0);
    std::string bytes = {static_cast<char>(sc.tempo >> 16), static_cast<char>(sc.tempo >> 8),
                         static_cast<char>(sc.tempo)};
    PutMeta(t, 0x51, bytes);
  }
  uint32_t last = 0;
  for (const MidiEvent& e : sc.events) {
    if (channel >= 0 && (e.bytes[0] & 0x0F) != channel) continue;
    PutQuantity(t, e.tick - last);
    last = e.tick;
    t.insert(t.end(), e.bytes, e.bytes + e.size);
  }
  PutQuantity(t, sc.length - last);
  t.insert(t.end(), {0xFF, 0x2F, 0x00});
  return t;
}

std::vector<uint8_t> MidiFile(uint16_t format, const std::vector<std::vector<uint8_t>>& tracks) {
  std::vector<uint8_t> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
  f.insert(f.end(), {static_cast<uint8_t>(format >> 8), static_cast<uint8_t>(format),
                     static_cast<uint8_t>(tracks.size() >> 8), static_cast<uint8_t>(tracks.size()),
                     static_cast<uint8_t>(kDivision >> 8), static_cast<uint8_t>(kDivision)});
  for (const auto& t : tracks) {
    f.insert(f.end(), {'M', 'T', 'r', 'k'});
    Put32(f, static_cast<uint32_t>(t.size()));
    f.insert(f.end(), t.begin(), t.end());
  }
  return f;
}

}  // namespace

const char* DemoPieceFileName(int piece) {
  return piece >= 0 && piece < kDemoPieceCount ? kPieces[piece].fileName : "";
}

std::vector<uint8_t> ComposeDemoPiece(int piece) {
  if (piece < 0 || piece >= kDemoPieceCount) return {};
  const PieceSpec& p = kPieces[piece];
  Score sc = Arrange(p);
  if (!p.format1) return MidiFile(0, {Track(sc, -1, p.title, true)});
  std::vector<std::vector<uint8_t>> tracks = {Track(sc, 0xFF, p.title, true)};  // tempo and name only
  const char* names[] = {"尺八", "箏", "三味線", "十七絃"};
  for (int ch = 0; ch < 4; ++ch) tracks.push_back(Track(sc, ch, names[ch], false));
  tracks.push_back(Track(sc, kChDrums, "太鼓", false));
  return MidiFile(1, tracks);
}
