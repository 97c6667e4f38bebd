// hmdtool: the command-line tool for authors, tests and benchmarks, on the headless backend.
#include <cstdio>
#include <cstring>

#include "commands.h"
#include "platform/headless/headless.h"

namespace {

constexpr int kMaxCommands = 32;
HmdtoolCommand g_commands[kMaxCommands];
int g_commandCount = 0;

void PrintUsage(FILE* out) {
  std::fprintf(out, "usage: hmdtool COMMAND [ARGS]\ncommands:\n");
  for (int i = 0; i < g_commandCount; ++i) std::fprintf(out, "  %s\n", g_commands[i].usage);
}

}  // namespace

bool RegisterHmdtoolCommand(const HmdtoolCommand& command) {
  if (g_commandCount >= kMaxCommands) return false;
  g_commands[g_commandCount++] = command;
  return true;
}

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    PrintUsage(argc < 2 ? stderr : stdout);
    return argc < 2 ? kExitRefused : kExitOk;
  }
  for (int i = 0; i < g_commandCount; ++i) {
    if (std::strcmp(argv[1], g_commands[i].name) != 0) continue;
    for (int a = 2; a < argc; ++a)
      if (std::strcmp(argv[a], "--help") == 0) {
        std::printf("usage: hmdtool %s\n", g_commands[i].usage);
        return kExitOk;
      }
    UseHeadlessPlatform();
    return g_commands[i].run(argc - 1, argv + 1);
  }
  std::fprintf(stderr, "hmdtool: unknown command %s\n", argv[1]);
  PrintUsage(stderr);
  return kExitRefused;
}
