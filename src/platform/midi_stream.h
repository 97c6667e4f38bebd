// The MIDI stream output of the platform layer: queued buffers of timed stream
// events (short messages, long messages, tempo changes), played at the time
// division and tempo set on the stream, each finished buffer reported through a
// callback on the device's own thread.
//
// The default device is that of the installed sound services (platform/sound.h):
// the synthesiser and the audio output of the sound library, or a device that
// opens nothing. Tests install a device of their own with SetMidiStreamDevice.
#pragma once

#include <cstdint>

// One queued buffer. data holds stream events of 12 bytes (delta ticks, stream
// id, event) plus the padded bytes of long messages.
struct MidiHeader {
  uint8_t* data;
  uint32_t bufferLength;
  uint32_t bytesRecorded;
  uint32_t flags;
};

constexpr uint32_t kMidiHeaderDone = 0x01;      // played (or returned by a stop)
constexpr uint32_t kMidiHeaderPrepared = 0x02;  // prepared for the stream
constexpr uint32_t kMidiHeaderInQueue = 0x04;   // queued and not yet played

// The event word of a stream event: the type in the top byte.
constexpr uint32_t kMidiEventShort = 0x00000000;  // status | data1 << 8 | data2 << 16
constexpr uint32_t kMidiEventTempo = 0x01000000;  // | microseconds per quarter note
constexpr uint32_t kMidiEventLong = 0x80000000;   // | byte count, the bytes follow
constexpr uint32_t kMidiStreamEventSize = 12;

// Messages of the completion callback.
constexpr uint32_t kMidiMessageOpen = 0x3C7;
constexpr uint32_t kMidiMessageClose = 0x3C8;
constexpr uint32_t kMidiMessageDone = 0x3C9;  // header: the finished buffer

using MidiStreamHandle = uint32_t;  // 0 = none
using MidiStreamCallback = void (*)(MidiStreamHandle stream, uint32_t message, MidiHeader* header);

class MidiStreamDevice {
 public:
  virtual ~MidiStreamDevice() = default;
  // Opens one stream, paused, on the default output. The callback receives
  // kMidiMessageDone for every buffer the stream has finished or returned.
  virtual bool Open(MidiStreamHandle* stream, MidiStreamCallback callback) = 0;
  // Closes the stream; buffers still queued are dropped without a callback.
  virtual bool Close(MidiStreamHandle stream) = 0;
  virtual bool PrepareHeader(MidiStreamHandle stream, MidiHeader* header) = 0;
  virtual bool UnprepareHeader(MidiStreamHandle stream, MidiHeader* header) = 0;
  virtual bool SetTimeDivision(MidiStreamHandle stream, uint32_t division) = 0;
  virtual bool SetTempo(MidiStreamHandle stream, uint32_t microsecondsPerQuarter) = 0;
  // Queues a prepared buffer; it plays once the stream runs.
  virtual bool Out(MidiStreamHandle stream, MidiHeader* header) = 0;
  // Starts (un-pauses) the stream.
  virtual bool Restart(MidiStreamHandle stream) = 0;
  // Stops the stream: sound off, the position back to 0, every queued buffer
  // returned through the callback. Returns after those callbacks have run, so
  // no callback of the stream runs after Stop has returned.
  virtual bool Stop(MidiStreamHandle stream) = 0;
};

// Installs the device every call below goes to; nullptr restores the
// default device. Returns the previous one (nullptr for the default).
MidiStreamDevice* SetMidiStreamDevice(MidiStreamDevice* device);
MidiStreamDevice& MidiStream();
