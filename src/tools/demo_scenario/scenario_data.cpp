// The demo scenario: 七王 (seven great kings) contend for the continent of
// 蒼嶺. Countries are spread evenly over the lowlands of the drawn map, joined
// by the routes of their Gabriel graph (two countries are neighbours when no
// third lies inside the circle over them), and shared out between the seven
// capitals by turns, so that every faction is one connected realm.
#include "tools/demo_scenario/scenario_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "scenario/event_codes.h"
#include "scenario/tables.h"
#include "tools/demo_scenario/icon_art.h"
#include "tools/demo_scenario/music_art.h"
#include "tools/demo_scenario/noise.h"
#include "tools/demo_scenario/picture_art.h"
#include "tools/demo_scenario/sound_art.h"

namespace {

struct DemoCharacter {
  const char* name;
  uint32_t combat, politics, leadership, experience;
};

// 0 is the default character, who takes over a country whose king is gone;
// 1..7 are the great kings, 8..24 the kings of the other countries.
const DemoCharacter kCharacters[kDemoCharacterCount] = {
    {"代官", 30, 30, 30, 0},        {"緋村 玄信", 92, 58, 88, 300},   {"蒼井 義高", 78, 84, 80, 260},
    {"金城 道誉", 45, 96, 62, 420}, {"翠川 静", 66, 88, 74, 180},     {"紫堂 頼母", 58, 80, 70, 500},
    {"朱鷺 鬼丸", 97, 35, 82, 120}, {"白峰 宗久", 84, 70, 90, 380},   {"赤松 景虎", 80, 40, 66, 150},
    {"火野 重蔵", 72, 52, 60, 210}, {"浅葱 兼続", 60, 76, 64, 170},   {"青柳 直孝", 68, 60, 70, 140},
    {"鳴瀬 千代", 50, 82, 58, 90},  {"黄瀬 宗兵衛", 55, 74, 50, 260}, {"萩原 惟光", 40, 90, 45, 320},
    {"若草 弥生", 62, 72, 60, 80},  {"深緑 嘉門", 76, 55, 72, 230},   {"菖蒲 元春", 64, 66, 62, 190},
    {"藤堂 清麿", 44, 86, 48, 350}, {"茜 鉄心", 88, 30, 74, 200},     {"柿崎 弥太郎", 70, 48, 58, 110},
    {"水城 光成", 66, 70, 76, 240}, {"氷室 玄斎", 52, 78, 56, 410},   {"雪村 早苗", 58, 80, 66, 130},
    {"霧島 隼人", 86, 44, 70, 160},
};

// The great kings' colours: the map tints their countries' icons with them.
const uint32_t kGreatKingColours[kDemoGreatKingCount] = {0xD23A32, 0x2F66D0, 0xE2B22A, 0x2FA65A,
                                                         0x8A46B8, 0xE8782A, 0x2AA8B4};

// Capitals first (faction order), then the other countries.
const char* const kCapitalNames[kDemoGreatKingCount] = {"緋ノ宮", "蒼海", "金砂", "翠野", "紫苑", "朱鷺野", "白峰"};
const char* const kCountryNames[kDemoCountryCount - kDemoGreatKingCount] = {
    "赤城", "火群", "紅岬", "青嶺",   "鳴海", "砂州", "琥珀",   "若葉", "千草",
    "藤浪", "夕凪", "橙原", "鷹ノ巣", "銀嶺", "雪代", "霧ヶ谷", "月影"};

struct Place {
  int x, y;  // icon centre
  int icon;
  int owner = -1;  // great king index 0..6
  bool capital = false;
};

float Dist2(const Place& a, const Place& b) {
  float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
  return dx * dx + dy * dy;
}

// Farthest-point sampling over the lowland: each new country goes where it
// is farthest from all the others, which spreads them evenly.
bool PlaceCountries(const MapInfo& map, std::vector<Place>* places) {
  std::vector<Place> candidates;
  for (int y = 34; y < kArtMapSize - 30; y += 2)
    for (int x = 30; x < kArtMapSize - 30; x += 2) {
      float e = map.Elevation(x, y);
      if (e <= 0.02f || e > 0.44f || map.Coast(x, y) < 7 || map.river[y * kArtMapSize + x]) continue;
      if (x < 90 && y > 410) continue;  // leave the compass rose clear
      candidates.push_back({x, y, kIconTown});
    }
  if (candidates.empty()) return false;
  std::vector<float> nearest(candidates.size(), 1e12f);
  size_t pick = 0;
  for (size_t i = 0; i < candidates.size(); ++i)  // start in the middle of the continent
    if (Dist2(candidates[i], {200, 260, 0}) < Dist2(candidates[pick], {200, 260, 0})) pick = i;
  while (static_cast<int>(places->size()) < kDemoCountryCount) {
    places->push_back(candidates[pick]);
    float best = -1;
    for (size_t i = 0; i < candidates.size(); ++i) {
      nearest[i] = std::min(nearest[i], Dist2(candidates[i], places->back()));
      if (nearest[i] > best) best = nearest[i], pick = i;
    }
    if (best < 30 * 30) return false;
  }
  return true;
}

std::vector<std::pair<int, int>> GabrielEdges(const std::vector<Place>& p) {
  std::vector<std::pair<int, int>> edges;
  const int n = static_cast<int>(p.size());
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b) {
      float mx = (p[a].x + p[b].x) / 2.0f, my = (p[a].y + p[b].y) / 2.0f, r2 = Dist2(p[a], p[b]) / 4;
      bool empty = true;
      for (int c = 0; c < n && empty; ++c) {
        if (c == a || c == b) continue;
        float dx = p[c].x - mx, dy = p[c].y - my;
        empty = dx * dx + dy * dy > r2;
      }
      if (empty && Dist2(p[a], p[b]) < 160 * 160) edges.push_back({a, b});
    }
  return edges;
}

// The whole field is written: nothing of the default text it replaces stays
// after the terminator (the text form of the scenario shows those bytes).
void SetText(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  std::snprintf(field, size, "%s", text);
}

EventLine& Line(int event, int line) { return Events[event].lines[line]; }
void Text(int event, int line, const char* text, uint32_t noWait = 0) {
  EventLine& l = Line(event, line);
  l.kind = LineKind::ShowText;
  l.op1 = noWait;
  SetText(l.text, sizeof l.text, text);
}
void Branch(int event, int line, uint32_t subject, uint32_t comparison, uint32_t value, uint32_t target,
            uint32_t which = 0) {
  EventLine& l = Line(event, line);
  l.kind = LineKind::Branch;
  l.op1 = subject, l.op2 = comparison, l.op3 = value, l.op4 = target, l.op5 = which;
}
void Face(int event, int line, bool show, uint32_t faceId) {
  EventLine& l = Line(event, line);
  l.kind = LineKind::FaceImage;
  l.op1 = show ? 0 : 1;
  l.op2 = faceId;
}
void NameEvent(int event, const char* name, uint32_t trigger) {
  SetText(Events[event].name, sizeof Events[event].name, name);
  Line(event, 0).kind = trigger;
}

constexpr uint32_t kEndEvent = 0xFFFF;
// Operand references to the running event's variables 1..3.
constexpr uint32_t kEventVariable1 = 0xF0000000, kEventVariable2 = 0xF0000001;

// Staging lines (kind 9): op1 is the staging kind.
enum : uint32_t {
  kStageText = 0,
  kStageRollText = 1,
  kStageScreenEffect = 2,
  kStageMusic = 3,
  kStageWait = 4,
  kStageBackground = 5,
  kStageFrontImage = 6,
  kStageFlash = 7,
  kStageSoundEffect = 8,
};
constexpr uint32_t kStageCentred = 0xF4000000;  // a text's x or y: centred in the map area
EventLine& Stage(int event, int line, uint32_t stagingKind) {
  EventLine& l = Line(event, line);
  l.kind = LineKind::Staging;
  l.op1 = stagingKind;
  return l;
}
// EventVariable n (0..2) or GameVariable op6 (target 0x30) = the result of operation op3.
EventLine& Variable(int event, int line, uint32_t target, uint32_t operation) {
  EventLine& l = Line(event, line);
  l.kind = LineKind::VariableOperation;
  l.op1 = target, l.op3 = operation;
  return l;
}

// Music by purpose: the title, the ending, the player's turn (with a piece of
// his own for 緋村 玄信, great king 1) and battle. No situation of play asks
// for music at a CPU's turn, so the demo's turn-start event plays it.
void AssignMusic() {
  const MusicAssignment rows[] = {{kPieceTitle, kMusicOpening, 0},
                                  {kPieceEnding, kMusicEnding, 0},
                                  {kPieceTurn, kMusicNormal, 0},
                                  {kPieceGreatKing, kMusicNormalGreatKing, 1},
                                  {kPieceBattle, kMusicBattle, 0}};
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) MusicAssignments[i] = rows[i];
}

// A line of the opening's or the ending's roll, centred; the end line starts
// the roll: from black after a fade, or over the screen as it is.
enum class Roll { kLine, kEndAfterFade, kEndOverScreen };
void RollLine(int event, int line, const char* text, uint32_t size, uint32_t colour, Roll kind = Roll::kLine) {
  EventLine& l = Stage(event, line, kStageRollText);
  SetText(l.text, sizeof l.text, text);
  l.op2 = kStageCentred, l.op4 = size, l.op5 = colour, l.op6 = 1;
  l.op8 = kind == Roll::kLine ? 1 : 0;
  l.op9 = kind == Roll::kEndOverScreen ? 1 : 0;
  l.op10 = 16;  // milliseconds a pixel
}
void StageText(int event, int line, const char* text, uint32_t y, uint32_t size, uint32_t colour) {
  EventLine& l = Stage(event, line, kStageText);
  SetText(l.text, sizeof l.text, text);
  l.op2 = kStageCentred, l.op3 = y, l.op4 = size, l.op5 = colour, l.op6 = 1, l.op7 = 1;
}
// A front picture with pure green transparent in a slot at a grid position;
// now = false leaves it for the next front-picture line to show with its own.
void FrontPicture(int event, int line, uint32_t slot, uint32_t picture, uint32_t position, bool now) {
  EventLine& l = Stage(event, line, kStageFrontImage);
  l.op2 = 3, l.op3 = slot, l.op4 = picture, l.op6 = position, l.op7 = now ? 0 : 2;
}
void Flash(int event, int line, uint32_t how, uint32_t country) {
  EventLine& l = Stage(event, line, kStageFlash);
  l.op2 = how, l.op3 = country;
}
void Sound(int event, int line, uint32_t sound) { Stage(event, line, kStageSoundEffect).op3 = sound; }

void BuildEvents(const std::vector<Place>& places) {
  // Event 0, the opening (replacing the new scenario's one-line opening): the
  // story rolls up out of a fade to black, then the dawn over the ridges with
  // a castle and the seven kings' banner, the title over them, and a fade
  // back to the map.
  std::memset(&Events[0], 0, sizeof Events[0]);
  NameEvent(0, "オープニング", TriggerOpening);
  const char* story[] = {"蒼嶺暦三〇一年。",
                         " ",
                         "三百年続いた蒼嶺朝が倒れ、",
                         "大陸は七つに裂けた。",
                         " ",
                         "都を追われた諸侯は各地に拠り、",
                         "自ら大王を名乗って覇を競い始める。",
                         " "};
  int n = 1;
  for (const char* t : story) RollLine(0, n++, t, 14, 0xFFFFFF);
  RollLine(0, n++, "――七王の乱――", 16, 0xF0D890, Roll::kEndAfterFade);
  EventLine& background = Stage(0, n++, kStageBackground);
  background.op2 = 0, background.op3 = kPicDawnRidges;
  FrontPicture(0, n++, 0, kPicCastle, 6, false);  // lower left
  FrontPicture(0, n++, 1, kPicBanner, 8, true);   // lower right, both in one crossfade
  StageText(0, n++, "蒼嶺戦記", 40, 24, 0xFFFFFF);
  StageText(0, n++, "～七王の乱～", 100, 16, 0xF0D890);
  Text(0, n++, "七人の大王が、この大陸の覇権を賭けて相争う。");
  Text(0, n++, "大陸を再び一つの旗の下に統べるのは誰か――");
  Stage(0, n++, kStageScreenEffect).op2 = 1;  // fade back to the map
  Text(0, n++, "それではゲームスタートです。");
  // Events 1 and 2 are the new scenario's harvest (July) and tax (January) events, kept as they are.

  // Event 3, the title screen's greeting (shown without waiting).
  NameEvent(3, "タイトル", TriggerTitle);
  Text(3, 1, "蒼嶺戦記 ～七王の乱～#r七人の大王が相争う蒼嶺大陸へようこそ。", 1);

  // Event 4, from the first autumn on: 金城 (3) of the south-west and 翠川
  // (4) of the east ally against the strongest, while both still hold land
  // and neither is the player's. GameVariable 0 marks it done. A bell
  // sounds and their capitals (countries 2 and 3) flash while they speak.
  const uint32_t a = 3, b = 4;
  NameEvent(4, "東方同盟", TriggerMonthStart);
  Branch(4, 1, 10, 1, 0, kEndEvent, 0);       // already happened
  Branch(4, 2, 0, 2, Settings.startYear, 4);  // a later year: go on
  Branch(4, 3, 1, 4, 9, kEndEvent);           // the first year before September
  Branch(4, 4, 2, 0, a, kEndEvent);           // the player is one of them
  Branch(4, 5, 2, 0, b, kEndEvent);
  auto countLand = [](int line, uint32_t greatKing) {  // EventVariable 1 = countries of that great king
    Variable(4, line, kStoreEventVariable0, kVarCountriesOf).op4 = greatKing;
  };
  countLand(6, a);
  Branch(4, 7, 6, 0, 0, kEndEvent, 0);  // a holds nothing any more
  countLand(8, b);
  Branch(4, 9, 6, 0, 0, kEndEvent, 0);
  EventLine& mark = Variable(4, 10, kStoreGameVariable, kVarSet);
  mark.op2 = 1, mark.op6 = 0;  // GameVariable 0 = 1
  EventLine& ally = Line(4, 11);
  ally.kind = LineKind::SetAlliance;
  ally.op1 = a, ally.op2 = b, ally.op3 = 0;
  Sound(4, 12, kSoundBell);
  Flash(4, 13, 0, a - 1);
  Flash(4, 14, 0, b - 1);
  Face(4, 15, true, a);
  Text(4, 16, "金城 道誉「翠川殿、このままでは我らは各個に討たれよう。#r今こそ手を携える時でござる」");
  Face(4, 17, true, b);
  Text(4, 18, "翠川 静「承知いたしました。#r民のため、共に戦いましょう」");
  Face(4, 19, false, 0);
  Flash(4, 20, 2, 0);
  Text(4, 21, "金城家と翠川家の間に同盟が結ばれた！");

  // Event 5, the ending: the unifier is the great king of the acting
  // country, who now owns every country. His face and words, then the
  // credits roll over the map in his colour, with the ending's music.
  NameEvent(5, "エンディング", TriggerEnding);
  Variable(5, 1, kStoreEventVariable0, kVarActingGreatKing);  // EventVariable 1 = the unifier
  Stage(5, 2, kStageMusic).op3 = kPieceEnding;                // the music rows started it already: it goes on
  Face(5, 3, true, kEventVariable1);                          // a character's face id is his own id
  Text(5, 4, "長き戦乱の末、#ncve1 は遂に蒼嶺大陸を統一した。");
  Face(5, 5, false, 0);
  Text(5, 6, "七つに裂けた大地は再び一つとなり、#r新たな王朝の幕が開く。");
  const char* credits[] = {"― 七人の大王 ―",
                           " ",
                           "緋村 玄信　蒼井 義高　金城 道誉",
                           "翠川 静　紫堂 頼母",
                           "朱鷺 鬼丸　白峰 宗久",
                           " ",
                           "― 音楽 ―",
                           " ",
                           "蒼嶺の空　国政の間　緋ノ宮",
                           "諸国の動き　合戦　天下統一",
                           " ",
                           "地図も絵も曲も効果音も、",
                           "このシナリオを作るプログラムが",
                           "描き、奏でました。",
                           " "};
  n = 7;
  RollLine(5, n++, "蒼嶺戦記 ～七王の乱～", 16, 0xF0D890);
  RollLine(5, n++, " ", 12, 0xFFFFFF);
  for (const char* t : credits) RollLine(5, n++, t, 12, 0xFFFFFF);
  RollLine(5, n++, "遊んでいただき、ありがとうございました。", 12, 0xF0D890, Roll::kEndOverScreen);
  Text(5, n++, "――蒼嶺戦記 完――");

  // Event 6, at every turn: a CPU's turn has music of its own (the player's
  // own turn is given its music by the music rows right after this event).
  NameEvent(6, "他国の手番の曲", TriggerTurnStart);
  Variable(6, 1, kStoreEventVariable0, kVarPlayerGreatKing);
  Branch(6, 2, kBranchActingGreatKing, kBranchEqual, kEventVariable1, kEndEvent);  // the player's own turn
  Stage(6, 3, kStageMusic).op3 = kPieceCpuTurn;  // already playing: it goes on undisturbed

  // Event 7, at every battle: GameVariable 1 remembers the great king who is
  // attacked (event 8 asks after him). When the player fights, the attacked
  // country flashes and the war drum sounds.
  NameEvent(7, "合戦の太鼓", TriggerBattleStart);
  Variable(7, 1, kStoreEventVariable0, kVarSelectedCountry);  // EventVariable 1 = the attacked country
  EventLine& attacked = Variable(7, 2, kStoreGameVariable, kVarCountryValue);
  attacked.op6 = 1, attacked.op4 = kEventVariable1, attacked.op5 = 8;      // GameVariable 1 = its great king
  Variable(7, 3, kStoreEventVariable0 + 1, kVarPlayerGreatKing);           // EventVariable 2 = the player's great king
  Branch(7, 4, kBranchActingGreatKing, kBranchEqual, kEventVariable2, 7);  // the player attacks
  Branch(7, 5, kBranchCountryGreatKing, kBranchEqual, kEventVariable2, 7, kEventVariable1);  // the player is attacked
  Line(7, 6).kind = LineKind::EndEvent;
  Flash(7, 7, 0, kEventVariable1);
  Sound(7, 8, kSoundDrum);
  Text(7, 9, "#nlve1に陣太鼓が鳴り響く――合戦の始まりだ！", 1);
  Stage(7, 10, kStageWait).op2 = 1500;
  Flash(7, 11, 2, 0);

  // Event 8, after every battle: when the great king who was attacked holds
  // no country any more, his capital has fallen (and with it all his land).
  NameEvent(8, "都の陥落", TriggerBattleEnd);
  Variable(8, 1, kStoreEventVariable0 + 1, kVarGameVariable).op4 = 1;           // EventVariable 2 = GameVariable 1
  Branch(8, 2, kBranchEventVariable, kBranchEqual, 0, kEndEvent, 1);            // no battle remembered
  Variable(8, 3, kStoreEventVariable0, kVarCountriesOf).op4 = kEventVariable2;  // EventVariable 1 = his countries
  Branch(8, 4, kBranchEventVariable, kBranchNotEqual, 0, kEndEvent, 0);         // he still holds land
  Sound(8, 5, kSoundGong);
  Face(8, 6, true, kEventVariable2);
  Text(8, 7, "#ncve2の都は陥落し、その家は滅んだ……");
  Face(8, 8, false, 0);
  (void)places;
}

}  // namespace

bool BuildDemoTables(const MapInfo& map) {
  std::vector<Place> places;
  if (!PlaceCountries(map, &places)) return false;
  const int n = static_cast<int>(places.size());
  std::vector<std::pair<int, int>> edges = GabrielEdges(places);

  // Capitals: farthest-point choice among the countries, starting in the west.
  std::vector<int> capitals;
  int first = 0;
  for (int i = 0; i < n; ++i)
    if (places[i].x + places[i].y * 0.3f < places[first].x + places[first].y * 0.3f) first = i;
  capitals.push_back(first);
  while (static_cast<int>(capitals.size()) < kDemoGreatKingCount) {
    int best = -1;
    float bestD = -1;
    for (int i = 0; i < n; ++i) {
      float d = 1e12f;
      for (int c : capitals) d = std::min(d, Dist2(places[i], places[c]));
      if (d > bestD) bestD = d, best = i;
    }
    capitals.push_back(best);
  }
  for (int k = 0; k < kDemoGreatKingCount; ++k) places[capitals[k]].owner = k, places[capitals[k]].capital = true;
  // Share out the rest by turns: each faction takes its nearest free neighbour.
  for (bool progress = true; progress;) {
    progress = false;
    for (int k = 0; k < kDemoGreatKingCount; ++k) {
      int best = -1;
      float bestD = 1e12f;
      for (auto [a, b] : edges) {
        for (int side = 0; side < 2; ++side) {
          int from = side ? b : a, to = side ? a : b;
          if (places[from].owner != k || places[to].owner != -1) continue;
          float d = Dist2(places[to], places[capitals[k]]);
          if (d < bestD) bestD = d, best = to;
        }
      }
      if (best >= 0) places[best].owner = k, progress = true;
    }
  }

  // Country order: the capitals first (country k is great king k+1's
  // capital), then the others from north to south.
  std::vector<int> order(capitals.begin(), capitals.end());
  std::vector<int> rest;
  for (int i = 0; i < n; ++i)
    if (!places[i].capital) rest.push_back(i);
  std::sort(rest.begin(), rest.end(), [&](int a, int b) { return places[a].y < places[b].y; });
  order.insert(order.end(), rest.begin(), rest.end());
  std::vector<int> countryOf(n);
  for (int c = 0; c < n; ++c) countryOf[order[c]] = c;

  // Settings.
  SetText(Settings.title, sizeof Settings.title, "蒼嶺戦記 ～七王の乱～");
  Settings.startYear = 301;
  Settings.startMonth = 4;
  Settings.mapLabel = 2;
  Settings.mapTextSize = 5;
  Settings.mapTextPosition = 0;
  Settings.routeDisplay = 2;
  Settings.battleBackground = 1;  // Battle_Back.sp behind the battle screen

  // Characters.
  for (int i = 0; i < kDemoCharacterCount; ++i) {
    Character& ch = Characters[i];
    SetText(ch.name, sizeof ch.name, kCharacters[i].name);
    ch.combat = kCharacters[i].combat;
    ch.politics = kCharacters[i].politics;
    ch.leadership = kCharacters[i].leadership;
    ch.experience = kCharacters[i].experience;
    ch.faceId = static_cast<uint32_t>(i);
    ch.colour = i >= 1 && i <= kDemoGreatKingCount ? kGreatKingColours[i - 1] : 0xFFFFFF;
  }

  // Countries.
  ArtRandom rnd{2026};
  int nextKing = kDemoGreatKingCount + 1;
  for (int c = 0; c < n; ++c) {
    const Place& p = places[order[c]];
    Country& co = Countries[c];
    SetText(co.name, sizeof co.name,
            c < kDemoGreatKingCount ? kCapitalNames[c] : kCountryNames[c - kDemoGreatKingCount]);
    int icon = p.capital                         ? kIconCastle
               : map.Coast(p.x, p.y) < 16        ? kIconPort
               : map.Elevation(p.x, p.y) > 0.32f ? kIconFort
                                                 : kIconTown;
    int w, h;
    DemoIconSize(icon, &w, &h);
    co.iconId = static_cast<uint32_t>(icon);
    co.x = static_cast<uint32_t>(p.x - w / 2);
    co.y = static_cast<uint32_t>(p.y - h / 2);
    co.greatKing = static_cast<uint32_t>(p.owner + 1);
    co.king = p.capital ? co.greatKing : static_cast<uint32_t>(nextKing++);
    co.regionId = static_cast<uint32_t>(p.owner);
    co.gold = p.capital ? 2000 : 600 + rnd.Int(0, 8) * 100;
    co.food = p.capital ? 4000 : 1500 + rnd.Int(0, 15) * 100;
    co.development = p.capital ? 60 : 25 + rnd.Int(0, 25);
    co.security = p.capital ? 70 : 40 + rnd.Int(0, 25);
    co.soldiers = p.capital ? 1500 : 400 + rnd.Int(0, 10) * 50;
    co.training = p.capital ? 60 : 30 + rnd.Int(0, 25);
    co.invasionBan = 0;
  }

  // Routes: every Gabriel edge both ways, except the three steepest, which
  // only lead downhill (a mountain path that cannot be climbed with an army).
  std::vector<std::pair<int, int>> byDrop = edges;
  auto drop = [&](std::pair<int, int> e) {
    return std::fabs(map.Elevation(places[e.first].x, places[e.first].y) -
                     map.Elevation(places[e.second].x, places[e.second].y));
  };
  std::sort(byDrop.begin(), byDrop.end(), [&](auto l, auto r) { return drop(l) > drop(r); });
  std::vector<std::pair<int, int>> oneWay(byDrop.begin(), byDrop.begin() + std::min<size_t>(3, byDrop.size()));
  auto addRoute = [&](int from, int to) {
    Country& co = Countries[countryOf[from]];
    for (uint32_t& slot : co.routes)
      if (slot == kNone) {
        slot = static_cast<uint32_t>(countryOf[to]);
        return;
      }
  };
  for (auto e : edges) {
    bool isOneWay = std::find(oneWay.begin(), oneWay.end(), e) != oneWay.end();
    if (!isOneWay) {
      addRoute(e.first, e.second);
      addRoute(e.second, e.first);
      continue;
    }
    bool firstHigher =
        map.Elevation(places[e.first].x, places[e.first].y) > map.Elevation(places[e.second].x, places[e.second].y);
    if (firstHigher) {
      addRoute(e.first, e.second);
    } else {
      addRoute(e.second, e.first);
    }
  }
  AssignMusic();
  BuildEvents(places);
  return true;
}
