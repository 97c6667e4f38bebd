// Conversion between the program's Shift-JIS (code page 932) texts and the
// UTF-8 of the desktop. Used only at the edge of the platform layer.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_loss.h"

// A character that cannot be converted becomes "?"; a lone lead byte at the
// end is dropped rather than cut.
std::string SjisToUtf8(std::string_view sjis);
// loss, when given, receives the first character that became "?" (or none).
std::string Utf8ToSjis(std::string_view utf8, TextLoss* loss = nullptr);

// The length of the longest prefix of utf8 of at most maxBytes that ends on a
// whole character.
size_t Utf8WholePrefix(std::string_view utf8, size_t maxBytes);
