// Opening, creating and saving scenario files.
#include "scenario/scenario_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/app_state.h"
#include "base/presentation.h"
#include "base/sjis_literal.h"
#include "platform/platform.h"
#include "scenario/file.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"

const char* LastScenarioMessage = nullptr;

namespace {

// Windows filter layout: text, pattern, ended by an empty text.
constexpr char kScenarioFilter[] = "ハルモダンシナリオファイル(*.hmd)\0*.hmd\0";

// Opening and creating both use a save-style dialog (a typed name that does
// not exist yet is accepted); when opening, its button says "開く".
bool ChooseScenarioFile(const char* title, const char* acceptLabel, char* path, size_t size) {
  path[0] = 0;
  if (!Platform().FileDialog(true, title, kScenarioFilter, path, size, acceptLabel)) return false;
  return path[0] != 0;
}

// Makes folder name inside parent unless a folder of that name exists in any
// letter case ("edit" of a scenario made on Windows); returns the folder's path.
std::string MakeFolder(const std::string& parent, const char* name) {
  std::string path = parent + name;
  char existing[kFilePathSize];
  if (ResolvePathCase(path.c_str(), existing, sizeof existing)) return existing;
  ::mkdir(path.c_str(), 0777);  // an error shows later, when a file cannot be written there
  return path;
}

}  // namespace

bool SplitScenarioPath(const char* path) {
  ProgramFolder[0] = 0;
  ScenarioFileName[0] = 0;
  const char* slash = std::strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  size_t folderLen = slash ? static_cast<size_t>(name - path) : 0;
  size_t nameLen = std::strlen(name);
  // The extension test is case-sensitive: "A.HMD" is stored as "A.HMD.hmd", and
  // its saves and variable files are named after that.
  bool hasExtension = nameLen >= 4 && std::memcmp(name + nameLen - 4, ".hmd", 4) == 0;
  if (folderLen + 1 > sizeof ProgramFolder) return false;
  if (nameLen + (hasExtension ? 0 : 4) + 1 > sizeof ScenarioFileName) return false;
  if (slash) {
    std::memcpy(ProgramFolder, path, folderLen);
    ProgramFolder[folderLen] = 0;
  } else {
    std::strcpy(ProgramFolder, "./");
  }
  std::memcpy(ScenarioFileName, name, nameLen + 1);
  if (!hasExtension) std::strcat(ScenarioFileName, ".hmd");
  return true;
}

bool ScenarioSiblingPath(const char* suffix, char* out, size_t outSize) {
  size_t nameLen = std::strlen(ScenarioFileName);
  size_t stem = nameLen >= 4 ? nameLen - 4 : 0;
  int n = std::snprintf(out, outSize, "%s%.*s%s", ProgramFolder, static_cast<int>(stem), ScenarioFileName, suffix);
  return n >= 0 && static_cast<size_t>(n) < outSize;
}

int OpenScenarioPath(const char* path, int allowEncrypted) {
  LastScenarioMessage = nullptr;
  File file;
  if (!FileOpen(&file, path, false)) return 0;
  if (!SplitScenarioPath(path)) {
    FileClose(&file);
    return 0;
  }
  // The loading picture goes up as soon as the mark is known: with the
  // progress frame for the versions that have the compact event block.
  ScenarioReadResult result = ReadScenarioFile(
      &file, allowEncrypted != 0, [](int mark) { Screen().ShowLoading(mark >= kVersionCompactEvents); },
      [](int event) { Screen().LoadingProgress(event); });
  FileClose(&file);
  if (result != kReadOk) {
    LastScenarioMessage = ScenarioReadMessage(result);
    Platform().MessageBox("Error", LastScenarioMessage, kMbOk);
    return 0;
  }
  Screen().ReloadSkinAndIcons();
  return 1;
}

int OpenScenario(int allowEncrypted) {
  char path[kFilePathSize];
  if (!ChooseScenarioFile("読み込むシナリオファイルを選択してください", "開く", path, sizeof path)) return 0;
  return OpenScenarioPath(path, allowEncrypted);
}

int CreateScenario() {
  char path[kFilePathSize];
  if (!ChooseScenarioFile("シナリオファイルを保存する場所を入力してください", nullptr, path, sizeof path)) return 0;
  if (std::strchr(path, '/') == nullptr || !SplitScenarioPath(path)) {
    ProgramFolder[0] = 0;
    ScenarioFileName[0] = 0;
    return 0;
  }
  std::string edit = MakeFolder(ProgramFolder, "Edit");
  MakeFolder(edit + "/", "Resource");
  ResetScenario();
  Screen().ReloadIcons();
  return 1;
}

int SaveScenarioTo(const char* path) {
  File file;
  if (!FileOpen(&file, path, true)) return 0;
  Screen().ClearScreen();
  ScenarioBytes bytes = WriteScenarioBytes([](int event) { Screen().SavingProgress(event); });
  FileWrite(&file, bytes.data.get(), -1, bytes.size);
  return FileClose(&file);
}

int SaveScenario() {
  char path[kFilePathSize];
  if (std::snprintf(path, sizeof path, "%s%s", ProgramFolder, ScenarioFileName) >= static_cast<int>(sizeof path))
    return 0;
  return SaveScenarioTo(path);
}
