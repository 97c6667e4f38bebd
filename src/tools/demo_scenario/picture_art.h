// The demo's pictures for its events and battles: the opening's background,
// two front pictures on pure green (a castle keep and a war banner) and the
// battle background.
#pragma once

struct Surface;

// General pictures ("Pic%04d.sp").
enum DemoPicture : int {
  kPicDawnRidges = 1,  // 500x500: the blue ridges of the continent at dawn
  kPicCastle = 2,      // a castle keep on pure green
  kPicBanner = 3,      // a war banner with the seven great kings' colours, on pure green
};

// The size a picture is drawn at (the battle background is 500x500).
void DemoPictureSize(int picture, int* width, int* height);
// Draws the picture into the top-left of the surface, which is at least its size.
void DrawDemoPicture(Surface* s, int picture);
void DrawBattleBackground(Surface* s);  // 500x500
