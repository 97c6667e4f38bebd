// Asynchronous playback of a sound effect (a WAVE file, or anything the
// decoder reads): a new effect cuts off the one still playing.
#pragma once

// Returns at once. A missing or undecodable file plays nothing (the effect
// that was playing is still cut off) and gives false.
bool PlayWaveAsync(const char* path);
// Cuts off the effect that plays, if any.
void StopWave();
// True while an effect is still sounding.
bool WavePlaying();
