// The text rasteriser shared by both backends: FreeType with IPAGothic, one
// Shift-JIS character at a time, in an exact character cell.
#pragma once

#include <cstdint>

// The ink of one character, binary (each byte 0 = none, 255 = ink), placed
// relative to the top-left of its cell. A one-byte character's cell is
// cellWidth wide, a two-byte character's twice that; ink may reach a little
// outside the cell (italic-like overhangs of a few glyphs), never far.
struct GlyphInk {
  int left = 0;  // offset of the bitmap's first column from the cell's left
  int top = 0;   // offset of its first row from the cell's top
  int width = 0;
  int height = 0;
  const uint8_t* ink = nullptr;  // width x height bytes, rows from the top
};

// The glyph of a Shift-JIS character code (a one-byte code, or lead << 8 |
// trail) in a cell of cellWidth x cellHeight pixels, bold when bold is set.
// Codes without a glyph give an empty ink (width 0). The face is opened once,
// on first use; glyphs are kept in a cache that does not change a pixel of the
// result. The ink stays valid until the next TrimGlyphCache.
GlyphInk RasteriseGlyph(uint16_t code, int cellWidth, int cellHeight, bool bold);

// Drops the cached glyphs once they have grown past their memory limit.
// Called at the start of each text drawing.
void TrimGlyphCache();

// False when no usable font file was found (text then draws nothing).
bool FontAvailable();

// The font file in use (for diagnostics), or an empty string.
const char* FontFilePath();
