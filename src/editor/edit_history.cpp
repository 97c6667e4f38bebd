// The edit history: a shadow of the scenario tables in pages, and steps that
// hold the changed byte ranges with the bytes of the other side of the step.
#include "editor/edit_history.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "scenario/tables.h"

namespace {

constexpr size_t kPageSize = 4096;
// Two changed bytes closer than this share one range: fewer ranges, and the
// few equal bytes between them cost less than a range of their own.
constexpr size_t kJoinGap = 16;

struct Region {
  uint8_t* data;
  size_t size;
  uint32_t table;
};

// Every table a scenario is made of, in file order.
const std::vector<Region>& Regions() {
  static const std::vector<Region> regions = {
      {reinterpret_cast<uint8_t*>(Characters), sizeof Characters, kEditedCharacters},
      {reinterpret_cast<uint8_t*>(Countries), sizeof Countries, kEditedCountries},
      {reinterpret_cast<uint8_t*>(&Settings), sizeof Settings, kEditedSettings},
      {reinterpret_cast<uint8_t*>(MusicAssignments), sizeof MusicAssignments, kEditedMusic},
      {reinterpret_cast<uint8_t*>(Formulas), sizeof Formulas, kEditedFormulas},
      {reinterpret_cast<uint8_t*>(Events), sizeof Events, kEditedEvents},
      {reinterpret_cast<uint8_t*>(ScenarioNames), sizeof ScenarioNames, kEditedNames},
      {reinterpret_cast<uint8_t*>(ParameterMaxima), sizeof ParameterMaxima, kEditedMaxima},
      {reinterpret_cast<uint8_t*>(CpuThinking), sizeof CpuThinking, kEditedCpuThinking},
  };
  return regions;
}

const uint8_t kZeroPage[kPageSize] = {};

// One changed range of a region; its bytes are at `at` in the step's data.
struct Range {
  uint32_t region;
  size_t offset, size;
  size_t at;
};

struct Step {
  std::vector<Range> ranges;  // sorted by region and offset, never overlapping
  std::vector<uint8_t> data;  // the bytes of the other side of the step
  uint32_t tables = 0;
  size_t Bytes() const { return sizeof(Step) + ranges.capacity() * sizeof(Range) + data.capacity(); }
};

struct History {
  bool started = false;
  // The tables after the last step, page by page; null: a page of zeros.
  std::vector<std::vector<std::unique_ptr<uint8_t[]>>> shadow;
  std::deque<Step> undo, redo;
  uint64_t runKey = 0;
  bool runOpen = false;  // undo.back() was recorded by the current run of runKey
};
History g_history;

size_t PageCount(const Region& r) { return (r.size + kPageSize - 1) / kPageSize; }
size_t PageLength(const Region& r, size_t page) { return std::min(kPageSize, r.size - page * kPageSize); }

bool AllZero(const uint8_t* p, size_t n) { return std::memcmp(p, kZeroPage, n) == 0; }

void TakeShadow() {
  const std::vector<Region>& regions = Regions();
  g_history.shadow.clear();
  g_history.shadow.resize(regions.size());
  for (size_t r = 0; r < regions.size(); ++r) {
    const Region& region = regions[r];
    auto& pages = g_history.shadow[r];
    pages.resize(PageCount(region));
    for (size_t p = 0; p < pages.size(); ++p) {
      const uint8_t* live = region.data + p * kPageSize;
      size_t n = PageLength(region, p);
      if (AllZero(live, n)) continue;
      pages[p] = std::make_unique<uint8_t[]>(n);
      std::memcpy(pages[p].get(), live, n);
    }
  }
}

// Copies the tables' bytes of a range into the shadow.
void UpdateShadow(uint32_t r, size_t offset, size_t size) {
  const Region& region = Regions()[r];
  auto& pages = g_history.shadow[r];
  while (size > 0) {
    size_t p = offset / kPageSize, in = offset % kPageSize;
    size_t n = std::min(size, PageLength(region, p) - in);
    if (!pages[p]) pages[p] = std::make_unique<uint8_t[]>(PageLength(region, p));  // zeros
    std::memcpy(pages[p].get() + in, region.data + offset, n);
    offset += n;
    size -= n;
  }
}

void AddRange(Step& step, uint32_t r, size_t offset, const uint8_t* bytes, size_t size) {
  step.ranges.push_back({r, offset, size, step.data.size()});
  step.data.insert(step.data.end(), bytes, bytes + size);
  step.tables |= Regions()[r].table;
}

// The difference of the tables from the shadow, with the shadow's bytes; the
// shadow takes the tables' bytes.
Step Difference() {
  Step step;
  const std::vector<Region>& regions = Regions();
  for (uint32_t r = 0; r < regions.size(); ++r) {
    const Region& region = regions[r];
    auto& pages = g_history.shadow[r];
    for (size_t p = 0; p < pages.size(); ++p) {
      const uint8_t* live = region.data + p * kPageSize;
      const uint8_t* old = pages[p] ? pages[p].get() : kZeroPage;
      size_t n = PageLength(region, p);
      if (std::memcmp(live, old, n) == 0) continue;
      size_t i = 0;
      while (i < n) {
        if (live[i] == old[i]) {
          ++i;
          continue;
        }
        size_t end = i + 1, j = i + 1;
        for (; j < n && j - end < kJoinGap; ++j) {
          if (live[j] != old[j]) end = j + 1;
        }
        AddRange(step, r, p * kPageSize + i, old + i, end - i);
        i = end;
      }
      if (!pages[p]) pages[p] = std::make_unique<uint8_t[]>(n);
      std::memcpy(pages[p].get(), live, n);
    }
  }
  return step;
}

// Exchanges the step's bytes with the tables' (and the shadow follows the
// tables): the step then holds the side the tables left.
uint32_t Swap(Step& step) {
  const std::vector<Region>& regions = Regions();
  for (const Range& range : step.ranges) {
    std::swap_ranges(step.data.begin() + static_cast<std::ptrdiff_t>(range.at),
                     step.data.begin() + static_cast<std::ptrdiff_t>(range.at + range.size),
                     regions[range.region].data + range.offset);
    UpdateShadow(range.region, range.offset, range.size);
  }
  return step.tables;
}

bool Before(const Range& a, const Range& b) { return a.region != b.region ? a.region < b.region : a.offset < b.offset; }

// One step for `older` followed by `newer`: the union of their ranges, each
// byte from older where older covers it (the state before both), else from
// newer (there the state before newer is also the state before older).
Step Merge(const Step& older, const Step& newer) {
  std::vector<Range> all = older.ranges;
  all.insert(all.end(), newer.ranges.begin(), newer.ranges.end());
  std::sort(all.begin(), all.end(), Before);
  Step merged;
  merged.tables = older.tables | newer.tables;
  for (const Range& r : all) {
    if (!merged.ranges.empty()) {
      Range& last = merged.ranges.back();
      if (last.region == r.region && r.offset <= last.offset + last.size) {
        last.size = std::max(last.offset + last.size, r.offset + r.size) - last.offset;
        continue;
      }
    }
    merged.ranges.push_back({r.region, r.offset, r.size, 0});
  }
  size_t at = 0;
  for (Range& r : merged.ranges) {
    r.at = at;
    at += r.size;
  }
  merged.data.resize(at);
  auto place = [&merged](const Step& from) {
    for (const Range& r : from.ranges) {
      // The merged range holding r: the last that starts at or before it.
      auto it = std::upper_bound(merged.ranges.begin(), merged.ranges.end(), r,
                                 [](const Range& a, const Range& b) { return Before(a, b); });
      const Range& target = *(it - 1);
      std::memcpy(merged.data.data() + target.at + (r.offset - target.offset), from.data.data() + r.at, r.size);
    }
  };
  place(newer);
  place(older);
  return merged;
}

// True when the step's bytes are those the tables hold: it changes nothing.
bool ChangesNothing(const Step& step) {
  const std::vector<Region>& regions = Regions();
  for (const Range& r : step.ranges) {
    if (std::memcmp(step.data.data() + r.at, regions[r.region].data + r.offset, r.size) != 0) return false;
  }
  return true;
}

}  // namespace

void StartEditHistory() {
  g_history.undo.clear();
  g_history.redo.clear();
  g_history.runKey = 0;
  g_history.runOpen = false;
  TakeShadow();
  g_history.started = true;
}

void StopEditHistory() {
  g_history.undo.clear();
  g_history.redo.clear();
  g_history.shadow.clear();
  g_history.shadow.shrink_to_fit();
  g_history.runOpen = false;
  g_history.started = false;
}

bool EditHistoryStarted() { return g_history.started; }

uint32_t RecordEditChanges(uint64_t mergeKey) {
  if (!g_history.started) return 0;
  if (mergeKey != g_history.runKey) g_history.runOpen = false;
  g_history.runKey = mergeKey;
  Step step = Difference();
  if (step.ranges.empty()) return 0;
  uint32_t tables = step.tables;
  g_history.redo.clear();
  if (mergeKey != 0 && g_history.runOpen && !g_history.undo.empty()) {
    g_history.undo.back() = Merge(g_history.undo.back(), step);
    if (ChangesNothing(g_history.undo.back())) {
      // Typed and typed back: nothing is left to undo of this run.
      g_history.undo.pop_back();
      g_history.runOpen = false;
    }
    return tables;
  }
  g_history.undo.push_back(std::move(step));
  if (g_history.undo.size() > kEditHistoryLimit) g_history.undo.pop_front();
  g_history.runOpen = mergeKey != 0;
  return tables;
}

void BreakEditMerge() {
  g_history.runKey = 0;
  g_history.runOpen = false;
}

bool CanUndoEdit() { return !g_history.undo.empty(); }
bool CanRedoEdit() { return !g_history.redo.empty(); }

uint32_t UndoEdit() {
  if (g_history.undo.empty()) return 0;
  BreakEditMerge();
  Step step = std::move(g_history.undo.back());
  g_history.undo.pop_back();
  uint32_t tables = Swap(step);
  g_history.redo.push_back(std::move(step));
  return tables;
}

uint32_t RedoEdit() {
  if (g_history.redo.empty()) return 0;
  BreakEditMerge();
  Step step = std::move(g_history.redo.back());
  g_history.redo.pop_back();
  uint32_t tables = Swap(step);
  g_history.undo.push_back(std::move(step));
  return tables;
}

size_t UndoableEditCount() { return g_history.undo.size(); }
size_t RedoableEditCount() { return g_history.redo.size(); }

size_t EditHistoryBytes() {
  size_t bytes = 0;
  const std::vector<Region>& regions = Regions();
  for (size_t r = 0; r < g_history.shadow.size(); ++r) {
    for (size_t p = 0; p < g_history.shadow[r].size(); ++p) {
      if (g_history.shadow[r][p]) bytes += PageLength(regions[r], p);
    }
    bytes += g_history.shadow[r].capacity() * sizeof(std::unique_ptr<uint8_t[]>);
  }
  for (const Step& s : g_history.undo) bytes += s.Bytes();
  for (const Step& s : g_history.redo) bytes += s.Bytes();
  return bytes;
}
