// Where the manual is: beside the program file, or in the installed data
// folder ("<prefix>/share/harmodan" for a program in "<prefix>/bin").
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "shell/main_menu.h"

namespace {

bool IsFile(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool FindManual(const char* exePath, char* out, size_t outSize) {
  if (outSize == 0) return false;
  out[0] = '\0';
  if (exePath == nullptr) return false;
  const char* slash = std::strrchr(exePath, '/');
  int folder = slash != nullptr ? static_cast<int>(slash - exePath + 1) : 0;
  char data[4096];
  int n = std::snprintf(data, sizeof data, "%.*s../share/harmodan/manual.html", folder, exePath);
  bool dataFits = n > 0 && static_cast<size_t>(n) < sizeof data;
  n = std::snprintf(out, outSize, "%.*smanual.html", folder, exePath);
  if (n < 0 || static_cast<size_t>(n) >= outSize) {
    out[0] = '\0';
    return false;
  }
  if (IsFile(out)) return true;
  if (dataFits && IsFile(data) && std::strlen(data) < outSize) {
    std::strcpy(out, data);
    return true;
  }
  return false;
}
