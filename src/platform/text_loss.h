// What a text lost on its way from the desktop's UTF-8 to Shift-JIS.
#pragma once

#include <cstdint>

struct TextLoss {
  // The first character that has no Shift-JIS form (it was read as "?"), as a
  // Unicode code point; 0 when nothing was lost.
  uint32_t codePoint = 0;
  // Its place in the text, in characters counted from 1.
  uint32_t position = 0;
  bool Lossy() const { return codePoint != 0; }
};
