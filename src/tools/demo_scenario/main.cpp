// demo_scenario OUTPUT_FOLDER [--preview FOLDER]: draws the demo scenario's
// pictures and writes the scenario file "demo.hmd" with its resource folder
// "Edit/Resource" into OUTPUT_FOLDER. With --preview, PPM copies of every
// picture go into FOLDER as well.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "game/map_view.h"
#include "gfx/icon_cache.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "tools/demo_scenario/face_art.h"
#include "tools/demo_scenario/icon_art.h"
#include "tools/demo_scenario/map_art.h"
#include "tools/demo_scenario/music_art.h"
#include "tools/demo_scenario/picture_art.h"
#include "tools/demo_scenario/preview.h"
#include "tools/demo_scenario/scenario_data.h"
#include "tools/demo_scenario/sound_art.h"

namespace {

// Draws the map, icons and faces one after another, each into a surface that is destroyed once
// saved, then fills the scenario tables and writes them out. The map has to come first, because
// drawing it also fills the MapInfo from which BuildDemoTables places the countries. Save reads
// the preview folder from this variable, where empty means no previews. A picture, table or
// scenario file that fails ends the run with exit code 1.
std::string previewFolder;

bool MakeFolder(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

// Makes each prefix that stops before a slash, then the whole path, so parents exist before their
// children: "a/b" makes "a", then "a/b". Counting from 1 keeps the empty prefix of an absolute
// path out.
bool MakeFolders(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/')
      if (!MakeFolder(path.substr(0, i))) return false;
  return true;
}

bool Save(const Surface& s, const std::string& resourceFolder, const char* name) {
  if (!previewFolder.empty()) WritePreviewPpm(&s, (previewFolder + "/" + name + ".ppm").c_str());
  if (!SaveSpritePackRaw(&s, (resourceFolder + "/" + name).c_str())) {
    std::fprintf(stderr, "demo_scenario: cannot write %s/%s\n", resourceFolder.c_str(), name);
    return false;
  }
  return true;
}

bool WriteBytes(const std::string& resourceFolder, const std::string& name, const void* data, size_t size) {
  std::string path = resourceFolder + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f != nullptr && (size == 0 || std::fwrite(data, 1, size, f) == size);
  if (f != nullptr && std::fclose(f) != 0) ok = false;
  if (!ok) std::fprintf(stderr, "demo_scenario: cannot write %s\n", path.c_str());
  return ok;
}

// A BGM or sound effect as the editor's import leaves it: the file's bytes
// and, beside them, the name it was imported from (no terminator).
bool WriteImported(const std::string& resourceFolder, const char* format, int id, const char* textFormat,
                   const std::vector<uint8_t>& bytes, const char* sourceName) {
  char name[32], text[32];
  std::snprintf(name, sizeof name, format, id);
  std::snprintf(text, sizeof text, textFormat, id);
  return !bytes.empty() && WriteBytes(resourceFolder, name, bytes.data(), bytes.size()) &&
         WriteBytes(resourceFolder, text, sourceName, std::strlen(sourceName));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (argc >= 3 && (std::strcmp(argv[2], "--preview") != 0 || argc < 4))) {
    std::fprintf(stderr, "usage: demo_scenario OUTPUT_FOLDER [--preview FOLDER]\n");
    return 1;
  }
  UseHeadlessPlatform();
  std::string out = argv[1];
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  if (argc >= 4) previewFolder = argv[3];
  std::string resources = out + "/Edit/Resource";
  if (!MakeFolders(resources) || (!previewFolder.empty() && !MakeFolders(previewFolder))) {
    std::fprintf(stderr, "demo_scenario: cannot make %s\n", resources.c_str());
    return 1;
  }

  Surface map;
  CreateSurface(&map, kArtMapSize, kArtMapSize, 24);
  MapInfo info;
  DrawContinentMap(&map, &info);
  bool ok = Save(map, resources, "Map.sp");
  DestroySurface(&map);

  for (int i = 0; i < kDemoIconCount && ok; ++i) {
    int w, h;
    DemoIconSize(i, &w, &h);
    Surface icon;
    CreateSurface(&icon, w, h, 24);
    DrawDemoIcon(&icon, i);
    char name[32];
    std::snprintf(name, sizeof name, "Icon%04d.sp", i);
    ok = Save(icon, resources, name);
    DestroySurface(&icon);
  }
  for (int i = 0; i < kDemoCharacterCount && ok; ++i) {
    Surface face;
    CreateSurface(&face, 64, 64, 24);
    DrawDemoFace(&face, kDemoFaceLooks[i]);
    char name[32];
    std::snprintf(name, sizeof name, "Face%04d.sp", i);
    ok = Save(face, resources, name);
    DestroySurface(&face);
  }
  for (int pic : {kPicDawnRidges, kPicCastle, kPicBanner}) {
    if (!ok) break;
    int w, h;
    DemoPictureSize(pic, &w, &h);
    Surface picture;
    CreateSurface(&picture, w, h, 24);
    DrawDemoPicture(&picture, pic);
    char name[32];
    std::snprintf(name, sizeof name, "Pic%04d.sp", pic);
    ok = Save(picture, resources, name);
    DestroySurface(&picture);
  }
  if (ok) {
    Surface battle;
    CreateSurface(&battle, 500, 500, 24);
    DrawBattleBackground(&battle);
    ok = Save(battle, resources, "Battle_Back.sp");
    DestroySurface(&battle);
  }
  for (int i = 0; i < kDemoPieceCount && ok; ++i)
    ok = WriteImported(resources, "Bgm%04d.bgm", i, "Bgm%04d.bgt", ComposeDemoPiece(i), DemoPieceFileName(i));
  for (int i = 0; i < kDemoSoundCount && ok; ++i)
    ok = WriteImported(resources, "Sound%04d.snd", i, "Sound%04d.snt", SynthesiseDemoSound(i), DemoSoundFileName(i));
  if (!ok) return 1;

  ResetScenario();
  if (!BuildDemoTables(info)) {
    std::fprintf(stderr, "demo_scenario: the map leaves no room for every country\n");
    return 1;
  }
  std::string file = out + "/demo.hmd";
  if (!SaveScenarioTo(file.c_str())) {
    std::fprintf(stderr, "demo_scenario: cannot write %s\n", file.c_str());
    return 1;
  }
  if (!previewFolder.empty()) {
    // The map as the game shows it, with routes, labels and owners' icons.
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", out.c_str());
    CreateSurface(&MapSurface, kArtMapSize, kArtMapSize, 24);
    CreateSurface(&BackSurface, 800, 600, 24);
    LoadIconCache();
    RebuildMap();
    RedrawMap(0);
    WritePreviewPpm(&MapSurface, (previewFolder + "/overview.ppm").c_str());
    DestroyIconCache();
    DestroySurface(&BackSurface);
    DestroySurface(&MapSurface);
  }
  return 0;
}
