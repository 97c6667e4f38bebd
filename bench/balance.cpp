// hmdtool balance against simulate: 32 games of the generated 100-country
// scenario (120 months at the normal CPU level) played by balance on every
// core, and the same 32 games played one after another by simulate.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ratio_reporter.h"

namespace {

constexpr int kGames = 32;
constexpr const char* kGameArgs = " --cpu-level 1 --months 120";

const std::string& Folder() {
  static std::string folder;
  if (folder.empty()) {
    folder = "/tmp/harmodan_bench_balance_" + std::to_string(::getpid());
    std::string cmd = "mkdir -p " + folder + " && '" HARMODAN_HMDTOOL "' generate-scenario " + folder +
                      "/gen.hmd --countries 100 --great-kings 12 --seed 1 >/dev/null";
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "cannot generate the scenario\n");
  }
  return folder;
}

bool Run(const std::string& cmd) { return std::system((cmd + " >/dev/null").c_str()) == 0; }

// hmdtool balance FILE --runs 32 ..., as many games at once as there are cores.
void BM_Balance32Games(benchmark::State& state) {
  const std::string& folder = Folder();
  for (auto _ : state)
    if (!Run("'" HARMODAN_HMDTOOL "' balance " + folder + "/gen.hmd --runs 32" + kGameArgs))
      state.SkipWithError("balance failed");
  state.counters["cores"] = static_cast<double>(::sysconf(_SC_NPROCESSORS_ONLN));
}
BENCHMARK(BM_Balance32Games)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The same 32 games, one hmdtool simulate after the other.
void BM_Simulate32GamesSerially(benchmark::State& state) {
  const std::string& folder = Folder();
  for (auto _ : state)
    for (int seed = 1; seed <= kGames; ++seed)
      if (!Run("'" HARMODAN_HMDTOOL "' simulate " + folder + "/gen.hmd" + kGameArgs + " --seed " +
               std::to_string(seed) + " --save " + folder + "/run.sav"))
        state.SkipWithError("simulate failed");
}
BENCHMARK(BM_Simulate32GamesSerially)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  int rc = RunWithRatios(
      argc, argv,
      {{"balance 32 games / simulate 32 games serially", "BM_Balance32Games", "BM_Simulate32GamesSerially", 0.5}});
  std::system(("rm -rf " + Folder()).c_str());
  return rc;
}
