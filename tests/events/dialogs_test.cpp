// The shared dialogues with the wording of each caller.
#include "events/dialogs.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "game/play_ui.h"
#include "scenario/tables.h"

namespace {

TEST(SharedDialogues, TheTransportNamesSoldiersByTheScenarioForThePlayerAndPlainlyForAnEvent) {
  ResetScenario();
  SetPresentation(nullptr);
  std::snprintf(ScenarioNames[kNameSoldiers], kScenarioNameSize, "%s", "足軽");
  Country from{}, to{};
  from.gold = 10;
  from.soldiers = 5;
  struct Case {
    TransportWording wording;
    const char* soldiers;
  };
  for (const Case& c : {Case{kPlayerTransport, "足軽"}, Case{kEventTransport, "兵士"}}) {
    uint32_t step = kTransportAmounts;
    TransportChoice choice;
    EXPECT_EQ(StepTransportDialogue(&step, from, to, c.wording, &choice), DialogOutcome::kWaiting);
    EXPECT_EQ(step, static_cast<uint32_t>(kTransportAmountsWait));
    EXPECT_STREQ(ChoiceLabel(4), c.soldiers);
    EXPECT_FALSE(ChoiceInUse(2)) << "no food to send: no slider";
    // Without a person the amounts wait for a decision; "戻る" is not pressed by itself.
    EXPECT_EQ(StepTransportDialogue(&step, from, to, c.wording, &choice), DialogOutcome::kWaiting);
    EXPECT_EQ(step, static_cast<uint32_t>(kTransportAmountsWait));
  }
  PlayDecisionPending = false;

  // Nothing to send: straight to the swap question.
  Country empty{};
  uint32_t step = kTransportAmounts;
  TransportChoice choice;
  choice.gold = 3;
  EXPECT_EQ(StepTransportDialogue(&step, empty, to, kEventTransport, &choice), DialogOutcome::kWaiting);
  EXPECT_EQ(step, static_cast<uint32_t>(kTransportSwap));
  EXPECT_EQ(choice.gold, 0u);
  ResetScenario();
}

}  // namespace
