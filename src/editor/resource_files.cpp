// The resource folder's files as the import screens write and delete them.
#include "editor/resource_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/app_state.h"
#include "base/sjis_literal.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/file_io.h"
#include "platform/file_lookup.h"
#include "platform/platform.h"
#include "platform/text_convert.h"
#include "scenario/file.h"

namespace {

// ProgramFolder + "Edit/Resource/": the folder as it exists, in whatever
// letter case, or as the program spells it.
std::string ResourceFolder() {
  std::string wanted = std::string(ProgramFolder) + "Edit/Resource";
  std::string found = FindFileNoCase(wanted.c_str());
  if (!found.empty()) return found + "/";
  std::string edit = std::string(ProgramFolder) + "Edit";
  std::string foundEdit = FindFileNoCase(edit.c_str());
  return (foundEdit.empty() ? edit : foundEdit) + "/Resource/";
}

// Makes the resource folder when it is missing (a scenario copied without
// its resources), before a file is written into it. A failure shows when the
// file cannot be written.
void MakeResourceFolder() {
  std::string wanted = std::string(ProgramFolder) + "Edit/Resource";
  if (!FindFileNoCase(wanted.c_str()).empty()) return;
  std::string edit = std::string(ProgramFolder) + "Edit";
  std::string foundEdit = FindFileNoCase(edit.c_str());
  if (foundEdit.empty()) {
    ::mkdir(edit.c_str(), 0777);
    foundEdit = edit;
  }
  ::mkdir((foundEdit + "/Resource").c_str(), 0777);
}

// The file name after the last "/" of a path.
const char* FileNameOf(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

bool PictureDecodes(const char* path) {
  Surface probe;
  if (CreateSurface(&probe, 10, 10, 24) == 0) return false;
  bool ok = LoadPictureFile(&probe, path, nullptr, true) != 0;
  DestroySurface(&probe);
  return ok;
}

bool Readable(const char* path) {
  int fd = OpenFileForReading(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

bool ResourceFilePath(char* out, size_t size, const char* format, uint32_t id) {
  char name[64];
  std::snprintf(name, sizeof name, format, id);
  std::string path = ResourceFolder() + name;
  if (path.size() + 1 > size) return false;
  std::memcpy(out, path.c_str(), path.size() + 1);
  return true;
}

ResourceFailure ImportPictureResource(const char* source, const char* target) {
  if (!Readable(source)) return kResourceUnreadable;
  MakeResourceFolder();
  // The import writes beside the target and renames into place: the folder
  // of the chosen picture is never written to, and a failed write leaves the
  // previous picture as it was.
  if (ImportToSpritePack(source, target) == 1) return kResourceOk;
  int error = LastFileError();
  if (!PictureDecodes(source)) return kResourceNotPicture;
  SetLastFileError(error);
  return kResourceWriteFailed;
}

ResourceFailure ImportSoundResource(const char* source, const char* dataPath, const char* namePath) {
  File in;
  if (!FileOpen(&in, source, false)) return kResourceUnreadable;
  MakeResourceFolder();
  File data, name;
  if (!FileOpen(&data, dataPath, true)) {
    FileClose(&in);
    return kResourceWriteFailed;
  }
  if (!FileOpen(&name, namePath, true)) {
    int error = LastFileError();
    FileDiscard(&data);
    FileClose(&in);
    SetLastFileError(error);
    return kResourceWriteFailed;
  }
  static uint8_t block[64 * 1024];
  uint64_t left = FileSize(&in);
  bool ok = true, readOk = true;
  while (ok && left > 0) {
    size_t want = left < sizeof block ? static_cast<size_t>(left) : sizeof block;
    size_t got = FileRead(&in, block, -1, want);
    if (got != want) {
      readOk = false;
      break;
    }
    ok = FileWrite(&data, block, -1, got) == got;
    left -= got;
  }
  // The name as the program keeps all its texts: Shift-JIS.
  std::string sourceName = Utf8ToSjis(FileNameOf(source));
  if (ok && readOk && !sourceName.empty())
    ok = FileWrite(&name, sourceName.data(), -1, sourceName.size()) == sourceName.size();
  FileClose(&in);
  if (!ok || !readOk) {
    int error = LastFileError();
    FileDiscard(&data);
    FileDiscard(&name);
    SetLastFileError(error);
    return readOk ? kResourceWriteFailed : kResourceUnreadable;
  }
  if (FileClose(&data) == 0) {
    int error = LastFileError();
    FileDiscard(&name);
    SetLastFileError(error);
    return kResourceWriteFailed;
  }
  return FileClose(&name) == 1 ? kResourceOk : kResourceWriteFailed;
}

bool RemoveResourceFile(const char* path) {
  // Each round removes the exact name or one of its letter-case twins; a
  // folder cannot hold more of them than this.
  for (int round = 0; round < 256; ++round) {
    std::string found = FindFileNoCase(path);
    if (found.empty()) return true;
    if (::unlink(found.c_str()) != 0) {
      SetLastFileError(errno);
      return false;
    }
  }
  return false;
}

void ReadSourceNameFile(const char* path, char* out, size_t size, size_t limit) {
  if (size == 0) return;
  out[0] = '\0';
  File file;
  if (!FileOpen(&file, path, false)) return;
  size_t want = limit < size - 1 ? limit : size - 1;
  size_t got = FileRead(&file, out, 0, want);
  out[got] = '\0';
  FileClose(&file);
}

void ShowResourceFailure(ResourceFailure failure, const char* what) {
  std::string name = Utf8ToSjis(what != nullptr ? what : "");
  char text[2048];
  switch (failure) {
    case kResourceOk:
      return;
    case kResourceNotPicture:
      std::snprintf(text, sizeof text,
                    "この画像ファイルは読み込めません\r\n%s\r\n24ビットカラーBMPかJPEGのファイルを選んでください",
                    name.c_str());
      break;
    case kResourceUnreadable:
      std::snprintf(text, sizeof text, "ファイルを読み込めませんでした\r\n%s", name.c_str());
      break;
    case kResourceWriteFailed:
      std::snprintf(text, sizeof text, "リソースフォルダに書き込めませんでした\r\n%s\r\n%s", name.c_str(),
                    FileErrorText(LastFileError()));
      break;
    case kResourceDeleteFailed:
      std::snprintf(text, sizeof text, "ファイルを削除できませんでした\r\n%s\r\n%s", name.c_str(),
                    FileErrorText(LastFileError()));
      break;
  }
  Platform().MessageBox("Error", text, kMbOk);
}
