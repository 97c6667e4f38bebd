// The file helper every binary file of the program goes through (scenarios, saved
// games, variable files, the ReadMe, resource lists), and case-insensitive path lookup.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/file_io.h"

constexpr size_t kFilePathSize = 4096 + 64;  // a folder of PATH_MAX bytes and a file name of the program's own

// One open file. A file opened for writing is written to a temporary file in
// the same folder; FileClose renames it over the target only when every write
// succeeded, so a failed write never destroys the file it replaces.
struct File {
  int handle = -1;
  char path[kFilePathSize] = {};  // the file as named by the caller (or as found, for reading)
  ReplaceFile replace;            // writing: the temporary file renamed over the target on close
  uint64_t size = 0;              // taken when the file was opened
  bool forWrite = false;
  bool failed = false;  // a write or seek failed: the close does not replace the target
};

// Opens path. Reading: the file must exist and be a regular file; when the
// exact path does not exist, each component is matched without regard to ASCII
// case (files made on Windows often arrive as "edit/resource/face0001.sp").
// Writing: a new file that will replace any file of that name on a successful
// FileClose (a symbolic link is followed; a write-protected file is refused).
// 1 on success, else 0 with the reason in LastFileError().
int FileOpen(File* file, const char* path, bool forWrite);
// Position -1 = the current position, else an absolute byte offset (a failed
// seek gives 0). Reads up to count bytes; returns the bytes read, 0 on error.
size_t FileRead(File* file, void* buffer, int64_t position, size_t count);
// As FileRead; position -2 additionally means the end of the file. A short
// write marks the file as failed.
size_t FileWrite(File* file, const void* buffer, int64_t position, size_t count);
// Current size in bytes.
uint64_t FileSize(File* file);
// Closes if open and forgets the handle; closing a closed file succeeds (1).
// For a written file the temporary file replaces the target; 0 (and the target
// untouched) when a write failed or the rename failed.
int FileClose(File* file);
// Closes a file opened for writing without replacing its target.
void FileDiscard(File* file);

// The reason of a failed open or write (LastFileError()) as a short Japanese
// text for the user's message box ("ディスクの空き容量が足りません"); Shift-JIS.
const char* FileErrorText(int error);

// Whole-file helpers on top of the above.
bool ReadWholeFile(const char* path, uint8_t** data, size_t* size);  // *data from new[]; caller deletes
bool WriteWholeFile(const char* path, const void* data, size_t size);

// A folder the program must not write into for a while (a test play of the
// scenario being edited keeps the game out of the scenario's folder): while
// set, FileOpen for writing refuses (EACCES) every file inside blocked,
// symbolic links followed, except those inside allowed (may be null). The
// folders must exist; false (and nothing set) when one cannot be resolved.
bool SetWriteBarrier(const char* blocked, const char* allowed);
void ClearWriteBarrier();

// The existing file or folder that path names: the exact path when it exists,
// else the first match with each component compared without regard to ASCII
// case. false when nothing matches or the result does not fit.
bool ResolvePathCase(const char* path, char* out, size_t outSize);
