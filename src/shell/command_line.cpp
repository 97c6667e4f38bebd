// Parsing the program's command line.
#include "shell/command_line.h"

#include <cstring>

const char* CommandLineUsage() {
  return "usage: harmodan [FILE.hmd]         play the scenario FILE, as the main menu's start button does\n"
         "       harmodan --edit FILE.hmd    open the scenario FILE in the scenario editor\n"
         "       harmodan --help             show this text\n"
         "F11 switches the window between 1x, 1.5x and 2x while the program runs.\n";
}

int ParseCommandLine(int argc, char** argv, CommandLine* out, std::string* error) {
  *out = CommandLine{};
  error->clear();
  bool options = true;
  for (int i = 0; i < argc; ++i) {
    const char* a = argv[i];
    if (options && std::strcmp(a, "--") == 0) {
      options = false;
    } else if (options && (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0)) {
      out->help = true;
    } else if (options && std::strcmp(a, "--edit") == 0) {
      out->edit = true;
    } else if (options && a[0] == '-' && a[1] != '\0') {
      *error = std::string("unknown option ") + a;
      return kCommandLineBad;
    } else if (!out->scenario.empty()) {
      *error = "one scenario file at a time";
      return kCommandLineBad;
    } else if (a[0] == '\0') {
      *error = "an empty file name";
      return kCommandLineBad;
    } else {
      out->scenario = a;
    }
  }
  if (out->edit && out->scenario.empty() && !out->help) {
    *error = "--edit needs the scenario file to open";
    return kCommandLineBad;
  }
  return kCommandLineOk;
}
