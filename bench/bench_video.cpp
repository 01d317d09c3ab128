// Benchmark of the media device on a full-length frame-numbered video at
// 640 by 480: seek and show at random clip starts, and the measured length
// of "play ... wait" against its nominal length at three speeds.
//
//   bench_video [video.avi]
//
// Without an argument a frame-numbered video (key frame at every clip start)
// is written once to the temporary folder and reused by later runs; the
// frames shown are then checked too. Any other video of the clip set's
// layout, such as the program's animation.avi, is timed without checks.
#include "core/SharedState.h"
#include "platform/SystemServices.h"
#include "platform/media/VideoWidget.h"
#include "support/FrameNumberVideo.h"
#include "video/ClipTable.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

using namespace qs;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kCopies = 4;
constexpr int kVideoFrames = 47104;

struct Clip {
    int first;
    int frames;
};

// Every clip of the four copies of the clip set, from the program's own table.
std::vector<Clip> allClips()
{
    SharedState g(QDir::tempPath());
    FillStartTimes(g);
    std::vector<Clip> clips;
    for (int copy = 0; copy < kCopies; ++copy)
        for (int a = 0; a < HandshapeTableSize; ++a)
            for (int b = 0; b < HandshapeTableSize; ++b)
                if (g.ClipLengths[a][b] > 0)
                    clips.push_back({g.StartTimes[a][b] + g.ClipSetLength * copy, g.ClipLengths[a][b]});
    return clips;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(std::clamp(p * double(values.size() - 1) + 0.5, 0.0, double(values.size() - 1)));
    return values[index];
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const std::vector<Clip> clips = allClips();
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir::temp().filePath(QStringLiteral("quellspan-bench-47104-640x480-textured.avi"));
    if (!QFileInfo::exists(path)) {
        std::set<int> keys;
        for (const Clip& c : clips)
            keys.insert(c.first);
        test::FrameNumberVideo video;
        video.width = 640;
        video.height = 480;
        video.frames = kVideoFrames;
        video.texture = 40;
        video.isKeyFrame = [&keys](int n) { return keys.count(n) != 0; };
        std::printf("writing %s (key frame at every clip start) ...\n", qPrintable(path));
        std::fflush(stdout);
        const auto start = Clock::now();
        // Under another name until complete, so that a broken run leaves nothing to reuse.
        const QString part = path + QStringLiteral(".part");
        QString error;
        if (!video.write(part, &error) || !QFile::rename(part, path)) {
            std::fprintf(stderr, "cannot write the video: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("  written in %.1f s\n", millisecondsSince(start) / 1000.0);
    }

    WindowHandles handles;
    std::unique_ptr<MediaDevice> media = makeRealMediaDevice(handles);
    QWidget parent;
    parent.resize(700, 540);
    parent.show();
    auto send = [&](const QByteArray& command) {
        const std::uint32_t code = media->sendString(command);
        if (code != 0)
            std::fprintf(stderr, "\"%s\" failed: %s\n", command.constData(),
                         media->errorString(code).value_or("?").constData());
        return code;
    };
    const auto openStart = Clock::now();
    if (send("open \"" + path.toLocal8Bit() + "\" Type mpegVideo Alias animation parent "
             + QByteArray::number(handles.handleOf(&parent)) + " Style 1073741824"))
        return 1;
    const double openMs = millisecondsSince(openStart);
    send("put animation window at 10 10 640 480");
    send("set animation time format frames");
    auto* widget = parent.findChild<VideoWidget*>(QStringLiteral("animation"));
    auto shown = [&] { return test::readFrameNumber(widget->currentImage()); };
    send("seek animation to 1");
    const bool numbered = shown() == 1;
    std::printf("open: %.1f ms; frames %s\n", openMs, numbered ? "numbered, checked" : "not numbered, not checked");

    // Seek and show at random clip starts.
    std::mt19937 random(20261221);
    std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
    for (int i = 0; i < 20; ++i)
        send("seek animation to " + QByteArray::number(clips[pick(random)].first));
    std::vector<double> seekMs;
    int wrongFrames = 0;
    for (int i = 0; i < 1000; ++i) {
        const int frame = clips[pick(random)].first;
        const QByteArray command = "seek animation to " + QByteArray::number(frame);
        const auto start = Clock::now();
        send(command);
        seekMs.push_back(millisecondsSince(start));
        wrongFrames += numbered && shown() != frame;
    }
    std::printf("seek and show, 1000 random clip starts: median %.3f ms, p99 %.3f ms, max %.3f ms; wrong frames %d\n",
                percentile(seekMs, 0.5), percentile(seekMs, 0.99), percentile(seekMs, 1.0), wrongFrames);

    // Plays of whole clips, each with the extra frame of a last clip, as words end.
    std::printf("play ... wait against its nominal length:\n");
    for (const int speed : {250, 1000, 4750}) {
        send("set animation speed " + QByteArray::number(speed));
        const int plays = speed == 250 ? 8 : speed == 1000 ? 20 : 60;
        double worst = 0, sum = 0, nominalTotal = 0, measuredTotal = 0;
        std::int64_t dropped = 0;
        int wrongEnds = 0;
        for (int i = 0; i < plays; ++i) {
            const Clip clip = clips[pick(random)];
            const int last = std::min(clip.first + clip.frames, kVideoFrames - 1);
            send("seek animation to " + QByteArray::number(clip.first));
            const std::int64_t shownBefore = widget->framesShown();
            const QByteArray command =
                "play animation from " + QByteArray::number(clip.first) + " to " + QByteArray::number(last) + " wait";
            const auto start = Clock::now();
            send(command);
            const double measured = millisecondsSince(start);
            const double nominal = (last - clip.first + 1) * 1000.0 / (30.0 * speed / 1000.0);
            const double deviation = (measured - nominal) / nominal * 100.0;
            worst = std::max(worst, std::abs(deviation));
            sum += deviation;
            nominalTotal += nominal;
            measuredTotal += measured;
            // The first frame was shown by the seek.
            dropped += (last - clip.first) - (widget->framesShown() - shownBefore);
            wrongEnds += numbered && shown() != last;
        }
        std::printf("  speed %4d: %2d plays, nominal %8.1f ms, measured %8.1f ms, mean deviation %+.2f%%, "
                    "worst %.2f%%, frames dropped %lld, wrong last frames %d\n",
                    speed, plays, nominalTotal, measuredTotal, sum / plays, worst, static_cast<long long>(dropped),
                    wrongEnds);
    }
    send("close animation");
    return 0;
}
