// The play screen's choice hooks draw the cells a mode has just set, before the
// mouse comes near them.
#include <gtest/gtest.h>

#include "game/game_screen.h"
#include "game/play_ui.h"
#include "gfx/choice_panel.h"
#include "map_fixture.h"

namespace {

using namespace maptest;

class PlayScreenChoices : public MapScreen {
 protected:
  void SetUp() override {
    MapScreen::SetUp();
    FillRect(&SkinSurface, 0, 600, 140, 50, 0x203080);    // button, not selected
    FillRect(&SkinSurface, 280, 600, 280, 50, 0x505050);  // slider
    SetPresentation(&TheGameScreen());
  }
  void TearDown() override {
    SetPresentation(nullptr);
    MapScreen::TearDown();
  }
};

TEST_F(PlayScreenChoices, NewCellsAppearAtOnce) {
  UiClearChoices();
  UiButton(0, "初めから");
  UiButton(7, "タイトル");
  UiSlider(4, "兵士", 10, 0, 100, 10);
  int presents = backend->presentCount;
  UiDrawChoices();
  EXPECT_EQ(ScreenAt(520, 310), 0x203080u);  // cell 0
  EXPECT_EQ(ScreenAt(660, 460), 0x203080u);  // cell 7
  EXPECT_EQ(ScreenAt(520, 406), 0x505050u);  // the slider's row
  EXPECT_EQ(ScreenAt(520, 360), kFrame);     // cell 2 stays empty
  EXPECT_GT(backend->presentCount, presents);
}

}  // namespace
