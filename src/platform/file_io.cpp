// Non-blocking opens of regular files for reading, and file replacement
// through a synced temporary file in the target's folder.
#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <string>

namespace {

thread_local int g_lastError = 0;

// Temporary files are ".harmodan-" and six characters of mkostemp.
constexpr char kTempPrefix[] = ".harmodan-";
constexpr size_t kTempPrefixLength = sizeof kTempPrefix - 1;
constexpr size_t kTempNameLength = kTempPrefixLength + 6;

bool Fail(int error) {
  g_lastError = error;
  return false;
}

bool CopyText(char* out, size_t outSize, const std::string& s) {
  if (s.size() + 1 > outSize) return Fail(ENAMETOOLONG);
  std::memcpy(out, s.c_str(), s.size() + 1);
  return true;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link, or names nothing yet). False on a loop.
bool FollowLinks(std::string* path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(path->c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char link[4096];
    ssize_t n = ::readlink(path->c_str(), link, sizeof link - 1);
    if (n < 0) return Fail(errno);
    link[n] = 0;
    *path = link[0] == '/' ? std::string(link) : FolderOf(*path) + link;
  }
  return Fail(ELOOP);
}

// Write-protected by its permission bits for this user, as the owner, the
// group or the others see it. The super-user's override is not taken: a file
// marked read-only stays as it is whoever saves.
bool WriteProtected(const struct stat& st) {
  uid_t uid = ::geteuid();
  if (st.st_uid == uid) return (st.st_mode & S_IWUSR) == 0;
  if (st.st_gid == ::getegid()) return (st.st_mode & S_IWGRP) == 0;
  if (uid == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return (st.st_mode & S_IWOTH) == 0;
}

bool IsTempName(const char* name) {
  if (std::strlen(name) != kTempNameLength || std::strncmp(name, kTempPrefix, kTempPrefixLength) != 0) return false;
  for (size_t i = kTempPrefixLength; i < kTempNameLength; ++i) {
    char c = name[i];
    bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}

// Removes the temporary files of writes that never finished (the program was
// killed or the machine stopped). A write in progress holds a lock on its
// temporary file, so only abandoned ones are taken.
void RemoveStaleTempFiles(const std::string& folder) {
  std::string dirPath = folder.empty() ? std::string(".") : folder;
  DIR* dir = ::opendir(dirPath.c_str());
  if (dir == nullptr) return;
  int dfd = ::dirfd(dir);
  while (struct dirent* e = ::readdir(dir)) {
    if (!IsTempName(e->d_name)) continue;
    int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(dfd, e->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

void IgnoreFileSizeSignal() {
  // Past a file-size limit (ulimit -f) a write would end the process with
  // SIGXFSZ; ignored, the write fails with EFBIG and is reported as a failed save.
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot sync a folder; the rename is done either way
  ::close(fd);
}

}  // namespace

int LastFileError() { return g_lastError; }
void SetLastFileError(int error) { g_lastError = error; }

const char* FileErrorName(int error) {
  if (error == kNotRegularFile) return "not a regular file";
  if (error == 0) return "unknown error";
  return std::strerror(error);
}

int OpenFileForReading(const char* path) {
  if (path == nullptr || path[0] == 0) {
    Fail(ENOENT);
    return -1;
  }
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    Fail(errno);
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    Fail(S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile);
    return -1;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::FILE* OpenFileStreamForReading(const char* path) {
  int fd = OpenFileForReading(path);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "rb");
  if (f == nullptr) {
    Fail(errno);
    ::close(fd);
  }
  return f;
}

bool BeginReplaceFile(ReplaceFile* file, const char* path) {
  *file = ReplaceFile{};
  IgnoreFileSizeSignal();
  if (path == nullptr || path[0] == 0) return Fail(ENOENT);
  std::string target(path);
  if (!FollowLinks(&target)) return false;
  mode_t mode;
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Fail(EISDIR);
    if (!S_ISREG(st.st_mode)) return Fail(kNotRegularFile);
    if (WriteProtected(st)) return Fail(EACCES);
    if (::access(target.c_str(), W_OK) != 0) return Fail(errno);  // access lists, read-only mounts
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  std::string folder = FolderOf(target);
  if (!CopyText(file->target, sizeof file->target, target)) return false;
  RemoveStaleTempFiles(folder);
  int fd;
  for (;;) {
    if (!CopyText(file->temp, sizeof file->temp, folder + kTempPrefix + "XXXXXX")) return false;
    fd = ::mkostemp(file->temp, O_CLOEXEC);
    if (fd < 0) {
      file->temp[0] = 0;
      return Fail(errno);
    }
    // The lock marks the write as in progress for RemoveStaleTempFiles. A
    // write running beside this one in the same folder may have taken the new
    // file for abandoned before the lock was held: wait for its lock to go,
    // and start again with a new name when the file is no longer linked.
    int locked;
    do locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    struct stat made;
    if (locked != 0 || ::fstat(fd, &made) != 0 || made.st_nlink > 0) break;
    ::close(fd);
  }
  ::fchmod(fd, mode);
  file->fd = fd;
  return true;
}

bool FinishReplaceFile(ReplaceFile* file, bool ok) {
  if (file->fd < 0) return false;
  int fd = file->fd;
  file->fd = -1;
  int error = 0;
  if (!ok) error = g_lastError != 0 ? g_lastError : EIO;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // The copy of the descriptor keeps the lock on the temporary file after fd
  // is closed, until the rename has given the file its name: without it a
  // write beside this one in the folder could remove the file in between.
  int lock = error == 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(file->temp, file->target) != 0) error = errno;
  if (lock >= 0) ::close(lock);
  if (error != 0) {
    ::unlink(file->temp);
    return Fail(error);
  }
  SyncFolder(FolderOf(file->target));
  return true;
}

bool WriteAll(int fd, const void* data, size_t count) {
  const auto* p = static_cast<const unsigned char*>(data);
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::write(fd, p + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(errno);
    if (n == 0) return Fail(EIO);
    done += static_cast<size_t>(n);
  }
  return true;
}
