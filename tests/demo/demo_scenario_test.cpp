// The demo scenario written by the generator at build time: it opens as a
// game does, its map forms a playable continent, and its pictures load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"

namespace {

// The tests open one generated scenario and then read the global tables it fills, such as
// Countries, Characters and Events. The fixture opens it again before each test, so a test that
// overwrites a table does not affect the next. Route checks treat the placed countries as a
// directed graph and search it from the first one in both directions. Picture checks follow face
// and icon ids from the tables to files in the resource folder and inspect the decoded pixels.
const std::string kFolder = HARMODAN_DEMO_SCENARIO;

class DemoScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessPlatform();
    // A fatal failure here makes the framework skip the test body, so no test reads tables from a
    // scenario that did not open.
    ASSERT_EQ(OpenScenarioPath((kFolder + "/demo.hmd").c_str(), 1), 1);
  }
  // The format must take exactly one int: "Face%04d.sp" with id 7 gives Face0007.sp.
  static std::string Resource(const char* format, int id) {
    char name[64];
    std::snprintf(name, sizeof name, format, id);
    return kFolder + "/Edit/Resource/" + name;
  }
};

// The results are indexes into Countries, the same numbers that route slots hold, in ascending
// order.
std::vector<int> PlacedCountries() {
  std::vector<int> placed;
  for (int i = 0; i < kCountryCount; ++i)
    if (IsPlaced(Countries[i])) placed.push_back(i);
  return placed;
}

// Looks at one direction only: a route from a to b says nothing about b to a.
bool HasRoute(int from, int to) {
  for (uint32_t r : Countries[from].routes)
    if (r == static_cast<uint32_t>(to)) return true;
  return false;
}

// Countries reachable from start along route slots (forward, or backward).
std::set<int> Reachable(int start, bool backward) {
  // The start counts as reached, so a full search has as many entries as there are placed
  // countries.
  std::set<int> seen{start};
  std::vector<int> todo{start};
  while (!todo.empty()) {
    int a = todo.back();
    todo.pop_back();
    // insert tells whether b is new, so each country is queued once at most and the loop ends even
    // when routes form circles. The backward search adds b when b has a route to a.
    for (int b : PlacedCountries())
      if ((backward ? HasRoute(b, a) : HasRoute(a, b)) && seen.insert(b).second) todo.push_back(b);
  }
  return seen;
}

TEST_F(DemoScenario, CountriesGreatKingsAndCapitals) {
  std::vector<int> placed = PlacedCountries();
  EXPECT_GE(placed.size(), 20u);
  EXPECT_LE(placed.size(), 30u);
  EXPECT_GT(std::strlen(Settings.title), 0u);

  std::set<uint32_t> greatKings, colours, names;
  for (int i : placed) {
    const Country& c = Countries[i];
    // Both ids must be in range before they are used as indexes into Characters below.
    ASSERT_LT(c.greatKing, static_cast<uint32_t>(kCharacterCount));
    ASSERT_LT(c.king, static_cast<uint32_t>(kCharacterCount));
    EXPECT_GT(std::strlen(c.name), 0u) << i;
    EXPECT_GT(std::strlen(Characters[c.king].name), 0u) << i;
    EXPECT_TRUE(names.insert(std::hash<std::string>{}(c.name)).second) << "two countries named " << i;
    greatKings.insert(c.greatKing);
    EXPECT_LT(c.x + 24, 500u);
    EXPECT_LT(c.y + 24, 500u);
    EXPECT_GE(c.y, 12u) << "room for the label above the icon";
  }
  EXPECT_GE(greatKings.size(), 6u);
  EXPECT_LE(greatKings.size(), 8u);
  for (uint32_t g : greatKings) {
    int capitals = 0;
    // A capital is a country whose king is the great king himself; each match adds 1.
    for (int i : placed) capitals += Countries[i].greatKing == g && Countries[i].king == g;
    EXPECT_EQ(capitals, 1) << "great king " << g;
    EXPECT_NE(Characters[g].colour, 0xFFFFFFu);
    colours.insert(Characters[g].colour);
  }
  // Equal sizes mean that no two great kings share a colour.
  EXPECT_EQ(colours.size(), greatKings.size());
  // Every king governs one country only, and no great king is another's king.
  std::set<uint32_t> kings;
  for (int i : placed) EXPECT_TRUE(kings.insert(Countries[i].king).second) << i;
}

TEST_F(DemoScenario, RoutesJoinEveryCountryWithSomeOneWay) {
  std::vector<int> placed = PlacedCountries();
  int oneWay = 0, twoWay = 0;
  for (int a : placed)
    for (uint32_t r : Countries[a].routes) {
      // An empty slot is skipped before the range check, which applies to real country indexes
      // only.
      if (r == kNone) continue;
      ASSERT_LT(r, static_cast<uint32_t>(kCountryCount));
      EXPECT_TRUE(IsPlaced(Countries[r])) << a << "->" << r;
      EXPECT_NE(r, static_cast<uint32_t>(a));
      (HasRoute(static_cast<int>(r), a) ? twoWay : oneWay)++;
    }
  EXPECT_GE(oneWay, 2);
  EXPECT_LE(oneWay, 6);
  // A two-way route is counted once from each end. With 20 countries the count must pass 40, which
  // takes at least 21 such pairs if no country lists a neighbour twice.
  EXPECT_GT(twoWay, 2 * static_cast<int>(placed.size()));
  // Unification must be possible: every country reaches, and is reached by, every other.
  EXPECT_EQ(Reachable(placed[0], false).size(), placed.size());
  // Searching from one country is enough: if all reach placed[0] and it reaches all, any country
  // reaches any other through it.
  EXPECT_EQ(Reachable(placed[0], true).size(), placed.size());
}

TEST_F(DemoScenario, PicturesLoadAtTheirSizes) {
  Surface map, face, icon;
  ASSERT_EQ(CreateSurface(&map, 500, 500, 24), 1);
  ASSERT_EQ(CreateSurface(&face, 64, 64, 24), 1);
  ASSERT_EQ(CreateSurface(&icon, 100, 100, 24), 1);
  PictureRect rect;
  ASSERT_EQ(LoadSpritePack(&map, (kFolder + "/Edit/Resource/Map.sp").c_str(), &rect), 1);
  EXPECT_EQ(rect.right, 500);
  EXPECT_EQ(rect.bottom, 500);
  std::set<uint32_t> mapColours;
  // Every fifth pixel in both directions gives 100 x 100 = 10,000 samples.
  for (int y = 0; y < 500; y += 5)
    for (int x = 0; x < 500; x += 5) mapColours.insert(ReadPixel(&map, x, y));
  EXPECT_GT(mapColours.size(), 500u) << "a drawn map, not a flat fill";

  std::set<std::string> faces;
  std::set<uint32_t> icons;
  for (int i : PlacedCountries()) {
    for (uint32_t who : {Countries[i].king, Countries[i].greatKing}) {
      ASSERT_EQ(LoadSpritePack(&face, Resource("Face%04d.sp", static_cast<int>(Characters[who].faceId)).c_str(), &rect),
                1);
      EXPECT_EQ(rect.right, 64);
      EXPECT_EQ(rect.bottom, 64);
      // The string is built with an explicit length, so zero bytes are kept and equal pictures
      // under different ids count once.
      faces.insert(std::string(reinterpret_cast<char*>(face.pixels), static_cast<size_t>(face.stride) * 64));
    }
    icons.insert(Countries[i].iconId);
  }
  EXPECT_GE(faces.size(), PlacedCountries().size()) << "every king has a face of their own";
  EXPECT_GE(icons.size(), 3u);
  for (uint32_t id : icons) {
    // The surface is shared by all icons; clearing it keeps pixels of the previous icon out of the
    // counts.
    std::memset(icon.pixels, 0, static_cast<size_t>(icon.stride) * 100);
    ASSERT_EQ(LoadSpritePack(&icon, Resource("Icon%04d.sp", static_cast<int>(id)).c_str(), &rect), 1);
    // A pixel that is neither key nor black, but has a low byte of 0x20 or less, enters none of
    // the three counts.
    int transparent = 0, outline = 0, body = 0;
    for (int y = 0; y < rect.bottom; ++y)
      for (int x = 0; x < rect.right; ++x) {
        uint32_t p = ReadPixel(&icon, x, y);
        transparent += p == 0x00FF00;
        outline += p == 0x000000;
        // The tint multiplies: the body must be light, and never near-green.
        body += p != 0x00FF00 && p != 0 && (p & 0xFF) > 0x20;
        EXPECT_FALSE(IsColourKey(PixelAt(&icon, x, y)) && p != 0x00FF00) << "a blended key pixel in icon " << id;
      }
    EXPECT_GT(transparent, 0);
    EXPECT_GT(outline, 0);
    EXPECT_GT(body, outline);
  }
  DestroySurface(&map);
  DestroySurface(&face);
  DestroySurface(&icon);
}

TEST_F(DemoScenario, IncomeAndStoryEvents) {
  std::set<uint32_t> triggers;
  for (const Event& e : Events) triggers.insert(e.lines[0].kind);
  for (uint32_t t : {TriggerOpening, TriggerMonthStart, TriggerEnding, TriggerTitle})
    EXPECT_TRUE(triggers.count(t)) << t;
  // The harvest and tax events are the new scenario's own.
  static Event kept[2];
  std::memcpy(kept, &Events[1], sizeof kept);
  // This overwrites Events in place, so the copy is taken first and the scenario is opened again
  // before the alliance search.
  BuildDefaultEvents();
  EXPECT_EQ(std::memcmp(kept, &Events[1], sizeof kept), 0);
  // The alliance event ends with an alliance line between two great kings.
  ASSERT_EQ(OpenScenarioPath((kFolder + "/demo.hmd").c_str(), 1), 1);
  bool alliance = false;
  for (const Event& e : Events)
    for (const EventLine& l : e.lines)
      if (l.kind == LineKind::SetAlliance && l.op3 == 0)
        alliance |= Characters[l.op1].colour != 0xFFFFFF && Characters[l.op2].colour != 0xFFFFFF;
  EXPECT_TRUE(alliance);
}

// Lines of one trigger's events, in order.
std::vector<const EventLine*> LinesOf(uint32_t trigger) {
  std::vector<const EventLine*> lines;
  for (const Event& e : Events)
    if (e.lines[0].kind == trigger)
      for (int i = 1; i < kEventLineCount; ++i)
        if (e.lines[i].kind != LineKind::Empty) lines.push_back(&e.lines[i]);
  return lines;
}
bool IsStaging(const EventLine* l, uint32_t kind) { return l->kind == LineKind::Staging && l->op1 == kind; }

TEST_F(DemoScenario, StagedEventsShowEveryKindOfStaging) {
  enum { kText = 0, kRoll = 1, kEffect = 2, kMusic = 3, kBackground = 5, kFront = 6, kFlash = 7, kSound = 8 };
  // Every staged text fits the map area, centred or rolled.
  for (const Event& e : Events)
    for (const EventLine& l : e.lines)
      if (l.kind == LineKind::Staging && (l.op1 == kText || l.op1 == kRoll)) {
        EXPECT_LE(std::strlen(l.text) * l.op4, 500u) << e.name << ": " << l.text;
      }

  auto has = [](const std::vector<const EventLine*>& lines, auto pred) {
    return std::any_of(lines.begin(), lines.end(), pred);
  };
  std::vector<const EventLine*> opening = LinesOf(TriggerOpening);
  EXPECT_TRUE(has(opening, [](auto l) { return IsStaging(l, kRoll) && l->op8 == 0 && l->op9 == 0; }))
      << "a roll out of a fade";
  EXPECT_TRUE(has(opening, [](auto l) { return IsStaging(l, kEffect) && l->op2 == 1; })) << "a fade back to the map";
  EXPECT_TRUE(has(opening, [](auto l) { return IsStaging(l, kText); }));
  std::set<uint32_t> pictures;
  for (const EventLine* l : opening) {
    if (IsStaging(l, kBackground) && l->op2 == 0) pictures.insert(l->op3);
    if (IsStaging(l, kFront) && l->op2 == 3) pictures.insert(l->op4);
  }
  EXPECT_GE(pictures.size(), 3u) << "a background and two front pictures";
  Surface pic;
  ASSERT_EQ(CreateSurface(&pic, 500, 500, 24), 1);
  for (uint32_t id : pictures) {
    PictureRect rect;
    ASSERT_EQ(LoadSpritePack(&pic, Resource("Pic%04d.sp", static_cast<int>(id)).c_str(), &rect), 1) << id;
    int keyed = 0, nearKey = 0;
    for (int y = 0; y < rect.bottom; ++y)
      for (int x = 0; x < rect.right; ++x) {
        keyed += ReadPixel(&pic, x, y) == 0x00FF00;
        nearKey += IsColourKey(PixelAt(&pic, x, y)) && ReadPixel(&pic, x, y) != 0x00FF00;
      }
    EXPECT_EQ(nearKey, 0) << "picture " << id << ": a green fringe after a keyed copy";
    if (rect.right < 500) {
      EXPECT_GT(keyed, rect.right * rect.bottom / 10) << "picture " << id << " is cut out";
    }
  }
  ASSERT_EQ(Settings.battleBackground, 1);
  PictureRect rect;
  ASSERT_EQ(LoadSpritePack(&pic, (kFolder + "/Edit/Resource/Battle_Back.sp").c_str(), &rect), 1);
  EXPECT_EQ(rect.right, 500);
  EXPECT_EQ(rect.bottom, 500);
  DestroySurface(&pic);

  std::vector<const EventLine*> ending = LinesOf(TriggerEnding);
  EXPECT_TRUE(has(ending, [](auto l) { return IsStaging(l, kRoll) && l->op8 == 0 && l->op9 == 1; }))
      << "credits over the screen as it is";
  EXPECT_TRUE(has(ending, [](auto l) { return IsStaging(l, kMusic) && l->op2 == 0; }));
  std::vector<const EventLine*> battle = LinesOf(TriggerBattleStart);
  EXPECT_TRUE(has(battle, [](auto l) { return IsStaging(l, kFlash) && l->op2 == 0 && (l->op3 >> 24) == 0xF0; }))
      << "the attacked country flashes";
  EXPECT_TRUE(has(battle, [](auto l) { return IsStaging(l, kFlash) && l->op2 == 2; })) << "and stops";
  EXPECT_TRUE(has(battle, [](auto l) { return IsStaging(l, kSound); }));
  std::vector<const EventLine*> month = LinesOf(TriggerMonthStart);
  auto ally = std::find_if(month.begin(), month.end(), [](auto l) { return l->kind == LineKind::SetAlliance; });
  ASSERT_NE(ally, month.end());
  EXPECT_TRUE(std::any_of(ally, month.end(), [](auto l) { return IsStaging(l, kSound); })) << "a bell";
  EXPECT_TRUE(std::any_of(ally, month.end(), [](auto l) { return l->kind == LineKind::FaceImage; })) << "faces";
}

}  // namespace
