// The one audio output of the program (SDL2 audio): it mixes the MIDI
// synthesiser, the decoded music of the media device and the sound effect into
// 44100 Hz stereo. Without a sound device it falls back to SDL's dummy driver
// (silence, real-time pace) with one line on standard error.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

constexpr uint32_t kAudioRate = 44100;
// The sources advance their event timing by blocks of this many frames.
constexpr uint32_t kAudioBlock = 64;

// Opens the output on first use; later calls do nothing. In offline mode no
// device is opened and the mix is pulled with AudioRender.
void AudioOutputOpen();
// Closes the device (the audio thread stops). Called at exit.
void AudioOutputClose();
// Offline mode for tests and benchmarks: set before the first AudioOutputOpen.
void AudioOutputSetOffline(bool offline);
bool AudioOutputOffline();
// The name of the SDL driver in use ("" when none or offline).
const char* AudioOutputDriver();

// Renders frames of interleaved stereo float samples of the mix (called by
// the audio thread, or by tests in offline mode).
void AudioRender(float* interleaved, uint32_t frames);

// Every rendered sample is appended to *samples until the recorder is set to
// nullptr (tests that record the program's output).
void AudioSetRecorder(std::vector<float>* samples);

// The lock held while the mix is rendered; the sources take it to change what
// the audio thread reads.
std::mutex& AudioMutex();
