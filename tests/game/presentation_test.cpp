// The headless presentation answers by what a panel asks, never by its labels.
#include "base/presentation.h"

#include <gtest/gtest.h>

#include "game/game_screen.h"
#include "game/play_ui.h"

namespace {

TEST(HeadlessPresentation, AnswersAnAcknowledgementAndWaitsForADecisionWhateverItsLabels) {
  SetPresentation(nullptr);
  ASSERT_FALSE(PlayUiAttached());
  PlayDecisionPending = false;

  UiShowConfirm();
  EXPECT_EQ(UiPollChoice(), 0);
  EXPECT_FALSE(PlayDecisionPending);
  EXPECT_STREQ(ChoiceLabel(0), "確認");

  // An event's choice whose first answer an author called "確認" is still a decision.
  UiClearChoices();
  UiButton(0, "確認");
  UiButton(1, "やめる");
  EXPECT_EQ(UiPollChoice(true, false), -1);  // a poll that only looks records nothing
  EXPECT_FALSE(PlayDecisionPending);
  EXPECT_EQ(UiPollChoice(), -1);
  EXPECT_TRUE(PlayDecisionPending);
  EXPECT_TRUE(ChoiceInUse(1));
  EXPECT_FALSE(ChoiceInUse(2));
  EXPECT_FALSE(ChoiceInUse(8));
  PlayDecisionPending = false;
}

TEST(HeadlessPresentation, AScopeWithoutADisplayGivesBackTheScreenItFound) {
  SetPresentation(&TheGameScreen());
  {
    HeadlessScope noDisplay;
    EXPECT_FALSE(PlayUiAttached());
  }
  EXPECT_TRUE(PlayUiAttached());
  SetPresentation(nullptr);
  EXPECT_FALSE(PlayUiAttached());
}

}  // namespace
