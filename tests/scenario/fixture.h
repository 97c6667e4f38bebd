// Builders of scenario file bytes for the tests, written from the file layout
// independently of the program's own writer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct ByteBuilder {
  std::vector<uint8_t> b;
  ByteBuilder& U8(uint8_t v) {
    b.push_back(v);
    return *this;
  }
  ByteBuilder& U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  // text in a fixed field of n bytes, the rest filled with fill
  ByteBuilder& Field(const std::string& text, size_t n, uint8_t fill = 0) {
    for (size_t i = 0; i < n; ++i) b.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : fill);
    return *this;
  }
  ByteBuilder& Raw(const std::string& bytes) {
    b.insert(b.end(), bytes.begin(), bytes.end());
    return *this;
  }
  ByteBuilder& Repeat(uint8_t v, size_t n) {
    b.insert(b.end(), n, v);
    return *this;
  }
  ByteBuilder& Append(const std::vector<uint8_t>& other) {
    b.insert(b.end(), other.begin(), other.end());
    return *this;
  }
  size_t Size() const { return b.size(); }
};

// The blocks each version holds, as tabled for the file format.
struct VersionRow {
  int characterSize, countrySize, settingsSize;
  bool music;
  int formulaBytes;
  int events;  // 0 absent, 1 raw (100 records of 24452 bytes), 2 compact
  bool names, maxima, cpu;
};

inline VersionRow RowOf(int v) {
  VersionRow r{};
  r.characterSize = v <= 6 ? 72 : 76;
  r.countrySize = v <= 15 ? 136 : 144;
  r.settingsSize = v == 1    ? 0
                   : v <= 4  ? 12
                   : v <= 8  ? 16
                   : v == 9  ? 20
                   : v == 10 ? 24
                   : v <= 13 ? 32
                   : v <= 15 ? 44
                             : 92;
  r.music = v >= 4;
  r.formulaBytes = v <= 4 ? 0 : v <= 10 ? 96 : 120;
  r.events = v <= 7 ? 0 : v <= 17 ? 1 : 2;
  r.names = v >= 9;
  r.maxima = v >= 13;
  r.cpu = v >= 15;
  return r;
}

// The 92 bytes of a settings record with a value in every field and in the padding.
inline std::vector<uint8_t> FullSettingsBytes(const std::string& title) {
  ByteBuilder s;
  s.U32(1600).U32(7).U8(0).U8(1).U8(0xAA).U8(0xBB).U32(55).U32(6).U32(20).U32(150);
  s.U8(1).U8(1).U8(2).U8(1).Field(title, 50).U8(0xCC).U8(0xDD).U32(7).U8(1).U8(2).U8(0xEE).U8(0xFF);
  return s.b;
}

// A compact event: name bytes and NUL, then lines given as (kind, ops, text).
struct LineSpec {
  uint32_t kind;
  uint32_t ops[10];
  std::string text;
};

inline void CompactEvent(ByteBuilder& out, const std::string& name,
                         const std::vector<std::pair<int, LineSpec>>& lines) {
  out.Raw(name).U8(0);
  size_t next = 0;
  for (int l = 0; l < 250; ++l) {
    if (next < lines.size() && lines[next].first == l) {
      const LineSpec& s = lines[next++].second;
      out.U32(s.kind);
      for (uint32_t op : s.ops) out.U32(op);
      out.Raw(s.text).U8(0);
    } else {
      out.U32(0);
    }
  }
}

inline void EmptyCompactEvents(ByteBuilder& out, int count) {
  for (int e = 0; e < count; ++e) CompactEvent(out, "", {});
}

inline std::string Fmt(const char* f, int i) {
  char b[64];
  std::snprintf(b, sizeof b, f, i);
  return b;
}

inline const std::string kTitle = "TitleOfTheScenario-ABCDEFGHIJ";

// A file of version v with a distinct value in every field it holds.
inline std::vector<uint8_t> BuildVersionFile(int v) {
  const VersionRow r = RowOf(v);
  ByteBuilder f;
  f.U8(static_cast<uint8_t>(v));
  for (int i = 0; i < 1000; ++i) {
    f.Field(Fmt("C%03d", i), 50).U8(0x11).U8(0x22);
    f.U32(i).U32(i + 1).U32(i + 2).U32(i + 3).U32(i % 300);
    if (r.characterSize == 76) f.U32(0x100000 + i);
  }
  for (int i = 0; i < 100; ++i) {
    f.Field(Fmt("K%02d", i), 50).U8(0x33).U8(0x44);
    f.U32(i * 10).U32(i * 11).U32(i * 12).U32(i * 13).U32(i * 14).U32(i * 15);
    f.U32(i).U32(i + 1).U32(2).U32(i * 5).U32(i * 4);
    for (int k = 0; k < 10; ++k) f.U32((i + 1 + k) % 100);
    if (r.countrySize == 144) f.U32(i % 7).U32(i % 100);
  }
  std::vector<uint8_t> settings = FullSettingsBytes(kTitle);
  f.b.insert(f.b.end(), settings.begin(), settings.begin() + r.settingsSize);
  if (r.music)
    for (int k = 0; k < 100; ++k) f.U32(k).U32(0x41).U32(k + 1);
  for (int i = 0; i < r.formulaBytes / 4; ++i) f.U32(1000 + i);
  if (r.events == 1) {
    for (int e = 0; e < 100; ++e) {
      f.Field(Fmt("E%02d", e), 50).U8(0x55).U8(0x66);
      for (int l = 0; l < 100; ++l) {
        ByteBuilder line;
        if (l == 0) line.U32(e == 0 ? 5 : 2).U32(0).U32(e == 0 ? 4 : 0).U32(8).U32(3);  // event 0's header is kind 5
        if (l == 1) line.U32(5).U32(0).U32(6).U32(77).U32(2);
        if (l == 2) line.U32(5).U32(0).U32(3).U32(77).U32(2);
        if (l == 3) line.U32(1);
        line.Repeat(0, 44 - line.Size());
        line.Field(l == 3 ? "hello" : l == 1 ? "T" : "", 200);
        f.Append(line.b);
      }
    }
  } else if (r.events == 2) {
    for (int e = 0; e < 200; ++e) {
      CompactEvent(f, Fmt("E%03d", e),
                   {{0, {2}}, {1, {5, {0, 6, 77, 2}, "T"}}, {3, {1, {}, "hello"}}, {249, {15, {3}, ""}}});
    }
  }
  if (r.names)
    for (int i = 0; i < 23; ++i) f.Field(Fmt("N%02d", i), 20);
  if (r.maxima)
    for (int i = 0; i < 7; ++i) f.U32(500 + i);
  if (r.cpu)
    for (int i = 0; i < 34; ++i) f.U32(700 + i);
  return f.b;
}
