// The file helper over POSIX files, with temporary-file-then-rename writes and
// case-insensitive lookup of existing paths.
#include "scenario/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/file_lookup.h"

namespace {

// A path that does not fit is refused rather than cut, since a shortened one would name another
// file. The + 1 counts the NUL: a 1024-byte buffer takes at most 1023 bytes of path.
bool CopyPath(char* out, size_t outSize, const std::string& s) {
  if (s.size() + 1 > outSize) return false;
  std::memcpy(out, s.c_str(), s.size() + 1);
  return true;
}

// mkostemp creates its file for the owner alone, so FileOpen needs the mode the finished file
// should have: the bits of the regular file being replaced, else 0666 less the umask. A umask of
// 022 gives 0644.
mode_t NewFileMode(const char* target) {
  struct stat st;
  if (::stat(target, &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  // The umask can only be read by setting it, so it goes to 0 for a moment and straight back.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool ResolvePathCase(const char* path, char* out, size_t outSize) {
  std::string found = FindFileNoCase(path);
  return !found.empty() && CopyPath(out, outSize, found);
}

int FileOpen(File* file, const char* path, bool forWrite) {
  // A File still open for writing is committed to its old target here. The handle is tested first,
  // so the caller must pass an initialised File.
  FileClose(file);
  *file = File{};
  if (path == nullptr || std::strlen(path) + 1 > sizeof file->path) return 0;
  if (!forWrite) {
    if (!ResolvePathCase(path, file->path, sizeof file->path)) return 0;
    int fd = ::open(file->path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st;
    // open with O_RDONLY also succeeds on a folder; only regular files are accepted.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return 0;
    }
    file->handle = fd;
    file->size = static_cast<uint64_t>(st.st_size);
    return 1;
  }

  std::strcpy(file->path, path);
  std::string dir(path);
  size_t slash = dir.rfind('/');
  // Keeping the slash turns "edit/a.hmd" into "edit/"; a bare name gives the current folder.
  // Staying in the target's folder keeps the later rename within one file system, which it
  // requires.
  dir = slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
  std::string temp = dir + ".harmodan-XXXXXX";
  if (!CopyPath(file->tempPath, sizeof file->tempPath, temp)) return 0;
  // mkostemp writes the chosen name over the X's in tempPath itself, which FileClose later renames
  // or deletes.
  int fd = ::mkostemp(file->tempPath, O_CLOEXEC);
  if (fd < 0) return 0;
  ::fchmod(fd, NewFileMode(path));
  file->handle = fd;
  file->forWrite = true;
  file->size = 0;
  return 1;
}

size_t FileRead(File* file, void* buffer, int64_t position, size_t count) {
  if (file->handle < 0) return 0;
  if (position != -1) {
    if (position < 0 || ::lseek(file->handle, position, SEEK_SET) < 0) return 0;
  }
  size_t done = 0;
  auto* p = static_cast<uint8_t*>(buffer);
  while (done < count) {
    ssize_t n = ::read(file->handle, p + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

size_t FileWrite(File* file, const void* buffer, int64_t position, size_t count) {
  if (file->handle < 0) return 0;
  if (position == -2) {
    if (::lseek(file->handle, 0, SEEK_END) < 0) {
      file->failed = true;
      return 0;
    }
  } else if (position != -1) {
    if (position < 0 || ::lseek(file->handle, position, SEEK_SET) < 0) {
      file->failed = true;
      return 0;
    }
  }
  size_t done = 0;
  const auto* p = static_cast<const uint8_t*>(buffer);
  while (done < count) {
    ssize_t n = ::write(file->handle, p + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (done < count) file->failed = true;
  return done;
}

uint64_t FileSize(File* file) {
  if (file->handle < 0) return 0;
  struct stat st;
  if (::fstat(file->handle, &st) != 0) return 0;
  return static_cast<uint64_t>(st.st_size);
}

int FileClose(File* file) {
  if (file->handle < 0) return 1;
  int fd = file->handle;
  file->handle = -1;
  if (!file->forWrite) {
    ::close(fd);
    return 1;
  }
  file->forWrite = false;
  // close can still report a write error, so its result counts before the rename is decided.
  if (::close(fd) != 0) file->failed = true;
  if (!file->failed && ::rename(file->tempPath, file->path) == 0) return 1;
  ::unlink(file->tempPath);
  return 0;
}

void FileDiscard(File* file) {
  // Marking the write as failed makes FileClose skip the rename and delete the temporary file.
  if (file->handle >= 0 && file->forWrite) file->failed = true;
  FileClose(file);
}

bool ReadWholeFile(const char* path, uint8_t** data, size_t* size) {
  *data = nullptr;
  *size = 0;
  File f;
  if (!FileOpen(&f, path, false)) return false;
  size_t n = static_cast<size_t>(FileSize(&f));
  auto* buf = new uint8_t[n ? n : 1];
  size_t got = FileRead(&f, buf, 0, n);
  FileClose(&f);
  *data = buf;
  *size = got;
  return true;
}

bool WriteWholeFile(const char* path, const void* data, size_t size) {
  File f;
  if (!FileOpen(&f, path, true)) return false;
  FileWrite(&f, data, -1, size);
  return FileClose(&f) == 1;
}
