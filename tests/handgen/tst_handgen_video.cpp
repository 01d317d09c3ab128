// animation.avi as the build lays it out: its frame count, size and rate,
// key frames at every clip start, no reordered frames, and for a sample of
// clips in every copy of the clip set, the held first frames and the frame
// after the clip show the renders of the from- and the to-handshape.
#include "Animation.h"
#include "ClipMotion.h"
#include "ClipOrder.h"
#include "Handshapes.h"
#include "platform/media/FfmpegHandles.h"
#include <QtTest>
#include <map>
#include <memory>
#include <set>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

using namespace handgen;

namespace {

const char* const VideoPath = QUELLSPAN_PROGRAM_DIR "/animation.avi";

// The video file, read the way the media device reads it: one decoder
// thread, frames numbered by their best-effort timestamp.
class Video {
public:
    explicit Video(const char* path)
    {
        AVFormatContext* raw = nullptr;
        if (avformat_open_input(&raw, path, nullptr, nullptr) < 0)
            return;
        input_.reset(raw);
        if (avformat_find_stream_info(raw, nullptr) < 0)
            return;
        stream_ = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (stream_ < 0)
            return;
        const AVCodecParameters* par = raw->streams[stream_]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(par->codec_id);
        codec_.reset(avcodec_alloc_context3(codec));
        avcodec_parameters_to_context(codec_.get(), par);
        codec_->thread_count = 1;
        if (avcodec_open2(codec_.get(), codec, nullptr) < 0)
            codec_.reset();
    }

    bool isOpen() const { return input_ && codec_; }
    AVStream* stream() const { return input_->streams[stream_]; }

    // Every packet's decoding time and key flag, in file order.
    struct PacketInfo {
        int64_t dts;
        bool key;
    };
    std::vector<PacketInfo> packets()
    {
        std::vector<PacketInfo> out;
        av_seek_frame(input_.get(), stream_, 0, AVSEEK_FLAG_BACKWARD);
        qs::ffmpeg::PacketPtr p(av_packet_alloc());
        while (av_read_frame(input_.get(), p.get()) >= 0) {
            if (p->stream_index == stream_)
                out.push_back({p->dts, (p->flags & AV_PKT_FLAG_KEY) != 0});
            av_packet_unref(p.get());
        }
        return out;
    }

    // The frame with this number, in RGB; an empty image when it cannot be
    // decoded.
    Image frame(int64_t number)
    {
        avcodec_flush_buffers(codec_.get());
        if (av_seek_frame(input_.get(), stream_, number, AVSEEK_FLAG_BACKWARD) < 0)
            return {};
        qs::ffmpeg::PacketPtr p(av_packet_alloc());
        qs::ffmpeg::FramePtr f(av_frame_alloc());
        while (av_read_frame(input_.get(), p.get()) >= 0) {
            if (p->stream_index != stream_) {
                av_packet_unref(p.get());
                continue;
            }
            const int sent = avcodec_send_packet(codec_.get(), p.get());
            av_packet_unref(p.get());
            if (sent < 0)
                return {};
            while (avcodec_receive_frame(codec_.get(), f.get()) >= 0) {
                if (f->best_effort_timestamp == number)
                    return toRgb(f.get());
                if (f->best_effort_timestamp > number)
                    return {};
            }
        }
        return {};
    }

private:
    Image toRgb(const AVFrame* f)
    {
        Image out(f->width, f->height);
        qs::ffmpeg::ScalerPtr sws(sws_getContext(f->width, f->height, AVPixelFormat(f->format), f->width, f->height,
                                                  AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr));
        uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(out.pixels.data())};
        const int dstStride[1] = {f->width * 3};
        sws_scale(sws.get(), f->data, f->linesize, 0, f->height, dst, dstStride);
        return out;
    }

    qs::ffmpeg::InputPtr input_;
    qs::ffmpeg::CodecPtr codec_;
    int stream_ = -1;
};

// How far a decoded frame is from the render: the mean difference per
// channel, and the share of pixels that differ by more than 32 in a channel.
struct Difference {
    double mean = 1e9, outliers = 1;
};

Difference compare(const Image& a, const Image& b)
{
    if (a.width != b.width || a.height != b.height || a.pixels.empty())
        return {};
    double sum = 0;
    long far = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const int d[3] = {std::abs(a.pixels[i].r - b.pixels[i].r), std::abs(a.pixels[i].g - b.pixels[i].g),
                          std::abs(a.pixels[i].b - b.pixels[i].b)};
        sum += d[0] + d[1] + d[2];
        far += std::max({d[0], d[1], d[2]}) > 32;
    }
    return {sum / (3.0 * double(a.pixels.size())), double(far) / double(a.pixels.size())};
}

} // namespace

class HandgenVideoTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<Video> video_;
    std::map<int, Image> renders_;

    const Image& handshapeRender(int h)
    {
        auto it = renders_.find(h);
        if (it == renders_.end())
            it = renders_.emplace(h, renderHandshapeFrame(h)).first;
        return it->second;
    }

private Q_SLOTS:
    void initTestCase()
    {
        video_ = std::make_unique<Video>(VideoPath);
        QVERIFY2(video_->isOpen(), VideoPath);
    }

    void sizeRateAndCodec()
    {
        const AVStream* s = video_->stream();
        QCOMPARE(s->codecpar->codec_id, AV_CODEC_ID_H264);
        QCOMPARE(s->codecpar->width, 640);
        QCOMPARE(s->codecpar->height, 480);
        QCOMPARE(av_q2d(s->avg_frame_rate), 30.0);
        QCOMPARE(s->codecpar->video_delay, 0); // no B-frames
        QCOMPARE(s->nb_frames, int64_t(ClipSetLength) * ClipSetCopies);
    }

    void everyFrameInOrderAndAKeyFrameAtEveryClipStart()
    {
        const std::vector<Video::PacketInfo> packets = video_->packets();
        QCOMPARE(int(packets.size()), 47104);
        std::set<int64_t> starts;
        for (int c = 0; c < ClipSetCopies; ++c)
            for (const Clip& clip : clipSet())
                starts.insert(int64_t(c) * ClipSetLength + clip.start);
        QCOMPARE(int(starts.size()), 728 * 4);
        for (size_t i = 0; i < packets.size(); ++i) {
            // AVI stores no presentation times; without B-frames the
            // decoding order is the frame order.
            QCOMPARE(packets[i].dts, int64_t(i));
            if (starts.count(int64_t(i)))
                QVERIFY2(packets[i].key, qPrintable(QStringLiteral("frame %1 starts a clip").arg(i)));
        }
    }

    void clipsStartAndEndOnTheirHandshapes_data()
    {
        QTest::addColumn<int>("copy");
        QTest::addColumn<int>("clip");
        const auto& clips = clipSet();
        // The first and last clips, the long ones, and a spread of the rest,
        // different in every copy.
        for (int c = 0; c < ClipSetCopies; ++c) {
            std::vector<int> picks{0, int(clips.size()) - 1};
            for (int k = 0; k < 6; ++k)
                picks.push_back((k * 131 + c * 37 + 11) % int(clips.size()));
            for (size_t i = 0; i < clips.size(); ++i)
                if ((clips[i].from == J || clips[i].from == Z) && int(i) % 13 == c)
                    picks.push_back(int(i));
            for (int i : picks) {
                const Clip& clip = clips[size_t(i)];
                QTest::addRow("copy %d, clip %d (%d to %d)", c, i, clip.from, clip.to) << c << i;
            }
        }
    }

    void clipsStartAndEndOnTheirHandshapes()
    {
        QFETCH(int, copy);
        QFETCH(int, clip);
        const Clip& c = clipSet()[size_t(clip)];
        const int64_t first = int64_t(copy) * ClipSetLength + c.start;
        // The letter holds still long enough to be read: every held frame
        // shows the from-handshape.
        for (int f = 0; f < HoldFrames; ++f) {
            const Difference held = compare(video_->frame(first + f), handshapeRender(c.from));
            QVERIFY2(held.mean < 2.5 && held.outliers < 0.004,
                     qPrintable(QStringLiteral("frame %1: mean %2, outliers %3").arg(f).arg(held.mean).arg(held.outliers)));
        }
        const int64_t after = first + c.length;
        if (after >= int64_t(ClipSetLength) * ClipSetCopies)
            return; // the last clip of the file
        const Difference atEnd = compare(video_->frame(after), handshapeRender(c.to));
        QVERIFY2(atEnd.mean < 2.5 && atEnd.outliers < 0.004,
                 qPrintable(QStringLiteral("frame after: mean %1, outliers %2").arg(atEnd.mean).arg(atEnd.outliers)));
    }

    void aDifferentHandshapeIsToldApart()
    {
        // The tolerance above does not let one handshape pass for another.
        const Difference d = compare(video_->frame(0), handshapeRender(1));
        QVERIFY(d.mean > 2.5 || d.outliers > 0.004);
    }
};

QTEST_GUILESS_MAIN(HandgenVideoTest)
#include "tst_handgen_video.moc"
