// A decoded file played through the audio output: a worker thread decodes a
// block at a time into a ring of about half a second, the audio thread mixes
// from it. Used by the "MPEGVideo" media device and by the sound effect.
#pragma once

#include <cstdint>

#include "platform/sound/audio_decoder.h"

struct PcmStream;

// Takes the decoder over and starts its worker; nothing plays before PcmStreamPlay.
PcmStream* PcmStreamCreate(AudioDecoder* decoder);
// Stops the worker and releases the decoder. The stream must no longer be
// reachable by the audio thread (remove it from the mix under AudioMutex first).
void PcmStreamDestroy(PcmStream* stream);
// Plays from fromMs; toEnd plays to the end of the data, else up to toMs.
void PcmStreamPlay(PcmStream* stream, uint32_t fromMs, uint32_t toMs, bool toEnd);
void PcmStreamPause(PcmStream* stream);
// True when not playing: never started, paused, or the range or data has ended.
bool PcmStreamStopped(PcmStream* stream);
uint32_t PcmStreamPositionMs(PcmStream* stream);
// Audio thread: adds up to frames of the stream into the interleaved mix.
void PcmStreamMix(PcmStream* stream, float* mix, uint32_t frames);
