// The sound library's side of platform/sound.h: the services of the SDL2
// output, the FluidSynth synthesiser and the FFmpeg decoder.
#pragma once

class MidiStreamDevice;

// Installs this library's services (platform/sound.h SetSoundServices). The
// program calls it at start; programs built on harmodan_core have it called
// before main (sound/install_at_start.cpp).
void UseDesktopSound();

// The MIDI stream device played through the synthesiser.
MidiStreamDevice& SynthMidiDevice();
