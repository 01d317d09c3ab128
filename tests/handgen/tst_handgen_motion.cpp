// The signing hand as a reader sees it move: every letter holds still long
// enough to be read, fingers that are curled at both ends of a clip stay
// curled, the fingertips and the hand move without whipping, the hand stays
// in the picture and a fist is large enough to read.
#include "Animation.h"
#include "HandMeasures.h"
#include <QtTest>
#include <thread>

using namespace handgen;
using namespace handgen::measures;

namespace {

QString name(const Clip& c)
{
    auto letter = [](int h) { return h == Rest ? QStringLiteral("rest") : QString(QChar('a' + h)); };
    return letter(c.from) + QLatin1Char('-') + letter(c.to);
}

// What the reader's eye can follow: a fingertip no faster than this many
// pixels of the video a frame, the hand turning no faster than this.
constexpr double FingertipPixelsPerFrame = 40, TurnDegreesPerFrame = 25;

// Clips that cannot keep to those limits yet, with the most they reach. A
// hand turned over (g, h) or bent down at the wrist (p, q) has its
// fingertips 20 to 30 cm from where an upright letter has them, more than
// the 11 frames a clip moves in can cover at 40 pixels a frame; so does the
// way back from a drawn j or z, and a few clips that open and close fingers
// a long way at once. They are held to these limits so that they do not
// grow; the list is meant to shrink.
struct Limits {
    double pixels, degrees;
};
Limits limitsFor(const Clip& c)
{
    auto turned = [](int h) { return h == 'g' - 'a' || h == 'h' - 'a' || h == 'p' - 'a' || h == 'q' - 'a'; };
    if (turned(c.from) || turned(c.to))
        return {72, 33};
    if (hasMovement(c.from))
        return {57, TurnDegreesPerFrame};
    static const QStringList others{QStringLiteral("f-z"), QStringLiteral("w-z"), QStringLiteral("u-z"),
                                    QStringLiteral("b-z"), QStringLiteral("f-x"), QStringLiteral("x-f"),
                                    QStringLiteral("r-l"), QStringLiteral("l-r"), QStringLiteral("f-l"),
                                    QStringLiteral("l-f"), QStringLiteral("m-l"), QStringLiteral("l-m"),
                                    QStringLiteral("d-y"), QStringLiteral("y-d"), QStringLiteral("d-l"),
                                    QStringLiteral("l-d")};
    if (others.contains(name(c)))
        return {48, TurnDegreesPerFrame};
    return {FingertipPixelsPerFrame, TurnDegreesPerFrame};
}

} // namespace

class HandgenMotionTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { planEveryClip(int(std::max(1u, std::thread::hardware_concurrency()))); }

    void everyLetterHoldsThenMoves()
    {
        for (const Clip& c : clipSet()) {
            for (int f = 0; f < HoldFrames; ++f)
                QVERIFY2(clipPose(c, f) == handshape(c.from), qPrintable(name(c)));
            const bool moves = c.from != c.to || hasMovement(c.from);
            if (moves)
                QVERIFY2(!(clipPose(c, HoldFrames) == handshape(c.from)), qPrintable(name(c) + QStringLiteral(" stays")));
        }
    }

    void curledFingersStayCurled()
    {
        // Where a finger is curled at both ends of a clip, it never opens
        // on the way by more than 15 percent of the lesser curl: the hand
        // does not flash an open shape between two closed ones.
        for (const Clip& c : clipSet()) {
            const std::vector<HandPose> frames = clipFrames(c);
            for (size_t k = 0; k < 4; ++k) {
                const double least = std::min(flexion(frames.front().fingers[k]), flexion(frames.back().fingers[k]));
                for (size_t f = 0; f < frames.size(); ++f)
                    QVERIFY2(flexion(frames[f].fingers[k]) >= least - 0.15 * std::abs(least) - 1e-9,
                             qPrintable(QStringLiteral("%1, finger %2, frame %3").arg(name(c)).arg(k).arg(f)));
            }
        }
    }

    void noFingertipWhips()
    {
        QStringList faults;
        for (const Clip& c : clipSet()) {
            const std::vector<HandPose> frames = clipFrames(c);
            const Limits limits = limitsFor(c);
            for (int f = 0; f < c.length; ++f) {
                if (drawsMovement(c, f))
                    continue;
                const double pixels = fingertipStepPixels(frames[size_t(f)], frames[size_t(f) + 1]);
                const double degrees = turnDegrees(frames[size_t(f)], frames[size_t(f) + 1]);
                if (pixels > limits.pixels || degrees > limits.degrees)
                    faults << QStringLiteral("%1 frame %2: %3 px, %4 degrees").arg(name(c)).arg(f).arg(pixels, 0, 'f', 1).arg(degrees, 0, 'f', 1);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void handStaysInThePicture()
    {
        // From the wrist to the fingertips the hand stays inside the video
        // with a margin, in every frame; the forearm may leave at the edge.
        for (const Clip& c : clipSet())
            for (const HandPose& p : clipFrames(c))
                QVERIFY2(marginInVideo(p) >= 2, qPrintable(name(c)));
    }

    void aFistIsLargeEnoughToRead()
    {
        // The widest row of the hand in the rendered a, thumb included.
        const Image a = renderHandshapeFrame('a' - 'a');
        int widest = 0;
        for (int y = 0; y < a.height; ++y) {
            int first = -1, last = -1;
            for (int x = 0; x < a.width; ++x)
                if (!(a.at(x, y) == Background)) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            widest = std::max(widest, first < 0 ? 0 : last - first + 1);
        }
        QVERIFY2(widest >= 190, qPrintable(QString::number(widest)));
    }
};

QTEST_GUILESS_MAIN(HandgenMotionTest)
#include "tst_handgen_motion.moc"
