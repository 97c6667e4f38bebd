// Runs the registered benchmarks and prints, after them, the ratios that the
// performance targets are stated in (one benchmark's time against another's
// measured in the same run).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct BenchRatio {
  const char* label;
  const char* numerator;    // benchmark name
  const char* denominator;  // benchmark name
  double limit;             // the target: numerator / denominator <= limit
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median") {
        times_[r.run_name.function_name] = r.GetAdjustedRealTime();
        // A benchmark with arguments is also found by "name/args".
        if (!r.run_name.args.empty())
          times_[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Time(const std::string& name) const {
    auto it = times_.find(name);
    return it == times_.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> times_;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<BenchRatio>& ratios) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  for (const BenchRatio& r : ratios) {
    double n = reporter.Time(r.numerator), d = reporter.Time(r.denominator);
    if (n <= 0 || d <= 0) continue;
    double ratio = n / d;
    bool ok = ratio <= r.limit;

    std::printf("RATIO %-40s %6.2f  (target <= %.1f) %s\n", r.label, ratio, r.limit, ok ? "ok" : "MISSED");
  }
  benchmark::Shutdown();
  return 0;
}
