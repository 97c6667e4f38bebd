// Folders and files for the tests of this folder, under the build's test output.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Gives tests an emptied folder and small helpers to write, read and list files in it, aborting
// when a folder or file cannot be created.
inline std::string FreshFolder(const std::string& name) {
  std::string dir = std::string(HARMODAN_TEST_OUTPUT) + "/scenario/" + name;
  // The path is passed to the shell in single quotes, so name must not contain one.
  std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
  if (std::system(cmd.c_str()) != 0) std::abort();
  return dir + "/";
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::vector<uint8_t> out;
  FILE* f = std::fopen(path.c_str(), "rb");
  // A missing file gives the same empty result as an empty one; Exists tells them apart.
  if (!f) return out;
  // Must be int, so that a 0xFF byte differs from EOF.
  int c;
  while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  return out;
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

inline bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// Names in a folder, one per line, sorted.
inline std::string Listing(const std::string& dir) {
  // Option -A includes dot files but omits the two directory links.
  std::string cmd = "ls -A '" + dir + "'";
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  char buf[256];
  while (p && std::fgets(buf, sizeof buf, p)) out += buf;
  if (p) ::pclose(p);
  return out;
}
