// The start of hmdtool: `hmdtool --help` from the process's start to its exit
// (the loading of what it links, its static initialisers and the help text),
// with the start of /bin/true, a program that does nothing, measured in the
// same iterations beside it as the floor any process start has here.
// Target: hmdtool --help <= 5 ms.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <vector>

#include "paired.h"

extern char** environ;

namespace {

std::vector<double> g_floorMs;  // /bin/true's median of each repetition

double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds from the spawn of the program to its exit; its output goes to /dev/null.
double RunOnce(const char* path, const char* argument) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(path), const_cast<char*>(argument), nullptr};
  double start = Now();
  pid_t pid = 0;
  if (posix_spawn(&pid, path, &actions, nullptr, argv, environ) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  double took = Now() - start;
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took : -1;
}

void BM_HmdtoolHelp(benchmark::State& state) {
  std::vector<double> tool, floor;
  for (auto _ : state) {
    double a = RunOnce(HARMODAN_HMDTOOL, "--help");
    double b = RunOnce("/bin/true", nullptr);
    if (a < 0 || b < 0) {
      state.SkipWithError("hmdtool --help or /bin/true did not run");
      return;
    }
    tool.push_back(a);
    floor.push_back(b);
    state.SetIterationTime(a);
  }
  state.counters["figure"] = Median(tool) * 1000;
  state.counters["true_ms"] = Median(floor) * 1000;
  g_floorMs.push_back(Median(floor) * 1000);
}

}  // namespace

int main(int argc, char** argv) {
  AddGoal("BM_HmdtoolHelp", "hmdtool --help, start to exit, median", 5, true, " ms");
  WithMinMax(benchmark::RegisterBenchmark("BM_HmdtoolHelp", BM_HmdtoolHelp))
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(200)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  benchmark::Initialize(&argc, argv);
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintGoals();
  if (!g_floorMs.empty())
    std::printf("NOTE   /bin/true started and ended beside it: %.3f ms (median of the repetitions' medians)\n",
                Median(g_floorMs));
  benchmark::Shutdown();
  return 0;
}
