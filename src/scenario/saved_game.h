// Saved games (five slots per scenario file) and the two persistent variable files.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint8_t kSavedGameVersion = 6;
constexpr size_t kSavedGameSize = 1094726;
constexpr uint8_t kVariableFileVersion = 6;
constexpr size_t kVariableFileSize = 401;
constexpr int kSaveSlotCount = 5;
constexpr size_t kSavedGameNameSize = 50;  // a character's name field

// The folder saved games and variable files go to instead of
// ProgramFolder's "Save" (a test play keeps them in a scratch folder); it ends
// in "/". Null or "" goes back to the Save folder. False when it does not fit.
bool SetSaveFolder(const char* folder);

// "%s/Save/%d%s" from ProgramFolder, the slot and ScenarioFileName; false when
// the slot is outside 0..4 or the path does not fit.
bool SavedGamePath(int slot, char* out, size_t outSize);
bool ScenarioVariablePath(char* out, size_t outSize);  // "%s/Save/l%s"
bool ResourceVariablePath(char* out, size_t outSize);  // "%s/Save/val"

// Writes GameState, characters, countries, settings, the GameVariables and the
// event runner's currentEvent to the slot (replacing an earlier save only when
// the whole file was written). 1 when written, 0 when not. The game saves
// through SaveGameSlot (events/interpreter.h), which gives the runner's event.
int SaveGame(int slot, uint32_t currentEvent);
// Reads the slot over the scenario that is open. 0 when the file is missing,
// its mark is not 6, or it holds a resume state, CPU level, battle display,
// player or acting country the program never saves (nothing changed); 1 after
// the load, with the window title set to "%s [%d年 %d月]" and *currentEvent
// (may be null) the runner's stored event (200 or more: none left). The game
// loads through LoadGameSlot, which also restores the runner.
int LoadGame(int slot, uint32_t* currentEvent);

// What a save slot holds, for the save and load lists: read from the slot's
// file without touching the game in memory.
struct SavedGameSummary {
  bool present;              // a readable saved game is in the slot
  uint32_t year, month;      // its date
  uint32_t playerGreatKing;  // 9999: a spectator game
  char greatKingName[kSavedGameNameSize];
  uint32_t countries;  // placed countries of the player's great king
};
SavedGameSummary ReadSavedGameSummary(int slot);

// Writes "val" (ResourceVariables) and then "l" + ScenarioFileName
// (ScenarioVariables); a file that cannot be written is skipped.
void SavePersistentVariables();
// Clears both stores, then reads each file that exists and carries the mark 6.
void LoadPersistentVariables();

// The saved game's bytes of the current state, and reading them back: the
// part of SaveGame and LoadGame after the path. ReadSavedGameBytes gives 0 for
// a mark other than 6 or values outside what the program saves (nothing read); blocks past the end of data keep their
// values.
void WriteSavedGameBytes(uint8_t out[kSavedGameSize], uint32_t currentEvent);
int ReadSavedGameBytes(const uint8_t* data, size_t size, uint32_t* currentEvent);
