// hmdtool: command-line tool for authors, tests and benchmarks, on the headless backend.
//
// A command group lives in its own file and either registers each command
// from a static initialiser (RegisterHmdtoolCommand, commands.h) or offers the
// three functions Is…Command, Run…Command and …CommandsSummary, listed in kGroups.
#include <cstdio>
#include <cstring>

#include "platform/headless/headless.h"
#include "tools/hmdtool/commands.h"
#include "tools/hmdtool/picture_commands.h"
#include "tools/hmdtool/scenario_commands.h"

namespace {

struct CommandGroup {
  bool (*handles)(const char* name);
  int (*run)(int argc, char** argv);  // argv[1] is the command
  const char* (*summary)();
};

constexpr CommandGroup kGroups[] = {
    {IsScenarioCommand, RunScenarioCommand, ScenarioCommandsSummary},
    {IsPictureCommand, RunPictureCommand, PictureCommandsSummary},
};

// Filled by static initialisers before main runs: a plain zero-initialised
// table, so that no initialisation order between files matters.
constexpr int kMaxRegistered = 64;
HmdtoolCommand registered[kMaxRegistered];
int registeredCount;

void PrintHelp(FILE* out) {
  std::fputs("usage: hmdtool COMMAND [ARGS...]   (hmdtool COMMAND --help for one command)\n", out);
  for (const CommandGroup& g : kGroups) std::fputs(g.summary(), out);
  for (int i = 0; i < registeredCount; ++i) std::fprintf(out, "  %s\n", registered[i].usage);
  std::fputs("exit codes: 0 success, 2 refused or unreadable input, 1 other failures\n", out);
}

}  // namespace

bool RegisterHmdtoolCommand(const HmdtoolCommand& command) {
  if (registeredCount >= kMaxRegistered) return false;
  registered[registeredCount++] = command;
  return true;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintHelp(stderr);
    return 1;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "help") == 0) {
    PrintHelp(stdout);
    return 0;
  }
  // No display: dialogs and message boxes are answered by the headless backend,
  // and the messages a command reports go to standard error.
  UseHeadlessPlatform();
  for (const CommandGroup& g : kGroups)
    if (g.handles(argv[1])) return g.run(argc, argv);
  for (int i = 0; i < registeredCount; ++i)
    if (std::strcmp(registered[i].name, argv[1]) == 0) return registered[i].run(argc - 1, argv + 1);
  std::fprintf(stderr, "hmdtool: unknown command %s\n", argv[1]);
  PrintHelp(stderr);
  return 1;
}
