// The player's command menu and its dialogues, played by clicks on the choice
// panel and the map through the game-play mode on the headless backend:
// politics, military with the day-by-day battle (attacking and defending),
// diplomacy, information, the function menu with save, load and delegation,
// and the refusals on their conditions.
#include "play/player_commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/input.h"
#include "base/random.h"
#include "game/game_globals.h"
#include "game/game_screen.h"
#include "game/map_view.h"
#include "game/play_ui.h"
#include "game/rules.h"
#include "gfx/choice_panel.h"
#include "gfx/message_window.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "play/game_play.h"
#include "scenario/saved_game.h"
#include "scenario/tables.h"
#include "shell/app.h"

namespace {

namespace fs = std::filesystem;

// Captured texts in the order they were shown; Last() reads the newest, and SetUp empties the list
// because it outlives each fixture object.
std::vector<std::string> messages;
// Stands in for the message hook: it keeps a copy of the text and still passes it to ShowMessage,
// so the message window is drawn as well.
void Capture(const char* text, bool refresh) {
  messages.push_back(text);
  ShowMessage(text, refresh ? 1 : 0);
}

// What the panels were asked to show, in order ("info <country>", "faces
// <country>", "clear", "message <text>").
std::vector<std::string> panelLog;

// The real screen with every message and panel call recorded.
class CapturingScreen : public GameScreen {
 public:
  void Message(const char* text, bool refresh) override {
    Capture(text, refresh);
    panelLog.push_back(std::string("message ") + text);
  }
  void ShowCountryPanel(uint32_t country) override {
    panelLog.push_back("info " + std::to_string(static_cast<int>(country)));
    GameScreen::ShowCountryPanel(country);
  }
  void ShowFacesPanel(uint32_t country) override {
    panelLog.push_back("faces " + std::to_string(static_cast<int>(country)));
    GameScreen::ShowFacesPanel(country);
  }
  void ClearInfoPanel() override {
    panelLog.push_back("clear");
    GameScreen::ClearInfoPanel();
  }
};
CapturingScreen capturing;

class PlayerCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    hl = &UseHeadlessPlatform();
    ASSERT_EQ(Initialise(), 1);
    fs::path folder = fs::path(HARMODAN_TEST_OUTPUT) / "player_commands" /
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder / "Save");
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", folder.string().c_str());
    std::snprintf(ScenarioFileName, sizeof ScenarioFileName, "play.hmd");
    ResetScenario();
    std::memset(Events, 0, sizeof Events);  // no income or opening in the way
    std::memset(&GameState, 0, sizeof GameState);
    SeedRandom(1);
    const char* names[] = {"", "本多 忠", "井伊 直", "武田 信", "上杉 景"};
    for (int i = 1; i <= 4; ++i) {
      std::snprintf(Characters[i].name, sizeof Characters[i].name, "%s", names[i]);
      Characters[i].combat = 80;
      Characters[i].politics = 50;
      Characters[i].leadership = 60;
      Characters[i].experience = 100;
    }
    // 0 and 1 are the player's (great king 1, capital 0); 2 is great king 3's
    // capital next to 0; 3 is great king 4's, joined to 2 only.
    Put(0, 1, 1, 100, 100, {1, 2});
    Put(1, 1, 2, 200, 100, {0});
    Put(2, 3, 3, 100, 200, {0, 3});
    Put(3, 4, 4, 300, 300, {2});
    Countries[0].gold = 5000, Countries[0].food = 5000, Countries[0].soldiers = 1000, Countries[0].training = 50;
    Countries[0].development = 10, Countries[0].security = 10;
    Countries[1].gold = 100, Countries[1].soldiers = 100, Countries[1].training = 20;
    Countries[2].soldiers = 30, Countries[2].gold = 500;
    GameState.playerGreatKing = 1;
    GameState.year = 1600;
    GameState.month = 5;
    GameState.lastMonthStarted = 5;
    GameState.actingCountry = 0;
    GameState.battleWinner = 0xFFFFFFFFu;
    SetPresentation(&capturing);
    messages.clear();
    panelLog.clear();
    SetMode(kModeGamePlay);
    SubState = kPlayCommandMenu;
  }
  void TearDown() override {
    SetPresentation(nullptr);
    Shutdown();
  }
  static void Put(int i, uint32_t greatKing, uint32_t king, uint32_t x, uint32_t y, std::vector<uint32_t> routes) {
    Country& c = Countries[i];
    c.greatKing = greatKing, c.king = king, c.x = x, c.y = y;
    for (size_t k = 0; k < routes.size(); ++k) c.routes[k] = routes[k];
  }
  void Step() {
    hl->clock += 1;
    GamePlayStep();
  }
  // Steps until the game waits in that sub-state.
  void RunTo(uint32_t state, int limit = 200) {
    for (int i = 0; i < limit && SubState != state && Mode == kModeGamePlay; ++i) Step();
    ASSERT_EQ(SubState, state) << std::hex << "at 0x" << SubState;
  }
  void Press(int x, int y) {
    RecordMouseMove(x, y);
    RecordLeftDown(x, y, GetTickCount());
    Step();
    RecordLeftUp();
  }
  void Slot(int cell) { Press(515 + 140 * (cell % 2) + 70, 305 + 50 * (cell / 2) + 25); }
  void ClickCountry(int i) {
    Press(5 + static_cast<int>(Countries[i].x) + 5, 5 + static_cast<int>(Countries[i].y) + 5);
  }
  std::string Label(int cell) { return ChoiceLabel(cell); }
  std::string Last() { return messages.empty() ? "" : messages.back(); }
  // The refusal's "確認" returns to the command menu.
  void ExpectRefusal(const std::string& text) {
    RunTo(0x1011);
    EXPECT_EQ(Last(), text);
    EXPECT_EQ(Label(0), "確認");
    Slot(0);
    RunTo(kCmdMenuWait);
  }
  HeadlessBackend* hl = nullptr;
};

TEST_F(PlayerCommands, CommandMenuLandDevelopmentAndItsRefusal) {
  RunTo(kCmdMenuWait);
  EXPECT_EQ(Label(0), "政治");
  EXPECT_EQ(Label(1), "軍事");
  EXPECT_EQ(Label(2), "外交");
  EXPECT_EQ(Label(3), "情報");
  EXPECT_EQ(Label(4), "待機");
  EXPECT_EQ(Label(5), "機能");
  EXPECT_EQ(GameState.resumeState, kPlayCommandMenu);
  EXPECT_EQ(Last(), "1600年 5月#r本多 忠様、0番国に御命令を。");

  // Not enough gold: refused, the turn goes on.
  Countries[0].gold = 10;
  Slot(0);
  RunTo(kCmdPoliticsWait);
  EXPECT_EQ(Label(0), "土地開発");
  EXPECT_EQ(Label(3), "食糧売却");
  EXPECT_EQ(Label(4), "戻る");
  Slot(0);
  EXPECT_EQ(Last(), "土地開発を実行するのには、金 20 が必要です。　実行しますか？");
  Slot(0);
  ExpectRefusal("金が足りません！");

  Countries[0].gold = 5000;
  Slot(0);
  RunTo(kCmdPoliticsWait);
  Slot(0);
  Slot(0);
  EXPECT_EQ(Countries[0].development, 10u + 5 + 10);
  EXPECT_EQ(Countries[0].gold, 5000u - 20);
  RunTo(0x1021);
  Slot(0);
  RunTo(kPlayTurnEnd, 3);
}

// A right click anywhere backs out of a menu or a question, as its "戻る" or
// "否" would.
TEST_F(PlayerCommands, RightClickBacksOutOfTheMenusAndTheTitleQuestion) {
  auto rightClick = [&] {
    hl->RightClick(100, 100);  // on the map, far from the panel
    Step();
  };
  RunTo(kCmdMenuWait);
  const struct {
    int slot;
    uint32_t menu;
  } menus[] = {{0, kCmdPoliticsWait}, {1, kCmdMilitaryWait}, {2, kCmdDiplomacyWait}, {5, kCmdFunctionsWait}};
  for (const auto& m : menus) {
    Slot(m.slot);
    RunTo(m.menu);
    rightClick();
    RunTo(kCmdMenuWait);
  }
  Slot(5);
  RunTo(kCmdFunctionsWait);
  Slot(4);
  RunTo(kCmdTitleWait);
  EXPECT_EQ(Label(1), "否");
  rightClick();
  RunTo(kCmdFunctionsWait);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeGamePlay));
}

// A map pick's "戻る" that appears under the pointer (where "侵攻" was
// clicked) is highlighted at once and takes a click without a mouse move.
TEST_F(PlayerCommands, APickSeesThePointerWhereItsPanelIsBuilt) {
  RunTo(kCmdMenuWait);
  Slot(1);  // 軍事
  RunTo(kCmdMilitaryWait);
  Slot(0);  // 侵攻: "戻る" takes its place in cell 0
  RunTo(kCmdInvasionPick);
  Step();
  EXPECT_EQ(HighlightedChoice, 0u);
  RecordLeftDown(515 + 70, 305 + 25, GetTickCount());  // no move: the pointer is still there
  Step();
  RecordLeftUp();
  RunTo(kCmdMilitaryWait);
}

// The panels follow what the player is doing: the picks of information,
// diplomacy and delegation start on an empty information panel, the faces
// panel empties when the pointer leaves a country, and the invasion's
// announcement shows the food after its cost was paid.
TEST_F(PlayerCommands, PanelsShowNoStaleValues) {
  auto indexOf = [](const std::string& entry, size_t from = 0) {
    for (size_t i = from; i < panelLog.size(); ++i)
      if (panelLog[i].rfind(entry, 0) == 0) return static_cast<int>(i);
    return -1;
  };
  RunTo(kCmdMenuWait);
  for (int command : {3 /* 情報 */, 2 /* 外交 */}) {
    panelLog.clear();
    Slot(command);
    if (command == 2) {
      RunTo(kCmdDiplomacyWait);
      Slot(0);  // 同盟申込
    }
    RunTo(command == 3 ? kCmdInformationPick : kCmdDiplomacyPicking);
    EXPECT_GE(indexOf("clear"), 0) << command;
    // Over country 2's icon, then over empty land: the faces come and go.
    RecordMouseMove(5 + 100 + 5, 5 + 200 + 5);
    Step();
    RecordMouseMove(5 + 250, 5 + 250);
    Step();
    int shown = indexOf("faces 2");
    EXPECT_GE(shown, 0) << command;
    EXPECT_GT(indexOf("faces -1", static_cast<size_t>(shown + 1)), shown) << command;
    Slot(0);  // 戻る
    if (command == 2) {
      RunTo(kCmdDiplomacyWait);
      Slot(2);
    }
    RunTo(kCmdMenuWait);
  }
  Slot(5);
  RunTo(kCmdFunctionsWait);
  panelLog.clear();
  Slot(2);  // 委任設定
  RunTo(kCmdDelegationPick);
  EXPECT_GE(indexOf("clear"), 0);
  Slot(0);
  RunTo(kCmdFunctionsWait);
  Slot(5);
  RunTo(kCmdMenuWait);

  Slot(1);  // 軍事
  RunTo(kCmdMilitaryWait);
  Slot(0);  // 侵攻
  RunTo(kCmdInvasionPick);
  ClickCountry(2);
  RunTo(kCmdInvasionConfirmWait);
  uint32_t food = Countries[0].food;
  panelLog.clear();
  Slot(0);  // 実行
  RunTo(0x4001);
  EXPECT_LT(Countries[0].food, food);
  int info = indexOf("info 0");
  int announcement = indexOf("message 0番国");
  EXPECT_GE(info, 0);
  EXPECT_GT(announcement, info) << "the panel is redrawn with the paid food first";
}

// While the pointer rests on a slot of the save or load list, the message
// window says what the slot holds.
TEST_F(PlayerCommands, FileListsDescribeTheSlotUnderThePointer) {
  auto hover = [&](int x, int y) {
    RecordMouseMove(x, y);
    Step();
  };
  RunTo(kCmdMenuWait);
  Slot(5);
  RunTo(kCmdFunctionsWait);
  Slot(0);  // セーブ
  Slot(1);  // into slot 2 (the second cell)
  hover(515 + 140 + 70, 305 + 25);
  EXPECT_EQ(Last(), "1600年 5月のデータです。#r大王 本多 忠　領土 2国");
  hover(515 + 70, 305 + 25);
  EXPECT_EQ(Last(), "このファイルにはデータがありません。");
  hover(200, 200);
  EXPECT_EQ(Last(), "セーブするファイルを選択して下さい。");
  Slot(5);
  RunTo(kCmdMenuWait);
  Slot(5);
  RunTo(kCmdFunctionsWait);
  Slot(1);  // ロード
  hover(515 + 140 + 70, 305 + 25);
  EXPECT_EQ(Last(), "1600年 5月のデータです。#r大王 本多 忠　領土 2国");
}

// Behind "ロードしました" the panel already shows the loaded game.
TEST_F(PlayerCommands, TheLoadedGamesPanelIsShownBehindTheLoadBox) {
  RunTo(kCmdMenuWait);
  Slot(5);
  RunTo(kCmdFunctionsWait);
  Slot(0);
  Slot(1);  // saved into slot 2
  Slot(5);  // 戻る: the command menu
  RunTo(kCmdMenuWait);
  Countries[0].gold = 1;
  panelLog.clear();
  Slot(5);
  RunTo(kCmdFunctionsWait);
  Slot(1);
  size_t boxes = hl->messageBoxes.size();
  Slot(1);  // load slot 2
  ASSERT_EQ(hl->messageBoxes.size(), boxes + 1);
  EXPECT_EQ(hl->messageBoxes.back().caption, "Load complete");
  EXPECT_EQ(Countries[0].gold, 5000u);
  EXPECT_GE(panelLog.size(), 1u);
  bool shown = false;
  for (const std::string& e : panelLog) shown = shown || e == "info 0";
  EXPECT_TRUE(shown);
}

TEST_F(PlayerCommands, FoodSaleAndConscriptionWithTheirRefusals) {
  Countries[0].food = 5;  // below the price of 10
  RunTo(kCmdMenuWait);
  Slot(0);
  RunTo(kCmdPoliticsWait);
  Slot(3);
  ExpectRefusal("食糧が 10 以上ないと売却出来ません！");
  Countries[0].food = 5000;
  // Plenty of food but gold at its maximum, so this refusal can come from the gold limit alone.
  Countries[0].gold = static_cast<uint32_t>(ParameterMaxima[kMaxGold]);
  Slot(0);
  RunTo(kCmdPoliticsWait);
  Slot(3);
  ExpectRefusal("これ以上金を増やせません！");
  Countries[0].gold = 1000;
  Slot(0);
  RunTo(kCmdPoliticsWait);
  Slot(3);
  RunTo(kCmdFoodSaleWait);
  EXPECT_EQ(ChoicePanel[0].maximum, 5000u);
  EXPECT_EQ(ChoicePanel[0].step, 10u);
  // The slider's value is written directly instead of being dragged; the click on cell 2 then
  // takes it as the chosen amount.
  ChoicePanel[0].value = 300;
  Slot(2);
  // Ten food bring one gold: 300 / 10 = 30, so gold goes from 1000 to 1030 and food from 5000 to
  // 4700.
  EXPECT_EQ(Countries[0].gold, 1030u);
  EXPECT_EQ(Countries[0].food, 4700u);
  ExpectRefusal("食糧 300 を売却しました。");  // selling food does not end the turn

  Countries[0].gold = 5;
  Slot(1);
  RunTo(kCmdMilitaryWait);
  EXPECT_EQ(Label(0), "侵攻");
  EXPECT_EQ(Label(1), "徴兵");
  EXPECT_EQ(Label(2), "訓練");
  Slot(1);
  ExpectRefusal("金が 10 以上ないと徴兵出来ません！");
  Countries[0].gold = 5000;
  // Gold is ample again, which leaves the soldier limit as the reason for the refusal.
  Countries[0].soldiers = static_cast<uint32_t>(ParameterMaxima[kMaxSoldiers]);
  Slot(1);
  RunTo(kCmdMilitaryWait);
  Slot(1);
  ExpectRefusal("これ以上徴兵出来ません！");
  Countries[0].soldiers = 1000;
  Slot(1);
  RunTo(kCmdMilitaryWait);
  Slot(1);
  RunTo(kCmdConscriptionWait);
  EXPECT_EQ(Label(0), "徴兵数");
  EXPECT_EQ(ChoicePanel[0].maximum, 500u);  // gold 5000 at 10 a soldier
  ChoicePanel[0].value = 200;
  Slot(2);
  // 200 soldiers at 10 gold each cost 2000, leaving 3000 of 5000. Unlike the food sale,
  // conscription then goes to 0x1021 and uses up the turn.
  EXPECT_EQ(Countries[0].soldiers, 1200u);
  EXPECT_EQ(Countries[0].gold, 3000u);
  RunTo(0x1021);
}

TEST_F(PlayerCommands, TransportWithAnExchangeOfKings) {
  Countries[3].routes[1] = 0;  // a one-way road from 3; 0 has no road to 3
  RunTo(kCmdMenuWait);
  Slot(0);
  RunTo(kCmdPoliticsWait);
  Slot(2);
  RunTo(kCmdTransportPick);
  EXPECT_EQ(Last(), "移動・輸送先の国を選択して下さい。");
  ClickCountry(3);
  // Country 3 is both foreign and unconnected, so this message shows that the road is checked
  // before the owner. Country 2 has a road and fails on its owner.
  EXPECT_EQ(Last(), "その国には道が繋がっていません！");
  ClickCountry(2);
  EXPECT_EQ(Last(), "他国には移動・輸送できません！");
  // A refused pick stays in the picking state, so the next country can be clicked without
  // reopening the menu.
  EXPECT_EQ(SubState, kCmdTransportPick);
  ClickCountry(1);
  RunTo(kCmdTransportAmountsWait);
  EXPECT_EQ(Label(0), "金");
  EXPECT_EQ(Label(2), "食糧");
  EXPECT_EQ(Label(4), "兵士数");
  EXPECT_EQ(Label(6), "数量決定");
  EXPECT_EQ(Label(7), "戻る");
  EXPECT_EQ(ChoicePanel[4].maximum, 1000u);
  ChoicePanel[0].value = 400;
  ChoicePanel[2].value = 0;
  ChoicePanel[4].value = 100;
  Slot(6);
  RunTo(kCmdTransportSwapWait);
  EXPECT_EQ(Last(), "0番国の本多 忠と、1番国の井伊 直を配置交換しますか？");
  // Cell 1 agrees to the exchange here: the kings of 0 and 1 have changed places at the end.
  Slot(1);
  RunTo(kCmdTransportConfirmWait);
  EXPECT_EQ(Last(), "金 400、食糧 0、兵士数 100 の輸送と、国王の配置交換を実行してよろしいですか？");
  Slot(0);
  EXPECT_EQ(Countries[0].gold, 4600u);
  EXPECT_EQ(Countries[1].gold, 500u);
  EXPECT_EQ(Countries[0].soldiers, 900u);
  EXPECT_EQ(Countries[1].soldiers, 200u);
  // Training becomes the average weighted by soldiers: 100 arrive with 50 and 100 were there with
  // 20, so (5000 + 2000) / 200 = 35.
  EXPECT_EQ(Countries[1].training, (50u * 100 + 20 * 100) / 200);
  EXPECT_EQ(Countries[0].king, 2u);
  EXPECT_EQ(Countries[1].king, 1u);
  RunTo(0x1021);
}

TEST_F(PlayerCommands, InvasionChecksThenABattleWonDayByDay) {
  Countries[0].soldiers = 0;
  RunTo(kCmdMenuWait);
  Slot(1);
  RunTo(kCmdMilitaryWait);
  Slot(0);
  ExpectRefusal("兵士数が 0 以上ないと侵攻出来ません！");
  Countries[0].soldiers = 1000;
  Slot(1);
  RunTo(kCmdMilitaryWait);
  Slot(0);
  RunTo(kCmdInvasionPick);
  EXPECT_EQ(Last(), "侵攻する国を選択して下さい。");
  ClickCountry(3);
  EXPECT_EQ(Last(), "その国には道が繋がっていません！");
  ClickCountry(1);
  EXPECT_EQ(Last(), "自国には侵攻できません！");
  // Country 2 is foreign and has a road from 0, so the ban is the one thing that can refuse it; it
  // is lifted again before the alliance is tried.
  Countries[2].invasionBan = 2;
  ClickCountry(2);
  EXPECT_EQ(Last(), "その国は危険な状況ですので、侵攻出来ません！");
  Countries[2].invasionBan = 0;
  // Alliances are between great kings, not countries: 1 is the player and 3 owns country 2.
  SetAllied(1, 3, 1);
  ClickCountry(2);
  EXPECT_EQ(Last(), "同盟国には侵攻出来ません！");
  SetAllied(1, 3, 0);
  ClickCountry(2);
  RunTo(kCmdInvasionConfirmWait);
  EXPECT_EQ(Last(), "侵攻を実行するのには、食糧 2000 が必要です。　実行しますか？");
  // Lowered while the question is open, to show that food is checked on the answer: 100 is less
  // than the 2000 quoted for 1000 soldiers. The refusal leads to the command menu, so the whole
  // path is walked again below.
  Countries[0].food = 100;
  Slot(0);
  ExpectRefusal("食糧が足りません！");
  Countries[0].food = 5000;
  Slot(1);
  RunTo(kCmdMilitaryWait);
  Slot(0);
  RunTo(kCmdInvasionPick);
  ClickCountry(2);
  RunTo(kCmdInvasionConfirmWait);
  Slot(0);
  EXPECT_EQ(Countries[0].food, 3000u);
  RunTo(0x4001);
  EXPECT_EQ(Last(), "0番国の本多 忠が2番国に侵攻しました！");
  Slot(0);
  RunTo(0x4011);
  EXPECT_TRUE(playerBattle);
  EXPECT_EQ(Label(0), "戦闘");
  EXPECT_EQ(Label(1), "撤退");
  EXPECT_EQ(Last(), "1日目の作戦を決めて下さい。");
  // The whole garrison of 1000 marches; the invasion offers no choice of numbers.
  EXPECT_EQ(attackerForce, 1000u);
  EXPECT_EQ(defenderForce, 30u);
  // The attacker's "戦闘": defence damage for both, 80*50% + 100*5% + 50*50% = 70.
  Slot(0);
  // A damage of 70 exceeds the 30 defenders, so the battle is decided on its first day.
  RunTo(0x4101);
  EXPECT_EQ(Countries[2].greatKing, 1u) << "the capital of great king 3 has fallen";
  EXPECT_FALSE(playerBattle);
  Slot(0);
  RunTo(kPlayTurnEnd, 10);
}

TEST_F(PlayerCommands, DefendingPlayerChoosesTheDailyPlanAndCanStandFast) {
  // Great king 3's capital invades the player's capital.
  Countries[2].soldiers = 2000;
  Countries[0].soldiers = 3000;
  // Sets up the invasion by hand: the acting country attacks the selected one, and 0x4000 starts
  // the battle without waiting for a CPU decision.
  GameState.actingCountry = 2;
  selectedCountry = 0;
  SubState = 0x4000;
  RunTo(0x4001);
  Slot(0);
  RunTo(0x4011);
  EXPECT_EQ(Label(0), "戦闘");
  // The defender's second choice is to stand fast, where an attacker is offered a retreat.
  EXPECT_EQ(Label(1), "防衛");
  EXPECT_EQ(Last(), "0番国が2番国の武田 信に侵攻されています！#r1日目の作戦を決めて下さい。");
  // "戦闘" when defending: battle damage for both, 80 + 10 + 50 = 140 for the defender (training 50).
  uint32_t before = attackerForce;
  Slot(0);
  // Every day waits in this same sub-state, so the day number in the message is what proves that a
  // day has passed.
  RunTo(0x4011);
  EXPECT_EQ(attackerForce, before - (80 + 10 + 50));
  EXPECT_EQ(Last(), "0番国が2番国の武田 信に侵攻されています！#r2日目の作戦を決めて下さい。");
  // "防衛": defence damage for both.
  before = defenderForce;
  Slot(1);
  RunTo(0x4011);
  EXPECT_EQ(defenderForce, before - (40 + 5));  // attacker: combat 80 x 50%, experience 100 x 5%, training 0
}

// A battle whose target is gone by the time it would be fought (a battle-start
// event cancelled its map pick, or a saved game resumed at the battle-start
// events) ends without a fight instead of reading outside the country table.
// The player who loses a country in defence is told so and confirms it, even
// with battles between CPUs not shown: the country has changed hands by then.
TEST_F(PlayerCommands, LosingACountryInDefenceIsConfirmed) {
  GameState.showCpuBattles = 1;
  Countries[2].soldiers = 3000;
  Countries[1].soldiers = 1;
  Countries[2].routes[2] = 1;
  GameState.actingCountry = 2;
  selectedCountry = 1;
  SubState = 0x4000;
  RunTo(0x4001);
  Slot(0);
  RunTo(0x4011);
  Slot(0);  // "戦闘": the single soldier is gone on the first day
  RunTo(0x4101);
  EXPECT_EQ(Countries[1].greatKing, 3u);
  EXPECT_EQ(Label(0), "確認");
  Slot(0);
  RunTo(kPlayTurnEnd);
}

TEST_F(PlayerCommands, ABattleWithoutATargetEndsWithoutAFight) {
  for (uint32_t target : {0xFFFFFFFFu, 100u, 5u /* not placed */, 2u /* the acting country */}) {
    GameState.actingCountry = 2;
    selectedCountry = target;
    uint32_t soldiers[3] = {Countries[0].soldiers, Countries[1].soldiers, Countries[2].soldiers};
    SubState = 0x4009;
    RunTo(kPlayTurnEnd, 20);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Countries[i].soldiers, soldiers[i]) << target;
    EXPECT_EQ(Countries[0].greatKing, 1u);
  }
}

TEST_F(PlayerCommands, AllianceRefusedThenAcceptedAndBroken) {
  GameState.cpuLevel = 2;  // the strong CPU wants more soldiers than great king 3 has
  Countries[0].soldiers = 10;
  Countries[3].soldiers = 5000;
  RunTo(kCmdMenuWait);
  Slot(2);
  RunTo(kCmdDiplomacyWait);
  EXPECT_EQ(Label(0), "同盟申込");
  EXPECT_EQ(Label(1), "同盟破棄");
  EXPECT_EQ(Label(2), "戻る");
  Slot(1);
  RunTo(kCmdDiplomacyPicking);
  EXPECT_EQ(Last(), "同盟を破棄したい大王を選択して下さい。");
  ClickCountry(2);
  EXPECT_EQ(Last(), "その大王とは同盟を結んでいません。");
  Slot(0);  // 戻る
  RunTo(kCmdDiplomacyWait);
  Slot(0);
  RunTo(kCmdDiplomacyPicking);
  ClickCountry(3);  // no route needed
  RunTo(kCmdDiplomacyConfirmWait);
  EXPECT_EQ(Last(), "上杉 景に同盟を申し込みます。　実行しますか？");
  Slot(0);
  EXPECT_EQ(Last(), "上杉 景に同盟を拒否されました。");
  EXPECT_EQ(Allied(1, 4), 0);
  RunTo(0x1021);
  Slot(0);
  RunTo(kPlayTurnEnd, 3);

  GameState.cpuLevel = 0;  // the weak CPU accepts every proposal
  SubState = kPlayCommandMenu;
  RunTo(kCmdMenuWait);
  Slot(2);
  RunTo(kCmdDiplomacyWait);
  Slot(0);
  RunTo(kCmdDiplomacyPicking);
  ClickCountry(3);
  RunTo(kCmdDiplomacyConfirmWait);
  Slot(0);
  EXPECT_EQ(Last(), "上杉 景と同盟を締結しました。");
  EXPECT_EQ(Allied(1, 4), 1);
  EXPECT_EQ(Allied(4, 1), 1);

  SubState = kPlayCommandMenu;
  RunTo(kCmdMenuWait);
  Slot(2);
  RunTo(kCmdDiplomacyWait);
  Slot(0);
  RunTo(kCmdDiplomacyPicking);
  ClickCountry(3);
  EXPECT_EQ(Last(), "その大王とは既に同盟を結んでいます。");
  Slot(0);
  RunTo(kCmdDiplomacyWait);
  Slot(1);
  RunTo(kCmdDiplomacyPicking);
  ClickCountry(3);
  RunTo(kCmdDiplomacyConfirmWait);
  EXPECT_EQ(Last(), "上杉 景との同盟を破棄します。　実行しますか？");
  Slot(0);
  EXPECT_EQ(Last(), "上杉 景との同盟を破棄しました。");
  EXPECT_EQ(Allied(1, 4), 0);
}

TEST_F(PlayerCommands, InformationTogglesBetweenCountryAndKing) {
  RunTo(kCmdMenuWait);
  Slot(3);
  RunTo(kCmdInformationPick);
  EXPECT_EQ(Last(), "調べたい国を選択して下さい。");
  ClickCountry(2);
  RunTo(kCmdInformationWait);
  // The label names what a click will show, not what is shown now: it offers the king while the
  // country's data is up.
  EXPECT_EQ(Label(0), "国王");
  EXPECT_EQ(Label(1), "他の国");
  EXPECT_EQ(Label(2), "戻る");
  Slot(0);
  EXPECT_EQ(Label(0), "国情報");
  ClickCountry(2);  // clicking the examined country toggles back
  EXPECT_EQ(Label(0), "国王");
  Slot(2);
  // Looking up information costs nothing; the same turn continues at the menu.
  RunTo(kCmdMenuWait);
}

TEST_F(PlayerCommands, FunctionMenuSaveLoadDelegationBattleModeAndBack) {
  RunTo(kCmdMenuWait);
  Slot(5);
  RunTo(kCmdFunctionsWait);
  EXPECT_EQ(Label(0), "セーブ");
  EXPECT_EQ(Label(5), "戻る");
  Slot(0);
  EXPECT_EQ(Last(), "セーブするファイルを選択して下さい。");
  // Cells count from 0, so cell 2 is the third save slot.
  Slot(2);
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Save complete");
  EXPECT_EQ(hl->messageBoxes[0].text, "セーブしました");
  EXPECT_EQ(SubState, kCmdSaveWait) << "the file choice stays";
  Slot(5);  // 戻る: the command menu, not the function menu
  RunTo(kCmdMenuWait);

  // Change the state, then load slot 3 back: resumes at the command menu.
  Countries[0].gold = 1;
  GameState.year = 1700;
  Slot(5);
  RunTo(kCmdFunctionsWait);
  Slot(1);
  Slot(0);  // empty slot
  // A failed load leaves the list open, which is why the next click can pick another slot at once.
  ASSERT_EQ(hl->messageBoxes.size(), 2u);
  EXPECT_EQ(hl->messageBoxes[1].text, "ロードに失敗しました");
  Slot(2);
  ASSERT_EQ(hl->messageBoxes.size(), 3u);
  EXPECT_EQ(hl->messageBoxes[2].caption, "Load complete");
  EXPECT_EQ(Countries[0].gold, 5000u);
  EXPECT_EQ(GameState.year, 1600u);
  RunTo(kCmdMenuWait);

  // Delegation: the capital and another's country are refused.
  Slot(5);
  RunTo(kCmdFunctionsWait);
  Slot(2);
  RunTo(kCmdDelegationPick);
  EXPECT_EQ(Last(), "自領土内で統治委任設定、解除する国を選んで下さい。");
  ClickCountry(0);
  EXPECT_EQ(Last(), "首都は委任できません！");
  ClickCountry(2);
  EXPECT_EQ(Last(), "そこは自領土ではありません！");
  ClickCountry(1);
  RunTo(kCmdDelegationChoice);
  EXPECT_EQ(Last(), "現在、ここは直轄地です。");
  Slot(0);
  EXPECT_EQ(GameState.delegated[1], 1);
  // Back to picking rather than to the menu, so several countries can be delegated in a row.
  RunTo(kCmdDelegationPick);
  Slot(0);  // 戻る: the function menu
  RunTo(kCmdFunctionsWait);
  Slot(3);
  RunTo(kCmdBattleModeWait);
  Slot(1);
  // SetUp cleared this to 0, so the 1 comes from the choice of cell 1.
  EXPECT_EQ(GameState.showCpuBattles, 1);
  RunTo(kCmdFunctionsWait);
  Slot(4);
  RunTo(kCmdTitleWait);
  Slot(1);
  RunTo(kCmdFunctionsWait);
  Slot(4);
  RunTo(kCmdTitleWait);
  Slot(0);
  // Checked directly because RunTo waits for a sub-state and stops as soon as the mode is no
  // longer game play.
  EXPECT_EQ(Mode, kModeMainMenu);
}

// Delegating the acting country from its own function menu takes effect from
// its next turn: this turn's training still shows its result to the player.
TEST_F(PlayerCommands, DelegatingTheActingCountryCountsFromItsNextTurn) {
  GameState.actingCountry = 1;
  RunTo(kCmdMenuWait);
  Slot(5);
  RunTo(kCmdFunctionsWait);
  Slot(2);
  RunTo(kCmdDelegationPick);
  ClickCountry(1);
  RunTo(kCmdDelegationChoice);
  Slot(0);
  EXPECT_EQ(GameState.delegated[1], 1);
  RunTo(kCmdDelegationPick);
  Slot(0);
  RunTo(kCmdFunctionsWait);
  Slot(5);
  RunTo(kCmdMenuWait);
  Slot(1);  // 軍事
  RunTo(kCmdMilitaryWait);
  Slot(2);  // 訓練
  RunTo(0x1021);
  EXPECT_NE(Last().find("訓練"), std::string::npos) << Last();
  EXPECT_EQ(Label(0), "確認");
  Slot(0);
  RunTo(kPlayTurnEnd, 3);
  EXPECT_EQ(GameState.delegated[1], 1);  // and from the next turn on the CPU governs it
}

TEST_F(PlayerCommands, DelegatedCountryActsAsTheStrongCpuAndTheConquestUnifies) {
  Countries[3].greatKing = 3;  // great king 3 holds 2 (capital) and 3
  // With a single defender the capital falls on the first day.
  Countries[2].soldiers = 1;
  GameState.delegated[1] = 1;
  GameState.cpuLevel = 0;
  RunTo(kCmdMenuWait);
  Slot(1);
  RunTo(kCmdMilitaryWait);
  Slot(0);
  RunTo(kCmdInvasionPick);
  ClickCountry(2);
  RunTo(kCmdInvasionConfirmWait);
  Slot(0);
  RunTo(0x4001);
  Slot(0);
  RunTo(0x4011);
  Slot(0);
  RunTo(0x4101);
  EXPECT_EQ(Last(), "守備側の武田 信大王は討ち取られ、所有国は全て攻撃側の本多 忠が奪いました。");
  // Country 3 was never attacked; it changes hands because its great king lost his capital.
  EXPECT_EQ(Countries[3].greatKing, 1u);
  Slot(0);
  // Country 1 is delegated: the strong CPU governs it without asking.
  messages.clear();
  // Country 0's turn ends, 1 is played by the CPU, and the next menu is for country 2, which the
  // player has just conquered. The higher limit leaves room for the passes of the CPU's turn.
  RunTo(kCmdMenuWait, 400);
  EXPECT_EQ(GameState.actingCountry, 2u);
  ASSERT_FALSE(messages.empty());
  // The list was emptied just before, so the first entry shows that country 1 was governed before
  // the player was asked again.
  EXPECT_EQ(messages.front(), "1番国、戦略中。");
  Slot(4);  // 待機
  RunTo(kCmdMenuWait, 400);
  EXPECT_EQ(GameState.actingCountry, 3u);
  Slot(4);
  // The month's cycle ends: one great king owns every country.
  RunTo(0x3020, 400);
  // The date is still the fifth month: unification is announced at the end of the cycle in which
  // it happened.
  EXPECT_EQ(Last(), "1600年 5月、本多 忠大王が大陸を統一しました。");
  Slot(0);
  EXPECT_EQ(Mode, kModeMainMenu);
}

TEST_F(PlayerCommands, BattleScreenFacesAndBackgroundThenARetreat) {
  // Faces of one colour each, and no battle background picture.
  fs::create_directories(std::string(ProgramFolder) + "Edit/Resource");
  for (uint32_t id : {1u, 3u}) {
    Surface face;
    ASSERT_EQ(CreateSurface(&face, 64, 64, 24), 1);
    DrawShape(&face, 0, 0, 63, 63, id == 1 ? 0x336699 : 0x993366, kShapeFill);
    char path[sizeof ProgramFolder + 64];
    std::snprintf(path, sizeof path, "%sEdit/Resource/Face%04u.sp", ProgramFolder, id);
    ASSERT_EQ(SaveSpritePackRaw(&face, path), 1);
    DestroySurface(&face);
    Characters[id].faceId = id;
  }
  Settings.battleBackground = 1;
  selectedCountry = 2;
  SubState = 0x4000;
  RunTo(0x4001);
  Slot(0);
  RunTo(0x4011);
  // Both faces stretched to 192 x 192 at (29, 100) and (279, 100); the rest black.
  EXPECT_EQ(ReadPixel(&BackSurface, 29 + 5, 100 + 150), 0x336699u);
  EXPECT_EQ(ReadPixel(&BackSurface, 29 + 186, 100 + 186), 0x336699u);
  EXPECT_EQ(ReadPixel(&BackSurface, 279 + 100, 100 + 150), 0x993366u);
  EXPECT_EQ(ReadPixel(&BackSurface, 490, 490), 0x000000u);
  // The captions: white text somewhere in the attacker's caption cell.
  bool white = false;
  for (int y = 30; y < 94 && !white; ++y)
    for (int x = 29; x < 29 + 192 && !white; ++x) white = ReadPixel(&BackSurface, x, y) == 0xFFFFFFu;
  EXPECT_TRUE(white);
  uint32_t home = Countries[0].soldiers;  // what stayed at home (none: no limit)
  Slot(1);                                // 撤退
  RunTo(0x4101);
  EXPECT_EQ(Last(), "攻撃側の本多 忠は撤退しました。");
  EXPECT_EQ(Countries[0].soldiers, home + 1000);
  EXPECT_EQ(Countries[2].greatKing, 3u);
  EXPECT_EQ(Countries[2].invasionBan, Settings.invasionBanMonths);
}

TEST_F(PlayerCommands, BackFromTheLoadListGoesToTheCommandMenu) {
  RunTo(kCmdMenuWait);
  Slot(5);
  RunTo(kCmdFunctionsWait);
  Slot(1);
  EXPECT_EQ(Last(), "ロードするファイルを選択して下さい。");
  Slot(5);
  RunTo(kCmdMenuWait);
  // An empty list shows that going back did not try to load: both a failed and a successful load
  // put up a box.
  EXPECT_TRUE(hl->messageBoxes.empty());
}

}  // namespace
