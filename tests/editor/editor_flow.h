// The fixture of the editor's flow tests: a new scenario in a folder of its
// own, the editor mode entered, and the user's presses, typing and reading of
// fields through the headless backend.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "editor/editor_frame.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "shell/app.h"

class EditorFlowTest : public ::testing::Test {
 protected:
  // Creates `scenario` in a fresh test-output folder `name` and enters the editor.
  void OpenNewScenario(const std::string& name, const std::string& scenario) {
    hl = &UseHeadlessPlatform();
    Initialise();
    folder = std::string(HARMODAN_TEST_OUTPUT) + "/" + name + "/";
    ASSERT_EQ(std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str()), 0);
    hl->fileDialogAnswers.push_back(folder + scenario);
    ASSERT_EQ(CreateScenario(), 1);
    EnterEditor();
    RunMainLoop(2);
  }
  void TearDown() override { Shutdown(); }
  void Press(uint32_t id) {
    ASSERT_TRUE(hl->ClickControl(0x3000 | id)) << std::hex << id;
    RunMainLoop(4);  // a screen left or entered is built, filled and polled
  }
  void ClickRow(int row) {
    ASSERT_TRUE(hl->ClickListRow(row));
    RunMainLoop(1);
  }
  void Type(uint32_t id, const std::string& text) {
    ASSERT_TRUE(hl->TypeInto(0x2000 | id, text)) << std::hex << id;
    RunMainLoop(1);
  }
  // Typing as the input method delivers it (the desktop's UTF-8).
  void TypeUtf8(uint32_t id, const std::u8string& text) {
    ASSERT_TRUE(hl->TypeUtf8Into(0x2000 | id, std::string(text.begin(), text.end()))) << std::hex << id;
    RunMainLoop(1);
  }
  // What the field shows, as the desktop holds it (UTF-8 bytes).
  std::string FieldAsTyped(uint32_t id) {
    char buffer[512];
    size_t n = GetFieldTextAsTyped(id, buffer, sizeof buffer);
    return std::string(buffer, n);
  }
  static std::string Utf8Bytes(const std::u8string& utf8) { return std::string(utf8.begin(), utf8.end()); }
  std::string Field(uint32_t id) {
    HeadlessControl* c = hl->FindControl(0x2000 | id);
    return c != nullptr ? c->text : "<none>";
  }
  HeadlessBackend* hl = nullptr;
  std::string folder;
};
