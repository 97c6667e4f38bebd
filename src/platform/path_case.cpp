// Case-insensitive lookup of a path, one component at a time.
#include "platform/path_case.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

// Cuts the text to outSize - 1 characters so that it always ends in a zero; with outSize 0 nothing
// is written.
void CopyOut(const std::string& s, char* out, size_t outSize) {
  if (outSize == 0) return;
  size_t n = s.size() < outSize - 1 ? s.size() : outSize - 1;
  std::memcpy(out, s.data(), n);
  out[n] = '\0';
}

}  // namespace

// Builds the path from the left, keeping what is spelt right. For "Data/A.txt" with "data/a.TXT"
// on disk, "Data" is not found, the listing of "." gives "data", and the listing of "data/" gives
// "a.TXT".
bool ResolvePathCase(const char* path, char* out, size_t outSize) {
  std::string original = path != nullptr ? path : "";
  if (original.empty()) {
    CopyOut(original, out, outSize);
    return false;
  }
  if (Exists(original)) {
    CopyOut(original, out, outSize);
    // A path that exists but was cut to fit is still a failure.
    return original.size() < outSize;
  }
  std::string resolved;
  size_t i = 0;
  if (original[0] == '/') {
    resolved = "/";
    i = 1;
  }
  while (i < original.size()) {
    size_t slash = original.find('/', i);
    std::string part = original.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
    i = slash == std::string::npos ? original.size() : slash + 1;
    // Doubled slashes are dropped; the separator is already in resolved.
    if (part.empty()) continue;
    std::string candidate = resolved + part;
    // An exact match wins over another entry that differs only in case.
    if (part == "." || part == ".." || Exists(candidate)) {
      resolved = candidate;
    } else {
      DIR* dir = opendir(resolved.empty() ? "." : resolved.c_str());
      if (dir == nullptr) {
        CopyOut(original, out, outSize);
        return false;
      }
      bool found = false;
      while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, part.c_str()) == 0) {
          resolved += entry->d_name;
          found = true;
          break;
        }
      }
      closedir(dir);
      if (!found) {
        CopyOut(original, out, outSize);
        return false;
      }
    }
    if (i < original.size()) resolved += "/";
  }
  // A listed name need not lead to a file: a dangling symbolic link fails here.
  if (!Exists(resolved) || resolved.size() >= outSize) {
    CopyOut(original, out, outSize);
    return false;
  }
  CopyOut(resolved, out, outSize);
  return true;
}
