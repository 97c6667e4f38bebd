// JPEG decoding through libjpeg-turbo and our own bounds-checked BMP reader.
#include "platform/picture_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/surface.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace {

// ---------------------------------------------------------------- helpers

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

bool SizeAcceptable(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= 32768 && height <= 32768 && width * height <= kMaxPicturePixels;
}

// ---------------------------------------------------------------- BMP

enum BmpCompression : uint32_t { kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6 };

struct BmpInfo {
  int32_t width = 0;
  int32_t height = 0;  // always positive here
  bool topDown = false;
  int bitsPerPixel = 0;
  uint32_t compression = 0;
  uint32_t masks[3] = {};        // red, green, blue (16 and 32 bits)
  uint8_t palette[256][3] = {};  // blue, green, red
  int paletteSize = 0;
  size_t dataOffset = 0;
};

// One channel of a bit-field pixel, scaled to 0..255.
// Channels narrower than 8 bits are widened by repeating their bits (5-bit
// 0x1F becomes 0xFF, 0x10 becomes 0x84); wider ones keep their top 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
};

Channel MakeChannel(uint32_t mask) {
  Channel c;
  c.mask = mask;
  if (mask == 0) return c;
  while (((mask >> c.shift) & 1u) == 0) ++c.shift;
  while (c.shift + c.bits < 32 && ((mask >> (c.shift + c.bits)) & 1u) != 0) ++c.bits;
  return c;
}

inline uint8_t ChannelValue(const Channel& c, uint32_t pixel) {
  if (c.bits == 0) return 0;
  uint32_t v = (pixel & c.mask) >> c.shift;
  if (c.bits >= 8) return static_cast<uint8_t>(v >> (c.bits - 8));
  uint32_t out = 0;
  for (int pos = 8 - c.bits; pos > -c.bits; pos -= c.bits) out |= pos >= 0 ? v << pos : v >> -pos;
  return static_cast<uint8_t>(out);
}

bool ParseBmp(const uint8_t* data, size_t size, BmpInfo* info) {
  if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return false;
  uint32_t offBits = Le32(data + 10);
  uint32_t headerSize = Le32(data + 14);
  if (headerSize < 12 || headerSize > size - 14) return false;
  const uint8_t* h = data + 14;
  int64_t width, height;
  size_t paletteEntry;
  uint32_t colourCount = 0;
  if (headerSize == 12) {  // the old core header: 16-bit sizes, 3-byte palette entries
    width = Le16(h + 4);
    height = static_cast<int16_t>(Le16(h + 6));
    if (Le16(h + 8) != 1) return false;
    info->bitsPerPixel = Le16(h + 10);
    info->compression = kBiRgb;
    paletteEntry = 3;
  } else {
    if (headerSize < 40) return false;
    width = static_cast<int32_t>(Le32(h + 4));
    height = static_cast<int32_t>(Le32(h + 8));
    if (Le16(h + 12) != 1) return false;
    info->bitsPerPixel = Le16(h + 14);
    info->compression = Le32(h + 16);
    colourCount = Le32(h + 32);
    paletteEntry = 4;
  }
  int bpp = info->bitsPerPixel;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  info->topDown = height < 0;
  if (height < 0) height = -height;
  if (!SizeAcceptable(width, height)) return false;
  info->width = static_cast<int32_t>(width);
  info->height = static_cast<int32_t>(height);

  size_t paletteAt = 14 + headerSize;
  switch (info->compression) {
    case kBiRgb:
      break;
    case kBiRle8:
      if (bpp != 8 || info->topDown) return false;
      break;
    case kBiRle4:
      if (bpp != 4 || info->topDown) return false;
      break;
    case kBiBitfields:
    case kBiAlphaBitfields: {
      if (bpp != 16 && bpp != 32) return false;
      // The masks sit right after the 40 bytes of the information header,
      // inside the longer headers and after the short one.
      if (size < 14 + 40 + 12) return false;
      for (int i = 0; i < 3; ++i) info->masks[i] = Le32(data + 54 + 4 * i);
      if (headerSize == 40) paletteAt += info->compression == kBiBitfields ? 12 : 16;
      break;
    }
    default:
      return false;
  }
  if (info->compression == kBiRgb || (info->masks[0] | info->masks[1] | info->masks[2]) == 0) {
    if (bpp == 16) {
      info->masks[0] = 0x7C00, info->masks[1] = 0x03E0, info->masks[2] = 0x001F;
    } else if (bpp == 32) {
      info->masks[0] = 0xFF0000, info->masks[1] = 0x00FF00, info->masks[2] = 0x0000FF;
    }
  }

  if (bpp <= 8) {
    uint32_t wanted = colourCount == 0 || colourCount > (1u << bpp) ? (1u << bpp) : colourCount;
    size_t available = paletteAt < size ? (size - paletteAt) / paletteEntry : 0;
    if (wanted > available) wanted = static_cast<uint32_t>(available);
    for (uint32_t i = 0; i < wanted; ++i) {
      const uint8_t* e = data + paletteAt + i * paletteEntry;
      info->palette[i][0] = e[0];
      info->palette[i][1] = e[1];
      info->palette[i][2] = e[2];
    }
    info->paletteSize = static_cast<int>(wanted);
    paletteAt += wanted * paletteEntry;
  }
  // The pixel data begins where the file header says; writers that leave the
  // field zero (or point past the end) get the position after the palette.
  info->dataOffset = offBits >= 14 + 12 && offBits < size ? offBits : paletteAt;
  if (info->dataOffset >= size) return false;
  return true;
}

inline void PutIndex(const BmpInfo& info, uint8_t* p, unsigned index) {
  if (static_cast<int>(index) < info.paletteSize) {
    p[0] = info.palette[index][0];
    p[1] = info.palette[index][1];
    p[2] = info.palette[index][2];
  } else {
    p[0] = p[1] = p[2] = 0;
  }
}

bool DecodeBmpRows(const BmpInfo& info, const uint8_t* data, size_t size, Surface* s) {
  const int w = info.width;
  const int bpp = info.bitsPerPixel;
  const size_t rowBytes = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
  if (rowBytes * static_cast<size_t>(info.height) > size - info.dataOffset) return false;  // truncated
  Channel r = MakeChannel(info.masks[0]), g = MakeChannel(info.masks[1]), b = MakeChannel(info.masks[2]);
  for (int row = 0; row < info.height; ++row) {
    const uint8_t* src = data + info.dataOffset + rowBytes * static_cast<size_t>(row);
    int y = info.topDown ? row : info.height - 1 - row;
    uint8_t* dst = PixelAt(s, 0, y);
    switch (bpp) {
      case 1:
        for (int x = 0; x < w; ++x, dst += 3) PutIndex(info, dst, (src[x >> 3] >> (7 - (x & 7))) & 1u);
        break;
      case 4:
        for (int x = 0; x < w; ++x, dst += 3) PutIndex(info, dst, (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15u);
        break;
      case 8:
        for (int x = 0; x < w; ++x, dst += 3) PutIndex(info, dst, src[x]);
        break;
      case 16:
        for (int x = 0; x < w; ++x, dst += 3) {
          uint32_t v = Le16(src + 2 * x);
          dst[0] = ChannelValue(b, v), dst[1] = ChannelValue(g, v), dst[2] = ChannelValue(r, v);
        }
        break;
      case 24:
        std::memcpy(dst, src, static_cast<size_t>(w) * 3);
        break;
      case 32:
        for (int x = 0; x < w; ++x, dst += 3) {
          uint32_t v = Le32(src + 4 * x);
          dst[0] = ChannelValue(b, v), dst[1] = ChannelValue(g, v), dst[2] = ChannelValue(r, v);
        }
        break;
    }
  }
  return true;
}

// RLE8 and RLE4: runs and absolute blocks, with end-of-line, end-of-bitmap
// and delta escapes. Pixels the stream never sets stay black; a stream that
// ends early keeps what it has drawn, as a truncated run is still a picture.
bool DecodeBmpRle(const BmpInfo& info, const uint8_t* data, size_t size, Surface* s) {
  const bool four = info.compression == kBiRle4;
  size_t pos = info.dataOffset;
  int64_t x = 0, row = 0;  // row counts from the bottom
  auto put = [&](unsigned index) {
    if (x >= 0 && x < info.width && row >= 0 && row < info.height) {
      PutIndex(info, PixelAt(s, static_cast<int>(x), static_cast<int>(info.height - 1 - row)), index);
    }
    ++x;
  };
  while (pos + 2 <= size && row < info.height) {
    unsigned count = data[pos], value = data[pos + 1];
    pos += 2;
    if (count > 0) {
      for (unsigned i = 0; i < count; ++i) put(four ? ((i & 1) ? value & 15u : value >> 4) : value);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++row;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // delta
      if (pos + 2 > size) break;
      x += data[pos];
      row += data[pos + 1];
      pos += 2;
    } else {  // absolute block of `value` pixels, padded to a 16-bit boundary
      size_t bytes = four ? (value + 1) / 2 : value;
      if (pos + bytes > size) break;
      for (unsigned i = 0; i < value; ++i) {
        put(four ? ((i & 1) ? data[pos + i / 2] & 15u : data[pos + i / 2] >> 4) : data[pos + i]);
      }
      pos += (bytes + 1) & ~size_t{1};
    }
  }
  return true;
}

int DecodeBmp(const uint8_t* data, size_t size, Surface* out) {
  BmpInfo info;
  if (!ParseBmp(data, size, &info)) return 0;
  if (CreateSurface(out, info.width, info.height, 24) == 0) return 0;
  bool ok = info.compression == kBiRle8 || info.compression == kBiRle4 ? DecodeBmpRle(info, data, size, out)
                                                                       : DecodeBmpRows(info, data, size, out);
  if (!ok) {
    DestroySurface(out);
    return 0;
  }
  return 1;
}

// ---------------------------------------------------------------- JPEG

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

[[noreturn]] void JpegFail(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

// Warnings are silent, except that data ending before the picture is complete
// makes the file damaged (libjpeg would fill the rest with grey).
void JpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) JpegFail(cinfo);
}

// Everything automatic that changes after setjmp lives in the caller's
// records (reached through pointers), so longjmp leaves nothing indeterminate.
int DecodeJpegInto(jpeg_decompress_struct* cinfo, JpegError* err, const uint8_t* data, size_t size, Surface* out) {
  cinfo->err = jpeg_std_error(&err->mgr);
  err->mgr.error_exit = JpegFail;
  err->mgr.emit_message = JpegMessage;
  if (setjmp(err->jump) != 0) {
    jpeg_destroy_decompress(cinfo);
    if (out->pixels != nullptr) DestroySurface(out);
    return 0;
  }
  jpeg_create_decompress(cinfo);
  jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) JpegFail(reinterpret_cast<j_common_ptr>(cinfo));
  if (!SizeAcceptable(cinfo->image_width, cinfo->image_height)) JpegFail(reinterpret_cast<j_common_ptr>(cinfo));
  bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
  cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg_start_decompress(cinfo);
  if (CreateSurface(out, static_cast<int>(cinfo->output_width), static_cast<int>(cinfo->output_height), 24) == 0) {
    JpegFail(reinterpret_cast<j_common_ptr>(cinfo));
  }
  JSAMPARRAY cmykRow = nullptr;
  if (cmyk) {
    cmykRow =
        (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, cinfo->output_width * 4, 1);
  }
  while (cinfo->output_scanline < cinfo->output_height) {
    uint8_t* dst = PixelAt(out, 0, static_cast<int>(cinfo->output_scanline));
    if (!cmyk) {
      JSAMPROW row = dst;
      jpeg_read_scanlines(cinfo, &row, 1);
      continue;
    }
    jpeg_read_scanlines(cinfo, cmykRow, 1);
    // Adobe writes CMYK inverted; plain CMYK is stored as ink amounts.
    bool inverted = cinfo->saw_Adobe_marker;
    const uint8_t* src = cmykRow[0];
    for (JDIMENSION x = 0; x < cinfo->output_width; ++x, src += 4, dst += 3) {
      unsigned c = src[0], m = src[1], y = src[2], k = src[3];
      if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
      dst[0] = static_cast<uint8_t>(y * k / 255);
      dst[1] = static_cast<uint8_t>(m * k / 255);
      dst[2] = static_cast<uint8_t>(c * k / 255);
    }
  }
  jpeg_finish_decompress(cinfo);
  jpeg_destroy_decompress(cinfo);
  return 1;
}

bool IsJpeg(const uint8_t* data, size_t size) {
  return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

}  // namespace

int DecodePicture(const uint8_t* data, size_t size, Surface* out) {
  *out = Surface{};
  if (data == nullptr) return 0;
  if (IsJpeg(data, size)) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    return DecodeJpegInto(&cinfo, &err, data, size, out);
  }
  return DecodeBmp(data, size, out);
}
