// Open and save of the largest scenario the format holds (200 events of 250
// lines with 199-byte texts, about 12 MB) against one plain read and one plain
// write of the same file, timed in the same iterations. Targets: open <= 3x the
// read, save <= 3x the write; the counters open_ratio and save_ratio are those figures.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/headless/headless.h"
#include "scenario/file.h"
#include "scenario/scenario_file.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"

namespace {

// <chrono> cannot be compiled with the Shift-JIS execution character set.
double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

std::string BenchPath() {
  static std::string path = "/tmp/harmodan_bench_scenario_" + std::to_string(::getpid()) + ".hmd";
  return path;
}

void FillLargestScenario() {
  ResetScenario();
  for (int e = 0; e < kEventCount; ++e) {
    Event& ev = Events[e];
    std::memset(ev.name, 0, sizeof ev.name);
    for (int i = 0; i < 49; i += 2) {
      ev.name[i] = i + 1 < 49 ? '\x88' : 'n';  // two-byte characters, then one byte
      if (i + 1 < 49) ev.name[i + 1] = '\x9f';
    }
    for (int l = 0; l < kEventLineCount; ++l) {
      EventLine& line = ev.lines[l];
      line = EventLine{l == 0 ? uint32_t{TriggerMonthStart} : uint32_t(1 + l % 15),
                       1,
                       2,
                       3,
                       4,
                       5,
                       6,
                       7,
                       8,
                       9,
                       static_cast<uint32_t>(l)};
      // 198 bytes of two-byte characters and one ASCII byte: 199 bytes of text.
      for (int i = 0; i < 198; i += 2) {
        line.text[i] = '\x82';
        line.text[i + 1] = static_cast<char>(0xA0 + i % 80);
      }
      line.text[198] = 'x';
      line.text[199] = 0;
    }
  }
}

struct Fixture {
  size_t size = 0;
  std::unique_ptr<uint8_t[]> bytes;
  Fixture() {
    UseHeadlessPlatform();
    FillLargestScenario();
    ScenarioBytes b = WriteScenarioBytes(nullptr);
    size = b.size;
    bytes = std::move(b.data);
    WriteWholeFile(BenchPath().c_str(), bytes.get(), size);
  }
  ~Fixture() { std::remove(BenchPath().c_str()); }
};

Fixture& TheFixture() {
  static Fixture f;
  return f;
}

// One plain read: the whole file into a new buffer.
void PlainRead(const char* path) {
  int fd = ::open(path, O_RDONLY);
  off_t n = ::lseek(fd, 0, SEEK_END);
  ::lseek(fd, 0, SEEK_SET);
  std::unique_ptr<uint8_t[]> buf(new uint8_t[n]);
  size_t done = 0;
  while (done < static_cast<size_t>(n)) {
    ssize_t r = ::read(fd, buf.get() + done, n - done);
    if (r <= 0) break;
    done += r;
  }
  ::close(fd);
  benchmark::DoNotOptimize(buf[done / 2]);
}

// One plain write: the bytes into the file, replacing it.
void PlainWrite(const char* path, const uint8_t* data, size_t size) {
  int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  size_t done = 0;
  while (done < size) {
    ssize_t r = ::write(fd, data + done, size - done);
    if (r <= 0) break;
    done += r;
  }
  ::close(fd);
}

void BM_OpenAgainstPlainRead(benchmark::State& state) {
  Fixture& f = TheFixture();
  const std::string path = BenchPath();
  double read = 0, open = 0;
  for (auto _ : state) {
    auto t0 = Now();
    PlainRead(path.c_str());
    auto t1 = Now();
    if (OpenScenarioPath(path.c_str(), 0) != 1) state.SkipWithError("open failed");
    auto t2 = Now();
    read += (t1 - t0);
    open += (t2 - t1);
  }
  state.counters["file_MB"] = f.size / 1e6;
  state.counters["read_ms"] = 1e3 * read / state.iterations();
  state.counters["open_ms"] = 1e3 * open / state.iterations();
  state.counters["open_ratio"] = open / read;  // target <= 3
}

void BM_SaveAgainstPlainWrite(benchmark::State& state) {
  Fixture& f = TheFixture();
  const std::string path = BenchPath();
  FillLargestScenario();
  double write = 0, save = 0;
  for (auto _ : state) {
    auto t0 = Now();
    PlainWrite(path.c_str(), f.bytes.get(), f.size);
    auto t1 = Now();
    if (SaveScenarioTo(path.c_str()) != 1) state.SkipWithError("save failed");
    auto t2 = Now();
    write += (t1 - t0);
    save += (t2 - t1);
  }
  state.counters["file_MB"] = f.size / 1e6;
  state.counters["write_ms"] = 1e3 * write / state.iterations();
  state.counters["save_ms"] = 1e3 * save / state.iterations();
  state.counters["save_ratio"] = save / write;  // target <= 3
}

BENCHMARK(BM_OpenAgainstPlainRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveAgainstPlainWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
