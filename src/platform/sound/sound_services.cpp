// The sound library's services, installed by UseDesktopSound.
#include "platform/sound/sound_services.h"

#include "platform/sound.h"
#include "platform/sound/media_device.h"
#include "platform/sound/synth.h"
#include "platform/sound/wave_player.h"

namespace {

class DesktopSound : public SoundServices {
 public:
  void Preload() override { SynthPreload(); }
  MidiStreamDevice& MidiDevice() override { return SynthMidiDevice(); }
  uint32_t MediaOpen(uint8_t deviceType, const char* path) override { return ::MediaOpen(deviceType, path); }
  bool MediaClose(uint32_t id) override { return ::MediaClose(id); }
  bool MediaLength(uint32_t id, uint32_t* lengthMs) override { return ::MediaLength(id, lengthMs); }
  bool MediaPlay(uint32_t id, uint32_t fromMs, uint32_t toMs) override { return ::MediaPlay(id, fromMs, toMs); }
  bool MediaMode(uint32_t id, uint32_t* mode) override { return ::MediaMode(id, mode); }
  bool MediaPosition(uint32_t id, uint32_t* positionMs) override { return ::MediaPosition(id, positionMs); }
  bool PlayWave(const char* path) override { return PlayWaveAsync(path); }
  void StopWave() override { ::StopWave(); }
};

}  // namespace

void UseDesktopSound() {
  static DesktopSound* sound = new DesktopSound;  // never destroyed: the sound threads use it until exit
  SetSoundServices(sound);
}
