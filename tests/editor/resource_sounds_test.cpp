// The BGM and sound-effect screens through the real editor on the headless
// backend: import with the source name kept (x.mid through the MIDI stream
// player, X.MID through the media device), replacing and deleting both
// files, the buttons without a selection, the next id, and failed writes.
#include <gtest/gtest.h>

#include <string>

#include "audio/audio.h"
#include "audio/audio_test_util.h"
#include "base/app_state.h"
#include "base/none.h"
#include "editor/resource_editor.h"
#include "editor/resource_fixture.h"

using namespace resourcetest;

namespace {

std::string SmallMidi(int note) {
  audiotest::Bytes t;
  audiotest::Append(t, {0x00, 0x90, note, 0x60});
  audiotest::PutQuantity(t, 96);
  audiotest::Append(t, {0x80, note, 0x00, 0x00, 0xFF, 0x2F, 0x00});
  audiotest::Bytes f = audiotest::MidiFile(0, 96, {t});
  return std::string(f.begin(), f.end());
}

class ResourceSoundsTest : public EditorFixture {
 protected:
  void SetUp() override {
    OpenEditor("resource_sounds");
    Press(kEditResources);
    WriteBytes(source + "x.mid", SmallMidi(60));
    WriteBytes(source + "X.MID", SmallMidi(64));
  }
  void Open(uint32_t button, uint32_t poll) {
    Press(button, 3);
    ASSERT_EQ(SubState, poll);
  }
  // Whether anything is drawn in the guide line under the buttons.
  bool GuideShown() {
    for (int y = kSoundGuideY; y < kSoundGuideY + kSoundGuideHeight; ++y)
      for (int x = kSoundGuideX; x < kSoundGuideX + kSoundGuideWidth; ++x)
        if (Shown(x, y) != 0) return true;
    return false;
  }
};

TEST_F(ResourceSoundsTest, BgmImportKeepsTheSourceNameSoEachPlaysThroughItsDevice) {
  Open(3, kResourceBgm + 2);
  ASSERT_EQ(ListRows(), 50u);
  EXPECT_EQ(Cell(49, 0), "049");
  EXPECT_EQ(Cell(3, 1), "");
  ClickRow(3);
  EXPECT_EQ(Field(kSoundIdField), "3");
  Choose("x.mid");
  Press(kSoundImport, 3);
  Press(kSoundNext, 1);
  EXPECT_EQ(EditorSelection, 4u);
  Choose("X.MID");
  Press(kSoundImport, 3);
  ASSERT_EQ(hl->fileDialogs.size(), 3u);
  EXPECT_EQ(hl->fileDialogs[1].title, "読み込む音楽ファイルを選んでください");
  EXPECT_EQ(hl->fileDialogs[1].filter,
            "MIDIファイル(*.mid)\n*.mid\nMP3ファイル(*.mp3)\n*.mp3\nWMAファイル(*.wma)\n*.wma\n");

  EXPECT_EQ(FileBytes(resources + "Bgm0003.bgm"), FileBytes(source + "x.mid"));
  EXPECT_EQ(FileBytes(resources + "Bgm0004.bgm"), FileBytes(source + "X.MID"));
  EXPECT_EQ(FileBytes(resources + "Bgm0003.bgt"), (std::vector<uint8_t>{'x', '.', 'm', 'i', 'd'})) << "no terminator";
  EXPECT_EQ(FileBytes(resources + "Bgm0004.bgt"), (std::vector<uint8_t>{'X', '.', 'M', 'I', 'D'}));
  EXPECT_EQ(Cell(3, 1), "x.mid");
  EXPECT_EQ(Cell(4, 1), "X.MID");
  EXPECT_EQ(EditorSelection, 4u) << "the list is filled again with the selection kept";
  EXPECT_EQ(Field(kSoundNameField), "X.MID");
  EXPECT_EQ(Listing(source), (std::vector<std::string>{"X.MID", "x.mid"}));

  // The lower-case name plays through the MIDI stream player, the upper-case
  // one through the media device (the extension test is case-sensitive).
  PlayBgm(3);
  EXPECT_EQ(MusicState, kMusicMidiStream);
  PlayBgm(4);
  EXPECT_NE(MusicState, kMusicMidiStream);
  EXPECT_EQ(MciDevice.deviceType, kMciMpegVideo);
  StopAllSound();

  // Importing over id 3 replaces both files.
  ClickRow(3);
  Choose("X.MID");
  Press(kSoundImport, 3);
  EXPECT_EQ(FileBytes(resources + "Bgm0003.bgm"), FileBytes(source + "X.MID"));
  EXPECT_EQ(Cell(3, 1), "X.MID");
  EXPECT_TRUE(hl->messageBoxes.empty());
}

TEST_F(ResourceSoundsTest, DeleteAsksThenRemovesBothFiles) {
  Open(3, kResourceBgm + 2);
  ClickRow(7);
  Choose("x.mid");
  Press(kSoundImport, 3);
  ASSERT_EQ(Cell(7, 1), "x.mid");
  hl->messageBoxAnswers.push_back(kIdNo);
  Press(kSoundDelete, 3);
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Check");
  EXPECT_EQ(hl->messageBoxes[0].text, "本当に削除してもよろしいですか？");
  EXPECT_EQ(Listing(resources), (std::vector<std::string>{"Bgm0007.bgm", "Bgm0007.bgt"})) << "No keeps both";
  Press(kSoundDelete, 3);  // Yes
  EXPECT_TRUE(Listing(resources).empty());
  EXPECT_EQ(Cell(7, 1), "");
  // An id without files: the question still comes, and nothing is deleted.
  ClickRow(8);
  Press(kSoundDelete, 3);
  EXPECT_EQ(hl->messageBoxes.size(), 3u);
  EXPECT_EQ(hl->messageBoxes[2].caption, "Check");
}

TEST_F(ResourceSoundsTest, LoadAndDeleteWithoutASelectionOnlySaySoInTheGuide) {
  Open(3, kResourceBgm + 2);
  EXPECT_FALSE(GuideShown());
  Press(kSoundImport, 2);
  EXPECT_TRUE(GuideShown());
  Press(kSoundDelete, 2);
  EXPECT_TRUE(GuideShown());
  EXPECT_EQ(hl->fileDialogs.size(), 1u) << "only the scenario's dialog";
  EXPECT_TRUE(hl->messageBoxes.empty());
  EXPECT_TRUE(Listing(resources).empty());
  ClickRow(0);
  EXPECT_FALSE(GuideShown()) << "a selection clears the guide";
  // "次のID" with no selection starts at the first id.
  Press(kButtonBack, 2);
  Open(3, kResourceBgm + 2);
  EXPECT_EQ(EditorSelection, static_cast<uint32_t>(kNone)) << "the screen opens with nothing selected";
  Press(kSoundNext, 1);
  EXPECT_EQ(EditorSelection, 0u);
}

TEST_F(ResourceSoundsTest, SoundEffectsHaveAThousandIdsAndTheirOwnFiles) {
  WriteBytes(source + "hit.wav", "RIFF....WAVEfmt fake but copied as it is");
  Open(7, kResourceSoundEffects + 2);
  ASSERT_EQ(ListRows(), 1000u);
  EXPECT_EQ(Cell(999, 0), "999");
  ClickRow(999);
  Press(kSoundNext, 1);
  EXPECT_EQ(EditorSelection, 0u) << "from 999 on to 0";
  ClickRow(998);
  Choose("hit.wav");
  Press(kSoundImport, 3);
  EXPECT_EQ(hl->fileDialogs.back().title, "読み込むWAVEファイルを選んでください");
  EXPECT_EQ(hl->fileDialogs.back().filter, "WAVEファイル(*.wav)\n*.wav\n");
  EXPECT_EQ(FileBytes(resources + "Sound0998.snd"), FileBytes(source + "hit.wav"));
  EXPECT_EQ(FileBytes(resources + "Sound0998.snt"), (std::vector<uint8_t>{'h', 'i', 't', '.', 'w', 'a', 'v'}));
  EXPECT_EQ(Cell(998, 1), "hit.wav");
  Press(kButtonBack, 2);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kResourceMenuPoll));
}

TEST_F(ResourceSoundsTest, AJapaneseSourceNameIsKeptInShiftJis) {
  // The file system's name is UTF-8 (literals without u8 are Shift-JIS here).
  const std::string utf8Name = reinterpret_cast<const char*>(u8"戦闘.mid");
  WriteBytes(source + utf8Name, SmallMidi(62));
  Open(3, kResourceBgm + 2);
  ClickRow(0);
  Choose(utf8Name);
  Press(kSoundImport, 3);
  std::vector<uint8_t> name = FileBytes(resources + "Bgm0000.bgt");
  std::string sjis = "戦闘.mid";  // compiled to Shift-JIS
  EXPECT_EQ(std::string(name.begin(), name.end()), sjis);
  EXPECT_EQ(name.size(), 8u);
  PlayBgm(0);
  EXPECT_EQ(MusicState, kMusicMidiStream);
  StopAllSound();
}

TEST_F(ResourceSoundsTest, AFailedCopyKeepsBothPreviousFilesAndSaysWhy) {
  std::string big(64 * 1024, 'm');
  WriteBytes(source + "long.mp3", big);
  Open(3, kResourceBgm + 2);
  ClickRow(2);
  Choose("x.mid");
  Press(kSoundImport, 3);
  {
    FileSizeLimit limit(8 * 1024);
    Choose("long.mp3");
    Press(kSoundImport, 3);
  }
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Error");
  EXPECT_NE(hl->messageBoxes[0].text.find("リソースフォルダに書き込めませんでした"), std::string::npos);
  EXPECT_NE(hl->messageBoxes[0].text.find("ファイルの大きさの上限を超えました"), std::string::npos);
  EXPECT_EQ(FileBytes(resources + "Bgm0002.bgm"), FileBytes(source + "x.mid"));
  EXPECT_EQ(Cell(2, 1), "x.mid");
  EXPECT_EQ(Listing(resources), (std::vector<std::string>{"Bgm0002.bgm", "Bgm0002.bgt"}));
  // A chosen file that cannot be read.
  Choose("missing.mid");
  Press(kSoundImport, 3);
  ASSERT_EQ(hl->messageBoxes.size(), 2u);
  EXPECT_NE(hl->messageBoxes[1].text.find("ファイルを読み込めませんでした"), std::string::npos);
}

}  // namespace
