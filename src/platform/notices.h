// What the desktop user must know about the machine and the scenario, beyond
// the one line on standard error: raised where it is found (on any thread),
// shown once by the program's main loop.
#pragma once

enum UserNotice : int {
  kNoticeNoSoundDevice = 0,  // no sound device: everything plays into silence
  kNoticeNoSoundFont,        // no General MIDI soundfont: MIDI music is silent
  kNoticeMapPicture,         // the scenario's Map.sp is there but cannot be read
  kNoticeSkinPicture,        // the scenario's Skin.sp is there but cannot be read
  kNoticeCount,
};

// Marks the notice as due, unless it was shown before.
void RaiseUserNotice(UserNotice notice);
// True once for a notice that is due; it is then never due again.
bool TakeUserNotice(UserNotice notice);
