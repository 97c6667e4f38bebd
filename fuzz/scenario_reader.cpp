// Fuzz target: any bytes as a scenario file, plain (versions 1 to 33) or
// encrypted, of up to the size of the old raw-event files, read as the
// program reads it: from a file in blocks (OpenScenarioPath). Now and then the
// tables read are written as version 33 and read again, which must give the
// same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "scenario/scenario_file.h"
#include "scenario/scenario_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static unsigned runs = 0;
  fuzz::Program();
  static const std::string path = fuzz::Folder() + "s.hmd";
  fuzz::WriteFile(path, data, size);
  if (OpenScenarioPath(path.c_str(), 1) != 1) return 0;
  // A write of the largest file is 12 MB: check the round trip on every 16th input.
  if (++runs % 16 != 0) return 0;
  ScenarioBytes first = WriteScenarioBytes(nullptr);
  if (ReadScenarioBytes(first.data.get(), first.size, false, nullptr) != kReadOk) std::abort();
  ScenarioBytes second = WriteScenarioBytes(nullptr);
  if (second.size != first.size || std::memcmp(first.data.get(), second.data.get(), first.size) != 0) std::abort();
  return 0;
}
