// Background music and sound effects: PlayBgm, PlayMusicFor, PlaySoundEffect
// and the one media device (open, play a range, status, poll, close).
#include <cstdio>
#include <cstring>

#include "audio/audio.h"
#include "audio/midi_player.h"
#include "base/app_state.h"
#include "platform/sound.h"
#include "scenario/file.h"
#include "scenario/tables.h"

uint32_t CurrentBgm = 0xFFFF;
uint32_t MusicState = kMusicNone;
MciDeviceRecord MciDevice;

namespace {

// "%sEdit/Resource/<name>" with ProgramFolder; false when it does not fit.
bool ResourcePath(char* out, size_t size, const char* format, uint32_t id) {
  char name[64];
  std::snprintf(name, sizeof name, format, id);
  int n = std::snprintf(out, size, "%sEdit/Resource/%s", ProgramFolder, name);
  return n > 0 && static_cast<size_t>(n) < size;
}

// The source file name kept beside the BGM, at most 260 bytes; false when
// there is no such file.
bool ReadSourceName(uint32_t id, char* name, size_t size) {
  char path[1024];
  if (!ResourcePath(path, sizeof path, "Bgm%04u.bgt", id)) return false;
  File file;
  if (!FileOpen(&file, path, false)) return false;
  std::memset(name, 0, size);
  size_t limit = size - 1 < 260 ? size - 1 : 260;
  size_t got = FileRead(&file, name, 0, limit);
  name[got] = '\0';
  FileClose(&file);
  return true;
}

// Compared exactly, lower case only: a BGM imported from "SONG.MID" goes to
// the MPEGVideo device, as stored scenarios have always had it.
bool IsMidiName(const char* name) {
  size_t n = std::strlen(name);
  return n >= 3 && std::memcmp(name + n - 3, "mid", 3) == 0;
}

}  // namespace

void MciInit() {
  MciDevice = MciDeviceRecord{};
  // The soundfont loads in the background, so the first MIDI music starts at once.
  Sound().Preload();
}

int MciOpen() {
  if (MciDevice.state != kMciClosed) {
    Sound().MediaClose(MciDevice.deviceId);
    MciDevice.deviceId = 0;
    MciDevice.state = kMciClosed;
  }
  uint8_t type = MciDevice.deviceType == kMciSequencer ? kMediaSequencer : kMediaMpegVideo;
  char resolved[kFilePathSize];
  if (!ResolvePathCase(MciDevice.path, resolved, sizeof resolved)) return 0;
  uint32_t id = Sound().MediaOpen(type, resolved);
  if (id == 0) return 0;
  MciDevice.deviceId = id;
  uint32_t length = 0;
  Sound().MediaLength(id, &length);
  MciDevice.length = length;
  MciDevice.position = 0;
  MciDevice.playFrom = 0;
  MciDevice.playTo = 0;
  MciDevice.state = kMciStopped;
  return 1;
}

int MciPlay(uint32_t from, uint32_t to) {
  if (MciDevice.state == kMciClosed) return 0;
  uint32_t playFrom, playTo;
  if (from == 0 && to == 0) {
    if (MciDevice.playFrom == 0 && MciDevice.playTo == 0) {
      playFrom = 0;
      playTo = MciDevice.length;
      MciDevice.playFrom = 0;
      MciDevice.playTo = MciDevice.length;
    } else {
      playFrom = MciDevice.position;  // resume, the stored range kept
      playTo = MciDevice.playTo;
    }
  } else if (from == 0) {
    playFrom = 0;
    playTo = to;
    MciDevice.playFrom = 0;
    MciDevice.playTo = to;
  } else if (to == 0) {
    playFrom = from;
    playTo = MciDevice.length;
    MciDevice.playFrom = from;
    MciDevice.playTo = MciDevice.length;
  } else {
    playFrom = from;
    playTo = to;
    MciDevice.playFrom = from;
    MciDevice.playTo = to;
  }
  Sound().MediaPlay(MciDevice.deviceId, playFrom, playTo);
  MciDevice.state = kMciPlaying;
  return 1;
}

int MciUpdateStatus() {
  if (MciDevice.state == kMciClosed) return 0;
  uint32_t mode = kMediaModeStopped;
  Sound().MediaMode(MciDevice.deviceId, &mode);
  MciDevice.state = mode == kMediaModeStopped ? kMciStopped : kMciPlaying;
  uint32_t position = 0;
  if (Sound().MediaPosition(MciDevice.deviceId, &position)) MciDevice.position = position;
  return 1;
}

int MciPoll() {
  if (MciDevice.state == kMciClosed) return 0;
  MciUpdateStatus();
  if (MciDevice.state == kMciStopped) MciPlay(MciDevice.playFrom, MciDevice.playTo);
  return 1;
}

int MciClose() {
  if (MciDevice.state == kMciClosed) return 0;
  Sound().MediaClose(MciDevice.deviceId);
  MciDevice.deviceId = 0;
  MciDevice.state = kMciClosed;
  return 1;
}

void PlayBgm(uint32_t id) {
  if (id == CurrentBgm) return;  // the music goes on undisturbed
  StopAllSound();
  char name[261];
  if (!ReadSourceName(id, name, sizeof name)) return;
  char data[sizeof MciDevice.path];
  bool pathFits = ResourcePath(data, sizeof data, "Bgm%04u.bgm", id);
  if (pathFits && IsMidiName(name)) {
    if (MidiLoad(data)) {
      MidiSetLoop(1);
      MidiStart();
      MusicState = kMusicMidiStream;
    } else {
      // Not a format 0 file the stream player takes: the sequencer device plays it.
      MidiClose();
      std::memcpy(MciDevice.path, data, sizeof data);
      MciDevice.deviceType = kMciSequencer;
      if (MciOpen()) {
        MciPlay(0, 0);
        MusicState = kMusicMedia;
      }
    }
  } else if (pathFits) {
    MidiClose();
    std::memcpy(MciDevice.path, data, sizeof data);
    MciDevice.deviceType = kMciMpegVideo;
    if (MciOpen()) {
      MciPlay(0, 0);
      MusicState = kMusicMedia;
    }
  }
  CurrentBgm = id;  // whether or not it could start: asking again does not retry
}

void PlayMusicFor(uint32_t group, uint32_t country) {
  uint32_t best = kNone;
  int level = 0;
  // Only the turn and battle groups look at the country; an id out of range
  // matches no great-king or king row.
  bool known = country < static_cast<uint32_t>(kCountryCount);
  uint32_t greatKing = known ? Countries[country].greatKing : 0;
  uint32_t king = known ? Countries[country].king : 0;
  for (const MusicAssignment& row : MusicAssignments) {
    if ((row.purpose & ~0x0Fu) != group) continue;
    switch (row.purpose) {
      case kMusicOpening:
      case kMusicEnding:
      case kMusicDestruction:
        best = row.bgmId;  // the last such row wins
        break;
      case kMusicNormal:
      case kMusicBattle:
        if (level == 0) best = row.bgmId;
        break;
      case kMusicNormalGreatKing:
      case kMusicBattleGreatKing:
        if (known && level < 2 && row.targetId == greatKing) {
          best = row.bgmId;
          level = 1;
        }
        break;
      case kMusicNormalKing:
      case kMusicBattleKing:
        if (known && row.targetId == king) {
          best = row.bgmId;
          level = 2;
        }
        break;
      default:
        break;  // any other code of the group
    }
  }
  if (best != kNone) PlayBgm(best);
}

void PlaySoundEffect(uint32_t id) {
  char path[kFilePathSize], resolved[kFilePathSize];
  // A missing file plays nothing (there is no system default sound to fall back on),
  // and the effect still playing is cut off as a new one would cut it.
  if (!ResourcePath(path, sizeof path, "Sound%04u.snd", id) || !ResolvePathCase(path, resolved, sizeof resolved)) {
    Sound().StopWave();
    return;
  }
  Sound().PlayWave(resolved);
}

void StopAllSound() {
  MciClose();
  MidiClose();
  CurrentBgm = 0xFFFF;
  MusicState = 0;
}
