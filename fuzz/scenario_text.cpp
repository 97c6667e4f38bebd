// Fuzz target: any bytes as the text form of a scenario, through the reader
// of hmdtool import-text; a text it accepts is written again and read back,
// which must give the same tables.
#include "tools/hmdtool/scenario_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scenario/scenario_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  if (!ImportScenarioText(std::string_view(reinterpret_cast<const char*>(data), size), &error)) {
    if (error.rfind("line ", 0) != 0) std::abort();  // every refusal names its line
    return 0;
  }
  ScenarioBytes first = WriteScenarioBytes(nullptr);
  if (!ImportScenarioText(ExportScenarioText(nullptr), &error)) std::abort();
  ScenarioBytes second = WriteScenarioBytes(nullptr);
  if (second.size != first.size || std::memcmp(first.data.get(), second.data.get(), first.size) != 0) std::abort();
  return 0;
}
