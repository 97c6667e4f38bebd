// Decoding a 500x500 JPEG (the size of a scenario's map) into a surface,
// against its target.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "gfx/surface.h"
#include "platform/picture_decoder.h"
#include "ratio_reporter.h"

namespace {

// A 500x500 colour JPEG at quality 90 with map-like detail, encoded here.
std::vector<uint8_t> MakeJpeg() {
  const int w = 500, h = 500;
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Unsigned arithmetic wraps at 32 bits, and the fixed seed gives the same picture on every
      // run. The top bits serve as noise, 0 to 15 in the first byte and 0 to 7 in the third.
      seed = seed * 1103515245 + 12345;
      uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
      // The cast keeps the low byte: at x = y = 499 the sum is 1996 / 4 = 499 before noise, stored
      // as 243.
      p[0] = static_cast<uint8_t>((x * 3 + y) / 4 + (seed >> 28));
      p[1] = static_cast<uint8_t>(120 + ((x ^ y) & 63));
      p[2] = static_cast<uint8_t>((y * 2) / 4 + (seed >> 29));
    }
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates its own; out and size are final only after
  // jpeg_finish_compress.
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; they also reset the quality, so
  // that comes after.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 90, TRUE);
  jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    JSAMPROW row = &rgb[static_cast<size_t>(c.next_scanline) * w * 3];
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  // jpeg_destroy_compress leaves the output buffer to the caller, so it is copied here and then
  // freed.
  std::vector<uint8_t> data(out, out + size);
  std::free(out);
  return data;
}

void BM_DecodeJpeg500x500(benchmark::State& state) {
  std::vector<uint8_t> jpeg = MakeJpeg();
  for (auto _ : state) {
    Surface s;
    if (DecodePicture(jpeg.data(), jpeg.size(), &s) == 0) state.SkipWithError("decode failed");
    DestroySurface(&s);
  }
}

BENCHMARK(BM_DecodeJpeg500x500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The median, in the milliseconds chosen at registration.
  double ms = reporter.Time("BM_DecodeJpeg500x500");
  std::printf("FIGURE JPEG 500x500 decode into a surface median %.2f ms (target <= 5 ms) %s\n", ms,
              ms <= 5 ? "ok" : "MISSED");
  benchmark::Shutdown();
  return 0;
}
