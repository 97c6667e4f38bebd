// Fuzz target: any bytes as a saved game, of the whole file's size, through
// the saved-game reader; a save that is accepted is then played on for a few
// hundred passes of the turn loop from its resume state, on a small scenario,
// with the clock running and clicks taken from the input's last bytes.
#include <cstdint>
#include <cstring>

#include "base/app_state.h"
#include "fuzz_support.h"
#include "game/map_view.h"
#include "scenario/saved_game.h"
#include "scenario/tables.h"

namespace {

Character g_characters[kCharacterCount];
Country g_countries[kCountryCount];
ScenarioSettings g_settings;

void PrepareScenario() {
  ResetScenario();
  for (int i = 0; i < 12; ++i) {
    Country& c = Countries[i];
    c.x = static_cast<uint32_t>(40 * (i % 4) + 20);
    c.y = static_cast<uint32_t>(60 * (i / 4) + 20);
    c.greatKing = static_cast<uint32_t>(1 + i % 3);
    c.king = static_cast<uint32_t>(1 + i);
    c.soldiers = 1000;
    for (uint32_t& r : c.routes) r = kNone;
    c.routes[0] = static_cast<uint32_t>((i + 1) % 12);
    c.routes[1] = static_cast<uint32_t>((i + 11) % 12);
  }
  std::memcpy(g_characters, Characters, sizeof Characters);
  std::memcpy(g_countries, Countries, sizeof Countries);
  g_settings = Settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeadlessBackend* hl = fuzz::Program();
  static bool prepared = false;
  if (!prepared) {
    PrepareScenario();
    prepared = true;
  }
  // Every input starts from the same state: a short file keeps the rest.
  std::memset(&GameState, 0, sizeof GameState);
  std::memcpy(Characters, g_characters, sizeof Characters);
  std::memcpy(Countries, g_countries, sizeof Countries);
  Settings = g_settings;
  uint32_t currentEvent = 0;
  if (ReadSavedGameBytes(data, size, &currentEvent) == 0) return 0;

  SetMode(kModeGamePlay);
  SubState = GameState.resumeState;
  RebuildMap();
  RedrawMap(0);
  fuzz::Reader clicks{size > 64 ? data + size - 64 : data, size > 64 ? 64 : size};
  for (int pass = 0; pass < 300 && Mode == kModeGamePlay; ++pass) {
    if (pass % 5 == 0) hl->Click(clicks.U8() * 3, clicks.U8() * 2);
    hl->clock += 50;
    if (RunMainLoop(1) == 0) break;
  }
  SetMode(kModeMainMenu);
  return 0;
}
