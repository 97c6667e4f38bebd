// The words that describe event lines: the list form and the detail pieces of
// every kind, trigger names and sentences, kind labels and the choosers' help.
// The event editor and hmdtool both use them; all texts are Shift-JIS.
#pragma once

#include <cstdint>
#include <string>

#include "scenario/tables.h"

// Shown where an id, a kind or an operand value lies outside the table its
// word would come from; nothing is read from outside a table.
extern const char kOutOfRangeMarker[];  // "(範囲外)"

// Trigger kinds 0..8: the name in the list (row 0, column 2), the detail
// sentence and the chooser's help; the marker outside 0..8.
const char* TriggerName(uint32_t trigger);
const char* TriggerSentence(uint32_t trigger);
const char* TriggerHelp(uint32_t trigger);

// Command kinds 1..13 and 15: the label (list column 1 and the field "種別")
// and the chooser's help. Kind 0 has an empty label; any other the marker.
const char* LineKindLabel(uint32_t kind);
const char* LineKindHelp(uint32_t kind);

// The list form of a script line (list column 2); empty for kind 0.
std::string LineListText(const EventLine& line);

// One separately placed text of the detail box. A wrapped piece continues on
// the next line 20 pixels lower at wrapX when the next character would end
// beyond x 759; an unwrapped piece stays on one line.
struct DetailPiece {
  std::string text;
  int x = 30;
  int y = 450;
  bool wrapped = false;
  int wrapX = 30;
};

// The detail box of a row: its pieces in drawing order, top to bottom, and the
// face preview of a FaceImage line with a constant id.
struct LineDetail {
  static constexpr int kMaxPieces = 4;
  DetailPiece pieces[kMaxPieces];
  int count = 0;
  bool showFace = false;
  uint32_t faceId = 0;
};

// The detail of a script line (no pieces for kind 0).
LineDetail LineDetailOf(const EventLine& line);

// The same by row of the line editor, where row 0 is the trigger line:
// column 1 ("イベント種別" for row 0), column 2, and the detail box.
const char* RowLabel(const EventLine& line, int row);
std::string RowListText(const EventLine& line, int row);
LineDetail RowDetail(const EventLine& line, int row);
