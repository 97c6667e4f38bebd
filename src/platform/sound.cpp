// The installed sound services and the silent ones used when there are none.
#include "platform/sound.h"

#include <atomic>

#include "platform/midi_stream.h"

namespace {

// No stream opens: the MIDI player finds no device, as on a machine without one.
class SilentMidiDevice : public MidiStreamDevice {
 public:
  bool Open(MidiStreamHandle*, MidiStreamCallback) override { return false; }
  bool Close(MidiStreamHandle) override { return false; }
  bool PrepareHeader(MidiStreamHandle, MidiHeader*) override { return false; }
  bool UnprepareHeader(MidiStreamHandle, MidiHeader*) override { return false; }
  bool SetTimeDivision(MidiStreamHandle, uint32_t) override { return false; }
  bool SetTempo(MidiStreamHandle, uint32_t) override { return false; }
  bool Out(MidiStreamHandle, MidiHeader*) override { return false; }
  bool Restart(MidiStreamHandle) override { return false; }
  bool Stop(MidiStreamHandle) override { return false; }
};

class SilentSound : public SoundServices {
 public:
  void Preload() override {}
  MidiStreamDevice& MidiDevice() override { return midi_; }
  uint32_t MediaOpen(uint8_t, const char*) override { return 0; }
  bool MediaClose(uint32_t) override { return false; }
  bool MediaLength(uint32_t, uint32_t*) override { return false; }
  bool MediaPlay(uint32_t, uint32_t, uint32_t) override { return false; }
  bool MediaMode(uint32_t, uint32_t*) override { return false; }
  bool MediaPosition(uint32_t, uint32_t*) override { return false; }
  bool PlayWave(const char*) override { return false; }
  void StopWave() override {}

 private:
  SilentMidiDevice midi_;
};

// Plain pointers, zero before any constructor runs: a program may install its
// services from a static initialiser.
SoundServices* g_services = nullptr;
MidiStreamDevice* g_midiOverride = nullptr;
std::atomic<bool> g_offline{false};

SoundServices& Silent() {
  static SilentSound* silent = new SilentSound;  // never destroyed: used until exit
  return *silent;
}

}  // namespace

SoundServices& Sound() { return g_services != nullptr ? *g_services : Silent(); }

SoundServices* SetSoundServices(SoundServices* services) {
  SoundServices* previous = g_services;
  g_services = services;
  return previous;
}

void SetSoundOffline(bool offline) { g_offline.store(offline); }
bool SoundOffline() { return g_offline.load(); }

MidiStreamDevice* SetMidiStreamDevice(MidiStreamDevice* device) {
  MidiStreamDevice* previous = g_midiOverride;
  g_midiOverride = device;
  return previous;
}

MidiStreamDevice& MidiStream() { return g_midiOverride != nullptr ? *g_midiOverride : Sound().MidiDevice(); }
