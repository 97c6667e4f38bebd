// The demo's character portraits: 64x64 busts in one flat illustrated style,
// varied by a small description of each character's look.
#pragma once

#include <cstdint>

struct Surface;

enum HairStyle : int {
  kHairTopknot = 0,  // shaved crown with a topknot
  kHairTied = 1,     // swept back and tied
  kHairHelmet = 2,   // a crested helmet
  kHairCap = 3,      // a tall black court cap
  kHairHood = 4,     // a monk's hood
  kHairLong = 5,     // long hair with a fringe
  kHairShort = 6,    // short and loose
};

struct FaceLook {
  uint32_t background;  // 0xRRGGBB behind the bust
  uint32_t clothing;
  uint32_t accent;  // collar band, crest, ornaments
  uint32_t skin;
  uint32_t hair;
  int hairStyle;
  int brow;   // 0 calm, 1 fierce, 2 gentle
  int beard;  // 0 none, 1 moustache, 2 full beard, 3 chin beard
  int mouth;  // 0 neutral, 1 smile, 2 stern
  bool female;
  bool old;
  bool armour;
};

// Draws the portrait into the top-left 64x64 of the surface.
void DrawDemoFace(Surface* s, const FaceLook& look);
