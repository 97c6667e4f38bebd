// The demo's music: a small composer of pentatonic pieces for shakuhachi,
// koto, shamisen and taiko, written as standard MIDI files.
#pragma once

#include <cstdint>
#include <vector>

// The pieces, in BGM id order (BGM k is "Bgm%04d.bgm" with k).
enum DemoPiece : int {
  kPieceTitle = 0,      // the title screen
  kPieceTurn = 1,       // the player's turn
  kPieceGreatKing = 2,  // the player's turn as 緋村 玄信 (great king 1)
  kPieceCpuTurn = 3,    // a CPU's turn (played by the demo's turn-start event)
  kPieceBattle = 4,     // a battle
  kPieceEnding = 5,     // the ending (a format 1 file: the sequencer plays it)
  kDemoPieceCount = 6,
};

// The name the BGM was "imported" from, as the editor's list shows it (Shift-JIS).
const char* DemoPieceFileName(int piece);
// The whole MIDI file of the piece: format 0 (one track), except the ending,
// which is format 1 (a tempo track and one track per instrument).
std::vector<uint8_t> ComposeDemoPiece(int piece);
