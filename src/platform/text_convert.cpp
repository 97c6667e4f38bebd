// Shift-JIS <-> UTF-8 with iconv's CP932, which covers the NEC and IBM
// extensions that Windows text uses.
#include "platform/text_convert.h"

#include <iconv.h>

#include <cerrno>

namespace {

// The code point of the UTF-8 sequence at p (len bytes available); 0xFFFD for
// a malformed one.
uint32_t DecodeUtf8(const unsigned char* p, size_t len) {
  unsigned char c = p[0];
  size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  if (n == 1 || n > len) return c < 0x80 ? c : 0xFFFD;
  uint32_t v = c & (0x7Fu >> n);
  for (size_t i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0xFFFD;
    v = (v << 6) | (p[i] & 0x3Fu);
  }
  return v != 0 ? v : 0xFFFD;
}

// Characters of the UTF-8 text before end (every byte that does not continue a sequence).
uint32_t Utf8Characters(const char* begin, const char* end) {
  uint32_t n = 0;
  for (const char* p = begin; p < end; ++p) {
    if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++n;
  }
  return n;
}

// Converts in one pass; an unconvertible or cut input sequence becomes "?" and
// the conversion goes on after it. From UTF-8, loss records the first one.
std::string Convert(const char* to, const char* from, std::string_view in, bool fromSjis, TextLoss* loss) {
  if (loss != nullptr) *loss = TextLoss{};
  std::string out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  out.reserve(in.size() * 2 + 4);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buffer[512];
  while (srcLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    if (errno == EINVAL) break;  // a lone lead byte at the end: dropped
    // EILSEQ: replace one character by "?" and go on.
    out.push_back('?');
    if (loss != nullptr && !loss->Lossy()) {
      loss->codePoint = DecodeUtf8(reinterpret_cast<const unsigned char*>(src), srcLeft);
      loss->position = Utf8Characters(in.data(), src) + 1;
    }
    size_t step = 1;
    if (fromSjis) {
      auto c = static_cast<unsigned char>(*src);
      bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
      if (lead && srcLeft >= 2 && src[1] != '\0') step = 2;
    } else {
      // Skip the whole UTF-8 sequence of the character.
      auto c = static_cast<unsigned char>(*src);
      step = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      if (step > srcLeft) step = srcLeft;
    }
    src += step;
    srcLeft -= step;
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) { return Convert("UTF-8", "CP932", sjis, true, nullptr); }
std::string Utf8ToSjis(std::string_view utf8, TextLoss* loss) { return Convert("CP932", "UTF-8", utf8, false, loss); }

size_t Utf8WholePrefix(std::string_view utf8, size_t maxBytes) {
  if (utf8.size() <= maxBytes) return utf8.size();
  size_t n = maxBytes;
  // Back over the continuation bytes of a cut sequence to its first byte.
  while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  return n;
}
