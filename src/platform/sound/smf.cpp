// The standard MIDI file reader of the sequencer device.
#include "platform/sound/smf.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint32_t Be16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | p[1]; }

bool Quantity(const uint8_t** p, const uint8_t* end, uint32_t* value) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    if (*p >= end) return false;
    uint8_t b = *(*p)++;
    v = (v << 7) | (b & 0x7F);
    if ((b & 0x80) == 0) {
      *value = v;
      return true;
    }
  }
  *value = v;
  return true;
}

// Reads one track into song; returns its end tick.
uint64_t ReadTrack(const uint8_t* p, const uint8_t* end, uint16_t track, SmfSong* song) {
  uint64_t tick = 0;
  uint32_t running = 0;
  while (p < end) {
    uint32_t delta;
    if (!Quantity(&p, end, &delta)) break;
    tick += delta;
    if (p >= end) break;
    uint32_t status = *p;
    if (status < 0x80) {
      if (running == 0) break;  // data without a status: the track is damaged from here
      status = running;
    } else {
      ++p;
      if (status < 0xF0) running = status;
    }
    SmfEvent e{};
    e.tick = tick;
    e.track = track;
    if (status < 0xF0) {
      uint32_t count = ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2;
      if (static_cast<size_t>(end - p) < count) break;
      e.kind = kSmfShort;
      e.message = status | uint32_t{p[0]} << 8;
      if (count == 2) e.message |= uint32_t{p[1]} << 16;
      p += count;
      song->events.push_back(e);
    } else if (status == 0xF0 || status == 0xF7) {
      uint32_t n;
      if (!Quantity(&p, end, &n) || static_cast<size_t>(end - p) < n) break;
      e.kind = kSmfSysEx;
      e.escape = status == 0xF7;
      e.dataOffset = static_cast<uint32_t>(song->data.size());
      if (status == 0xF0) song->data.push_back(0xF0);
      song->data.insert(song->data.end(), p, p + n);
      e.dataLength = static_cast<uint32_t>(song->data.size()) - e.dataOffset;
      p += n;
      song->events.push_back(e);
    } else if (status == 0xFF) {
      if (p >= end) break;
      uint8_t type = *p++;
      uint32_t n;
      if (!Quantity(&p, end, &n) || static_cast<size_t>(end - p) < n) break;
      if (type == 0x51 && n >= 3) {
        e.kind = kSmfTempo;
        e.message = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        song->events.push_back(e);
      }
      p += n;
      if (type == 0x2F) return tick;
    } else {
      uint32_t count = (status == 0xF1 || status == 0xF3) ? 1 : status == 0xF2 ? 2 : 0;
      if (static_cast<size_t>(end - p) < count) break;
      p += count;
    }
  }
  return tick;
}

}  // namespace

bool SmfRead(const uint8_t* bytes, size_t size, SmfSong* song) {
  *song = SmfSong{};
  if (size < 14 || std::memcmp(bytes, "MThd", 4) != 0) return false;
  uint64_t headerLength = Be32(bytes + 4);
  if (headerLength < 6) return false;
  song->format = static_cast<uint16_t>(Be16(bytes + 8));
  song->trackCount = static_cast<uint16_t>(Be16(bytes + 10));
  song->division = static_cast<uint16_t>(Be16(bytes + 12));
  if (song->division == 0) return false;
  uint64_t at = 8 + headerLength;
  uint16_t track = 0;
  uint64_t lengthTicks = 0;
  uint64_t formatTwoOffset = 0;  // format 2 tracks play one after another
  while (at + 8 <= size) {
    const uint8_t* chunk = bytes + at;
    uint64_t length = Be32(chunk + 4);
    uint64_t available = size - at - 8;
    const uint8_t* body = chunk + 8;
    const uint8_t* bodyEnd = body + (length < available ? length : available);
    if (std::memcmp(chunk, "MTrk", 4) == 0) {
      size_t first = song->events.size();
      uint64_t endTick = ReadTrack(body, bodyEnd, track, song);
      if (song->format == 2) {
        for (size_t i = first; i < song->events.size(); ++i) song->events[i].tick += formatTwoOffset;
        formatTwoOffset += endTick;
        endTick = formatTwoOffset;
      }
      lengthTicks = std::max(lengthTicks, endTick);
      if (++track == 0xFFFF) break;
    }
    if (length >= available) break;
    at += 8 + length;
  }
  std::stable_sort(song->events.begin(), song->events.end(),
                   [](const SmfEvent& a, const SmfEvent& b) { return a.tick < b.tick; });
  // Times from the tempo map: the tempo is 500000 until the first tempo event.
  bool smpte = (song->division & 0x8000) != 0;
  double usPerTick;
  int fps = -static_cast<int8_t>(static_cast<uint8_t>(song->division >> 8));
  int ticksPerFrame = song->division & 0xFF;
  if (smpte) {
    usPerTick = (fps > 0 && ticksPerFrame > 0) ? 1e6 / (fps * ticksPerFrame) : 1000.0;
  } else {
    usPerTick = 500000.0 / song->division;
  }
  uint64_t lastTick = 0;
  double timeUs = 0;
  for (SmfEvent& e : song->events) {
    timeUs += static_cast<double>(e.tick - lastTick) * usPerTick;
    lastTick = e.tick;
    e.timeUs = static_cast<uint64_t>(timeUs);
    if (e.kind == kSmfTempo && !smpte) usPerTick = static_cast<double>(e.message) / song->division;
  }
  if (!song->events.empty()) lengthTicks = std::max(lengthTicks, song->events.back().tick);
  song->lengthTicks = lengthTicks;
  song->lengthUs = static_cast<uint64_t>(timeUs + static_cast<double>(lengthTicks - lastTick) * usPerTick);
  return true;
}

uint64_t SmfTickToUs(const SmfSong& song, uint64_t tick) {
  bool smpte = (song.division & 0x8000) != 0;
  int fps = -static_cast<int8_t>(static_cast<uint8_t>(song.division >> 8));
  int ticksPerFrame = song.division & 0xFF;
  double usPerTick =
      smpte ? ((fps > 0 && ticksPerFrame > 0) ? 1e6 / (fps * ticksPerFrame) : 1000.0) : 500000.0 / song.division;
  uint64_t lastTick = 0;
  double timeUs = 0;
  for (const SmfEvent& e : song.events) {
    if (e.tick > tick) break;
    timeUs += static_cast<double>(e.tick - lastTick) * usPerTick;
    lastTick = e.tick;
    if (e.kind == kSmfTempo && !smpte) usPerTick = static_cast<double>(e.message) / song.division;
  }
  return static_cast<uint64_t>(timeUs + static_cast<double>(tick - lastTick) * usPerTick);
}
