// hmdtool's picture commands: import-picture and export-picture.
#pragma once

// True for the names of the commands in this file.
bool IsPictureCommand(const char* name);

// Runs the picture command argv[1] (argv[0] is the program) with its
// arguments; "--help" prints its usage. Returns the process exit code: 0 on
// success, 2 when the input is refused or unreadable, 1 on other failures.
int RunPictureCommand(int argc, char** argv);

// One line per command for the tool's overall help.
const char* PictureCommandsSummary();
