// Case-insensitive lookup of existing paths, one component at a time.
#include "platform/file_lookup.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstring>

namespace {

// Resolves a path by testing it as given, then rebuilding it from the left, listing a directory
// only where a component doesn't exist as spelled.
bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string FindFileNoCase(const char* path) {
  if (path == nullptr || path[0] == 0) return {};
  std::string exact(path);
  if (Exists(exact)) return exact;

  std::string found = path[0] == '/' ? "/" : "";
  const char* p = path;
  while (*p != 0) {
    while (*p == '/') ++p;
    if (*p == 0) break;
    const char* end = std::strchr(p, '/');
    std::string part = end != nullptr ? std::string(p, end) : std::string(p);
    p = end != nullptr ? end : p + part.size();
    std::string candidate = found + part;
    // The exact spelling wins over other matches.
    if (part == "." || part == ".." || Exists(candidate)) {
      found = candidate;
    } else {
      // An empty prefix means a relative path, so the search begins in the current directory.
      DIR* dir = ::opendir(found.empty() ? "." : found.c_str());
      if (dir == nullptr) return {};
      std::string match;
      while (dirent* e = ::readdir(dir)) {
        if (::strcasecmp(e->d_name, part.c_str()) == 0) {
          match = e->d_name;
          break;
        }
      }
      ::closedir(dir);
      if (match.empty()) return {};
      found += match;
    }
    if (*p == '/') found += '/';
  }
  // The whole result is tested again, since a trailing slash after a regular file makes stat fail.
  return Exists(found) ? found : std::string{};
}
