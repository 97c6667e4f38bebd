// Ratios measured in pairs: a benchmark that runs an operation and its
// baseline (memcpy of the same output bytes, say) alternately in every
// iteration, times each of the two on its own, and keeps the median of the
// per-iteration ratios. Both halves see the same load, caches and clock, so
// the ratio holds on a busy machine where the medians of separate runs do not.
//
// Register with PairBenchmark(name, label, goal, setup); the setup returns the
// two callables. Other figures with goals are benchmarks that set the counter
// "figure" and are named with AddGoal. After the run one line per figure:
//   RATIO|FIGURE <label>  <median>  (min .. max over repetitions)  (goal <= x) ok|MISSED
#pragma once

#include <benchmark/benchmark.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct PairOps {
  std::function<void()> op, baseline;
  std::shared_ptr<void> keep;  // whatever the two work on, freed after the run
};

struct Goal {
  std::string benchmark, counter;
  std::string label;
  double limit = 0;
  bool atMost = true;  // the figure must be <= limit (else >= limit)
  std::string unit;    // "" for a ratio
  double median = 0, min = 0, max = 0;
  int seen = 0;
  bool measured = false;
};

inline std::map<std::string, Goal>& Goals() {
  static std::map<std::string, Goal> goals;
  return goals;
}
inline std::vector<std::string>& GoalOrder() {
  static std::vector<std::string> order;
  return order;
}

// A figure with a goal: the benchmark of that name sets the counter (by
// default "figure") in every repetition; the median, min and max over
// repetitions are printed.
inline void AddGoal(const std::string& benchmarkName, const std::string& label, double limit, bool atMost,
                    const std::string& unit, const std::string& counter = "figure") {
  const std::string key = benchmarkName + "/" + counter;
  if (Goals().count(key) == 0) GoalOrder().push_back(key);
  Goal& g = Goals()[key];
  g.benchmark = benchmarkName, g.counter = counter;
  g.label = label, g.limit = limit, g.atMost = atMost, g.unit = unit;
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Adds the min and max over repetitions to the aggregates of a benchmark.
inline benchmark::internal::Benchmark* WithMinMax(benchmark::internal::Benchmark* b) {
  return b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      for (auto& [key, g] : Goals()) {
        if (g.benchmark != r.run_name.function_name) continue;
        auto c = r.counters.find(g.counter);
        if (c == r.counters.end()) continue;
        double v = c->second.value;
        g.measured = true;
        if (r.run_type == Run::RT_Iteration && g.seen == 0) g.median = g.min = g.max = v;  // a single repetition
        if (r.aggregate_name == "median") g.median = v, ++g.seen;
        if (r.aggregate_name == "min") g.min = v;
        if (r.aggregate_name == "max") g.max = v;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

inline void RunPair(benchmark::State& state, const PairOps& ops) {
  // (<chrono> holds a literal with no Shift-JIS form, and the benchmarks are
  // built for Shift-JIS literals.)
  auto now = [] {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
  };
  std::vector<double> ratios;
  ratios.reserve(state.max_iterations < 100000 ? static_cast<size_t>(state.max_iterations) : 100000);
  ops.op();  // warm both up
  ops.baseline();
  bool opFirst = false;
  for (auto _ : state) {
    // Alternate which one goes first, so that neither always finds the caches
    // as the other left them.
    double t[2];
    for (int half = 0; half < 2; ++half) {
      bool runOp = (half == 0) == opFirst;
      double a = now();
      (runOp ? ops.op : ops.baseline)();
      benchmark::ClobberMemory();
      t[runOp ? 0 : 1] = now() - a;
    }
    opFirst = !opFirst;
    state.SetIterationTime(t[0]);
    if (t[1] > 0) ratios.push_back(t[0] / t[1]);
  }
  state.counters["figure"] = Median(ratios);
}

// A paired benchmark: the Time column is the operation's own time.
inline void PairBenchmark(const std::string& name, const std::string& label, double goal,
                          std::function<PairOps()> setup) {
  AddGoal(name, label, goal, true, "");
  WithMinMax(benchmark::RegisterBenchmark(name.c_str(),
                                          [setup](benchmark::State& state) {
                                            PairOps ops = setup();
                                            RunPair(state, ops);
                                          }))
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(0.3)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

inline bool PrintGoals() {
  bool all = true;
  for (const std::string& key : GoalOrder()) {
    const Goal& g = Goals()[key];
    if (!g.measured) continue;
    bool ok = g.atMost ? g.median <= g.limit : g.median >= g.limit;
    all = all && ok;
    const char* kind = g.unit.empty() ? "RATIO " : "FIGURE";
    std::printf("%s %-54s %10.3f%s  (%.3f .. %.3f)  (goal %s %g%s) %s\n", kind, g.label.c_str(), g.median,
                g.unit.c_str(), g.min, g.max, g.atMost ? "<=" : ">=", g.limit, g.unit.c_str(), ok ? "ok" : "MISSED");
  }
  std::fflush(stdout);
  return all;
}

// Keeps the process on the processor it starts on. A move to another one in
// the middle of a pair leaves one half with cold caches (on a machine whose
// processors share no last-level cache, with none of its data at all), so
// the ratios of runs that moved and runs that did not differ by a quarter.
inline void StayOnThisProcessor() {
  const int cpu = sched_getcpu();
  if (cpu < 0) return;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  sched_setaffinity(0, sizeof(set), &set);  // best effort: the figures stay valid, only noisier
}

// Runs the registered benchmarks, then prints the goals.
inline int RunWithGoals(int argc, char** argv) {
  StayOnThisProcessor();
  benchmark::Initialize(&argc, argv);
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintGoals();
  benchmark::Shutdown();
  return 0;
}
