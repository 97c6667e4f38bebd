// The MIDI stream device played through the synthesiser: the queued buffers
// are timed by the audio output's sample clock, at the stream's time division
// and tempo, and each finished buffer is reported on the device's own thread.
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/midi_stream.h"
#include "platform/sound/audio_output.h"
#include "platform/sound/audio_sources.h"
#include "platform/sound/sound_services.h"
#include "platform/sound/synth.h"

namespace {

constexpr uint32_t kQueueSize = 16;

uint32_t Read32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

class SynthStreamDevice : public MidiStreamDevice {
 public:
  bool Open(MidiStreamHandle* stream, MidiStreamCallback callback) override;
  bool Close(MidiStreamHandle stream) override;
  bool PrepareHeader(MidiStreamHandle stream, MidiHeader* header) override;
  bool UnprepareHeader(MidiStreamHandle stream, MidiHeader* header) override;
  bool SetTimeDivision(MidiStreamHandle stream, uint32_t division) override;
  bool SetTempo(MidiStreamHandle stream, uint32_t microsecondsPerQuarter) override;
  bool Out(MidiStreamHandle stream, MidiHeader* header) override;
  bool Restart(MidiStreamHandle stream) override;
  bool Stop(MidiStreamHandle stream) override;

  // Audio thread, AudioMutex held.
  bool Active() const { return open_ && !paused_; }
  void Advance(uint32_t frames);

 private:
  bool Valid(MidiStreamHandle stream) const { return open_ && stream == handle_; }
  double FramesPerTick() const;
  void Complete(MidiHeader* header);  // AudioMutex held
  void Dispatch(const uint8_t* event, uint32_t room);
  void CallbackThread();

  // Guarded by AudioMutex().
  bool open_ = false;
  bool paused_ = true;
  MidiStreamHandle handle_ = 0;
  MidiStreamHandle lastHandle_ = 0;
  uint32_t division_ = 96;
  uint32_t tempo_ = 500000;
  MidiHeader* queue_[kQueueSize] = {};
  uint32_t queueHead_ = 0, queueCount_ = 0;
  uint32_t offset_ = 0;   // read position in the front buffer
  bool waiting_ = false;  // the front event's delta has been turned into wait_
  double wait_ = 0;       // frames still to pass before the front event

  // The finished buffers waiting for their callback; guarded by notifyMutex_.
  std::mutex notifyMutex_;
  std::condition_variable notifyCv_, drainedCv_;
  MidiHeader* done_[kQueueSize] = {};
  uint32_t doneHead_ = 0, doneCount_ = 0;
  bool delivering_ = false;
  bool quit_ = false;
  MidiStreamCallback callback_ = nullptr;
  std::thread thread_;
};

bool SynthStreamDevice::Open(MidiStreamHandle* stream, MidiStreamCallback callback) {
  AudioOutputOpen();
  SynthReady();
  // One stream at a time: a stream its owner forgot (start-up clears the
  // player's streamOpen flag) is closed rather than blocking the output for good.
  MidiStreamHandle stale = 0;
  {
    std::lock_guard<std::mutex> lock(AudioMutex());
    if (open_) stale = handle_;
  }
  if (stale != 0) Close(stale);
  std::lock_guard<std::mutex> lock(AudioMutex());
  if (open_) return false;
  open_ = true;
  paused_ = true;
  handle_ = ++lastHandle_ == 0 ? ++lastHandle_ : lastHandle_;
  division_ = 96;
  tempo_ = 500000;
  queueHead_ = queueCount_ = 0;
  offset_ = 0;
  waiting_ = false;
  {
    std::lock_guard<std::mutex> n(notifyMutex_);
    doneHead_ = doneCount_ = 0;
    delivering_ = false;
    quit_ = false;
    callback_ = callback;
  }
  thread_ = std::thread(&SynthStreamDevice::CallbackThread, this);
  *stream = handle_;
  return true;
}

bool SynthStreamDevice::Close(MidiStreamHandle stream) {
  {
    std::lock_guard<std::mutex> lock(AudioMutex());
    if (!Valid(stream)) return false;
    for (uint32_t i = 0; i < queueCount_; ++i) queue_[(queueHead_ + i) % kQueueSize]->flags &= ~kMidiHeaderInQueue;
    queueCount_ = 0;
    open_ = false;
    paused_ = true;
    SynthSoundOff();
  }
  {
    std::lock_guard<std::mutex> n(notifyMutex_);
    quit_ = true;
    doneCount_ = 0;
  }
  notifyCv_.notify_all();
  if (thread_.joinable()) {
    if (thread_.get_id() == std::this_thread::get_id()) {
      thread_.detach();  // closed from its own callback: the thread ends after it returns
    } else {
      thread_.join();
    }
  }
  return true;
}

bool SynthStreamDevice::PrepareHeader(MidiStreamHandle stream, MidiHeader* header) {
  std::lock_guard<std::mutex> lock(AudioMutex());
  if (!Valid(stream) || header == nullptr || header->data == nullptr) return false;
  header->flags |= kMidiHeaderPrepared;
  return true;
}

bool SynthStreamDevice::UnprepareHeader(MidiStreamHandle stream, MidiHeader* header) {
  std::lock_guard<std::mutex> lock(AudioMutex());
  if (!Valid(stream) || header == nullptr || (header->flags & kMidiHeaderInQueue) != 0) return false;
  header->flags &= ~kMidiHeaderPrepared;
  return true;
}

bool SynthStreamDevice::SetTimeDivision(MidiStreamHandle stream, uint32_t division) {
  std::lock_guard<std::mutex> lock(AudioMutex());
  if (!Valid(stream)) return false;
  division_ = division;
  return true;
}

bool SynthStreamDevice::SetTempo(MidiStreamHandle stream, uint32_t microsecondsPerQuarter) {
  std::lock_guard<std::mutex> lock(AudioMutex());
  if (!Valid(stream)) return false;
  tempo_ = microsecondsPerQuarter;
  return true;
}

bool SynthStreamDevice::Out(MidiStreamHandle stream, MidiHeader* header) {
  std::lock_guard<std::mutex> lock(AudioMutex());
  if (!Valid(stream) || header == nullptr || (header->flags & kMidiHeaderPrepared) == 0) return false;
  if ((header->flags & kMidiHeaderInQueue) != 0 || queueCount_ == kQueueSize) return false;
  if (header->bytesRecorded > header->bufferLength) return false;
  header->flags = (header->flags & ~kMidiHeaderDone) | kMidiHeaderInQueue;
  queue_[(queueHead_ + queueCount_) % kQueueSize] = header;
  ++queueCount_;
  return true;
}

bool SynthStreamDevice::Restart(MidiStreamHandle stream) {
  std::lock_guard<std::mutex> lock(AudioMutex());
  if (!Valid(stream)) return false;
  paused_ = false;
  return true;
}

bool SynthStreamDevice::Stop(MidiStreamHandle stream) {
  {
    std::lock_guard<std::mutex> lock(AudioMutex());
    if (!Valid(stream)) return false;
    while (queueCount_ > 0) {
      Complete(queue_[queueHead_]);
      queueHead_ = (queueHead_ + 1) % kQueueSize;
      --queueCount_;
    }
    offset_ = 0;
    waiting_ = false;
    paused_ = true;
    SynthSoundOff();
  }
  // The returned buffers' callbacks run before Stop returns.
  if (thread_.get_id() != std::this_thread::get_id()) {
    std::unique_lock<std::mutex> n(notifyMutex_);
    drainedCv_.wait(n, [this] { return (doneCount_ == 0 && !delivering_) || quit_; });
  }
  return true;
}

double SynthStreamDevice::FramesPerTick() const {
  if ((division_ & 0x8000) != 0) {
    // SMPTE division: frames per second (negative, in the high byte) times ticks per frame.
    int fps = -static_cast<int8_t>(static_cast<uint8_t>(division_ >> 8));
    int ticksPerFrame = static_cast<int>(division_ & 0xFF);
    if (fps <= 0 || ticksPerFrame <= 0) return kAudioRate / 1000.0;
    return static_cast<double>(kAudioRate) / (fps * ticksPerFrame);
  }
  uint32_t ticksPerQuarter = division_ & 0x7FFF;
  if (ticksPerQuarter == 0) ticksPerQuarter = 1;
  return static_cast<double>(kAudioRate) * tempo_ / 1e6 / ticksPerQuarter;
}

void SynthStreamDevice::Complete(MidiHeader* header) {
  header->flags = (header->flags & ~kMidiHeaderInQueue) | kMidiHeaderDone;
  {
    std::lock_guard<std::mutex> n(notifyMutex_);
    if (doneCount_ < kQueueSize) {
      done_[(doneHead_ + doneCount_) % kQueueSize] = header;
      ++doneCount_;
    }
  }
  notifyCv_.notify_one();
}

void SynthStreamDevice::Dispatch(const uint8_t* event, uint32_t room) {
  uint32_t word = Read32(event + 8);
  if ((word & kMidiEventLong) != 0) {
    uint32_t length = word & 0x00FFFFFF;
    if (length > room) length = room;
    SynthLongMessage(event + kMidiStreamEventSize, length);
    return;
  }
  switch (word >> 24) {
    case 0x00:
      SynthShortMessage(word & 0x00FFFFFF);
      break;
    case 0x01:
      tempo_ = word & 0x00FFFFFF;
      break;
    default:
      break;  // no-operation and other event types
  }
}

void SynthStreamDevice::Advance(uint32_t frames) {
  double budget = frames;
  while (queueCount_ > 0) {
    MidiHeader* h = queue_[queueHead_];
    if (offset_ + kMidiStreamEventSize > h->bytesRecorded) {
      Complete(h);
      queueHead_ = (queueHead_ + 1) % kQueueSize;
      --queueCount_;
      offset_ = 0;
      waiting_ = false;
      continue;
    }
    const uint8_t* event = h->data + offset_;
    if (!waiting_) {
      wait_ = Read32(event) * FramesPerTick();
      waiting_ = true;
    }
    if (wait_ > budget) {
      wait_ -= budget;
      return;
    }
    budget -= wait_;
    waiting_ = false;
    uint32_t room = h->bytesRecorded - offset_ - kMidiStreamEventSize;
    uint32_t word = Read32(event + 8);
    uint32_t size = kMidiStreamEventSize;
    if ((word & kMidiEventLong) != 0) {
      uint32_t padded = ((word & 0x00FFFFFF) + 3) & ~3u;
      size += padded < room ? padded : room;
    }
    Dispatch(event, room);
    offset_ += size;
  }
}

void SynthStreamDevice::CallbackThread() {
  std::unique_lock<std::mutex> n(notifyMutex_);
  for (;;) {
    notifyCv_.wait(n, [this] { return quit_ || doneCount_ > 0; });
    if (quit_) break;
    MidiHeader* header = done_[doneHead_];
    doneHead_ = (doneHead_ + 1) % kQueueSize;
    --doneCount_;
    delivering_ = true;
    MidiStreamCallback callback = callback_;
    // handle_ is set before this thread starts and does not change while it runs.
    MidiStreamHandle handle = handle_;
    n.unlock();
    if (callback != nullptr) callback(handle, kMidiMessageDone, header);
    n.lock();
    delivering_ = false;
    drainedCv_.notify_all();
  }
  delivering_ = false;
  drainedCv_.notify_all();
}

SynthStreamDevice& SynthDevice() {
  // Never destroyed: its thread may outlive the static destructors at exit.
  static SynthStreamDevice* device = new SynthStreamDevice;
  return *device;
}

}  // namespace

MidiStreamDevice& SynthMidiDevice() { return SynthDevice(); }

bool MidiStreamDeviceActive() { return SynthDevice().Active(); }
void MidiStreamDeviceAdvance(uint32_t frames) { SynthDevice().Advance(frames); }
