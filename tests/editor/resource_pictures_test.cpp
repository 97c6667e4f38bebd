// The picture screens of the resource menu through the real editor on the
// headless backend: 24-bit BMP, 8-bit BMP and JPEG imported as faces, icons
// and general pictures onto their numbered files, the page arithmetic, the
// previews, deletion with its question, the icon cache on leaving, and the
// refusals and write failures with their message boxes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/app_state.h"
#include "editor/resource_editor.h"
#include "editor/resource_fixture.h"
#include "gfx/icon_cache.h"
#include "gfx/picture.h"
#include "gfx/surface.h"

using namespace resourcetest;

namespace {

class ResourcePicturesTest : public EditorFixture {
 protected:
  void SetUp() override {
    OpenEditor("resource_pictures");
    Press(kEditResources);
    ASSERT_EQ(SubState, static_cast<uint32_t>(kResourceMenuPoll));
    // A 24-bit BMP written by our own code: left half red, right half blue,
    // with a white top row so that a picture upside down shows.
    Surface s;
    ASSERT_EQ(CreateSurface(&s, 64, 64, 24), 1);
    DrawShape(&s, 0, 0, 31, 63, 0xFF0000, kShapeFill);
    DrawShape(&s, 32, 0, 63, 63, 0x0000FF, kShapeFill);
    DrawShape(&s, 0, 0, 63, 0, 0xFFFFFF, kShapeFill);
    ASSERT_EQ(SaveBmpFile(&s, (source + "true.bmp").c_str()), 1);
    DestroySurface(&s);
    // An 8-bit BMP (a faint gradient, so that it needs more than 16 colours)
    // and a JPEG from ImageMagick, both green.
    ASSERT_EQ(std::system(("convert -size 64x64 gradient:'#00C000-#00C020' -colors 64 -type Palette BMP3:'" + source +
                           "palette.bmp' && convert -size 64x64 xc:'#00C000' -quality 95 '" + source + "photo.jpeg'")
                              .c_str()),
              0);
    ASSERT_EQ(FileBytes(source + "palette.bmp").at(28), 8) << "8 bits per pixel";
    sourceFiles = Listing(source);
  }
  // Opens a screen of the resource menu with its button.
  void Open(uint32_t button, uint32_t input) {
    Press(button, 3);
    ASSERT_EQ(SubState, input);
  }
  // The screen left for the resource menu.
  void Back() { Press(kButtonBack, 2); }
  std::vector<std::string> sourceFiles;
};

TEST_F(ResourcePicturesTest, ImportsEachFormatAsFaceIconAndPictureUnderTheTargetName) {
  struct Kind {
    uint32_t menuButton, input, loadButton;
    int pages;  // next-page presses before the load (negative: previous-page presses)
    const char* target;
    int previewX, previewY;  // where the picture's left half shows on the screen
  };
  // Faces: page 3, slot 5 is 0095. Icons: page 0, slot 3. General pictures:
  // one page back from 0 is page 999, slot 7 is 9997.
  const Kind kinds[] = {
      {0, kResourceFaces + 2, 5, 3, "Face0095.sp", 20 + 70 * 5 + 8, 70 + 32},
      {4, kResourceIcons + 2, 3, 0, "Icon0003.sp", 130 + 110 * 3 + 8, 70 + 32},
      {5, kResourcePictures + 2, 7, -1, "Pic9997.sp", 130 + 110 * 2 + 8, 230 + 50},
  };
  struct Format {
    const char* file;
    uint8_t packFormat;
    uint32_t left;  // the colour of the picture's left half
  };
  const Format formats[] = {{"true.bmp", kSpritePackRaw, 0xFF0000},
                            {"palette.bmp", kSpritePackEmbedded, 0x00C000},
                            {"photo.jpeg", kSpritePackEmbedded, 0x00C000}};
  for (const Kind& k : kinds) {
    for (const Format& f : formats) {
      SCOPED_TRACE(std::string(k.target) + " from " + f.file);
      Open(k.menuButton, k.input);
      for (int i = 0; i < k.pages; ++i) Press(kPictureNextPage);
      for (int i = 0; i > k.pages; --i) Press(kPicturePreviousPage);
      Choose(f.file);
      Press(k.loadButton, 3);
      std::vector<uint8_t> pack = FileBytes(resources + k.target);
      ASSERT_GE(pack.size(), 8u);
      EXPECT_EQ(pack[0], 'S');
      EXPECT_EQ(pack[2], f.packFormat);
      if (f.packFormat == kSpritePackRaw) {
        EXPECT_EQ(pack.size(), 8u + 64 * 64 * 3) << "64 x 64 raw pixels";
        // The first row stored is the bottom row: red on the left.
        EXPECT_EQ(pack[8 + 2], 0xFF);
        EXPECT_EQ(pack[8 + 0], 0x00);
      } else {
        std::vector<uint8_t> picture = FileBytes(source + f.file);
        EXPECT_EQ(std::vector<uint8_t>(pack.begin() + 8, pack.end()), picture) << "the file as it was";
      }
      EXPECT_EQ(Listing(source), sourceFiles) << "nothing is left beside the chosen file";
      for (const std::string& n : Listing(resources)) EXPECT_EQ(n.find(".harmodan"), std::string::npos) << n;
      // The screen shows the new picture (general pictures scaled to 100 x 100).
      uint32_t shown = Shown(k.previewX, k.previewY);
      if (f.packFormat == kSpritePackRaw) {
        EXPECT_EQ(shown, f.left);
      } else {
        EXPECT_NEAR(static_cast<int>(shown >> 8 & 0xFF), 0xC0, 6) << std::hex << shown;
        EXPECT_LT(static_cast<int>(shown >> 16), 8) << std::hex << shown;
      }
      Back();
    }
  }
  EXPECT_EQ(Listing(resources), (std::vector<std::string>{"Face0095.sp", "Icon0003.sp", "Pic9997.sp"}));
  EXPECT_TRUE(hl->messageBoxes.empty());
  // The dialogs asked with each kind's title and the picture filter.
  ASSERT_EQ(hl->fileDialogs.size(), 10u);  // the scenario's, then nine imports
  EXPECT_EQ(hl->fileDialogs[1].title, "読み込むキャラ画像を選んでください");
  EXPECT_EQ(hl->fileDialogs[4].title, "読み込むアイコン画像を選んでください");
  EXPECT_EQ(hl->fileDialogs[7].title, "読み込む画像を選んでください");
  EXPECT_EQ(hl->fileDialogs[1].filter, "ウィンドウズビットマップ、Jpeg(*.bmp;*.jpg;*.jpeg)\n*.bmp;*.jpg;*.jpeg\n");
  EXPECT_FALSE(hl->fileDialogs[1].saveStyle);
}

TEST_F(ResourcePicturesTest, PagesShowTheirNumbersAndWrapBothWays) {
  Open(0, kResourceFaces + 2);
  EXPECT_EQ(EditorPage, 0u);
  Press(kPicturePreviousPage);
  EXPECT_EQ(EditorPage, 9u) << "faces: from page 0 back to 9";
  Press(kPictureNextPage);
  EXPECT_EQ(EditorPage, 0u);
  Back();
  Open(5, kResourcePictures + 2);
  Press(kPicturePreviousPage);
  EXPECT_EQ(EditorPage, 999u) << "general pictures: from page 0 back to 999 (9990..9999)";
  Press(kPictureNextPage);
  EXPECT_EQ(EditorPage, 0u);
  Back();
  Open(4, kResourceIcons + 2);
  for (int i = 0; i < 9; ++i) Press(kPictureNextPage);
  EXPECT_EQ(EditorPage, 9u);
  Press(kPictureNextPage);
  EXPECT_EQ(EditorPage, 0u) << "icons: from page 9 on to 0";
  Back();
  // Entering a paged screen starts on page 0.
  Open(0, kResourceFaces + 2);
  Press(kPictureNextPage);
  Back();
  Open(0, kResourceFaces + 2);
  EXPECT_EQ(EditorPage, 0u);
}

TEST_F(ResourcePicturesTest, DeleteAsksAndNoKeepsTheFile) {
  Open(0, kResourceFaces + 2);
  Choose("true.bmp");
  Press(5, 3);  // slot 5 of page 0: face 0005
  ASSERT_TRUE(Exists(resources + "Face0005.sp"));
  EXPECT_EQ(Shown(20 + 70 * 5 + 8, 102), 0xFF0000u);
  hl->messageBoxAnswers.push_back(kIdNo);
  Press(kFaceDeleteBase + 5, 3);
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Check");
  EXPECT_EQ(hl->messageBoxes[0].text, "本当に削除してもよろしいですか？");
  EXPECT_EQ(hl->messageBoxes[0].type, kMbYesNo);
  EXPECT_TRUE(Exists(resources + "Face0005.sp")) << "No keeps the file";
  // A twin in other letter case (copied from Windows) goes with it: the
  // face would otherwise come back from it.
  WriteBytes(resources + "face0005.SP", "SP");
  hl->messageBoxAnswers.push_back(kIdYes);
  Press(kFaceDeleteBase + 5, 3);  // button 0x35
  EXPECT_FALSE(Exists(resources + "Face0005.sp"));
  EXPECT_TRUE(Listing(resources).empty());
  EXPECT_EQ(Shown(20 + 70 * 5 + 8, 102), 0x000000u) << "an empty black box";
  EXPECT_EQ(SubState, static_cast<uint32_t>(kResourceFaces + 2));
}

TEST_F(ResourcePicturesTest, LeavingTheIconScreenReloadsTheIconCache) {
  // An icon put into the folder behind the editor's back: the cache does not
  // know it until the icon screen is left, even with nothing done there.
  Surface icon;
  ASSERT_EQ(CreateSurface(&icon, 20, 12, 24), 1);
  ASSERT_EQ(SaveSpritePackRaw(&icon, (resources + "Icon0007.sp").c_str()), 1);
  DestroySurface(&icon);
  EXPECT_EQ(IconCache[7].width, -1);
  Open(4, kResourceIcons + 2);
  EXPECT_EQ(IconCache[7].width, -1);
  Back();
  EXPECT_EQ(SubState, static_cast<uint32_t>(kResourceMenuPoll));
  EXPECT_EQ(IconCache[7].width, 20);
  EXPECT_EQ(IconCache[7].height, 12);
}

TEST_F(ResourcePicturesTest, MapBattleBackgroundAndSkinPreviews) {
  // The map (500 x 500 unscaled at (290, 50)), the battle background, and
  // the skin (800 x 650 scaled to 400 x 325 at (300, 50)).
  ASSERT_EQ(std::system(("convert -size 500x500 xc:'#2040E0' -type TrueColor BMP3:'" + source +
                         "map.bmp' && convert -size 800x650 xc:'#E0A020' '" + source + "skin.jpg'")
                            .c_str()),
            0);
  struct Single {
    uint32_t button, input;
    const char* file;
    const char* target;
    int x, y;  // a point of the preview
    uint32_t colour;
  } singles[] = {{1, kResourceMap + 2, "map.bmp", "Map.sp", 780, 540, 0x2040E0},
                 {2, kResourceBattleBack + 2, "map.bmp", "Battle_Back.sp", 300, 60, 0x2040E0},
                 {6, kResourceSkin + 2, "skin.jpg", "Skin.sp", 690, 365, 0xE0A020}};
  for (const Single& s : singles) {
    SCOPED_TRACE(s.target);
    Open(s.button, s.input);
    EXPECT_EQ(Shown(s.x, s.y), 0u) << "nothing stored: black";
    Choose(s.file);
    Press(kSingleImport, 3);
    ASSERT_TRUE(Exists(resources + s.target));
    uint32_t shown = Shown(s.x, s.y);
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(static_cast<int>(shown >> shift & 0xFF), static_cast<int>(s.colour >> shift & 0xFF), 6)
          << std::hex << shown;
    Press(kSingleDelete, 3);  // the answer Yes
    EXPECT_FALSE(Exists(resources + s.target));
    EXPECT_EQ(Shown(s.x, s.y), 0u);
    Back();
  }
  EXPECT_EQ(Listing(source),
            (std::vector<std::string>{"map.bmp", "palette.bmp", "photo.jpeg", "skin.jpg", "true.bmp"}));
}

TEST_F(ResourcePicturesTest, RefusedPicturesAndFailedWritesSayWhatFailedAndKeepThePreviousFile) {
  Open(4, kResourceIcons + 2);
  Choose("true.bmp");
  Press(0, 3);
  std::vector<uint8_t> before = FileBytes(resources + "Icon0000.sp");
  ASSERT_EQ(before.size(), 8u + 64 * 64 * 3);

  // Not a picture: refused with its name, the icon stays.
  WriteBytes(source + "notes.jpg", "just some text, not a picture");
  Choose("notes.jpg");
  Press(0, 3);
  ASSERT_EQ(hl->messageBoxes.size(), 1u);
  EXPECT_EQ(hl->messageBoxes[0].caption, "Error");
  EXPECT_NE(hl->messageBoxes[0].text.find("この画像ファイルは読み込めません"), std::string::npos);
  EXPECT_NE(hl->messageBoxes[0].text.find("notes.jpg"), std::string::npos);
  // A file that is not there (removed after it was chosen).
  Choose("gone.bmp");
  Press(0, 3);
  ASSERT_EQ(hl->messageBoxes.size(), 2u);
  EXPECT_NE(hl->messageBoxes[1].text.find("ファイルを読み込めませんでした"), std::string::npos);
  // The disk fills up during the write.
  {
    FileSizeLimit limit(4096);
    Choose("true.bmp");
    Press(0, 3);
  }
  ASSERT_EQ(hl->messageBoxes.size(), 3u);
  EXPECT_NE(hl->messageBoxes[2].text.find("リソースフォルダに書き込めませんでした"), std::string::npos);
  EXPECT_NE(hl->messageBoxes[2].text.find("ファイルの大きさの上限を超えました"), std::string::npos);
  EXPECT_EQ(FileBytes(resources + "Icon0000.sp"), before);
  EXPECT_EQ(Listing(resources), std::vector<std::string>{"Icon0000.sp"}) << "no half-written file is left";
  // Cancelling the dialog changes nothing and says nothing.
  Press(0, 3);
  EXPECT_EQ(hl->messageBoxes.size(), 3u);
}

TEST_F(ResourcePicturesTest, ImportsIntoTheFolderAsItExistsOrMakesIt) {
  // A scenario from Windows whose folders arrived in lower case: the picture
  // goes beside the others there, where the game finds it.
  std::string scenario = root + "scenario/";
  ASSERT_EQ(std::system(("rm -rf '" + scenario + "Edit' && mkdir -p '" + scenario + "edit/resource'").c_str()), 0);
  Open(0, kResourceFaces + 2);
  Choose("true.bmp");
  Press(0, 3);
  EXPECT_EQ(Listing(scenario + "edit/resource"), std::vector<std::string>{"Face0000.sp"});
  EXPECT_EQ(Listing(scenario), std::vector<std::string>{"edit"}) << "no second folder";
  EXPECT_EQ(Shown(28, 102), 0xFF0000u) << "and the screen reads it from there";
  // A scenario copied without its resource folder: the import makes it.
  ASSERT_EQ(std::system(("rm -rf '" + scenario + "edit'").c_str()), 0);
  Choose("photo.jpeg");
  Press(1, 3);
  EXPECT_EQ(Listing(resources), std::vector<std::string>{"Face0001.sp"});
  EXPECT_TRUE(hl->messageBoxes.empty());
}

TEST_F(ResourcePicturesTest, TheResourceMenuOpensEveryScreenAndReturnsToTheEditorMenu) {
  const uint32_t opens[][2] = {{0, kResourceFaces}, {1, kResourceMap},         {2, kResourceBattleBack},
                               {3, kResourceBgm},   {4, kResourceIcons},       {5, kResourcePictures},
                               {6, kResourceSkin},  {7, kResourceSoundEffects}};
  for (const auto& o : opens) {
    Press(o[0], 3);
    EXPECT_EQ(SubState, o[1] + 2) << o[0];
    Back();
    EXPECT_EQ(SubState, static_cast<uint32_t>(kResourceMenuPoll));
  }
  Press(kButtonBackToMenu, 1);
  EXPECT_EQ(SubState, static_cast<uint32_t>(kEditorMenuBuild));
}

}  // namespace
