// hmdtool lint: finds what makes a scenario misbehave in play (the map, the
// great kings, missing resource files, event jumps and waits, formulas) and
// prints one finding a line, each naming its place and why it matters.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "platform/text_convert.h"
#include "scenario/file.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "tools/hmdtool/commands.h"
#include "tools/hmdtool/event_flow.h"

namespace {

constexpr const char* kUsage =
    "usage: hmdtool lint FILE\n"
    "  Opens FILE as the editor does and prints what would make it misbehave in\n"
    "  play, one finding a line: placed countries that no route reaches or leaves,\n"
    "  routes to unplaced countries or outside the table, great kings without a\n"
    "  capital, kings outside the character table, resource files the scenario\n"
    "  names but its folder lacks, event jumps to empty lines or past the end,\n"
    "  event jumps to empty events, choices without labels, events that wait for\n"
    "  a person in a spectator game, turn events that end every turn, music rows\n"
    "  that never play, and formulas that make a command free or impossible.\n"
    "  exit 0 nothing found, 1 findings, 2 the file is refused (encrypted files are).\n";

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...) {
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

std::string Utf8Field(const char* field, size_t size) { return SjisToUtf8(std::string(field, strnlen(field, size))); }

// ---- places

std::string CountryPlace(int i) {
  std::string name = Utf8Field(Countries[i].name, kNameSize);
  return name.empty() ? Format("country %d", i) : Format("country %d (%s)", i, name.c_str());
}

std::string CharacterPlace(uint32_t id) {
  if (id >= kCharacterCount) return Format("character %u", id);
  std::string name = Utf8Field(Characters[id].name, kNameSize);
  return name.empty() ? Format("character %u", id) : Format("character %u (%s)", id, name.c_str());
}

std::string EventPlace(int e) {
  std::string name = Utf8Field(Events[e].name, kNameSize);
  return name.empty() ? Format("event %d", e) : Format("event %d (%s)", e, name.c_str());
}

std::string LinePlace(int e, int line) { return EventPlace(e) + Format(" line %d", line); }

// ---- findings

std::vector<std::string> findings;

void Report(const std::string& place, const std::string& why) { findings.push_back(place + ": " + why); }

bool HasLines(const Event& e) {
  for (int n = 1; n < kEventLineCount; ++n)
    if (e.lines[n].kind != 0) return true;
  return false;
}

// ---- the map and the roles

// Whether some great king's countries reach every placed country along the
// routes: otherwise no one can ever unify the continent.
void CheckUnifiable(int placed) {
  bool owners[kCharacterCount] = {};
  for (const Country& c : Countries)
    if (IsPlaced(c) && c.greatKing < kCharacterCount) owners[c.greatKing] = true;
  int bestReach = -1;
  bool bestSeen[kCountryCount] = {};
  for (int g = 0; g < kCharacterCount; ++g) {
    if (!owners[g]) continue;
    bool seen[kCountryCount] = {};
    int stack[kCountryCount], top = 0, reach = 0;
    for (int i = 0; i < kCountryCount; ++i)
      if (IsPlaced(Countries[i]) && Countries[i].greatKing == static_cast<uint32_t>(g))
        seen[i] = true, stack[top++] = i;
    while (top > 0) {
      const Country& c = Countries[stack[--top]];
      ++reach;
      for (uint32_t to : c.routes)
        if (to < kCountryCount && IsPlaced(Countries[to]) && !seen[to])
          seen[to] = true, stack[top++] = static_cast<int>(to);
    }
    if (reach >= placed) return;
    if (reach > bestReach) {
      bestReach = reach;
      std::memcpy(bestSeen, seen, sizeof seen);
    }
  }
  std::string apart;
  int count = 0;
  for (int i = 0; i < kCountryCount; ++i)
    if (IsPlaced(Countries[i]) && !bestSeen[i]) {
      if (count < 8) apart += Format("%s%d", count ? ", " : "", i);
      ++count;
    }
  if (count > 8) apart += Format(" and %d more", count - 8);
  Report("map", Format("no great king's countries reach every placed country along the routes, so the continent can "
                       "never be unified (countries %s lie out of reach even of the widest realm)",
                       apart.c_str()));
}

void CheckMap() {
  int placed = 0;
  bool reached[kCountryCount] = {};
  for (const Country& c : Countries) placed += IsPlaced(c);
  for (int i = 0; i < kCountryCount; ++i) {
    const Country& c = Countries[i];
    if (!IsPlaced(c)) continue;
    bool leaves = false;
    for (int k = 0; k < kRouteCount; ++k) {
      const uint32_t to = c.routes[k];
      if (to == kNone) continue;
      if (to >= kCountryCount) {
        Report(
            CountryPlace(i),
            Format("route %d leads to country %u, outside the country table (0..99): it is never followed", k + 1, to));
      } else if (!IsPlaced(Countries[to])) {
        Report(CountryPlace(i),
               Format("route %d leads to country %u, which is not placed on the map: it is never followed", k + 1, to));
      } else if (static_cast<int>(to) == i) {
        Report(CountryPlace(i), Format("route %d leads back to the country itself", k + 1));
      } else {
        leaves = true;
        reached[to] = true;
      }
    }
    if (placed > 1 && !leaves)
      Report(CountryPlace(i), "no route leaves it for another placed country: it can never invade or send a transport");
  }
  if (placed <= 1) return;
  for (int i = 0; i < kCountryCount; ++i)
    if (IsPlaced(Countries[i]) && !reached[i])
      Report(CountryPlace(i),
             "no route from another placed country reaches it: no one can invade it, so only its own great king can "
             "unify the continent");
  CheckUnifiable(placed);
}

void CheckRoles() {
  int held[kCharacterCount] = {};
  bool capital[kCharacterCount] = {};
  for (int i = 0; i < kCountryCount; ++i) {
    const Country& c = Countries[i];
    if (!IsPlaced(c)) continue;
    if (c.greatKing >= kCharacterCount)
      Report(CountryPlace(i), Format("its great king is character %u, outside the character table (0..999): the "
                                     "country belongs to no one who can be shown or play",
                                     c.greatKing));
    if (c.king >= kCharacterCount)
      Report(CountryPlace(i),
             Format("its king is character %u, outside the character table (0..999): the country acts with the "
                    "abilities of no one",
                    c.king));
    if (c.greatKing < kCharacterCount) {
      held[c.greatKing] += 1;
      if (c.king == c.greatKing) capital[c.greatKing] = true;
    }
  }
  for (int g = 0; g < kCharacterCount; ++g)
    if (held[g] > 0 && !capital[g])
      Report(CharacterPlace(g),
             Format("great king of %d placed %s but king of none of them: he has no capital, so losing his lands "
                    "never follows the rule for a fallen capital",
                    held[g], held[g] == 1 ? "country" : "countries"));
}

// ---- resource files

struct MissingResource {
  std::string file;   // name in the resource folder
  std::string place;  // the first place that names it
  std::string why;    // what happens without it
  int more = 0;       // other places that name it
};
std::vector<MissingResource> missing;

bool ResourceExists(const std::string& file) {
  std::string path = std::string(ProgramFolder) + "Edit/Resource/" + file;
  char found[kFilePathSize];
  return ResolvePathCase(path.c_str(), found, sizeof found);
}

void NeedResource(const std::string& file, const std::string& place, const char* why) {
  for (MissingResource& m : missing)
    if (m.file == file) {
      m.more += 1;
      return;
    }
  if (!ResourceExists(file))
    missing.push_back({file, place, why, 0});
  else
    missing.push_back({file, "", "", 0});  // present: remembered so that it is looked up once
}

void NeedFace(uint32_t id, const std::string& place) {
  NeedResource(Format("Face%04u.sp", id), place, "the face is not shown");
}
void NeedIcon(uint32_t id, const std::string& place) {
  NeedResource(Format("Icon%04u.sp", id), place, "the country's icon is not drawn on the map");
}
void NeedPicture(uint32_t id, const std::string& place) {
  NeedResource(Format("Pic%04u.sp", id), place, "the picture is not shown (a background turns black)");
}
void NeedBgm(uint32_t id, const std::string& place) {
  NeedResource(Format("Bgm%04u.bgt", id), place, "without its name file the music does not play");
  NeedResource(Format("Bgm%04u.bgm", id), place, "the music does not play");
}
void NeedSound(uint32_t id, const std::string& place) {
  NeedResource(Format("Sound%04u.snd", id), place, "the system's default sound plays instead");
}

void CheckEventResources(int e, int n, const EventLine& l) {
  const std::string place = LinePlace(e, n);
  if (l.kind == LineKind::FaceImage) {
    if (l.op1 == 0 && !IsEventVariableRef(l.op2)) NeedFace(l.op2, place);
    return;
  }
  if (l.kind == LineKind::CharacterParameters) {
    if (l.op2 == 5 && l.op3 == 2) NeedFace(l.op4, place);  // faceId set to a fixed value
    return;
  }
  if (l.kind == LineKind::CountryParameters) {
    if (l.op1 == 9 && l.op2 == 9 && !IsEventVariableRef(l.op3)) NeedIcon(l.op3, place);  // iconId set to a value
    return;
  }
  if (l.kind != LineKind::Staging) return;
  switch (l.op1) {
    case 3:  // Music: play op3
      if (l.op2 == 0) NeedBgm(l.op3, place);
      break;
    case 5:  // Background: a general picture
      if (l.op2 == 0) NeedPicture(l.op3, place);
      break;
    case 6:  // FrontImage: show, show with a mask, show with green transparent
      if (l.op2 == 0 || l.op2 == 1 || l.op2 == 3) NeedPicture(l.op4, place);
      if (l.op2 == 1) NeedPicture(l.op5, place);
      break;
    case 8:  // SoundEffect
      if (l.op2 == 0) NeedSound(l.op3, place);
      break;
    case 9:  // InfoFrame: a character's panel shows the face
      if (l.op2 == 1 && !IsEventVariableRef(l.op3) && l.op3 < kCharacterCount)
        NeedFace(Characters[l.op3].faceId, place);
      break;
    default:
      break;
  }
}

void CheckResources() {
  NeedResource("Map.sp", "map", "the map is not drawn");
  if (Settings.battleBackground == 1)
    NeedResource("Battle_Back.sp", "settings", "battles are fought in front of a missing background picture");
  bool inUse[kCharacterCount] = {};
  for (int i = 0; i < kCountryCount; ++i) {
    const Country& c = Countries[i];
    if (!IsPlaced(c)) continue;
    NeedIcon(c.iconId, CountryPlace(i));
    if (c.king < kCharacterCount) inUse[c.king] = true;
    if (c.greatKing < kCharacterCount) inUse[c.greatKing] = true;
  }
  for (int id = 0; id < kCharacterCount; ++id)
    if (inUse[id]) NeedFace(Characters[id].faceId, CharacterPlace(id));
  for (int r = 0; r < kMusicAssignmentCount; ++r) {
    const MusicAssignment& m = MusicAssignments[r];
    if (m.purpose == kMusicUnused || m.bgmId == kNone) continue;
    if (m.bgmId >= kBgmCount)
      Report(Format("music row %03d", r),
             Format("BGM %u cannot hold a file (only BGMs 0..49 can): nothing plays", m.bgmId));
    else
      NeedBgm(m.bgmId, Format("music row %03d", r));
  }
  for (int e = 0; e < kEventCount; ++e)
    for (int n = 1; n < kEventLineCount; ++n) CheckEventResources(e, n, Events[e].lines[n]);
  for (const MissingResource& m : missing) {
    if (m.place.empty()) continue;
    std::string why = "Edit/Resource/" + m.file + " is missing: " + m.why;
    if (m.more > 0) why += Format(" (also named by %d more %s)", m.more, m.more == 1 ? "place" : "places");
    Report(m.place, why);
  }
}

// ---- the music table

void CheckMusicRows() {
  for (int r = 0; r < kMusicAssignmentCount; ++r) {
    const MusicAssignment& m = MusicAssignments[r];
    if (m.purpose == kMusicUnused) continue;
    const std::string place = Format("music row %03d", r);
    const uint32_t group = m.purpose & 0xF0, variant = m.purpose & 0x0F;
    const bool known = m.purpose == kMusicOpening || m.purpose == kMusicEnding || m.purpose == kMusicDestruction ||
                       group == kMusicNormal || group == kMusicBattle;
    if (!known || (variant > 2 && (group == kMusicNormal || group == kMusicBattle))) {
      Report(place, Format("purpose 0x%02X is no purpose of the music table: the row never plays", m.purpose));
      continue;
    }
    if (m.purpose == kMusicDestruction) {
      Report(place, "the destruction music is never asked for in play: the row never plays");
      continue;
    }
    const bool targeted = variant == 1 || variant == 2;
    if (targeted && m.targetId >= kCharacterCount) {
      Report(place,
             Format("its character %u is outside the character table (0..999): the row never plays", m.targetId));
      continue;
    }
    // Among rows of one purpose (and one character, for the great-king and
    // king variants) the last in table order wins.
    for (int later = r + 1; later < kMusicAssignmentCount; ++later) {
      const MusicAssignment& o = MusicAssignments[later];
      if (o.purpose == m.purpose && (!targeted || o.targetId == m.targetId)) {
        Report(place, Format("music row %03d has the same purpose%s and comes later, so this row never plays", later,
                             targeted ? " and character" : ""));
        break;
      }
    }
  }
}

// ---- events

void CheckJump(int e, int n, uint32_t operand, const char* what) {
  if (operand == kNone) return;  // ends the event on purpose
  const uint32_t target = JumpTarget(operand);
  if (target >= kEventLineCount)
    Report(LinePlace(e, n), Format("%s goes to line %u, past the last line (249): the event just ends there (0xFFFF "
                                   "ends it on purpose)",
                                   what, target));
  else if (Events[e].lines[target].kind == LineKind::Empty)
    Report(LinePlace(e, n), Format("%s goes to line %u, which is empty", what, target));
}

// Events that can run in a game: those with a trigger, and those that a
// running one reaches through EventControl.
void LiveEvents(bool live[kEventCount]) {
  int stack[kEventCount], top = 0;
  for (int e = 0; e < kEventCount; ++e) {
    live[e] = Events[e].lines[0].kind != TriggerInvalid;
    if (live[e]) stack[top++] = e;
  }
  while (top > 0) {
    const Event& ev = Events[stack[--top]];
    for (int n = 1; n < kEventLineCount; ++n) {
      const EventLine& l = ev.lines[n];
      if (l.kind == LineKind::EventControl && l.op1 == 1 && !IsEventVariableRef(l.op2) && l.op2 < kEventCount &&
          !live[l.op2]) {
        live[l.op2] = true;
        stack[top++] = static_cast<int>(l.op2);
      }
    }
  }
}

// The trigger kind an event runs under: its own, or, for an event reached only
// by EventControl, that of the first triggered event that reaches it.
void TriggersOf(uint32_t trigger[kEventCount]) {
  for (int e = 0; e < kEventCount; ++e) trigger[e] = Events[e].lines[0].kind;
  for (bool changed = true; changed;) {
    changed = false;
    for (int e = 0; e < kEventCount; ++e) {
      if (trigger[e] == TriggerInvalid) continue;
      for (int n = 1; n < kEventLineCount; ++n) {
        const EventLine& l = Events[e].lines[n];
        if (l.kind == LineKind::EventControl && l.op1 == 1 && !IsEventVariableRef(l.op2) && l.op2 < kEventCount &&
            trigger[l.op2] == TriggerInvalid) {
          trigger[l.op2] = trigger[e];
          changed = true;
        }
      }
    }
  }
}

void CheckEventLines() {
  for (int e = 0; e < kEventCount; ++e) {
    const Event& ev = Events[e];
    for (int n = 1; n < kEventLineCount; ++n) {
      const EventLine& l = ev.lines[n];
      switch (l.kind) {
        case LineKind::Branch:
          if (!IsVariableRef(l.op4)) CheckJump(e, n, l.op4, "its branch");
          break;
        case LineKind::Choices: {
          const int labels = ChoiceLabelCount(l);
          if (labels == 0) Report(LinePlace(e, n), "a choice without labels: there is nothing to choose");
          for (int i = 0; i < labels; ++i) {
            std::string what = Format("choice %d", i + 1);
            CheckJump(e, n, LineOperand(const_cast<EventLine&>(l), i + 1), what.c_str());
          }
          break;
        }
        case LineKind::EventControl:
          if (l.op1 == 0 && !IsEventVariableRef(l.op2)) {
            CheckJump(e, n, l.op2, "its jump");
          } else if (l.op1 == 1 && !IsEventVariableRef(l.op2)) {
            if (l.op2 >= kEventCount)
              Report(LinePlace(e, n),
                     Format("goes to event %u, outside the event table (0..199): the event just ends", l.op2));
            else if (!HasLines(Events[l.op2]))
              Report(LinePlace(e, n), Format("goes to event %u, which has no lines: nothing runs there", l.op2));
          }
          break;
        default:
          break;
      }
    }
  }
}

void CheckEventFlow() {
  bool live[kEventCount];
  uint32_t trigger[kEventCount];
  LiveEvents(live);
  TriggersOf(trigger);
  for (int e = 0; e < kEventCount; ++e) {
    if (!live[e]) continue;
    const Event& ev = Events[e];
    // The title events run before the spectator mode is chosen, with a person at the screen.
    if (trigger[e] != TriggerTitle && trigger[e] != TriggerInvalid) {
      std::bitset<kEventLineCount> reach = ReachableLines(ev, FlowAssumption::kSpectator);
      for (int n = 1; n < kEventLineCount; ++n)
        if (reach[n])
          if (const char* what = DecisionWait(ev.lines[n]))
            Report(LinePlace(e, n),
                   Format("in a spectator game it waits for someone to give %s: an unattended run (hmdtool simulate, "
                          "balance) stops here",
                          what));
    }
    if (trigger[e] == TriggerTurnEnd) {
      std::bitset<kEventLineCount> reach = ReachableLines(ev, FlowAssumption::kAnyGame);
      for (int n = 1; n < kEventLineCount; ++n)
        if (reach[n] && ev.lines[n].kind == LineKind::EndEvent && ev.lines[n].op1 == 1)
          Report(LinePlace(e, n),
                 "a turn-end event that ends the turn: the turn-end events run again and can end it again, for ever");
    }
    // An end of the turn or month that every run reaches.
    int lines[kEventLineCount];
    const int count = StraightRun(ev, lines, kEventLineCount);
    if (count == 0) continue;
    const EventLine& last = ev.lines[lines[count - 1]];
    if (last.kind != LineKind::EndEvent) continue;
    const char* why = nullptr;
    if (trigger[e] == TriggerMonthStart && last.op1 == 2)
      why = "ends the month at every month start: no country ever acts";
    else if (trigger[e] == TriggerMonthStart && last.op1 == 1)
      why = "ends the acting country's turn at every month start";
    else if (trigger[e] == TriggerTurnStart && last.op1 == 1)
      why = "ends every turn before the country acts: no country ever acts";
    else if (trigger[e] == TriggerTurnStart && last.op1 == 2)
      why = "ends the month at every turn start: no country ever acts";
    else if (trigger[e] == TriggerTurnEnd && last.op1 == 2)
      why = "ends the month after every turn: only the first country of each month acts";
    if (why) Report(LinePlace(e, lines[count - 1]), std::string("reached without a condition, it ") + why);
  }
}

// ---- formulas

void CheckFormulas() {
  const int32_t* F = Formulas;
  const int32_t maxGold = ParameterMaxima[kMaxGold], maxFood = ParameterMaxima[kMaxFood];
  for (int i = 0; i < kFormulaCount; ++i)
    if (F[i] < 0 && i != 12 && i != 16 && i != 21)
      Report(Format("formula %d", i), Format("is negative (%d): the game computes without sign, so the term becomes a "
                                             "huge number",
                                             F[i]));
  auto cost = [&](int i, const char* command, const char* base) {
    if (F[i] == 0)
      Report(Format("formula %d", i), Format("%s costs no gold", command));
    else if (F[i] > 0 && static_cast<int64_t>(F[i]) / 100 > maxGold)
      Report(Format("formula %d", i),
             Format("%s costs more gold than a country can hold (%d) once its %s is above 0", command, maxGold, base));
  };
  cost(8, "land development", "development");
  cost(9, "town inspection", "security");
  if (F[10] == 0)
    Report("formula 10", "conscription costs no gold");
  else if (F[10] > maxGold)
    Report("formula 10",
           Format("one soldier costs more gold than a country can hold (%d): no one can conscript", maxGold));
  if (F[11] == 0)
    Report("formula 11", "the food sale price is 0: any sale, even of nothing, fills the gold up to its maximum");
  else if (F[11] > maxFood)
    Report("formula 11",
           Format("one gold needs more food than a country can hold (%d): no one can sell food", maxFood));
  auto noResult = [&](std::initializer_list<int> terms, const char* command, const char* what) {
    for (int i : terms)
      if (F[i] > 0) return;
    std::string place = "formulas";
    for (int i : terms) place += Format(" %d", i);
    Report(place, Format("%s raises nothing: its %s formula is 0", command, what));
  };
  noResult({13, 14, 15}, "land development", "result");
  noResult({17, 18, 19}, "town inspection", "result");
  noResult({20, 22, 23}, "training", "result");
  auto allZero = [&](int first, int last) {
    for (int i = first; i <= last; ++i)
      if (F[i] > 0) return false;
    return true;
  };
  if (allZero(4, 7))
    Report("formulas 4..7",
           "the defence damage is 0: battles between CPUs never cost soldiers, so every invasion ends with the "
           "attacker withdrawing");
  if (allZero(0, 3) && allZero(4, 7))
    Report("formulas 0..3", "the battle damage is 0 as well: no battle can ever be won");
  if (Settings.attackerLimit == 1 && allZero(24, 26))
    Report("formulas 24..26",
           "with the attacker limit on, an invasion's force is 0 soldiers: no one can invade (or every invasion "
           "is lost at once)");
  if (Settings.defenderLimit == 1 && allZero(27, 29))
    Report("formulas 27..29", "with the defender limit on, a defence's force is 0 soldiers: every invasion wins");
}

int Lint(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return kExitOk;
    }
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs(kUsage, stderr);
    return kExitRefused;
  }
  char full[kFilePathSize];
  if (::realpath(argv[1], full) == nullptr) {
    std::fprintf(stderr, "hmdtool lint: cannot read %s\n", argv[1]);
    return kExitRefused;
  }
  // Opened as the editor opens it: an encrypted scenario is refused.
  if (!OpenScenarioPath(full, 0)) {
    std::fprintf(stderr, "hmdtool lint: %s: %s\n", argv[1],
                 LastScenarioMessage ? SjisToUtf8(LastScenarioMessage).c_str() : "cannot read the file");
    return kExitRefused;
  }
  CheckMap();
  CheckRoles();
  CheckResources();
  CheckMusicRows();
  CheckEventLines();
  CheckEventFlow();
  CheckFormulas();
  for (const std::string& f : findings) std::printf("%s\n", f.c_str());
  return findings.empty() ? kExitOk : kExitFailure;
}

const bool g_registered =
    RegisterHmdtoolCommand({"lint", "lint FILE                 what would make a scenario misbehave in play", Lint});

}  // namespace
