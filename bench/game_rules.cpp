// The game's rules: whole spectator games of 400 months at the strong level
// on a generated scenario of 100 countries and 30 great kings (the default
// harvest and tax events kept), as hmdtool simulate plays them in process, against the goals:
// months per second over the whole game, and the months 301-400 against the
// months 1-100 of the same game (the cost of a month must not grow as realms
// grow). Also the rules alone for one month and a 120-month run with its file.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/random.h"
#include "game/rules.h"
#include "paired.h"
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
    // 30 great kings on 100 countries: at the strong level the continent is
    // unified in month 454, so months 301-400 are played by large realms.
    GenerateScenario(100, 30, 3);  // the default harvest and tax events stay
    if (!SaveScenarioTo(path.c_str())) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  }
  return path.c_str();
}

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool StartGame(benchmark::State& state, uint32_t seed) {
  SeedRandom(seed);
  if (!OpenScenarioPath(ScenarioPath(), 1)) {
    state.SkipWithError("scenario not readable");
    return false;
  }
  LoadPersistentVariables();
  return true;
}

// One game per iteration, months 1-100, 101-300 and 301-400 timed apart.
void BM_Spectator400MonthsStrong(benchmark::State& state) {
  double whole = 0, early = 0, late = 0;
  for (auto _ : state) {
    if (!StartGame(state, 1)) return;
    double t0 = Now();
    SpectatorRunResult a = RunSpectatorGame(2, 100);
    double t1 = Now();
    SpectatorRunResult b = ContinueSpectatorGame(200);
    double t2 = Now();
    SpectatorRunResult c = ContinueSpectatorGame(100);
    double t3 = Now();
    if (a.status != kRunReachedMonths || b.status != kRunReachedMonths || c.status != kRunReachedMonths) {
      state.SkipWithError("the game ended before 400 months");
      return;
    }
    state.SetIterationTime(t3 - t0);
    whole += t3 - t0, early += t1 - t0, late += t3 - t2;
  }
  state.counters["figure"] = 400.0 * static_cast<double>(state.iterations()) / whole;
  state.counters["late_per_early"] = late / early;
}

// hmdtool simulate FILE --cpu-level 2 --months 120 --save OUT, in process.
void BM_Simulate120MonthsStrong(benchmark::State& state) {
  static uint8_t bytes[kSavedGameSize];
  std::string out = std::string(ScenarioPath()) + ".sav";
  for (auto _ : state) {
    if (!StartGame(state, 1)) return;
    RunSpectatorGame(2, 120);
    WriteSavedGameBytes(bytes, 0);
    WriteWholeFile(out.c_str(), bytes, sizeof bytes);
  }
  state.counters["months_per_s"] =
      benchmark::Counter(120.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::remove(out.c_str());
}

// The rules alone (no drawing, no files): one month of the same game at the
// strong level, from a state some months in; the game is set back when it ends.
void BM_RulesOneMonthStrong(benchmark::State& state) {
  if (!StartGame(state, 1)) return;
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
      ForgetMapAnswers();  // the owners were set back
      monthsSinceReset = 0;
      state.ResumeTiming();
    }
  }
  state.counters["months_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void Register() {
  AddGoal("BM_Spectator400MonthsStrong", "Spectator game, level 2, 100 countries, 400 months", 20000, false,
          " months/s");
  WithMinMax(benchmark::RegisterBenchmark("BM_Spectator400MonthsStrong", BM_Spectator400MonthsStrong))
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  AddGoal("BM_Spectator400MonthsStrong", "Same games: time of months 301-400 / months 1-100", 1.5, true, "",
          "late_per_early");
  benchmark::RegisterBenchmark("BM_Simulate120MonthsStrong", BM_Simulate120MonthsStrong)
      ->Unit(benchmark::kMillisecond)
      ->MinTime(1.0);
  benchmark::RegisterBenchmark("BM_RulesOneMonthStrong", BM_RulesOneMonthStrong)
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(1.0);
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  int rc = RunWithGoals(argc, argv);
  std::remove(ScenarioPath());
  return rc;
}
