// Opening files for reading without blocking, and replacing files safely: a
// temporary file in the target's folder, synced and renamed over the target.
#pragma once

#include <cstddef>
#include <cstdio>

// The error of a file that is there but is not a regular file (a folder, a
// FIFO, a device): a value no errno takes.
constexpr int kNotRegularFile = -1;

// The reason of the last failure of the functions below on this thread: an
// errno value or kNotRegularFile; 0 when none was recorded.
int LastFileError();
void SetLastFileError(int error);
// The reason in English, for the command-line tools.
const char* FileErrorName(int error);

// Opens path for reading without ever blocking in open() (a FIFO or a device
// would), and refuses anything that is not a regular file. A file descriptor
// with close-on-exec, or -1 with LastFileError set.
int OpenFileForReading(const char* path);
// The same as a stdio stream ("rb"); nullptr on failure.
std::FILE* OpenFileStreamForReading(const char* path);

// A file being replaced: writes go to fd, a temporary file next to the file
// that target names (a symbolic link is followed to the file it names).
struct ReplaceFile {
  int fd = -1;
  char target[4096] = {};
  char temp[4096] = {};
};

// Starts replacing the file at path. Refused (false, LastFileError set, no
// file created) when the target is write-protected, is not a regular file, or
// the temporary file cannot be made. Temporary files that an interrupted
// write left in that folder are removed first. The new file keeps the
// permission bits of the file it replaces.
bool BeginReplaceFile(ReplaceFile* file, const char* path);
// ok: every write succeeded. Syncs the temporary file, renames it over the
// target and syncs the folder; true only when all of that succeeded. On any
// failure the temporary file is removed and the target is untouched.
bool FinishReplaceFile(ReplaceFile* file, bool ok);

// Writes count bytes at the current position, resuming after interruptions;
// false (LastFileError set) when not all were written.
bool WriteAll(int fd, const void* data, size_t count);
