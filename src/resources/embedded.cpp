// Lookup of the embedded built-in pictures.
#include "resources/embedded.h"

#include <cstring>

const unsigned char* FindEmbeddedResource(const char* name, size_t* size) {
  for (const EmbeddedResource* r = kEmbeddedResources; r->name != nullptr; ++r) {
    if (std::strcmp(r->name, name) == 0) {
      if (size != nullptr) *size = static_cast<size_t>(r->end - r->begin);
      return r->begin;
    }
  }
  if (size != nullptr) *size = 0;
  return nullptr;
}
