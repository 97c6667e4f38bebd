// The box "内容" of the line editor: a row's detail pieces and face preview,
// or a chooser's help, drawn into BackSurface.
#pragma once

#include "events/line_texts.h"

// The box's inclusive rectangle on the screen.
constexpr int kDetailBoxLeft = 30;
constexpr int kDetailBoxTop = 450;
constexpr int kDetailBoxRight = 789;
constexpr int kDetailBoxBottom = 554;

// Clears the box black, draws the pieces in white 8 x 16 type (wrapped ones
// character by character) and the face preview, and refreshes the box.
void DrawDetailBox(const LineDetail& detail);
// Clears the box and draws one help text at (30,450), then refreshes it.
void DrawHelpInBox(const char* help);
// One piece into BackSurface without clearing or presenting (tests, and the
// two functions above).
void DrawDetailPiece(const DetailPiece& piece);
