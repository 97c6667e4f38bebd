// hmdtool's scenario commands, run as the program: output, exit codes, and that a refused command writes nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "fixture.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"
#include "test_support.h"

namespace {

// What the tool prints is UTF-8, whatever the program's texts are inside.
std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

const std::string kTool = HARMODAN_HMDTOOL;

// code is the exit status of the shell that runs the tool, or -1 when that shell did not exit
// normally.
struct ToolRun {
  int code;
  std::string out, err;
};

std::string Slurp(const std::string& path) {
  std::vector<uint8_t> b = ReadBytes(path);
  return std::string(b.begin(), b.end());
}

// The command goes through the shell, so callers put single quotes around the paths in args. dir
// must end with a slash, because file names are joined straight to it. Both captured streams are
// read before their files are removed.
ToolRun Tool(const std::string& args, const std::string& dir) {
  std::string cmd = "'" + kTool + "' " + args + " >'" + dir + "out.txt' 2>'" + dir + "err.txt'";
  int status = std::system(cmd.c_str());
  ToolRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(dir + "out.txt"), Slurp(dir + "err.txt")};
  std::remove((dir + "out.txt").c_str());
  std::remove((dir + "err.txt").c_str());
  return r;
}

std::vector<uint8_t> ScenarioFile() {
  ResetScenario();
  std::strcpy(Settings.title, "合戦");
  // The x values are 0, 10, 20, 30 and 40, and info is expected to count 5, so x = 0 counts as a
  // country in use.
  for (int i = 0; i < 5; ++i) Countries[i].x = 10 * i;
  std::strcpy(Characters[1].name, "一");
  std::strcpy(Characters[2].name, "二");
  // Only this event is set here; the others in the expected count of 4 come from ResetScenario.
  Events[9].lines[0].kind = TriggerTitle;
  ScenarioBytes b = WriteScenarioBytes(nullptr);
  return std::vector<uint8_t>(b.data.get(), b.data.get() + b.size);
}

class HmdtoolTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running. The folder carries the test's name,
  // so tests do not meet each other's files.
  void SetUp() override {
    ASSERT_TRUE(Exists(kTool)) << kTool;
    dir = FreshFolder(std::string("hmdtool-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  std::string dir;
};

TEST_F(HmdtoolTest, InfoPrintsVersionTitleAndCounts) {
  WriteBytes(dir + "a.hmd", ScenarioFile());
  ToolRun r = Tool("info '" + dir + "a.hmd'", dir);
  EXPECT_EQ(r.code, 0) << r.err;
  // Characters: the two named here (the new scenario names none).
  EXPECT_EQ(r.out, Utf8(u8"version: 33\ntitle: 合戦\ncountries: 5\ncharacters: 2\nevents: 4\n"));
  ToolRun help = Tool("info --help", dir);
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("usage: hmdtool info FILE"), std::string::npos);
  EXPECT_EQ(Tool("info", dir).code, 2) << "a usage error";
  EXPECT_EQ(Tool("info '" + dir + "missing.hmd'", dir).code, 2);
  EXPECT_EQ(Tool("no-such-command", dir).code, 2);
}

// True when every byte sequence of s is well-formed UTF-8 (no Shift-JIS bytes).
bool IsUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// The help of every command (as the overview lists them) is UTF-8, as the
// terminal shows it, Japanese names included.
TEST_F(HmdtoolTest, EveryCommandsHelpIsUtf8) {
  ToolRun overview = Tool("--help", dir);
  ASSERT_EQ(overview.code, 0);
  int commands = 0;
  size_t at = 0;
  while ((at = overview.out.find("\n  ", at)) != std::string::npos) {
    at += 3;
    std::string name = overview.out.substr(at, overview.out.find(' ', at) - at);
    ToolRun help = Tool(name + " --help", dir);
    EXPECT_EQ(help.code, 0) << name;
    EXPECT_TRUE(IsUtf8(help.out)) << name;
    ++commands;
  }
  EXPECT_GE(commands, 10);
  EXPECT_NE(Tool("encrypt --help", dir).out.find(Utf8(u8"NAME_暗号化.hmd")), std::string::npos);
}

TEST_F(HmdtoolTest, UpgradeWritesVersion33AndDigestHashesThoseBytes) {
  // A version 12 file: raw events, names, no maxima.
  ByteBuilder f;
  f.U8(12).Repeat(0, 72 * 0);
  // One character takes 50 + 2 + 6 * 4 = 76 bytes, the size from version 7 on.
  for (int i = 0; i < 1000; ++i) f.Field(i == 3 ? "三" : "", 50).U8(0).U8(0).U32(i).U32(0).U32(0).U32(0).U32(0).U32(0);
  // A country takes 52 + 36 + 4 + 44 = 136 bytes, the size up to version 15. The number at offset
  // 88 is x: 5 for the first three, 0xFFFF for the rest.
  for (int i = 0; i < 100; ++i) f.Field("", 52).Repeat(0, 36).U32(i < 3 ? 5 : 0xFFFF).Repeat(0, 44);
  // 32 bytes of settings, as versions 11 to 13 have, 1200 of music and 120 of formulas.
  f.Repeat(0, 32 + 1200 + 120);
  // A raw event is 52 + 100 * 244 = 24452 bytes, each line being 11 numbers of 4 bytes and 200
  // bytes of text. The one filled line gives the version 12 fix-up something to change.
  for (int e = 0; e < 100; ++e) {
    f.Field(e == 0 ? "E" : "", 52);
    for (int l = 0; l < 100; ++l) {
      if (e == 0 && l == 1)
        f.U32(5).U32(0).U32(5).U32(1).U32(2).Repeat(0, 24).Field("x", 200);
      else
        f.Repeat(0, 244);
    }
  }
  // The 23 names of 20 bytes end the file, since maxima begin with version 13 and cpu with 15.
  for (int i = 0; i < 23; ++i) f.Field("N", 20);
  WriteBytes(dir + "old.hmd", f.b);

  ToolRun up = Tool("upgrade '" + dir + "old.hmd' '" + dir + "new.hmd'", dir);
  ASSERT_EQ(up.code, 0) << up.err;
  std::vector<uint8_t> upgraded = ReadBytes(dir + "new.hmd");
  ASSERT_FALSE(upgraded.empty());
  EXPECT_EQ(upgraded[0], 33);
  // The same bytes as reading and writing in this process.
  ASSERT_EQ(ReadScenarioBytes(f.b.data(), f.Size(), false, nullptr), kReadOk);
  EXPECT_EQ(Events[0].lines[1].op2, 1u);  // the line fix-up of version 12
  ScenarioBytes expect = WriteScenarioBytes(nullptr);
  // The size has to be settled first: memcmp reads expect.size bytes from both buffers.
  ASSERT_EQ(upgraded.size(), expect.size);
  EXPECT_EQ(std::memcmp(upgraded.data(), expect.data.get(), expect.size), 0);

  ToolRun digest = Tool("digest '" + dir + "old.hmd'", dir);
  ASSERT_EQ(digest.code, 0) << digest.err;
  // sha256sum prints 64 hex digits before the file name, so the start of its line is an
  // independent value for the digest.
  FILE* p = ::popen(("sha256sum '" + dir + "new.hmd'").c_str(), "r");
  char line[200] = {};
  ASSERT_NE(std::fgets(line, sizeof line, p), nullptr);
  ::pclose(p);
  EXPECT_EQ(digest.out, std::string(line, 64) + "\n");
  // An old file and its upgrade share one digest, because it is taken over the version 33 bytes
  // and not over the file as it lies on disk.
  EXPECT_EQ(Tool("digest '" + dir + "new.hmd'", dir).out, digest.out);
}

TEST_F(HmdtoolTest, EncryptIsRepeatableWithASeedAndRefusedForEditing) {
  std::vector<uint8_t> plain = ScenarioFile();
  WriteBytes(dir + "g.hmd", plain);
  ToolRun a = Tool("encrypt '" + dir + "g.hmd' --seed 42", dir);
  ASSERT_EQ(a.code, 0) << a.err;
  std::string enc = dir + reinterpret_cast<const char*>(u8"g_暗号化.hmd");
  EXPECT_EQ(a.out, enc + "\n");
  std::vector<uint8_t> first = ReadBytes(enc);
  EXPECT_EQ(first.size(), plain.size() + 9);
  ASSERT_EQ(Tool("encrypt --seed 42 '" + dir + "g.hmd'", dir).code, 0);
  EXPECT_EQ(ReadBytes(enc), first);
  ASSERT_EQ(Tool("encrypt '" + dir + "g.hmd' --seed 43", dir).code, 0);
  EXPECT_NE(ReadBytes(enc), first);
  EXPECT_EQ(Tool("encrypt '" + dir + "g.hmd' --seed", dir).code, 2);

  // Play accepts it and sees the same tables; the editor's commands refuse it and write nothing.
  EXPECT_EQ(Tool("digest '" + enc + "'", dir).out, Tool("digest '" + dir + "g.hmd'", dir).out);
  ToolRun info = Tool("info '" + enc + "'", dir);
  EXPECT_EQ(info.code, 0);
  EXPECT_EQ(info.out.substr(0, 24), "version: 255 (encrypted)");
  ToolRun refused = Tool("upgrade '" + enc + "' '" + dir + "out.hmd'", dir);
  EXPECT_EQ(refused.code, 2);
  EXPECT_NE(refused.err.find(Utf8(u8"暗号化されたシナリオファイルは編集できません")), std::string::npos) << refused.err;
  EXPECT_FALSE(Exists(dir + "out.hmd"));
  EXPECT_EQ(Tool("readme '" + enc + "'", dir).code, 2);
  EXPECT_EQ(Tool("encrypt '" + enc + "'", dir).code, 2);
  EXPECT_FALSE(Exists(dir + reinterpret_cast<const char*>(u8"g_暗号化_ReadMe.txt")));
}

TEST_F(HmdtoolTest, UnreadableMarksAreRefusedWithTheMessage) {
  // 0 and 34 lie just outside the versions 1 to 33 that a plain file may carry.
  for (uint8_t mark : {0, 34}) {
    std::vector<uint8_t> bad(3000, 1);
    bad[0] = mark;
    WriteBytes(dir + "bad.hmd", bad);
    ToolRun r = Tool("upgrade '" + dir + "bad.hmd' '" + dir + "out.hmd'", dir);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(Utf8(u8"このシナリオファイルは読み込めません")), std::string::npos) << r.err;
    EXPECT_FALSE(Exists(dir + "out.hmd"));
    EXPECT_EQ(Tool("digest '" + dir + "bad.hmd'", dir).code, 2);
  }
}

TEST_F(HmdtoolTest, ReadmePrintsItsPath) {
  WriteBytes(dir + "Story.hmd", ScenarioFile());
  ToolRun r = Tool("readme '" + dir + "Story.hmd'", dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, dir + "Story_ReadMe.txt\n");
  std::string text = Slurp(dir + "Story_ReadMe.txt");
  EXPECT_EQ(text.substr(0, std::strlen("【タイトル】合戦\r\n")), "【タイトル】合戦\r\n");
}

}  // namespace
