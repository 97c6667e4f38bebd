// What the music and the sound effects ask of the platform: the MIDI stream
// device, the two media devices, the sound effect and the synthesiser's
// preload, behind one interface. The sound library (platform/sound/: SDL2
// output, FluidSynth, the FFmpeg decoder) is installed by the programs that
// play sound; without it every call answers as a machine without sound would
// (nothing opens, nothing plays), which is all hmdtool needs.
#pragma once

#include <cstdint>

class MidiStreamDevice;

// The media devices: "sequencer" (standard MIDI files through the
// synthesiser) and "MPEGVideo" (MP3, WMA, WAVE); times are milliseconds.
constexpr uint8_t kMediaSequencer = 0;
constexpr uint8_t kMediaMpegVideo = 3;
constexpr uint32_t kMediaModeStopped = 525;
constexpr uint32_t kMediaModePlaying = 526;

class SoundServices {
 public:
  virtual ~SoundServices() = default;
  // Starts loading what the first music needs, in the background.
  virtual void Preload() = 0;
  // The MIDI stream device of the synthesiser.
  virtual MidiStreamDevice& MidiDevice() = 0;
  // One media device is open at a time: MediaOpen closes the open one and
  // gives its id, or 0 when the file cannot be played by that device.
  // MediaPlay plays from..to (to at or past the length plays to the end).
  virtual uint32_t MediaOpen(uint8_t deviceType, const char* path) = 0;
  virtual bool MediaClose(uint32_t id) = 0;
  virtual bool MediaLength(uint32_t id, uint32_t* lengthMs) = 0;
  virtual bool MediaPlay(uint32_t id, uint32_t fromMs, uint32_t toMs) = 0;
  virtual bool MediaMode(uint32_t id, uint32_t* mode) = 0;
  virtual bool MediaPosition(uint32_t id, uint32_t* positionMs) = 0;
  // The sound effect: a new one cuts off the one still playing.
  virtual bool PlayWave(const char* path) = 0;
  virtual void StopWave() = 0;
};

// The installed services, or the silent ones when none is installed.
SoundServices& Sound();
// Installs the services every call goes to; nullptr restores the silent ones.
// Returns the previous ones (nullptr for the silent).
SoundServices* SetSoundServices(SoundServices* services);

// Offline sound for tests and benchmarks (the headless backend sets it): no
// device is opened and the mix is rendered only when it is pulled. Read by
// the sound library when it first opens its output.
void SetSoundOffline(bool offline);
bool SoundOffline();
