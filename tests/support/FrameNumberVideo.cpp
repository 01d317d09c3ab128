/*
 * Makes an H.264 test video whose frames carry their own number as light and dark cells, and reads
 * that number back from a picture. write() paints each frame with paintFrame(), sends it to the
 * encoder and drains the finished packets into the AVI file. readFrameNumber() samples the middle
 * of each cell and rebuilds the number. Both directions share the grid constants and
 * cellIsLight(), so a change to the pattern has to keep the bit order of the two in step.
 */
#include "support/FrameNumberVideo.h"
#include "platform/media/FfmpegHandles.h"
#include <QFile>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace qs::test {
namespace {

// The pattern: a grid of 5 by 4 cells. The left column is a fixed marker
// (light, dark, light, dark from the top); the other 16 cells hold the frame
// number's bits, most significant first, row by row.
constexpr int kColumns = 5;
constexpr int kRows = 4;
// Must equal kRows * (kColumns - 1), here 4 * 4. A smaller value would make the shift in
// cellIsLight() negative. Frame 65536 would show as 0 again.
constexpr int kBits = 16;

bool cellIsLight(int frame, int column, int row)
{
    if (column == 0)
        return row % 2 == 0;
    // Row 0, column 1 holds bit 15 and row 3, column 4 holds bit 0. Frame 5 therefore lights
    // columns 2 and 4 of the last row.
    const int bit = kBits - 1 - (row * (kColumns - 1) + column - 1);
    return ((frame >> bit) & 1) != 0;
}

// The hash depends only on the block's position, so the noise is the same in every frame. With
// texture 60 the offset runs from -60 to 60: dark cells reach at most 16 + 60 = 76 and light ones
// at least 235 - 60 = 175, so both stay on their side of the reader's threshold of 128.
std::uint8_t texturedLevel(int base, int texture, int blockX, int blockY)
{
    std::uint32_t h = std::uint32_t(blockX) * 19349663u ^ std::uint32_t(blockY) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    const int offset = int(h % std::uint32_t(2 * texture + 1)) - texture;
    return std::uint8_t(std::clamp(base + offset, 0, 255));
}

void paintFrame(AVFrame& f, int frame, int width, int height, int texture)
{
    // Lines repeat within a band of rows of cells and, with texture, within
    // a row of 8 by 8 blocks.
    constexpr int block = 8;
    std::vector<std::uint8_t> line(std::size_t(width), 0);
    const int step = texture > 0 ? block : height;
    for (int y0 = 0; y0 < height;) {
        const int row = y0 * kRows / height;
        const int bandEnd = ((row + 1) * height + kRows - 1) / kRows;
        const int y1 = std::min({bandEnd, (y0 / step + 1) * step, height});
        for (int x = 0; x < width; ++x) {
            const int base = cellIsLight(frame, x * kColumns / width, row) ? 235 : 16;
            line[std::size_t(x)] = texture > 0 ? texturedLevel(base, texture, x / block, y0 / block)
                                               : std::uint8_t(base);
        }
        // Copied line by line because linesize may be larger than the width.
        for (int y = y0; y < y1; ++y)
            std::memcpy(f.data[0] + std::ptrdiff_t(y) * f.linesize[0], line.data(), line.size());
        y0 = y1;
    }
    // 128 is neutral chroma, which leaves the picture grey. In YUV420P these planes have half the
    // width and height, hence the even sizes.
    for (int plane = 1; plane <= 2; ++plane)
        for (int y = 0; y < height / 2; ++y)
            std::memset(f.data[plane] + std::ptrdiff_t(y) * f.linesize[plane], 128, std::size_t(width / 2));
}

} // namespace

bool FrameNumberVideo::write(const QString& path, QString* error) const
{
    auto fail = [error](const char* why) {
        if (error)
            *error = QString::fromLatin1(why);
        return false;
    };
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        return fail("libx264 encoder missing");

    AVFormatContext* raw = nullptr;
    const QByteArray file = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&raw, nullptr, "avi", file.constData()) < 0 || !raw)
        return fail("cannot make an AVI muxer");
    // Takes ownership at once, so the early returns below release the muxer.
    ffmpeg::OutputPtr output(raw);

    ffmpeg::CodecPtr encoder(avcodec_alloc_context3(codec));
    if (!encoder)
        return fail("cannot allocate the encoder");
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = AVRational{1, 30};
    encoder->framerate = AVRational{30, 1};
    encoder->max_b_frames = 0;
    encoder->thread_count = 0;  // as many as the machine has: only the decoder must be single-threaded
    // With isKeyFrame the long interval leaves the choice to the picture types set per frame;
    // without it every frame is a key frame.
    encoder->gop_size = isKeyFrame ? 600 : 1;
    av_opt_set(encoder->priv_data, "preset", "ultrafast", 0);
    av_opt_set(encoder->priv_data, "crf", "12", 0);
    av_opt_set_int(encoder->priv_data, "forced-idr", 1, 0);
    if (avcodec_open2(encoder.get(), codec, nullptr) < 0)
        return fail("cannot open the encoder");

    AVStream* stream = avformat_new_stream(output.get(), nullptr);
    if (!stream || avcodec_parameters_from_context(stream->codecpar, encoder.get()) < 0)
        return fail("cannot add the video stream");
    stream->time_base = encoder->time_base;
    if (avio_open(&output->pb, file.constData(), AVIO_FLAG_WRITE) < 0)
        return fail("cannot create the file");
    if (avformat_write_header(output.get(), nullptr) < 0)
        return fail("cannot write the header");

    ffmpeg::FramePtr frame(av_frame_alloc());
    ffmpeg::PacketPtr packet(av_packet_alloc());
    if (!frame || !packet)
        return fail("cannot allocate a frame");
    frame->format = encoder->pix_fmt;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return fail("cannot allocate a frame");

    // Takes packets until the encoder wants more input (EAGAIN) or has been flushed (EOF); both
    // count as success. The muxer takes over the packet's data, so one packet object serves for
    // all.
    auto drain = [&]() {
        for (;;) {
            const int r = avcodec_receive_packet(encoder.get(), packet.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return false;
            // avformat_write_header() may replace the time base asked for, so the times are
            // converted to the one the stream really has.
            av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(output.get(), packet.get()) < 0)
                return false;
        }
    };

    for (int n = 0; n < frames; ++n) {
        // The encoder may still hold a reference to the last picture; this gives the frame a
        // buffer of its own before it is painted over.
        if (av_frame_make_writable(frame.get()) < 0)
            return fail("cannot write into a frame");
        paintFrame(*frame, n, width, height, std::clamp(texture, 0, 60));
        frame->pts = n;
        frame->pict_type = !isKeyFrame || isKeyFrame(n) ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        if (avcodec_send_frame(encoder.get(), frame.get()) < 0 || !drain())
            return fail("cannot encode a frame");
    }
    // A null frame begins the flush; without it, packets still held in the encoder would be
    // missing from the file.
    if (avcodec_send_frame(encoder.get(), nullptr) < 0 || !drain())
        return fail("cannot finish encoding");
    if (av_write_trailer(output.get()) < 0)
        return fail("cannot finish the file");
    return true;
}

int readFrameNumber(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    auto light = [&](int column, int row) {
        // The middle of the cell, away from edges blurred by scaling: at width 160, column 2 spans
        // 64 to 95 and is sampled at 5 * 160 / 10 = 80.
        const int x = (2 * column + 1) * picture.width() / (2 * kColumns);
        const int y = (2 * row + 1) * picture.height() / (2 * kRows);
        return qGray(picture.pixel(x, y)) >= 128;
    };
    // The marker column does not depend on the frame number, so frame 0 stands for any. A black
    // picture already fails at the light cell on top.
    for (int row = 0; row < kRows; ++row)
        if (light(0, row) != cellIsLight(0, 0, row))
            return -1;
    int number = 0;
    for (int row = 0; row < kRows; ++row)
        for (int column = 1; column < kColumns; ++column)
            number = number * 2 + (light(column, row) ? 1 : 0);
    return number;
}

} // namespace qs::test
