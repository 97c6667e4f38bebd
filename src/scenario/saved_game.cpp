// Saved games and the persistent variable files.
#include "scenario/saved_game.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "base/app_state.h"
#include "base/sjis.h"
#include "base/sjis_literal.h"
#include "platform/platform.h"
#include "scenario/file.h"
#include "scenario/record_stream.h"
#include "scenario/tables.h"

namespace {

// The saved game after its version mark, in file order, both directions.
template <class S>
void SavedGameFields(S& s, uint32_t& currentEvent) {
  // The order and widths below are the file format: moving, adding or resizing a field shifts
  // everything after it and changes the total that kSavedGameSize must match.
  GameStateRecord& g = GameState;
  s.U32(g.playerGreatKing);
  s.U8(g.showCpuBattles);
  s.Bytes(g.delegated, sizeof g.delegated);
  s.U32(g.year);
  s.U32(g.month);
  s.U32(g.lastMonthStarted);
  s.U32(g.cpuLevel);
  s.Bytes(g.alliance, sizeof g.alliance);
  s.U32(g.actingCountry);
  for (Character& c : Characters) CharacterFields(s, c);
  for (Country& c : Countries) CountryFields(s, c);
  SettingsFields(s, Settings);
  s.U32Array(GameVariable, kGameVariableCount);
  s.Bytes(g.actedThisMonth, sizeof g.actedThisMonth);
  s.U32(g.resumeState);
  // Last in the file, so it is the first value lost when a save is cut short.
  s.U32(currentEvent);
}

// The head of the same field list, read into records of its own: the date,
// the player and, from the characters and countries, the great king's name
// and the countries he holds.
void ReadSummaryFields(StreamReader& s, SavedGameSummary* out) {
  uint32_t u = 0;
  uint8_t b = 0;
  s.U32(out->playerGreatKing);
  s.U8(b);
  s.Skip(kCountryCount);  // delegated
  s.U32(out->year);
  s.U32(out->month);
  s.U32(u);                                                        // lastMonthStarted
  s.U32(u);                                                        // cpuLevel
  s.Skip(static_cast<size_t>(kCharacterCount) * kCharacterCount);  // alliance
  s.U32(u);                                                        // actingCountry
  for (int i = 0; i < kCharacterCount; ++i) {
    Character c{};
    CharacterFields(s, c);
    if (static_cast<uint32_t>(i) == out->playerGreatKing)
      SjisCopy(out->greatKingName, sizeof out->greatKingName, c.name);
  }
  for (int i = 0; i < kCountryCount; ++i) {
    Country c{};
    CountryFields(s, c);
    if (IsPlaced(c) && c.greatKing == out->playerGreatKing) out->countries += 1;
  }
}

// Where the files go while SetSaveFolder holds a folder ("" = the Save folder).
char g_saveFolder[kFilePathSize] = "";

// The file name (the part after "Save/" of the formats below) in the folder
// of saved games.
bool SavePath(char* out, size_t outSize, const char* nameFormat, int slot, bool withSlot) {
  char name[sizeof ScenarioFileName + 16];
  int m = withSlot ? std::snprintf(name, sizeof name, nameFormat, slot, ScenarioFileName)
                   : std::snprintf(name, sizeof name, nameFormat, ScenarioFileName);
  if (m < 0 || static_cast<size_t>(m) >= sizeof name) return false;
  int n = g_saveFolder[0] ? std::snprintf(out, outSize, "%s%s", g_saveFolder, name)
                          : std::snprintf(out, outSize, "%s/Save/%s", ProgramFolder, name);
  return n >= 0 && static_cast<size_t>(n) < outSize;
}

void WriteVariableFile(const char* path, const uint32_t* values) {
  uint8_t bytes[kVariableFileSize];
  StreamWriter s(bytes);
  uint8_t mark = kVariableFileVersion;
  s.U8(mark);
  s.U32Array(values, 100);
  WriteWholeFile(path, bytes, sizeof bytes);  // a file that cannot be written is skipped
}

void ReadVariableFile(const char* path, uint32_t* values) {
  File f;
  if (!FileOpen(&f, path, false)) return;
  uint8_t bytes[kVariableFileSize] = {};
  size_t n = FileRead(&f, bytes, 0, sizeof bytes);
  FileClose(&f);
  // Returning here leaves values untouched, so the caller has to clear them beforehand.
  if (n == 0 || bytes[0] != kVariableFileVersion) return;
  // With 11 bytes read, 10 follow the mark: values 0 and 1 are whole, value 2 gets its low two
  // bytes, and the rest become 0.
  StreamReader s(bytes + 1, n - 1);
  s.U32Array(values, 100);  // values a short file lacks stay 0
}

// Offsets of the fields a load checks before it changes anything.
constexpr size_t kAtPlayerGreatKing = 1;
constexpr size_t kAtShowCpuBattles = 5;
constexpr size_t kAtCpuLevel = 118;
constexpr size_t kAtActingCountry = 1000122;
constexpr size_t kAtResumeState = 1094718;

// The sub-states of the turn loop that a save is made at: the points where
// each trigger's events start, the command menu, and where a spectator run
// stops (the month start and unification).
constexpr uint32_t kResumeStates[] = {0, 2, 0x12, 0x1000, 0x3002, 0x3011, 0x3013, 0x400A, 0x4202};

// The fields of data that hold values the program never saves are refused: a
// game resumed at an unknown sub-state would sit on a screen without controls.
// Fields past the end of a short file are not looked at (they keep their values).
bool SavedGameValuesAcceptable(const uint8_t* data, size_t size) {
  auto u32 = [&](size_t at, uint32_t* v) {
    if (at + 4 > size) return false;
    *v = LoadLe32(data + at);
    return true;
  };
  uint32_t v;
  if (u32(kAtPlayerGreatKing, &v) && v >= static_cast<uint32_t>(kCharacterCount) && v != kSpectator) return false;
  if (size > kAtShowCpuBattles && data[kAtShowCpuBattles] > 1) return false;
  if (u32(kAtCpuLevel, &v) && v > 2) return false;
  if (u32(kAtActingCountry, &v) && v >= static_cast<uint32_t>(kCountryCount)) return false;
  if (u32(kAtResumeState, &v)) {
    bool known = false;
    for (uint32_t state : kResumeStates) known = known || v == state;
    if (!known) return false;
  }
  return true;
}

}  // namespace

bool SetSaveFolder(const char* folder) {
  g_saveFolder[0] = 0;
  if (folder == nullptr || folder[0] == 0) return true;
  size_t n = std::strlen(folder);
  if (n + 1 > sizeof g_saveFolder) return false;
  std::memcpy(g_saveFolder, folder, n + 1);
  return true;
}

bool SavedGamePath(int slot, char* out, size_t outSize) {
  if (slot < 0 || slot >= kSaveSlotCount) return false;
  return SavePath(out, outSize, "%d%s", slot, true);
}

bool ScenarioVariablePath(char* out, size_t outSize) { return SavePath(out, outSize, "l%s", 0, false); }

bool ResourceVariablePath(char* out, size_t outSize) { return SavePath(out, outSize, "val", 0, false); }

// StreamWriter checks no bounds, and SaveGame stores the whole buffer, which starts uninitialised;
// the mark and fields must therefore fill exactly kSavedGameSize bytes.
void WriteSavedGameBytes(uint8_t out[kSavedGameSize], uint32_t currentEvent) {
  StreamWriter s(out);
  uint8_t mark = kSavedGameVersion;
  s.U8(mark);
  SavedGameFields(s, currentEvent);
}

int ReadSavedGameBytes(const uint8_t* data, size_t size, uint32_t* currentEvent) {
  if (size == 0 || data[0] != kSavedGameVersion) return 0;
  if (!SavedGameValuesAcceptable(data, size)) return 0;
  StreamReader s(data + 1, size - 1);
  s.KeepFieldsPastEnd();
  SavedGameFields(s, *currentEvent);
  return 1;
}

int SaveGame(int slot, uint32_t currentEvent) {
  char path[kFilePathSize];
  if (!SavedGamePath(slot, path, sizeof path)) return 0;
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[kSavedGameSize]);
  WriteSavedGameBytes(bytes.get(), currentEvent);
  return WriteWholeFile(path, bytes.get(), kSavedGameSize) ? 1 : 0;
}

int LoadGame(int slot, uint32_t* currentEvent) {
  char path[kFilePathSize];
  if (!SavedGamePath(slot, path, sizeof path)) return 0;
  File f;
  if (!FileOpen(&f, path, false)) return 0;
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[kSavedGameSize]);
  size_t n = FileRead(&f, bytes.get(), 0, kSavedGameSize);
  FileClose(&f);
  uint32_t storedEvent = 0;
  if (ReadSavedGameBytes(bytes.get(), n, &storedEvent) == 0) return 0;  // nothing changed
  if (currentEvent) *currentEvent = storedEvent;

  char title[kNameSize];
  SjisCopy(title, sizeof title, Settings.title);  // the field as stored may lack its NUL
  char caption[200];
  std::snprintf(caption, sizeof caption, "%s [%d年 %d月]", title[0] ? title : "ハルモダン工房 Version.1.05",
                static_cast<int>(GameState.year), static_cast<int>(GameState.month));
  Platform().SetWindowTitle(caption);
  return 1;
}

SavedGameSummary ReadSavedGameSummary(int slot) {
  SavedGameSummary summary{};
  char path[kFilePathSize];
  if (!SavedGamePath(slot, path, sizeof path)) return summary;
  File f;
  if (!FileOpen(&f, path, false)) return summary;
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[kSavedGameSize]);
  size_t n = FileRead(&f, bytes.get(), 0, kSavedGameSize);
  FileClose(&f);
  // Only what a load would accept is described.
  if (n == 0 || bytes[0] != kSavedGameVersion || !SavedGameValuesAcceptable(bytes.get(), n)) return summary;
  StreamReader s(bytes.get() + 1, n - 1);
  ReadSummaryFields(s, &summary);
  summary.present = true;
  return summary;
}

void SavePersistentVariables() {
  char path[kFilePathSize];
  if (ResourceVariablePath(path, sizeof path)) WriteVariableFile(path, ResourceVariable);
  if (ScenarioVariablePath(path, sizeof path)) WriteVariableFile(path, ScenarioVariable);
}

void LoadPersistentVariables() {
  // Cleared first because a missing or refused file changes nothing, and values of a previously
  // open scenario would otherwise remain.
  std::memset(ScenarioVariable, 0, sizeof ScenarioVariable);
  std::memset(ResourceVariable, 0, sizeof ResourceVariable);
  char path[kFilePathSize];
  if (ResourceVariablePath(path, sizeof path)) ReadVariableFile(path, ResourceVariable);
  if (ScenarioVariablePath(path, sizeof path)) ReadVariableFile(path, ScenarioVariable);
}
