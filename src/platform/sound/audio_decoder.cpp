// The FFmpeg decoder behind the "MPEGVideo" media device and the sound effects.
#include "platform/sound/audio_decoder.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/sound/audio_output.h"
#include "platform/sound/ffmpeg_library.h"

struct AudioDecoder {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int streamIndex = -1;
  // What the resampler was made for: a frame in another form makes it again.
  int inFormat = -1;
  int inRate = 0;
  int inChannels = 0;
  std::vector<float> pending;  // converted samples not yet read (interleaved stereo)
  size_t pendingRead = 0;      // samples of pending already read
  bool flushing = false;       // the demuxer is at its end; draining the codec
  bool finished = false;       // nothing more to decode
  bool atStart = true;         // no sample read since the open or a seek to 0
  int64_t skipFrames = 0;      // frames to drop after a seek, to land exactly on its time
  uint32_t lengthMs = 0;
};

namespace {

void Quiet(void*, int, const char*, va_list) {}

// (Re)makes the resampler from input of this form to interleaved stereo float
// at the output rate. False when FFmpeg refuses the form.
bool SetUpResampler(AudioDecoder* d, const AVChannelLayout& layout, int format, int rate) {
  const FFmpegLibrary& ff = *FFmpeg();
  ff.swr_free(&d->resampler);
  d->inFormat = -1;
  if (rate <= 0 || format < 0) return false;
  AVChannelLayout inLayout{};
  if (layout.order == AV_CHANNEL_ORDER_UNSPEC || layout.nb_channels <= 0) {
    ff.av_channel_layout_default(&inLayout, layout.nb_channels > 0 ? layout.nb_channels : 2);
  } else {
    ff.av_channel_layout_copy(&inLayout, &layout);
  }
  AVChannelLayout outLayout = AV_CHANNEL_LAYOUT_STEREO;
  int r = ff.swr_alloc_set_opts2(&d->resampler, &outLayout, AV_SAMPLE_FMT_FLT, static_cast<int>(kAudioRate), &inLayout,
                                 static_cast<AVSampleFormat>(format), rate, 0, nullptr);
  int channels = inLayout.nb_channels;
  ff.av_channel_layout_uninit(&inLayout);
  if (r < 0 || d->resampler == nullptr || ff.swr_init(d->resampler) < 0) {
    ff.swr_free(&d->resampler);
    return false;
  }
  d->inFormat = format;
  d->inRate = rate;
  d->inChannels = channels;
  return true;
}

// Converts the decoded frame into pending; false when conversion fails.
bool ConvertFrame(AudioDecoder* d) {
  const FFmpegLibrary& ff = *FFmpeg();
  if (d->frame->nb_samples <= 0) return true;
  // A stream may change its channels, sample format or rate from one frame
  // to the next (an MP3 of joined pieces, a damaged header): the resampler
  // reads as many planes as it was made for, so it is made again for the
  // frame's own form.
  int channels = d->frame->ch_layout.nb_channels;
  if (d->frame->format != d->inFormat || d->frame->sample_rate != d->inRate ||
      (channels > 0 && channels != d->inChannels)) {
    if (!SetUpResampler(d, d->frame->ch_layout, d->frame->format, d->frame->sample_rate)) return false;
  }
  int outMax = ff.swr_get_out_samples(d->resampler, d->frame->nb_samples);
  if (outMax <= 0) return true;
  size_t base = d->pending.size();
  d->pending.resize(base + static_cast<size_t>(outMax) * 2);
  uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(d->pending.data() + base)};
  int got = ff.swr_convert(d->resampler, outPlanes, outMax, const_cast<const uint8_t**>(d->frame->extended_data),
                           d->frame->nb_samples);
  if (got < 0) {
    d->pending.resize(base);
    return false;
  }
  d->pending.resize(base + static_cast<size_t>(got) * 2);
  return true;
}

// Decodes the next frame into pending. False at the end of the data or on an error.
bool DecodeMore(AudioDecoder* d) {
  const FFmpegLibrary& ff = *FFmpeg();
  while (!d->finished) {
    int r = ff.avcodec_receive_frame(d->codec, d->frame);
    if (r == 0) {
      bool ok = ConvertFrame(d);
      ff.av_frame_unref(d->frame);
      if (!ok) {
        d->finished = true;
        return false;
      }
      return true;
    }
    if (r == AVERROR_EOF) {
      d->finished = true;
      return false;
    }
    if (r != AVERROR(EAGAIN)) {
      d->finished = true;
      return false;
    }
    if (d->flushing) {
      d->finished = true;
      return false;
    }
    r = ff.av_read_frame(d->format, d->packet);
    if (r < 0) {
      d->flushing = true;
      ff.avcodec_send_packet(d->codec, nullptr);
      continue;
    }
    if (d->packet->stream_index == d->streamIndex) {
      int s = ff.avcodec_send_packet(d->codec, d->packet);
      // A damaged packet is dropped; the decoder goes on with the next one.
      (void)s;
    }
    ff.av_packet_unref(d->packet);
  }
  return false;
}

}  // namespace

AudioDecoder* DecoderOpen(const char* path) {
  if (path == nullptr || path[0] == '\0') return nullptr;
  // A regular file only, opened without blocking first (a FIFO would block FFmpeg's open).
  int fd = OpenFileForReading(path);
  if (fd < 0) return nullptr;
  ::close(fd);
  // FFmpeg is loaded for the first file there is to decode.
  const FFmpegLibrary* library = FFmpeg();
  if (library == nullptr) return nullptr;
  const FFmpegLibrary& ff = *library;
  static bool quiet = false;
  if (!quiet) {
    ff.av_log_set_callback(Quiet);
    quiet = true;
  }
  auto* d = new AudioDecoder;
  // Only the local file is read: no other protocol, whatever the path holds,
  // and only the formats the program plays (MP3, WMA in ASF, WAVE), so that a
  // file claiming to be a playlist or another container cannot make FFmpeg
  // open other files.
  std::string url = std::string("file:") + path;
  AVDictionary* options = nullptr;
  ff.av_dict_set(&options, "protocol_whitelist", "file", 0);
  ff.av_dict_set(&options, "format_whitelist", "mp3,asf,wav", 0);
  int r = ff.avformat_open_input(&d->format, url.c_str(), nullptr, &options);
  ff.av_dict_free(&options);
  if (r < 0) {
    d->format = nullptr;
    DecoderClose(d);
    return nullptr;
  }
  const AVCodec* codec = nullptr;
  if (ff.avformat_find_stream_info(d->format, nullptr) < 0 ||
      (d->streamIndex = ff.av_find_best_stream(d->format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0)) < 0 ||
      codec == nullptr) {
    DecoderClose(d);
    return nullptr;
  }
  AVStream* stream = d->format->streams[d->streamIndex];
  d->codec = ff.avcodec_alloc_context3(codec);
  if (d->codec == nullptr || ff.avcodec_parameters_to_context(d->codec, stream->codecpar) < 0 ||
      ff.avcodec_open2(d->codec, codec, nullptr) < 0 || d->codec->sample_rate <= 0) {
    DecoderClose(d);
    return nullptr;
  }
  if (!SetUpResampler(d, d->codec->ch_layout, d->codec->sample_fmt, d->codec->sample_rate)) {
    DecoderClose(d);
    return nullptr;
  }
  d->packet = ff.av_packet_alloc();
  d->frame = ff.av_frame_alloc();
  if (d->packet == nullptr || d->frame == nullptr) {
    DecoderClose(d);
    return nullptr;
  }
  if (d->format->duration != AV_NOPTS_VALUE && d->format->duration > 0) {
    d->lengthMs = static_cast<uint32_t>(d->format->duration / (AV_TIME_BASE / 1000));
  } else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
    d->lengthMs = static_cast<uint32_t>(ff.av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000}));
  }
  // A file none of whose audio decodes is no music.
  while (d->pending.empty()) {
    if (!DecodeMore(d)) {
      DecoderClose(d);
      return nullptr;
    }
  }
  return d;
}

void DecoderClose(AudioDecoder* d) {
  const FFmpegLibrary& ff = *FFmpeg();
  if (d == nullptr) return;
  ff.av_frame_free(&d->frame);
  ff.av_packet_free(&d->packet);
  ff.swr_free(&d->resampler);
  ff.avcodec_free_context(&d->codec);
  if (d->format != nullptr) ff.avformat_close_input(&d->format);
  delete d;
}

uint32_t DecoderLengthMs(const AudioDecoder* d) { return d != nullptr ? d->lengthMs : 0; }

uint32_t DecoderRead(AudioDecoder* d, float* out, uint32_t frames) {
  if (d == nullptr) return 0;
  uint32_t done = 0;
  while (done < frames) {
    size_t available = (d->pending.size() - d->pendingRead) / 2;
    if (available == 0) {
      d->pending.clear();
      d->pendingRead = 0;
      if (!DecodeMore(d)) break;
      continue;
    }
    if (d->skipFrames > 0) {
      size_t drop = available < static_cast<size_t>(d->skipFrames) ? available : static_cast<size_t>(d->skipFrames);
      d->pendingRead += drop * 2;
      d->skipFrames -= static_cast<int64_t>(drop);
      continue;
    }
    size_t n = available < frames - done ? available : frames - done;
    std::memcpy(out + static_cast<size_t>(done) * 2, d->pending.data() + d->pendingRead, n * 2 * sizeof(float));
    d->pendingRead += n * 2;
    done += static_cast<uint32_t>(n);
  }
  if (done > 0) d->atStart = false;
  return done;
}

bool DecoderSeekMs(AudioDecoder* d, uint32_t ms) {
  const FFmpegLibrary& ff = *FFmpeg();
  if (d == nullptr) return false;
  if (ms == 0 && d->atStart) return true;  // still at the beginning
  AVStream* stream = d->format->streams[d->streamIndex];
  int64_t target = ff.av_rescale_q(static_cast<int64_t>(ms), AVRational{1, 1000}, stream->time_base);
  int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
  if (ff.av_seek_frame(d->format, d->streamIndex, start + target, AVSEEK_FLAG_BACKWARD) < 0 &&
      ff.av_seek_frame(d->format, d->streamIndex, start, AVSEEK_FLAG_BACKWARD) < 0) {
    return false;
  }
  ff.avcodec_flush_buffers(d->codec);
  if (d->resampler != nullptr) {
    ff.swr_close(d->resampler);
    ff.swr_init(d->resampler);
  }
  d->pending.clear();
  d->pendingRead = 0;
  d->flushing = false;
  d->finished = false;
  d->skipFrames = 0;
  // Decode up to the first frame to learn where the seek landed, then drop
  // the samples before the time asked for.
  for (;;) {
    int r = ff.avcodec_receive_frame(d->codec, d->frame);
    if (r == 0) {
      int64_t pts = d->frame->best_effort_timestamp;
      int64_t landedMs =
          pts != AV_NOPTS_VALUE ? ff.av_rescale_q(pts - start, stream->time_base, AVRational{1, 1000}) : ms;
      bool ok = ConvertFrame(d);
      ff.av_frame_unref(d->frame);
      if (!ok) {
        d->finished = true;
        return false;
      }
      if (landedMs < ms) d->skipFrames = (static_cast<int64_t>(ms) - landedMs) * kAudioRate / 1000;
      break;
    }
    if (r != AVERROR(EAGAIN) || d->flushing) {
      d->finished = true;
      break;
    }
    if (ff.av_read_frame(d->format, d->packet) < 0) {
      d->flushing = true;
      ff.avcodec_send_packet(d->codec, nullptr);
      continue;
    }
    if (d->packet->stream_index == d->streamIndex) ff.avcodec_send_packet(d->codec, d->packet);
    ff.av_packet_unref(d->packet);
  }
  d->atStart = ms == 0;
  return true;
}
