// Font descriptions. Fonts are described per drawing call; the only kept font
// is UiFont, which the backends give to edit fields and push buttons.
#pragma once

#include <cstdint>

struct FontSpec {
  int width = 0;   // cell width of a one-byte character in pixels
  int height = 0;  // cell height in pixels
  int escapement = 0;
  int weight = 0;      // 0 = normal, 700 = bold
  char face[32] = {};  // Shift-JIS face name; empty = the default Gothic face
};

// 7x14 normal weight, the default face.
extern FontSpec UiFont;

// A font of those values; the face name is cut at 31 bytes.
FontSpec CreateUiFont(int width, int height, int escapement, int orientation, int weight, const char* face);
