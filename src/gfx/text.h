// Text drawn by the program itself: crisp text (DrawText) and smoothed text
// (DrawSmoothText), each plain or with a black outline and drop shadow.
#pragma once

#include <cstdint>

struct Surface;

// The style word: top byte 0 = plain; 1 = outlined, with the outline width k in
// bits 8-15 and the shadow length s in bits 0-7.
constexpr uint32_t kTextPlain = 0;
constexpr uint32_t kTextOutline1 = 0x1000100;         // one-pixel outline
constexpr uint32_t kTextShadow2 = 0x1000002;          // two-pixel shadow (message window)
constexpr uint32_t kTextOutline1Shadow2 = 0x1000102;  // large captions

// True for a Shift-JIS lead byte (0x81-0x9F, 0xE0-0xFC): it and the next byte
// form one character drawn twice as wide as a one-byte character.
inline bool IsSjisLeadByte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Crisp text; (x, y) is the top-left of the text cell (of the outline in the
// outlined style). Pixels outside the surface are skipped. Returns 1.
int DrawText(Surface* surface, const char* text, int x, int y, uint32_t colour, uint32_t style, int fontWidth,
             int fontHeight, int weight, const char* face);

// Smoothed text: rendered at four times the size and reduced by area
// averaging into a coverage mask, then blended. Same placement rule. Returns 1.
// The escapement is always 0 in the program and is not applied; the face name
// is mapped to the one Gothic face, as in DrawText.
int DrawSmoothText(Surface* surface, const char* text, int x, int y, uint32_t colour, uint32_t style, int fontWidth,
                   int fontHeight, int escapement, int weight, const char* face);
