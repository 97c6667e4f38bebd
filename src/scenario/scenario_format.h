// The scenario file format: which version holds which blocks, the reader of
// versions 1 to 33 (and the encrypted variant) over bytes in memory, and the
// writer of version 33.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

constexpr uint8_t kScenarioVersion = 33;  // the version written
constexpr uint8_t kEncryptedScenarioMark = 0xFF;
constexpr size_t kEncryptedHeadSize = 9;  // mark and the two factors, in the clear

// Versions that changed the layout, oldest first. Each block of the table
// below appears or grows at one of them.
enum ScenarioVersionStep : int {
  kVersionSettings12 = 2,       // settings: 12 bytes (up to battleBackground and its padding)
  kVersionMusicRows = 4,        // the 100 music rows
  kVersionFormulas96 = 5,       // settings 16 bytes; formulas 0..23
  kVersionCharacterColour = 7,  // characters of 76 bytes (colour)
  kVersionRawEvents = 8,        // 100 events of 100 lines, stored whole
  kVersionNames = 9,            // settings 20 bytes; ScenarioNames
  kVersionSettings24 = 10,
  kVersionFormulas120 = 11,  // settings 32 bytes; all 30 formulas
  kVersionMaxima = 13,
  kVersionSettings44 = 14,
  kVersionCpuThinking = 15,
  kVersionFullRecords = 16,    // countries of 144 bytes, settings of 92
  kVersionNoLineFixUp = 17,    // the last raw version, without the line fix-up
  kVersionCompactEvents = 18,  // the compact event block; tables cleared before reading
};

enum class EventBlockForm : uint8_t { kAbsent, kRaw100, kCompact };

struct ScenarioLayout {
  uint16_t characterSize;  // bytes per Character record
  uint16_t countrySize;    // bytes per Country record
  uint16_t settingsSize;   // 0 = absent
  bool musicRows;
  uint16_t formulaBytes;  // 0 = absent
  EventBlockForm events;
  bool names, maxima, cpuThinking;
};

// The layout of a version mark 1..33.
ScenarioLayout LayoutOfVersion(int version);

enum ScenarioReadResult : int {
  kReadOk = 0,
  kReadUnknownVersion,    // mark 0 or 34..254: "このシナリオファイルは読み込めません"
  kReadEncryptedRefused,  // mark 255 while editing: "暗号化されたシナリオファイルは編集できません"
  kReadEncryptedUnreadable,  // inner mark 34 or more, a head cut short or a zero factor
};

// The message box text of a refusal (Shift-JIS), or null for kReadOk.
const char* ScenarioReadMessage(ScenarioReadResult result);

// Replaces every scenario table with the file's content. data holds the whole
// file, version mark included. On a refusal no table is changed. progress (may
// be null) is called with i before event i of a compact event block.
ScenarioReadResult ReadScenarioBytes(const uint8_t* data, size_t size, bool allowEncrypted,
                                     void (*progress)(int event));

// The same from a file open for reading, from its current position (the
// file is read a chunk at a time). onMark (may be null) is called with the
// version mark as soon as it is read.
struct File;
ScenarioReadResult ReadScenarioFile(File* file, bool allowEncrypted, void (*onMark)(int mark),
                                    void (*progress)(int event));

// The version mark a read of these bytes would go by (0 for an empty file).
int ScenarioVersionOf(const uint8_t* data, size_t size);

// The version 33 bytes of the tables. progress (may be null) is called with i
// before event i is written.
struct ScenarioBytes {
  std::unique_ptr<uint8_t[]> data;
  size_t size = 0;
};
ScenarioBytes WriteScenarioBytes(void (*progress)(int event));

// The line fix-up of versions 8 to 16: a CountryParameters line with method 4, 5
// or 6 gets 0, 1 or 9 and its op3 becomes the event variable numbered by op4.
void ApplyLineFixUp();
