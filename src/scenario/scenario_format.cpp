// Reading scenario files of versions 1 to 33 and the encrypted variant, and
// writing version 33. The old-file defaults and the line fix-up live in
// ApplyOldVersionRules, beside the table of layouts.
#include "scenario/scenario_format.h"

#include <cstddef>
#include <cstring>

#include "base/sjis_literal.h"
#include "scenario/encrypted.h"
#include "scenario/file.h"
#include "scenario/record_stream.h"
#include "scenario/tables.h"

namespace {

constexpr size_t kScenarioNamesBytes = sizeof ScenarioNames;  // 460
static_assert(kScenarioNamesBytes == 460);

// The compact event block, both directions: the name up to its NUL, then per
// line the kind alone (kind 0) or kind, op1..op10 and the text up to its NUL.
// Reading sets every byte of the event, so the event table need not be cleared first.
template <class S>
void CompactEventFields(S& s, Event& e) {
  s.Text(e.name, sizeof e.name);
  s.Unstored(e.namePad, sizeof e.namePad);
  for (EventLine& l : e.lines) {
    s.U32(l.kind);
    if (l.kind == 0) {
      s.Unstored(&l.op1, sizeof(EventLine) - offsetof(EventLine, op1));
    } else {
      s.U32Array(&l.op1, 10);  // op1..op10, consecutive in the record
      s.Text(l.text, sizeof l.text);
    }
  }
}

// A raw event of versions 8 to 17: the name field with its padding and lines
// 0..99 as whole 244-byte records.
constexpr int kRawEventCount = 100;
constexpr int kRawLineCount = 100;

template <class S>
void RawEventFields(S& s, Event& e) {
  s.Bytes(e.name, sizeof e.name);
  s.Bytes(e.namePad, sizeof e.namePad);  // alignment padding of the record
  for (int l = 0; l < kRawLineCount; ++l) EventLineRecordFields(s, e.lines[l]);
}

// Everything from the characters to the CPU thinking, in file order; blocks and
// record sizes as the layout says.
template <class S>
void ScenarioBlocks(S& s, const ScenarioLayout& layout, void (*progress)(int)) {
  for (Character& c : Characters) {
    s.BeginRecord(layout.characterSize);
    CharacterFields(s, c);
    s.EndRecord();
  }
  for (Country& c : Countries) {
    s.BeginRecord(layout.countrySize);
    CountryFields(s, c);
    s.EndRecord();
  }
  if (layout.settingsSize) {
    s.BeginRecord(layout.settingsSize);
    SettingsFields(s, Settings);
    s.EndRecord();
  }
  if (layout.musicRows)
    for (MusicAssignment& m : MusicAssignments) MusicAssignmentFields(s, m);
  if (layout.formulaBytes) {
    s.BeginRecord(layout.formulaBytes);
    s.I32Array(Formulas, kFormulaCount);
    s.EndRecord();
  }
  if (layout.events == EventBlockForm::kRaw100) {
    for (int i = 0; i < kRawEventCount; ++i) RawEventFields(s, Events[i]);
  } else if (layout.events == EventBlockForm::kCompact) {
    for (int i = 0; i < kEventCount; ++i) {
      if (progress) progress(i);
      CompactEventFields(s, Events[i]);
    }
  }
  if (layout.names) s.Bytes(ScenarioNames, kScenarioNamesBytes);
  if (layout.maxima) s.I32Array(ParameterMaxima, kParameterMaximumCount);
  if (layout.cpuThinking) s.I32Array(CpuThinking, kCpuThinkingCount);
}

// Defaults for what an older file lacks, and the conversions of old contents.
void ApplyOldVersionRules(int version, const ScenarioLayout& layout) {
  if (layout.characterSize < sizeof(Character)) SetDefaultCharacterColours();
  // Countries of 136 bytes lack regionId and iconId, which stay 0.
  if (version == 11) {
    // Version 11 stored these two bytes with another meaning; they are not used.
    Settings.mapLabel = 1;
    Settings.turnOrder = 0;
  }
  if (version == 14 || version == 15) std::memset(Settings.title + 12, 0, sizeof Settings.title - 12);
  if (layout.formulaBytes == 0) {
    SetDefaultFormulas(0, kFormulaCount - 1);
  } else if (version == 5) {
    SetDefaultFormulas(8, kFormulaCount - 1);  // only the damage coefficients were kept then
  } else if (layout.formulaBytes < kFormulaCount * 4) {
    SetDefaultFormulas(24, kFormulaCount - 1);
  }
  if (layout.events == EventBlockForm::kAbsent) BuildDefaultEvents();
  if (layout.events == EventBlockForm::kRaw100 && version < kVersionNoLineFixUp) ApplyLineFixUp();
  if (!layout.names) SetDefaultScenarioNames();
  if (!layout.maxima) SetDefaultParameterMaxima();
  if (!layout.cpuThinking) SetDefaultCpuThinking();
}

void ReadLayout(StreamReader& s, int version, void (*progress)(int)) {
  const ScenarioLayout layout = LayoutOfVersion(version);
  // The compact event block sets all 12 MB of the event table itself.
  ClearScenarioTables(layout.events != EventBlockForm::kCompact);
  // Old files: fields a shorter settings record lacks take the old-file column.
  if (version < kVersionCompactEvents) SetDefaultSettings(&Settings, true);
  ScenarioBlocks(s, layout, progress);
  if (version < kVersionCompactEvents) ApplyOldVersionRules(version, layout);
  RebuildEventIndex();
}

}  // namespace

ScenarioLayout LayoutOfVersion(int v) {
  ScenarioLayout l{};
  l.characterSize = v >= kVersionCharacterColour ? 76 : 72;
  l.countrySize = v >= kVersionFullRecords ? 144 : 136;
  l.settingsSize = v >= kVersionFullRecords   ? 92
                   : v >= kVersionSettings44  ? 44
                   : v >= kVersionFormulas120 ? 32
                   : v >= kVersionSettings24  ? 24
                   : v >= kVersionNames       ? 20
                   : v >= kVersionFormulas96  ? 16
                   : v >= kVersionSettings12  ? 12
                                              : 0;
  l.musicRows = v >= kVersionMusicRows;
  l.formulaBytes = v >= kVersionFormulas120 ? 120 : v >= kVersionFormulas96 ? 96 : 0;
  l.events = v >= kVersionCompactEvents ? EventBlockForm::kCompact
             : v >= kVersionRawEvents   ? EventBlockForm::kRaw100
                                        : EventBlockForm::kAbsent;
  l.names = v >= kVersionNames;
  l.maxima = v >= kVersionMaxima;
  l.cpuThinking = v >= kVersionCpuThinking;
  return l;
}

void ApplyLineFixUp() {
  for (Event& e : Events) {
    for (EventLine& l : e.lines) {
      if (l.kind != LineKind::CountryParameters) continue;
      uint32_t method;
      switch (l.op2) {
        case 4:
          method = 0;
          break;
        case 5:
          method = 1;
          break;
        case 6:
          method = 9;
          break;
        default:
          continue;
      }
      l.op2 = method;
      l.op3 = l.op4 | 0xF0000000;  // EventVariable numbered by op4
    }
  }
}

const char* ScenarioReadMessage(ScenarioReadResult result) {
  switch (result) {
    case kReadOk:
      return nullptr;
    case kReadEncryptedRefused:
      return "暗号化されたシナリオファイルは編集できません";
    default:
      return "このシナリオファイルは読み込めません";
  }
}

int ScenarioVersionOf(const uint8_t* data, size_t size) { return size ? data[0] : 0; }

static ScenarioReadResult ReadScenarioStream(StreamReader& s, bool allowEncrypted, void (*onMark)(int mark),
                                             void (*progress)(int event)) {
  // An empty file reads its mark as 0, which no version uses.
  uint8_t mark = 0;
  s.U8(mark);
  if (onMark) onMark(mark);
  if (mark >= 1 && mark <= kScenarioVersion) {
    ReadLayout(s, mark, progress);
    return kReadOk;
  }
  if (mark != kEncryptedScenarioMark) return kReadUnknownVersion;
  if (!allowEncrypted) return kReadEncryptedRefused;

  // Encrypted: the factors in the clear, then the version 33 layout scrambled.
  // A head cut short or a zero factor cannot have come from an export.
  s.Fill(8);
  if (s.Remaining() < 8) return kReadEncryptedUnreadable;
  uint32_t factorA = 0, factorB = 0;
  s.U32(factorA);
  s.U32(factorB);
  if (factorA == 0 || factorB == 0) return kReadEncryptedUnreadable;
  KeyStream key;
  StartKeyStream(&key, factorA, factorB);
  s.SetKey(&key);
  // A missing inner mark stays 0; every mark below 34 is read as version 33.
  uint8_t innerMark = 0;
  s.U8(innerMark);
  if (innerMark > kScenarioVersion) return kReadEncryptedUnreadable;
  ReadLayout(s, kScenarioVersion, progress);
  return kReadOk;
}

namespace {

struct MemorySource {
  const uint8_t* data;
  size_t size, pos;
};

size_t PullMemory(void* context, uint8_t* dst, size_t n) {
  auto* m = static_cast<MemorySource*>(context);
  size_t c = m->size - m->pos < n ? m->size - m->pos : n;
  if (c) std::memcpy(dst, m->data + m->pos, c);
  m->pos += c;
  return c;
}

size_t PullFile(void* context, uint8_t* dst, size_t n) { return FileRead(static_cast<File*>(context), dst, -1, n); }

constexpr size_t kChunk = 256 * 1024;

}  // namespace

ScenarioReadResult ReadScenarioBytes(const uint8_t* data, size_t size, bool allowEncrypted,
                                     void (*progress)(int event)) {
  MemorySource source{data, size, 0};
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[kChunk]);
  StreamReader s(PullMemory, &source, buffer.get(), kChunk);
  return ReadScenarioStream(s, allowEncrypted, nullptr, progress);
}

ScenarioReadResult ReadScenarioFile(File* file, bool allowEncrypted, void (*onMark)(int mark),
                                    void (*progress)(int event)) {
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[kChunk]);
  StreamReader s(PullFile, file, buffer.get(), kChunk);
  return ReadScenarioStream(s, allowEncrypted, onMark, progress);
}

ScenarioBytes WriteScenarioBytes(void (*progress)(int event)) {
  // The largest file the tables can make: every name and text at full length.
  constexpr size_t kBound = 1 + sizeof Characters + sizeof Countries + sizeof Settings + sizeof MusicAssignments +
                            sizeof Formulas + kEventCount * (kNameSize + kEventLineCount * sizeof(EventLine)) +
                            kScenarioNamesBytes + sizeof ParameterMaxima + sizeof CpuThinking;
  ScenarioBytes out;
  out.data.reset(new uint8_t[kBound]);
  StreamWriter s(out.data.get());
  uint8_t mark = kScenarioVersion;
  s.U8(mark);
  ScenarioBlocks(s, LayoutOfVersion(kScenarioVersion), progress);
  out.size = s.Position();
  return out;
}
