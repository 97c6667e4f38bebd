// Fuzz target: any bytes as a saved game through the saved-game reader.
#include <cstdint>

#include "scenario/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t currentEvent = 0;
  ReadSavedGameBytes(data, size, &currentEvent);
  return 0;
}
