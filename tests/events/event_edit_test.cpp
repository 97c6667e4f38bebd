// The event editor's line operations and the paste of a whole event.
#include "events/event_edit.h"

#include <gtest/gtest.h>

#include <cstring>

#include "scenario/tables.h"

namespace {

// Line n of the event holds a ShowText whose op2 is n, so moves are visible.
void Number(Event& e) {
  for (int n = 1; n < kEventLineCount; ++n) {
    e.lines[n] = EventLine{};
    e.lines[n].kind = LineKind::ShowText;
    e.lines[n].op2 = static_cast<uint32_t>(n);
  }
}

class EventEditTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearScenarioTables(); }
};

TEST_F(EventEditTest, DeleteMovesLinesUpAndKeepsJumpTargets) {
  Event& e = Events[4];
  Number(e);
  e.lines[9] = EventLine{};
  e.lines[9].kind = LineKind::Branch;
  e.lines[9].op4 = 7;  // jumps to line 7
  ASSERT_EQ(DeleteEventLine(e, 5), 1);
  EXPECT_EQ(e.lines[4].op2, 4u);
  EXPECT_EQ(e.lines[5].op2, 6u);
  EXPECT_EQ(e.lines[8].kind, LineKind::Branch);
  EXPECT_EQ(e.lines[8].op4, 7u);  // still line 7
  EXPECT_EQ(e.lines[248].op2, 249u);
  EXPECT_EQ(e.lines[249].kind, 0u);
  // The last line: only it is emptied.
  ASSERT_EQ(DeleteEventLine(e, 248), 1);
  EXPECT_EQ(e.lines[247].op2, 248u);
  EXPECT_EQ(e.lines[248].kind, 0u);
}

TEST_F(EventEditTest, InsertMovesLinesDownAndLosesTheLastOne) {
  Event& e = Events[4];
  Number(e);
  ASSERT_EQ(InsertEventLine(e, 3), 1);
  EXPECT_EQ(e.lines[2].op2, 2u);
  EXPECT_EQ(e.lines[3].kind, 0u);
  EXPECT_EQ(e.lines[4].op2, 3u);
  EXPECT_EQ(e.lines[249].op2, 248u);  // the old 249 is gone
  Number(e);
  ASSERT_EQ(InsertEventLine(e, 249), 1);  // at 249 it only clears it
  EXPECT_EQ(e.lines[248].op2, 248u);
  EXPECT_EQ(e.lines[249].kind, 0u);
  EXPECT_EQ(e.lines[249].op2, 0u);
}

TEST_F(EventEditTest, LineOperationsLeaveTheTriggerLineAndIgnoreRowsOutsideTheScript) {
  Event& e = Events[4];
  Number(e);
  e.lines[0].kind = TriggerMonthStart;
  Event before = e;
  EventLine copied = e.lines[7];
  for (uint32_t row : {0u, 250u, 0xFFFFu}) {
    EXPECT_EQ(DeleteEventLine(e, row), 0);
    EXPECT_EQ(InsertEventLine(e, row), 0);
    EXPECT_EQ(PasteEventLine(e, row, copied), 0);
  }
  EXPECT_EQ(std::memcmp(&before, &e, sizeof e), 0);
  ASSERT_EQ(PasteEventLine(e, 1, copied), 1);
  EXPECT_EQ(e.lines[1].op2, 7u);
}

TEST_F(EventEditTest, PastingAnEventCopiesNameTriggerAndEveryLine) {
  BuildDefaultEvents();
  ASSERT_EQ(PasteEvent(1, 50), 1);
  EXPECT_STREQ(Events[50].name, Events[1].name);
  EXPECT_EQ(Events[50].lines[0].kind, static_cast<uint32_t>(TriggerMonthStart));
  EXPECT_EQ(std::memcmp(&Events[50], &Events[1], sizeof(Event)), 0);
  EXPECT_EQ(PasteEvent(1, 200), 0);
  EXPECT_EQ(PasteEvent(200, 1), 0);
  EXPECT_EQ(PasteEvent(2, 2), 1);
}

}  // namespace
