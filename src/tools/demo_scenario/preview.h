// Preview copies of the demo pictures as PPM files, for looking at them
// without the program (convert them with any image tool).
#pragma once

struct Surface;

bool WritePreviewPpm(const Surface* s, const char* path);
