// SIGTERM, SIGINT and SIGHUP as a flag the main loop polls.
#include "platform/quit_signal.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t g_quit = 0;

void OnQuitSignal(int) { g_quit = 1; }

}  // namespace

void InstallQuitSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnQuitSignal;
  sigemptyset(&sa.sa_mask);
  // The handler is taken once: a second signal has its default effect, so a
  // shutdown that hangs can still be ended.
  sa.sa_flags = SA_RESETHAND;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &sa, nullptr);
}

bool QuitSignalled() { return g_quit != 0; }
