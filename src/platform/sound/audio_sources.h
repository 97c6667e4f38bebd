// What the audio output pulls from each source of sound, per rendered block.
// Called by AudioRender with AudioMutex() held; used only inside src/platform/.
#pragma once

#include <cstdint>

// The MIDI stream device (midi_stream.cpp): plays the events due within the
// next frames and says whether it needs the synthesiser rendered.
bool MidiStreamDeviceActive();
void MidiStreamDeviceAdvance(uint32_t frames);

// The "sequencer" media device (media_device.cpp).
bool SequencerActive();
void SequencerAdvance(uint32_t frames);

// The "MPEGVideo" media device and the sound effect: add their decoded
// samples into the interleaved stereo mix.
void MediaMixPcm(float* interleaved, uint32_t frames);
void EffectMixPcm(float* interleaved, uint32_t frames);
