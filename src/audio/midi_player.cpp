// The MIDI stream player: reading and checking a format 0 file, turning its
// track into stream events buffer by buffer, looping, stopping and closing.
#include "audio/midi_player.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio/audio.h"
#include "scenario/file.h"

MidiPlayer Midi;
bool streamOpen = false;

namespace {

// Larger files are not music the player can be asked to hold.
constexpr size_t kMaxMidiFileSize = 64u << 20;

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint32_t BigEndian16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | p[1]; }

// A variable-length quantity of up to four bytes at p, within the track. Moves
// p past it and gives true; false when the track ends inside it.
bool ReadQuantity(const uint8_t** p, const uint8_t* end, uint32_t* value) {
  uint32_t v = 0;
  const uint8_t* q = *p;
  for (int i = 0; i < 4; ++i) {
    if (q >= end) return false;
    uint8_t b = *q++;
    v = (v << 7) | (b & 0x7F);
    if ((b & 0x80) == 0) break;  // a fifth byte is never read
  }
  *p = q;
  *value = v;
  return true;
}

void PutEvent(uint8_t* at, uint32_t delta, uint32_t event) {
  uint32_t words[3] = {delta, 0, event};  // the stream id is always 0
  std::memcpy(at, words, sizeof words);
}

void ReleaseFile() {
  std::free(Midi.fileBytes);
  Midi.fileBytes = nullptr;
  Midi.fileSize = 0;
}

}  // namespace

int MidiOpenStream() {
  if (streamOpen) return 1;
  MidiStreamHandle handle = 0;
  if (!MidiStream().Open(&handle, MidiStreamDone)) return 0;
  Midi.stream = handle;
  Midi.fileLoaded = 0;
  Midi.playing = 0;
  Midi.loop = 0;
  for (int i = 0; i < 2; ++i) {
    Midi.buffers[i] = static_cast<uint8_t*>(std::calloc(kMidiBufferSize, 1));
    Midi.headers[i] = MidiHeader{Midi.buffers[i], kMidiBufferSize, 0, 0};
  }
  // streamOpen is set already so that MidiClose releases what was made.
  streamOpen = true;
  for (int i = 0; i < 2; ++i) {
    if (Midi.buffers[i] == nullptr || !MidiStream().PrepareHeader(Midi.stream, &Midi.headers[i])) {
      MidiClose();
      return 0;
    }
  }
  return 1;
}

int MidiLoadBytes(const uint8_t* bytes, size_t size) {
  if (size <= 21 || size > kMaxMidiFileSize) return 0;
  if (Midi.fileLoaded) MidiUnload();
  auto* data = static_cast<uint8_t*>(std::malloc(size));
  if (data == nullptr) return 0;
  std::memcpy(data, bytes, size);
  // Header chunk: "MThd", its length, format 0 only, the division.
  bool ok = std::memcmp(data, "MThd", 4) == 0 && BigEndian16(data + 8) == 0;
  uint64_t headerLength = BigEndian32(data + 4);
  uint64_t trackHeader = 8 + headerLength;
  uint64_t trackLength = 0;
  if (ok) ok = trackHeader + 8 <= size && std::memcmp(data + trackHeader, "MTrk", 4) == 0;
  if (ok) {
    trackLength = BigEndian32(data + trackHeader + 4);
    ok = trackHeader + 8 + trackLength <= size;  // the file holds the whole track
  }
  if (!ok) {
    std::free(data);
    return 0;
  }
  Midi.fileBytes = data;
  Midi.fileSize = size;
  Midi.division = BigEndian16(data + 12);
  Midi.trackStart = data + trackHeader + 8;
  Midi.trackEnd = Midi.trackStart + trackLength;
  Midi.position = Midi.trackStart;
  Midi.fileLoaded = 1;
  return 1;
}

int MidiLoad(const char* path) {
  if (streamOpen) MidiClose();
  if (!MidiOpenStream()) return 0;
  File file;
  if (!FileOpen(&file, path, false)) return 0;
  uint64_t size = FileSize(&file);
  if (size <= 21 || size > kMaxMidiFileSize) {
    FileClose(&file);
    return 0;
  }
  auto* bytes = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
  bool read = bytes != nullptr && FileRead(&file, bytes, 0, static_cast<size_t>(size)) == size;
  FileClose(&file);
  int result = read ? MidiLoadBytes(bytes, static_cast<size_t>(size)) : 0;
  std::free(bytes);
  return result;
}

void MidiSetLoop(int on) { Midi.loop = on != 0 ? 1 : 0; }

int MidiStart() {
  if (Midi.playing) return 1;
  if (!Midi.fileLoaded) return 0;
  if (!MidiOpenStream()) return 0;
  Midi.position = Midi.trackStart;
  Midi.runningStatus = 0x80;
  Midi.pendingDelta = 0;
  if (!ReadQuantity(&Midi.position, Midi.trackEnd, &Midi.pendingDelta)) Midi.position = Midi.trackEnd;
  Midi.loopStart = Midi.position;
  Midi.current = 0;
  Midi.endState = kMidiRunning;
  Midi.tempo = 500000;
  Midi.eventSinceLoop = 0;
  MidiStream().SetTimeDivision(Midi.stream, Midi.division);
  MidiStream().SetTempo(Midi.stream, 500000);
  MidiFillBuffer();
  MidiFillBuffer();
  Midi.endState = kMidiRunning;
  if (!MidiStream().Restart(Midi.stream)) return 0;
  Midi.playing = 1;
  return 1;
}

void MidiFillBuffer() {
  uint8_t* out = Midi.buffers[Midi.current];
  MidiHeader* header = &Midi.headers[Midi.current];
  const uint8_t* end = Midi.trackEnd;
  uint32_t used = 0;
  for (;;) {
    // The end of the track data without an end-of-track event, or a message or
    // delta time cut off by it, counts as the end of the track.
    bool endOfTrack = Midi.position >= end;
    const uint8_t* statusAt = Midi.position;
    bool full = false;
    if (!endOfTrack) {
      uint32_t status;
      if (*Midi.position < 0x80) {
        status = Midi.runningStatus;
      } else {
        status = *Midi.position++;
        if (status < 0xF0) Midi.runningStatus = status;  // system statuses keep the running status
      }
      if (status < 0xF0) {
        uint32_t count = ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2;
        if (used >= kMidiBufferFull) {
          full = true;  // taken again by the next fill through the running status
        } else if (static_cast<size_t>(end - Midi.position) < count) {
          endOfTrack = true;
        } else {
          uint32_t message = status | uint32_t{Midi.position[0]} << 8;
          if (count == 2) message |= uint32_t{Midi.position[1]} << 16;
          PutEvent(out + used, Midi.pendingDelta, kMidiEventShort | message);
          Midi.pendingDelta = 0;
          used += kMidiStreamEventSize;
          Midi.position += count;
          Midi.eventSinceLoop = 1;
        }
      } else if (status == 0xF0 || status == 0xF7) {
        // System exclusive (sent with its 0xF0) or an escape packet (its bytes as they are).
        const uint8_t* p = Midi.position;
        uint32_t n = 0;
        if (!ReadQuantity(&p, end, &n) || static_cast<size_t>(end - p) < n) {
          endOfTrack = true;
        } else {
          uint32_t length = status == 0xF0 ? n + 1 : n;
          uint32_t padded = (length + 3) & ~3u;
          if (padded >= kMidiBufferFull) {
            // It does not fit even in an empty buffer, so it can never be sent: left out.
            Midi.position = p + n;
          } else if (used + padded >= kMidiBufferFull) {
            Midi.position = statusAt;
            full = true;
          } else {
            PutEvent(out + used, Midi.pendingDelta, kMidiEventLong | length);
            uint8_t* data = out + used + kMidiStreamEventSize;
            std::memset(data, 0, padded);
            if (status == 0xF0) {
              data[0] = 0xF0;
              std::memcpy(data + 1, p, n);
            } else {
              std::memcpy(data, p, n);
            }
            Midi.pendingDelta = 0;
            used += kMidiStreamEventSize + padded;
            Midi.position = p + n;
            Midi.eventSinceLoop = 1;
          }
        }
      } else if (status == 0xFF) {
        const uint8_t* p = Midi.position;
        uint32_t n = 0;
        uint8_t type = 0;
        if (p >= end) {
          endOfTrack = true;
        } else {
          type = *p++;
          if (!ReadQuantity(&p, end, &n) || static_cast<size_t>(end - p) < n) endOfTrack = true;
        }
        if (!endOfTrack) {
          if (type == 0x51 && n >= 3) {
            Midi.tempo = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
            if (used >= kMidiBufferFull) {
              Midi.position = statusAt;
              full = true;
            } else {
              PutEvent(out + used, Midi.pendingDelta, kMidiEventTempo | Midi.tempo);
              Midi.pendingDelta = 0;
              used += kMidiStreamEventSize;
              Midi.position = p + n;
              Midi.eventSinceLoop = 1;
            }
          } else if (type == 0x2F) {
            Midi.position = statusAt;  // the end-of-track event itself
            endOfTrack = true;
          } else {
            Midi.position = p + n;  // port, text and every other meta event: nothing is sent
          }
        }
      } else {
        // 0xF1..0xF6, 0xF8..0xFE: not found in a standard MIDI file; skipped
        // with the data bytes the MIDI standard gives them.
        uint32_t count = (status == 0xF1 || status == 0xF3) ? 1 : status == 0xF2 ? 2 : 0;
        size_t left = static_cast<size_t>(end - Midi.position);
        Midi.position += count < left ? count : left;
      }
    }
    if (endOfTrack) {
      if (Midi.loop && Midi.eventSinceLoop) {
        // The delta before the end of the track stays pending, so the pause
        // before the end is played before the music starts again.
        Midi.position = Midi.loopStart;
        Midi.eventSinceLoop = 0;
        continue;
      }
      Midi.endState = kMidiTrackEnded;
      break;
    }
    if (full) break;
    uint32_t delta = 0;
    if (!ReadQuantity(&Midi.position, end, &delta)) {
      Midi.position = end;
      continue;
    }
    Midi.pendingDelta += delta;
  }
  header->flags = kMidiHeaderPrepared;
  header->bytesRecorded = used;
  if (MidiStream().Out(Midi.stream, header)) Midi.current ^= 1;
}

void MidiStreamDone(MidiStreamHandle, uint32_t message, MidiHeader*) {
  if (message != kMidiMessageDone) return;
  if (Midi.endState.load() != kMidiRunning) return;
  MidiFillBuffer();
}

void MidiStop() {
  if (streamOpen && Midi.playing) {
    Midi.endState = kMidiStopped;
    MidiStream().Stop(Midi.stream);
    Midi.playing = 0;
  }
}

void MidiUnload() {
  if (Midi.fileLoaded) {
    // A playing stream is stopped as MidiStop does, so that the completions of
    // the stop cannot refill from the file being released.
    MidiStop();
    if (streamOpen) MidiStream().Stop(Midi.stream);
    ReleaseFile();
    Midi.fileLoaded = 0;
  }
}

void MidiClose() {
  MidiStop();
  MidiUnload();
  if (streamOpen) {
    MidiStream().UnprepareHeader(Midi.stream, &Midi.headers[0]);
    MidiStream().UnprepareHeader(Midi.stream, &Midi.headers[1]);
    MidiStream().Close(Midi.stream);
    for (int i = 0; i < 2; ++i) {
      std::free(Midi.buffers[i]);
      Midi.buffers[i] = nullptr;
      Midi.headers[i] = MidiHeader{};
    }
    Midi.stream = 0;
    streamOpen = false;
  }
}
