// The text form of a scenario: every table as readable UTF-8 lines that read
// back to the same tables, so that a scenario can be kept in version control.
#pragma once

#include <string>
#include <string_view>

// The tables in memory as text. lineComment (may be null) gives the comment
// written after an event line (UTF-8, one line), or an empty string for none.
std::string ExportScenarioText(std::string (*lineComment)(int event, int line));

// Replaces every table with what the text holds: what it leaves out is zero.
// false on a text that cannot be read, with "line N: ..." in *error (the
// tables are then left partly filled).
bool ImportScenarioText(std::string_view text, std::string* error);
