#pragma once
// Owning handles for FFmpeg's C objects. Each one frees its object the way
// FFmpeg wants it freed, so an early return or an exception leaks nothing.
// Header-only on purpose: the hand renderer and the tests that write or read
// videos use it as well as the media device.
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace qs::ffmpeg {

// A file opened for reading with avformat_open_input.
struct InputCloser {
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
};
// A file made with avformat_alloc_output_context2; closes its file if one was
// opened on it.
struct OutputCloser {
    void operator()(AVFormatContext* p) const
    {
        if (p->pb)
            avio_closep(&p->pb);
        avformat_free_context(p);
    }
};
struct CodecFreer {
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* p) const { av_frame_free(&p); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScalerFreer {
    void operator()(SwsContext* p) const { sws_freeContext(p); }
};

using InputPtr = std::unique_ptr<AVFormatContext, InputCloser>;
using OutputPtr = std::unique_ptr<AVFormatContext, OutputCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerFreer>;

} // namespace qs::ffmpeg
