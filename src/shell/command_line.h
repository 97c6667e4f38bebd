// The program's command line: "harmodan [FILE.hmd]" plays a scenario,
// "harmodan --edit FILE.hmd" opens one in the editor.
#pragma once

#include <string>

struct CommandLine {
  std::string scenario;  // file-system bytes; empty = none named
  bool edit = false;     // --edit: open the scenario in the editor
  bool help = false;     // --help or -h
};

enum CommandLineResult : int {
  kCommandLineOk = 0,
  kCommandLineBad = 2,  // the exit code of a command line that cannot be used
};

// Parses the arguments after the program name (Qt's own already taken out).
// "--" ends the options. On kCommandLineBad, *error says why (one line).
int ParseCommandLine(int argc, char** argv, CommandLine* out, std::string* error);
// The text of --help (UTF-8).
const char* CommandLineUsage();
