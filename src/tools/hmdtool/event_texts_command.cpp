// hmdtool event-texts: a scenario's events listed as the event editor shows
// them, in UTF-8, for authors who compare scenarios as text.
//
// The output is a fixed format that scripts may read: one "event" line per
// event that is not blank, then one line per row of its line editor, each
// optionally followed by the row's detail pieces.

#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "events/line_texts.h"
#include "platform/text_convert.h"
#include "scenario/file.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "tools/hmdtool/commands.h"

namespace {

constexpr const char* kUsage =
    "usage: hmdtool event-texts FILE [--detail]\n"
    "  Opens FILE as the editor does (versions 1 to 33; an encrypted file is\n"
    "  refused with exit code 2) and lists every event that is not blank, in\n"
    "  UTF-8 with LF line ends, as the event editor shows it:\n"
    "    event EEE<TAB>NAME\n"
    "    RRR<TAB>LABEL<TAB>TEXT          for row 0 (the trigger) and each line in use\n"
    "    RRR<TAB>detail<TAB>PIECE...     after each row, with --detail\n";

bool IsBlank(const Event& e) {
  if (e.name[0] != 0 || e.lines[0].kind != 0) return false;
  for (int r = 1; r < kEventLineCount; ++r)
    if (e.lines[r].kind != 0) return false;
  return true;
}

std::string EventListing(bool withDetail) {
  std::string out;
  char number[16];
  for (int e = 0; e < kEventCount; ++e) {
    const Event& ev = Events[e];
    if (IsBlank(ev)) continue;
    std::snprintf(number, sizeof number, "%03d", e);
    out += "event ";
    out += number;
    out += '\t';
    out += SjisToUtf8(std::string(ev.name, strnlen(ev.name, sizeof ev.name)));
    out += '\n';
    for (int r = 0; r < kEventLineCount; ++r) {
      const EventLine& line = ev.lines[r];
      if (r != 0 && line.kind == 0) continue;
      std::snprintf(number, sizeof number, "%03d", r);
      out += number;
      out += '\t';
      out += SjisToUtf8(RowLabel(line, r));
      out += '\t';
      out += SjisToUtf8(RowListText(line, r));
      out += '\n';
      if (!withDetail) continue;
      LineDetail detail = RowDetail(line, r);
      out += number;
      out += "\tdetail";
      for (int i = 0; i < detail.count; ++i) {
        out += '\t';
        out += SjisToUtf8(detail.pieces[i].text);
      }
      out += '\n';
    }
  }
  return out;
}

int EventTexts(int argc, char** argv) {
  const char* file = nullptr;
  bool detail = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return kExitOk;
    }
    if (std::strcmp(argv[i], "--detail") == 0) {
      detail = true;
    } else if (file == nullptr && argv[i][0] != '-') {
      file = argv[i];
    } else {
      std::fputs(kUsage, stderr);
      return kExitUsage;
    }
  }
  if (file == nullptr) {
    std::fputs(kUsage, stderr);
    return kExitUsage;
  }
  char full[kFilePathSize];
  if (::realpath(file, full) == nullptr) {
    std::fprintf(stderr, "hmdtool: cannot read %s\n", file);
    return kExitRefused;
  }
  // As the editor opens it: an encrypted scenario is refused.
  if (!OpenScenarioPath(full, 0)) {
    if (LastScenarioMessage)
      std::fprintf(stderr, "hmdtool: %s: %s\n", file, SjisToUtf8(LastScenarioMessage).c_str());
    else
      std::fprintf(stderr, "hmdtool: cannot read %s\n", file);
    return kExitRefused;
  }
  std::string out = EventListing(detail);
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "hmdtool: cannot write the listing\n");
    return kExitFailure;
  }
  return kExitOk;
}

const bool g_registered = RegisterHmdtoolCommand(
    {"event-texts", "event-texts FILE [--detail]  list the events as the event editor shows them (UTF-8)", EventTexts});

}  // namespace
