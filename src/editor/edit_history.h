// The scenario's edit history: the changes made to the scenario tables while
// the editor runs, as steps that can be undone and redone.
//
// The history keeps one shadow of the tables (pages that are all zero are not
// stored, so an event table mostly empty costs little) and, per step, only
// the byte ranges that changed with their bytes from the other side of the
// step. RecordEditChanges compares the tables with the shadow and turns the
// difference into a step, so every way of changing the tables is recorded
// without the screens saying so; undo and redo swap a step's bytes with the
// tables'.
#pragma once

#include <cstddef>
#include <cstdint>

// Steps kept; the oldest goes when a new one would be one too many.
constexpr size_t kEditHistoryLimit = 100;

// The tables a step touched (UndoEdit and RedoEdit return them).
enum EditedTable : uint32_t {
  kEditedCharacters = 1u << 0,
  kEditedCountries = 1u << 1,
  kEditedSettings = 1u << 2,
  kEditedMusic = 1u << 3,
  kEditedFormulas = 1u << 4,
  kEditedEvents = 1u << 5,
  kEditedNames = 1u << 6,
  kEditedMaxima = 1u << 7,
  kEditedCpuThinking = 1u << 8,
};

// Forgets every step and takes the tables as they are now as the start.
void StartEditHistory();
// Forgets every step and releases the shadow (leaving the editor).
void StopEditHistory();
bool EditHistoryStarted();

// Compares the tables with the state after the last step; a difference
// becomes a new step and clears what could be redone. With a merge key other
// than 0, a difference is added to the last step instead when that step was
// recorded under the same key by the call just before (one field typed key
// by key is one step); a step whose changes come back to where it started is
// dropped. Returns the tables that changed (0: none).
uint32_t RecordEditChanges(uint64_t mergeKey);
// Ends the run of merges: the next change is a step of its own.
void BreakEditMerge();

bool CanUndoEdit();
bool CanRedoEdit();
// Puts the tables back to before the last step (or forward again to after the
// last undone one). Returns the tables that changed, 0 when there was nothing.
uint32_t UndoEdit();
uint32_t RedoEdit();

size_t UndoableEditCount();
size_t RedoableEditCount();
// Bytes the history holds: the shadow's pages and every step's ranges.
size_t EditHistoryBytes();
