// Silent first implementation of the audio entry points: no device is opened
// and nothing plays. Replaced by the stream player and the media devices.
#include "audio/audio.h"

bool streamOpen = false;
uint32_t MusicState = 0;
uint32_t CurrentBgm = 0xFFFF;

void MciInit() {}
void MciClose() {}
void MciPoll() {}
void MidiClose() { streamOpen = false; }
void PlayBgm(uint32_t) {}
void PlaySoundEffect(uint32_t) {}
