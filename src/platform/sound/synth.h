// The General MIDI synthesiser shared by the MIDI stream device and the
// sequencer device: FluidSynth without an audio driver, rendered by the audio
// output (platform/audio_output.h) with our own event timing.
#pragma once

#include <cstdint>

// The soundfont to load. The default is the "soundfont" key of the program's
// settings (platform/settings.h), else /usr/share/sounds/sf2/default-GM.sf2.
// Takes effect when the synthesiser is created (the first music, or SynthPreload).
void SetSoundFontPath(const char* path);
const char* SoundFontPath();

// Starts creating the synthesiser and loading the soundfont on a background
// thread, so that the first music does not wait for it. Idempotent.
void SynthPreload();
// True once the synthesiser exists (waits for a preload still running). A
// missing soundfont still gives a synthesiser, which renders silence; one line
// on standard error says so.
bool SynthReady();
bool SynthHasSoundFont();

// The calls below are made by the audio thread with AudioMutex() held (or by
// a caller holding it); they do nothing before SynthReady.
// A short message: status | data1 << 8 | data2 << 16.
void SynthShortMessage(uint32_t message);
// A system exclusive message given with its leading 0xF0 (the final 0xF7 may
// be present or not). Other long messages are ignored.
void SynthLongMessage(const uint8_t* data, uint32_t length);
// Every sound off at once, on every channel.
void SynthSoundOff();
// Back to the power-on state: programs, controllers, pitch bends.
void SynthReset();
// Adds frames of stereo output into left and right.
void SynthRender(float* left, float* right, uint32_t frames);
