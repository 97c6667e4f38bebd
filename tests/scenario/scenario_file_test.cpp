// Opening, creating, saving and exporting scenario files on disk; the file helper.
#include "scenario/scenario_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>

#include "base/random.h"
#include "fixture.h"
#include "game/game_screen.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "scenario/encrypted.h"
#include "scenario/file.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"
#include "shell/app.h"
#include "test_support.h"

namespace {

// Saves, opens, creates and exports scenarios in real folders and compares files, tables, message
// boxes and drawn pixels with what is expected. Several tests fill the tables with SomeScenario,
// take their bytes with Plain, write a file, reset the tables and open it again; equal bytes from
// Plain then mean equal tables. Splitting or opening a path sets the global folder and name that
// SaveScenario and ExportEncryptedScenario use, so it comes before them. Scrambled files are
// undone with the program's own key stream, whose first bytes are checked against numbers worked
// by hand.
std::vector<uint8_t> Plain() {
  ScenarioBytes b = WriteScenarioBytes(nullptr);
  return std::vector<uint8_t>(b.data.get(), b.data.get() + b.size);
}

// Puts marked values into different tables. Characters[5].name then tells a test whether a read
// replaced the tables or left them alone: five when untouched, empty after a reset.
void SomeScenario() {
  ResetScenario();
  std::strcpy(Settings.title, "Test");
  std::strcpy(Characters[5].name, "five");
  Events[7].lines[0].kind = TriggerTurnEnd;
  Events[7].lines[1] = EventLine{LineKind::ShowText, 1, 2, 3};
  // Set after the assignment above, which replaces the whole line, text included.
  std::strcpy(Events[7].lines[1].text, "テキスト");
}

TEST(ScenarioFile, PathSplitAppendsHmdUnlessTheNameEndsInExactlyHmd) {
  struct {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
      {"/a/b/X.hmd", "/a/b/", "X.hmd"}, {"/a/b/X.HMD", "/a/b/", "X.HMD.hmd"},
      {"/a/X", "/a/", "X.hmd"},         {"/a/X.hmdx", "/a/", "X.hmdx.hmd"},
      {"X.hmd", "./", "X.hmd"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SplitScenarioPath(c.path));
    EXPECT_STREQ(ProgramFolder, c.folder);
    EXPECT_STREQ(ScenarioFileName, c.name);
  }
  // A folder of any length the system allows fits; one longer than that does not.
  EXPECT_TRUE(SplitScenarioPath((std::string("/") + std::string(300, 'd') + "/x.hmd").c_str()));
  EXPECT_FALSE(SplitScenarioPath((std::string("/") + std::string(5000, 'd') + "/x.hmd").c_str()));
  char out[300];
  ASSERT_TRUE(SplitScenarioPath("/s/Game.hmd"));
  ASSERT_TRUE(EncryptedScenarioPath(out, sizeof out));
  EXPECT_STREQ(out, reinterpret_cast<const char*>(u8"/s/Game_暗号化.hmd"));
}

TEST(ScenarioFile, UpperCaseHmdIsSavedUnderTheLongerName) {
  UseHeadlessPlatform();
  std::string dir = FreshFolder("uppercase");
  SomeScenario();
  std::vector<uint8_t> bytes = Plain();
  WriteBytes(dir + "Game.HMD", bytes);
  ResetScenario();
  // The file is read from the path given, while the name kept for saving gains .hmd. The save
  // therefore makes a second file, and the one opened stays as it was.
  ASSERT_EQ(OpenScenarioPath((dir + "Game.HMD").c_str(), 0), 1);
  EXPECT_STREQ(ScenarioFileName, "Game.HMD.hmd");
  EXPECT_STREQ(Characters[5].name, "five");
  ASSERT_EQ(SaveScenario(), 1);
  EXPECT_EQ(ReadBytes(dir + "Game.HMD.hmd"), bytes);
  EXPECT_EQ(ReadBytes(dir + "Game.HMD"), bytes);
}

TEST(ScenarioFile, OpenThroughTheDialogShowsRefusalsInMessageBoxes) {
  HeadlessBackend& hb = UseHeadlessPlatform();
  std::string dir = FreshFolder("refusals");
  std::vector<uint8_t> bad(5000, 0);
  bad[0] = 34;
  WriteBytes(dir + "new.hmd", bad);
  SomeScenario();
  // One answer for each OpenScenario below; the empty string stands for cancel.
  hb.fileDialogAnswers = {dir + "new.hmd", dir + "missing.hmd", ""};
  EXPECT_EQ(OpenScenario(1), 0);
  ASSERT_EQ(hb.messageBoxes.size(), 1u);
  EXPECT_EQ(hb.messageBoxes[0].caption, "Error");
  EXPECT_EQ(hb.messageBoxes[0].text, "このシナリオファイルは読み込めません");
  EXPECT_STREQ(Characters[5].name, "five");  // no table changed
  EXPECT_EQ(hb.fileDialogs[0].title, "読み込むシナリオファイルを選択してください");
  EXPECT_TRUE(hb.fileDialogs[0].saveStyle);
  EXPECT_EQ(OpenScenario(1), 0);  // a name that does not exist: no message
  EXPECT_EQ(OpenScenario(1), 0);  // cancel
  EXPECT_EQ(hb.messageBoxes.size(), 1u);
}

TEST(ScenarioFile, CreateMakesTheResourceFoldersAndResetsTheTables) {
  HeadlessBackend& hb = UseHeadlessPlatform();
  std::string dir = FreshFolder("create");
  // Filled with 1 so that the colour checked below can only come from the reset.
  std::memset(Characters, 1, sizeof Characters);
  hb.fileDialogAnswers = {dir + "Fresh"};
  ASSERT_EQ(CreateScenario(), 1);
  EXPECT_EQ(hb.fileDialogs[0].title, "シナリオファイルを保存する場所を入力してください");
  EXPECT_STREQ(ProgramFolder, dir.c_str());
  EXPECT_STREQ(ScenarioFileName, "Fresh.hmd");
  EXPECT_TRUE(Exists(dir + "Edit/Resource"));
  EXPECT_FALSE(Exists(dir + "Fresh.hmd"));  // nothing written until saved
  EXPECT_EQ(Characters[2].colour, 0xFF0000u);
  EXPECT_STREQ(Events[1].name, "食糧収穫イベント");
  // A folder that exists with other letter case is used, not doubled.
  std::string other = FreshFolder("create-case");
  // One folder has both parts in lower case, the other has EDIT without Resource inside. The
  // listings show that the first gains no double and the second just the missing part.
  ASSERT_EQ(std::system(("mkdir -p '" + other + "edit/resource' '" + other + "x/EDIT'").c_str()), 0);
  hb.fileDialogAnswers = {other + "x.hmd", other + "x/y.hmd", "nofolder.hmd"};
  ASSERT_EQ(CreateScenario(), 1);
  EXPECT_EQ(Listing(other), "edit\nx\n");
  ASSERT_EQ(CreateScenario(), 1);
  EXPECT_EQ(Listing(other + "x/"), "EDIT\n");
  EXPECT_EQ(Listing(other + "x/EDIT/"), "Resource\n");
  EXPECT_EQ(CreateScenario(), 0);
}

TEST(ScenarioFile, SaveThatCannotCompleteKeepsTheEarlierFile) {
  UseHeadlessPlatform();
  std::string dir = FreshFolder("atomic");
  SomeScenario();
  ASSERT_TRUE(SplitScenarioPath((dir + "A.hmd").c_str()));
  ASSERT_EQ(SaveScenario(), 1);
  std::vector<uint8_t> first = ReadBytes(dir + "A.hmd");
  ASSERT_EQ(first.size(), Plain().size());

  // Writes beyond 100000 bytes fail (as on a full disk).
  std::strcpy(Characters[5].name, "changed");
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = old;
  // The limit falls inside the file: 200 events of 250 lines, at 4 bytes or more a line, take at
  // least 200000 bytes.
  small.rlim_cur = 100000;
  // Without this the signal for going over the limit would end the test program.
  auto previous = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  int saved = SaveScenario();
  int exported = ExportEncryptedScenario();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(exported, 0);
  EXPECT_EQ(ReadBytes(dir + "A.hmd"), first);
  EXPECT_EQ(Listing(dir), "A.hmd\n");  // no temporary file left, no partial export

  ASSERT_TRUE(SplitScenarioPath((dir + "nofolder/A.hmd").c_str()));
  EXPECT_EQ(SaveScenario(), 0);
}

TEST(EncryptedScenario, ExportIsNineBytesLongerAndUnscramblesToThePlainFile) {
  HeadlessBackend& hb = UseHeadlessPlatform();
  std::string dir = FreshFolder("encrypted");
  SomeScenario();
  ASSERT_TRUE(SplitScenarioPath((dir + "X.hmd").c_str()));
  std::vector<uint8_t> plain = Plain();
  // The factors come from the program's random numbers, so a fixed seed makes each run of the test
  // the same.
  SeedRandom(12345);
  ASSERT_EQ(ExportEncryptedScenario(), 1);
  EXPECT_STREQ(ScenarioFileName, "X.hmd");
  std::string encPath = dir + reinterpret_cast<const char*>(u8"X_暗号化.hmd");
  std::vector<uint8_t> first = ReadBytes(encPath);
  ASSERT_EQ(first.size(), plain.size() + 9);
  EXPECT_EQ(first[0], 0xFF);
  // The two factors stand unscrambled behind the mark, low byte first, because the key stream is
  // built from them.
  uint32_t a = first[1] | first[2] << 8 | first[3] << 16 | uint32_t(first[4]) << 24;
  uint32_t b = first[5] | first[6] << 8 | first[7] << 16 | uint32_t(first[8]) << 24;
  EXPECT_GE(a, 3u);
  EXPECT_LE(a, 0xFFFFu);
  EXPECT_GE(b, 3u);
  std::vector<uint8_t> inner(first.begin() + 9, first.end());
  KeyStream key;
  StartKeyStream(&key, a, b);
  UnscrambleBytes(&key, inner.data(), inner.size());
  EXPECT_EQ(inner, plain);

  // The first key bytes by hand: A = 5, B = 7 gives S = 35, then 180, 1267, 248, ...
  StartKeyStream(&key, 5, 7);
  // Six steps take turns, with division dropping the remainder: S*A+A, S*B+B, S/A-A, S*A+B, S*B+A,
  // S/B-B. From 35 they give 180, 1267, 248, 1247, 8734 and 1240.
  const uint32_t states[6] = {35 * 5 + 5, 180 * 7 + 7, 1267 / 5 - 5, 248 * 5 + 7, 1247 * 7 + 5, 8734 / 7 - 7};
  // A key byte is the low 8 bits of the state: 1267 gives 243 and 8734 gives 30, while the full
  // state carries on.
  for (uint32_t s : states) EXPECT_EQ(NextKeyByte(&key), static_cast<uint8_t>(s));
  EXPECT_EQ(key.keyState, 8734u / 7 - 7);
  StartKeyStream(&key, 3, 3);
  key.keyState = 1;
  // Phases count from 0, so 2 selects the third step, S/A-A: 1 / 3 is 0, and 0 - 3 leaves the byte
  // 253.
  key.keyPhase = 2;
  EXPECT_EQ(NextKeyByte(&key), static_cast<uint8_t>(0u - 3));  // 1 / 3 - 3 wraps around

  // A second export differs (new factors) and replaces the first; both read back the same tables.
  ASSERT_EQ(ExportEncryptedScenario(), 1);
  std::vector<uint8_t> second = ReadBytes(encPath);
  EXPECT_NE(first, second);
  ResetScenario();
  // The last argument 1 opens as play does and takes a scrambled file; with 0, as further below,
  // the editor's rule applies and it is refused.
  ASSERT_EQ(OpenScenarioPath(encPath.c_str(), 1), 1);
  EXPECT_EQ(Plain(), plain);
  EXPECT_STREQ(Events[7].lines[1].text, "テキスト");
  WriteBytes(dir + "first.hmd", first);
  ResetScenario();
  ASSERT_EQ(OpenScenarioPath((dir + "first.hmd").c_str(), 1), 1);
  EXPECT_EQ(Plain(), plain);

  // The editor refuses it.
  ResetScenario();
  EXPECT_EQ(OpenScenarioPath(encPath.c_str(), 0), 0);
  ASSERT_FALSE(hb.messageBoxes.empty());
  EXPECT_EQ(hb.messageBoxes.back().text, "暗号化されたシナリオファイルは編集できません");
  EXPECT_EQ(hb.messageBoxes.back().caption, "Error");
  EXPECT_STREQ(Characters[5].name, "");
}

// Makes a scrambled file with factors the test chooses, where the export draws its own. Both have
// to be nonzero, since two of the six steps divide by them.
std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& plain, uint32_t a, uint32_t b) {
  ByteBuilder f;
  f.U8(0xFF).U32(a).U32(b);
  std::vector<uint8_t> inner = plain;
  KeyStream key;
  StartKeyStream(&key, a, b);
  ScrambleBytes(&key, inner.data(), inner.size());
  return f.Append(inner).b;
}

TEST(EncryptedScenario, InnerMarksHeadsAndFactors) {
  UseHeadlessPlatform();
  SomeScenario();
  std::vector<uint8_t> plain = Plain();
  // Any inner mark below 34 is read with the version 33 layout.
  for (uint8_t mark : {0, 5, 17, 33}) {
    // In a plain file 5 and 17 would mean older layouts and 0 would be refused. Plain writes the
    // mark 33 again after the read, so the bytes still agree.
    std::vector<uint8_t> p = plain;
    p[0] = mark;
    std::vector<uint8_t> enc = Encrypt(p, 1000, 77);
    ResetScenario();
    ASSERT_EQ(ReadScenarioBytes(enc.data(), enc.size(), true, nullptr), kReadOk) << int(mark);
    EXPECT_EQ(Plain(), plain) << int(mark);
  }
  // The files with a zero factor are put together without Encrypt, whose key stream would divide
  // by zero. The last one has the factors 1 and 1, below the 3 expected of an export, and is still
  // read.
  struct {
    std::vector<uint8_t> file;
    ScenarioReadResult result;
  } cases[] = {
      {[&] {
         std::vector<uint8_t> p = plain;
         p[0] = 34;
         return Encrypt(p, 3, 3);
       }(),
       kReadEncryptedUnreadable},
      {ByteBuilder().U8(0xFF).U32(0).U32(9).Append(plain).b, kReadEncryptedUnreadable},  // zero factors
      {ByteBuilder().U8(0xFF).U32(9).U32(0).Append(plain).b, kReadEncryptedUnreadable},
      {{0xFF, 1, 0, 0, 0, 1, 0, 0}, kReadEncryptedUnreadable},  // head cut short
      {{0xFF}, kReadEncryptedUnreadable},
      {{0xFF, 1, 0, 0, 0, 1, 0, 0, 0}, kReadOk},  // nothing after the head: all zero
  };
  for (const auto& c : cases) {
    // Refilled for each case, so that five afterwards means the refused file changed no table.
    SomeScenario();
    EXPECT_EQ(ReadScenarioBytes(c.file.data(), c.file.size(), true, nullptr), c.result);
    if (c.result != kReadOk) {
      EXPECT_STREQ(Characters[5].name, "five");
      EXPECT_STREQ(ScenarioReadMessage(c.result), "このシナリオファイルは読み込めません");
    } else {
      EXPECT_STREQ(Characters[5].name, "");
      EXPECT_EQ(ParameterMaxima[0], 0);
    }
  }
}

TEST(FileHelper, ReadsFindOtherLetterCaseAndPositionsWork) {
  std::string dir = FreshFolder("filehelper");
  ASSERT_EQ(std::system(("mkdir -p '" + dir + "edit/resource'").c_str()), 0);
  WriteBytes(dir + "edit/resource/face0001.sp", {1, 2, 3, 4, 5});
  File f;
  ASSERT_EQ(FileOpen(&f, (dir + "Edit/Resource/Face0001.sp").c_str(), false), 1);
  EXPECT_EQ(FileSize(&f), 5u);
  EXPECT_EQ(f.size, 5u);
  uint8_t buf[8] = {};
  // From position 3 of 5 bytes, 8 are asked for and the 2 that are left are read.
  EXPECT_EQ(FileRead(&f, buf, 3, 8), 2u);
  EXPECT_EQ(buf[0], 4);
  EXPECT_EQ(FileRead(&f, buf, 1, 1), 1u);
  EXPECT_EQ(FileRead(&f, buf + 1, -1, 1), 1u);  // goes on from the current position
  EXPECT_EQ(buf[0], 2);
  EXPECT_EQ(buf[1], 3);
  EXPECT_EQ(FileClose(&f), 1);
  EXPECT_EQ(FileClose(&f), 1);  // closing a closed file succeeds
  EXPECT_EQ(FileOpen(&f, (dir + "Edit/Resource/Face0002.sp").c_str(), false), 0);
  EXPECT_EQ(FileOpen(&f, (dir + "edit").c_str(), false), 0);  // a folder is no file

  ASSERT_EQ(FileOpen(&f, (dir + "w.bin").c_str(), true), 1);
  EXPECT_EQ(FileWrite(&f, "abcd", -1, 4), 4u);
  EXPECT_EQ(FileWrite(&f, "Z", 1, 1), 1u);
  // -2 stands for the end of the file; with -1 the write would go on behind Z and replace c.
  EXPECT_EQ(FileWrite(&f, "e", -2, 1), 1u);
  EXPECT_FALSE(Exists(dir + "w.bin"));  // not there until closed
  EXPECT_EQ(FileClose(&f), 1);
  std::vector<uint8_t> expect = {'a', 'Z', 'c', 'd', 'e'};
  EXPECT_EQ(ReadBytes(dir + "w.bin"), expect);
  ASSERT_EQ(FileOpen(&f, (dir + "w.bin").c_str(), true), 1);
  // A discard drops the new contents and leaves the file on disk as it was, although it was opened
  // for writing.
  FileDiscard(&f);
  EXPECT_EQ(ReadBytes(dir + "w.bin"), expect);
  EXPECT_EQ(Listing(dir), "edit\nw.bin\n");
}

}  // namespace

namespace {

TEST(ScenarioScreen, LoadingBarAndSavingProgressAreDrawnAndPresented) {
  HeadlessBackend& hb = UseHeadlessPlatform();
  ASSERT_EQ(CreateSurface(&BackSurface, 800, 600, 24), 1);
  SetPresentation(&TheGameScreen());
  std::string dir = FreshFolder("screen");
  SomeScenario();
  ASSERT_EQ(SaveScenarioTo((dir + "s.hmd").c_str()), 1);
  // A blank screen, then one box per event.
  ASSERT_EQ(hb.presents.size(), 201u);
  EXPECT_EQ(hb.presents[0].x2, 799);
  for (size_t i = 1; i < hb.presents.size(); ++i) {
    EXPECT_EQ(hb.presents[i].x1, 0);
    EXPECT_EQ(hb.presents[i].x2, 139);
    EXPECT_EQ(hb.presents[i].y2, 19);
  }
  bool white = false;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 140; ++x) white |= ReadPixel(&BackSurface, x, y) == 0xFFFFFF;
  EXPECT_TRUE(white) << "the progress text is drawn in white";

  hb.presents.clear();
  ASSERT_EQ(OpenScenarioPath((dir + "s.hmd").c_str(), 0), 1);
  // The blank screen and the loading picture, each presented whole, then the bar before each event.
  ASSERT_EQ(hb.presents.size(), 202u);
  for (int i : {0, 1}) {
    EXPECT_EQ(hb.presents[i].x1, 0);
    EXPECT_EQ(hb.presents[i].y2, 599);
  }
  for (size_t i = 2; i < hb.presents.size(); ++i) {
    EXPECT_EQ(hb.presents[i].x1, 300);
    EXPECT_EQ(hb.presents[i].y1, 290);
    EXPECT_EQ(hb.presents[i].x2, 501);
    EXPECT_EQ(hb.presents[i].y2, 311);
  }
  EXPECT_EQ(ReadPixel(&BackSurface, 299, 289), 0xFFFFFFu);  // the frame
  EXPECT_EQ(ReadPixel(&BackSurface, 300, 300), 0x4080FFu);
  EXPECT_EQ(ReadPixel(&BackSurface, 499, 300), 0x4080FFu);  // bar up to 300 + 199
  EXPECT_EQ(ReadPixel(&BackSurface, 500, 300), 0x000000u);

  // An old file has no bar: the loading picture alone.
  std::vector<uint8_t> v5(2000, 0);
  v5[0] = 5;
  WriteBytes(dir + "old.hmd", v5);
  hb.presents.clear();
  ASSERT_EQ(OpenScenarioPath((dir + "old.hmd").c_str(), 0), 1);
  EXPECT_EQ(hb.presents.size(), 2u);
  EXPECT_NE(ReadPixel(&BackSurface, 299, 289), 0xFFFFFFu);
  SetPresentation(nullptr);
  DestroySurface(&BackSurface);
}

}  // namespace
