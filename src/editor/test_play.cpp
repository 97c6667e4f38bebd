// The test play: what the game may change kept aside, the scratch folder for
// its saves, and the way back to the editor.
#include "editor/test_play.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "audio/audio.h"
#include "base/app_state.h"
#include "base/presentation.h"
#include "base/sjis_literal.h"
#include "editor/editor_frame.h"
#include "game/game_globals.h"
#include "game/map_view.h"
#include "game/rules.h"
#include "platform/platform.h"
#include "scenario/file.h"
#include "scenario/saved_game.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"

namespace {

// Everything a game may change that the editor or the next game relies on.
struct KeptAside {
  Character characters[kCharacterCount];
  Country countries[kCountryCount];
  ScenarioSettings settings;
  MusicAssignment music[kMusicAssignmentCount];
  int32_t formulas[kFormulaCount];
  char names[kScenarioNameCount][kScenarioNameSize];
  int32_t maxima[kParameterMaximumCount];
  int32_t cpuThinking[kCpuThinkingCount];
  Event events[kEventCount];
  uint32_t eventVariables[kEventVariableCount];
  uint32_t gameVariables[kGameVariableCount];
  uint32_t scenarioVariables[kScenarioVariableCount];
  uint32_t resourceVariables[kResourceVariableCount];
  GameStateRecord gameState;
  uint32_t selected, hovered;
};

std::unique_ptr<KeptAside> g_kept;
std::string g_scratch;  // the scratch folder, without the final "/"

constexpr char kScratchPrefix[] = "harmodan-testplay-";

void KeepAside(KeptAside* k) {
  std::memcpy(k->characters, Characters, sizeof Characters);
  std::memcpy(k->countries, Countries, sizeof Countries);
  k->settings = Settings;
  std::memcpy(k->music, MusicAssignments, sizeof MusicAssignments);
  std::memcpy(k->formulas, Formulas, sizeof Formulas);
  std::memcpy(k->names, ScenarioNames, sizeof ScenarioNames);
  std::memcpy(k->maxima, ParameterMaxima, sizeof ParameterMaxima);
  std::memcpy(k->cpuThinking, CpuThinking, sizeof CpuThinking);
  std::memcpy(k->events, Events, sizeof Events);
  std::memcpy(k->eventVariables, EventVariable, sizeof EventVariable);
  std::memcpy(k->gameVariables, GameVariable, sizeof GameVariable);
  std::memcpy(k->scenarioVariables, ScenarioVariable, sizeof ScenarioVariable);
  std::memcpy(k->resourceVariables, ResourceVariable, sizeof ResourceVariable);
  std::memcpy(&k->gameState, &GameState, sizeof GameState);
  k->selected = selectedCountry;
  k->hovered = hoveredCountry;
}

void PutBack(const KeptAside& k) {
  std::memcpy(Characters, k.characters, sizeof Characters);
  std::memcpy(Countries, k.countries, sizeof Countries);
  Settings = k.settings;
  std::memcpy(MusicAssignments, k.music, sizeof MusicAssignments);
  std::memcpy(Formulas, k.formulas, sizeof Formulas);
  std::memcpy(ScenarioNames, k.names, sizeof ScenarioNames);
  std::memcpy(ParameterMaxima, k.maxima, sizeof ParameterMaxima);
  std::memcpy(CpuThinking, k.cpuThinking, sizeof CpuThinking);
  std::memcpy(Events, k.events, sizeof Events);
  std::memcpy(EventVariable, k.eventVariables, sizeof EventVariable);
  std::memcpy(GameVariable, k.gameVariables, sizeof GameVariable);
  std::memcpy(ScenarioVariable, k.scenarioVariables, sizeof ScenarioVariable);
  std::memcpy(ResourceVariable, k.resourceVariables, sizeof ResourceVariable);
  std::memcpy(&GameState, &k.gameState, sizeof GameState);
  selectedCountry = k.selected;
  hoveredCountry = k.hovered;
  RebuildEventIndex();
  ForgetMapAnswers();
}

std::string TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
}

// Removes a scratch folder: the files in it (it holds no folders), then the
// folder. Links are removed, never followed.
void RemoveScratch(const std::string& folder) {
  if (DIR* dir = ::opendir(folder.c_str())) {
    int dfd = ::dirfd(dir);
    while (struct dirent* e = ::readdir(dir)) {
      if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
      ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(dir);
  }
  ::rmdir(folder.c_str());
}

// Scratch folders of test plays whose program was killed: their process is
// gone. Only the user's own folders are looked at.
void RemoveAbandonedScratch(const std::string& parent) {
  DIR* dir = ::opendir(parent.c_str());
  if (dir == nullptr) return;
  const size_t prefix = sizeof kScratchPrefix - 1;
  while (struct dirent* e = ::readdir(dir)) {
    if (std::strncmp(e->d_name, kScratchPrefix, prefix) != 0) continue;
    char* end = nullptr;
    long pid = std::strtol(e->d_name + prefix, &end, 10);
    if (end == e->d_name + prefix || *end != '-' || pid <= 0 || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::string path = parent + "/" + e->d_name;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
    RemoveScratch(path);
  }
  ::closedir(dir);
}

// A file of the scenario's Save folder (any letter case), copied into the
// scratch folder when it is there: as much of it as a load ever reads (a
// saved game's size), whatever the file's size.
void SeedFromSaveFolder(const char* name) {
  char source[kFilePathSize];
  if (std::snprintf(source, sizeof source, "%sSave/%s", ProgramFolder, name) >= static_cast<int>(sizeof source)) return;
  File f;
  if (!FileOpen(&f, source, false)) return;
  std::unique_ptr<uint8_t[]> data(new uint8_t[kSavedGameSize]);
  size_t size = FileRead(&f, data.get(), 0, kSavedGameSize);
  FileClose(&f);
  WriteWholeFile((g_scratch + "/" + name).c_str(), data.get(), size);
}

bool MakeScratch() {
  std::string parent = TemporaryFolder();
  RemoveAbandonedScratch(parent);
  std::string templ = parent + "/" + kScratchPrefix + std::to_string(::getpid()) + "-XXXXXX";
  std::unique_ptr<char[]> path(new char[templ.size() + 1]);
  std::memcpy(path.get(), templ.c_str(), templ.size() + 1);
  if (::mkdtemp(path.get()) == nullptr) return false;  // made with mode 0700
  g_scratch = path.get();
  std::string scenario = ScenarioFileName;
  SeedFromSaveFolder("val");
  SeedFromSaveFolder(("l" + scenario).c_str());
  for (int slot = 0; slot < kSaveSlotCount; ++slot) SeedFromSaveFolder((std::to_string(slot) + scenario).c_str());
  return true;
}

void Abandon() {
  ClearWriteBarrier();
  SetSaveFolder(nullptr);
  if (!g_scratch.empty()) RemoveScratch(g_scratch);
  g_scratch.clear();
  g_kept.reset();
}

}  // namespace

bool TestPlayRunning() { return g_kept != nullptr; }

const char* TestPlayScratchFolder() { return g_scratch.c_str(); }

bool StartTestPlay() {
  if (TestPlayRunning()) return true;
  g_kept.reset(new KeptAside);
  KeepAside(g_kept.get());
  // The saves go to the scratch folder and nothing may be written beside the
  // scenario: without both, no test play.
  if (!MakeScratch() || !SetSaveFolder((g_scratch + "/").c_str()) ||
      !SetWriteBarrier(ProgramFolder, g_scratch.c_str())) {
    Abandon();
    Platform().MessageBox("Error", "テストプレイの準備ができませんでした", kMbOk);
    return false;
  }
  // The game gets the tables as a save and a new opening would give them.
  ScenarioBytes bytes = WriteScenarioBytes(nullptr);
  ReadScenarioBytes(bytes.data.get(), bytes.size, false, nullptr);
  LoadPersistentVariables();
  Screen().ReloadSkinAndIcons();
  SetMode(kModeGameStart);
  return true;
}

void EndTestPlay() {
  if (!TestPlayRunning()) return;
  StopAllSound();
  PutBack(*g_kept);
  Abandon();
  SetMode(kModeEditor);
  SubState = kEditorMenuBuild;
}
