// Finding the program's own data in a build tree and in an installed program.
#include "platform/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

// The data folder relative to the program's folder, as the install rules lay
// them out (cmake/install.cmake passes it in).
#ifndef HARMODAN_DATA_FROM_BIN
#define HARMODAN_DATA_FROM_BIN "../share/harmodan"
#endif

namespace {

bool Exists(const std::string& path, bool wantFolder) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  return wantFolder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

std::string FolderOf(const char* exePath) {
  const char* slash = std::strrchr(exePath, '/');
  return slash != nullptr ? std::string(exePath, static_cast<size_t>(slash - exePath + 1)) : std::string();
}

}  // namespace

std::string InstalledDataFolder(const char* exePath) {
  return FolderOf(exePath != nullptr ? exePath : "") + HARMODAN_DATA_FROM_BIN "/";
}

bool FindProgramDataIn(const char* exePath, const char* relative, bool wantFolder, char* out, size_t outSize) {
  if (outSize == 0) return false;
  out[0] = '\0';
  if (exePath == nullptr || relative == nullptr) return false;
  std::string beside = FolderOf(exePath) + relative;
  std::string installed = InstalledDataFolder(exePath) + relative;
  if (beside.size() >= outSize) return false;
  if (!Exists(beside, wantFolder) && Exists(installed, wantFolder) && installed.size() < outSize) {
    std::memcpy(out, installed.c_str(), installed.size() + 1);
    return true;
  }
  std::memcpy(out, beside.c_str(), beside.size() + 1);
  return Exists(beside, wantFolder);
}

std::string ProgramFilePath() {
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "";
  exe[n] = '\0';
  return exe;
}

bool FindProgramData(const char* relative, bool wantFolder, char* out, size_t outSize) {
  std::string exe = ProgramFilePath();
  if (exe.empty()) {
    if (outSize > 0) out[0] = '\0';
    return false;
  }
  return FindProgramDataIn(exe.c_str(), relative, wantFolder, out, outSize);
}
