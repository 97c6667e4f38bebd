// Pictures and sprite packs: the loaders that decode pictures into a surface,
// the .sp format, the two imports and the parts of the skin (the built-in
// bitmaps and the skin's loading are in resources/built_in.h).
#pragma once

#include <cstdint>

struct Surface;

// The out-rectangle of the loaders: left 0, top 0, right = width used,
// bottom = height used.
struct PictureRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// SpritePack (.sp) header: "SP", the format, width and height big-endian, a
// reserved 0. Format 0 is followed by the rows, bottom row first, packed
// blue-green-red; format 16 by a picture file (BMP or JPEG) as it was.
constexpr int kSpritePackHeaderSize = 8;
constexpr uint8_t kSpritePackRaw = 0;
constexpr uint8_t kSpritePackEmbedded = 16;

// The skin's parts inside SkinSurface: x, y, width, height.
struct SkinPart {
  int x, y, width, height;
};
constexpr SkinPart kSkinMainFrame = {0, 0, 800, 600};
constexpr SkinPart kSkinButton = {0, 600, 140, 50};
constexpr SkinPart kSkinButtonSelected = {140, 600, 140, 50};
constexpr SkinPart kSkinSlider = {280, 600, 280, 50};
constexpr SkinPart kSkinSliderLeft = {355, 610, 15, 30};
constexpr SkinPart kSkinSliderRight = {470, 610, 15, 30};
constexpr SkinPart kSkinSliderKnob = {560, 600, 9, 38};
constexpr SkinPart kSkinSliderLeftSelected = {569, 600, 15, 30};
constexpr SkinPart kSkinSliderRightSelected = {584, 600, 15, 30};

// Any picture file the decoder reads (BMP, JPEG). stretch: scaled onto the
// whole surface by area averaging; otherwise copied to (0, 0) and cut off.
// rect (may be null) receives the picture's size capped at the surface's.
int LoadPictureFile(Surface* surface, const char* path, PictureRect* rect, bool stretch);
// The same for a format 16 sprite pack.
int LoadEmbeddedPicture(Surface* surface, const char* path, PictureRect* rect, bool stretch);
// The program's own reader of uncompressed 24-bit BMP files; other BMPs give 0.
int LoadBmpFile(Surface* surface, const char* path, PictureRect* rect, bool stretch);

// Either sprite-pack format into the top-left of the surface (never scaled).
int LoadSpritePack(Surface* surface, const char* path, PictureRect* rect);
// The whole surface as a format 0 sprite pack at exactly that path.
int SaveSpritePackRaw(const Surface* surface, const char* path);

// A 24-bit BMP into a format 0 sprite pack beside it ("x.bmp" -> "x.sp").
int ImportBitmapAsSpritePack(const char* path);
// Any decodable picture wrapped into a format 16 sprite pack beside it
// ("a.b.jpg" -> "a.b.sp").
int ImportPictureAsSpritePack(const char* path);

// The whole surface as an uncompressed 24-bit BMP file (40-byte header,
// bottom-up rows padded to 4 bytes). 1 or 0.
int SaveBmpFile(const Surface* surface, const char* path);

// The import of the editor written to a chosen path (hmdtool import-picture):
// a 24-bit BMP as a format 0 pack, any other decodable picture wrapped as a
// format 16 pack. 1 or 0; on 0 no output file is left.
int ImportToSpritePack(const char* input, const char* output);

// A sprite pack as the game reads it, into a new surface of its own size: a
// raw pack at its header's size, an embedded picture decoded whole. The caller
// destroys the surface. 1 or 0 (nothing allocated).
int LoadSpritePackWhole(const char* path, Surface* out);

// Picture sizes reported in HIMETRIC units (hundredths of a millimetre) to
// pixels at dpi: a size within 0.1 pixel below a whole number goes up to it,
// any other fraction is dropped. Our decoder reports pixels; this is the rule
// for decoders that report physical sizes.
int HimetricToPixels(int himetric, int dpi);
