// FreeType rasteriser for the program's text: IPAGothic at exact cells, with a
// glyph cache keyed by character, cell and weight.
#include "platform/font_raster.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr const char* kKnownFontPath = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
// Cached glyph bytes beyond this make TrimGlyphCache drop the whole cache.
constexpr size_t kCacheLimitBytes = size_t{48} << 20;

struct CachedGlyph {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> ink;
};

struct FontState {
  bool tried = false;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_StreamRec stream{};  // the face's file, read as needed (outlives the face)
  std::string path;
  int sizeWidth = 0, sizeHeight = 0;  // the cell the face is set to
  std::unordered_map<uint64_t, CachedGlyph> cache;
  size_t cacheBytes = 0;
};

FontState& State() {
  static FontState state;
  return state;
}

// The file of the Debian package, else whatever file fontconfig has for
// IPAGothic (asked through a private configuration, so that the backend's own
// use of fontconfig is not disturbed).
std::string FindFontFile() {
  struct stat st;
  if (::stat(kKnownFontPath, &st) == 0) return kKnownFontPath;
  std::string found;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic"));
  if (pattern != nullptr) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match != nullptr) {
      FcChar8* family = nullptr;
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
          FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
          std::strcmp(reinterpret_cast<const char*>(family), "IPAGothic") == 0) {
        found = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return found;
}

// The face reads its file with pread as it needs the bytes, instead of
// mapping it as FT_New_Face does: the window system's text maps the same
// file, and a second mapping would keep the 2 MB of it that the glyphs touch
// resident twice.
unsigned long ReadFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1;  // a seek: 0 is success
  unsigned long done = 0;
  while (done < count) {
    ssize_t got = ::pread(static_cast<int>(stream->descriptor.value), buffer + done, count - done,
                          static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<unsigned long>(got);
  }
  return done;
}

void CloseFontFile(FT_Stream stream) { ::close(static_cast<int>(stream->descriptor.value)); }

bool OpenFaceStream(FontState& st) {
  int fd = ::open(st.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  st.stream = FT_StreamRec{};
  st.stream.size = static_cast<unsigned long>(info.st_size);
  st.stream.descriptor.value = fd;
  st.stream.read = ReadFontFile;
  st.stream.close = CloseFontFile;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = &st.stream;
  // FreeType closes the stream itself, also when the open fails.
  return FT_Open_Face(st.library, &args, 0, &st.face) == 0;
}

bool OpenFace() {
  FontState& st = State();
  if (st.tried) return st.face != nullptr;
  st.tried = true;
  if (FT_Init_FreeType(&st.library) != 0) return false;
  st.path = FindFontFile();
  if (st.path.empty() || !OpenFaceStream(st)) st.face = nullptr;
  if (st.face == nullptr) st.path.clear();
  return st.face != nullptr;
}

// The Unicode code point of one Shift-JIS character (code page 932, with the
// NEC and IBM extensions), 0 when it has none. One converter is kept open.
uint32_t CodePoint(uint16_t code) {
  // Japanese Gothic faces show the one-byte 0x5C as the yen sign, and texts
  // written for them use it so ("\100" for 100 yen).
  if (code == 0x5C) return 0xA5;
  if (code < 0x80) return code;
  static iconv_t cd = iconv_open("UTF-32LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  char in[2];
  size_t inLeft = 0;
  if (code > 0xFF) in[inLeft++] = static_cast<char>(code >> 8);
  in[inLeft++] = static_cast<char>(code & 0xFF);
  unsigned char out[8];
  char* src = in;
  char* dst = reinterpret_cast<char*>(out);
  size_t outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  if (iconv(cd, &src, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1) || sizeof out - outLeft != 4) return 0;
  return static_cast<uint32_t>(out[0]) | (static_cast<uint32_t>(out[1]) << 8) | (static_cast<uint32_t>(out[2]) << 16) |
         (static_cast<uint32_t>(out[3]) << 24);
}

void Render(uint16_t code, int cellWidth, int cellHeight, bool bold, CachedGlyph* out) {
  FontState& st = State();
  uint32_t cp = CodePoint(code);
  if (cp == 0 || cp == ' ' || cp == 0x3000) return;
  FT_UInt index = FT_Get_Char_Index(st.face, cp);
  if (index == 0) return;
  if (st.sizeWidth != cellWidth || st.sizeHeight != cellHeight) {
    // A full-width character is one em wide: an em of 2W x H gives a one-byte
    // advance of W and a two-byte advance of 2W at every cell.
    if (FT_Set_Char_Size(st.face, 2 * cellWidth * 64, cellHeight * 64, 72, 72) != 0) return;
    st.sizeWidth = cellWidth;
    st.sizeHeight = cellHeight;
  }
  if (FT_Load_Glyph(st.face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0) return;
  FT_GlyphSlot slot = st.face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
  if (bold) {
    // Weight 700 thickens the vertical strokes by a seventh of the cell width
    // (at least one pixel), as an overstruck Windows bold does, and the
    // horizontal ones a little in tall cells; the advance stays that of the cell.
    FT_Pos xs = std::max<FT_Pos>(64, cellWidth * 64 / 7);
    FT_Pos ys = cellHeight >= 32 ? xs / 3 : 0;
    FT_Outline_EmboldenXY(&slot->outline, xs, ys);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_MONO) return;
  int baseline = static_cast<int>(std::lround(cellHeight * 1802.0 / 2048.0));
  out->left = slot->bitmap_left;
  out->top = baseline - slot->bitmap_top;
  out->width = static_cast<int>(bm.width);
  out->height = static_cast<int>(bm.rows);
  out->ink.assign(static_cast<size_t>(out->width) * out->height, 0);
  for (int r = 0; r < out->height; ++r) {
    const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
    uint8_t* dst = out->ink.data() + static_cast<size_t>(r) * out->width;
    for (int c = 0; c < out->width; ++c) {
      if (row[c >> 3] & (0x80 >> (c & 7))) dst[c] = 255;
    }
  }
}

}  // namespace

void TrimGlyphCache() {
  FontState& st = State();
  if (st.cacheBytes > kCacheLimitBytes) {
    st.cache.clear();
    st.cacheBytes = 0;
  }
}

bool FontAvailable() { return OpenFace(); }

const char* FontFilePath() {
  OpenFace();
  return State().path.c_str();
}

GlyphInk RasteriseGlyph(uint16_t code, int cellWidth, int cellHeight, bool bold) {
  GlyphInk result;
  if (cellWidth <= 0 || cellHeight <= 0 || cellWidth > 2048 || cellHeight > 2048 || !OpenFace()) return result;
  FontState& st = State();
  uint64_t key = (static_cast<uint64_t>(code) << 32) | (static_cast<uint64_t>(cellWidth) << 20) |
                 (static_cast<uint64_t>(cellHeight) << 1) | (bold ? 1u : 0u);
  auto it = st.cache.find(key);
  if (it == st.cache.end()) {
    CachedGlyph glyph;
    Render(code, cellWidth, cellHeight, bold, &glyph);
    st.cacheBytes += glyph.ink.size() + 64;
    it = st.cache.emplace(key, std::move(glyph)).first;
  }
  const CachedGlyph& g = it->second;
  result.left = g.left;
  result.top = g.top;
  result.width = g.width;
  result.height = g.height;
  result.ink = g.ink.empty() ? nullptr : g.ink.data();
  if (result.ink == nullptr) result.width = result.height = 0;
  return result;
}
