/*
 * Opens a video through FFmpeg and turns a frame number into a picture. Opening builds the demuxer
 * and decoder and settles the frame rate, first timestamp and count on which the later number
 * conversions rest. A request for a frame then either reads on or seeks, pulls frames from the
 * decoder until the wanted number is reached, and leaves the result in the one shared AVFrame,
 * which picture() scales. The decoder's position and the current number must stay in step, so a
 * seek resets both.
 */
#include "platform/media/FrameSource.h"
#include "platform/media/FfmpegHandles.h"
#include <QFile>
#include <QFileInfo>

namespace qs {
namespace {

// Without an index, decoding on is taken to beat a seek for this many frames.
constexpr std::int64_t kBlindDecodeAhead = 12;

// FFmpeg's own words for an error code that one of its calls returned.
QByteArray librariesSay(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QByteArray(text);
}

} // namespace

struct FrameSource::Impl {
    ffmpeg::InputPtr format;
    ffmpeg::CodecPtr codec;
    ffmpeg::FramePtr frame;
    ffmpeg::PacketPtr packet;
    ffmpeg::ScalerPtr scaler;
    // Points into format, which owns it, so it is not freed here and must not outlive format.
    AVStream* stream = nullptr;
    AVRational frameRate{30, 1};
    std::int64_t firstTimestamp = 0;
    std::int64_t count = -1;
    // Number of the picture held in frame. At -1 there is none: picture() returns a null image and
    // the next frame asked for is reached by a seek.
    std::int64_t current = -1;
    bool inputEnded = false;
    QByteArray decodeFailure;  // FFmpeg's words for the last failed decoding

    // At 30 frames per second and a time base of 1/1000, frame 1 lies 33.3 ticks after the first
    // timestamp and is rounded to 33.
    std::int64_t timestampOf(std::int64_t n) const
    {
        return firstTimestamp + av_rescale_q(n, av_inv_q(frameRate), stream->time_base);
    }
    // Rounds to the nearest frame, since ticks are often coarser than frame times: 33 ticks of
    // 1/1000 s at 30 frames per second are 0.99 frames and must give 1, not 0.
    std::int64_t frameOf(std::int64_t timestamp) const
    {
        return av_rescale_q_rnd(timestamp - firstTimestamp, stream->time_base, av_inv_q(frameRate),
                                AVRounding(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
    }

    // The next frame out of the decoder: its number, -1 at the end or on an error.
    std::int64_t decodeNext()
    {
        for (;;) {
            int r = avcodec_receive_frame(codec.get(), frame.get());
            if (r == 0) {
                // H.264 in AVI carries no pts; without B-frames the decoder's
                // best guess is the packet's dts, which counts frames.
                std::int64_t ts = frame->best_effort_timestamp;
                if (ts == AV_NOPTS_VALUE)
                    ts = frame->pkt_dts;
                return ts == AV_NOPTS_VALUE ? current + 1 : frameOf(ts);
            }
            // EAGAIN only asks for more input and is normal until the file has ended. Other codes
            // stop the loop, including the end of stream after draining, so decodeFailure is
            // filled at a plain end of the video too.
            if (r != AVERROR(EAGAIN) || inputEnded) {
                decodeFailure = librariesSay(r);
                return -1;
            }
            r = av_read_frame(format.get(), packet.get());
            if (r < 0) {
                inputEnded = true;
                avcodec_send_packet(codec.get(), nullptr);  // drain what the decoder holds
                continue;
            }
            if (packet->stream_index == stream->index)
                avcodec_send_packet(codec.get(), packet.get());  // a damaged packet is skipped
            // av_read_frame hands over a reference, which must be dropped before the packet is
            // reused, also for packets of other streams.
            av_packet_unref(packet.get());
        }
    }

    // The key frame at or before n by the demuxer's index, -1 when unknown.
    std::int64_t keyFrameAtOrBefore(std::int64_t n) const
    {
        const int entry = av_index_search_timestamp(stream, timestampOf(n), AVSEEK_FLAG_BACKWARD);
        if (entry < 0)
            return -1;
        const AVIndexEntry* e = avformat_index_get_entry(stream, entry);
        return e ? frameOf(e->timestamp) : -1;
    }

    bool seekToKeyFrameBefore(std::int64_t n)
    {
        if (const int r = av_seek_frame(format.get(), stream->index, timestampOf(n), AVSEEK_FLAG_BACKWARD); r < 0) {
            decodeFailure = librariesSay(r);
            return false;
        }
        // Frames and references from the old position would otherwise mix with the new one, and a
        // decoder that was drained at the end of the file would take no more packets.
        avcodec_flush_buffers(codec.get());
        inputEnded = false;
        current = -1;
        return true;
    }
};

FrameSource::FrameSource() : d(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
FrameSource::~FrameSource() = default;

std::unique_ptr<FrameSource> FrameSource::open(const QString& path, MediaFailure& failure)
{
    failure = {};
    const auto fail = [&failure](MediaError error, int code = 0) {
        failure.error = error;
        if (code < 0)
            failure.librariesSay = librariesSay(code);
        return nullptr;
    };
    if (!QFileInfo(path).isFile())
        return fail(MediaError::FileNotFound);
    std::unique_ptr<FrameSource> source(new FrameSource);
    Impl& d = *source->d;

    AVFormatContext* format = nullptr;
    if (const int r = avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr); r < 0)
        return fail(MediaError::FileUnreadable, r);
    // Taken over only after success, because avformat_open_input frees the context itself when it
    // fails.
    d.format.reset(format);
    if (const int r = avformat_find_stream_info(format, nullptr); r < 0)
        return fail(MediaError::FileUnreadable, r);

    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder)
        return fail(MediaError::NoDecodableVideo, index < 0 ? index : AVERROR_DECODER_NOT_FOUND);
    d.stream = format->streams[index];
    d.codec.reset(avcodec_alloc_context3(decoder));
    d.frame.reset(av_frame_alloc());
    d.packet.reset(av_packet_alloc());
    if (!d.codec || !d.frame || !d.packet)
        return fail(MediaError::NoDecodableVideo, AVERROR(ENOMEM));
    if (const int r = avcodec_parameters_to_context(d.codec.get(), d.stream->codecpar); r < 0)
        return fail(MediaError::NoDecodableVideo, r);
    // Frame threading would add several frames of latency to every seek.
    d.codec->thread_count = 1;
    if (const int r = avcodec_open2(d.codec.get(), decoder, nullptr); r < 0)
        return fail(MediaError::NoDecodableVideo, r);

    const AVRational rate = av_guess_frame_rate(format, d.stream, nullptr);
    if (rate.num > 0 && rate.den > 0)
        d.frameRate = rate;
    if (d.stream->start_time != AV_NOPTS_VALUE)
        d.firstTimestamp = d.stream->start_time;
    // The container's own count comes first. Otherwise the duration gives it: 10000 ticks of
    // 1/1000 s at 30 frames per second make 300. With neither, count stays -1 and decodeFrame
    // checks no upper bound.
    if (d.stream->nb_frames > 0)
        d.count = d.stream->nb_frames;
    else if (d.stream->duration != AV_NOPTS_VALUE)
        d.count = av_rescale_q(d.stream->duration, d.stream->time_base, av_inv_q(d.frameRate));
    return source;
}

std::int64_t FrameSource::frameCount() const
{
    return d->count;
}

QSize FrameSource::frameSize() const
{
    return QSize(d->codec->width, d->codec->height);
}

bool FrameSource::decodeFrame(std::int64_t n)
{
    d->decodeFailure.clear();
    if (n < 0 || (d->count >= 0 && n >= d->count))
        return false;
    if (n == d->current)
        return true;

    bool decodeOn = d->current >= 0 && n > d->current;
    if (decodeOn) {
        const std::int64_t key = d->keyFrameAtOrBefore(n);
        // With current at 100 and n at 105, a key frame at 90 means decoding on, while one at 103
        // makes a seek shorter. If the index knows no key frame, 112 is still reached by decoding
        // on and 113 by a seek.
        decodeOn = key >= 0 ? key <= d->current : n - d->current <= kBlindDecodeAhead;
    }
    if (!decodeOn && !d->seekToKeyFrameBefore(n))
        return false;

    for (;;) {
        const std::int64_t got = d->decodeNext();
        if (got < 0) {
            d->current = -1;
            return false;
        }
        d->current = got;
        // Frames before n must be decoded because later ones may refer to them. If the timestamps
        // skip n, the first frame past it ends the search and current takes that frame's number.
        if (got >= n)
            return true;
    }
}

const QByteArray& FrameSource::decodeFailure() const
{
    return d->decodeFailure;
}

QImage FrameSource::picture(QSize size)
{
    if (d->current < 0 || size.isEmpty())
        return {};
    const AVFrame& f = *d->frame;
    // sws_getCachedContext keeps the old context when the sizes and format match and frees it
    // otherwise. Ownership is therefore released first, or reset would free it a second time.
    d->scaler.reset(sws_getCachedContext(d->scaler.release(), f.width, f.height, AVPixelFormat(f.format),
                                         size.width(), size.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr,
                                         nullptr, nullptr));
    if (!d->scaler)
        return {};
    QImage image(size, QImage::Format_RGB32);
    std::uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    // QImage may pad its rows, so the scaler gets the real row length rather than width times
    // four.
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(d->scaler.get(), f.data, f.linesize, 0, f.height, planes, strides);
    return image;
}

} // namespace qs
