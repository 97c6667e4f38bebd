// The Shift-JIS-aware text fields of the compact event block.
#include "scenario/record_stream.h"

#include "base/sjis.h"
#include "scenario/encrypted.h"

void StreamReader::SetKey(KeyStream* key) {
  key_ = key;
  if (pull_ == nullptr) return;  // a whole buffer is unscrambled by its owner
  if (pos_ < size_) UnscrambleBytes(key_, buffer_ + pos_, size_ - pos_);
}

void StreamReader::Refill(size_t n) {
  // Keep the unread bytes, move them to the front, and pull until n are there.
  size_t keep = Remaining();
  if (keep && pos_) std::memmove(buffer_, buffer_ + pos_, keep);
  size_ = keep;
  pos_ = 0;
  if (n > capacity_) n = capacity_;
  while (size_ < n) {
    size_t got = pull_(context_, buffer_ + size_, capacity_ - size_);
    if (got == 0) {
      ended_ = true;
      break;
    }
    if (key_) UnscrambleBytes(key_, buffer_ + size_, got);
    size_ += got;
  }
}

void StreamReader::Copy(uint8_t* dst, size_t k) {
  while (k > 0) {
    Fill(k < capacity_ ? k : capacity_);
    size_t avail = Remaining();
    if (avail == 0) {
      // Past the end: the rest reads as 0, or keeps its value.
      if (!keepPastEnd_) std::memset(dst, 0, k);
      pos_ += k;
      return;
    }
    size_t c = k < avail ? k : avail;
    std::memcpy(dst, data_ + pos_, c);
    pos_ += c;
    dst += c;
    k -= c;
  }
}

void StreamReader::Skip(size_t n) {
  while (n > 0) {
    Fill(1);
    size_t avail = Remaining();
    if (avail == 0) {
      pos_ += n;
      return;
    }
    size_t c = n < avail ? n : avail;
    pos_ += c;
    n -= c;
  }
}

// Reads a name (50-byte field) or a line text (200-byte field) as the file
// stores it: the bytes up to and including a NUL, at most fieldSize bytes
// (one more when a lead byte stands in the last place and takes its trail).
// The field keeps the whole characters that fit before its NUL: a lead byte
// whose trail does not fit, or whose trail is a NUL, is dropped, and a NUL
// ends the text wherever it stands. Working on the first NUL and the run of
// lead-range bytes before the end gives the same result as stepping through
// the characters one by one, without the per-byte loop.
void StreamReader::Text(char* field, size_t fieldSize) {
  Fill(fieldSize + 1);
  const size_t avail = Remaining();
  if (avail > 0 && data_[pos_] == 0) {  // an empty text (an unused event's name)
    ZeroUnlessZero(field, fieldSize);
    ++pos_;
    return;
  }
  const size_t window = fieldSize < avail ? fieldSize : avail;
  // The window is copied first and scanned in the field, where it is hot.
  if (window) std::memcpy(field, data_ + pos_, window);
  const void* nul = window ? std::memchr(field, 0, window) : nullptr;
  size_t textLen;
  if (nul != nullptr || window < fieldSize) {
    // A NUL, or the end of the file (missing bytes read as NUL), ends the text.
    size_t k = nul ? static_cast<size_t>(static_cast<const char*>(nul) - field) : window;
    textLen = k - (SjisEndsWithLoneLead(field, k) ? 1 : 0);
    pos_ += k + 1;
  } else {
    // fieldSize bytes without a NUL: the reading stops, taking the trail of a
    // lead byte that stands in the last place.
    bool leadLast = SjisEndsWithLoneLead(field, fieldSize);
    textLen = fieldSize - 1;
    if (SjisEndsWithLoneLead(field, textLen)) --textLen;
    pos_ += fieldSize + (leadLast ? 1 : 0);
  }
  std::memset(field + textLen, 0, fieldSize - textLen);
}

void StreamWriter::Text(const char* field, size_t fieldSize) {
  size_t n = SjisWholeLength(field, fieldSize - 1);
  std::memcpy(p_, field, n);
  p_ += n;
  *p_++ = 0;
}
