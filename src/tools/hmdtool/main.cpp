// hmdtool: command-line tool for authors, tests and benchmarks, on the headless backend.
//
// Each command group lives in its own .cpp and registers its commands from a
// static initialiser with RegisterHmdtoolCommand (commands.h); main only
// dispatches on the command name.
#include <cstdio>
#include <cstring>

#include "platform/file_io.h"
#include "platform/headless/headless.h"
#include "tools/hmdtool/commands.h"

namespace {

// Filled by static initialisers before main runs: a plain zero-initialised
// table, so that no initialisation order between files matters.
constexpr int kMaxRegistered = 64;
HmdtoolCommand registered[kMaxRegistered];
int registeredCount;

void PrintHelp(FILE* out) {
  std::fputs("usage: hmdtool COMMAND [ARGS...]   (hmdtool COMMAND --help for one command)\n", out);
  for (int i = 0; i < registeredCount; ++i) {
    // A usage may run over several lines; the overview shows its first.
    const char* u = registered[i].usage;
    const char* nl = std::strchr(u, '\n');
    std::fprintf(out, "  %.*s\n", nl ? static_cast<int>(nl - u) : static_cast<int>(std::strlen(u)), u);
  }
  std::fputs("exit codes: 0 success, 2 a usage error or a refused or unreadable input, 1 other failures\n", out);
}

}  // namespace

const char* FileFailureReason() { return FileErrorName(LastFileError()); }

bool RegisterHmdtoolCommand(const HmdtoolCommand& command) {
  if (registeredCount >= kMaxRegistered) return false;
  registered[registeredCount++] = command;
  return true;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintHelp(stderr);
    return kExitUsage;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "help") == 0) {
    PrintHelp(stdout);
    return kExitOk;
  }
  // No display: dialogs and message boxes are answered by the headless backend,
  // and the messages a command reports go to standard error.
  UseHeadlessPlatform();
  for (int i = 0; i < registeredCount; ++i)
    if (std::strcmp(registered[i].name, argv[1]) == 0) return registered[i].run(argc - 1, argv + 1);
  std::fprintf(stderr, "hmdtool: unknown command %s\n", argv[1]);
  PrintHelp(stderr);
  return kExitUsage;
}
