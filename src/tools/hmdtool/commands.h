// The command table of hmdtool: each command group registers its commands from its own .cpp.
#pragma once

struct HmdtoolCommand {
  const char* name;
  const char* usage;                  // one line, shown by --help
  int (*run)(int argc, char** argv);  // argv[0] is the command name; returns the exit code
};

// Adds a command (called from a static initialiser of the command's file).
bool RegisterHmdtoolCommand(const HmdtoolCommand& command);

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitRefused = 2;
constexpr int kExitUsage = 2;  // a usage error: as a refused input

// Why the last file operation failed, in English ("No space left on device").
const char* FileFailureReason();
