// The Shift-JIS-aware text fields of the compact event block.
#include "scenario/record_stream.h"

#include "scenario/sjis.h"

// Reads a name (50-byte field) or a line text (200-byte field) as the file
// stores it: the bytes up to and including a NUL, at most fieldSize bytes
// (one more when a lead byte stands in the last place and takes its trail).
// The field keeps the whole characters that fit before its NUL: a lead byte
// whose trail does not fit, or whose trail is a NUL, is dropped, and a NUL
// ends the text wherever it stands. Working on the first NUL and the run of
// lead-range bytes before the end gives the same result as stepping through
// the characters one by one, without the per-byte loop.
void StreamReader::Text(char* field, size_t fieldSize) {
  const size_t avail = Remaining();
  const size_t window = fieldSize < avail ? fieldSize : avail;
  const char* p = avail ? reinterpret_cast<const char*>(data_ + pos_) : nullptr;
  const void* nul = window ? std::memchr(p, 0, window) : nullptr;
  size_t textLen;
  if (nul != nullptr || window < fieldSize) {
    // A NUL, or the end of the file (missing bytes read as NUL), ends the text.
    size_t k = nul ? static_cast<size_t>(static_cast<const char*>(nul) - p) : window;
    textLen = k - (SjisEndsWithLoneLead(p, k) ? 1 : 0);
    pos_ += k + 1;
  } else {
    // fieldSize bytes without a NUL: the reading stops, taking the trail of a
    // lead byte that stands in the last place.
    bool leadLast = SjisEndsWithLoneLead(p, fieldSize);
    textLen = fieldSize - 1;
    if (SjisEndsWithLoneLead(p, textLen)) --textLen;
    pos_ += fieldSize + (leadLast ? 1 : 0);
  }
  if (textLen) std::memcpy(field, p, textLen);
  std::memset(field + textLen, 0, fieldSize - textLen);
}

void StreamWriter::Text(const char* field, size_t fieldSize) {
  size_t n = SjisWholeLength(field, fieldSize - 1);
  std::memcpy(p_, field, n);
  p_ += n;
  *p_++ = 0;
}
