// The media devices of the platform layer, standing in for the "sequencer"
// (standard MIDI files of any format, through the synthesiser) and
// "MPEGVideo" (MP3, WMA and whatever FFmpeg decodes) devices. One device is
// open at a time; times are milliseconds.
#pragma once

#include <cstdint>

#include "platform/sound.h"  // the device types and modes

// Opens the device of that type on the file: its id, or 0 when the file cannot
// be played by it. An open device is closed first.
uint32_t MediaOpen(uint8_t deviceType, const char* path);
bool MediaClose(uint32_t id);
bool MediaLength(uint32_t id, uint32_t* lengthMs);
// Plays from..to (to at or past the length plays to the end of the data).
bool MediaPlay(uint32_t id, uint32_t fromMs, uint32_t toMs);
bool MediaMode(uint32_t id, uint32_t* mode);
bool MediaPosition(uint32_t id, uint32_t* positionMs);
