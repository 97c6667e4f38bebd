// The audio entry points: background music by BGM id or by purpose, the one
// media device that plays MP3, WMA and the MIDI files the stream player
// refuses, and sound effects. The MIDI stream player is in midi_player.h.
#pragma once

#include <cstdint>

#include "audio/midi_player.h"
#include "base/app_state.h"

extern bool streamOpen;      // the MIDI stream is open and its buffers prepared
extern uint32_t CurrentBgm;  // id of the BGM last started; 0xFFFF = none
extern uint32_t MusicState;  // 0 nothing, 0x10 the MIDI stream player plays, 0x20 the media device plays

constexpr uint32_t kMusicNone = 0x00;
constexpr uint32_t kMusicMidiStream = 0x10;
constexpr uint32_t kMusicMedia = 0x20;

// Device types and states of the media device.
constexpr uint8_t kMciSequencer = 0;  // "sequencer": MIDI
constexpr uint8_t kMciMpegVideo = 3;  // "MPEGVideo": MP3, WMA
constexpr uint8_t kMciClosed = 0x00;
constexpr uint8_t kMciStopped = 0x10;  // open and stopped
constexpr uint8_t kMciPlaying = 0x20;

struct MciDeviceRecord {
  char path[kPathSize + 64];  // the media file
  uint32_t deviceId;          // the platform's device id while open
  uint8_t deviceType;         // kMciSequencer or kMciMpegVideo
  uint8_t state;              // kMciClosed, kMciStopped, kMciPlaying
  uint32_t length;            // media length in milliseconds
  uint32_t position;          // last position reported
  uint32_t playFrom, playTo;  // the range of the last play request
};

extern MciDeviceRecord MciDevice;

// Plays BGM id in a loop, unless it is CurrentBgm already.
void PlayBgm(uint32_t id);
// Chooses a BGM for the group (0x10 title, 0x20 ending, 0x40 turn, 0x50
// battle) and the acting country from the MusicAssignment rows.
void PlayMusicFor(uint32_t group, uint32_t country);
// Plays "Sound%04d.snd" once, asynchronously, cutting off the one playing.
void PlaySoundEffect(uint32_t id);
// Both music paths stopped, no current BGM, MusicState 0.
void StopAllSound();

void MciInit();                           // clears the record; called once at start-up
int MciOpen();                            // opens MciDevice.path as MciDevice.deviceType
int MciPlay(uint32_t from, uint32_t to);  // plays a range by the rules of the last request
int MciUpdateStatus();                    // state and position from the device
int MciPoll();                            // plays the stored range again once the device has stopped
int MciClose();                           // closes the device; 1 when it was open
