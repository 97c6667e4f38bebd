// Conversion between the program's Shift-JIS (code page 932) texts and the
// UTF-8 of the desktop. Used only at the edge of the platform layer.
#pragma once

#include <string>
#include <string_view>

// A character that cannot be converted becomes "?"; a lone lead byte at the
// end is dropped rather than cut.
std::string SjisToUtf8(std::string_view sjis);
std::string Utf8ToSjis(std::string_view utf8);
