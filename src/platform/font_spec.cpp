// Font descriptions and the controls' font.
#include "platform/font_spec.h"

#include <cstring>

FontSpec UiFont;

FontSpec CreateUiFont(int width, int height, int escapement, int orientation, int weight, const char* face) {
  FontSpec f;
  f.width = width;
  f.height = height;
  f.escapement = escapement;
  f.weight = weight;
  if (face != nullptr) {
    std::strncpy(f.face, face, sizeof f.face - 1);
  }
  return f;
}
