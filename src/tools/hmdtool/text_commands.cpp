// hmdtool export-text and import-text: a scenario as readable UTF-8 text and
// back to the very bytes the editor's save writes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "events/line_texts.h"
#include "platform/text_convert.h"
#include "scenario/file.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "tools/hmdtool/commands.h"
#include "tools/hmdtool/scenario_text.h"

namespace {

constexpr const char* kExportUsage =
    "usage: hmdtool export-text FILE OUT.txt\n"
    "  Opens FILE as the editor does (any version 1 to 33; an encrypted file is\n"
    "  refused) and writes every table as UTF-8 text: settings, characters,\n"
    "  countries with their routes, music rows, formulas, names, maxima, CPU\n"
    "  thinking and the events, one line per event line with the event editor's\n"
    "  list text of the line as a comment. import-text reads it\n"
    "  back to the bytes that upgrade writes for FILE.\n";

constexpr const char* kImportUsage =
    "usage: hmdtool import-text IN.txt OUT.hmd\n"
    "  Reads a text written by export-text (or edited by hand) and writes OUT.hmd\n"
    "  as the editor's save writes version 33. A text that cannot be read is\n"
    "  refused with its line number and what was expected, and nothing is written.\n";

// An event line as the event editor lists it: its kind and its list text.
std::string ListComment(int event, int line) {
  const EventLine& l = Events[event].lines[line];
  std::string text = SjisToUtf8(RowLabel(l, line)) + " " + SjisToUtf8(RowListText(l, line));
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

bool WantsHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  return false;
}

// Two file arguments, neither an option.
bool TwoFiles(int argc, char** argv) { return argc == 3 && argv[1][0] != '-' && argv[2][0] != '-'; }

int ExportText(int argc, char** argv) {
  if (WantsHelp(argc, argv)) {
    std::fputs(kExportUsage, stdout);
    return kExitOk;
  }
  if (!TwoFiles(argc, argv)) {
    std::fputs(kExportUsage, stderr);
    return kExitUsage;
  }
  char full[kFilePathSize];
  if (::realpath(argv[1], full) == nullptr) {
    std::fprintf(stderr, "hmdtool export-text: cannot read %s\n", argv[1]);
    return kExitRefused;
  }
  if (!OpenScenarioPath(full, 0)) {
    std::fprintf(stderr, "hmdtool export-text: %s: %s\n", argv[1],
                 LastScenarioMessage ? SjisToUtf8(LastScenarioMessage).c_str() : "cannot read the file");
    return kExitRefused;
  }
  std::string text = ExportScenarioText(ListComment);
  if (!WriteWholeFile(argv[2], text.data(), text.size())) {
    std::fprintf(stderr, "hmdtool export-text: cannot write %s: %s\n", argv[2], FileFailureReason());
    return kExitFailure;
  }
  return kExitOk;
}

int ImportText(int argc, char** argv) {
  if (WantsHelp(argc, argv)) {
    std::fputs(kImportUsage, stdout);
    return kExitOk;
  }
  if (!TwoFiles(argc, argv)) {
    std::fputs(kImportUsage, stderr);
    return kExitUsage;
  }
  uint8_t* data = nullptr;
  size_t size = 0;
  if (!ReadWholeFile(argv[1], &data, &size)) {
    std::fprintf(stderr, "hmdtool import-text: cannot read %s\n", argv[1]);
    return kExitRefused;
  }
  std::string text(reinterpret_cast<const char*>(data), size);
  delete[] data;
  std::string error;
  if (!ImportScenarioText(text, &error)) {
    std::fprintf(stderr, "hmdtool import-text: %s: %s\n", argv[1], error.c_str());
    return kExitRefused;
  }
  if (!SaveScenarioTo(argv[2])) {
    std::fprintf(stderr, "hmdtool import-text: cannot write %s: %s\n", argv[2], FileFailureReason());
    return kExitFailure;
  }
  return kExitOk;
}

const bool g_registered[] = {
    RegisterHmdtoolCommand({"export-text", "export-text FILE OUT.txt  a scenario as readable UTF-8 text", ExportText}),
    RegisterHmdtoolCommand(
        {"import-text", "import-text IN.txt OUT.hmd  the text back to the version 33 file", ImportText}),
};

}  // namespace
