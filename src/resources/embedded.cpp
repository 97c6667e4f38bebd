// Lookup of the embedded built-in pictures.
#include "resources/embedded.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

// Scans the table in order for an exact, case-sensitive name; the first match wins, and size may
// be null if not needed.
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

void ReleaseEmbeddedResource(const unsigned char* data, size_t size) {
  if (data == nullptr || size == 0) return;
  // Only the pages wholly inside the file: its neighbours in the program's
  // read-only data stay as they are.
  const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  uintptr_t first = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
  uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(page - 1);
  if (end <= first) return;
  // Clean pages of a private file mapping: dropped now, read from the file
  // again on the next access. A failure only leaves them resident.
  ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}
