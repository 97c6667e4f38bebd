// Single-instance lock on $XDG_RUNTIME_DIR (or the temporary folder, with the
// user id in the name so that two users do not share one lock).
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {
int g_lockFd = -1;
}

bool AcquireInstanceLock(const char* name) {
  std::string path;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] != '\0') {
    path = std::string(runtime) + "/" + name + ".lock";
  } else {
    const char* tmp = std::getenv("TMPDIR");
    path = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/" + name + "-" + std::to_string(getuid()) +
           ".lock";
  }
  // O_CLOEXEC: a browser or other program started by us must not inherit the lock.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no place for a lock: run rather than refuse to start
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  g_lockFd = fd;
  return true;
}

void ReleaseInstanceLock() {
  if (g_lockFd >= 0) {
    flock(g_lockFd, LOCK_UN);
    close(g_lockFd);
    g_lockFd = -1;
  }
}
