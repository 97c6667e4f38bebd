// The picture decoder shared by both backends: JPEG (baseline and progressive,
// grey, colour and CMYK, through libjpeg-turbo) and every BMP variant (1, 4, 8,
// 16, 24 and 32 bits, RLE4, RLE8, bit fields, top-down), decoded from memory
// into a new 24-bit surface.
#pragma once

#include <cstddef>
#include <cstdint>

struct Surface;

// Pictures larger than this many pixels are refused (their memory alone would
// be hundreds of megabytes; no picture of the program comes near it).
constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;

// Decodes the picture file held in data[0..size) into *out, which receives a
// new surface of the picture's size (the caller destroys it). 1 on success;
// 0 for anything that is not a readable JPEG or BMP, with nothing allocated.
// Never reads outside data.
int DecodePicture(const uint8_t* data, size_t size, Surface* out);
