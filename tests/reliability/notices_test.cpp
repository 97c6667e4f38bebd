// A picture of the scenario that is there but cannot be read is said once on
// screen, in a message box of the desktop program's main loop.
#include <gtest/gtest.h>

#include <string>

#include "base/app_state.h"
#include "game/map_view.h"
#include "platform/headless/headless.h"
#include "shell/app.h"
#include "support.h"

namespace {

TEST(Notices, AMapPictureThatCannotBeReadIsSaidOnce) {
  HeadlessBackend* hl = &UseHeadlessPlatform();
  Initialise();
  std::string dir = FreshFolder("notices");
  ASSERT_EQ(std::system(("mkdir -p '" + dir + "Edit/Resource'").c_str()), 0);
  WriteText(dir + "Edit/Resource/map.SP", "SP\x01 not a picture");  // found in any letter case
  std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", dir.c_str());
  ShowUserNotices = true;
  hl->messageBoxes.clear();
  for (int i = 0; i < 3; ++i) {
    RebuildMap();
    RunMainLoop(1);
  }
  ShowUserNotices = false;
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Error");
  EXPECT_EQ(hl->messageBoxes[0].text, "マップ画像(Map.sp)を読み込めません");
  Shutdown();
}

}  // namespace
