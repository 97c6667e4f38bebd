// Decoding of compressed and wave audio files (MP3, WMA, WAVE and whatever
// else FFmpeg reads) into 44100 Hz interleaved stereo float samples, a block
// at a time.
#pragma once

#include <cstdint>

struct AudioDecoder;

// Opens a local file and decodes its first samples; nullptr when the file is
// missing, has no audio stream, or none of it decodes.
AudioDecoder* DecoderOpen(const char* path);
void DecoderClose(AudioDecoder* decoder);
// The length the file announces, in milliseconds (0 when unknown).
uint32_t DecoderLengthMs(const AudioDecoder* decoder);
// Decodes up to frames stereo frames into out; fewer only at the end of the
// data (or at the first damaged part, which ends it).
uint32_t DecoderRead(AudioDecoder* decoder, float* out, uint32_t frames);
// Moves to the given time; the next read starts there.
bool DecoderSeekMs(AudioDecoder* decoder, uint32_t ms);
