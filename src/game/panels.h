// The information panel beside the map: a country (faces of its great king and
// king, its resources), a character (face and abilities), or just the faces.
#pragma once

#include <cstdint>

// Each draws into the information area (515, 5)-(794, 299) of BackSurface over
// its skin background; with refresh set it also presents that area. A country
// index or character id outside its table leaves the panel cleared.
int ShowCountryPanel(int country, int refresh);
int ShowCharacterPanel(int character, int refresh);
// Country -1 only clears the panel.
int ShowFacesPanel(int country, int refresh);

// Draws face faceId ("Edit/Resource/Face%04d.sp", 64 x 64) with its top-left at
// (x, y) of BackSurface. An id outside 0..299 or a missing file draws nothing
// (returns 0).
int DrawFace(uint32_t faceId, int x, int y);
