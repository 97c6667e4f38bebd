// The message window: the walk over the text with its wrapping and escapes,
// and the drawing of each character with a two-pixel shadow.
#include "gfx/message_window.h"

#include <cstdio>
#include <cstring>

#include "gfx/screen_regions.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "scenario/tables.h"

namespace {

// The message window's rule for two-byte characters: every byte whose upper
// four bits are 8, 9, E or F starts one.
bool StartsDoubleByte(uint8_t b) {
  uint8_t high = b >> 4;
  return high == 0x8 || high == 0x9 || high == 0xE || high == 0xF;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Three decimal digits at s (every byte checked, so a NUL stops the match).
bool ThreeDigits(const char* s, uint32_t* value) {
  if (!IsDigit(s[0]) || !IsDigit(s[1]) || !IsDigit(s[2])) return false;
  *value = static_cast<uint32_t>((s[0] - '0') * 100 + (s[1] - '0') * 10 + (s[2] - '0'));
  return true;
}

// A variable reference at s: "e" + one digit or "g"/"r"/"s" + three digits.
// Returns the bytes it takes (0 when s holds none); *valid is false when the
// index lies outside its store.
int ParseVariable(const char* s, uint32_t* value, bool* valid) {
  uint32_t index = 0;
  if (s[0] == 'e' && IsDigit(s[1])) {
    // "ve1".."ve3" are event variables 1 to 3, the store's indices 0 to 2
    // (the numbering the event editor shows and inserts).
    index = static_cast<uint32_t>(s[1] - '0');
    *valid = index >= 1 && index <= kEventVariableCount;
    *value = *valid ? EventVariable[index - 1] : 0;
    return 2;
  }
  if ((s[0] == 'g' || s[0] == 'r' || s[0] == 's') && ThreeDigits(s + 1, &index)) {
    switch (s[0]) {
      case 'g':
        *valid = index < kGameVariableCount;
        *value = *valid ? GameVariable[index] : 0;
        break;
      case 'r':
        *valid = index < kResourceVariableCount;
        *value = *valid ? ResourceVariable[index] : 0;
        break;
      default:
        *valid = index < kScenarioVariableCount;
        *value = *valid ? ScenarioVariable[index] : 0;
        break;
    }
    return 4;
  }
  return 0;
}

struct Pen {
  int x = 0;
  int y = 0;
  void (*emit)(const MessageGlyph&, void*);
  void* context;
};

// Walks plain text (no escapes) of at most maxBytes, drawing each character.
// A lone lead byte before the end draws nothing and ends the text.
void EmitPlain(Pen& pen, const char* text, size_t maxBytes) {
  size_t i = 0;
  while (i < maxBytes && text[i] != '\0') {
    auto b = static_cast<uint8_t>(text[i]);
    int len = StartsDoubleByte(b) ? 2 : 1;
    if (len == 2 && (i + 1 >= maxBytes || text[i + 1] == '\0')) return;
    MessageGlyph g{};
    g.bytes[0] = text[i];
    if (len == 2) g.bytes[1] = text[i + 1];
    g.width = len * kMessageCharWidth;
    if (pen.x + g.width > kMessageWidth) {
      pen.x = 0;
      pen.y += kMessageLineStep;
    }
    g.x = pen.x;
    g.y = pen.y;
    pen.emit(g, pen.context);
    pen.x += g.width;
    i += static_cast<size_t>(len);
  }
}

// The name escape at s ("#n" already matched at s[-2], s[-1]): returns the
// bytes it takes after "#n", 0 when the form is not a name escape.
int EmitName(Pen& pen, const char* s) {
  char kind = s[0];
  if (kind != 'c' && kind != 'l') return 0;
  uint32_t id = 0;
  bool valid = true;
  int taken = 0;
  if (ThreeDigits(s + 1, &id)) {
    taken = 4;
  } else if (s[1] == 'v') {
    int n = ParseVariable(s + 2, &id, &valid);
    if (n == 0) return 0;
    taken = 2 + n;
  } else {
    return 0;
  }
  if (!valid) return taken;
  if (kind == 'c') {
    if (id < kCharacterCount) EmitPlain(pen, Characters[id].name, sizeof Characters[id].name);
  } else {
    if (id < kCountryCount) EmitPlain(pen, Countries[id].name, sizeof Countries[id].name);
  }
  return taken;
}

void DrawGlyph(const MessageGlyph& g, void*) {
  DrawText(&BackSurface, g.bytes, kMessageAreaX1 + g.x, kMessageAreaY1 + g.y, 0xFFFFFF, 0x1000002, 14, 28, 0, "");
}

}  // namespace

void LayoutMessage(const char* text, void (*emit)(const MessageGlyph&, void*), void* context) {
  if (text == nullptr) return;
  Pen pen;
  pen.emit = emit;
  pen.context = context;
  const char* s = text;
  while (*s != '\0') {
    if (s[0] == '#') {
      if (s[1] == 'r') {
        pen.x = 0;
        pen.y += kMessageLineStep;
        s += 2;
        continue;
      }
      if (s[1] == 'n') {
        int taken = EmitName(pen, s + 2);
        if (taken > 0) {
          s += 2 + taken;
          continue;
        }
      } else if (s[1] == 'v') {
        uint32_t value = 0;
        bool valid = true;
        int taken = ParseVariable(s + 2, &value, &valid);
        if (taken > 0) {
          if (valid) {
            char number[16];
            std::snprintf(number, sizeof number, "%d", static_cast<int32_t>(value));
            EmitPlain(pen, number, sizeof number);
          }
          s += 2 + taken;
          continue;
        }
      }
      // Any other "#" is an ordinary character.
    }
    size_t len = StartsDoubleByte(static_cast<uint8_t>(s[0])) ? 2 : 1;
    if (len == 2 && s[1] == '\0') return;  // a lone lead byte ends the text
    EmitPlain(pen, s, len);
    s += len;
  }
}

int ShowMessage(const char* text, int present) {
  if (!ScreenSurfacesReady()) return 0;
  Blit(&BackSurface, kMessageAreaX1, kMessageAreaY1, kMessageAreaX2 - kMessageAreaX1 + 1,
       kMessageAreaY2 - kMessageAreaY1 + 1, &SkinSurface, kMessageAreaX1, kMessageAreaY1, kBlitCopy);
  LayoutMessage(text, DrawGlyph, nullptr);
  if (present) PresentRect(kMessageAreaX1, kMessageAreaY1, kMessageAreaX2, kMessageAreaY2);
  return 1;
}
