// Helpers of the audio tests: MIDI files built in memory, a stream device that
// records what it is given, fixtures made by ffmpeg, and sound measures.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/midi_stream.h"
#include "platform/sound/smf.h"

namespace audiotest {

using Bytes = std::vector<uint8_t>;

// Builds MIDI data byte by byte, records what a player sends to a fake stream device, and creates
// and measures sound files. The Put helpers append big-endian numbers and variable-length
// quantities, from which MidiFile and MergeToFormat0 assemble complete files. On the playing side,
// Out copies each buffer and queues its header until CompleteNext or Stop returns it through the
// callback, so Open has to come first. ParseBuffer turns the copies back into events that a test
// can compare.
inline void Put32(Bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}
// High byte first; bits above the low 16 are dropped.
inline void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}
// Writes seven bits per byte, highest group first, with the top bit set on all but the last byte:
// 200 becomes 0x81 0x48. Zero still gives one byte. Values must fit in 28 bits, since at most four
// groups are kept.
inline void PutQuantity(Bytes& b, uint32_t v) {
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = v & 0x7F;
    v >>= 7;
  } while (v != 0 && n < 4);
  for (int i = n - 1; i >= 0; --i) b.push_back(static_cast<uint8_t>(groups[i] | (i > 0 ? 0x80 : 0)));
}
inline void Append(Bytes& b, std::initializer_list<int> values) {
  for (int v : values) b.push_back(static_cast<uint8_t>(v));
}

// A standard MIDI file: header of 6 bytes, then the tracks as given.
inline Bytes MidiFile(uint16_t format, uint16_t division, const std::vector<Bytes>& tracks) {
  Bytes f = {'M', 'T', 'h', 'd'};
  Put32(f, 6);
  Put16(f, format);
  Put16(f, static_cast<uint32_t>(tracks.size()));
  Put16(f, division);
  for (const Bytes& t : tracks) {
    Append(f, {'M', 'T', 'r', 'k'});
    // The length comes from the bytes as given and no end-of-track event is added, so each track
    // must bring its own.
    Put32(f, static_cast<uint32_t>(t.size()));
    f.insert(f.end(), t.begin(), t.end());
  }
  return f;
}

// One recorded stream event.
struct StreamEvent {
  uint32_t delta;
  // For a long message the low 24 bits hold the length without padding.
  uint32_t event;
  Bytes data;  // long messages: the padded bytes
};

inline std::vector<StreamEvent> ParseBuffer(const Bytes& buffer) {
  std::vector<StreamEvent> events;
  size_t at = 0;
  // An event starts with three 32-bit words, of which the second is skipped. A tail shorter than
  // 12 bytes is ignored.
  while (at + 12 <= buffer.size()) {
    StreamEvent e;
    uint32_t words[3];
    std::memcpy(words, buffer.data() + at, 12);
    e.delta = words[0];
    e.event = words[2];
    at += 12;
    if ((e.event & kMidiEventLong) != 0) {
      // Rounds the length up to a multiple of four, where the next event starts: 5 becomes 8, and
      // 8 stays 8.
      size_t padded = ((e.event & 0xFFFFFF) + 3) & ~size_t{3};
      e.data.assign(buffer.begin() + static_cast<long>(at), buffer.begin() + static_cast<long>(at + padded));
      at += padded;
    }
    events.push_back(e);
  }
  return events;
}

// A stream device that keeps a copy of every queued buffer and completes
// them when the test says so (on the test's thread).
class FakeStreamDevice : public MidiStreamDevice {
 public:
  // A refused open changes nothing, not even the counter. The handle is always 7, which
  // CompleteNext uses as its default.
  bool Open(MidiStreamHandle* stream, MidiStreamCallback cb) override {
    if (failOpen) return false;
    ++opens;
    open = true;
    callback = cb;
    *stream = 7;
    return true;
  }
  bool Close(MidiStreamHandle) override {
    open = false;
    // Drops queued buffers without calling back, unlike Stop, so their headers keep the in-queue
    // flag.
    queue.clear();
    ++closes;
    return true;
  }
  bool PrepareHeader(MidiStreamHandle, MidiHeader* h) override {
    if (failPrepare) return false;
    h->flags |= kMidiHeaderPrepared;
    return true;
  }
  bool UnprepareHeader(MidiStreamHandle, MidiHeader* h) override {
    h->flags &= ~kMidiHeaderPrepared;
    return true;
  }
  bool SetTimeDivision(MidiStreamHandle, uint32_t d) override {
    division = d;
    return true;
  }
  bool SetTempo(MidiStreamHandle, uint32_t t) override {
    tempo = t;
    return true;
  }
  bool Out(MidiStreamHandle, MidiHeader* h) override {
    if (refuseOut) return false;
    // Copied at once, because the caller may refill the same buffer after it completes. Only the
    // recorded bytes are taken, not the full capacity.
    sent.emplace_back(h->data, h->data + h->bytesRecorded);
    sentHeader.push_back(h);
    // Changes just these two flags, so the prepared flag survives.
    h->flags = (h->flags & ~kMidiHeaderDone) | kMidiHeaderInQueue;
    queue.push_back(h);
    return true;
  }
  bool Restart(MidiStreamHandle) override {
    running = true;
    return true;
  }
  bool Stop(MidiStreamHandle s) override {
    // Cleared before the buffers are returned, so a callback already sees the device as stopped.
    // The loop looks at the queue again each time, so a buffer queued from within a callback is
    // completed too.
    running = false;
    ++stops;
    while (!queue.empty()) CompleteNext(s);
    return true;
  }
  // The device finishes the oldest queued buffer.
  bool CompleteNext(MidiStreamHandle s = 7) {
    if (queue.empty()) return false;
    MidiHeader* h = queue.front();
    // The header leaves the queue and gets its done flag before the callback runs, so the callback
    // can send the same header again.
    queue.pop_front();
    h->flags = (h->flags & ~kMidiHeaderInQueue) | kMidiHeaderDone;
    callback(s, kMidiMessageDone, h);
    return true;
  }
  // Every event sent so far, buffer after buffer.
  std::vector<StreamEvent> AllEvents() const {
    std::vector<StreamEvent> all;
    for (const Bytes& b : sent) {
      auto e = ParseBuffer(b);
      all.insert(all.end(), e.begin(), e.end());
    }
    return all;
  }

  // Set by a test to make Open, PrepareHeader or Out report failure.
  bool failOpen = false, failPrepare = false, refuseOut = false;
  bool open = false, running = false;
  int opens = 0, closes = 0, stops = 0;
  uint32_t division = 0, tempo = 0;
  MidiStreamCallback callback = nullptr;
  std::vector<Bytes> sent;
  // Parallel to sent. The headers belong to the caller and may have been refilled since; the bytes
  // as sent are in sent.
  std::vector<MidiHeader*> sentHeader;
  std::deque<MidiHeader*> queue;
};

// Returns the directory, or an empty string when it cannot be created. mkdir -p accepts an
// existing directory, so repeated calls work. The path stands in single quotes in the shell
// command and must not contain one.
inline std::string OutputDir(const std::string& name) {
  std::string dir = std::string(HARMODAN_TEST_OUTPUT) + "/audio/" + name;
  std::string cmd = "mkdir -p '" + dir + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  return dir;
}

inline bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  // Empty content skips fwrite, since data() of an empty vector may be null.
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; it also reports
  // buffered data that could not be written.
  return std::fclose(f) == 0 && ok;
}

inline bool WriteText(const std::string& path, const std::string& text) {
  return WriteFile(path, Bytes(text.begin(), text.end()));
}

// A file that cannot be opened gives the same empty result as an empty file.
inline Bytes ReadFile(const std::string& path) {
  Bytes b;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return b;
  int c;
  while ((c = std::fgetc(f)) != EOF) b.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  return b;
}

// Makes an audio file with ffmpeg: a sine of that frequency and length.
inline bool MakeTone(const std::string& path, int frequency, double seconds, const std::string& codecArgs) {
  // codecArgs goes into the command unquoted so that it can hold several options.
  char cmd[1024];
  std::snprintf(cmd, sizeof cmd,
                "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i 'sine=frequency=%d:duration=%.3f' "
                "-ac 2 %s '%s'",
                frequency, seconds, codecArgs.c_str(), path.c_str());
  // Also false when ffmpeg is not installed, because the shell then returns a non-zero status.
  return std::system(cmd) == 0;
}

// Root mean square of interleaved stereo samples in [from, to) frames.
inline double Rms(const std::vector<float>& s, size_t fromFrame, size_t toFrame) {
  double sum = 0;
  size_t n = 0;
  // Frame f holds samples 2f and 2f+1, so frames 1 to 3 cover samples 2 to 5. Both channels go
  // into one sum, and a range past the end is cut short.
  for (size_t i = fromFrame * 2; i < toFrame * 2 && i < s.size(); ++i, ++n) sum += double{s[i]} * s[i];
  // An empty range counts as silence, which avoids dividing by zero.
  return n == 0 ? 0 : std::sqrt(sum / static_cast<double>(n));
}

// Writes a song as one format 0 track, every track's events merged in time order.
inline Bytes MergeToFormat0(const SmfSong& song) {
  Bytes t;
  uint64_t last = 0;
  for (const SmfEvent& e : song.events) {
    // The file stores the distance from the previous event, so song.events must be in tick order.
    PutQuantity(t, static_cast<uint32_t>(e.tick - last));
    last = e.tick;
    if (e.kind == kSmfShort) {
      uint32_t status = e.message & 0xFF;
      t.push_back(static_cast<uint8_t>(status));
      t.push_back(static_cast<uint8_t>(e.message >> 8));
      // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
      // messages two: message 0x07C1 is written as C1 07.
      if ((status & 0xF0) != 0xC0 && (status & 0xF0) != 0xD0) t.push_back(static_cast<uint8_t>(e.message >> 16));
    } else if (e.kind == kSmfTempo) {
      Append(t, {0xFF, 0x51, 0x03});
      t.push_back(static_cast<uint8_t>(e.message >> 16));
      t.push_back(static_cast<uint8_t>(e.message >> 8));
      t.push_back(static_cast<uint8_t>(e.message));
    } else {
      const uint8_t* d = song.data.data() + e.dataOffset;
      uint32_t n = e.dataLength;
      // Unless the event is an escape, its stored data begins with the F0 status, which the file
      // places before the length. F0 7E 7F F7 therefore becomes F0 03 7E 7F F7.
      if (!e.escape) {
        t.push_back(0xF0);
        ++d;
        --n;
      } else {
        t.push_back(0xF7);
      }
      PutQuantity(t, n);
      t.insert(t.end(), d, d + n);
    }
  }
  // The end-of-track event carries the time left after the last event, so the song keeps its full
  // length.
  PutQuantity(t, static_cast<uint32_t>(song.lengthTicks - last));
  Append(t, {0xFF, 0x2F, 0x00});
  return MidiFile(0, song.division, {t});
}

}  // namespace audiotest
