// The audio entry points the shell calls at start-up, in the main loop and at
// shutdown. (The MIDI stream player and the media devices live in this folder.)
#pragma once

#include <cstdint>

extern bool streamOpen;       // the MIDI stream device is open
extern uint32_t MusicState;   // 0 = silent; 0x20 = music playing through the media device
extern uint32_t CurrentBgm;   // id of the playing BGM; 0xFFFF = none

void MciInit();   // clears the media device record
void MciClose();  // stops and closes the media device
void MciPoll();   // restarts media-device music that has stopped (how it loops)
void MidiClose(); // stops and closes the MIDI stream
void PlayBgm(uint32_t id);          // background music by BGM id
void PlaySoundEffect(uint32_t id);  // a sound effect by id, cutting off the one still playing
