// Single-instance lock in $XDG_RUNTIME_DIR, else in "harmodan-<uid>" (mode 700,
// checked to be the user's own) under the temporary folder. The holder's
// process id is kept in the lock file, so that a second instance can ask it
// (SIGUSR1) to raise its window.
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int g_lockFd = -1;
volatile std::sig_atomic_t g_raiseRequested = 0;

void OnRaiseRequest(int) { g_raiseRequested = 1; }

// A folder that only this user can write: owned by the user, no group or
// other permissions, and not a symbolic link.
bool PrivateFolder(const std::string& path, std::string* why) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    *why = path + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
    *why = path + " is not a folder of this user's own (mode 700)";
    return false;
  }
  return true;
}

// Opens and locks the file. 1 locked, 0 held by another process, -1 failed.
int LockAt(const std::string& path, std::string* why) {
  // O_CLOEXEC: a browser or other program started by us must not inherit the lock.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    *why = path + ": " + std::strerror(errno);
    return -1;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    if (error == EWOULDBLOCK) {
      // The first instance: ask it to come to the front.
      char text[32] = {};
      ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
      long pid = n > 0 ? std::strtol(text, nullptr, 10) : 0;
      if (pid > 0 && pid != ::getpid()) ::kill(static_cast<pid_t>(pid), SIGUSR1);
      ::close(fd);
      return 0;
    }
    *why = path + ": " + std::strerror(error);
    ::close(fd);
    return -1;
  }
  char text[32];
  int n = std::snprintf(text, sizeof text, "%ld\n", static_cast<long>(::getpid()));
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text, static_cast<size_t>(n), 0) != n) {
    // The lock holds all the same; only the raise request cannot reach us.
  }
  g_lockFd = fd;
  return 1;
}

}  // namespace

bool AcquireInstanceLock(const char* name) {
  struct sigaction sa {};
  sa.sa_handler = OnRaiseRequest;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &sa, nullptr);

  std::string file = std::string(name) + ".lock";
  std::string why;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] != '\0') {
    int r = LockAt(std::string(runtime) + "/" + file, &why);
    if (r >= 0) return r == 1;
  }
  // No usable runtime folder: a folder of our own in the temporary folder (a
  // fixed name there could be made and held by another user).
  const char* tmp = std::getenv("TMPDIR");
  std::string folder =
      std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/harmodan-" + std::to_string(::geteuid());
  std::string whyFolder;
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    whyFolder = folder + ": " + std::strerror(errno);
  } else if (PrivateFolder(folder, &whyFolder)) {
    int r = LockAt(folder + "/" + file, &whyFolder);
    if (r >= 0) return r == 1;
  }
  std::fprintf(stderr, "harmodan: cannot take the single-instance lock (%s%s%s); a second copy could start\n",
               why.c_str(), why.empty() ? "" : "; ", whyFolder.c_str());
  return true;
}

void ReleaseInstanceLock() {
  if (g_lockFd >= 0) {
    ::flock(g_lockFd, LOCK_UN);
    ::close(g_lockFd);
    g_lockFd = -1;
  }
}

bool TakeRaiseRequest() {
  if (g_raiseRequested == 0) return false;
  g_raiseRequested = 0;
  return true;
}
