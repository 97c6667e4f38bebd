// The MIDI file reader and stream player: a standard MIDI file of format 0 in
// memory, turned into stream events a buffer at a time while it plays, two
// buffers of 10000 bytes alternating, looping at the end of the track.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/midi_stream.h"

constexpr uint32_t kMidiBufferSize = 10000;
// A buffer is full when an event no longer fits below this many bytes of use.
constexpr uint32_t kMidiBufferFull = kMidiBufferSize - kMidiStreamEventSize;

// endState values.
constexpr uint32_t kMidiRunning = 0;
constexpr uint32_t kMidiTrackEnded = 1;  // end of track reached without loop
constexpr uint32_t kMidiStopped = 2;     // stopped by the program: completions do not refill

// The one player. streamOpen is a global of its own (audio/audio.h).
struct MidiPlayer {
  uint8_t fileLoaded;
  uint8_t playing;
  uint8_t loop;
  uint8_t* fileBytes;  // the whole file (owned)
  size_t fileSize;
  MidiStreamHandle stream;
  uint8_t* buffers[2];  // kMidiBufferSize bytes each (owned)
  MidiHeader headers[2];
  uint32_t current;  // buffer to fill next
  const uint8_t* trackStart;
  const uint8_t* trackEnd;  // one past the track's last byte (the track length read from the file)
  const uint8_t* loopStart;
  const uint8_t* position;
  uint32_t runningStatus;
  uint32_t pendingDelta;
  uint32_t tempo;
  uint32_t division;
  // Written by the program's thread when it stops the stream, read by the
  // device's callback thread.
  std::atomic<uint32_t> endState;
  // An event has been put into a buffer since the track last started again;
  // a loop over a track without any event ends instead of spinning.
  uint8_t eventSinceLoop;
};

extern MidiPlayer Midi;

// 1 / 0. Closes any open stream, opens a new one, reads and checks the file.
int MidiLoad(const char* path);
// The checks of MidiLoad on bytes already in memory (copied into the player).
int MidiLoadBytes(const uint8_t* bytes, size_t size);
void MidiSetLoop(int on);
// 1 / 0. Plays the loaded file from its beginning.
int MidiStart();
void MidiStop();
void MidiUnload();
void MidiClose();

// Internal steps, open to tests.
int MidiOpenStream();
void MidiFillBuffer();
void MidiStreamDone(MidiStreamHandle stream, uint32_t message, MidiHeader* header);
