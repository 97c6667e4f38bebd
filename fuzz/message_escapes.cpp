// Message texts come from event lines of scenario files: the layout of any
// byte string, with names and variables from the tables, stays inside its
// buffers and inside the window's width.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gfx/message_window.h"
#include "scenario/tables.h"

namespace {

void Check(const MessageGlyph& g, void*) {
  if (g.x < 0 || g.x + g.width > kMessageWidth || g.y < 0 || g.y % kMessageLineStep != 0) std::abort();
  if (g.width != 14 && g.width != 28) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first bytes fill a name and some variables, the rest is the text.
  if (size >= 60) {
    std::memcpy(Characters[1].name, data, sizeof Characters[1].name);  // possibly without its NUL
    std::memcpy(&GameVariable[1], data + 50, 4);
    std::memcpy(&EventVariable[0], data + 54, 4);
    data += 60;
    size -= 60;
  }
  std::vector<char> text(data, data + size);
  text.push_back('\0');
  LayoutMessage(text.data(), Check, nullptr);
  return 0;
}
