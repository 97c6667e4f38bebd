// Reading a standard MIDI file of any format into one time-ordered list of
// events, with their times from the tempo map: what the "sequencer" media
// device plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum SmfEventKind : uint8_t {
  kSmfShort,  // message: status | data1 << 8 | data2 << 16
  kSmfSysEx,  // data: the bytes, starting with 0xF0 (escape packets as they are)
  kSmfTempo,  // message: microseconds per quarter note
};

struct SmfEvent {
  uint64_t tick;
  uint64_t timeUs;  // from the start of the song
  uint32_t message;
  uint32_t dataOffset, dataLength;  // into SmfSong::data (kSmfSysEx)
  uint8_t kind;
  uint8_t escape;  // kSmfSysEx from an 0xF7 escape packet
  uint16_t track;
};

struct SmfSong {
  uint16_t format = 0;
  uint16_t trackCount = 0;
  uint16_t division = 0;
  std::vector<SmfEvent> events;  // by tick, then by track, then in file order
  std::vector<uint8_t> data;
  uint64_t lengthTicks = 0;  // the last end of track (or last event)
  uint64_t lengthUs = 0;
};

// False when the bytes are no standard MIDI file (no "MThd", a header too
// short, a division of 0). Tracks that are cut short or damaged end where the
// damage begins; chunks of other kinds are skipped.
bool SmfRead(const uint8_t* bytes, size_t size, SmfSong* song);
// The time of a tick, in microseconds, by the tempo events of the song.
uint64_t SmfTickToUs(const SmfSong& song, uint64_t tick);
