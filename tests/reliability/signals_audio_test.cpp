// Signals and the audio side: SDL leaves SIGTERM and SIGINT to the program,
// the program ends through its shutdown on SIGTERM, SIGINT and SIGHUP even with
// a soundfont that would block, and FFmpeg opens only the formats played.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/notices.h"
#include "platform/sound/audio_decoder.h"
#include "platform/sound/audio_output.h"
#include "platform/sound/synth.h"
#include "support.h"

namespace {

// What a child process reports through its exit code.
int InChild(int (*body)()) {
  pid_t pid = ::fork();
  if (pid == 0) std::_Exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(Signals, OpeningTheAudioOutputLeavesTheQuitSignalsAlone) {
  int code = InChild([] {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioOutputOpen();
    int changed = 0;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) {
      struct sigaction sa {};
      sigaction(s, nullptr, &sa);
      if (sa.sa_handler != SIG_DFL) changed |= 1 << (s % 8);
    }
    AudioOutputClose();
    return changed;
  });
  EXPECT_EQ(code, 0) << "SDL installed its own handlers (bit mask of signals)";
}

#ifdef HARMODAN_PROGRAM
// The program with its own settings: a soundfont that is a FIFO, which no one
// ever writes (opening it without care blocks forever).
TEST(Signals, TheProgramEndsThroughItsShutdownOnEachQuitSignal) {
  std::string dir = FreshFolder("program-signals");
  ASSERT_EQ(::mkdir((dir + "config").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((dir + "config/harmodan").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((dir + "run").c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo((dir + "font.sf2").c_str(), 0600), 0);
  WriteText(dir + "config/harmodan/harmodan.ini", "soundfont=" + dir + "font.sf2\nweb_host=\n");
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      ::setenv("XDG_CONFIG_HOME", (dir + "config").c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", (dir + "run").c_str(), 1);
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      ::chdir(dir.c_str());
      ::execl(HARMODAN_PROGRAM, HARMODAN_PROGRAM, static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    ::sleep(3);  // up and in its main loop
    ASSERT_EQ(::kill(pid, sig), 0);
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 200 && done == 0; ++i) {  // up to 20 s on a busy machine
      done = ::waitpid(pid, &status, WNOHANG);
      if (done == 0) ::usleep(100000);
    }
    if (done == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << "signal " << sig << ": the program did not end";
      continue;
    }
    EXPECT_TRUE(WIFEXITED(status)) << "signal " << sig << " ended the program without its shutdown";
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << sig;
    }
  }
}
#endif

void PutLe(std::string* s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s->push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// 0.1 s of 16-bit mono silence at 22050 Hz.
std::string Wave() {
  const uint32_t samples = 2205;
  std::string w = "RIFF";
  PutLe(&w, 36 + samples * 2, 4);
  w += "WAVEfmt ";
  PutLe(&w, 16, 4);
  PutLe(&w, 1, 2);
  PutLe(&w, 1, 2);
  PutLe(&w, 22050, 4);
  PutLe(&w, 44100, 4);
  PutLe(&w, 2, 2);
  PutLe(&w, 16, 2);
  w += "data";
  PutLe(&w, samples * 2, 4);
  w.append(samples * 2, '\0');
  return w;
}

TEST(AudioFiles, OnlyPlayedFormatsOfRegularLocalFilesAreOpened) {
  std::string dir = FreshFolder("audio-formats");
  WriteText(dir + "Sound0001.snd", Wave());
  // A playlist saved as a BGM: it would have FFmpeg open any local file.
  WriteText(dir + "Bgm0001.bgm",
            "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + dir + "Sound0001.snd\n#EXT-X-ENDLIST\n");
  WriteText(dir + "Bgm0002.bgm", "ffconcat version 1.0\nfile '" + dir + "Sound0001.snd'\n");
  ASSERT_EQ(::mkfifo((dir + "Bgm0003.bgm").c_str(), 0600), 0);
  AudioDecoder* wave = DecoderOpen((dir + "Sound0001.snd").c_str());
  EXPECT_NE(wave, nullptr);
  DecoderClose(wave);
  ::alarm(20);  // a blocking open of the FIFO ends the test program
  for (const char* name : {"Bgm0001.bgm", "Bgm0002.bgm", "Bgm0003.bgm"}) {
    AudioDecoder* d = DecoderOpen((dir + name).c_str());
    EXPECT_EQ(d, nullptr) << name;
    DecoderClose(d);
  }
  ::alarm(0);
}

}  // namespace

namespace {

// Run in a fresh copy of this test program (the synthesiser and the audio
// output are made once per process): no sound device, no soundfont.
TEST(AudioMessagesChild, OpenWithoutDeviceOrSoundFont) {
  const char* err = std::getenv("HARMODAN_AUDIO_CHILD");
  if (err == nullptr) GTEST_SKIP() << "run by AudioMessages.NoSoundDeviceOrSoundFont";
  if (std::freopen(err, "w", stderr) == nullptr) std::_Exit(3);
  AudioOutputSetOffline(false);
  SetSoundFontPath("/nonexistent/no-such.sf2");
  AudioOutputOpen();
  bool synth = SynthReady();
  AudioOutputClose();
  std::fflush(stderr);
  // Both are due once for the desktop user to see.
  int code = 0;
  if (!TakeUserNotice(kNoticeNoSoundDevice)) code |= 1;
  if (!TakeUserNotice(kNoticeNoSoundFont)) code |= 2;
  if (TakeUserNotice(kNoticeNoSoundFont)) code |= 4;
  if (!synth) code |= 8;
  std::_Exit(code);
}

// Without a sound device the audio libraries would explain themselves on
// standard error; only the program's own lines are left, and the user is told
// on screen as well.
TEST(AudioMessages, NoSoundDeviceOrSoundFont) {
  std::string dir = FreshFolder("audio-messages");
  std::string err = dir + "err.txt";
  std::string command =
      "env -u SDL_AUDIODRIVER AUDIODEV=/nonexistent PULSE_SERVER=unix:/nonexistent "
      "HARMODAN_AUDIO_CHILD='" +
      err + "' /proc/" + std::to_string(::getpid()) + "/exe --gtest_filter=AudioMessagesChild.* >/dev/null";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "bit 1: no device notice, 2: no soundfont notice, 4: shown twice, 8: no synth";
  std::string text = ReadText(err);
  EXPECT_NE(text.find("harmodan: no sound device"), std::string::npos) << text;
  EXPECT_NE(text.find("harmodan: no General MIDI soundfont"), std::string::npos) << text;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    EXPECT_EQ(line.rfind("harmodan: ", 0), 0u) << "a line not of the program's own: " << line;
    at = end == std::string::npos ? text.size() : end + 1;
  }
}

}  // namespace
