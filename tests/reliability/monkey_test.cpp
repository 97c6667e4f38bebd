// Random play ("monkey"): the whole program on the headless backend driven by
// random clicks, control presses, list picks, typed text, Tab and answers to
// its dialogs, through every screen it reaches (main menu, game start, the
// turn loop and its dialogues, the editor), on the demo scenario and on
// copies full of out-of-range values. Nothing may crash, read outside a table
// (the sanitizers), or spend more than one second of CPU in one pass.
//
// HARMODAN_MONKEY_SECONDS sets how long each scenario is played (default: a
// bounded number of passes); HARMODAN_MONKEY_SEED the first seed.
#include <gtest/gtest.h>
#include <sanitizer/common_interface_defs.h>
#include <signal.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "platform/headless/headless.h"
#include "platform/sound/audio_output.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "shell/app.h"
#include "support.h"

namespace {

constexpr uint64_t kBoundedPasses = 6000;  // per scenario, in make test
constexpr double kPassCpuLimitMs = 1000;

struct Lcg {
  uint64_t s;
  uint32_t Next() {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(s >> 33);
  }
  uint32_t Below(uint32_t n) { return n == 0 ? 0 : Next() % n; }
  bool Chance(uint32_t percent) { return Below(100) < percent; }
};

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// A pass stuck in a loop never returns to be measured: five seconds of CPU end
// the test program with a message.
void OnRunaway(int) {
  char text[160];
  int n = std::snprintf(text, sizeof text, "monkey: one pass ran for 5 s of CPU (a hang) in mode 0x%X sub-state 0x%X\n",
                        static_cast<unsigned>(Mode), static_cast<unsigned>(SubState));
  ssize_t ignored = ::write(2, text, n > 0 ? static_cast<size_t>(n) : 0);
  (void)ignored;
  __sanitizer_print_stack_trace();
  std::abort();
}

void ArmRunawayTimer() {
  itimerval t{};
  t.it_value.tv_sec = 5;
  ::setitimer(ITIMER_VIRTUAL, &t, nullptr);
}

void DisarmRunawayTimer() {
  itimerval t{};
  ::setitimer(ITIMER_VIRTUAL, &t, nullptr);
}

std::string RandomText(Lcg& r) {
  static const char* const kPieces[] = {"0",  "1",   "99999999999", "-1",   "4294967295", "abc", "武将", "%s%n",
                                        "#r", "#n1", "#v999999",    "\x81", "ｱ",          "  ",  ""};
  std::string t;
  int n = static_cast<int>(r.Below(4));
  for (int i = 0; i < n; ++i) t += kPieces[r.Below(sizeof kPieces / sizeof kPieces[0])];
  if (r.Chance(10)) t = std::string(r.Below(300), static_cast<char>('0' + r.Below(10)));
  return t;
}

// One random user action.
void Act(HeadlessBackend* hl, Lcg& r, const std::vector<std::string>& paths) {
  // Keep answers ready for whatever dialog comes next.
  while (hl->fileDialogAnswers.size() < 2) {
    uint32_t k = r.Below(static_cast<uint32_t>(paths.size()) + 2);
    hl->fileDialogAnswers.push_back(k < paths.size() ? paths[k] : k == paths.size() ? "" : "/nonexistent/x.hmd");
  }
  while (hl->messageBoxAnswers.size() < 2) {
    static const int kAnswers[] = {kIdOk, kIdCancel, kIdYes, kIdNo};
    hl->messageBoxAnswers.push_back(kAnswers[r.Below(4)]);
  }
  hl->messageBoxes.clear();
  hl->fileDialogs.clear();
  hl->shellOpened.clear();
  hl->presents.clear();

  uint32_t what = r.Below(100);
  int x = static_cast<int>(r.Below(800)), y = static_cast<int>(r.Below(600));
  if (what < 30) {
    hl->Click(x, y);
  } else if (what < 50 && !hl->controls.empty()) {
    auto it = hl->controls.begin();
    std::advance(it, r.Below(static_cast<uint32_t>(hl->controls.size())));
    const HeadlessControl& c = it->second;
    uint32_t id = c.controlId;
    if (c.kind == ControlKind::Edit && r.Chance(70)) {
      hl->TypeInto(id, RandomText(r));
    } else if (r.Chance(10)) {
      hl->PressTab(id);
    } else if (r.Chance(10)) {
      hl->HoverControl(id);
    } else {
      hl->ClickControl(id);
    }
  } else if (what < 58) {
    hl->ClickListRow(static_cast<int>(r.Below(40)) - 1);
  } else if (what < 64) {
    hl->RightClick(x, y);
  } else if (what < 68) {
    hl->DoubleClickAt(x, y);
  } else if (what < 80) {
    hl->MouseMove(x, y);
  } else if (what < 82) {
    hl->MouseDown(x, y);
  } else if (what < 84) {
    hl->MouseUp(x, y);
  }
  // else: time passes with no input
}

// Copies of the demo with out-of-range values in every table a file can
// reach, and resource files of random bytes.
std::string MakeHostileScenario(const std::string& demoFolder, const std::string& dir, uint32_t seed) {
  std::string folder = dir + "hostile" + std::to_string(seed) + "/";
  std::system(("rm -rf '" + folder + "' && cp -r '" + demoFolder + "' '" + folder + "'").c_str());
  if (OpenScenarioPath((folder + "demo.hmd").c_str(), 0) != 1) return "";
  Lcg r{seed};
  auto wild = [&r]() -> uint32_t {
    static const uint32_t kValues[] = {0,      1,      99,      100,        999,        1000,
                                       0xFFFE, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    return r.Chance(50) ? kValues[r.Below(sizeof kValues / sizeof kValues[0])] : r.Next();
  };
  for (int i = 0; i < 60; ++i) {
    Country& c = Countries[r.Below(kCountryCount)];
    uint32_t* fields[] = {&c.x, &c.y, &c.greatKing, &c.king, &c.soldiers, &c.gold, &c.food, &c.regionId, &c.iconId};
    *fields[r.Below(sizeof fields / sizeof fields[0])] = wild();
    c.routes[r.Below(10)] = wild();
  }
  for (int i = 0; i < 200; ++i) {
    Character& c = Characters[r.Below(kCharacterCount)];
    uint32_t* fields[] = {&c.combat, &c.politics, &c.leadership, &c.experience, &c.faceId};
    *fields[r.Below(sizeof fields / sizeof fields[0])] = wild();
  }
  for (int i = 0; i < 300; ++i) {
    Event& e = Events[r.Below(kEventCount)];
    EventLine& l = e.lines[r.Below(20)];
    uint32_t* ops[] = {&l.kind, &l.op1, &l.op2, &l.op3, &l.op4, &l.op5, &l.op6, &l.op7, &l.op8, &l.op9, &l.op10};
    *ops[r.Below(sizeof ops / sizeof ops[0])] = r.Chance(30) ? r.Below(40) : wild();
  }
  Settings.startMonth = wild();
  Settings.maxBattleDays = wild();
  Settings.mapTextSize = wild();
  Settings.routeDisplay = static_cast<uint8_t>(wild());
  for (int32_t& f : Formulas) f = r.Chance(50) ? static_cast<int32_t>(wild()) : f;
  SaveScenarioTo((folder + "demo.hmd").c_str());
  // Pictures and sounds of random bytes where the scenario looks for them.
  for (const char* name : {"Map.sp", "Skin.sp", "Face0001.sp", "Icon0000.sp", "Bgm0001.bgm", "Bgm0001.bgt"}) {
    std::string bytes(r.Below(4000), '\0');
    for (char& b : bytes) b = static_cast<char>(r.Next());
    if (r.Chance(50) && bytes.size() > 8) std::memcpy(bytes.data(), "SP\x01\x00\x20\x00\x20\x00", 8);
    WriteText(folder + "Edit/Resource/" + name, bytes);
  }
  return folder + "demo.hmd";
}

struct MonkeyFigures {
  uint64_t passes = 0;
  uint64_t restarts = 0;
  double maxPassCpuMs = 0;
  uint32_t modesSeen = 0;  // bit per mode reached
};

MonkeyFigures Play(const std::vector<std::string>& paths, uint32_t seed, uint64_t passes, double seconds) {
  MonkeyFigures f;
  Lcg r{seed};
  HeadlessBackend* hl = &UseHeadlessPlatform();
  Initialise();
  double start = ThreadCpuMs();
  timespec wallStart{};
  clock_gettime(CLOCK_MONOTONIC, &wallStart);
  auto wallSeconds = [&wallStart] {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec - wallStart.tv_sec) + (t.tv_nsec - wallStart.tv_nsec) / 1e9;
  };
  for (;;) {
    if (seconds > 0 ? wallSeconds() >= seconds : f.passes >= passes) break;
    Act(hl, r, paths);
    hl->clock += 1 + r.Below(r.Chance(10) ? 3000 : 60);
    ArmRunawayTimer();
    double before = ThreadCpuMs();
    int alive = RunMainLoop(1);
    double spent = ThreadCpuMs() - before;
    DisarmRunawayTimer();
    if (spent > f.maxPassCpuMs) f.maxPassCpuMs = spent;
    EXPECT_LT(spent, kPassCpuLimitMs) << "pass " << f.passes << " in mode 0x" << std::hex << Mode << " sub-state 0x"
                                      << SubState;
    f.modesSeen |= 1u << ((Mode >> 8) & 7);
    ++f.passes;
    if (!alive) {  // the program ended (the window was closed): start it again
      Shutdown();
      Initialise();
      ++f.restarts;
    }
  }
  (void)start;
  Shutdown();
  return f;
}

TEST(Monkey, RandomPlayOnTheDemoAndOnHostileScenarios) {
#ifndef HARMODAN_DEMO_SCENARIO
  GTEST_SKIP() << "the demo scenario is not built";
#else
  struct sigaction sa {};
  sa.sa_handler = OnRunaway;
  sigaction(SIGVTALRM, &sa, nullptr);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioOutputSetOffline(true);  // the mix is not pulled: no device, no real time

  std::string dir = FreshFolder("monkey");
  const char* secondsText = std::getenv("HARMODAN_MONKEY_SECONDS");
  const char* seedText = std::getenv("HARMODAN_MONKEY_SEED");
  double seconds = secondsText ? std::atof(secondsText) : 0;
  uint32_t seed = seedText ? static_cast<uint32_t>(std::strtoul(seedText, nullptr, 10)) : 1;

  std::system(("cp -r '" HARMODAN_DEMO_SCENARIO "' '" + dir + "demo'").c_str());
  std::vector<std::string> scenarios = {dir + "demo/demo.hmd"};
  for (uint32_t i = 0; i < 3; ++i) {
    std::string hostile = MakeHostileScenario(dir + "demo", dir, seed * 10 + i);
    ASSERT_FALSE(hostile.empty());
    scenarios.push_back(hostile);
  }
  for (size_t i = 0; i < scenarios.size(); ++i) {
    // The file dialog offers this scenario most often, the others now and then.
    std::vector<std::string> paths = {scenarios[i], scenarios[i], scenarios[i], scenarios[(i + 1) % scenarios.size()]};
    MonkeyFigures f = Play(paths, seed + static_cast<uint32_t>(i), kBoundedPasses, seconds);
    std::printf("monkey: %s seed %u: %llu passes, %llu restarts, longest pass %.1f ms CPU, modes seen 0x%X\n",
                scenarios[i].substr(dir.size()).c_str(), seed + static_cast<unsigned>(i),
                static_cast<unsigned long long>(f.passes), static_cast<unsigned long long>(f.restarts), f.maxPassCpuMs,
                f.modesSeen);
    EXPECT_NE(f.modesSeen & ~1u, 0u) << "the monkey never left the main menu";
  }
#endif
}

}  // namespace
