// The editor on a new scenario in a fresh folder, on the headless backend,
// for the resource and music screens' tests: pressing buttons, typing, list
// clicks, the window's pixels and the files of a folder.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "editor/editor_frame.h"
#include "editor/editor_menu_screen.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "shell/app.h"

namespace resourcetest {

inline std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline bool Exists(const std::string& path) { return std::ifstream(path).good(); }

// The names in a folder, sorted, hidden ones included.
inline std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(folder.c_str())) {
    while (dirent* e = ::readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A lowered file-size limit for one scope: writes past it fail as on a full disk.
struct FileSizeLimit {
  rlimit saved{};
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit low = saved;
    low.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &low);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved); }
};

class EditorFixture : public ::testing::Test {
 protected:
  // A new scenario in HARMODAN_TEST_OUTPUT/<name>/scenario/, the editor menu
  // on screen; pictures and music to import go to <name>/source/.
  void OpenEditor(const std::string& name) {
    hl = &UseHeadlessPlatform();
    Initialise();
    root = std::string(HARMODAN_TEST_OUTPUT) + "/" + name + "/";
    ASSERT_EQ(std::system(("rm -rf '" + root + "' && mkdir -p '" + root + "scenario' '" + root + "source'").c_str()),
              0);
    source = root + "source/";
    hl->fileDialogAnswers.push_back(root + "scenario/test.hmd");
    ASSERT_EQ(CreateScenario(), 1);
    resources = root + "scenario/Edit/Resource/";
    EnterEditor();
    RunMainLoop(2);
  }
  void TearDown() override { Shutdown(); }
  void Press(uint32_t id, int passes = 2) {
    ASSERT_TRUE(hl->ClickControl(0x3000 | id)) << std::hex << id;
    RunMainLoop(passes);
  }
  void Type(uint32_t id, const std::string& text) {
    ASSERT_TRUE(hl->TypeInto(0x2000 | id, text)) << std::hex << id;
    RunMainLoop(1);
  }
  void ClickRow(int row) {
    ASSERT_TRUE(hl->ClickListRow(row));
    RunMainLoop(1);
  }
  std::string Field(uint32_t id) {
    HeadlessControl* c = hl->FindControl(0x2000 | id);
    return c != nullptr ? c->text : "(none)";
  }
  std::string Cell(int row, int column) {
    for (auto& [h, c] : hl->controls) {
      if (c.kind == ControlKind::ListView) return c.cells.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
    }
    return "(no list)";
  }
  size_t ListRows() {
    for (auto& [h, c] : hl->controls) {
      if (c.kind == ControlKind::ListView) return c.cells.size();
    }
    return 0;
  }
  // The colour shown in the window at a point of the screen.
  uint32_t Shown(int x, int y) {
    size_t stride = static_cast<size_t>(((800 * 24 + 31) / 32) * 4);
    const uint8_t* p = hl->shownPixels.data() + static_cast<size_t>(599 - y) * stride + static_cast<size_t>(x) * 3;
    return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
  }
  // The file dialog's next answer: a file of the source folder.
  void Choose(const std::string& name) { hl->fileDialogAnswers.push_back(source + name); }

  HeadlessBackend* hl = nullptr;
  std::string root, source, resources;
};

}  // namespace resourcetest
