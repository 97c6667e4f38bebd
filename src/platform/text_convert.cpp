// Shift-JIS <-> UTF-8 with iconv's CP932, which covers the NEC and IBM
// extensions that Windows text uses.
#include "platform/text_convert.h"

#include <iconv.h>

#include <cerrno>

namespace {

// Converts in one pass; an unconvertible or cut input sequence becomes "?" and
// the conversion goes on after it (skipping `badStep` bytes).
std::string Convert(const char* to, const char* from, std::string_view in, bool fromSjis) {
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

std::string SjisToUtf8(std::string_view sjis) { return Convert("UTF-8", "CP932", sjis, true); }
std::string Utf8ToSjis(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8, false); }
