// The file helper over POSIX files, with temporary-file-then-rename writes and
// case-insensitive lookup of existing paths.
#include "scenario/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

// The folders of SetWriteBarrier, as resolved when it was set ("" = none).
std::string g_blockedFolder;
std::string g_allowedFolder;

// The path with every symbolic link resolved: the file itself when it exists,
// else its folder and the name. "" when the folder does not exist.
std::string CanonicalPath(const char* path) {
  char resolved[PATH_MAX];
  if (::realpath(path, resolved) != nullptr) return resolved;
  std::string p(path);
  size_t slash = p.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
  if (::realpath(folder.c_str(), resolved) == nullptr) return "";
  return std::string(resolved) + "/" + (slash == std::string::npos ? p : p.substr(slash + 1));
}

bool Inside(const std::string& path, const std::string& folder) {
  if (folder.empty()) return false;
  if (folder == "/") return true;
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// True when a write to path must be refused while the barrier is set.
bool BehindWriteBarrier(const char* path) {
  if (g_blockedFolder.empty()) return false;
  std::string canonical = CanonicalPath(path);
  if (canonical.empty()) return false;  // no such folder: the open fails by itself
  return Inside(canonical, g_blockedFolder) && !Inside(canonical, g_allowedFolder);
}

}  // namespace

bool SetWriteBarrier(const char* blocked, const char* allowed) {
  ClearWriteBarrier();
  char resolved[PATH_MAX];
  if (blocked == nullptr || ::realpath(blocked, resolved) == nullptr) return false;
  std::string b = resolved;
  std::string a;
  if (allowed != nullptr && allowed[0] != 0) {
    if (::realpath(allowed, resolved) == nullptr) return false;
    a = resolved;
  }
  g_blockedFolder = b;
  g_allowedFolder = a;
  return true;
}

void ClearWriteBarrier() {
  g_blockedFolder.clear();
  g_allowedFolder.clear();
}

bool ResolvePathCase(const char* path, char* out, size_t outSize) {
  std::string found = FindFileNoCase(path);
  return !found.empty() && CopyPath(out, outSize, found);
}

int FileOpen(File* file, const char* path, bool forWrite) {
  FileClose(file);
  *file = File{};
  if (path == nullptr || std::strlen(path) + 1 > sizeof file->path) {
    SetLastFileError(ENAMETOOLONG);
    return 0;
  }
  if (!forWrite) {
    if (!ResolvePathCase(path, file->path, sizeof file->path)) {
      SetLastFileError(ENOENT);
      return 0;
    }
    int fd = OpenFileForReading(file->path);
    if (fd < 0) return 0;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
      SetLastFileError(errno);
      ::close(fd);
      return 0;
    }
    file->handle = fd;
    file->size = static_cast<uint64_t>(st.st_size);
    return 1;
  }

  if (BehindWriteBarrier(path)) {
    SetLastFileError(EACCES);
    return 0;
  }
  std::strcpy(file->path, path);
  if (!BeginReplaceFile(&file->replace, path)) return 0;
  file->handle = file->replace.fd;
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
      SetLastFileError(errno);
      file->failed = true;
      return 0;
    }
  } else if (position != -1) {
    if (position < 0 || ::lseek(file->handle, position, SEEK_SET) < 0) {
      SetLastFileError(position < 0 ? EINVAL : errno);
      file->failed = true;
      return 0;
    }
  }
  size_t done = 0;
  const auto* p = static_cast<const uint8_t*>(buffer);
  while (done < count) {
    ssize_t n = ::write(file->handle, p + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      SetLastFileError(n < 0 ? errno : EIO);
      break;
    }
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
  return FinishReplaceFile(&file->replace, !file->failed) ? 1 : 0;
}

void FileDiscard(File* file) {
  if (file->handle >= 0 && file->forWrite) {
    file->failed = true;
    SetLastFileError(ECANCELED);
  }
  FileClose(file);
}

const char* FileErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return "ディスクの空き容量が足りません";
    case EDQUOT:
      return "ディスクの使用量の上限を超えました";
    case EFBIG:
      return "ファイルの大きさの上限を超えました";
    case EACCES:
    case EPERM:
      return "書き込みが許可されていません";
    case EROFS:
      return "読み取り専用の場所です";
    case ENOENT:
    case ENOTDIR:
      return "フォルダが見つかりません";
    case ENAMETOOLONG:
      return "パスが長すぎます";
    case EISDIR:
      return "同じ名前のフォルダがあります";
    case kNotRegularFile:
      return "通常のファイルではありません";
    case EIO:
      return "入出力エラーが発生しました";
    default:
      return "書き込み中にエラーが発生しました";
  }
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
