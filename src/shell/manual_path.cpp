// Where the manual is: beside the program file, or in the installed data
// folder ("<prefix>/share/harmodan" for a program in "<prefix>/bin").
#include "platform/data_folder.h"
#include "shell/main_menu.h"

bool FindManual(const char* exePath, char* out, size_t outSize) {
  return FindProgramDataIn(exePath, "manual.html", false, out, outSize);
}
