// Fuzz target of the MIDI readers: the stream player's file checks and buffer
// fills (looping and not), and the sequencer's standard MIDI file reader.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "audio/audio.h"
#include "audio/midi_player.h"
#include "platform/sound/smf.h"

namespace {

// Queues buffers and completes them on demand, on the fuzzer's thread.
class QueueDevice : public MidiStreamDevice {
 public:
  bool Open(MidiStreamHandle* s, MidiStreamCallback cb) override {
    callback = cb;
    *s = 1;
    return true;
  }
  bool Close(MidiStreamHandle) override {
    queue.clear();
    return true;
  }
  bool PrepareHeader(MidiStreamHandle, MidiHeader* h) override {
    h->flags |= kMidiHeaderPrepared;
    return true;
  }
  bool UnprepareHeader(MidiStreamHandle, MidiHeader*) override { return true; }
  bool SetTimeDivision(MidiStreamHandle, uint32_t) override { return true; }
  bool SetTempo(MidiStreamHandle, uint32_t) override { return true; }
  bool Out(MidiStreamHandle, MidiHeader* h) override {
    // Every event lies inside the buffer.
    if (h->bytesRecorded > h->bufferLength) __builtin_trap();
    queue.push_back(h);
    return true;
  }
  bool Restart(MidiStreamHandle) override { return true; }
  bool Stop(MidiStreamHandle) override {
    while (!queue.empty()) Complete();
    return true;
  }
  void Complete() {
    MidiHeader* h = queue.front();
    queue.pop_front();
    callback(1, kMidiMessageDone, h);
  }
  MidiStreamCallback callback = nullptr;
  std::deque<MidiHeader*> queue;
};

QueueDevice g_device;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetMidiStreamDevice(&g_device);
  for (int loop = 0; loop < 2; ++loop) {
    if (!MidiOpenStream()) break;
    if (MidiLoadBytes(data, size)) {
      MidiSetLoop(loop);
      MidiStart();
      for (int i = 0; i < 8 && !g_device.queue.empty(); ++i) g_device.Complete();
    }
    MidiClose();
  }
  SmfSong song;
  if (SmfRead(data, size, &song) && !song.events.empty()) SmfTickToUs(song, song.events.back().tick);
  return 0;
}
