// The program's own settings, outside any scenario: $XDG_CONFIG_HOME/harmodan/harmodan.ini
// (~/.config when XDG_CONFIG_HOME is unset), lines of key=value.
#pragma once

#include <string>

struct ProgramSettings {
  std::string webHost;            // web_host: the program's web server; empty = never load the web panels
  std::string readmeDownloadUrl;  // readme_download_url: the page from which the program can be obtained
  std::string soundfont;          // soundfont: General MIDI soundfont path; empty = the system's default
  double windowScale = 0;         // window_scale: 1, 1.5 or 2; 0 (unset, "auto") = the largest that fits the screen
};

// Keys as above; blanks around keys and values are dropped; lines starting with
// "#" or ";", "[section]" lines, unknown keys and malformed lines are ignored;
// a later line wins. Values are UTF-8.
void ParseProgramSettings(const std::string& text, ProgramSettings* out);
// The settings file's path ("" when neither XDG_CONFIG_HOME nor HOME is set).
std::string ProgramSettingsPath();
// The settings as read from the file at the first call (defaults when there is none).
const ProgramSettings& CurrentProgramSettings();
// Reads the file again (after it changed, or in tests after the environment did).
void ReloadProgramSettings();
