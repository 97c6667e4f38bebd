// Finding a file that a scenario names in another letter case: scenarios made
// on Windows often say "edit/resource/face0001.sp" for "Edit/Resource/Face0001.sp".
#pragma once

#include <string>

// The path of an existing file for `path`: the path itself when it exists,
// else the first match of every component compared without regard to ASCII
// case. Empty when there is none.
std::string FindFileNoCase(const char* path);
