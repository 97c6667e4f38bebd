// Walks every registered screen table and checks that it is well formed:
// one end record at the end, texts that fit and are whole Shift-JIS, known
// kinds, control ids that fit their slots and do not collide, list columns
// in order after their list view, labels of the three sizes inside the
// client area, and boxes inside it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "gfx/screen.h"
#include "shell/main_menu_screens.h"
#include "shell/screen_directory.h"

namespace {

// Bytes 0xA1 to 0xDF are left out because they are one-byte katakana. The parameter is unsigned so
// that bytes from 0x80 up do not compare as negative where char is signed.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
// This range overlaps ASCII and the lead bytes, so a byte's role is known only by walking the text
// from its start.
bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Checks one table; every problem is one line of the result.
std::string CheckTable(const ScreenTableEntry& entry) {
  std::ostringstream problems;
  // Fields and buttons have separate sets, so a field and a button may share an id, but two of the
  // same group may not.
  std::set<uint32_t> editIds, buttonIds;
  int lists = 0, newsPanels = 0, sidePanels = 0;
  int nextColumn = -1;  // -1: no list view yet
  // entry.count is no valid index and so stands for "no end record found yet".
  size_t endAt = entry.count;
  for (size_t i = 0; i < entry.count; ++i) {
    const ScreenElement& e = entry.elements[i];
    auto at = [&] { return "record " + std::to_string(i) + ": "; };
    // The search is bounded by the array, so a text that fills it completely is reported and not
    // read past its end. Without a length, the record's other checks are skipped.
    const void* nul = std::memchr(e.text, '\0', sizeof e.text);
    if (nul == nullptr) {
      problems << at() << "text without its NUL\n";
      continue;
    }
    size_t length = static_cast<size_t>(static_cast<const char*>(nul) - e.text);
    for (size_t k = 0; k < length; ++k) {
      auto c = static_cast<unsigned char>(e.text[k]);
      if (IsLeadByte(c)) {
        // For the text "\x82" the length is 1, so at k = 0 there is no second byte and the
        // character is reported as cut.
        if (k + 1 >= length || !IsTrailByte(static_cast<unsigned char>(e.text[k + 1])))
          problems << at() << "cut two-byte character\n";
        // Steps over the second byte, which could otherwise be taken for a character or a lead
        // byte of its own.
        ++k;
      } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA1) || c > 0xDF) {
        // With lead bytes already handled, this reports control bytes, 0x7F, 0x80, 0xA0 and 0xFD
        // to 0xFF.
        problems << at() << "byte " << static_cast<int>(c) << " is no character\n";
      }
    }
    // The far edge is x + w itself and must be a valid pixel: x = 700 with w = 200 gives 900, over
    // 799. Zero sizes pass here, so kinds that need a real size test for it themselves.
    bool insideArea = e.x >= 0 && e.y >= 0 && e.w >= 0 && e.h >= 0 && e.x + e.w <= 799 && e.y + e.h <= 599;
    switch (e.kind) {
      case kEnd:
        if (endAt == entry.count) endAt = i;
        break;
      case kLabel: {
        bool sized = (e.a == 6 && e.b == 12) || (e.a == 8 && e.b == 16) || (e.a == 14 && e.b == 28);
        if (!sized) problems << at() << "label font " << e.a << "x" << e.b << "\n";
        if (length == 0) problems << at() << "empty label\n";
        // Width is counted in bytes, so a two-byte character takes two cells of width e.a. The
        // limit is exclusive here: 100 bytes at width 8 from x = 0 end at exactly 800 and pass.
        if (e.x < 0 || e.y < 0 || e.x + static_cast<int>(length) * e.a > 800 || e.y + e.b > 600)
          problems << at() << "label outside the client area\n";
        break;
      }
      case kFrameRect:
      case kFillRect:
        if (!insideArea) problems << at() << "box outside the client area\n";
        break;
      case kEditField:
      case kReadOnlyField:
        if (e.id >= kControlSlots) problems << at() << "field id " << e.id << " has no slot\n";
        if (!editIds.insert(e.id).second) problems << at() << "field id " << e.id << " twice\n";
        if (!insideArea || e.w == 0 || e.h == 0) problems << at() << "field outside the client area\n";
        break;
      case kPushButton:
      case kRadioButton:
        if (e.id >= kControlSlots) problems << at() << "button id " << e.id << " has no slot\n";
        if (!buttonIds.insert(e.id).second) problems << at() << "button id " << e.id << " twice\n";
        if (!insideArea || e.w == 0 || e.h == 0) problems << at() << "button outside the client area\n";
        if (length == 0) problems << at() << "button without a caption\n";
        break;
      case kListView:
        if (++lists > 1) problems << at() << "second list view\n";
        if (!insideArea) problems << at() << "list outside the client area\n";
        // Column ids must now run 0, 1, 2 and so on. The number advances only on a match, so after
        // a gap the same column stays due.
        nextColumn = 0;
        break;
      case kListColumn:
        if (nextColumn < 0)
          problems << at() << "column before its list view\n";
        else if (e.id != static_cast<uint32_t>(nextColumn))
          problems << at() << "column " << e.id << " where " << nextColumn << " was due\n";
        else
          ++nextColumn;
        if (e.w <= 0 || e.h < 0 || e.h > 1000) problems << at() << "column width or rows\n";
        break;
      case kNewsBrowser:
      case kSideBrowser:
        // The conditional yields the chosen counter itself, so the increment counts each panel
        // kind separately and one of each is allowed.
        if (++(e.kind == kNewsBrowser ? newsPanels : sidePanels) > 1) problems << at() << "second panel\n";
        if (e.text[0] != '/') problems << at() << "panel address is not a path on the web server\n";
        // The editor's side panel (670, 50) 140 x 550 runs past the right
        // edge by design; the window cuts it.
        if (e.x < 0 || e.y < 0 || e.x >= 800 || e.y >= 600 || e.w <= 0 || e.h <= 0)
          problems << at() << "panel outside the client area\n";
        break;
      default:
        problems << at() << "unknown kind " << static_cast<int>(e.kind) << "\n";
        break;
    }
    // Records behind the first end record are not examined; the test after the loop reports that
    // they exist.
    if (endAt != entry.count) break;
  }
  // Catches both a missing end record, where endAt is still entry.count, and an early one: an end
  // at index 10 of 12 records is not 11.
  if (endAt != entry.count - 1) problems << "the end record is not the last of " << entry.count << " records\n";
  return problems.str();
}

TEST(ScreenTablesTest, EveryRegisteredTableIsWellFormed) {
  size_t count = 0;
  const ScreenTableEntry* directory = ScreenDirectory(&count);
  ASSERT_GE(count, 3u);
  // The key is the pair, so one screen id may appear several times with different variants.
  std::set<std::pair<uint32_t, uint32_t>> seen;
  for (size_t i = 0; i < count; ++i) {
    const ScreenTableEntry& entry = directory[i];
    EXPECT_TRUE(seen.insert({entry.screenId, entry.variant}).second) << "screen " << entry.screenId << " twice";
    ASSERT_GE(entry.count, 1u);
    EXPECT_EQ(CheckTable(entry), "") << "screen 0x" << std::hex << entry.screenId << " variant " << entry.variant;
    // Compares addresses: the lookup must return this very table, not an equal one. An entry for
    // any variant is looked up with 0 as a sample.
    EXPECT_EQ(FindScreenTable(entry.screenId, entry.variant == kAnyVariant ? 0 : entry.variant), entry.elements);
  }
}

// Shows that CheckTable does report faults, since an empty result in the test above would
// otherwise prove little.
TEST(ScreenTablesTest, TheCheckFindsBrokenTables) {
  // clang-format off
  constexpr ScreenElement kBroken[] = {
    {"ok", kLabel, 0, 10, 10, 0, 0, 7, 14, 0xFFFFFF},                // odd font size
    {"ボタン", kPushButton, 3, 10, 40, 80, 20, 0, 0, 0},
    {"again", kPushButton, 3, 10, 70, 80, 20, 0, 0, 0},              // same slot
    {"big", kEditField, 256, 10, 100, 80, 20, 0, 0, 0},              // no slot
    {"col", kListColumn, 0, 0, 0, 40, 10, 0, 0, 0},                  // before the list
    {"", kListView, 0, 10, 200, 300, 100, 0, 0, 0},
    {"col", kListColumn, 1, 0, 0, 40, 10, 0, 0, 0},                  // column 0 missing
    {"", kFrameRect, 0, 700, 500, 200, 50, 0, 0, 0xFFFFFF},          // outside
    {"\x82", kLabel, 0, 10, 300, 0, 0, 6, 12, 0xFFFFFF},             // cut character
    {"", 0x42, 0, 0, 0, 0, 0, 0, 0, 0},                              // unknown kind
    {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
    {"after", kLabel, 0, 10, 10, 0, 0, 6, 12, 0xFFFFFF},             // past the end
  };
  // clang-format on
  std::string problems = CheckTable({0x1234, kAnyVariant, kBroken, std::size(kBroken)});
  // Each fragment is searched for on its own, so the order of the lines and further problems in
  // the result do not matter.
  for (const char* expected : {"record 0: label font 7x14", "record 2: button id 3 twice", "record 3: field id 256",
                               "record 4: column before", "record 6: column 1 where 0", "record 7: box outside",
                               "record 8: cut two-byte", "record 9: unknown kind", "the end record is not the last"})
    EXPECT_NE(problems.find(expected), std::string::npos) << expected << "\n" << problems;
}

TEST(ScreenTablesTest, MainMenuAndNewsPanelHaveTheirRecordCounts) {
  // The count includes the end record. The fixed indexes below depend on the record order, so
  // inserting a record means updating them too.
  EXPECT_EQ(std::size(kMainMenuScreen), 38u);
  EXPECT_EQ(std::size(kNewsBrowserScreen), 2u);
  EXPECT_STREQ(kMainMenuScreen[0].text, "メインメニュー");
  EXPECT_STREQ(kMainMenuScreen[29].text, "Loading...");
  EXPECT_EQ(kMainMenuScreen[35].id, kMenuExit);
  EXPECT_STREQ(kNewsBrowserScreen[0].text, kNewsPagePath);
  EXPECT_EQ(FindScreenTable(kScreenMainMenu, 0), kMainMenuScreen);
  EXPECT_EQ(FindScreenTable(kScreenNewsBrowser, 3), kNewsBrowserScreen);
  EXPECT_EQ(FindScreenTable(kScreenBlank, 0)[0].kind, kEnd);
}

}  // namespace
