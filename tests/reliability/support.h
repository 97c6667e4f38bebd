// Folders, files and child processes for the reliability tests.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

inline std::string FreshFolder(const std::string& name) {
  std::string dir = std::string(HARMODAN_TEST_OUTPUT) + "/reliability/" + name;
  std::string cmd = "chmod -R u+w '" + dir + "' 2>/dev/null; rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
  if (std::system(cmd.c_str()) != 0) std::abort();
  return dir + "/";
}

inline std::string ReadText(const std::string& path) {
  std::string out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

inline void WriteText(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

inline bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Names in a folder, hidden ones included, one per line, sorted.
inline std::string Listing(const std::string& dir) {
  std::string out;
  FILE* p = ::popen(("ls -A '" + dir + "'").c_str(), "r");
  char buf[512];
  while (p && std::fgets(buf, sizeof buf, p)) out += buf;
  if (p) ::pclose(p);
  return out;
}

struct CommandRun {
  int code;  // exit code, or 128 + the signal that ended it
  std::string err;
};

// Runs a shell command with its standard error kept in dir.
inline CommandRun RunCommand(const std::string& command, const std::string& dir) {
  std::string errPath = dir + ".stderr";
  int status = std::system((command + " 2>'" + errPath + "'").c_str());
  CommandRun r{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadText(errPath)};
  std::remove(errPath.c_str());
  return r;
}
