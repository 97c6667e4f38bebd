// Character portraits: background, hair behind, shoulders and collar (robe
// or armour), the head with ears, the features, and hair or headgear in
// front, each shape with a thin dark edge, drawn at four times the size.
#include "tools/demo_scenario/face_art.h"

#include <cmath>

#include "gfx/surface.h"
#include "tools/demo_scenario/canvas.h"

namespace {

// Paints a bust in layers on a 64x64 canvas and reduces it into the surface. DrawDemoFace calls
// the layer functions from back to front, and that order is what hides the joins: the neck goes
// over the collar, the head over the ears, the hair over the forehead and the border over whatever
// reaches the rim. The layers share nothing but the canvas and the FaceLook, and their coordinates
// are output pixels with y growing downwards and the face centred on x = 32. Moving one shape
// therefore usually means checking the layers that overlap it.
const Rgb kInk = RgbOf(0x2B211B);

// The ink ellipse is larger by edge on each radius and is drawn first, so the coloured one leaves
// only a rim of it showing.
void Outlined(Canvas* c, float cx, float cy, float rx, float ry, Rgb col, float edge = 0.7f) {
  FillEllipse(c, cx, cy, rx + edge, ry + edge, kInk);
  FillEllipse(c, cx, cy, rx, ry, col);
}

void OutlinedPolygon(Canvas* c, const std::vector<Pt>& pts, Rgb col, float edge = 0.7f) {
  // The edge: the polygon pushed out from its centre by the edge width.
  float mx = 0, my = 0;
  // The centre is the plain average of the corners, so a side with many corners pulls it that way.
  for (Pt p : pts) mx += p.x, my += p.y;
  mx /= pts.size(), my /= pts.size();
  std::vector<Pt> out;
  for (Pt p : pts) {
    float dx = p.x - mx, dy = p.y - my, len = std::sqrt(dx * dx + dy * dy);
    // Each corner moves straight away from the centre: one 10 units off with an edge of 0.7 ends
    // up 10.7 off. A corner exactly on the centre has no direction and stays, which avoids
    // dividing by zero.
    out.push_back(len > 0 ? Pt{p.x + dx / len * edge, p.y + dy / len * edge} : p);
  }
  FillPolygon(c, out, kInk);
  FillPolygon(c, pts, col);
}

// The gradient covers the whole canvas, lighter than the base colour at the top and darker at the
// bottom. The translucent ellipse over it brightens the area behind the head.
void Background(Canvas* c, const FaceLook& l) {
  Rgb base = RgbOf(l.background);
  FillGradient(c, 0, 0, 64, 64, Mix(base, RgbOf(0xFFFFFF), 0.35f), Scale(base, 0.55f));
  FillEllipse(c, 32, 28, 27, 25, Mix(base, RgbOf(0xFFF6E0), 0.55f), 0.35f);
}

// Only the long and tied styles have hair behind the body; the others draw nothing here. The
// middle of the long shape is filled too, since the neck and head are painted over it later.
void BackHair(Canvas* c, const FaceLook& l) {
  Rgb hair = RgbOf(l.hair);
  if (l.hairStyle == kHairLong) {
    OutlinedPolygon(c, {{19, 24}, {32, 13}, {45, 24}, {48, 52}, {42, 56}, {22, 56}, {16, 52}}, hair);
  } else if (l.hairStyle == kHairTied) {
    OutlinedPolygon(c, {{40, 22}, {47, 26}, {50, 40}, {46, 47}, {42, 36}}, hair);  // the tail behind the neck
  }
}

void Body(Canvas* c, const FaceLook& l) {
  Rgb cloth = RgbOf(l.clothing), accent = RgbOf(l.accent), dark = Scale(cloth, 0.72f);
  // The shoulders run down to y = 64, the canvas edge, so no background shows below the bust.
  OutlinedPolygon(c, {{2, 64}, {5, 54}, {14, 48.5f}, {26, 45}, {38, 45}, {50, 48.5f}, {59, 54}, {62, 64}}, cloth);
  FillPolygon(c, {{44, 47}, {50, 48.5f}, {59, 54}, {62, 64}, {46, 64}}, dark, 0.6f);  // shade on the right
  if (l.armour) {
    // Shoulder plates laced in rows, and a breastplate.
    for (int side = -1; side <= 1; side += 2) {
      // Mirrors the plate about x = 32: side -1 gives x from 19 out to 3, side 1 from 45 out to
      // 61.
      float x0 = 32 + side * 13, x1 = 32 + side * 29;
      OutlinedPolygon(c, {{x0, 48}, {x1, 52}, {x1 + side * 1.5f, 63}, {x0 + side * 1.0f, 60}}, dark);
      // Four laces, at y = 52.5, 55.5, 58.5 and 61.5, each falling outwards as the top of the
      // plate does.
      for (float y = 52.5f; y < 62; y += 3)
        StrokeLine(c, {x0 + side * 0.8f, y - 1.5f}, {x1 + side * 0.4f, y + 1.6f}, 0.9f, accent);
    }
    OutlinedPolygon(c, {{22, 50}, {42, 50}, {44, 64}, {20, 64}}, Scale(cloth, 0.9f));
    for (float y = 54; y < 64; y += 3.2f) StrokeLine(c, {21.5f, y}, {42.5f, y}, 0.8f, accent);
  }
  // The crossed collar: undergarment, then the band, left over right.
  FillPolygon(c, {{26, 45}, {32, 55}, {38, 45}}, RgbOf(0xF4F0E6));
  StrokePolyline(c, {{25, 45}, {32, 56.5f}}, 3.0f, accent);
  StrokePolyline(c, {{39, 45}, {33.5f, 54}}, 3.0f, accent);
  // These ink lines follow the outer edges of the two bands and come last, so that neither band
  // covers them.
  StrokePolyline(c, {{24, 44.5f}, {31.5f, 57}}, 0.6f, kInk);
  StrokePolyline(c, {{40, 44.5f}, {34, 54.5f}}, 0.6f, kInk);
}

void Head(Canvas* c, const FaceLook& l) {
  Rgb skin = RgbOf(l.skin), shade = Scale(skin, 0.82f);
  // The neck reaches down to y = 47, past the collar's top at 45, so no gap opens between them. It
  // is drawn before the head, which covers its upper end.
  FillRect(c, 27, 37, 37, 47, kInk);
  FillRect(c, 27.7f, 37, 36.3f, 47, shade);
  // The ears are centred near the sides of the head, at 20.8 and 43.2, so the head drawn next
  // hides their inner halves.
  Outlined(c, 20.8f, 31, 2.2f, 3.2f, skin);
  Outlined(c, 43.2f, 31, 2.2f, 3.2f, skin);
  float chin = l.female ? 12.2f : 13.0f;
  Outlined(c, 32, 29, l.female ? 10.5f : 11.2f, chin, skin);
  FillRotatedEllipse(c, 39.5f, 33, 2.5f, 6.5f, 0.2f, shade, 0.35f);  // shade on the right cheek
  if (l.hairStyle == kHairTopknot || l.hairStyle == kHairHood) {
    // The shaved crown is a shade bluer than the skin.
    FillEllipse(c, 32, 20, 9.5f, 4.8f, Mix(skin, RgbOf(0x9AA6B8), 0.35f), 0.8f);
  }
}

void Features(Canvas* c, const FaceLook& l) {
  Rgb skin = RgbOf(l.skin), hair = RgbOf(l.hair), dark = Scale(skin, 0.6f);
  const float ey = 30.0f;
  for (int side = -1; side <= 1; side += 2) {
    float ex = 32 + side * 4.6f;
    // Eyes: a white almond, a dark iris with a glint, the upper lid.
    FillEllipse(c, ex, ey, l.female ? 2.5f : 2.3f, l.female ? 1.6f : 1.3f, RgbOf(0xFBF8F0));
    // Multiplying by side shifts each iris 0.2 towards the nose. The glint below has no such
    // factor, so it sits on the same side in both eyes, as from one light.
    FillEllipse(c, ex + side * -0.2f, ey + 0.1f, 1.2f, l.female ? 1.45f : 1.2f, RgbOf(0x2A1C14));
    FillEllipse(c, ex - 0.5f, ey - 0.4f, 0.35f, 0.35f, RgbOf(0xFFFFFF));
    StrokeLine(c, {ex - 2.5f, ey - 0.9f + (l.female ? 0 : 0.2f)}, {ex + 2.5f, ey - 0.9f}, l.female ? 0.9f : 0.7f, kInk);
    if (l.female) StrokeLine(c, {ex + side * 2.4f, ey - 1.0f}, {ex + side * 3.2f, ey - 1.8f}, 0.6f, kInk);
    // Brows.
    float inner = l.brow == 1 ? 1.2f : (l.brow == 2 ? -0.8f : 0.0f);
    Rgb browColour = l.old ? Mix(hair, RgbOf(0xDDDDDD), 0.3f) : hair;
    float bw = l.female ? 0.8f : 1.4f;
    // A positive inner lowers the end near the nose and raises the outer one. Fierce brows run
    // from y = 27.6 inside to 25.34 outside, gentle ones from 25.6 to 25.94.
    StrokeLine(c, {32 + side * 1.8f, ey - 3.6f + inner}, {32 + side * 7.0f, ey - 4.3f - inner * 0.3f}, bw, browColour);
    if (l.old) StrokeLine(c, {ex - 1.6f, ey + 2.3f}, {ex + 1.4f, ey + 2.5f}, 0.4f, dark);
  }
  // Nose and mouth.
  StrokePolyline(c, {{32.6f, 31}, {31.6f, 35.2f}, {33.2f, 35.6f}}, 0.6f, dark);
  Rgb lip = l.female ? RgbOf(0xC0504A) : Mix(dark, RgbOf(0x8A3A30), 0.4f);
  if (l.mouth == 1) {
    // The curve passes halfway between its ends and the control point: the middle lies at y = 39.6
    // with the ends at 38.6, so the corners turn up. The stern mouth has its middle at 39.0 and
    // its ends at 39.6.
    StrokePolyline(c, Bezier({29.2f, 38.6f}, {32, 40.6f}, {34.8f, 38.6f}, 8), 0.8f, lip);
  } else if (l.mouth == 2) {
    StrokePolyline(c, Bezier({29.2f, 39.6f}, {32, 38.4f}, {34.8f, 39.6f}, 8), 0.8f, lip);
  } else {
    StrokeLine(c, {29.6f, 39}, {34.4f, 39}, 0.8f, lip);
  }
  if (l.female) {
    FillEllipse(c, 25.5f, 34.5f, 2.2f, 1.2f, RgbOf(0xF08080), 0.25f);
    FillEllipse(c, 38.5f, 34.5f, 2.2f, 1.2f, RgbOf(0xF08080), 0.25f);
  }
  Rgb beard = RgbOf(l.hair);
  // A full beard includes the moustache, so value 2 passes through this block and the next.
  if (l.beard == 1 || l.beard == 2) {
    FillPolygon(c,
                {{28, 37.6f},
                 {32, 36.4f},
                 {36, 37.6f},
                 {37.5f, 39.6f},
                 {34.5f, 38.2f},
                 {32, 37.8f},
                 {29.5f, 38.2f},
                 {26.5f, 39.6f}},
                beard);
  }
  if (l.beard == 2) {
    // The outline goes along the upper edge from cheek to cheek and returns round the jaw. The
    // upper edge dips to y = 40.5, below every mouth shape, so the mouth stays visible.
    FillPolygon(c,
                {{21.5f, 31},
                 {24, 37},
                 {28.5f, 40.5f},
                 {35.5f, 40.5f},
                 {40, 37},
                 {42.5f, 31},
                 {42, 38},
                 {37, 44.5f},
                 {32, 46},
                 {27, 44.5f},
                 {22, 38}},
                beard);
  } else if (l.beard == 3) {
    FillPolygon(c, {{29.5f, 41}, {34.5f, 41}, {33.5f, 46.5f}, {32, 48}, {30.5f, 46.5f}}, beard);
  }
}

// Comes after the features so that fringes, helmet and hood can overlap the forehead. A style
// outside the enum matches no case and adds nothing.
void FrontHair(Canvas* c, const FaceLook& l) {
  Rgb hair = RgbOf(l.hair), light = Mix(hair, RgbOf(0xFFFFFF), 0.25f), accent = RgbOf(l.accent);
  switch (l.hairStyle) {
    case kHairTopknot:
      // The side locks are mirror images about x = 32 (20.5 and 43.5), leaving the crown tinted by
      // Head bare between them; change both together.
      OutlinedPolygon(c, {{20.5f, 28}, {21, 20}, {24.5f, 17.5f}, {24.5f, 27}, {23, 30}}, hair, 0.6f);
      OutlinedPolygon(c, {{43.5f, 28}, {43, 20}, {39.5f, 17.5f}, {39.5f, 27}, {41, 30}}, hair, 0.6f);
      OutlinedPolygon(c, {{30, 17.5f}, {34, 17.5f}, {34.6f, 10}, {32, 8.2f}, {29.4f, 10}}, hair, 0.6f);
      FillRect(c, 29.6f, 15.2f, 34.4f, 16.6f, RgbOf(0xF4F0E6));
      break;
    case kHairTied:
      // The first seven corners go over the crown from left to right, the rest come back along the
      // hairline. The face shows below that second run.
      OutlinedPolygon(c,
                      {{20.5f, 30},
                       {20, 21},
                       {25, 15.5f},
                       {32, 14},
                       {40, 15.5f},
                       {44, 21},
                       {43.5f, 30},
                       {41.5f, 23},
                       {36, 20.5f},
                       {30, 21.5f},
                       {24, 22},
                       {22.5f, 30}},
                      hair);
      StrokeLine(c, {26, 17.5f}, {36, 16.6f}, 0.7f, light);
      break;
    case kHairShort:
      // Built like the tied hair, but the hairline alternates between about y = 22.5 and 25, which
      // makes the separate strands.
      OutlinedPolygon(c,
                      {{20.5f, 31},
                       {19.8f, 22},
                       {24, 16},
                       {32, 13.8f},
                       {40.5f, 16},
                       {44.2f, 22},
                       {43.5f, 31},
                       {42, 25},
                       {38, 22.5f},
                       {35.5f, 25},
                       {32.5f, 22.8f},
                       {28.5f, 25},
                       {25.5f, 22.8f},
                       {22, 26}},
                      hair);
      StrokeLine(c, {27, 17}, {35, 15.8f}, 0.7f, light);
      break;
    case kHairLong:
      // The sides hang to y = 36, over the hair already drawn by BackHair, so the two read as one
      // mass.
      OutlinedPolygon(c,
                      {{20, 36},
                       {19.8f, 22},
                       {24.5f, 15.5f},
                       {32, 13.6f},
                       {39.5f, 15.5f},
                       {44.2f, 22},
                       {44, 36},
                       {41.8f, 26},
                       {37.5f, 22.5f},
                       {32, 24.5f},
                       {26.5f, 22.5f},
                       {22.2f, 26}},
                      hair);
      StrokeLine(c, {25, 18}, {33, 15.8f}, 0.8f, light);
      // A hairpin with a bead.
      StrokeLine(c, {38, 17.5f}, {46, 13}, 0.9f, RgbOf(0xD8C070));
      Outlined(c, 46.3f, 12.8f, 1.5f, 1.5f, accent, 0.5f);
      break;
    case kHairHelmet: {
      Rgb metal = RgbOf(0x3A3A44), metalLight = RgbOf(0x6A6A78), gold = RgbOf(0xE2BC4A);
      // Neck guard flaring out, the bowl, the peak and a crescent crest.
      OutlinedPolygon(c, {{19, 22}, {45, 22}, {51, 33}, {46, 34}, {41.5f, 25}, {22.5f, 25}, {18, 34}, {13, 33}}, metal);
      // Three rows, at y = 27, 29.4 and 31.8. The outer end moves out 0.6 for each unit down, to
      // follow the flare of the guard.
      for (float y = 27; y < 33; y += 2.4f) {
        StrokeLine(c, {17.5f - (y - 27) * 0.6f, y}, {21.5f, y - 1.5f}, 0.6f, accent);
        StrokeLine(c, {46.5f + (y - 27) * 0.6f, y}, {42.5f, y - 1.5f}, 0.6f, accent);
      }
      // The bowl covers the top of the guard and the peak then covers the lower edge of the bowl,
      // so these must stay in this order.
      OutlinedPolygon(c, {{20, 23}, {21, 16}, {26, 11.5f}, {32, 10.3f}, {38, 11.5f}, {43, 16}, {44, 23}}, metal);
      StrokeLine(c, {24, 15}, {31, 12}, 1.0f, metalLight);
      OutlinedPolygon(c, {{18.5f, 23.5f}, {45.5f, 23.5f}, {42, 25.3f}, {22, 25.3f}}, metalLight, 0.5f);
      std::vector<Pt> crest = Bezier({21, 3}, {32, 21}, {43, 3}, 12);
      // Runs from right to left, against the outer curve, so that appending it closes the
      // crescent; in the same direction the outline would cross itself. At x = 32 the crescent
      // spans y = 9.25 to 12.
      std::vector<Pt> inner = Bezier({40.5f, 6}, {32, 12.5f}, {23.5f, 6}, 12);
      crest.insert(crest.end(), inner.begin(), inner.end());
      OutlinedPolygon(c, crest, gold, 0.5f);
      Outlined(c, 32, 15, 2.0f, 2.0f, gold, 0.5f);
      break;
    }
    case kHairCap: {
      Rgb black = RgbOf(0x1E1E24);
      // The hair goes first, so that the cap and its band leave it showing only at the temples.
      OutlinedPolygon(c, {{21.5f, 23}, {21, 19}, {25, 17}, {39, 17}, {43, 19}, {42.5f, 23}}, RgbOf(l.hair));
      OutlinedPolygon(c, {{24, 19}, {25, 6}, {30, 2}, {37, 3.5f}, {40, 9}, {40, 19}}, black);
      StrokeLine(c, {28, 8}, {33, 4.5f}, 0.8f, RgbOf(0x4A4A58));
      StrokeLine(c, {22, 21}, {42, 21}, 1.0f, black);
      break;
    }
    case kHairHood: {
      Rgb cloth = RgbOf(l.accent);
      // An arch: seven corners up and over the outside, seven back along the inside, leaving the
      // face open. It takes the accent colour, not the hair colour.
      OutlinedPolygon(c,
                      {{18, 46},
                       {17, 26},
                       {21, 16},
                       {32, 11},
                       {43, 16},
                       {47, 26},
                       {46, 46},
                       {41, 44},
                       {43, 30},
                       {41, 21},
                       {32, 17.5f},
                       {23, 21},
                       {21, 30},
                       {23, 44}},
                      cloth);
      StrokeLine(c, {24, 15.5f}, {32, 12.5f}, 0.9f, Mix(cloth, RgbOf(0xFFFFFF), 0.3f));
      break;
    }
  }
}

// The outer line is one pixel wide. The inner is half a pixel, two samples of four, so the
// reduction mixes it evenly with the picture beside it.
void Frame(Canvas* c) {
  const Rgb outer = RgbOf(0x2A2018), inner = RgbOf(0xC8A860);
  FillRect(c, 0, 0, 64, 1, outer), FillRect(c, 0, 63, 64, 64, outer);
  FillRect(c, 0, 0, 1, 64, outer), FillRect(c, 63, 0, 64, 64, outer);
  FillRect(c, 1, 1, 63, 1.5f, inner), FillRect(c, 1, 62.5f, 63, 63, inner);
  FillRect(c, 1, 1, 1.5f, 63, inner), FillRect(c, 62.5f, 1, 63, 63, inner);
}

}  // namespace

void DrawDemoFace(Surface* s, const FaceLook& look) {
  Canvas c;
  // Factor 4 gives 256x256 samples, 16 for each output pixel. Background paints over this fill
  // completely.
  InitCanvas(&c, 64, 64, 4, RgbOf(look.background));
  Background(&c, look);
  BackHair(&c, look);
  Body(&c, look);
  Head(&c, look);
  Features(&c, look);
  FrontHair(&c, look);
  Frame(&c);
  ReduceInto(c, s, 0, 0);
}
