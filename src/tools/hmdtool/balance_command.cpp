// hmdtool balance: N seeded spectator games of a scenario, J at a time, each in
// its own process on its own copy of the scenario's folder; a report of who
// wins and when, and of the countries each great king holds year by year.
//
// Game i is the game hmdtool simulate plays with --seed S+i: the same start
// (the random generator seeded, the scenario opened for play, the persistent
// variables loaded) and the same turn loop, only stopped every 12 months to
// count the countries, which leaves the game as it was.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/random.h"
#include "platform/text_convert.h"
#include "play/watch_game.h"
#include "scenario/file.h"
#include "scenario/saved_game.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "tools/hmdtool/balance_chart.h"
#include "tools/hmdtool/commands.h"
#include "tools/hmdtool/sha256.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: hmdtool balance FILE --runs N --months M --cpu-level L [--seed S] [--jobs J]\n"
    "                       [--saves DIR] [--chart OUT.png]\n"
    "  Plays N spectator games of FILE, at most J at once (default: one per core),\n"
    "  each in its own process from a copy of the scenario's folder as it was\n"
    "  before the run. Game i (0 <= i < N) is the game that\n"
    "  hmdtool simulate FILE --cpu-level L --months M --seed S+i plays (S\n"
    "  defaults to 1). --saves writes each game's final saved game as\n"
    "  DIR/run-<S+i>.sav, byte for byte what simulate saves. Prints, for each\n"
    "  great king, the games won and the median month of unification, the games\n"
    "  without a winner, and the median number of countries each great king holds\n"
    "  every 12 months (and at month M); --chart draws that table as a PNG line\n"
    "  chart. A progress line is shown on a terminal while the games run.\n"
    "  exit 0 every game played, 1 a game failed, 2 usage or an unreadable scenario.\n";

constexpr uint32_t kSnapshotMonths = 12;

int Usage() {
  std::fputs(kUsage, stderr);
  return kExitUsage;
}

bool ParseNumber(const char* text, uint32_t* out) {
  if (!text || !*text || text[0] == '-') return false;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text, &end, 10);
  if (*end != 0 || v > 0xFFFFFFFFull) return false;
  *out = static_cast<uint32_t>(v);
  return true;
}

struct Options {
  std::string file;  // full path
  uint32_t runs = 0, months = 0, level = 0, seed = 1, jobs = 0;
  std::string saves, chart;
};

// ---- the folder copies

// The snapshot of the scenario's folder that every game copies: the scenario
// file and the "Save" folder (variable files) copied, everything else (the
// resource folder, other scenarios) linked, as games only read it.
bool MakeSnapshot(const fs::path& folder, const std::string& fileName, const fs::path& snapshot, std::string* why) {
  std::error_code ec;
  fs::create_directories(snapshot, ec);
  if (ec) return *why = ec.message(), false;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    const fs::path to = snapshot / name;
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == fileName || (lower == "save" && e.is_directory()))
      fs::copy(e.path(), to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    else
      fs::create_symlink(fs::absolute(e.path()), to, ec);
    if (ec) return *why = name + ": " + ec.message(), false;
  }
  if (ec) return *why = ec.message(), false;
  return true;
}

// ---- one game, in a child process

// Writes what the parent collects, one record a line:
//   king ID COLOUR NAME            the great kings at the start
//   held MONTH ID:COUNT ...        the countries held at month 0, 12, 24 ...
//   digest HEX                     the SHA-256 of the final saved game
//   end STATUS MONTHS WINNER EVENT LINE
void CountHeld(FILE* out, uint32_t month) {
  std::map<uint32_t, int> held;
  for (const Country& c : Countries)
    if (IsPlaced(c)) held[c.greatKing] += 1;
  std::fprintf(out, "held %u", month);
  for (auto [king, count] : held) std::fprintf(out, " %u:%d", king, count);
  std::fputc('\n', out);
}

int PlayGame(const Options& o, uint32_t seed, const fs::path& copy, const std::string& fileName, FILE* out) {
  SeedRandom(seed);
  const std::string path = (copy / fileName).string();
  if (!OpenScenarioPath(path.c_str(), 1)) {
    std::fprintf(out, "end refused 0 0 0 0\n");
    return kExitRefused;
  }
  LoadPersistentVariables();
  SpectatorRunResult r = RunSpectatorGame(o.level, 0);
  uint32_t played = 0;
  std::map<uint32_t, bool> kings;
  for (const Country& c : Countries)
    if (IsPlaced(c) && c.greatKing < kCharacterCount) kings[c.greatKing] = true;
  for (auto [king, unused] : kings) {
    std::string name = SjisToUtf8(std::string(Characters[king].name, strnlen(Characters[king].name, kNameSize)));
    for (char& ch : name)
      if (ch == '\n' || ch == '\r') ch = ' ';
    std::fprintf(out, "king %u %u %s\n", king, Characters[king].colour, name.c_str());
  }
  if (r.status == kRunReachedMonths) CountHeld(out, 0);
  while (r.status == kRunReachedMonths && played < o.months) {
    const uint32_t chunk = std::min(kSnapshotMonths, o.months - played);
    r = ContinueSpectatorGame(chunk);
    played += r.monthChanges;
    if (r.status == kRunReachedMonths && (played % kSnapshotMonths == 0 || played == o.months)) CountHeld(out, played);
  }
  uint32_t winner = kNone;
  if (r.status == kRunUnified)
    for (const Country& c : Countries)
      if (IsPlaced(c)) {
        winner = c.greatKing;
        break;
      }
  static const char* const kStatus[] = {"months", "unified", "decision", "stuck", "left"};
  const char* status = r.status >= 0 && r.status <= 4 ? kStatus[r.status] : "left";
  int code = kExitOk;
  if (r.status == kRunReachedMonths || r.status == kRunUnified) {
    static uint8_t bytes[kSavedGameSize];
    WriteSavedGameBytes(bytes, 0);
    std::fprintf(out, "digest %s\n", Sha256Hex(bytes, sizeof bytes).c_str());
    if (!o.saves.empty()) {
      const std::string save = o.saves + "/run-" + std::to_string(seed) + ".sav";
      if (!WriteWholeFile(save.c_str(), bytes, sizeof bytes)) {
        std::fprintf(stderr, "hmdtool balance: cannot write %s: %s\n", save.c_str(), FileFailureReason());
        status = "unsaved";
        code = kExitFailure;
      }
    }
  } else {
    code = kExitFailure;
  }
  std::fprintf(out, "end %s %u %u %u %u\n", status, played, winner, r.event, r.line);
  return code;
}

// ---- the parent: running the games and collecting what they write

struct GameResult {
  uint32_t seed = 0;
  std::string status;  // months, unified, or why it failed
  uint32_t months = 0, winner = kNone, event = 0, line = 0;
  std::map<uint32_t, std::map<uint32_t, int>> held;  // month -> great king -> countries
  std::string digest;                                // of the final saved game
  bool ended = false;
};

struct KingInfo {
  uint32_t colour = 0xFFFFFF;
  std::string name;
};

void ParseResult(const std::string& text, GameResult* g, std::map<uint32_t, KingInfo>* kings) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    unsigned a = 0, b = 0;
    int n = 0;
    if (std::sscanf(line.c_str(), "king %u %u %n", &a, &b, &n) == 2 && n > 0) {
      if (!kings->count(a)) (*kings)[a] = {b, line.substr(static_cast<size_t>(n))};
    } else if (std::sscanf(line.c_str(), "held %u%n", &a, &n) == 1) {
      std::map<uint32_t, int>& m = g->held[a];
      const char* p = line.c_str() + n;
      unsigned king;
      int count, used;
      while (std::sscanf(p, " %u:%d%n", &king, &count, &used) == 2) {
        m[king] = count;
        p += used;
      }
    } else if (line.rfind("digest ", 0) == 0) {
      g->digest = line.substr(7);
    } else if (line.rfind("end ", 0) == 0) {
      char status[32] = {};
      unsigned months = 0, winner = 0, event = 0, ln = 0;
      if (std::sscanf(line.c_str(), "end %31s %u %u %u %u", status, &months, &winner, &event, &ln) == 5) {
        g->status = status;
        g->months = months, g->winner = winner, g->event = event, g->line = ln;
        g->ended = true;
      }
    }
  }
}

struct Running {
  pid_t pid;
  int fd;
  uint32_t index;
  std::string output;
  fs::path copy;
};

void Progress(bool tty, uint32_t done, uint32_t total, size_t running) {
  static uint32_t shownDone = UINT32_MAX;
  static size_t shownRunning = SIZE_MAX;
  if (!tty || (done == shownDone && running == shownRunning)) return;
  shownDone = done, shownRunning = running;
  std::fprintf(stderr, "\r\033[Kbalance: %u of %u games played, %zu running", done, total, running);
  std::fflush(stderr);
}

bool RunGames(const Options& o, const fs::path& work, const fs::path& snapshot, const std::string& fileName,
              std::vector<GameResult>* results, std::map<uint32_t, KingInfo>* kings) {
  const bool tty = ::isatty(2);
  std::vector<Running> running;
  uint32_t next = 0, done = 0;
  results->assign(o.runs, GameResult{});
  while (done < o.runs) {
    while (next < o.runs && running.size() < o.jobs) {
      const uint32_t i = next++;
      const uint32_t seed = o.seed + i;
      (*results)[i].seed = seed;
      fs::path copy = work / ("game-" + std::to_string(seed));
      std::error_code ec;
      fs::copy(snapshot, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
      if (ec) {
        std::fprintf(stderr, "hmdtool balance: cannot copy the scenario's folder: %s\n", ec.message().c_str());
        (*results)[i].status = "uncopied";
        ++done;
        continue;
      }
      int fds[2] = {-1, -1};
      pid_t pid = -1;
      if (::pipe2(fds, O_CLOEXEC) == 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        pid = ::fork();
      }
      if (pid < 0) {
        std::fprintf(stderr, "hmdtool balance: cannot start game %u: %s\n", seed, std::strerror(errno));
        if (fds[0] >= 0) ::close(fds[0]), ::close(fds[1]);
        (*results)[i].status = "unstarted";
        std::error_code gone;
        fs::remove_all(copy, gone);
        ++done;
        continue;
      }
      if (pid == 0) {
        ::close(fds[0]);
        FILE* out = ::fdopen(fds[1], "w");
        int code = out ? PlayGame(o, seed, copy, fileName, out) : kExitFailure;
        if (out) std::fclose(out);
        std::fflush(stderr);
        ::_exit(code);
      }
      ::close(fds[1]);
      running.push_back({pid, fds[0], i, "", copy});
    }
    Progress(tty, done, o.runs, running.size());
    std::vector<pollfd> fds;
    fds.reserve(running.size());
    for (const Running& r : running) fds.push_back({r.fd, POLLIN, 0});
    if (fds.empty()) continue;
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (size_t k = fds.size(); k-- > 0;) {
      if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Running& r = running[k];
      char buffer[4096];
      ssize_t n = ::read(r.fd, buffer, sizeof buffer);
      if (n > 0) {
        r.output.append(buffer, static_cast<size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      ::close(r.fd);
      int status = 0;
      ::waitpid(r.pid, &status, 0);
      GameResult& g = (*results)[r.index];
      ParseResult(r.output, &g, kings);
      if (!g.ended) g.status = WIFSIGNALED(status) ? "crashed" : "silent";
      std::error_code ec;
      fs::remove_all(r.copy, ec);
      running.erase(running.begin() + static_cast<long>(k));
      ++done;
    }
  }
  if (tty) std::fprintf(stderr, "\r\033[K");
  return true;
}

// ---- the report

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Num(double v) {
  char buf[32];
  if (v == static_cast<double>(static_cast<long long>(v)))
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
  else
    std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// The countries each great king holds at month m: what the game counted then,
// or, for a game unified earlier, its final count (the winner holds every country).
int HeldAt(const GameResult& g, uint32_t month, uint32_t king, int placed) {
  auto it = g.held.find(month);
  if (it != g.held.end()) {
    auto k = it->second.find(king);
    return k == it->second.end() ? 0 : k->second;
  }
  if (g.status == "unified" && month >= g.months) return king == g.winner ? placed : 0;
  return -1;  // not played that far
}

int PrintReport(const Options& o, const std::string& title, const std::vector<GameResult>& results,
                const std::map<uint32_t, KingInfo>& kings) {
  const std::string fileName = fs::path(o.file).filename().string();
  std::printf("scenario: %s (%s)\n", title.empty() ? "-" : title.c_str(), fileName.c_str());
  std::printf("%u games of %u months at CPU level %u, seeds %u to %u\n", o.runs, o.months, o.level, o.seed,
              o.seed + o.runs - 1);
  std::vector<const GameResult*> played;
  int failed = 0;
  for (const GameResult& g : results) {
    if (g.status == "months" || g.status == "unified") {
      played.push_back(&g);
      continue;
    }
    ++failed;
    if (g.status == "decision")
      std::printf("game %u stopped: event %u line %u waits for a decision\n", g.seed, g.event, g.line);
    else if (g.status == "stuck")
      std::printf("game %u stopped: no progress within a month (event %u was running)\n", g.seed, g.event);
    else if (g.status == "left")
      std::printf("game %u stopped: the game left play (event %u)\n", g.seed, g.event);
    else
      std::printf("game %u failed (%s)\n", g.seed, g.status.empty() ? "not started" : g.status.c_str());
  }
  std::map<uint32_t, KingInfo> all = kings;
  for (const GameResult* g : played)
    if (g->status == "unified" && !all.count(g->winner)) all[g->winner] = {0xFFFFFF, ""};

  std::printf("\n great king   won   median month of unification\n");
  int noWinner = 0;
  for (const GameResult* g : played) noWinner += g->status == "months";
  for (const auto& [king, info] : all) {
    std::vector<double> months;
    for (const GameResult* g : played)
      if (g->status == "unified" && g->winner == king) months.push_back(g->months);
    std::printf("%11u %5zu   %-28s %s\n", king, months.size(), months.empty() ? "-" : Num(Median(months)).c_str(),
                info.name.c_str());
  }
  std::printf("no winner %7d of %zu games\n", noWinner, played.size());
  // Seeds that change nothing (a scenario whose play draws no random number
  // that matters) make every game the same: the report then shows one game.
  std::vector<std::string> digests;
  digests.reserve(played.size());
  for (const GameResult* g : played) digests.push_back(g->digest);
  std::sort(digests.begin(), digests.end());
  const size_t distinct = static_cast<size_t>(std::unique(digests.begin(), digests.end()) - digests.begin());
  std::printf("different games %zu of %zu (by their final saved games)\n", distinct, played.size());

  std::printf("\nmedian countries held by each great king\n month");
  for (const auto& [king, info] : all) std::printf(" %6u", king);
  std::printf("\n");
  std::vector<uint32_t> rows;
  for (uint64_t m = 0; m <= o.months; m += kSnapshotMonths) rows.push_back(static_cast<uint32_t>(m));
  if (o.months % kSnapshotMonths) rows.push_back(o.months);  // and the last month played
  std::vector<ChartSeries> series;
  series.reserve(all.size());
  for (const auto& [king, info] : all) series.push_back({std::to_string(king) + " " + info.name, info.colour, {}});
  for (uint32_t m : rows) {
    std::printf("%6u", m);
    size_t column = 0;
    for (const auto& [king, info] : all) {
      std::vector<double> held;
      for (const GameResult* g : played) {
        int placed = 0;
        auto start = g->held.find(0);
        if (start != g->held.end())
          for (auto [k, c] : start->second) placed += c;
        int h = HeldAt(*g, m, king, placed);
        if (h >= 0) held.push_back(h);
      }
      const double median = held.empty() ? -1 : Median(held);
      std::printf(" %6s", held.empty() ? "-" : Num(median).c_str());
      series[column++].values.push_back(median);
    }
    std::printf("\n");
  }
  std::fflush(stdout);
  if (!o.chart.empty()) {
    std::string error;
    std::string chartTitle = (title.empty() ? fileName : title) + "  (" + std::to_string(played.size()) +
                             " games, CPU level " + std::to_string(o.level) + ")";
    if (!DrawBalanceChart(o.chart, chartTitle, rows, series, &error)) {
      std::fprintf(stderr, "hmdtool balance: cannot write %s: %s\n", o.chart.c_str(), error.c_str());
      return kExitFailure;
    }
  }
  return failed ? kExitFailure : kExitOk;
}

int Balance(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return kExitOk;
    }
  Options o;
  bool haveRuns = false, haveMonths = false, haveLevel = false;
  const char* file = nullptr;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    auto number = [&](uint32_t* out, bool* have) {
      if (!ParseNumber(v, out)) return false;
      if (have) *have = true;
      ++i;
      return true;
    };
    if (std::strcmp(a, "--runs") == 0) {
      if (!number(&o.runs, &haveRuns)) return Usage();
    } else if (std::strcmp(a, "--months") == 0) {
      if (!number(&o.months, &haveMonths)) return Usage();
    } else if (std::strcmp(a, "--cpu-level") == 0) {
      if (!number(&o.level, &haveLevel) || o.level > 2) return Usage();
    } else if (std::strcmp(a, "--seed") == 0) {
      if (!number(&o.seed, nullptr)) return Usage();
    } else if (std::strcmp(a, "--jobs") == 0) {
      if (!number(&o.jobs, nullptr) || o.jobs == 0) return Usage();
    } else if (std::strcmp(a, "--saves") == 0) {
      if (!v) return Usage();
      o.saves = v;
      ++i;
    } else if (std::strcmp(a, "--chart") == 0) {
      if (!v) return Usage();
      o.chart = v;
      ++i;
    } else if (a[0] == '-' || file) {
      return Usage();
    } else {
      file = a;
    }
  }
  if (!file || !haveRuns || !haveMonths || !haveLevel || o.runs == 0) return Usage();
  if (o.seed + static_cast<uint64_t>(o.runs) - 1 > 0xFFFFFFFFull) return Usage();
  if (o.jobs == 0) {
    long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    o.jobs = cores > 0 ? static_cast<uint32_t>(cores) : 1;
  }
  char full[kFilePathSize];
  if (::realpath(file, full) == nullptr) {
    std::fprintf(stderr, "hmdtool balance: cannot read %s\n", file);
    return kExitRefused;
  }
  o.file = full;
  if (!o.saves.empty()) {
    std::error_code ec;
    if (!fs::is_directory(o.saves, ec)) {
      std::fprintf(stderr, "hmdtool balance: %s is not a folder\n", o.saves.c_str());
      return kExitRefused;
    }
  }

  std::string title;
  // The scenario is read once in a child of its own, so that this process
  // keeps the state every game starts from.
  {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return kExitFailure;
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = ::fork();
    if (pid < 0) {
      std::fprintf(stderr, "hmdtool balance: cannot start a process: %s\n", std::strerror(errno));
      return kExitFailure;
    }
    if (pid == 0) {
      ::close(fds[0]);
      int code = OpenScenarioPath(o.file.c_str(), 1) ? kExitOk : kExitRefused;
      if (code != kExitOk && LastScenarioMessage) {
        std::string m = SjisToUtf8(LastScenarioMessage);
        if (::write(fds[1], m.data(), m.size()) < 0) code = kExitRefused;
      }
      if (code == kExitOk) {
        std::string t = SjisToUtf8(std::string(Settings.title, strnlen(Settings.title, kNameSize)));
        if (::write(fds[1], t.data(), t.size()) < 0) code = kExitFailure;
      }
      ::_exit(code);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kExitOk) {
      std::fprintf(stderr, "hmdtool balance: %s: %s\n", file, text.empty() ? "cannot read the file" : text.c_str());
      return kExitRefused;
    }
    title = text;
  }

  const fs::path scenario(o.file);
  const fs::path folder = scenario.parent_path();
  const std::string fileName = scenario.filename().string();
  std::string tmpl = (fs::temp_directory_path() / "hmdtool-balance-XXXXXX").string();
  std::vector<char> tmplBuf(tmpl.begin(), tmpl.end());
  tmplBuf.push_back(0);
  if (::mkdtemp(tmplBuf.data()) == nullptr) {
    std::fprintf(stderr, "hmdtool balance: cannot make a working folder: %s\n", std::strerror(errno));
    return kExitFailure;
  }
  const fs::path work(tmplBuf.data());
  std::string why;
  std::vector<GameResult> results;
  std::map<uint32_t, KingInfo> kings;
  bool ran = MakeSnapshot(folder, fileName, work / "snapshot", &why);
  if (!ran) std::fprintf(stderr, "hmdtool balance: cannot copy the scenario's folder: %s\n", why.c_str());
  if (ran) ran = RunGames(o, work, work / "snapshot", fileName, &results, &kings);
  std::error_code ec;
  fs::remove_all(work, ec);
  if (!ran) return kExitFailure;
  return PrintReport(o, title, results, kings);
}

const bool g_registered = RegisterHmdtoolCommand(
    {"balance", "balance FILE --runs N --months M --cpu-level L [--seed S] [--jobs J] [--saves DIR] [--chart OUT.png]",
     Balance});

}  // namespace
