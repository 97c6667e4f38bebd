// Helpers of the picture and text tests: a scratch folder, ImageMagick at test
// time, surfaces that free themselves, and small file writers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/surface.h"

namespace gfxtest {

// A fresh folder under HARMODAN_TEST_OUTPUT, removed with its files at the end.
struct TempDir {
  std::string path;
  explicit TempDir(const char* name) {
    std::string base = std::string(HARMODAN_TEST_OUTPUT) + "/gfx-" + name + "-XXXXXX";
    std::system(("mkdir -p '" + std::string(HARMODAN_TEST_OUTPUT) + "'").c_str());
    std::vector<char> buf(base.begin(), base.end());
    buf.push_back(0);
    char* made = ::mkdtemp(buf.data());
    path = made != nullptr ? made : "";
  }
  ~TempDir() {
    if (!path.empty()) std::system(("rm -rf '" + path + "'").c_str());
  }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

inline bool HaveConvert() { return std::system("command -v convert >/dev/null 2>&1") == 0; }

// Runs ImageMagick's convert with the arguments; true when it succeeded.
inline bool Convert(const std::string& args) { return std::system(("convert " + args + " 2>/dev/null").c_str()) == 0; }

inline std::vector<uint8_t> ReadFile(const std::string& path) {
  std::vector<uint8_t> out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return out;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  std::fclose(f);
  return out;
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& data) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  if (!data.empty()) {
    ASSERT_EQ(std::fwrite(data.data(), 1, data.size(), f), data.size());
  }
  std::fclose(f);
}

struct OwnedSurface {
  Surface s;
  OwnedSurface(int w, int h, uint32_t fill = 0) {
    EXPECT_EQ(CreateSurface(&s, w, h, 24), 1);
    DrawShape(&s, 0, 0, w - 1, h - 1, fill, kShapeFill);
  }
  OwnedSurface() = default;
  ~OwnedSurface() { DestroySurface(&s); }
  OwnedSurface(const OwnedSurface&) = delete;
  OwnedSurface& operator=(const OwnedSurface&) = delete;
  Surface* operator->() { return &s; }
  Surface* get() { return &s; }
};

// A deterministic test picture with every pixel different: 0xRRGGBB of (x, y).
inline uint32_t PatternColour(int x, int y) {
  return (static_cast<uint32_t>(x * 7 + y * 3) & 0xFF) << 16 | (static_cast<uint32_t>(y * 11) & 0xFF) << 8 |
         (static_cast<uint32_t>(x * 5 + 40) & 0xFF);
}

inline void FillPattern(Surface* s) {
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) {
      uint32_t c = PatternColour(x, y);
      uint8_t* p = PixelAt(s, x, y);
      p[0] = static_cast<uint8_t>(c), p[1] = static_cast<uint8_t>(c >> 8), p[2] = static_cast<uint8_t>(c >> 16);
    }
}

// A binary PPM of the pattern, the source ImageMagick converts from.
inline void WritePatternPpm(const std::string& path, int w, int h) {
  std::string head = "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
  std::vector<uint8_t> data(head.begin(), head.end());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t c = PatternColour(x, y);
      data.push_back(static_cast<uint8_t>(c >> 16));
      data.push_back(static_cast<uint8_t>(c >> 8));
      data.push_back(static_cast<uint8_t>(c));
    }
  WriteFile(path, data);
}

// ImageMagick's own reading of a picture file: RGB bytes, rows from the top.
inline std::vector<uint8_t> ReferenceRgb(const TempDir& dir, const std::string& file) {
  std::string raw = dir / "reference.rgb";
  if (!Convert("'" + file + "' -depth 8 rgb:'" + raw + "'")) return {};
  return ReadFile(raw);
}

// Largest per-channel difference between a surface and RGB rows from the top;
// 256 when the sizes differ.
inline int MaxDifference(Surface* s, const std::vector<uint8_t>& rgb) {
  if (rgb.size() != static_cast<size_t>(s->width) * s->height * 3) return 256;
  int worst = 0;
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) {
      const uint8_t* p = PixelAt(s, x, y);
      const uint8_t* q = rgb.data() + (static_cast<size_t>(y) * s->width + x) * 3;
      worst = std::max({worst, std::abs(p[2] - q[0]), std::abs(p[1] - q[1]), std::abs(p[0] - q[2])});
    }
  return worst;
}

}  // namespace gfxtest
