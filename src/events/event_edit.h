// The event editor's operations on the event table: the line editor's delete,
// insert and paste, and the event list's paste of a whole event.
#pragma once

#include <cstdint>

#include "scenario/tables.h"

// Lines line+1..249 move up by one and line 249 becomes empty. Only script
// lines 1..249; jump targets inside other lines stay as they are. 1 or 0.
int DeleteEventLine(Event& event, uint32_t line);
// Lines line..248 move down by one (the old line 249 is lost) and line
// becomes empty. Only lines 1..249; jump targets stay as they are. 1 or 0.
int InsertEventLine(Event& event, uint32_t line);
// The line becomes a copy of source (lines 1..249 only). 1 or 0.
int PasteEventLine(Event& event, uint32_t line, const EventLine& source);
// The whole record of event from (name, trigger and every line) overwrites
// event to. Ids outside 0..199 do nothing. 1 or 0.
int PasteEvent(uint32_t from, uint32_t to);
