// The due and shown flags of the user notices.
#include "platform/notices.h"

#include <atomic>

namespace {

// 0 never raised, 1 due, 2 shown.
std::atomic<int> g_state[kNoticeCount];

}  // namespace

void RaiseUserNotice(UserNotice notice) {
  if (notice < 0 || notice >= kNoticeCount) return;
  int expected = 0;
  g_state[notice].compare_exchange_strong(expected, 1);
}

bool TakeUserNotice(UserNotice notice) {
  if (notice < 0 || notice >= kNoticeCount) return false;
  int expected = 1;
  return g_state[notice].compare_exchange_strong(expected, 2);
}
