// Finding a file whose name may differ in ASCII letter case: scenarios made on
// Windows often arrive as "edit/resource/bgm0001.bgm" where the program asks
// for "Edit/Resource/Bgm0001.bgm".
#pragma once

#include <cstddef>

// Copies into out the path of an existing file that matches path: path itself
// when it exists, else the first entry of each folder whose name equals the
// component without regard to ASCII case. Returns false (out = path) when
// nothing matches or out is too small.
bool ResolvePathCase(const char* path, char* out, size_t outSize);
