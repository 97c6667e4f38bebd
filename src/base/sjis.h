// Shift-JIS (code page 932) helpers: lead bytes, stepping over characters, whole-character copies.
// Conversion to and from UTF-8 happens only at the platform boundary (platform/text_convert.h).
#pragma once

#include <cstddef>
#include <cstdint>

// A lead byte starts a two-byte character: 0x81..0x9F and 0xE0..0xFF. The file
// readers and writers step by this rule (the text drawing has its own, gfx/text.h).
constexpr bool IsShiftJisLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || b >= 0xE0; }
constexpr bool IsShiftJisLeadByte(char c) { return IsShiftJisLeadByte(static_cast<uint8_t>(c)); }

// Bytes of the character at s (1 or 2; 1 for a lead byte followed by NUL, 0 at the NUL).
size_t SjisCharLength(const char* s);
// The character after the one at s (s itself at the NUL).
const char* SjisNext(const char* s);
// True when the n bytes at s, read as characters from the start, end with a
// lead byte whose trail is missing. Only the run of lead-range bytes before the
// end decides it: a byte outside that range always ends a character.
bool SjisEndsWithLoneLead(const char* s, size_t n);
// Length of the longest prefix of s made of whole characters, ending at the
// first NUL or after at most maxBytes bytes; a lead byte whose trail is a NUL
// or lies beyond maxBytes is left out.
size_t SjisWholeLength(const char* s, size_t maxBytes);
// Copies the whole-character prefix of src that fits into dst (size bytes with
// the NUL) and NUL-terminates it. size 0 writes nothing. Returns the bytes copied.
size_t SjisCopy(char* dst, size_t size, const char* src);
