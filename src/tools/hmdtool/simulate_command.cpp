// hmdtool simulate: plays a scenario as a spectator game without a display and writes the saved game of the final
// state.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/random.h"
#include "commands.h"
#include "platform/text_convert.h"
#include "play/watch_game.h"
#include "scenario/file.h"
#include "scenario/saved_game.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "tools/scenario_generator/scenario_generator.h"

namespace {

// Provides two commands that share the global scenario tables and the strict number parser: one
// plays a scenario unattended and saves the final state, the other generates a scenario file that
// can be played that way. Simulate checks all its arguments, seeds the random generator, opens the
// scenario, runs the months and writes a saved game only if the run ended normally.
// GenerateScenarioCommand fills the tables and saves them without opening any input.
bool WantsHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0) return true;
  return false;
}

// Accepts a decimal number from 0 to 4294967295 and leaves *out unchanged on failure. Null text is
// allowed and fails, so callers can pass the value of an option that came last.
bool ParseNumber(const char* text, uint32_t* out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text, &end, 10);
  // strtoull accepts a minus sign and wraps the result, so "-18446744073709551615" would come out
  // as 1; the sign test stops that. Numbers too large for it return its maximum, which the range
  // test rejects.
  if (*end != 0 || v > 0xFFFFFFFFull || text[0] == '-') return false;
  *out = static_cast<uint32_t>(v);
  return true;
}

int Simulate(int argc, char** argv) {
  if (WantsHelp(argc, argv)) {
    std::printf("usage: hmdtool simulate FILE --cpu-level L --months N [--seed S] --save OUT\n");
    return kExitOk;
  }
  const char* file = nullptr;
  const char* out = nullptr;
  uint32_t level = 0xFFFFFFFFu, months = 0xFFFFFFFFu, seed = 1;
  bool haveLevel = false, haveMonths = false;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (std::strcmp(a, "--cpu-level") == 0) {
      if (!ParseNumber(v, &level) || level > 2) goto usage;
      haveLevel = true;
      ++i;
    } else if (std::strcmp(a, "--months") == 0) {
      if (!ParseNumber(v, &months)) goto usage;
      haveMonths = true;
      ++i;
    } else if (std::strcmp(a, "--seed") == 0) {
      if (!ParseNumber(v, &seed)) goto usage;
      ++i;
    } else if (std::strcmp(a, "--save") == 0) {
      if (!v) goto usage;
      out = v;
      ++i;
    } else if (a[0] == '-' || file) {
      goto usage;
    } else {
      file = a;
    }
  }
  if (!file || !out || !haveLevel || !haveMonths) goto usage;
  {
    SeedRandom(seed);
    SetLastFileError(0);
    if (!OpenScenarioPath(file, 1)) {
      if (LastScenarioMessage)
        std::fprintf(stderr, "hmdtool simulate: %s: %s\n", file, SjisToUtf8(LastScenarioMessage).c_str());
      else
        std::fprintf(stderr, "hmdtool simulate: cannot read %s: %s\n", file, FileFailureReason());
      return kExitRefused;
    }
    LoadPersistentVariables();
    SpectatorRunResult r = RunSpectatorGame(level, months);
    if (r.status == kRunDecisionWait) {
      std::fprintf(stderr, "hmdtool simulate: event %u line %u waits for a decision\n", r.event, r.line);
      return kExitFailure;
    }
    if (r.status == kRunNoProgress) {
      std::fprintf(stderr, "hmdtool simulate: no progress within a month (event %u line %u was running)\n", r.event,
                   r.line);
      return kExitFailure;
    }
    if (r.status == kRunLeftPlay) {
      std::fprintf(stderr, "hmdtool simulate: the game left play (event %u)\n", r.event);
      return kExitFailure;
    }
    static uint8_t bytes[kSavedGameSize];
    WriteSavedGameBytes(bytes, 0);
    if (!WriteWholeFile(out, bytes, sizeof bytes)) {
      std::fprintf(stderr, "hmdtool simulate: cannot write %s: %s\n", out, FileFailureReason());
      return kExitFailure;
    }
    std::printf("%u months, stopped at sub-state 0x%X, %d/%d\n", r.monthChanges, r.stopState,
                static_cast<int>(GameState.year), static_cast<int>(GameState.month));
    return kExitOk;
  }
usage:
  std::fprintf(stderr, "usage: hmdtool simulate FILE --cpu-level L --months N [--seed S] --save OUT\n");
  return kExitRefused;
}

// Writes a generated scenario (countries on a grid, great kings in bands) for
// simulation runs and their comparison with other implementations.
int GenerateScenarioCommand(int argc, char** argv) {
  if (WantsHelp(argc, argv)) {
    std::printf("usage: hmdtool generate-scenario OUT.hmd [--countries N] [--great-kings G] [--seed S]\n");
    return kExitOk;
  }
  const char* out = nullptr;
  uint32_t countries = 100, greatKings = 12, seed = 1;
  bool bad = false;
  for (int i = 1; i < argc && !bad; ++i) {
    const char* a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    uint32_t* target = std::strcmp(a, "--countries") == 0     ? &countries
                       : std::strcmp(a, "--great-kings") == 0 ? &greatKings
                       : std::strcmp(a, "--seed") == 0        ? &seed
                                                              : nullptr;
    if (target) {
      bad = !ParseNumber(v, target);
      ++i;
    } else if (a[0] != '-' && !out) {
      out = a;
    } else {
      bad = true;
    }
  }
  if (bad || !out || countries < 1 || countries > 100 || greatKings < 1 || greatKings > countries) {
    std::fprintf(stderr, "usage: hmdtool generate-scenario OUT.hmd [--countries N] [--great-kings G] [--seed S]\n");
    return kExitRefused;
  }
  GenerateScenario(static_cast<int>(countries), static_cast<int>(greatKings), seed);
  if (!SaveScenarioTo(out)) {
    std::fprintf(stderr, "hmdtool generate-scenario: cannot write %s: %s\n", out, FileFailureReason());
    return kExitFailure;
  }
  std::printf("%s\n", out);
  return kExitOk;
}

// Defined before g_registered, so it registers first and stands above simulate in the help.
const bool g_generateRegistered = RegisterHmdtoolCommand(
    {"generate-scenario", "generate-scenario OUT.hmd [--countries N] [--great-kings G] [--seed S]",
     GenerateScenarioCommand});

const bool g_registered =
    RegisterHmdtoolCommand({"simulate", "simulate FILE --cpu-level L --months N [--seed S] --save OUT", Simulate});

}  // namespace
