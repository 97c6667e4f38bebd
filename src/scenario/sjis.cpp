// Shift-JIS stepping and whole-character copies.
#include "scenario/sjis.h"

#include <cstring>

size_t SjisCharLength(const char* s) {
  if (*s == 0) return 0;
  if (IsSjisLeadByte(*s) && s[1] != 0) return 2;
  return 1;
}

const char* SjisNext(const char* s) { return s + SjisCharLength(s); }

size_t SjisWholeLength(const char* s, size_t maxBytes) {
  size_t n = 0;
  while (n < maxBytes && s[n] != 0) {
    if (IsSjisLeadByte(s[n])) {
      if (n + 1 >= maxBytes || s[n + 1] == 0) break;
      n += 2;
    } else {
      n += 1;
    }
  }
  return n;
}

size_t SjisCopy(char* dst, size_t size, const char* src) {
  if (size == 0) return 0;
  size_t n = SjisWholeLength(src, size - 1);
  std::memmove(dst, src, n);
  dst[n] = 0;
  return n;
}
