// hmdtool info, upgrade, digest, encrypt and readme: the scenario file operations
// of the game and the editor, without a screen. The commands register themselves.

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "base/random.h"
#include "platform/text_convert.h"
#include "scenario/encrypted.h"
#include "scenario/file.h"
#include "scenario/readme.h"
#include "scenario/scenario_file.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"
#include "tools/hmdtool/commands.h"
#include "tools/hmdtool/sha256.h"

namespace {

// Runs scenario file operations from the command line by loading a file into the shared scenario
// tables, then reporting on them or writing them out. A command enters through RunWithHelp, which
// answers a help request before any file is touched, and then checks its own arguments and calls
// Open. The steps after Open take no input path; they work on whatever scenario is loaded, so Open
// has to succeed first. Refused or unreadable input ends with exit code 2, wrong arguments or
// failed output with 1.
struct Usage {
  // Has to equal the name passed to RunWithHelp in g_registered, because the text is looked up by
  // it.
  const char* name;
  // Ends with its own line break, since fputs adds none.
  const char* text;
};

constexpr Usage kUsages[] = {
    {"info",
     "usage: hmdtool info FILE\n"
     "  Opens the scenario for play (encrypted files accepted) and prints its version\n"
     "  mark, title, and the counts of placed countries, named characters and\n"
     "  non-empty events.\n"},
    {"upgrade",
     "usage: hmdtool upgrade IN OUT\n"
     "  Opens IN as the editor does (any version 1 to 33; an encrypted file is\n"
     "  refused) and writes OUT as the editor's save writes version 33.\n"},
    {"digest",
     "usage: hmdtool digest FILE\n"
     "  Opens FILE for play (encrypted accepted) and prints the SHA-256, in hex, of\n"
     "  the version 33 bytes a save of the loaded tables would write.\n"},
    {"encrypt",
     "usage: hmdtool encrypt FILE [--seed S]\n"
     // The help is printed in UTF-8: the file name's Japanese is spelt in
     // UTF-8 bytes, which the Shift-JIS literals of this file would not give.
     "  Writes the encrypted copy of FILE beside it (NAME_\xE6\x9A\x97\xE5\x8F\xB7\xE5\x8C\x96.hmd) as the editor's\n"
     "  export does and prints its path. --seed starts the random generator that\n"
     "  draws the two factors from S instead of the clock.\n"},
    {"readme",
     "usage: hmdtool readme FILE\n"
     "  Writes FILE's ReadMe (NAME_ReadMe.txt, Shift-JIS with CR LF) as the editor\n"
     "  does and prints its path.\n"},
};

const char* UsageOf(const char* name) {
  for (const Usage& u : kUsages)
    if (std::strcmp(u.name, name) == 0) return u.text;
  // An unknown name gives an empty text instead of null, because callers pass the result straight
  // to fputs.
  return "";
}

bool WantsHelp(int argc, char** argv) {
  // Starts at 1 because argv[0] is the command name. The flag counts in any position, so "encrypt
  // --seed -h" shows the help and does not try to read -h as a seed.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  return false;
}

int BadUsage(const char* name) {
  std::fputs(UsageOf(name), stderr);
  return kExitUsage;
}

// Opens path as play (allowEncrypted 1) or the editor (0) does. The scenario's
// folder becomes ProgramFolder as a full path, as the file dialog gives it.
// Returns 0, or the exit code of the failure after reporting it.
int Open(const char* path, int allowEncrypted) {
  char full[kFilePathSize];
  if (::realpath(path, full) == nullptr) {
    std::fprintf(stderr, "hmdtool: cannot read %s: %s\n", path, std::strerror(errno));
    return kExitRefused;
  }
  SetLastFileError(0);
  if (OpenScenarioPath(full, allowEncrypted)) return 0;
  if (LastScenarioMessage)
    std::fprintf(stderr, "hmdtool: %s: %s\n", path, SjisToUtf8(LastScenarioMessage).c_str());
  else
    std::fprintf(stderr, "hmdtool: cannot read %s: %s\n", path, FileFailureReason());
  return kExitRefused;
}

int Info(int argc, char** argv) {
  if (argc != 2) return BadUsage("info");
  File f;
  int mark = -1, inner = -1;
  // The version mark is the first byte of the file itself, so it is read separately from the
  // tables. A failure here is not reported, because Open meets the same file next and returns the
  // exit code.
  if (FileOpen(&f, argv[1], false)) {
    uint8_t head[10] = {};
    size_t n = FileRead(&f, head, 0, sizeof head);
    FileClose(&f);
    // An empty file leaves mark at -1.
    if (n >= 1) mark = head[0];
    if (n >= 10) inner = head[9];
  }
  if (int rc = Open(argv[1], 1)) return rc;
  int countries = 0, characters = 0, events = 0;
  // Each test adds 0 or 1. A character counts when its name is not empty, an event when its first
  // line has a non-zero kind.
  for (const Country& c : Countries) countries += IsPlaced(c);
  for (const Character& c : Characters) characters += c.name[0] != 0;
  for (const Event& e : Events) events += e.lines[0].kind != 0;
  char title[kNameSize];
  std::memcpy(title, Settings.title, sizeof title);
  // Ends the copy even when the title fills its whole field, so the conversion below cannot run
  // past it.
  title[kNameSize - 1] = 0;
  if (mark == kEncryptedScenarioMark) {
    // The inner mark is scrambled; the tables were read with the version 33 layout.
    std::printf("version: 255 (encrypted)\n");
  } else {
    std::printf("version: %d\n", mark);
  }
  (void)inner;
  std::printf("title: %s\n", SjisToUtf8(title).c_str());
  std::printf("countries: %d\n", countries);
  std::printf("characters: %d\n", characters);
  std::printf("events: %d\n", events);
  return 0;
}

int Upgrade(int argc, char** argv) {
  if (argc != 3) return BadUsage("upgrade");
  if (int rc = Open(argv[1], 0)) return rc;
  if (!SaveScenarioTo(argv[2])) {
    std::fprintf(stderr, "hmdtool: cannot write %s: %s\n", argv[2], FileFailureReason());
    return 1;
  }
  return 0;
}

int Digest(int argc, char** argv) {
  if (argc != 2) return BadUsage("digest");
  if (int rc = Open(argv[1], 1)) return rc;
  // Hashes the bytes of a save built in memory, not those of FILE, so an older version gives the
  // digest of its version 33 form. No file is written.
  ScenarioBytes bytes = WriteScenarioBytes(nullptr);
  std::printf("%s\n", Sha256Hex(bytes.data.get(), bytes.size).c_str());
  return 0;
}

int Encrypt(int argc, char** argv) {
  const char* file = nullptr;
  bool seeded = false;
  uint32_t seed = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      char* end = nullptr;
      unsigned long v = std::strtoul(argv[++i], &end, 10);
      if (end == argv[i] || *end != 0) return BadUsage("encrypt");
      seed = static_cast<uint32_t>(v);
      seeded = true;
    } else if (file == nullptr && argv[i][0] != '-') {
      file = argv[i];
    } else {
      return BadUsage("encrypt");
    }
  }
  if (file == nullptr) return BadUsage("encrypt");
  // The export is an editor command: the scenario is open for editing.
  if (int rc = Open(file, 0)) return rc;
  SeedRandom(seeded ? seed : static_cast<uint32_t>(std::time(nullptr)));
  char path[kFilePathSize];
  if (!EncryptedScenarioPath(path, sizeof path) || !ExportEncryptedScenario()) {
    std::fprintf(stderr, "hmdtool: cannot write the encrypted copy of %s: %s\n", file, FileFailureReason());
    return 1;
  }
  std::printf("%s\n", path);
  return 0;
}

int ReadMe(int argc, char** argv) {
  if (argc != 2) return BadUsage("readme");
  if (int rc = Open(argv[1], 0)) return rc;
  char path[kFilePathSize];
  if (!ReadMePath(path, sizeof path) || !CreateReadMe()) {
    std::fprintf(stderr, "hmdtool: cannot write the ReadMe of %s: %s\n", argv[1], FileFailureReason());
    return 1;
  }
  std::printf("%s\n", path);
  return 0;
}

// Each command shows its usage for --help before it looks at its arguments.
int RunWithHelp(const char* name, int (*command)(int, char**), int argc, char** argv) {
  if (WantsHelp(argc, argv)) {
    std::fputs(UsageOf(name), stdout);
    return kExitOk;
  }
  return command(argc, argv);
}

// The entries are evaluated from top to bottom, which sets their order in the tool's help. The
// lambdas capture nothing, so they convert to the plain function pointer that the command table
// holds.
const bool g_registered[] = {
    RegisterHmdtoolCommand({"info", "info FILE                 version, title and counts of a scenario",
                            [](int c, char** v) { return RunWithHelp("info", Info, c, v); }}),
    RegisterHmdtoolCommand({"upgrade",
                            "upgrade IN OUT            open any version as the editor does, save as version 33",
                            [](int c, char** v) { return RunWithHelp("upgrade", Upgrade, c, v); }}),
    RegisterHmdtoolCommand({"digest", "digest FILE               SHA-256 of the version 33 bytes of the loaded tables",
                            [](int c, char** v) { return RunWithHelp("digest", Digest, c, v); }}),
    RegisterHmdtoolCommand({"encrypt", "encrypt FILE [--seed S]   write the encrypted copy as the editor's export does",
                            [](int c, char** v) { return RunWithHelp("encrypt", Encrypt, c, v); }}),
    RegisterHmdtoolCommand({"readme", "readme FILE               write the scenario's ReadMe as the editor does",
                            [](int c, char** v) { return RunWithHelp("readme", ReadMe, c, v); }}),
};

}  // namespace
