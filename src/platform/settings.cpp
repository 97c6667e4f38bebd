// Reading the program's settings file.
#include "platform/settings.h"

#include <cstdio>
#include <cstdlib>

#include "platform/data_folder.h"
#include "platform/file_io.h"

namespace {

// Shared by the functions below: filled on the first CurrentProgramSettings call and overwritten
// in place by a reload, so references handed out earlier then show the new values.
ProgramSettings current;
bool loaded = false;

// Carriage returns count as blanks, so files with CRLF line ends parse the same.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

}  // namespace

void ParseProgramSettings(const std::string& text, ProgramSettings* out) {
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find('\n', i);
    if (j == std::string::npos) j = text.size();
    std::string line = Trim(text.substr(i, j - i));
    i = j + 1;
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(line.substr(0, eq));
    std::string value = Trim(line.substr(eq + 1));
    if (key == "web_host") {
      out->webHost = value;
    } else if (key == "readme_download_url") {
      out->readmeDownloadUrl = value;
    } else if (key == "soundfont") {
      out->soundfont = value;
    } else if (key == "window_scale") {
      // The window shows the screen at one of three sizes; "auto" asks for
      // the largest that fits.
      if (value == "auto") {
        out->windowScale = 0;
      } else {
        char* end = nullptr;
        double v = std::strtod(value.c_str(), &end);
        if (end && *end == 0 && !value.empty() && (v == 1 || v == 1.5 || v == 2)) out->windowScale = v;
      }
    }
  }
}

std::string ProgramSettingsPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over in favour of HOME.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/harmodan/harmodan.ini";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.config/harmodan/harmodan.ini";
  return "";
}

namespace {

// Adds the lines of the file at path (if it can be read) to the settings.
void ReadSettingsFile(const std::string& path) {
  if (path.empty()) return;
  FILE* f = OpenFileStreamForReading(path.c_str());  // a FIFO or a folder here gives the defaults
  if (!f) return;
  std::string text;
  char buf[4096];
  size_t n;
  // A settings file is a few lines; anything past 1 MB is not read.
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() < (1u << 20)) text.append(buf, n);
  std::fclose(f);
  ParseProgramSettings(text, &current);
}

}  // namespace

void ReloadProgramSettings() {
  current = ProgramSettings{};
  loaded = true;
  // The defaults installed with the program, then the user's own file, whose
  // lines win.
  char defaults[4096];
  if (FindProgramData("harmodan.ini", false, defaults, sizeof defaults)) ReadSettingsFile(defaults);
  ReadSettingsFile(ProgramSettingsPath());
}

const ProgramSettings& CurrentProgramSettings() {
  if (!loaded) ReloadProgramSettings();
  return current;
}
