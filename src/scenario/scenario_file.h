// Opening, creating and saving scenario files: the file dialog, the path split
// into ProgramFolder and ScenarioFileName, the screen hooks and the messages.
#pragma once

#include <cstddef>
#include <cstdint>

// What the scenario operations show on the screen. Each hook may be null (no
// screen: tools and tests); UseScenarioScreen installs the drawing versions.
struct ScenarioScreenHooks {
  // Blank screen, the built-in loading picture over the whole back surface,
  // the progress frame when withProgressFrame, and a present of the whole screen.
  void (*showLoading)(bool withProgressFrame);
  // Before event i (0..199) of a compact event block is read.
  void (*loadingProgress)(int event);
  // The blank screen before a save or an encrypted export.
  void (*clearScreen)();
  // Before event i is written ("保存中...%3d％" with i x 100 / 200).
  void (*savingProgress)(int event);
  // After a successful open: the skin from "Skin.sp" (the built-in skin when
  // that fails) and the 100 icon images.
  void (*reloadSkinAndIcons)();
  // After a new scenario was created: the 100 icon images.
  void (*reloadIcons)();
};
extern ScenarioScreenHooks ScenarioScreen;

// The Shift-JIS text of the last refusal message shown by an open (null when
// the last open showed none), for tools that report it.
extern const char* LastScenarioMessage;

// Choose a file in the open dialog and read it. allowEncrypted: 1 to play, 0 to edit.
int OpenScenario(int allowEncrypted);
// Choose where a new scenario goes, make its "Edit" and "Edit/Resource" folders
// and reset the tables to a new scenario (nothing is written yet).
int CreateScenario();
// Write the tables as version 33 to ProgramFolder + ScenarioFileName.
int SaveScenario();

// The steps after the dialog, for callers that already have the path.
// Splits the path, reads the file (refusals show their message box), and
// reloads skin and icons on success. 1 on success, else 0.
int OpenScenarioPath(const char* path, int allowEncrypted);
// Writes the version 33 file to path (temporary file, then rename). 1 on success.
int SaveScenarioTo(const char* path);

// ProgramFolder = everything up to and including the last "/" ("./" when there
// is none), ScenarioFileName = the rest, with ".hmd" appended when the name does
// not end in exactly ".hmd" (the test is case-sensitive, as stored files and
// their saved games depend on the name). false when a part does not fit.
bool SplitScenarioPath(const char* path);
// ProgramFolder + ScenarioFileName, with the last four characters of the file
// name replaced by suffix (file-system bytes). false when it does not fit.
bool ScenarioSiblingPath(const char* suffix, char* out, size_t outSize);
