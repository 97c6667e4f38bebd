// The built-in bitmaps (drawn by tools/make_artwork at build time and embedded
// into the binary) and the skin's loading with its built-in fallback.
#pragma once

struct Surface;

// Built-in bitmaps (24-bit): the default skin 800x650, the title and the
// loading picture 800x600.
constexpr int kResourceDefaultSkin = 102;
constexpr int kResourceTitle = 104;
constexpr int kResourceLoading = 105;

// The built-in bitmap of that id copied to (0, 0) at the surface's full size
// (no scaling; a smaller bitmap leaves the rest as it was). 1 or 0.
int LoadBitmapResource(Surface* surface, int resourceId);

// SkinSurface from "Skin.sp" of the resource folder, or the default skin
// (resource 102) when that cannot be read. 1 when either loaded.
int LoadSkin();
