// Running hmdtool as the program from the tests of its authors' commands, and
// the folders and files those runs use.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "scenario/scenario_format.h"

const std::string kTool = HARMODAN_HMDTOOL;

inline std::string FreshFolder(const std::string& name) {
  std::string dir = std::string(HARMODAN_TEST_OUTPUT) + "/hmdtool/" + name;
  std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
  if (std::system(cmd.c_str()) != 0) std::abort();
  return dir + "/";
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::vector<uint8_t> out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  int c;
  while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  return out;
}

inline std::string ReadText(const std::string& path) {
  std::vector<uint8_t> b = ReadBytes(path);
  return std::string(b.begin(), b.end());
}

inline void WriteBytes(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

inline void WriteText(const std::string& path, const std::string& text) { WriteBytes(path, text.data(), text.size()); }

inline bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The tables in memory written as a version 33 file.
inline void WriteTables(const std::string& path) {
  ScenarioBytes b = WriteScenarioBytes(nullptr);
  WriteBytes(path, b.data.get(), b.size);
}

struct ToolRun {
  int code;
  std::string out, err;
};

// Runs hmdtool with args (already quoted as needed), in dir.
inline ToolRun Tool(const std::string& args, const std::string& dir) {
  std::string cmd = "cd '" + dir + "' && '" + kTool + "' " + args + " >'" + dir + ".out' 2>'" + dir + ".err'";
  int status = std::system(cmd.c_str());
  ToolRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(dir + ".out"), ReadText(dir + ".err")};
  std::remove((dir + ".out").c_str());
  std::remove((dir + ".err").c_str());
  return r;
}
