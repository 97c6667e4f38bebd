// Shift-JIS stepping and whole-character copies.
#include "base/sjis.h"

#include <cstring>

size_t SjisCharLength(const char* s) {
  if (*s == 0) return 0;
  if (IsShiftJisLeadByte(*s) && s[1] != 0) return 2;
  return 1;
}

const char* SjisNext(const char* s) { return s + SjisCharLength(s); }

bool SjisEndsWithLoneLead(const char* s, size_t n) {
  size_t run = 0;
  while (run < n && IsShiftJisLeadByte(s[n - 1 - run])) ++run;
  return (run & 1) != 0;
}

size_t SjisWholeLength(const char* s, size_t maxBytes) {
  const void* nul = std::memchr(s, 0, maxBytes);
  size_t n = nul ? static_cast<size_t>(static_cast<const char*>(nul) - s) : maxBytes;
  if (SjisEndsWithLoneLead(s, n)) --n;
  return n;
}

size_t SjisCopy(char* dst, size_t size, const char* src) {
  if (size == 0) return 0;
  size_t n = SjisWholeLength(src, size - 1);
  std::memmove(dst, src, n);
  dst[n] = 0;
  return n;
}
