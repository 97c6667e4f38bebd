// Built-in files (pictures, the window icon) embedded into the binary at build time.
#pragma once
#include <cstddef>
#include <cstdint>

struct EmbeddedResource {
  const char* name;
  const unsigned char* begin;
  const unsigned char* end;
};

// Table generated from the built-in pictures (cmake/resources.cmake), ended by a record whose name is null.
extern const EmbeddedResource kEmbeddedResources[];

// The embedded file of that name (for example "skin.bmp"), or null with *size 0.
const unsigned char* FindEmbeddedResource(const char* name, size_t* size);
