// Picture loaders, sprite packs and the imports.
#include "gfx/picture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/stretch.h"
#include "gfx/surface.h"
#include "platform/file_io.h"
#include "platform/file_lookup.h"
#include "platform/picture_decoder.h"

namespace {

// Picture files larger than this are not read (a picture of the program is a
// few megabytes at most).
constexpr long kMaxPictureFileBytes = 256L << 20;

// A regular file opened for reading under its own name or the same name in
// another letter case; closed when the holder goes.
struct InFile {
  FILE* f = nullptr;
  explicit InFile(const char* path) {
    std::string found = FindFileNoCase(path);
    if (!found.empty()) f = OpenFileStreamForReading(found.c_str());
  }
  ~InFile() {
    if (f != nullptr) std::fclose(f);
  }
  InFile(const InFile&) = delete;
  InFile& operator=(const InFile&) = delete;
  long Size() {
    if (f == nullptr || std::fseek(f, 0, SEEK_END) != 0) return -1;
    long n = std::ftell(f);
    std::rewind(f);
    return n;
  }
  bool Read(void* buffer, size_t bytes) { return std::fread(buffer, 1, bytes, f) == bytes; }
};

// A file written to a temporary file beside it and renamed over the path once
// complete, so that a failed write leaves the previous file unharmed.
struct OutFile {
  ReplaceFile replace;
  bool open = false;
  explicit OutFile(const char* path) { open = BeginReplaceFile(&replace, path); }
  ~OutFile() {
    if (open) FinishReplaceFile(&replace, false);  // nothing left when Commit was not reached
  }
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;
  bool Write(const void* data, size_t bytes) { return WriteAll(replace.fd, data, bytes); }
  // Syncs and renames when everything was written; 1 or 0.
  int Commit(bool ok) {
    open = false;
    return FinishReplaceFile(&replace, ok) ? 1 : 0;
  }
};

bool ReadWholeFile(const char* path, std::vector<uint8_t>* data) {
  InFile in(path);
  long size = in.Size();
  if (size < 0 || size > kMaxPictureFileBytes) return false;
  data->resize(static_cast<size_t>(size));
  return size == 0 || in.Read(data->data(), data->size());
}

void FillRect(PictureRect* rect, int width, int height) {
  if (rect == nullptr) return;
  rect->left = 0;
  rect->top = 0;
  rect->right = width;
  rect->bottom = height;
}

// Steps 3 to 6 of the picture loaders, on the bytes of a picture file.
int PlacePicture(Surface* surface, const uint8_t* data, size_t size, PictureRect* rect, bool stretch) {
  Surface picture;
  if (DecodePicture(data, size, &picture) == 0) return 0;
  if (stretch) {
    StretchHalftone(surface, &picture);
  } else {
    Blit(surface, 0, 0, picture.width, picture.height, &picture, 0, 0, kBlitCopy);
  }
  FillRect(rect, std::min(picture.width, surface->width), std::min(picture.height, surface->height));
  DestroySurface(&picture);
  return 1;
}

// Reads rows of width x 3 bytes, the picture's bottom row first, that are
// fileStride bytes apart in the file, into the top-left width x height of the
// surface; the picture is fileHeight rows tall, so its top rows are the last
// ones in the file. False on a short read.
bool ReadBottomUpRows(InFile& in, Surface* surface, int width, int height, int fileHeight, size_t fileStride) {
  std::vector<uint8_t> row(fileStride);
  // The rows below the part that fits come first in the file: skip them.
  // (The callers have checked that the file holds every row.)
  if (fileHeight > height &&
      std::fseek(in.f, static_cast<long>(fileStride * static_cast<size_t>(fileHeight - height)), SEEK_CUR) != 0) {
    return false;
  }
  for (int y = height - 1; y >= 0; --y) {
    if (!in.Read(row.data(), fileStride)) return false;
    std::memcpy(PixelAt(surface, 0, y), row.data(), static_cast<size_t>(width) * 3);
  }
  return true;
}

// The file name part of a path (after the last "/").
size_t FileNameStart(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

int HimetricToPixels(int himetric, int dpi) {
  int64_t tenths = static_cast<int64_t>(himetric) * dpi * 100 / 25400;
  if (tenths % 10 >= 9) tenths += 10;
  return static_cast<int>(tenths / 10);
}

int LoadPictureFile(Surface* surface, const char* path, PictureRect* rect, bool stretch) {
  std::vector<uint8_t> data;
  if (surface == nullptr || surface->pixels == nullptr || !ReadWholeFile(path, &data)) return 0;
  return PlacePicture(surface, data.data(), data.size(), rect, stretch);
}

int LoadEmbeddedPicture(Surface* surface, const char* path, PictureRect* rect, bool stretch) {
  std::vector<uint8_t> data;
  if (surface == nullptr || surface->pixels == nullptr || !ReadWholeFile(path, &data)) return 0;
  if (data.size() < kSpritePackHeaderSize || data[0] != 'S' || data[1] != 'P' || data[2] != kSpritePackEmbedded) {
    return 0;
  }
  return PlacePicture(surface, data.data() + kSpritePackHeaderSize, data.size() - kSpritePackHeaderSize, rect, stretch);
}

int LoadBmpFile(Surface* surface, const char* path, PictureRect* rect, bool stretch) {
  if (surface == nullptr || surface->pixels == nullptr) return 0;
  InFile in(path);
  long fileSize = in.Size();
  uint8_t header[54];
  if (fileSize < 54 || !in.Read(header, sizeof header)) return 0;
  auto le32 = [&](int at) {
    return static_cast<uint32_t>(header[at]) | (static_cast<uint32_t>(header[at + 1]) << 8) |
           (static_cast<uint32_t>(header[at + 2]) << 16) | (static_cast<uint32_t>(header[at + 3]) << 24);
  };
  if (header[0] != 'B' || header[1] != 'M') return 0;
  uint32_t headerSize = le32(14);
  auto width = static_cast<int32_t>(le32(18)), height = static_cast<int32_t>(le32(22));
  int bitsPerPixel = header[28] | (header[29] << 8);
  if (headerSize < 40 || le32(30) != 0 || bitsPerPixel != 24) return 0;
  // Top-down and empty pictures are left to the platform decoder.
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return 0;

  // The rows start where the file header says; with the common 40-byte
  // header that is offset 54, right after the two headers.
  uint32_t dataOffset = le32(10);
  if (dataOffset < 54 || dataOffset >= static_cast<uint32_t>(fileSize)) dataOffset = 54;
  const size_t fileStride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  if (static_cast<uint64_t>(fileSize) < dataOffset + fileStride * static_cast<uint64_t>(height)) return 0;  // truncated
  if (std::fseek(in.f, static_cast<long>(dataOffset), SEEK_SET) != 0) return 0;

  if (stretch) {
    Surface scratch;
    if (CreateSurface(&scratch, width, height, 24) == 0) return 0;
    FillRect(rect, width, height);
    bool ok = ReadBottomUpRows(in, &scratch, width, height, height, fileStride);
    if (ok) StretchHalftone(surface, &scratch);
    DestroySurface(&scratch);
    return ok ? 1 : 0;
  }
  int usedWidth = std::min(width, surface->width), usedHeight = std::min(height, surface->height);
  FillRect(rect, usedWidth, usedHeight);
  return ReadBottomUpRows(in, surface, usedWidth, usedHeight, height, fileStride) ? 1 : 0;
}

int LoadSpritePack(Surface* surface, const char* path, PictureRect* rect) {
  if (surface == nullptr || surface->pixels == nullptr) return 0;
  int format;
  {
    InFile in(path);
    long fileSize = in.Size();
    uint8_t header[kSpritePackHeaderSize];
    if (fileSize < kSpritePackHeaderSize || !in.Read(header, sizeof header)) return 0;
    if (header[0] != 'S' || header[1] != 'P') return 0;
    format = header[2];
    if (format == kSpritePackRaw) {
      int width = header[3] * 256 + header[4], height = header[5] * 256 + header[6];
      if (width == 0 || height == 0) return 0;
      const size_t fileStride = static_cast<size_t>(width) * 3;
      if (static_cast<uint64_t>(fileSize) < kSpritePackHeaderSize + fileStride * static_cast<uint64_t>(height)) {
        return 0;  // truncated
      }
      // A pack larger than the surface gives its top-left part.
      int usedWidth = std::min(width, surface->width), usedHeight = std::min(height, surface->height);
      FillRect(rect, usedWidth, usedHeight);
      return ReadBottomUpRows(in, surface, usedWidth, usedHeight, height, fileStride) ? 1 : 0;
    }
  }
  if (format == kSpritePackEmbedded) return LoadEmbeddedPicture(surface, path, rect, false);
  return 0;
}

int SaveSpritePackRaw(const Surface* surface, const char* path) {
  if (surface == nullptr || surface->pixels == nullptr || surface->width > 0xFFFF || surface->height > 0xFFFF) return 0;
  OutFile out(path);
  if (!out.open) return 0;
  const int w = surface->width, h = surface->height;
  const uint8_t header[kSpritePackHeaderSize] = {'S',
                                                 'P',
                                                 kSpritePackRaw,
                                                 static_cast<uint8_t>(w >> 8),
                                                 static_cast<uint8_t>(w),
                                                 static_cast<uint8_t>(h >> 8),
                                                 static_cast<uint8_t>(h),
                                                 0};
  bool ok = out.Write(header, sizeof header);
  for (int y = h - 1; ok && y >= 0; --y) ok = out.Write(PixelAt(surface, 0, y), static_cast<size_t>(w) * 3);
  return out.Commit(ok);
}

namespace {

// A 24-bit BMP read twice (once on a 1600 x 1200 scratch surface to learn its
// size, once at exactly that size) and written as a raw pack to output.
int BitmapToRawPack(const std::string& input, const std::string& output) {
  Surface probe, exact;
  PictureRect size;
  int ok = 0;
  if (CreateSurface(&probe, 1600, 1200, 24) != 0 && LoadBmpFile(&probe, input.c_str(), &size, false) != 0 &&
      CreateSurface(&exact, size.right, size.bottom, 24) != 0 &&
      LoadBmpFile(&exact, input.c_str(), nullptr, false) != 0) {
    ok = SaveSpritePackRaw(&exact, output.c_str());
  }
  DestroySurface(&probe);
  DestroySurface(&exact);
  return ok;
}

// Any decodable picture file wrapped into a format 16 pack at output; the
// header holds its size measured on a 10 x 10 scratch surface.
int WrapPicture(const std::string& input, const std::string& output) {
  Surface scratch;
  if (CreateSurface(&scratch, 10, 10, 24) == 0) return 0;
  PictureRect size;
  int decoded = LoadPictureFile(&scratch, input.c_str(), &size, true);
  DestroySurface(&scratch);
  if (decoded == 0) return 0;

  std::vector<uint8_t> data;
  if (!ReadWholeFile(input.c_str(), &data)) return 0;
  OutFile out(output.c_str());
  if (!out.open) return 0;
  const uint8_t header[kSpritePackHeaderSize] = {'S',
                                                 'P',
                                                 kSpritePackEmbedded,
                                                 static_cast<uint8_t>(size.right >> 8),
                                                 static_cast<uint8_t>(size.right),
                                                 static_cast<uint8_t>(size.bottom >> 8),
                                                 static_cast<uint8_t>(size.bottom),
                                                 0};
  bool ok = out.Write(header, sizeof header);
  for (size_t at = 0; ok && at < data.size(); at += 10000) {
    ok = out.Write(data.data() + at, std::min<size_t>(10000, data.size() - at));
  }
  return out.Commit(ok);
}

}  // namespace

int ImportBitmapAsSpritePack(const char* path) {
  if (path == nullptr) return 0;
  std::string input(path);
  size_t n = input.size();
  // The extension test is that of the editor's file dialog handling: any one
  // of ".", "b", "m", "p" in its place counts as a BMP name (case-sensitive).
  bool named = n >= 4 && (input[n - 4] == '.' || input[n - 3] == 'b' || input[n - 2] == 'm' || input[n - 1] == 'p');
  if (!named) input += ".bmp";
  return BitmapToRawPack(input, input.substr(0, input.size() - 4) + ".sp");
}

int ImportPictureAsSpritePack(const char* path) {
  if (path == nullptr) return 0;
  std::string input(path);
  // The base name ends before the last "." of the file name (a dot in a
  // folder name does not count); a name without one keeps all of it.
  size_t nameStart = FileNameStart(input);
  size_t dot = input.rfind('.');
  std::string base = dot != std::string::npos && dot > nameStart ? input.substr(0, dot) : input;
  return WrapPicture(input, base + ".sp");
}

int ImportToSpritePack(const char* input, const char* output) {
  if (input == nullptr || output == nullptr) return 0;
  // Each writer renames its file into place only when it is complete, so a
  // refused or failed import leaves no file and an existing one unharmed.
  return BitmapToRawPack(input, output) == 1 || WrapPicture(input, output) == 1 ? 1 : 0;
}

int LoadSpritePackWhole(const char* path, Surface* out) {
  *out = Surface{};
  std::vector<uint8_t> data;
  if (!ReadWholeFile(path, &data) || data.size() < kSpritePackHeaderSize || data[0] != 'S' || data[1] != 'P') return 0;
  if (data[2] == kSpritePackEmbedded) {
    return DecodePicture(data.data() + kSpritePackHeaderSize, data.size() - kSpritePackHeaderSize, out);
  }
  if (data[2] != kSpritePackRaw) return 0;
  int width = data[3] * 256 + data[4], height = data[5] * 256 + data[6];
  if (width == 0 || height == 0 || CreateSurface(out, width, height, 24) == 0) return 0;
  if (LoadSpritePack(out, path, nullptr) == 0) {
    DestroySurface(out);
    return 0;
  }
  return 1;
}

int SaveBmpFile(const Surface* surface, const char* path) {
  if (surface == nullptr || surface->pixels == nullptr) return 0;
  const int w = surface->width, h = surface->height;
  const uint32_t stride = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
  const uint32_t imageSize = stride * static_cast<uint32_t>(h);
  uint8_t header[54] = {'B', 'M'};
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) header[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  put32(2, 54 + imageSize);  // file size
  put32(10, 54);             // offset of the rows
  put32(14, 40);             // information header size
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));  // positive: bottom-up
  header[26] = 1;                       // planes
  header[28] = 24;                      // bits per pixel
  put32(34, imageSize);
  put32(38, 2835);  // 72 dpi, in pixels per metre
  put32(42, 2835);
  OutFile out(path);
  if (!out.open) return 0;
  bool ok = out.Write(header, sizeof header);
  std::vector<uint8_t> row(stride, 0);
  for (int y = h - 1; ok && y >= 0; --y) {
    std::memcpy(row.data(), PixelAt(surface, 0, y), static_cast<size_t>(w) * 3);
    ok = out.Write(row.data(), stride);
  }
  return out.Commit(ok);
}
