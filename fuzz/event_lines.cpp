// Fuzz target: any bytes as event lines (kinds, operands and texts) of a few
// events at the month-start, turn-start and turn-end trigger points, run by
// the interpreter inside the turn loop of the headless program, with clicks
// on the screen taken from the input, for a bounded number of passes.
#include <cstdint>
#include <cstring>

#include "base/app_state.h"
#include "fuzz_support.h"
#include "game/map_view.h"
#include "scenario/tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeadlessBackend* hl = fuzz::Program();
  ResetScenario();
  for (int i = 0; i < 6; ++i) {
    Country& c = Countries[i];
    c.x = static_cast<uint32_t>(60 * i + 20);
    c.y = 100;
    c.greatKing = static_cast<uint32_t>(1 + i % 2);
    c.king = static_cast<uint32_t>(1 + i);
    c.soldiers = 500;
    for (uint32_t& r : c.routes) r = kNone;
    c.routes[0] = static_cast<uint32_t>((i + 1) % 6);
  }
  for (Event& e : Events) e.lines[0].kind = 0;
  fuzz::Reader in{data, size};
  static const uint32_t kTriggers[] = {TriggerMonthStart, TriggerTurnStart, TriggerTurnEnd, TriggerBattleStart};
  for (int e = 0; e < 4 && in.size > 0; ++e) {
    Event& ev = Events[e];
    ev.lines[0].kind = kTriggers[in.U8() % 4];
    int lines = 1 + in.U8() % 24;
    for (int l = 1; l <= lines && l < kEventLineCount; ++l) {
      EventLine& line = ev.lines[l];
      line.kind = in.U8() % 48;
      for (int n = 1; n <= 10; ++n) {
        uint8_t form = in.U8();
        // Mostly small values and variable references, now and then any word.
        LineOperand(line, n) = form < 128 ? form % 16 : form < 192 ? 0xF0000000u | (form % 8) : in.U32();
      }
      size_t textLength = in.U8() % 40;
      for (size_t t = 0; t < textLength && t + 1 < sizeof line.text; ++t) line.text[t] = static_cast<char>(in.U8());
      line.text[textLength < sizeof line.text ? textLength : sizeof line.text - 1] = 0;
    }
  }
  std::memset(&GameState, 0, sizeof GameState);
  GameState.playerGreatKing = 1;
  GameState.year = 1;
  GameState.month = 1;
  GameState.lastMonthStarted = 0xFFFFFFFFu;
  GameState.battleWinner = 0xFFFFFFFFu;
  SetMode(kModeGamePlay);
  RebuildMap();
  RedrawMap(0);
  for (int pass = 0; pass < 60 && Mode == kModeGamePlay; ++pass) {
    if (pass % 3 == 0) hl->Click(in.U8() * 3, in.U8() * 2);
    hl->clock += 40;
    if (RunMainLoop(1) == 0) break;
  }
  SetMode(kModeMainMenu);
  return 0;
}
