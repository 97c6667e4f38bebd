// Byte streams that read or write records field by field in little-endian order,
// and the one field list per record that serves both directions.
//
// A field list is a template over the stream: StreamReader fills the record from
// a byte buffer, StreamWriter appends the record's bytes. Padding bytes are
// fields too, so that a round trip keeps whatever a file held there.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "scenario/tables.h"

inline uint32_t LoadLe32(const uint8_t* p) {
  if constexpr (std::endian::native == std::endian::little) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
  } else {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  }
}

inline void StoreLe32(uint8_t* p, uint32_t v) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &v, 4);
  } else {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
  }
}

struct KeyStream;

// Pulls up to n more bytes of a source into dst; returns the bytes given, 0 at its end.
using StreamPull = size_t (*)(void* context, uint8_t* dst, size_t n);

// Reads from a buffer, or from a source pulled a chunk at a time into a
// working buffer (a file is never held whole: the chunks stay in the cache).
// Bytes past the end read as 0 (a file that ends early is read as far as it
// goes). A record limit, when set, makes the fields beyond it keep their
// values: an older file's shorter record fills the leading fields, and a field
// cut by the limit gets only its leading bytes.
class StreamReader {
 public:
  static constexpr bool kWriting = false;
  StreamReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // buffer: the working buffer, at least kMinChunk bytes.
  StreamReader(StreamPull pull, void* context, uint8_t* buffer, size_t capacity)
      : data_(buffer), size_(0), pull_(pull), context_(context), buffer_(buffer), capacity_(capacity) {}
  static constexpr size_t kMinChunk = 4096;

  // Bytes past the end leave their fields as they were instead of reading as 0
  // (saved games: the blocks a short file does not reach keep their values).
  void KeepFieldsPastEnd() { keepPastEnd_ = true; }
  // From here on the bytes are unscrambled with the key (encrypted scenarios:
  // everything after the factors). The key must outlive the reading.
  void SetKey(KeyStream* key);

  // Makes at least n bytes available at the position unless the source ends first.
  void Fill(size_t n) {
    if (pull_ != nullptr && size_ - pos_ < n && !ended_) Refill(n);
  }
  size_t Remaining() const { return pos_ < size_ ? size_ - pos_ : 0; }
  void Skip(size_t n);

  // Fields up to n more bytes belong to the record; the rest keep their values.
  void BeginRecord(size_t n) { limit_ = n; }
  // Skips what is left of the record and lifts the limit.
  void EndRecord() {
    if (limit_ != kNoLimit) Skip(limit_);
    limit_ = kNoLimit;
  }

  void Bytes(void* field, size_t n) {
    size_t k = n < limit_ ? n : limit_;
    Copy(static_cast<uint8_t*>(field), k);
    if (limit_ != kNoLimit) limit_ -= k;
  }
  void U8(uint8_t& v) { Bytes(&v, 1); }
  void U32(uint32_t& v) {
    if (size_ - pos_ < 4 || pos_ > size_) Fill(4);
    if (limit_ >= 4 && pos_ + 4 <= size_) {
      // Stored only when it differs: an empty line's kind leaves its page untouched.
      uint32_t read = LoadLe32(data_ + pos_);
      if (v != read) v = read;
      pos_ += 4;
      if (limit_ != kNoLimit) limit_ -= 4;
      return;
    }
    uint8_t b[4];
    StoreLe32(b, v);
    Bytes(b, 4);
    v = LoadLe32(b);
  }
  void I32(int32_t& v) {
    uint32_t u = static_cast<uint32_t>(v);
    U32(u);
    v = static_cast<int32_t>(u);
  }
  void U32Array(uint32_t* v, size_t n) {
    if constexpr (std::endian::native == std::endian::little) {
      Fill(4 * n);
      if (limit_ == kNoLimit && pos_ + 4 * n <= size_) {
        std::memcpy(v, data_ + pos_, 4 * n);  // little-endian values as they are
        pos_ += 4 * n;
        return;
      }
    }
    for (size_t i = 0; i < n; ++i) U32(v[i]);
  }
  void I32Array(int32_t* v, size_t n) {
    for (size_t i = 0; i < n; ++i) I32(v[i]);
  }
  // Bytes of the record that the stream does not store: set to 0 (written
  // only where they are not 0 already, see ZeroUnlessZero).
  void Unstored(void* field, size_t n) { ZeroUnlessZero(field, n); }

  // A text of the compact event block: read with the Shift-JIS rules (see
  // record_stream.cpp). Fills the whole field.
  void Text(char* field, size_t fieldSize);

 private:
  static constexpr size_t kNoLimit = SIZE_MAX;
  void Refill(size_t n);
  void Copy(uint8_t* dst, size_t k);

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;  // may pass size_ only once the source has ended
  size_t limit_ = kNoLimit;
  bool keepPastEnd_ = false;
  // pulled source
  StreamPull pull_ = nullptr;
  void* context_ = nullptr;
  uint8_t* buffer_ = nullptr;
  size_t capacity_ = 0;
  bool ended_ = false;
  KeyStream* key_ = nullptr;
};

// Writes into a buffer whose capacity the caller has made large enough.
class StreamWriter {
 public:
  static constexpr bool kWriting = true;
  explicit StreamWriter(uint8_t* out) : begin_(out), p_(out) {}

  size_t Position() const { return static_cast<size_t>(p_ - begin_); }
  void BeginRecord(size_t) {}
  void EndRecord() {}

  void Bytes(const void* field, size_t n) {
    std::memcpy(p_, field, n);
    p_ += n;
  }
  void U8(const uint8_t& v) { *p_++ = v; }
  void U32(const uint32_t& v) {
    StoreLe32(p_, v);
    p_ += 4;
  }
  void I32(const int32_t& v) { U32(static_cast<uint32_t>(v)); }
  void U32Array(const uint32_t* v, size_t n) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(p_, v, 4 * n);  // little-endian values as they are
      p_ += 4 * n;
    } else {
      for (size_t i = 0; i < n; ++i) U32(v[i]);
    }
  }
  void I32Array(const int32_t* v, size_t n) {
    for (size_t i = 0; i < n; ++i) I32(v[i]);
  }
  void Unstored(const void*, size_t) {}
  // The text's whole characters up to its NUL (at most fieldSize - 1 bytes,
  // never a lone lead byte) and a NUL.
  void Text(const char* field, size_t fieldSize);

 private:
  uint8_t* begin_;
  uint8_t* p_;
};

// ---- field lists (template over StreamReader / StreamWriter)

template <class S, class C>
void CharacterFields(S& s, C& c) {
  s.Bytes(c.name, sizeof c.name);
  s.Bytes(c.namePad, sizeof c.namePad);  // alignment padding
  s.U32(c.combat);
  s.U32(c.politics);
  s.U32(c.leadership);
  s.U32(c.experience);
  s.U32(c.faceId);
  s.U32(c.colour);
}

template <class S, class C>
void CountryFields(S& s, C& c) {
  s.Bytes(c.name, sizeof c.name);
  s.Bytes(c.namePad, sizeof c.namePad);  // alignment padding
  s.U32(c.gold);
  s.U32(c.food);
  s.U32(c.development);
  s.U32(c.security);
  s.U32(c.soldiers);
  s.U32(c.training);
  s.U32(c.king);
  s.U32(c.greatKing);
  s.U32(c.invasionBan);
  s.U32(c.x);
  s.U32(c.y);
  s.U32Array(c.routes, kRouteCount);
  s.U32(c.regionId);
  s.U32(c.iconId);
}

template <class S, class T>
void SettingsFields(S& s, T& t) {
  s.U32(t.startYear);
  s.U32(t.startMonth);
  s.U8(t.capitalFallRule);
  s.U8(t.battleBackground);
  s.Bytes(t.pad1, sizeof t.pad1);  // alignment padding
  s.U32(t.kingDeathPercent);
  s.U32(t.invasionBanMonths);
  s.U32(t.maxBattleDays);
  s.U32(t.foodPerSoldierPercent);
  s.U8(t.attackerLimit);
  s.U8(t.defenderLimit);
  s.U8(t.mapLabel);
  s.U8(t.turnOrder);
  s.Bytes(t.title, sizeof t.title);
  s.Bytes(t.pad2, sizeof t.pad2);  // alignment padding
  s.U32(t.mapTextSize);
  s.U8(t.mapTextPosition);
  s.U8(t.routeDisplay);
  s.Bytes(t.pad3, sizeof t.pad3);  // alignment padding
}

template <class S, class M>
void MusicAssignmentFields(S& s, M& m) {
  s.U32(m.bgmId);
  s.U32(m.purpose);
  s.U32(m.targetId);
}

// kind and op1..op10: the 44 bytes that lead every stored line.
template <class S, class L>
void EventLineHeadFields(S& s, L& l) {
  s.U32(l.kind);
  s.U32(l.op1);
  s.U32(l.op2);
  s.U32(l.op3);
  s.U32(l.op4);
  s.U32(l.op5);
  s.U32(l.op6);
  s.U32(l.op7);
  s.U32(l.op8);
  s.U32(l.op9);
  s.U32(l.op10);
}

// The whole 244-byte line record (raw events of older files).
template <class S, class L>
void EventLineRecordFields(S& s, L& l) {
  EventLineHeadFields(s, l);
  s.Bytes(l.text, sizeof l.text);
}
