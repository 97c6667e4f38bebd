// Opening, creating and saving scenario files: the file dialog, the path split
// into ProgramFolder and ScenarioFileName and the messages. What they show
// (loading and saving progress, the skin and icons) goes through Screen()
// (base/presentation.h).
#pragma once

#include <cstddef>
#include <cstdint>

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
