// demo_scenario OUTPUT_FOLDER [--preview FOLDER]: draws the demo scenario's
// pictures and writes the scenario file and its resource folder.
#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "tools/demo_scenario/map_art.h"
#include "tools/demo_scenario/preview.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: demo_scenario OUTPUT_FOLDER [--preview FOLDER]\n");
    return 1;
  }
  std::string preview = argc >= 4 && std::strcmp(argv[2], "--preview") == 0 ? argv[3] : "";
  Surface map;
  CreateSurface(&map, kMapSize, kMapSize, 24);
  MapInfo info;
  DrawContinentMap(&map, &info);
  if (!preview.empty()) WritePreviewPpm(&map, (preview + "/map.ppm").c_str());
  DestroySurface(&map);
  return 0;
}
