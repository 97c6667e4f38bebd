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

// Tells the system that the pages of an embedded file just read can leave
// memory: they are read-only pages of the program file, read again from it
// when the file is next used. A built-in picture is read once into a surface
// each time a screen shows it, and its 1.5 MB need not stay resident between.
void ReleaseEmbeddedResource(const unsigned char* data, size_t size);
