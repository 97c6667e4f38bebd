// The built-in bitmaps and the skin.
#include "resources/built_in.h"

#include <algorithm>
#include <string>

#include "base/app_state.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/file_lookup.h"
#include "platform/notices.h"
#include "platform/picture_decoder.h"
#include "resources/embedded.h"

namespace {

// The built-in bitmaps and the embedded files that hold them.
struct BitmapResource {
  int id;
  const char* name;
};
constexpr BitmapResource kBitmapResources[] = {
    {kResourceDefaultSkin, "skin.bmp"},
    {kResourceTitle, "title.bmp"},
    {kResourceLoading, "loading.bmp"},
};

}  // namespace

int LoadBitmapResource(Surface* surface, int resourceId) {
  if (surface == nullptr || surface->pixels == nullptr) return 0;
  for (const BitmapResource& r : kBitmapResources) {
    if (r.id != resourceId) continue;
    size_t size = 0;
    const unsigned char* data = FindEmbeddedResource(r.name, &size);
    if (data == nullptr) return 0;
    Surface bitmap;
    int decoded = DecodePicture(data, size, &bitmap);
    ReleaseEmbeddedResource(data, size);
    if (decoded == 0) return 0;
    Blit(surface, 0, 0, std::min(surface->width, bitmap.width), std::min(surface->height, bitmap.height), &bitmap, 0, 0,
         kBlitCopy);
    DestroySurface(&bitmap);
    return 1;
  }
  return 0;
}

int LoadSkin() {
  std::string path = std::string(ProgramFolder) + "Edit/Resource/Skin.sp";
  if (LoadSpritePack(&SkinSurface, path.c_str(), nullptr) != 0) return 1;
  // A missing skin is the scenario's choice; one that is there and cannot be read is said once.
  if (!FindFileNoCase(path.c_str()).empty()) RaiseUserNotice(kNoticeSkinPicture);
  return LoadBitmapResource(&SkinSurface, kResourceDefaultSkin);
}
