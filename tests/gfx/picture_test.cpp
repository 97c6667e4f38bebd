// Sprite packs, the picture loaders, the imports, the size rule and the icon
// cache, on files written here or by ImageMagick at test time.
#include "gfx/picture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fixtures.h"
#include "gfx/icon_cache.h"
#include "gfx/stretch.h"
#include "resources/built_in.h"
#include "resources/embedded.h"
#include "shell/app.h"

namespace {

using gfxtest::Convert;
using gfxtest::OwnedSurface;
using gfxtest::ReadFile;
using gfxtest::TempDir;
using gfxtest::WriteFile;

// Compares just the top-left w x h pixels, so the two surfaces may differ in size as long as both
// hold that area. Colours must match exactly, which suits raw data and two runs of the same
// decoder.
bool SameTopLeft(Surface* a, Surface* b, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (ReadPixel(a, x, y) != ReadPixel(b, x, y)) return false;
  return true;
}

// Builds the expected bytes of a raw pack independently of the saver: 'S', 'P', format 0, width
// and height as 16-bit values with the high byte first, a zero, then three bytes per pixel without
// row padding. RawPack(8, 4) is 8 + 8 * 4 * 3 = 104 bytes. Sizes above 65535 would lose their
// upper bits.
std::vector<uint8_t> RawPack(int w, int h) {
  std::vector<uint8_t> d = {'S',
                            'P',
                            0,
                            static_cast<uint8_t>(w >> 8),
                            static_cast<uint8_t>(w),
                            static_cast<uint8_t>(h >> 8),
                            static_cast<uint8_t>(h),
                            0};
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) {
      // The same pattern function gives the expected colours in the assertions below, so a pixel's
      // value tells which source position it came from.
      uint32_t c = gfxtest::PatternColour(x, y);
      // The lowest byte of 0xRRGGBB goes first, so a pixel is stored as blue, green, red.
      d.push_back(static_cast<uint8_t>(c)), d.push_back(static_cast<uint8_t>(c >> 8));
      d.push_back(static_cast<uint8_t>(c >> 16));
    }
  return d;
}

TEST(SpritePack, RawPackOf64x64IsBottomRowFirstAndRoundTrips) {
  TempDir dir("rawpack");
  OwnedSurface picture(64, 64);
  gfxtest::FillPattern(picture.get());
  std::string path = dir / "Face0001.sp";
  ASSERT_EQ(SaveSpritePackRaw(picture.get(), path.c_str()), 1);
  std::vector<uint8_t> bytes = ReadFile(path);
  // The 8-byte header plus 64 * 64 * 3 = 12288 bytes of pixels.
  ASSERT_EQ(bytes.size(), 12296u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
            (std::vector<uint8_t>{'S', 'P', 0, 0, 64, 0, 64, 0}));
  EXPECT_EQ(bytes, RawPack(64, 64));  // first data row = the picture's bottom row

  // Larger than the pack and filled with a marker colour, so that a write past column 63 or a
  // stretch to the full surface would show.
  OwnedSurface back(100, 100, 0xABCDEF);
  PictureRect rect;
  ASSERT_EQ(LoadSpritePack(back.get(), path.c_str(), &rect), 1);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  // Right and bottom are exclusive: columns 0..63 were written and the rect says 64.
  EXPECT_EQ(rect.right, 64);
  EXPECT_EQ(rect.bottom, 64);
  EXPECT_TRUE(SameTopLeft(back.get(), picture.get(), 64, 64));
  EXPECT_EQ(ReadPixel(back.get(), 64, 0), 0xABCDEFu);  // outside the pack: untouched
}

// A raw pack that is too large is cropped, not scaled. Rows are stored bottom first, so the wanted
// rows 0..59 of the 90 are the last 60 in the file; copying the first 60 stored rows would show
// rows 30..89 instead. The sampled points include the corners of the 100 x 60 area.
TEST(SpritePack, LargerRawPackGivesItsTopLeftPartAtTheCappedSize) {
  TempDir dir("capped");
  std::string path = dir / "Icon0000.sp";
  WriteFile(path, RawPack(120, 90));
  OwnedSurface s(100, 60);
  PictureRect rect;
  ASSERT_EQ(LoadSpritePack(s.get(), path.c_str(), &rect), 1);
  EXPECT_EQ(rect.right, 100);
  EXPECT_EQ(rect.bottom, 60);
  for (int y : {0, 30, 59})
    for (int x : {0, 50, 99}) EXPECT_EQ(ReadPixel(s.get(), x, y), gfxtest::PatternColour(x, y)) << x << "," << y;
}

// A refused pack must return 0 and leave the surface as it was, whether the fault is in the
// header, the format byte or the data behind it.
TEST(SpritePack, BadPacksAreRefused) {
  TempDir dir("badpacks");
  std::vector<uint8_t> good = RawPack(8, 4);
  struct Case {
    const char* what;
    std::vector<uint8_t> data;
  };
  // Each entry breaks one thing. The huge case promises 65535 x 65535 pixels, about 12.9 billion
  // bytes, which does not fit in 32 bits, so a size check done in 32-bit arithmetic could wrap.
  // The cut rows are one byte short: 103 bytes where 8 x 4 needs 104.
  std::vector<Case> cases = {
      {"empty", {}},
      {"header cut", {'S', 'P', 0, 0}},
      {"wrong magic", {'S', 'Q', 0, 0, 8, 0, 4, 0}},
      {"zero width", {'S', 'P', 0, 0, 0, 0, 4, 0}},
      {"zero height", {'S', 'P', 0, 0, 8, 0, 0, 0}},
      {"huge sizes, no data", {'S', 'P', 0, 0xFF, 0xFF, 0xFF, 0xFF, 0}},
      {"rows cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"unknown format", {'S', 'P', 7, 0, 8, 0, 4, 0, 1, 2, 3}},
      {"format 16 without a picture", {'S', 'P', 16, 0, 8, 0, 4, 0, 'x'}},
      {"format 16 with a cut BMP", {'S', 'P', 16, 0, 8, 0, 4, 0, 'B', 'M', 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = dir / "pack.sp";
    WriteFile(path, c.data);
    // A new surface for every case, so the marker colour checked below cannot be a leftover of an
    // earlier case.
    OwnedSurface s(16, 16, 0x445566);
    PictureRect rect;
    EXPECT_EQ(LoadSpritePack(s.get(), path.c_str(), &rect), 0);
    EXPECT_EQ(ReadPixel(s.get(), 0, 0), 0x445566u);
  }
  OwnedSurface s(16, 16);
  EXPECT_EQ(LoadSpritePack(s.get(), (dir / "missing.sp").c_str(), nullptr), 0);
}

// A wrapped picture keeps its file bytes unchanged behind the 8-byte header. The header says 10 x
// 10 although the picture is 500 x 500, so the size to draw must come from decoding the data. The
// name a.b.jpg also checks that just the last extension is replaced, giving a.b.sp.
TEST(SpritePack, EmbeddedJpegHasCappedHeaderAndStillLoadsWhole) {
  if (!gfxtest::HaveConvert()) GTEST_SKIP() << "ImageMagick convert is missing";
  TempDir dir("embedded");
  std::string ppm = dir / "map.ppm", jpeg = dir / "a.b.jpg";
  gfxtest::WritePatternPpm(ppm, 500, 500);
  ASSERT_TRUE(Convert("'" + ppm + "' -quality 90 '" + jpeg + "'"));
  ASSERT_EQ(ImportPictureAsSpritePack(jpeg.c_str()), 1);
  std::vector<uint8_t> pack = ReadFile(dir / "a.b.sp"), original = ReadFile(jpeg);
  ASSERT_EQ(pack.size(), original.size() + 8);
  EXPECT_EQ(std::vector<uint8_t>(pack.begin(), pack.begin() + 8),
            (std::vector<uint8_t>{'S', 'P', 16, 0, 10, 0, 10, 0}));
  EXPECT_TRUE(std::equal(original.begin(), original.end(), pack.begin() + 8));

  // Loaded with LoadSpritePack it is never stretched: 500 x 500 at the top-left.
  OwnedSurface viaPack(800, 650, 0x010203), viaFile(800, 650, 0x010203);
  PictureRect rect;
  ASSERT_EQ(LoadSpritePack(viaPack.get(), (dir / "a.b.sp").c_str(), &rect), 1);
  // The rect reports the decoded size, not the 10 x 10 of the header.
  EXPECT_EQ(rect.right, 500);
  EXPECT_EQ(rect.bottom, 500);
  ASSERT_EQ(LoadPictureFile(viaFile.get(), jpeg.c_str(), nullptr, false), 1);
  // The whole 800 x 650 area is compared, so the untouched background has to agree as well as the
  // picture. Both ways end in the same decoder output, hence exact equality even for a JPEG.
  EXPECT_TRUE(SameTopLeft(viaPack.get(), viaFile.get(), 800, 650));
  EXPECT_EQ(ReadPixel(viaPack.get(), 500, 0), 0x010203u);
  EXPECT_EQ(ReadPixel(viaPack.get(), 0, 500), 0x010203u);
  EXPECT_NE(ReadPixel(viaPack.get(), 499, 499), 0x010203u);
}

// The extension has to be looked for after the last slash. Cutting my.folder/picture at its last
// dot would give my.sp one level up, and the test checks that no such file appears.
TEST(SpritePack, ImportNamesTheOutputBesideTheInput) {
  if (!gfxtest::HaveConvert()) GTEST_SKIP() << "ImageMagick convert is missing";
  TempDir dir("names");
  std::string ppm = dir / "src.ppm";
  gfxtest::WritePatternPpm(ppm, 20, 10);
  ASSERT_EQ(std::system(("mkdir -p '" + (dir / "my.folder") + "'").c_str()), 0);
  // A picture file without an extension in a folder with a dot in its name.
  ASSERT_TRUE(Convert("'" + ppm + "' JPEG:'" + (dir / "my.folder/picture") + "'"));
  ASSERT_EQ(ImportPictureAsSpritePack((dir / "my.folder/picture").c_str()), 1);
  EXPECT_FALSE(ReadFile(dir / "my.folder/picture.sp").empty());
  EXPECT_TRUE(ReadFile(dir / "my.sp").empty());
  // A 24-bit BMP named without its extension: ".bmp" is added to find it.
  ASSERT_TRUE(Convert("'" + ppm + "' BMP3:'" + (dir / "Face0002.bmp") + "'"));
  ASSERT_EQ(ImportBitmapAsSpritePack((dir / "Face0002").c_str()), 1);
  // A byte-for-byte match with RawPack shows that the BMP pixels are carried over in bottom-first
  // order behind the new header.
  EXPECT_EQ(ReadFile(dir / "Face0002.sp"), RawPack(20, 10));
}

// LoadBmpFile and ImportBitmapAsSpritePack must accept the same kinds of BMP. Palette, run-length
// and 32-bit files get 0 from both, and that result is the signal to wrap the file with
// ImportPictureAsSpritePack instead.
TEST(SpritePack, OnlyUncompressed24BitBmpsBecomeRawPacks) {
  if (!gfxtest::HaveConvert()) GTEST_SKIP() << "ImageMagick convert is missing";
  TempDir dir("bmpkinds");
  std::string ppm = dir / "src.ppm";
  // At 21 pixels a row takes 63 bytes, which BMP pads to 64, while a raw pack has no padding.
  gfxtest::WritePatternPpm(ppm, 21, 13);
  struct Case {
    const char* name;
    const char* options;
    bool raw;
  };
  const Case cases[] = {
      {"b24.bmp", "BMP3:", true},
      {"b24v5.bmp", "BMP:", true},  // the long header is fine, the rows follow it
      {"b8.bmp", "-colors 50 -type Palette -compress None BMP3:", false},
      {"r8.bmp", "-colors 50 -type Palette -compress RLE BMP3:", false},
      {"b32.bmp", "-alpha set BMP:", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bmp = dir / c.name;
    ASSERT_TRUE(Convert("'" + ppm + "' " + c.options + "'" + bmp + "'"));
    OwnedSurface s(50, 50, 0x777777);
    PictureRect rect;
    EXPECT_EQ(LoadBmpFile(s.get(), bmp.c_str(), &rect, false), c.raw ? 1 : 0);
    EXPECT_EQ(ImportBitmapAsSpritePack(bmp.c_str()), c.raw ? 1 : 0);
    if (c.raw) {
      EXPECT_EQ(rect.right, 21);
      EXPECT_EQ(rect.bottom, 13);
      EXPECT_EQ(ReadPixel(s.get(), 20, 12), gfxtest::PatternColour(20, 12));
      continue;
    }
    // What the editor does next: the file is wrapped as it is.
    ASSERT_EQ(ImportPictureAsSpritePack(bmp.c_str()), 1);
    // Drops the four characters of ".bmp", because the pack is named after the input with its
    // extension replaced.
    std::string pack = bmp.substr(0, bmp.size() - 4) + ".sp";
    // Byte 2 is the format: 16 marks an embedded picture file, 0 raw pixels.
    EXPECT_EQ(ReadFile(pack)[2], 16);
    EXPECT_EQ(LoadSpritePack(s.get(), pack.c_str(), &rect), 1);
    EXPECT_EQ(rect.right, 21);
  }
}

// The stretched result is a mean weighted by area, not a nearest pixel. Both the BMP reader and
// the general decoder are run on the same file and must give the same values.
TEST(PictureLoaders, StretchAveragesTheAreaEachPixelCovers) {
  TempDir dir("stretch");
  // 4 x 2 BMP: left half black and white columns, right half 0x204060.
  OwnedSurface picture(4, 2);
  // Corners are inclusive: this fills column 0, column 1 stays black, and the next call fills
  // columns 2 and 3.
  DrawShape(picture.get(), 0, 0, 0, 1, 0xFFFFFF, kShapeFill);
  DrawShape(picture.get(), 2, 0, 3, 1, 0x204060, kShapeFill);
  std::string bmp = dir / "p.bmp";
  ASSERT_EQ(SaveBmpFile(picture.get(), bmp.c_str()), 1);
  for (int viaDecoder = 0; viaDecoder < 2; ++viaDecoder) {
    // Going from 4 x 2 to 2 x 1, a target pixel covers a 2 x 2 block. The left block holds two
    // white and two black pixels: 510 / 4 = 127.5, which becomes 128 or 0x80.
    OwnedSurface s(2, 1);
    PictureRect rect;
    ASSERT_EQ(viaDecoder ? LoadPictureFile(s.get(), bmp.c_str(), &rect, true)
                         : LoadBmpFile(s.get(), bmp.c_str(), &rect, true),
              1);
    EXPECT_EQ(ReadPixel(s.get(), 0, 0), 0x808080u);  // (255 + 0) / 2, rounded
    EXPECT_EQ(ReadPixel(s.get(), 1, 0), 0x204060u);
  }
  // Enlarging 4 x 2 onto 6 x 2: each pixel covers 2/3 of a source column, so
  // pixel 1 takes equal parts of the white and the black column.
  OwnedSurface wide(6, 2);
  ASSERT_EQ(LoadPictureFile(wide.get(), bmp.c_str(), nullptr, true), 1);
  EXPECT_EQ(ReadPixel(wide.get(), 0, 0), 0xFFFFFFu);
  EXPECT_EQ(ReadPixel(wide.get(), 1, 0), 0x808080u);
  // Pixel 2 spans source columns 1.33 to 2.0, which lies wholly inside the black column.
  EXPECT_EQ(ReadPixel(wide.get(), 2, 0), 0x000000u);
  EXPECT_EQ(ReadPixel(wide.get(), 5, 0), 0x204060u);
}

// One inch is 2540 HIMETRIC units, so pixels are units * dpi / 2540. The fraction is dropped
// unless it is above nine tenths, which absorbs the small loss when a pixel size was written as
// whole HIMETRIC units.
TEST(PictureLoaders, SizeRuleRoundsUpOnlyWithinATenth) {
  // At 96 dpi, 21165 HIMETRIC is 799.94 pixels and 21162 is 799.82.
  EXPECT_EQ(HimetricToPixels(21165, 96), 800);
  EXPECT_EQ(HimetricToPixels(21162, 96), 799);
  // This is 800.01 pixels, so dropping the fraction already gives 800.
  EXPECT_EQ(HimetricToPixels(21167, 96), 800);
  EXPECT_EQ(HimetricToPixels(2646, 96), 100);  // 100 px written as 2645.8, rounded up
  EXPECT_EQ(HimetricToPixels(0, 96), 0);
}

// Files are found whatever the case of their names, and the number in the name picks the slot. Raw
// and wrapped packs both fill slots; a missing or damaged file leaves its slot empty without
// stopping the rest.
TEST(IconCache, FillsSlotsFromTheResourceFolderInAnyLetterCase) {
  if (!gfxtest::HaveConvert()) GTEST_SKIP() << "ImageMagick convert is missing";
  TempDir dir("icons");
  ASSERT_EQ(std::system(("mkdir -p '" + (dir / "edit/resource") + "'").c_str()), 0);
  WriteFile(dir / "edit/resource/Icon0003.sp", RawPack(120, 90));
  WriteFile(dir / "edit/resource/icon0010.sp", RawPack(16, 24));
  std::string ppm = dir / "i.ppm";
  gfxtest::WritePatternPpm(ppm, 32, 32);
  ASSERT_TRUE(Convert("'" + ppm + "' JPEG:'" + (dir / "i.jpg") + "'"));
  ASSERT_EQ(ImportPictureAsSpritePack((dir / "i.jpg").c_str()), 1);
  ASSERT_EQ(std::rename((dir / "i.sp").c_str(), (dir / "edit/resource/ICON0099.SP").c_str()), 0);
  // Five bytes are less than the 8-byte header, so slot 4 has to stay empty.
  WriteFile(dir / "edit/resource/Icon0004.sp", {'S', 'P', 0, 0, 0});

  // ProgramFolder is a global shared by the whole test program, so it is pointed at the temporary
  // folder for the two loads and then put back.
  char saved[sizeof ProgramFolder];
  std::memcpy(saved, ProgramFolder, sizeof saved);
  // The trailing slash matters because the resource path is appended to this string.
  std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", dir.path.c_str());
  LoadIconCache();
  LoadIconCache();  // a second fill releases the first one's surfaces
  std::memcpy(ProgramFolder, saved, sizeof saved);

  // The 120 x 90 pack is cut to 100 columns while its 90 rows fit, so width and height are capped
  // separately.
  EXPECT_EQ(IconCache[3].width, 100);
  EXPECT_EQ(IconCache[3].height, 90);
  EXPECT_EQ(ReadPixel(&IconCache[3].surface, 99, 89), gfxtest::PatternColour(99, 89));
  EXPECT_EQ(IconCache[10].width, 16);
  EXPECT_EQ(IconCache[10].height, 24);
  EXPECT_EQ(IconCache[99].width, 32);
  EXPECT_EQ(IconCache[4].width, -1);
  int empty = 0;
  for (const IconSlot& slot : IconCache) empty += slot.width == -1;
  // Slots 3, 10 and 99 are filled, so 97 of the 100 remain at -1, the mark of an empty slot.
  EXPECT_EQ(empty, 97);
  // Destroying must also reset the slots: width back to -1 and pixels to null, so that no slot
  // refers to a released surface.
  DestroyIconCache();
  for (const IconSlot& slot : IconCache) {
    EXPECT_EQ(slot.width, -1);
    EXPECT_EQ(slot.surface.pixels, nullptr);
  }
}

}  // namespace

namespace {

// Built-in bitmaps are copied one to one from the top-left. What is larger than the surface is cut
// off, and what is smaller leaves the rest of the surface alone.
TEST(BuiltInPictures, ResourcesLoadAtTheSurfaceSizeWithoutScaling) {
  OwnedSurface skin(800, 650, 0x0A0B0C);
  ASSERT_EQ(LoadBitmapResource(skin.get(), kResourceDefaultSkin), 1);
  EXPECT_NE(ReadPixel(skin.get(), 0, 649), 0x0A0B0Cu);  // the skin fills all 650 rows
  // An 800 x 600 picture into the 800 x 650 skin surface leaves the lower 50 rows.
  OwnedSurface scratch(800, 650, 0x0A0B0C);
  for (int id : {kResourceTitle, kResourceLoading}) {
    ASSERT_EQ(LoadBitmapResource(scratch.get(), id), 1);
    EXPECT_NE(ReadPixel(scratch.get(), 400, 599), 0x0A0B0Cu);
    EXPECT_EQ(ReadPixel(scratch.get(), 400, 600), 0x0A0B0Cu);
  }
  // A smaller surface takes the top-left part.
  OwnedSurface small(20, 10);
  ASSERT_EQ(LoadBitmapResource(small.get(), kResourceDefaultSkin), 1);
  // The same position in the full-size skin has the same colour, which shows a crop and not a
  // reduction.
  EXPECT_EQ(ReadPixel(small.get(), 19, 9), ReadPixel(skin.get(), 19, 9));
  EXPECT_EQ(LoadBitmapResource(small.get(), 103), 0);  // the icon is no bitmap resource
  EXPECT_EQ(LoadBitmapResource(small.get(), 0), 0);
}

// LoadSkin returns 1 in all three situations, because falling back to the built-in skin counts as
// success. The mixed case of EDIT/Resource and skin.SP again needs a search that ignores letter
// case.
TEST(BuiltInPictures, SkinComesFromTheScenarioOrFallsBackToTheDefault) {
  TempDir dir("skin");
  ASSERT_EQ(std::system(("mkdir -p '" + (dir / "EDIT/Resource") + "'").c_str()), 0);
  char saved[sizeof ProgramFolder];
  std::memcpy(saved, ProgramFolder, sizeof saved);
  std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", dir.path.c_str());
  // LoadSkin draws into this global surface, so it has to be created first; the test releases it
  // at the end.
  ASSERT_EQ(CreateSurface(&SkinSurface, 800, 650, 24), 1);
  OwnedSurface builtIn(800, 650);
  ASSERT_EQ(LoadBitmapResource(builtIn.get(), kResourceDefaultSkin), 1);

  EXPECT_EQ(LoadSkin(), 1);  // no Skin.sp
  EXPECT_TRUE(SameTopLeft(&SkinSurface, builtIn.get(), 800, 650));

  WriteFile(dir / "EDIT/Resource/skin.SP", RawPack(800, 650));
  EXPECT_EQ(LoadSkin(), 1);
  EXPECT_EQ(ReadPixel(&SkinSurface, 799, 649), gfxtest::PatternColour(799, 649));

  WriteFile(dir / "EDIT/Resource/skin.SP", {'S', 'P', 0, 0});  // damaged: the default again
  EXPECT_EQ(LoadSkin(), 1);
  // Comparing the full area proves that the default replaced the pattern left by the previous
  // load.
  EXPECT_TRUE(SameTopLeft(&SkinSurface, builtIn.get(), 800, 650));

  DestroySurface(&SkinSurface);
  std::memcpy(ProgramFolder, saved, sizeof saved);
}

}  // namespace

namespace {

// ImportToSpritePack picks raw or wrapped form by itself and writes to the given path.
// LoadSpritePackWhole creates a surface of the picture's own size, which the caller must destroy
// before reusing the variable.
TEST(SpritePackTool, ImportToAChosenPathAndExportAtTheOwnSize) {
  if (!gfxtest::HaveConvert()) GTEST_SKIP() << "ImageMagick convert is missing";
  TempDir dir("tool");
  std::string ppm = dir / "src.ppm";
  gfxtest::WritePatternPpm(ppm, 640, 480);  // larger than any surface of the game but the screen
  ASSERT_TRUE(Convert("'" + ppm + "' BMP3:'" + (dir / "big.bmp") + "'"));
  ASSERT_TRUE(Convert("'" + ppm + "' -quality 95 '" + (dir / "big.jpg") + "'"));

  // A 24-bit BMP becomes raw pixels, at the chosen name only.
  ASSERT_EQ(ImportToSpritePack((dir / "big.bmp").c_str(), (dir / "Pic0001.sp").c_str()), 1);
  std::vector<uint8_t> raw = ReadFile(dir / "Pic0001.sp");
  // 921600 bytes of pixels behind the 8-byte header.
  ASSERT_EQ(raw.size(), 8u + 640 * 480 * 3);
  EXPECT_EQ(raw[2], 0);
  EXPECT_TRUE(ReadFile(dir / "big.sp").empty());
  Surface whole;
  ASSERT_EQ(LoadSpritePackWhole((dir / "Pic0001.sp").c_str(), &whole), 1);
  EXPECT_EQ(whole.width, 640);
  EXPECT_EQ(whole.height, 480);
  EXPECT_EQ(ReadPixel(&whole, 639, 479), gfxtest::PatternColour(639, 479));
  DestroySurface(&whole);

  // A JPEG is wrapped; exported it is decoded whole despite the 10 x 10 header.
  ASSERT_EQ(ImportToSpritePack((dir / "big.jpg").c_str(), (dir / "Map.sp").c_str()), 1);
  EXPECT_EQ(ReadFile(dir / "Map.sp")[2], 16);
  ASSERT_EQ(LoadSpritePackWhole((dir / "Map.sp").c_str(), &whole), 1);
  EXPECT_EQ(whole.width, 640);
  EXPECT_EQ(whole.height, 480);
  std::string bmp = dir / "out.bmp";
  ASSERT_EQ(SaveBmpFile(&whole, bmp.c_str()), 1);
  OwnedSurface back(640, 480);
  PictureRect rect;
  ASSERT_EQ(LoadBmpFile(back.get(), bmp.c_str(), &rect, false), 1);  // our BMP is a plain 24-bit one
  EXPECT_EQ(rect.right, 640);
  EXPECT_TRUE(SameTopLeft(back.get(), &whole, 640, 480));
  // Up to 2 levels per channel are tolerated, since JPEG decoders may round differently.
  EXPECT_LE(gfxtest::MaxDifference(&whole, gfxtest::ReferenceRgb(dir, dir / "big.jpg")), 2);
  DestroySurface(&whole);

  // A refused input leaves no file and an existing one untouched.
  gfxtest::WriteFile(dir / "text.txt", {'n', 'o'});
  // A complete 1 x 1 raw pack: 8 header bytes and 3 colour bytes, the 11 checked below.
  gfxtest::WriteFile(dir / "keep.sp", {'S', 'P', 0, 0, 1, 0, 1, 0, 1, 2, 3});
  EXPECT_EQ(ImportToSpritePack((dir / "text.txt").c_str(), (dir / "keep.sp").c_str()), 0);
  EXPECT_EQ(ReadFile(dir / "keep.sp").size(), 11u);
  EXPECT_EQ(ImportToSpritePack((dir / "text.txt").c_str(), (dir / "new.sp").c_str()), 0);
  EXPECT_TRUE(ReadFile(dir / "new.sp").empty());
  // The temporary .part name must not be left behind after a failure either.
  EXPECT_TRUE(ReadFile(dir / "new.sp.part").empty());
  EXPECT_EQ(LoadSpritePackWhole((dir / "text.txt").c_str(), &whole), 0);
  EXPECT_EQ(whole.pixels, nullptr);
}

}  // namespace

namespace {

// Reads the PNG header by hand: 8 signature bytes, a 4-byte chunk length, the IHDR tag at 12,
// width at 16, height at 20 and the colour type at 25.
TEST(BuiltInPictures, WindowIconsArePngsOfTheirSizes) {
  for (int size : {16, 24, 32, 48}) {
    std::string name = "window_icon_" + std::to_string(size) + ".png";
    SCOPED_TRACE(name);
    size_t n = 0;
    const unsigned char* png = FindEmbeddedResource(name.c_str(), &n);
    ASSERT_NE(png, nullptr);
    // Signature and complete IHDR chunk take 8 + 25 = 33 bytes, so the fixed offsets read below
    // lie inside the data.
    ASSERT_GT(n, 33u);
    EXPECT_EQ(std::memcmp(png, "\x89PNG\r\n\x1a\n", 8), 0);
    EXPECT_EQ(std::memcmp(png + 12, "IHDR", 4), 0);
    // PNG stores its integers with the highest byte first.
    auto be32 = [&](size_t at) { return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]; };
    EXPECT_EQ(be32(16), size);
    EXPECT_EQ(be32(20), size);
    EXPECT_EQ(png[25], 6);  // RGBA: the rounded corners are transparent
  }
}

}  // namespace

namespace {

// With whole 4 x 4 blocks no source pixel is shared between targets, so the result can be checked
// against a simple integer mean.
TEST(PictureLoaders, FourToOneReductionIsThePlainMeanOfEachBlock) {
  OwnedSurface big(48, 20), small(12, 5);
  uint32_t seed = 7;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 48; ++x) {
      // Unsigned arithmetic wraps around by definition, and the fixed start value makes the data
      // the same in every run.
      seed = seed * 1103515245 + 12345;
      uint8_t* p = PixelAt(big.get(), x, y);
      // The channels test different things: blue takes arbitrary values, green jumps between 0 and
      // 255, and red is a ramp that reaches 47 * 5 = 235 and so fits a byte.
      p[0] = static_cast<uint8_t>(seed >> 24), p[1] = (seed >> 16) & 1 ? 255 : 0, p[2] = static_cast<uint8_t>(x * 5);
    }
  StretchHalftone(small.get(), big.get());
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 12; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 4; ++dy)
          for (int dx = 0; dx < 4; ++dx) sum += PixelAt(big.get(), 4 * x + dx, 4 * y + dy)[c];
        // Adding 8 rounds to the nearest value with halves going up: eight 255s in a block sum to
        // 2040, and 2048 / 16 is 128.
        ASSERT_EQ(PixelAt(small.get(), x, y)[c], (sum + 8) / 16) << x << "," << y << " channel " << c;
      }
}

}  // namespace
