// The message window: three lines of text at the bottom of the game screen,
// with the line break "#r" and the name and value markers "#n..." and "#v...".
#pragma once

#include <cstdint>

// Draws text into the message window over its skin background; with present
// set, presents the window (5, 515)-(794, 599).
//
// Escapes: "#r" new line; "#nc" / "#nl" + id inserts a character's / a
// country's name; "#v" + variable inserts the variable's value ("%d"). An id
// is three digits ("#nc012") or a variable reference: "ve" + one digit (event
// variable) or "vg" / "vr" / "vs" + three digits (game, resource, scenario
// variable), as in "#ncve1" or "#nlvg005". A value is "#ve2" or "#vg010". A
// "#" in any other form is drawn as itself. An id or variable index outside
// its table inserts nothing.
int ShowMessage(const char* text, int present);

// One character of a laid-out message: its bytes and its pen position relative
// to the window's top-left (5, 515).
struct MessageGlyph {
  char bytes[3];  // one or two bytes, NUL-terminated
  int width;      // 14 or 28
  int x;          // pen x
  int y;          // line offset: 0, 28, 56, ...
};

// Lays the text out as ShowMessage draws it, calling emit once per character
// in drawing order.
void LayoutMessage(const char* text, void (*emit)(const MessageGlyph& glyph, void* context), void* context);

constexpr int kMessageWidth = 790;     // pixels of a line
constexpr int kMessageLineStep = 28;   // pixels from one line to the next
constexpr int kMessageCharWidth = 14;  // a one-byte character; two-byte characters are twice as wide
