// The FFmpeg functions the decoder calls, taken from the system's libraries
// when the first file is decoded: a program that plays only MIDI music never
// loads FFmpeg (some 80 libraries and 17 MB of memory with their codecs).
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
}

// X(library, function) for every function used.
#define HARMODAN_FFMPEG_FUNCTIONS(X)        \
  X(avutil, av_channel_layout_copy)         \
  X(avutil, av_channel_layout_default)      \
  X(avutil, av_channel_layout_uninit)       \
  X(avutil, av_dict_free)                   \
  X(avutil, av_dict_set)                    \
  X(avutil, av_frame_alloc)                 \
  X(avutil, av_frame_free)                  \
  X(avutil, av_frame_unref)                 \
  X(avutil, av_log_set_callback)            \
  X(avutil, av_rescale_q)                   \
  X(avcodec, av_packet_alloc)               \
  X(avcodec, av_packet_free)                \
  X(avcodec, av_packet_unref)               \
  X(avcodec, avcodec_alloc_context3)        \
  X(avcodec, avcodec_flush_buffers)         \
  X(avcodec, avcodec_free_context)          \
  X(avcodec, avcodec_open2)                 \
  X(avcodec, avcodec_parameters_to_context) \
  X(avcodec, avcodec_receive_frame)         \
  X(avcodec, avcodec_send_packet)           \
  X(avformat, av_find_best_stream)          \
  X(avformat, av_read_frame)                \
  X(avformat, av_seek_frame)                \
  X(avformat, avformat_close_input)         \
  X(avformat, avformat_find_stream_info)    \
  X(avformat, avformat_open_input)          \
  X(swresample, swr_alloc_set_opts2)        \
  X(swresample, swr_close)                  \
  X(swresample, swr_convert)                \
  X(swresample, swr_free)                   \
  X(swresample, swr_get_out_samples)        \
  X(swresample, swr_init)

struct FFmpegLibrary {
#define HARMODAN_FFMPEG_POINTER(library, name) decltype(&::name) name;
  HARMODAN_FFMPEG_FUNCTIONS(HARMODAN_FFMPEG_POINTER)
#undef HARMODAN_FFMPEG_POINTER
};

// The libraries of the major versions the program was built with, opened on
// the first call from any thread; nullptr (and one line on standard error)
// when one of them or of its functions is missing.
const FFmpegLibrary* FFmpeg();
