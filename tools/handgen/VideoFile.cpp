/*
 * Compresses RGB pictures into H.264 packets kept in memory, then writes those packets, once or
 * several times over, into an AVI file. A picture passes through toYuv420 into encode, which
 * copies it into one reused frame, numbers it and collects whatever packets are ready; finish
 * flushes the rest and hands the list over. writeAvi needs only the packets and matching settings,
 * so a repeated clip is compressed once. Failed library calls surface as std::runtime_error
 * through check.
 */
#include "VideoFile.h"
#include "platform/media/FfmpegHandles.h"
#include <algorithm>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

namespace handgen {
namespace {

std::string errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

void check(int code, const char* what)
{
    // FFmpeg reports errors as negative codes; zero and positive results count as success, as with
    // avformat_write_header, which can return 1.
    if (code < 0)
        throw std::runtime_error(std::string(what) + ": " + errorText(code));
}

} // namespace

struct H264Encoder::State {
    EncoderSettings settings;
    qs::ffmpeg::CodecPtr codec;
    qs::ffmpeg::FramePtr frame;
    qs::ffmpeg::PacketPtr packet;
    std::vector<EncodedPacket> packets;
    int64_t next = 0;

    // Moves every packet that is ready into the list. libx264 looks ahead before it decides, so
    // one frame sent may yield no packet and a later one several. EAGAIN means it wants more input
    // and EOF that the flush is complete; both end the loop normally.
    void drain()
    {
        for (;;) {
            const int r = avcodec_receive_packet(codec.get(), packet.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return;
            check(r, "encoding");
            EncodedPacket p;
            // The bytes are copied out because the unref below gives up the packet's buffer before
            // the next round.
            p.data.assign(packet->data, packet->data + packet->size);
            p.pts = packet->pts;
            p.dts = packet->dts;
            p.key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
            packets.push_back(std::move(p));
            av_packet_unref(packet.get());
        }
    }
};

H264Encoder::H264Encoder(const EncoderSettings& settings) : state_(std::make_unique<State>())
{
    State& s = *state_;
    s.settings = settings;
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* x264 = avcodec_find_encoder_by_name("libx264");
    if (!x264)
        throw std::runtime_error("FFmpeg has no libx264 encoder");
    s.codec.reset(avcodec_alloc_context3(x264));
    s.frame.reset(av_frame_alloc());
    s.packet.reset(av_packet_alloc());
    if (!s.codec || !s.frame || !s.packet)
        throw std::runtime_error("out of memory for the encoder");
    AVCodecContext* c = s.codec.get();
    c->width = settings.width;
    c->height = settings.height;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so timestamps are plain frame numbers: at 30 frames per second, frame
    // 45 plays at 1.5 s.
    c->time_base = {1, settings.framesPerSecond};
    c->framerate = {settings.framesPerSecond, 1};
    // These tags must agree with the arithmetic in toYuv420, or players would show shifted
    // colours.
    c->color_range = AVCOL_RANGE_MPEG;
    c->colorspace = AVCOL_SPC_SMPTE170M;
    c->color_primaries = AVCOL_PRI_SMPTE170M;
    c->color_trc = AVCOL_TRC_SMPTE170M;
    c->max_b_frames = 0;
    // A key frame comes at the latest after 300 frames, 10 s at 30 per second. With scene cut
    // detection off below, the others fall where encode is asked for them.
    c->gop_size = 300;
    c->thread_count = settings.threads;
    // An option the encoder did not take would silently change the stream.
    check(av_opt_set(c->priv_data, "preset", settings.preset.c_str(), 0), "setting the preset");
    check(av_opt_set(c->priv_data, "crf", std::to_string(settings.crf).c_str(), 0), "setting the quality");
    check(av_opt_set(c->priv_data, "forced-idr", "1", 0), "asking for IDR key frames");
    check(av_opt_set(c->priv_data, "x264-params", "scenecut=0:bframes=0", 0), "setting the x264 parameters");
    check(avcodec_open2(c, x264, nullptr), "opening libx264");

    // Format and size have to be set first, since av_frame_get_buffer works out the planes from
    // them.
    s.frame->format = c->pix_fmt;
    s.frame->width = c->width;
    s.frame->height = c->height;
    check(av_frame_get_buffer(s.frame.get(), 0), "allocating a frame");
}

H264Encoder::~H264Encoder() = default;

Yuv420 toYuv420(const Image& rgb)
{
    Yuv420 out;
    out.width = rgb.width;
    out.height = rgb.height;
    // Rounded up, so that an odd last column or row still gets chroma: a width of 641 gives 321.
    const int cw = (rgb.width + 1) / 2, ch = (rgb.height + 1) / 2;
    out.y.resize(size_t(rgb.width) * size_t(rgb.height));
    out.u.resize(size_t(cw) * size_t(ch));
    out.v.resize(size_t(cw) * size_t(ch));
    for (int y = 0; y < rgb.height; ++y)
        for (int x = 0; x < rgb.width; ++x) {
            const Rgb c = rgb.at(x, y);
            // The weights sum to 220, so white gives (220 * 255 + 128) >> 8 = 219, plus 16 is 235;
            // black gives 16.
            out.y[size_t(y) * size_t(rgb.width) + size_t(x)] = uint8_t(((66 * c.r + 129 * c.g + 25 * c.b + 128) >> 8) + 16);
        }
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            // At an odd right or bottom edge a block holds only two pixels, or one in the corner,
            // and n counts those present.
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int xx = 2 * x + dx, yy = 2 * y + dy;
                    if (xx >= rgb.width || yy >= rgb.height)
                        continue;
                    const Rgb c = rgb.pixels[size_t(yy) * size_t(rgb.width) + size_t(xx)];
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++n;
                }
            // Sums of n pixels: the rounding and the offset of 128 scale with
            // them, and the numerator stays positive, so division floors.
            const int u = -38 * r - 74 * g + 112 * b + (128 + 32768) * n;
            const int v = 112 * r - 94 * g - 18 * b + (128 + 32768) * n;
            const size_t i = size_t(y) * size_t(cw) + size_t(x);
            // A full block divides by 256 * 4 = 1024, hence the shift by 10. Four pure blue pixels
            // give u = 112 * 1020 + 131584 = 245824, which becomes 240; any grey gives 128.
            out.u[i] = uint8_t(n == 4 ? u >> 10 : u / (256 * n));
            out.v[i] = uint8_t(n == 4 ? v >> 10 : v / (256 * n));
        }
    return out;
}

// The picture must have the size given in the settings, because the frame's planes were allocated
// for that size.
void H264Encoder::encode(const Yuv420& image, bool keyFrame)
{
    State& s = *state_;
    // The encoder may still hold a reference to the previous picture's buffer; this gives the
    // frame a buffer of its own before it is overwritten.
    check(av_frame_make_writable(s.frame.get()), "reusing a frame");
    const std::vector<uint8_t>* planes[3] = {&image.y, &image.u, &image.v};
    for (int p = 0; p < 3; ++p) {
        const int w = p ? (image.width + 1) / 2 : image.width, h = p ? (image.height + 1) / 2 : image.height;
        // Copied row by row: the picture's rows are packed, while the frame's rows lie linesize
        // bytes apart, which may include padding.
        for (int row = 0; row < h; ++row)
            std::copy_n(planes[p]->data() + size_t(row) * size_t(w), w,
                        s.frame->data[p] + ptrdiff_t(row) * s.frame->linesize[p]);
    }
    s.frame->pts = s.next++;
    // Set on every call, since the reused frame would otherwise keep the previous request. NONE
    // leaves the choice to the encoder.
    s.frame->pict_type = keyFrame ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    check(avcodec_send_frame(s.codec.get(), s.frame.get()), "encoding");
    s.drain();
}

std::vector<EncodedPacket> H264Encoder::finish()
{
    State& s = *state_;
    // A null frame marks the end of the stream. The encoder accepts no more pictures after it, so
    // finish is the last call.
    check(avcodec_send_frame(s.codec.get(), nullptr), "flushing the encoder");
    s.drain();
    return std::move(s.packets);
}

void writeAvi(const std::string& path, const EncoderSettings& settings, const std::vector<EncodedPacket>& packets,
              int copies, int framesPerCopy)
{
    AVFormatContext* raw = nullptr;
    check(avformat_alloc_output_context2(&raw, nullptr, "avi", path.c_str()), "creating the AVI file");
    qs::ffmpeg::OutputPtr out(raw);
    AVStream* stream = avformat_new_stream(out.get(), nullptr);
    if (!stream)
        throw std::runtime_error("cannot add a video stream");
    AVCodecParameters* par = stream->codecpar;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = AV_CODEC_ID_H264;
    par->width = settings.width;
    par->height = settings.height;
    par->format = AV_PIX_FMT_YUV420P;
    // Only a request: writing the header may settle on another time base, so the timestamps below
    // are rescaled to whatever the stream has by then.
    stream->time_base = {1, settings.framesPerSecond};
    stream->avg_frame_rate = {settings.framesPerSecond, 1};
    out->flags |= AVFMT_FLAG_BITEXACT;
    check(avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE), ("opening " + path).c_str());
    check(avformat_write_header(out.get(), nullptr), "writing the AVI header");

    const AVRational frameBase{1, settings.framesPerSecond};
    qs::ffmpeg::PacketPtr packet(av_packet_alloc());
    if (!packet)
        throw std::runtime_error("out of memory for a packet");
    for (int c = 0; c < copies; ++c)
        for (const EncodedPacket& p : packets) {
            check(av_new_packet(packet.get(), int(p.data.size())), "allocating a packet");
            std::copy(p.data.begin(), p.data.end(), packet->data);
            // With framesPerCopy at 100, packet 5 of the second copy lands on frame 105. Copies
            // join without gap or overlap when framesPerCopy equals the number of encoded frames.
            packet->pts = av_rescale_q(p.pts + int64_t(c) * framesPerCopy, frameBase, stream->time_base);
            packet->dts = av_rescale_q(p.dts + int64_t(c) * framesPerCopy, frameBase, stream->time_base);
            packet->duration = av_rescale_q(1, frameBase, stream->time_base);
            packet->flags = p.key ? AV_PKT_FLAG_KEY : 0;
            packet->stream_index = stream->index;
            // With a single stream whose packets are already in decoding order, no interleaving is
            // needed. The call leaves the packet with the caller, hence the unref.
            check(av_write_frame(out.get(), packet.get()), "writing a frame");
            av_packet_unref(packet.get());
        }
    check(av_write_trailer(out.get()), "finishing the AVI file");
}

} // namespace handgen
