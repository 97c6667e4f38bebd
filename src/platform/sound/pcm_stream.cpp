// The ring between a file's decoding worker and the audio thread.
#include "platform/sound/pcm_stream.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sound/audio_output.h"

namespace {
// How long closing a stream waits for its worker, which may be stuck in a
// read of a file on a hung mount; after that the worker is left to finish alone.
constexpr auto kWorkerWait = std::chrono::seconds(2);
constexpr uint32_t kRingFrames = kAudioRate / 2;
constexpr uint32_t kChunkFrames = 2048;
}  // namespace

struct PcmStream {
  AudioDecoder* decoder = nullptr;
  std::mutex mutex;
  std::condition_variable wake;
  std::vector<float> ring;  // kRingFrames stereo frames
  uint32_t readFrame = 0, count = 0;
  bool eof = false;
  bool quit = false;
  bool seekPending = false;
  uint32_t seekMs = 0;
  uint32_t generation = 0;
  bool playing = false;
  uint64_t played = 0;
  uint64_t limit = 0;  // frames of the range
  uint32_t fromMs = 0;
  bool finished = false;   // the worker left its loop
  bool abandoned = false;  // the worker frees the stream when it finishes
  std::condition_variable finishedCv;
  std::thread worker;
};

namespace {

void Worker(PcmStream* s) {
  std::vector<float> block(static_cast<size_t>(kChunkFrames) * 2);
  std::unique_lock<std::mutex> lock(s->mutex);
  for (;;) {
    s->wake.wait(lock,
                 [s] { return s->quit || s->seekPending || (!s->eof && kRingFrames - s->count >= kChunkFrames); });
    if (s->quit) break;
    if (s->seekPending) {
      s->seekPending = false;
      uint32_t ms = s->seekMs;
      uint32_t generation = s->generation;
      lock.unlock();
      bool ok = DecoderSeekMs(s->decoder, ms);
      lock.lock();
      if (!ok && generation == s->generation && !s->seekPending) s->eof = true;
      continue;
    }
    uint32_t generation = s->generation;
    lock.unlock();
    uint32_t n = DecoderRead(s->decoder, block.data(), kChunkFrames);
    lock.lock();
    if (generation != s->generation || s->seekPending) continue;  // a seek came meanwhile
    uint32_t write = (s->readFrame + s->count) % kRingFrames;
    for (uint32_t i = 0; i < n; ++i) {
      s->ring[static_cast<size_t>(write) * 2] = block[static_cast<size_t>(i) * 2];
      s->ring[static_cast<size_t>(write) * 2 + 1] = block[static_cast<size_t>(i) * 2 + 1];
      write = (write + 1) % kRingFrames;
    }
    s->count += n;
    if (n < kChunkFrames) s->eof = true;
  }
  s->finished = true;
  s->finishedCv.notify_all();  // under the lock: the closer cannot free s before this returns
  bool freeAlone = s->abandoned;
  lock.unlock();
  if (freeAlone) {
    DecoderClose(s->decoder);
    delete s;
  }
}

}  // namespace

PcmStream* PcmStreamCreate(AudioDecoder* decoder) {
  if (decoder == nullptr) return nullptr;
  auto* s = new PcmStream;
  s->decoder = decoder;
  s->ring.assign(static_cast<size_t>(kRingFrames) * 2, 0.0f);
  s->worker = std::thread(Worker, s);
  return s;
}

void PcmStreamDestroy(PcmStream* s) {
  if (s == nullptr) return;
  {
    std::lock_guard<std::mutex> lock(s->mutex);
    s->quit = true;
  }
  s->wake.notify_all();
  {
    std::unique_lock<std::mutex> lock(s->mutex);
    if (!s->finishedCv.wait_for(lock, kWorkerWait, [s] { return s->finished; })) {
      s->abandoned = true;
      s->worker.detach();
      return;
    }
  }
  s->worker.join();
  DecoderClose(s->decoder);
  delete s;
}

void PcmStreamPlay(PcmStream* s, uint32_t fromMs, uint32_t toMs, bool toEnd) {
  if (s == nullptr) return;
  {
    std::lock_guard<std::mutex> lock(s->mutex);
    s->seekPending = true;
    s->seekMs = fromMs;
    ++s->generation;
    s->readFrame = 0;
    s->count = 0;
    s->eof = false;
    s->playing = true;
    s->played = 0;
    s->fromMs = fromMs;
    if (toEnd) {
      s->limit = UINT64_MAX;
    } else {
      s->limit = toMs > fromMs ? static_cast<uint64_t>(toMs - fromMs) * kAudioRate / 1000 : 0;
    }
  }
  s->wake.notify_all();
}

void PcmStreamPause(PcmStream* s) {
  if (s == nullptr) return;
  std::lock_guard<std::mutex> lock(s->mutex);
  s->playing = false;
}

bool PcmStreamStopped(PcmStream* s) {
  if (s == nullptr) return true;
  std::lock_guard<std::mutex> lock(s->mutex);
  return !s->playing;
}

uint32_t PcmStreamPositionMs(PcmStream* s) {
  if (s == nullptr) return 0;
  std::lock_guard<std::mutex> lock(s->mutex);
  return s->fromMs + static_cast<uint32_t>(s->played * 1000 / kAudioRate);
}

void PcmStreamMix(PcmStream* s, float* mix, uint32_t frames) {
  if (s == nullptr) return;
  bool freed = false;
  {
    std::lock_guard<std::mutex> lock(s->mutex);
    if (!s->playing) return;
    uint64_t left = s->limit - s->played;
    uint32_t n = s->count < frames ? s->count : frames;
    if (n > left) n = static_cast<uint32_t>(left);
    for (uint32_t i = 0; i < n; ++i) {
      mix[static_cast<size_t>(i) * 2] += s->ring[static_cast<size_t>(s->readFrame) * 2];
      mix[static_cast<size_t>(i) * 2 + 1] += s->ring[static_cast<size_t>(s->readFrame) * 2 + 1];
      s->readFrame = (s->readFrame + 1) % kRingFrames;
    }
    s->count -= n;
    s->played += n;
    freed = n > 0;
    if (s->played >= s->limit || (s->eof && s->count == 0 && !s->seekPending)) s->playing = false;
  }
  if (freed) s->wake.notify_all();
}
