// hmdtool when its outputs cannot be written or its inputs cannot be read:
// the previous output stays, the message names the path and says why, and
// usage errors exit with 2.
#include <gtest/gtest.h>

#include <string>

#include "gfx/picture.h"
#include "gfx/surface.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"
#include "support.h"

namespace {

const std::string kTool = HARMODAN_HMDTOOL;

std::string Quote(const std::string& s) { return "'" + s + "'"; }

TEST(HmdtoolFailures, ExportPictureThatCannotBeWrittenKeepsTheFileThatWasThere) {
  std::string dir = FreshFolder("export-picture");
  Surface s;
  ASSERT_EQ(CreateSurface(&s, 200, 200, 24), 1);
  ASSERT_EQ(SaveSpritePackRaw(&s, (dir + "in.sp").c_str()), 1);
  DestroySurface(&s);
  WriteText(dir + "out.bmp", "an older picture");
  // 120 KB of BMP under a 50 KB file-size limit: the write fails as a write.
  CommandRun r = RunCommand(
      "ulimit -f 50; " + Quote(kTool) + " export-picture " + Quote(dir + "in.sp") + " " + Quote(dir + "out.bmp"), dir);
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("cannot write " + dir + "out.bmp: File too large"), std::string::npos) << r.err;
  EXPECT_EQ(ReadText(dir + "out.bmp"), "an older picture");
  EXPECT_EQ(Listing(dir), "in.sp\nout.bmp\n");
}

TEST(HmdtoolFailures, MessagesNameThePathAndTheReason) {
  std::string dir = FreshFolder("messages");
  ResetScenario();
  ScenarioBytes b = WriteScenarioBytes(nullptr);
  WriteText(dir + "a.hmd", std::string(reinterpret_cast<const char*>(b.data.get()), b.size));
  WriteText(dir + "ro.hmd", "kept");
  ASSERT_EQ(RunCommand("chmod 444 " + Quote(dir + "ro.hmd"), dir).code, 0);
  struct Case {
    std::string args;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {"simulate " + Quote(dir + "missing.hmd") + " --cpu-level 0 --months 0 --save " + Quote(dir + "s"), 2,
       "cannot read " + dir + "missing.hmd: No such file or directory"},
      {"upgrade " + Quote(dir + "a.hmd") + " " + Quote(dir + "ro.hmd"), 1,
       "cannot write " + dir + "ro.hmd: Permission denied"},
      {"info " + Quote(dir), 2, "cannot read " + dir},
      {"", 2, "usage: hmdtool"},
      {"no-such-command", 2, "unknown command"},
      {"info", 2, "usage"},
      {"upgrade " + Quote(dir + "a.hmd"), 2, "usage"},
      {"export-picture x", 2, "usage"},
      {"import-picture x", 2, "usage"},
      {"simulate x", 2, "usage"},
  };
  for (const Case& c : cases) {
    CommandRun r = RunCommand(Quote(kTool) + " " + c.args + " >/dev/null", dir);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
  EXPECT_EQ(ReadText(dir + "ro.hmd"), "kept");
}

}  // namespace
