// The message window: wrapping, the escapes and their range checks, and the
// pixels ShowMessage draws.
#include "gfx/message_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game_screen_fixture.h"
#include "scenario/tables.h"

namespace {

using widgettest::GameScreen;

struct Placed {
  std::string bytes;
  int x, y;
  bool operator==(const Placed& o) const { return bytes == o.bytes && x == o.x && y == o.y; }
};

void Collect(const MessageGlyph& g, void* context) {
  static_cast<std::vector<Placed>*>(context)->push_back({g.bytes, g.x, g.y});
}

// The layout of text held in a buffer of exactly its size, so that a read past
// its NUL is caught by the address sanitiser.
std::vector<Placed> Layout(const std::string& text) {
  std::vector<char> exact(text.begin(), text.end());
  exact.push_back('\0');
  std::vector<Placed> out;
  LayoutMessage(exact.data(), Collect, &out);
  return out;
}

std::string Joined(const std::vector<Placed>& glyphs) {
  std::string s;
  for (const Placed& g : glyphs) s += g.bytes;
  return s;
}

class MessageEscapes : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearScenarioTables();
    std::memset(EventVariable, 0, sizeof EventVariable);
    std::memset(GameVariable, 0, sizeof GameVariable);
    std::memset(ScenarioVariable, 0, sizeof ScenarioVariable);
    std::memset(ResourceVariable, 0, sizeof ResourceVariable);
    std::strcpy(Characters[0].name, "武将");
    std::strcpy(Characters[5].name, "Kai");
    std::strcpy(Countries[3].name, "Nara");
    std::strcpy(Countries[99].name, "End");
    EventVariable[0] = 5;  // "ve1"
    EventVariable[1] = 7;  // "ve2"
    GameVariable[5] = 3;
    GameVariable[10] = 1234;
    GameVariable[11] = 0xFFFFFFFFu;
    GameVariable[999] = 5000;  // too large for a country or character id
    ResourceVariable[42] = 99;
    ScenarioVariable[7] = 12;
  }
};

TEST_F(MessageEscapes, LineBreakAndWrapping) {
  EXPECT_EQ(Layout("AB#rCD"), (std::vector<Placed>{{"A", 0, 0}, {"B", 14, 0}, {"C", 0, 28}, {"D", 14, 28}}));

  // 56 one-byte characters fill a line; the 57th starts the next one.
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += static_cast<char>('0' + i % 10);
  auto g = Layout(sixty);
  ASSERT_EQ(g.size(), 60u);
  EXPECT_EQ(g[55], (Placed{"5", 55 * 14, 0}));
  EXPECT_EQ(g[56], (Placed{"6", 0, 28}));
  EXPECT_EQ(g[59], (Placed{"9", 42, 28}));

  // 28 two-byte characters fill a line.
  std::string kana;
  for (int i = 0; i < 29; ++i) kana += "あ";
  g = Layout(kana);
  ASSERT_EQ(g.size(), 29u);
  EXPECT_EQ(g[27].x, 27 * 28);
  EXPECT_EQ(g[27].y, 0);
  EXPECT_EQ(g[28].x, 0);
  EXPECT_EQ(g[28].y, 28);

  // A two-byte character that no longer fits after 55 one-byte ones wraps whole.
  g = Layout(std::string(55, 'a') + "あ");
  EXPECT_EQ(g.back(), (Placed{"あ", 0, 28}));
}

TEST_F(MessageEscapes, NamesAndValues) {
  struct Case {
    const char* text;
    const char* drawn;
  } cases[] = {
      {"#nc000", "武将"},   {"<#nc005>", "<Kai>"}, {"#nl003", "Nara"},   {"#nl099", "End"},    {"#ncve1", "Kai"},
      {"#nlvg005", "Nara"}, {"#nlvr042", "End"},   {"#vg010", "1234"},   {"#ve2", "7"},        {"#vr042", "99"},
      {"#vs007", "12"},     {"#vg011", "-1"},      {"#ve1#ve2", "57"},   {"#r", ""},           {"100%#", "100%#"},
      {"#x#", "#x#"},       {"#nx001", "#nx001"},  {"#nc01a", "#nc01a"}, {"#vq123", "#vq123"}, {"#vg01", "#vg01"},
      {"#nc0", "#nc0"},     {"#ncv", "#ncv"},      {"#ncvg", "#ncvg"},   {"#v", "#v"},
  };
  for (const Case& c : cases) EXPECT_EQ(Joined(Layout(c.text)), c.drawn) << c.text;
}

TEST_F(MessageEscapes, IdsOutsideTheirTablesInsertNothing) {
  struct Case {
    const char* text;
    const char* drawn;
  } cases[] = {
      {"a#nl100b", "ab"},    // country 100
      {"a#nlvg010b", "ab"},  // country 1234 from a variable
      {"a#ncvg999b", "ab"},  // character 5000
      {"a#ve5b", "ab"},      // event variable 5 of 3
      {"a#ve0b", "ab"},      // event variables count from 1
      {"a#ncve9b", "ab"},    // event variable 9 as an id
      {"a#vr100b", "ab"},    // resource variable 100
      {"a#vs100b", "ab"},    // scenario variable 100
      {"a#vg999b", "a5000b"},
  };
  for (const Case& c : cases) EXPECT_EQ(Joined(Layout(c.text)), c.drawn) << c.text;
}

TEST_F(MessageEscapes, LoneLeadBytesEndTheirText) {
  // At the end of the message: drawn nothing, nothing read past the NUL.
  EXPECT_EQ(Joined(Layout("AB\x82")), "AB");
  // At the end of an inserted name (renamed by an event): the name ends, the message goes on.
  std::strcpy(Characters[7].name, "Ta\x82");
  EXPECT_EQ(Joined(Layout("[#nc007]")), "[Ta]");
  // A name that fills its whole field without a NUL stops at the field's end.
  std::memset(Characters[8].name, 'x', sizeof Characters[8].name);
  Characters[8].namePad[0] = 'Y';
  EXPECT_EQ(Joined(Layout("#nc008")), std::string(50, 'x'));
  // Bytes 0x80 and 0xFD..0xFF start two-byte characters in the message window.
  auto g = Layout(
      "\x80"
      "A\xFF"
      "B");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[1].x, 28);
}

TEST_F(MessageEscapes, InsertedTextsWrapLikeTheMessage) {
  std::strcpy(Countries[3].name, "NaraNara");
  auto g = Layout(std::string(52, '.') + "#nl003");
  ASSERT_EQ(g.size(), 60u);
  EXPECT_EQ(g[55], (Placed{"a", 55 * 14, 0}));
  EXPECT_EQ(g[56], (Placed{"N", 0, 28}));
}

// ---- pixels

class MessagePixels : public GameScreen {
 protected:
  void SetUp() override {
    GameScreen::SetUp();
    ClearScenarioTables();
    std::memset(EventVariable, 0, sizeof EventVariable);
    std::memset(GameVariable, 0, sizeof GameVariable);
  }
  // The message window's pixels after ShowMessage(text).
  std::vector<uint8_t> Window(const char* text) {
    ShowMessage(text, 0);
    std::vector<uint8_t> out;
    for (int y = 515; y <= 599; ++y) {
      const uint8_t* p = PixelAt(&BackSurface, 5, y);
      out.insert(out.end(), p, p + 790 * 3);
    }
    return out;
  }
  // Pixels of a line (28 rows from the window's top + offset) between x1 and x2.
  int WhiteIn(int x1, int x2, int line) const { return Count(x1, 515 + 28 * line, x2, 542 + 28 * line, 0xFFFFFF); }
};

TEST_F(MessagePixels, TwoLinesAndTheWrapDrawWhereTheLayoutSays) {
  ShowMessage("AB#rCD", 1);
  EXPECT_GT(WhiteIn(5, 32, 0), 20);
  EXPECT_GT(WhiteIn(5, 32, 1), 20);
  EXPECT_EQ(WhiteIn(33, 794, 0), 0);  // nothing of CD after AB
  EXPECT_EQ(WhiteIn(33, 794, 1), 0);
  // The second line shows CD exactly as a message "CD" shows it on the first.
  std::vector<uint8_t> two = Window("AB#rCD");
  std::vector<uint8_t> cd = Window("CD");
  const size_t row = 790 * 3;
  for (int y = 0; y < 28; ++y)
    EXPECT_EQ(std::memcmp(two.data() + (28 + y) * row, cd.data() + y * row, 28 * 3), 0) << "row " << y;
  // The present covers the window.
  ASSERT_FALSE(backend->presents.empty());
  EXPECT_EQ(backend->presents.back().x1, 5);
  EXPECT_EQ(backend->presents.back().y1, 515);
  EXPECT_EQ(backend->presents.back().x2, 794);
  EXPECT_EQ(backend->presents.back().y2, 599);

  // 60 characters: the last four start the second line.
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += static_cast<char>('0' + i % 10);
  std::vector<uint8_t> wrapped = Window(sixty.c_str());
  std::vector<uint8_t> tail = Window("6789");
  for (int y = 0; y < 28; ++y)
    EXPECT_EQ(std::memcmp(wrapped.data() + (28 + y) * row, tail.data() + y * row, 56 * 3), 0) << "row " << y;
  ShowMessage(sixty.c_str(), 0);
  EXPECT_GT(WhiteIn(5 + 55 * 14, 5 + 56 * 14 - 1, 0), 0);  // the 56th is still on the first line
}

TEST_F(MessagePixels, EscapesDrawTheirTexts) {
  std::strcpy(Characters[0].name, "武将");
  GameVariable[10] = 1234;
  EventVariable[1] = 7;
  EXPECT_EQ(Window("#nc000"), Window("武将"));
  EXPECT_EQ(Window("#vg010"), Window("1234"));
  EXPECT_EQ(Window("#ve2"), Window("7"));
  // Each message starts over the skin: nothing of the previous one stays.
  Window("長い文章です長い文章です");
  EXPECT_EQ(Window(""), Window("#nl100"));
  EXPECT_EQ(Count(5, 515, 794, 599, widgettest::kFrame), 790 * 85);
  // The shadow: black pixels below and right of the white ones.
  ShowMessage("W", 0);
  EXPECT_GT(Count(5, 515, 30, 545, 0x000000), 0);
}

}  // namespace
