// The editor's undo history: how much memory 100 steps take on the demo
// scenario and on the largest scenario the format holds (about 12 MB), and
// what recording costs per pass of the editor that had input.
//
// Counters: shadow_MB is the history's copy of the tables (its all-zero pages
// are not stored), steps_KB what the 100 steps hold, total_MB both. The
// "mixed" edits are those of an author's session (names, numbers, countries
// placed, routes, event texts, lines inserted and deleted); "line_deletes"
// are 100 deletions of an early line of a full event, the costliest step an
// editor screen makes (every line after it moves up).
#include "editor/edit_history.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "events/event_edit.h"
#include "platform/headless/headless.h"
#include "scenario/file.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"

namespace {

bool LoadDemo() {
  uint8_t* data = nullptr;
  size_t size = 0;
  if (!ReadWholeFile(HARMODAN_DEMO_SCENARIO, &data, &size)) return false;
  ScenarioReadResult r = ReadScenarioBytes(data, size, false, nullptr);
  delete[] data;
  return r == kReadOk;
}

// Every event full: 250 lines with 199-byte texts.
void FillLargestScenario() {
  ResetScenario();
  for (int e = 0; e < kEventCount; ++e) {
    Event& ev = Events[e];
    std::snprintf(ev.name, sizeof ev.name, "event %d", e);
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
      for (int i = 0; i < 198; i += 2) {
        line.text[i] = '\x82';
        line.text[i + 1] = static_cast<char>(0xA0 + (i + l) % 80);
      }
      line.text[198] = 'x';
    }
  }
}

// Change i of an author's session, recorded as one step.
void MixedEdit(int i) {
  switch (i % 6) {
    case 0:
      std::snprintf(Characters[i].name, sizeof Characters[i].name, "name %d", i);
      break;
    case 1:
      Countries[i % kCountryCount].gold = static_cast<uint32_t>(1000 + i);
      break;
    case 2:
      Countries[i % kCountryCount].x = static_cast<uint32_t>(i);
      Countries[i % kCountryCount].y = static_cast<uint32_t>(2 * i);
      break;
    case 3: {
      Country& c = Countries[i % kCountryCount];
      Country& other = Countries[(i + 1) % kCountryCount];
      c.routes[i % kRouteCount] = static_cast<uint32_t>((i + 1) % kCountryCount);
      other.routes[(i + 3) % kRouteCount] = static_cast<uint32_t>(i % kCountryCount);
      break;
    }
    case 4:
      std::snprintf(Events[i % kEventCount].lines[5].text, kLineTextSize, "text of step %d", i);
      break;
    default:
      // The first event has lines in both scenarios.
      if (i % 12 == 5)
        InsertEventLine(Events[0], 1);
      else
        DeleteEventLine(Events[0], 1);
      break;
  }
}

void LineDelete(int i) { DeleteEventLine(Events[i % kEventCount], 1); }

void Report(benchmark::State& state, size_t shadow, size_t total) {
  state.counters["shadow_MB"] = static_cast<double>(shadow) / (1024.0 * 1024.0);
  state.counters["steps_KB"] = static_cast<double>(total - shadow) / 1024.0;
  state.counters["total_MB"] = static_cast<double>(total) / (1024.0 * 1024.0);
}

// 100 steps from a fresh start, timed as a whole (100 recordings).
template <void (*Load)(), void (*Edit)(int)>
void HundredSteps(benchmark::State& state) {
  UseHeadlessPlatform();
  size_t shadow = 0, total = 0, steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Load();
    StartEditHistory();
    shadow = EditHistoryBytes();
    state.ResumeTiming();
    for (int i = 0; i < 100; ++i) {
      Edit(i);
      RecordEditChanges(0);
    }
    state.PauseTiming();
    total = EditHistoryBytes();
    steps = UndoableEditCount();
    state.ResumeTiming();
  }
  Report(state, shadow, total);
  state.counters["steps"] = static_cast<double>(steps);
  StopEditHistory();
}

void Demo() {
  if (!LoadDemo()) std::fprintf(stderr, "the demo scenario %s does not load\n", HARMODAN_DEMO_SCENARIO);
}

void BM_HundredSteps_Demo_Mixed(benchmark::State& state) { HundredSteps<Demo, MixedEdit>(state); }
void BM_HundredSteps_Largest_Mixed(benchmark::State& state) { HundredSteps<FillLargestScenario, MixedEdit>(state); }
void BM_HundredSteps_Largest_LineDeletes(benchmark::State& state) {
  HundredSteps<FillLargestScenario, LineDelete>(state);
}
BENCHMARK(BM_HundredSteps_Demo_Mixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredSteps_Largest_Mixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredSteps_Largest_LineDeletes)->Unit(benchmark::kMillisecond);

// What a pass with input costs when it changed nothing (a click on a list,
// a button that only moves): the tables compared with the shadow.
template <void (*Load)()>
void RecordNothing(benchmark::State& state) {
  UseHeadlessPlatform();
  Load();
  StartEditHistory();
  for (auto _ : state) benchmark::DoNotOptimize(RecordEditChanges(0));
  StopEditHistory();
}
void BM_RecordNoChange_Demo(benchmark::State& state) { RecordNothing<Demo>(state); }
void BM_RecordNoChange_Largest(benchmark::State& state) { RecordNothing<FillLargestScenario>(state); }
BENCHMARK(BM_RecordNoChange_Demo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordNoChange_Largest)->Unit(benchmark::kMicrosecond);

// One undo and one redo of a full event's line deletion on the largest scenario.
void BM_UndoRedo_Largest_LineDelete(benchmark::State& state) {
  UseHeadlessPlatform();
  FillLargestScenario();
  StartEditHistory();
  LineDelete(0);
  RecordEditChanges(0);
  for (auto _ : state) {
    UndoEdit();
    RedoEdit();
  }
  StopEditHistory();
}
BENCHMARK(BM_UndoRedo_Largest_LineDelete)->Unit(benchmark::kMicrosecond);

}  // namespace
