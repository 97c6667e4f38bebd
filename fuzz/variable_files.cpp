// Fuzz target: any bytes as the two persistent variable files ("val" and
// "l" + the scenario's name), split at the first byte's position.
#include <cstdint>
#include <cstring>

#include "base/app_state.h"
#include "fuzz_support.h"
#include "scenario/saved_game.h"
#include "scenario/tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s", fuzz::Folder().c_str());
    std::snprintf(ScenarioFileName, sizeof ScenarioFileName, "f.hmd");
    ready = true;
  }
  size_t split = size == 0 ? 0 : data[0] * size / 256;
  char path[1024];
  if (ResourceVariablePath(path, sizeof path)) fuzz::WriteFile(path, data, split);
  if (ScenarioVariablePath(path, sizeof path)) fuzz::WriteFile(path, data + split, size - split);
  LoadPersistentVariables();
  // The values read are written back: the files then hold exactly them.
  SavePersistentVariables();
  uint32_t before[kScenarioVariableCount];
  std::memcpy(before, ScenarioVariable, sizeof before);
  LoadPersistentVariables();
  if (std::memcmp(before, ScenarioVariable, sizeof before) != 0) std::abort();
  return 0;
}
