// The ReadMe generator: "%s_ReadMe.txt" beside the scenario, for distributing it.
#pragma once

#include <cstddef>
#include <string>

constexpr int kReadMeLineCount = 94;

// The texts a ReadMe takes from outside the tables, all Shift-JIS.
struct ReadMeTexts {
  std::string author;           // the logged-on user's name, at most 99 bytes
  std::string fileName;         // ScenarioFileName
  std::string downloadAddress;  // where the program can be obtained (a setting)
};

// The logged-on user's name (UTF-8, empty when it cannot be obtained).
std::string LoggedOnUserName();
// The author, the file name and the download address (readme_download_url of
// the settings, else the home page on the web server, else empty).
ReadMeTexts CurrentReadMeTexts();
// The 94 lines, each ended by CR LF, filled from the tables and texts.
std::string ReadMeText(const ReadMeTexts& texts);
// ProgramFolder + ScenarioFileName without its last four characters + "_ReadMe.txt".
bool ReadMePath(char* out, size_t outSize);
// Writes the ReadMe, replacing an earlier one. 1 when written, 0 when it cannot be created.
int CreateReadMe();
