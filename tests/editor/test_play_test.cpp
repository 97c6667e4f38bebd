// "テストプレイ" through the real editor mode and the real game: the title
// events, the great-king choice, months played, a save, "タイトル" back to the
// editor, and nothing changed in the tables or the scenario's folder.
#include "editor/test_play.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "editor/edit_history.h"
#include "editor/editor_flow.h"
#include "editor/editor_menu.h"
#include "editor/editor_menu_screen.h"
#include "editor/editor_undo.h"
#include "editor/recovery.h"
#include "game/play_states.h"
#include "game/play_ui.h"
#include "scenario/file.h"
#include "scenario/saved_game.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ScenarioNow() {
  ScenarioBytes b = WriteScenarioBytes(nullptr);
  return std::vector<uint8_t>(b.data.get(), b.data.get() + b.size);
}

// A file's size and a digest of its bytes, short enough to show in a failure.
std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  uint64_t h = 0xCBF29CE484222325ull;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001B3ull;
  return std::to_string(bytes.size()) + " bytes, " + std::to_string(h);
}

// Every file and folder under root with its contents ("<dir>" for folders).
std::map<std::string, std::string> FolderState(const std::string& root) {
  std::map<std::string, std::string> state;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    std::string rel = fs::relative(e.path(), root).string();
    state[rel] = e.is_directory() ? "<dir>" : Contents(e.path());
  }
  return state;
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

class TestPlay : public EditorFlowTest {
 protected:
  void SetUp() override {
    OpenNewScenario("test_play", "tp.hmd");
    // A playable scenario, edited and not saved: two great kings with a
    // country each, joined by a route, and a title event that writes a
    // scenario variable (so the game writes its variable files).
    Put(0, 1, 100, 100);
    Put(1, 2, 300, 100);
    Countries[0].routes[0] = 1;
    Countries[1].routes[0] = 0;
    std::snprintf(Characters[1].name, sizeof Characters[1].name, "試験 一郎");
    std::snprintf(Characters[2].name, sizeof Characters[2].name, "試験 二郎");
    Events[3].lines[0].kind = TriggerTitle;
    Events[3].lines[1] = EventLine{LineKind::VariableOperation, 0x10, 77, 2, 0, 0, 4};  // SV[4] = 77
    RebuildEventIndex();
    // The scenario's own saves and variables, from earlier plays.
    fs::create_directories(folder + "Save");
    std::string val(kVariableFileSize, '\0');
    val[0] = static_cast<char>(kVariableFileVersion);
    val[1 + 4 * 9] = 42;  // RV[9] = 42
    WriteFile(folder + "Save/val", val);
    WriteFile(folder + "Save/ltp.hmd", val);
    std::memset(ScenarioVariable, 0, sizeof ScenarioVariable);
    std::memset(ResourceVariable, 0, sizeof ResourceVariable);
    ScenarioVariable[4] = 5;  // what the editor's memory held
  }
  void TearDown() override {
    LeaveEditorOnQuit();
    EditorFlowTest::TearDown();
  }
  static void Put(int i, uint32_t greatKing, uint32_t x, uint32_t y) {
    Countries[i].greatKing = Countries[i].king = greatKing;
    Countries[i].x = x;
    Countries[i].y = y;
  }
  // The press seen by a pass of its own, then the release.
  void Click(int x, int y) {
    hl->MouseDown(x, y);
    RunMainLoop(1);
    hl->MouseUp(x, y);
    RunMainLoop(2);
  }
  void Slot(int cell) { Click(515 + 140 * (cell % 2) + 70, 305 + 50 * (cell / 2) + 25); }
  // Runs until the game waits in that sub-state, clicking away the "確認" of
  // the messages on the way.
  void RunTo(uint32_t mode, uint32_t state, int limit = 3000) {
    for (int i = 0; i < limit && !(Mode == mode && SubState == state); ++i) {
      RunMainLoop(1);
      if (Mode != mode || SubState != state) {
        if (std::string(ChoiceLabel(0)) == "確認") Slot(0);
      }
    }
    ASSERT_EQ(Mode, mode);
    ASSERT_EQ(SubState, state) << std::hex << SubState;
  }
};

TEST_F(TestPlay, TitleGreatKingMonthsAndASaveChangeNothingInTheTablesOrTheFolder) {
  RecordEditChanges(0);  // the fixture's edits: one step of the history
  const size_t steps = UndoableEditCount();
  ASSERT_GT(steps, 0u);
  const std::vector<uint8_t> before = ScenarioNow();
  const auto folderBefore = FolderState(folder);
  const bool unsavedBefore = ScenarioHasUnsavedChanges();
  ASSERT_TRUE(unsavedBefore);

  Press(kEditTestPlay);
  ASSERT_TRUE(TestPlayRunning());
  const std::string scratch = TestPlayScratchFolder();
  EXPECT_EQ(scratch.rfind(folder, 0), std::string::npos) << "the scratch folder lies outside the scenario's";
  EXPECT_EQ(ResourceVariable[9], 42u) << "the variables as a game from the main menu reads them";

  // The title events ran, then the title menu.
  RunTo(kModeGameStart, kStartMenuWait);
  EXPECT_EQ(ScenarioVariable[4], 77u);
  EXPECT_EQ(std::string(ChoiceLabel(0)), "初めから");
  Slot(0);
  RunTo(kModeGameStart, kStartGreatKingPick);
  Click(5 + 100 + 5, 5 + 100 + 5);  // country 0's icon
  RunTo(kModeGameStart, kStartConfirm);
  Slot(0);  // 可
  RunTo(kModeGameStart, kStartCpuLevelWait);
  Slot(0);  // 弱い
  RunTo(kModeGameStart, kStartBattleDisplayWait);
  Slot(1);  // しない
  EXPECT_EQ(GameState.playerGreatKing, 1u);

  // Three months: the player waits each turn.
  const uint32_t startMonth = Settings.startMonth;
  for (int turn = 0; turn < 3; ++turn) {
    RunTo(kModeGamePlay, kCmdMenuWait);
    Slot(4);  // 待機
  }
  RunTo(kModeGamePlay, kCmdMenuWait);
  EXPECT_NE(GameState.month, startMonth);

  // A save into slot 1: it lands in the scratch folder only.
  Slot(5);  // 機能
  RunTo(kModeGamePlay, kCmdFunctionsWait);
  Slot(0);  // セーブ
  RunTo(kModeGamePlay, kCmdSaveWait);
  Slot(1);
  ASSERT_FALSE(hl->messageBoxes.empty());
  EXPECT_EQ(hl->messageBoxes.back().text, "セーブしました");
  EXPECT_EQ(fs::file_size(scratch + "/1tp.hmd"), kSavedGameSize);
  EXPECT_TRUE(fs::exists(scratch + "/ltp.hmd"));
  EXPECT_EQ(FolderState(folder), folderBefore) << "nothing written beside the scenario during the game";
  Slot(5);  // 戻る

  // 機能 → タイトル → 可: back to the editor menu.
  RunTo(kModeGamePlay, kCmdMenuWait);
  Slot(5);
  RunTo(kModeGamePlay, kCmdFunctionsWait);
  Slot(4);
  RunTo(kModeGamePlay, kCmdTitleWait);
  Slot(0);
  RunMainLoop(4);
  EXPECT_FALSE(TestPlayRunning());
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEditorMenuPoll));
  EXPECT_NE(hl->FindControl(0x3000 | kEditTestPlay), nullptr);

  EXPECT_EQ(ScenarioNow(), before) << "the tables as they were before the test play";
  EXPECT_EQ(ScenarioVariable[4], 5u);
  EXPECT_EQ(ResourceVariable[9], 0u);
  EXPECT_EQ(ScenarioHasUnsavedChanges(), unsavedBefore);
  EXPECT_EQ(FolderState(folder), folderBefore);
  EXPECT_FALSE(fs::exists(scratch)) << "the scratch folder is removed";

  // The history is as it was: no step for the test play, and the edits
  // before it are undone and redone as before.
  Press(kEditCountries);
  Press(kButtonBackToMenu);
  EXPECT_EQ(UndoableEditCount(), steps);
  EXPECT_FALSE(CanRedoEdit());
  ASSERT_TRUE(UndoEditorChange());
  EXPECT_NE(ScenarioNow(), before);
  ASSERT_TRUE(RedoEditorChange());
  EXPECT_EQ(ScenarioNow(), before);
}

TEST_F(TestPlay, NothingMayBeWrittenInTheScenarioFolderWhileItRuns) {
  // A link elsewhere that leads into the scenario's folder counts as inside.
  const std::string link = std::string(HARMODAN_TEST_OUTPUT) + "/test_play_link";
  fs::remove(link);
  fs::create_directory_symlink(folder + "Save", link);
  Press(kEditTestPlay);
  ASSERT_TRUE(TestPlayRunning());
  const std::string scratch = TestPlayScratchFolder();
  struct Case {
    std::string path;
    bool written;
  } cases[] = {
      {folder + "tp.hmd", false}, {folder + "Save/0tp.hmd", false}, {folder + "Edit/Resource/Bgm0000.bgt", false},
      {link + "/val", false},     {scratch + "/other", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteWholeFile(c.path.c_str(), "x", 1), c.written) << c.path;
    if (!c.written) {
      EXPECT_EQ(LastFileError(), EACCES) << c.path;
    }
  }
  // The title menu's "タイトル" also comes back to the editor.
  RunTo(kModeGameStart, kStartMenuWait);
  Slot(7);
  RunMainLoop(4);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
  EXPECT_FALSE(fs::exists(scratch));
  // Afterwards the editor writes where it likes again.
  Press(kEditSave);
  EXPECT_TRUE(fs::exists(folder + "tp.hmd"));
  fs::remove(link);
}

TEST_F(TestPlay, TheEndOfAUnifiedGameAndAnUnplayableScenarioComeBackToTheEditor) {
  // One great king holds every placed country: the first turn's end unifies.
  Put(1, 1, 300, 100);
  const std::vector<uint8_t> before = ScenarioNow();
  Press(kEditTestPlay);
  RunTo(kModeGameStart, kStartMenuWait);
  Slot(0);
  RunTo(kModeGameStart, kStartGreatKingPick);
  Click(5 + 100 + 5, 5 + 100 + 5);
  RunTo(kModeGameStart, kStartConfirm);
  Slot(0);
  RunTo(kModeGameStart, kStartCpuLevelWait);
  Slot(0);
  RunTo(kModeGameStart, kStartBattleDisplayWait);
  Slot(1);
  // Both countries wait; the month's end finds the continent unified, and
  // the unification's message waits for its click.
  for (int turn = 0; turn < 2; ++turn) {
    RunTo(kModeGamePlay, kCmdMenuWait);
    Slot(4);
  }
  RunTo(kModeGamePlay, kPlayUnificationWait);
  Slot(0);
  RunMainLoop(4);
  EXPECT_FALSE(TestPlayRunning());
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
  EXPECT_EQ(ScenarioNow(), before);

  // No placed country: the game says so and the editor menu comes back.
  for (Country& c : Countries) c.x = kNone;
  const std::vector<uint8_t> unplaced = ScenarioNow();
  hl->messageBoxes.clear();
  Press(kEditTestPlay);
  RunMainLoop(4);
  ASSERT_FALSE(hl->messageBoxes.empty());
  EXPECT_EQ(hl->messageBoxes.back().text, "配置された国がありません");
  EXPECT_FALSE(TestPlayRunning());
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEditorMenuPoll));
  EXPECT_EQ(ScenarioNow(), unplaced);
}

TEST_F(TestPlay, ContinueLoadsASaveFromTheScenariosSaveFolder) {
  // A game saved in slot 3 (file 2) by an earlier play, at the command menu.
  std::memset(&GameState, 0, sizeof GameState);
  GameState.playerGreatKing = 1;
  GameState.showCpuBattles = 1;
  GameState.year = 1234;
  GameState.month = 5;
  GameState.actingCountry = 0;
  GameState.resumeState = kPlayCommandMenu;
  std::vector<uint8_t> save(kSavedGameSize);
  WriteSavedGameBytes(save.data(), 0);
  WriteFile(folder + "Save/2tp.hmd", std::string(save.begin(), save.end()));
  GameState.year = 1;
  const auto folderBefore = FolderState(folder);

  Press(kEditTestPlay);
  RunTo(kModeGameStart, kStartMenuWait);
  Slot(1);  // 続きから
  RunTo(kModeGameStart, kStartLoadWait);
  Slot(2);  // ファイル３
  ASSERT_FALSE(hl->messageBoxes.empty());
  EXPECT_EQ(hl->messageBoxes.back().caption, "Load complete");
  RunTo(kModeGamePlay, kCmdMenuWait);
  EXPECT_EQ(GameState.year, 1234u);
  Slot(5);  // 機能
  RunTo(kModeGamePlay, kCmdFunctionsWait);
  Slot(4);  // タイトル
  RunTo(kModeGamePlay, kCmdTitleWait);
  Slot(0);
  RunMainLoop(4);
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
  EXPECT_EQ(GameState.year, 1u);
  EXPECT_EQ(FolderState(folder), folderBefore);
}

TEST_F(TestPlay, WithoutAScratchFolderTheEditorStaysAndSaysSo) {
  const char* old = std::getenv("TMPDIR");
  const std::string kept = old != nullptr ? old : "";
  setenv("TMPDIR", (folder + "no-such-folder").c_str(), 1);
  const std::vector<uint8_t> before = ScenarioNow();
  Press(kEditTestPlay);
  if (kept.empty()) {
    unsetenv("TMPDIR");
  } else {
    setenv("TMPDIR", kept.c_str(), 1);
  }
  EXPECT_FALSE(TestPlayRunning());
  EXPECT_EQ(Mode, static_cast<uint32_t>(kModeEditor));
  ASSERT_FALSE(hl->messageBoxes.empty());
  EXPECT_EQ(hl->messageBoxes.back().text, "テストプレイの準備ができませんでした");
  EXPECT_EQ(ScenarioNow(), before);
  // Saves go to the Save folder again.
  char path[kFilePathSize];
  ASSERT_TRUE(SavedGamePath(0, path, sizeof path));
  EXPECT_EQ(std::string(path), folder + "/Save/0tp.hmd");
}

TEST_F(TestPlay, ClosingTheProgramDuringATestPlayPutsTheTablesBackAndRemovesTheScratchFolder) {
  const std::vector<uint8_t> before = ScenarioNow();
  Press(kEditTestPlay);
  RunTo(kModeGameStart, kStartMenuWait);
  Countries[0].gold = 123456;  // as the game would change it
  const std::string scratch = TestPlayScratchFolder();
  ASSERT_TRUE(fs::exists(scratch));
  hl->CloseWindow();
  EXPECT_EQ(RunMainLoop(5), 0);
  LeaveEditorOnQuit();  // what the program does once its loop has ended
  EXPECT_FALSE(TestPlayRunning());
  EXPECT_FALSE(fs::exists(scratch));
  EXPECT_EQ(ScenarioNow(), before);
}

TEST_F(TestPlay, AScratchFolderLeftByAKilledProgramIsRemovedByTheNextTestPlay) {
  // A process id that is not running: a child that has ended and been reaped.
  pid_t dead = fork();
  if (dead == 0) _exit(0);
  ASSERT_GT(dead, 0);
  int status = 0;
  waitpid(dead, &status, 0);
  const char* tmp = std::getenv("TMPDIR");
  std::string parent = tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
  std::string left = parent + "/harmodan-testplay-" + std::to_string(dead) + "-abcdef";
  fs::create_directories(left);
  WriteFile(left + "/0tp.hmd", "old");
  Press(kEditTestPlay);
  EXPECT_TRUE(TestPlayRunning());
  EXPECT_FALSE(fs::exists(left));
}

}  // namespace
