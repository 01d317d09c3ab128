// The hand renderer: the clip order the video is made in agrees with the
// player's clip table, clips start and end exactly on their handshapes and
// move without jumps, and rendering is deterministic, on any thread.
#include "Animation.h"
#include "ClipMotion.h"
#include "ClipOrder.h"
#include "Collision.h"
#include "Framing.h"
#include "Hand.h"
#include "Handshapes.h"
#include "Shading.h"
#include "core/Global.h"
#include "support/TestProgram.h"
#include "video/ClipTable.h"
#include <QtTest>
#include <thread>

using namespace handgen;

namespace {

int indexOf(char c) { return c == '_' ? Rest : c - 'a'; }

const Clip* findClip(int from, int to)
{
    for (const Clip& c : clipSet())
        if (c.from == from && c.to == to)
            return &c;
    return nullptr;
}

// The wrist and every joint of the hand, in one list.
std::vector<Vec3> joints(const HandPose& p)
{
    const Skeleton s = pose(p);
    std::vector<Vec3> out{s.wrist};
    for (const auto& finger : s.fingers)
        out.insert(out.end(), finger.begin(), finger.end());
    out.insert(out.end(), s.thumb.begin(), s.thumb.end());
    return out;
}

// The farthest any joint of the hand moves between two poses as the video
// shows it, pixels: what the reader sees of a start or an arrival.
double largestJointMove(const HandPose& a, const HandPose& b)
{
    const Camera camera = videoCamera();
    const std::vector<Vec3> s = joints(a), t = joints(b);
    double most = 0;
    for (size_t k = 0; k < s.size(); ++k) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0, depth = 0;
        camera.project(s[k], x0, y0, depth);
        camera.project(t[k], x1, y1, depth);
        most = std::max(most, std::hypot(x1 - x0, y1 - y0));
    }
    return most;
}

} // namespace

class HandgenRenderTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { planEveryClip(int(std::max(1u, std::thread::hardware_concurrency()))); }

    void clipOrderAgreesWithThePlayersTable()
    {
        qs::test::TestProgram program;
        qs::FillStartTimes(program.g());
        QCOMPARE(int(clipSet().size()), 728);
        int total = 0;
        for (const Clip& c : clipSet()) {
            QCOMPARE(int(program.g().StartTimes[size_t(c.from)][size_t(c.to)]), c.start);
            QCOMPARE(int(program.g().ClipLengths[size_t(c.from)][size_t(c.to)]), c.length);
            QCOMPARE(c.start, total);
            total += c.length;
        }
        QCOMPARE(total, ClipSetLength);
    }

    void checkRows_data()
    {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::newRow("a-a") << QStringLiteral("aa") << 0 << 15;
        QTest::newRow("b-a") << QStringLiteral("ba") << 30 << 15;
        QTest::newRow("j-a") << QStringLiteral("ja") << 270 << 31;
        QTest::newRow("j-j") << QStringLiteral("jj") << 6363 << 27;
        QTest::newRow("j-rest") << QStringLiteral("j_") << 7142 << 31;
        QTest::newRow("j-k") << QStringLiteral("jk") << 6390 << 31;
        QTest::newRow("z-j") << QStringLiteral("zj") << 7111 << 31;
        QTest::newRow("z-y") << QStringLiteral("zy") << 11642 << 31;
        QTest::newRow("rest-z") << QStringLiteral("_z") << 11688 << 15;
        QTest::newRow("rest-a") << QStringLiteral("_a") << 11761 << 15;
    }

    void checkRows()
    {
        QFETCH(QString, pair);
        QFETCH(int, start);
        QFETCH(int, length);
        const Clip* c = findClip(indexOf(pair[0].toLatin1()), indexOf(pair[1].toLatin1()));
        QVERIFY(c);
        QCOMPARE(c->start, start);
        QCOMPARE(c->length, length);
    }

    void everyClipStartsAndEndsOnItsHandshapes()
    {
        for (const Clip& c : clipSet()) {
            for (int f = 0; f < HoldFrames; ++f)
                QVERIFY(clipPose(c, f) == handshape(c.from));
            QVERIFY(clipPose(c, c.length) == handshape(c.to));
            // It moves: the frame before the end is not the from-handshape,
            // unless the clip holds a still handshape.
            if (c.from != c.to || c.from == J || c.from == Z)
                QVERIFY(!(clipPose(c, c.length - 1) == handshape(c.from)));
        }
    }

    void handsMoveWithoutJumps()
    {
        // Frame to frame no joint moves far or changes its speed abruptly,
        // the hand leaves gently and the last frame of a clip is already
        // close to where it arrives.
        for (const Clip& c : clipSet()) {
            std::vector<std::vector<Vec3>> path;
            for (int f = 0; f <= c.length; ++f)
                path.push_back(joints(clipPose(c, f)));
            double fastest = 0;
            for (int f = 1; f <= c.length; ++f)
                for (size_t k = 0; k < path[0].size(); ++k) {
                    const Vec3 step = path[size_t(f)][k] - path[size_t(f) - 1][k];
                    fastest = std::max(fastest, length(step));
                    QVERIFY2(length(step) < 8.0, qPrintable(QStringLiteral("clip %1-%2, frame %3").arg(c.from).arg(c.to).arg(f)));
                    if (f >= 2) {
                        const Vec3 before = path[size_t(f) - 1][k] - path[size_t(f) - 2][k];
                        QVERIFY2(length(step - before) < 6.0,
                                 qPrintable(QStringLiteral("clip %1-%2 jerks at frame %3").arg(c.from).arg(c.to).arg(f)));
                    }
                }
            if (fastest == 0)
                continue; // a still handshape held
            double fastestSeen = 0;
            for (int f = 1; f <= c.length; ++f)
                fastestSeen = std::max(fastestSeen, largestJointMove(clipPose(c, f - 1), clipPose(c, f)));
            const QString name = QStringLiteral("clip %1-%2").arg(c.from).arg(c.to);
            QVERIFY2(largestJointMove(clipPose(c, HoldFrames - 1), clipPose(c, HoldFrames)) <= 0.35 * fastestSeen,
                     qPrintable(name + QStringLiteral(" starts with a jolt")));
            QVERIFY2(largestJointMove(clipPose(c, c.length - 1), clipPose(c, c.length)) <= 0.35 * fastestSeen,
                     qPrintable(name + QStringLiteral(" arrives with a jolt")));
        }
    }

    void fingersDoNotPassThroughEachOther()
    {
        // Along every clip, no two parts overlap more than they do in the
        // handshapes at its two ends, beyond the touch the planner allows.
        for (const Clip& c : clipSet()) {
            const std::vector<double> start = overlaps(pose(clipPose(c, 0)));
            const std::vector<double> end = overlaps(pose(clipPose(c, c.length)));
            for (int f = 2; f < c.length; ++f) {
                const std::vector<double> now = overlaps(pose(clipPose(c, f)));
                for (size_t k = 0; k < now.size(); ++k)
                    QVERIFY2(now[k] - std::max({start[k], end[k], 0.0}) <= OverlapTolerance,
                             qPrintable(QStringLiteral("clip %1-%2, frame %3, pair %4").arg(c.from).arg(c.to).arg(f).arg(k)));
            }
        }
    }

    void movingLettersDrawTheirMovementFirst()
    {
        // Leaving j or z the hand first draws the letter, which moves the
        // tracing fingertip well away from where it started.
        for (int letter : {J, Z}) {
            const Clip* c = findClip(letter, Rest);
            QVERIFY(c);
            const int finger = letter == J ? Little : Index;
            const Vec3 start = pose(clipPose(*c, HoldFrames - 1)).fingers[size_t(finger)][3];
            const Vec3 drawn = pose(clipPose(*c, HoldFrames - 1 + MovementFrames)).fingers[size_t(finger)][3];
            QVERIFY(length(drawn - start) > 3.0);
        }
    }

    void everyColourCodeComesBackFromLinearLight()
    {
        // Colours are given as 8-bit codes and shaded in linear light: a code
        // turned into light and back must come out as itself.
        for (int v = 0; v < 256; ++v) {
            const double l = srgbToLinear(uint8_t(v));
            const Rgb back = toSrgb({l, l, l});
            QVERIFY2(back == (Rgb{uint8_t(v), uint8_t(v), uint8_t(v)}), qPrintable(QString::number(v)));
        }
    }

    void renderingIsDeterministic()
    {
        const int frames[] = {0, 7, 6370, 11750};
        for (int f : frames)
            QVERIFY(renderSetFrame(f) == renderSetFrame(f));
    }

    void renderingOnThreadsGivesTheSamePixels()
    {
        const Image serial[2] = {renderSetFrame(3), renderSetFrame(11700)};
        Image parallel[2];
        {
            std::jthread a([&] { parallel[0] = renderSetFrame(3); });
            std::jthread b([&] { parallel[1] = renderSetFrame(11700); });
        }
        QVERIFY(parallel[0] == serial[0]);
        QVERIFY(parallel[1] == serial[1]);
    }
};

QTEST_MAIN(HandgenRenderTest)
#include "tst_handgen_render.moc"
