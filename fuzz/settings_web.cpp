// Fuzz target: any bytes as the program's settings file, its web host formed
// into the addresses of the web panels; an address that is formed is http or
// https, without blanks or control characters.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/settings.h"
#include "platform/web_address.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProgramSettings settings;
  ParseProgramSettings(std::string(reinterpret_cast<const char*>(data), size), &settings);
  SetWebHost(settings.webHost.c_str());
  for (const char* path :
       {"/Harmodan/cmw.cgi?ver=105", "/Harmodan/cmh.cgi?ver=105", "/Harmodan/", "/Harmodan/park.cgi"}) {
    char address[600];
    if (!FormWebAddress(path, address, sizeof address)) {
      if (address[0] != 0) std::abort();
      continue;
    }
    if (std::strncmp(address, "http://", 7) != 0 && std::strncmp(address, "https://", 8) != 0) std::abort();
    for (const char* p = address; *p; ++p)
      if (static_cast<unsigned char>(*p) <= ' ' || *p == 0x7F) std::abort();
  }
  SetWebHost("");
  return 0;
}
