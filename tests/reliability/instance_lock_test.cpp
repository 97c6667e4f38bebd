// The single-instance lock without a runtime folder, with one that cannot be
// used, and against a lock file that someone else holds in the temporary folder.
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support.h"

namespace {

const char* const kName = "VORNIX_APPLICATION_GROUP_HARMODAN01";

// A second instance in a child process: its exit code is 1 when it would run, 0 when it leaves.
int SecondInstance() {
  pid_t pid = ::fork();
  if (pid == 0) std::_Exit(AcquireInstanceLock(kName) ? 1 : 0);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Environment {
  void Set(const char* name, const std::string& value) {
    if (value.empty())
      ::unsetenv(name);
    else
      ::setenv(name, value.c_str(), 1);
  }
  std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  std::string tmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  ~Environment() {
    Set("XDG_RUNTIME_DIR", runtime);
    Set("TMPDIR", tmp);
  }
};

TEST(InstanceLock, WithoutAUsableRuntimeFolderTheLockIsInAFolderOfTheUsersOwn) {
  Environment saved;
  std::string dir = FreshFolder("instance-lock");
  std::string folder = dir + "harmodan-" + std::to_string(::geteuid());
  // A runtime folder that is not a folder, as a broken session could leave it.
  WriteText(dir + "not-a-folder", "");
  ::setenv("XDG_RUNTIME_DIR", (dir + "not-a-folder").c_str(), 1);
  ::setenv("TMPDIR", dir.c_str(), 1);
  // Someone holds the fixed name a lock in the temporary folder once had.
  std::string squatted = dir + kName + "-" + std::to_string(::getuid()) + ".lock";
  WriteText(squatted, "");
  int squatter = ::open(squatted.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(squatter, LOCK_EX), 0);

  ASSERT_TRUE(AcquireInstanceLock(kName)) << "the first instance runs";
  struct stat st;
  ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(ReadText(folder + "/" + kName + ".lock"), std::to_string(::getpid()) + "\n");

  // A second instance leaves and asks this one to raise its window.
  EXPECT_FALSE(TakeRaiseRequest());
  EXPECT_EQ(SecondInstance(), 0);
  bool raised = false;
  for (int i = 0; i < 100 && !(raised = TakeRaiseRequest()); ++i) ::usleep(10000);
  EXPECT_TRUE(raised) << "the running instance is asked to raise its window";
  ReleaseInstanceLock();
  EXPECT_EQ(SecondInstance(), 1) << "with the first gone a new one runs";
  ::close(squatter);
}

TEST(InstanceLock, AFolderThatOthersCanWriteIsNotUsedAndTheProblemIsReported) {
  Environment saved;
  std::string dir = FreshFolder("instance-lock-foreign");
  std::string folder = dir + "harmodan-" + std::to_string(::geteuid());
  ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  ::unsetenv("XDG_RUNTIME_DIR");
  ::setenv("TMPDIR", dir.c_str(), 1);
  CommandRun r{};
  {
    // The message goes to standard error: catch it from a child.
    std::string err = dir + "err.txt";
    pid_t pid = ::fork();
    if (pid == 0) {
      if (std::freopen(err.c_str(), "w", stderr) == nullptr) std::_Exit(3);
      bool runs = AcquireInstanceLock(kName);
      std::fflush(stderr);
      std::_Exit(runs ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    r = {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(err)};
  }
  EXPECT_EQ(r.code, 1) << "the program runs";
  EXPECT_NE(r.err.find("cannot take the single-instance lock"), std::string::npos) << r.err;
  EXPECT_FALSE(Exists(folder + "/" + kName + ".lock"));
}

}  // namespace
