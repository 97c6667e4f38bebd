// The files of the resource folder as the editor's import screens write them:
// paths formed from ProgramFolder, pictures imported onto their target name,
// music and sound files copied with their source-name files, and deletion.
// Every write goes to a temporary file beside the target and is renamed into
// place only when complete, so the folder never keeps a half-written file and
// nothing is left beside the file the user chose.
#pragma once

#include <cstddef>
#include <cstdint>

// ProgramFolder + "Edit/Resource/" + the name made from format and id. When
// the folder already exists in another letter case (a scenario made on
// Windows), that folder is used. false when the path does not fit.
bool ResourceFilePath(char* out, size_t size, const char* format, uint32_t id);

// Why an import or a deletion failed, for the message box.
enum ResourceFailure : int {
  kResourceOk = 0,
  kResourceNotPicture,   // the decoders refuse the file
  kResourceUnreadable,   // the chosen file cannot be read
  kResourceWriteFailed,  // the folder or the file cannot be written (LastFileError says why)
  kResourceDeleteFailed  // a file cannot be deleted (LastFileError says why)
};

// Imports a picture file onto the sprite pack at target: a 24-bit BMP as raw
// pixels, any other decodable picture wrapped as it is. The previous file of
// that name (in any letter case) is replaced only when the new one is
// complete.
ResourceFailure ImportPictureResource(const char* source, const char* target);

// Copies source byte for byte onto dataPath and writes the source's file name
// (after its last "/", in Shift-JIS, without terminator) to namePath. Both are
// written completely before either replaces the file it renews.
ResourceFailure ImportSoundResource(const char* source, const char* dataPath, const char* namePath);

// Deletes the file at path and any file that differs from it only in letter
// case. true when none is left (also when there was none).
bool RemoveResourceFile(const char* path);

// The content of a source-name file (.bgt, .snt), at most limit bytes, as a
// NUL-terminated text; empty when the file does not exist.
void ReadSourceNameFile(const char* path, char* out, size_t size, size_t limit);

// The message box for a failed import or deletion, caption "Error", saying
// what failed and why.
void ShowResourceFailure(ResourceFailure failure, const char* what);
