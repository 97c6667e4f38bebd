// Line and event operations of the event editor.
#include "events/event_edit.h"

#include <cstring>

namespace {

bool IsScriptLine(uint32_t line) { return line >= 1 && line < static_cast<uint32_t>(kEventLineCount); }

}  // namespace

int DeleteEventLine(Event& event, uint32_t line) {
  if (!IsScriptLine(line)) return 0;
  std::memmove(&event.lines[line], &event.lines[line + 1], (kEventLineCount - 1 - line) * sizeof(EventLine));
  event.lines[kEventLineCount - 1] = EventLine{};
  return 1;
}

int InsertEventLine(Event& event, uint32_t line) {
  if (!IsScriptLine(line)) return 0;
  std::memmove(&event.lines[line + 1], &event.lines[line], (kEventLineCount - 1 - line) * sizeof(EventLine));
  event.lines[line] = EventLine{};
  return 1;
}

int PasteEventLine(Event& event, uint32_t line, const EventLine& source) {
  if (!IsScriptLine(line)) return 0;
  event.lines[line] = source;
  return 1;
}

int PasteEvent(uint32_t from, uint32_t to) {
  if (from >= static_cast<uint32_t>(kEventCount) || to >= static_cast<uint32_t>(kEventCount)) return 0;
  if (from != to) std::memcpy(&Events[to], &Events[from], sizeof(Event));
  return 1;
}
