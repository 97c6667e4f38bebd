// The game's rules: a whole simulate run of 120 months and the rules alone for one month, each against its target.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/random.h"
#include "platform/headless/headless.h"
#include "play/watch_game.h"
#include "scenario/file.h"
#include "scenario/saved_game.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "tools/scenario_generator/scenario_generator.h"

namespace {

const char* ScenarioPath() {
  static std::string path;
  if (path.empty()) {
    UseHeadlessPlatform();
    path = std::string("/tmp/harmodan_bench_rules_") + std::to_string(::getpid()) + ".hmd";
    GenerateScenario(100, 12, 1);  // the default harvest and tax events stay
    if (!SaveScenarioTo(path.c_str())) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  }
  return path.c_str();
}

// hmdtool simulate FILE --cpu-level 2 --months 120 --save OUT, in process.
void BM_Simulate120MonthsStrong(benchmark::State& state) {
  const char* path = ScenarioPath();
  static uint8_t bytes[kSavedGameSize];
  std::string out = std::string(path) + ".sav";
  uint32_t months = 0;
  for (auto _ : state) {
    SeedRandom(1);
    if (!OpenScenarioPath(path, 1)) {
      state.SkipWithError("scenario not readable");
      return;
    }
    LoadPersistentVariables();
    SpectatorRunResult r = RunSpectatorGame(2, 120);
    WriteSavedGameBytes(bytes, 0);
    WriteWholeFile(out.c_str(), bytes, sizeof bytes);
    months = r.monthChanges;
  }
  state.counters["months"] = months;
  state.counters["months_per_s"] = benchmark::Counter(
      static_cast<double>(months) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::remove(out.c_str());
}
BENCHMARK(BM_Simulate120MonthsStrong)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The rules alone (no drawing, no files): one month of the same game at the
// strong level, from a state some months in; the game is set back when it ends.
void BM_RulesOneMonthStrong(benchmark::State& state) {
  const char* path = ScenarioPath();
  SeedRandom(1);
  OpenScenarioPath(path, 1);
  LoadPersistentVariables();
  RunSpectatorGame(2, 12);
  static Country countries[kCountryCount];
  static Character characters[kCharacterCount];
  static GameStateRecord game;
  std::memcpy(countries, Countries, sizeof countries);
  std::memcpy(characters, Characters, sizeof characters);
  std::memcpy(&game, &GameState, sizeof game);
  uint32_t seed = RandomState();
  uint32_t monthsSinceReset = 0;
  for (auto _ : state) {
    SpectatorRunResult r = ContinueSpectatorGame(1);
    if (r.status != kRunReachedMonths || ++monthsSinceReset >= 100) {
      state.PauseTiming();
      std::memcpy(Countries, countries, sizeof countries);
      std::memcpy(Characters, characters, sizeof characters);
      std::memcpy(&GameState, &game, sizeof game);
      SetRandomState(seed);
      monthsSinceReset = 0;
      state.ResumeTiming();
    }
  }
  // The Time column is the time of one month.
  state.counters["months_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RulesOneMonthStrong)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf(
      "targets: BM_Simulate120MonthsStrong time <= 1000 ms (months_per_s >= 120); BM_RulesOneMonthStrong time <= 300 "
      "us\n");
  benchmark::Shutdown();
  std::remove(ScenarioPath());
  return 0;
}
