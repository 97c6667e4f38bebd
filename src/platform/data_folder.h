// Where the program's own data is (the manual, the bundled scenarios, the
// default settings): beside the program file in a build tree, or in the data
// folder of an installed program ("<prefix>/share/harmodan" for a program in
// "<prefix>/bin").
#pragma once

#include <cstddef>
#include <string>

// The data folder of a program installed at exePath, as a path beside it
// ("/usr/bin/harmodan" -> "/usr/bin/../share/harmodan/").
std::string InstalledDataFolder(const char* exePath);
// The path of `relative` beside the program file exePath, or else in its
// installed data folder, whichever exists first (a file when wantFolder is
// false, a folder when it is true). Returns false, with the beside-the-program
// path in out, when neither exists; out is empty when the path does not fit.
bool FindProgramDataIn(const char* exePath, const char* relative, bool wantFolder, char* out, size_t outSize);
// FindProgramDataIn for the running program (its file from /proc/self/exe).
bool FindProgramData(const char* relative, bool wantFolder, char* out, size_t outSize);
// The running program's file ("" when it cannot be told).
std::string ProgramFilePath();
