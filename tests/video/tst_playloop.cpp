// The play loop's frame-drop rule, on a clock that only the frames move: a
// frame that cannot be shown in time is dropped, the last one always shows,
// and the play never waits past the last frame's period.
#include "platform/media/PlayLoop.h"
#include "support/ManualClock.h"
#include <QtTest>
#include <optional>

using namespace qs;
using namespace qs::test;
using namespace std::chrono;

namespace {

// Frames whose decoding differs from the others': frame, microseconds.
using SlowFrames = QMap<int, int>;

// A video whose decoding and preparing take the time given, on the clock;
// it notes each frame shown as "frame@microseconds since the play began".
class TimedVideo final : public PlayedVideo {
public:
    TimedVideo(ManualClock& clock, int decodeUs, int prepareUs, const SlowFrames& slowFrames)
        : clock_(clock), start_(clock.now()), decodeUs_(decodeUs), prepareUs_(prepareUs), slowFrames_(slowFrames)
    {
    }

    std::int64_t onWindow = -1;     // the frame shown last
    std::int64_t failingFrame = -1; // its decoding fails
    std::optional<int> closeAtUs;   // a close arrives then, ending the wait it falls in
    QStringList shown;

    bool decode(std::int64_t frame) override
    {
        clock_.advance(microseconds(slowFrames_.value(int(frame), decodeUs_)));
        return frame != failingFrame;
    }
    void prepare() override { clock_.advance(microseconds(prepareUs_)); }
    bool waitUntil(PlayClock::TimePoint moment) override
    {
        if (closeAtUs && std::max(clock_.now(), moment) >= start_ + microseconds(*closeAtUs)) {
            clock_.advanceTo(start_ + microseconds(*closeAtUs));
            return false;
        }
        clock_.advanceTo(moment);
        return true;
    }
    void show(std::int64_t frame) override
    {
        onWindow = frame;
        shown << QStringLiteral("%1@%2").arg(frame).arg(elapsedUs());
    }
    std::int64_t shownFrame() const override { return onWindow; }

    qint64 elapsedUs() const { return qRound64(double((clock_.now() - start_).count()) / 1000.0); }

private:
    ManualClock& clock_;
    const PlayClock::TimePoint start_;
    const int decodeUs_;
    const int prepareUs_;
    const SlowFrames slowFrames_;
};

} // namespace

Q_DECLARE_METATYPE(PlayEnd)

class PlayLoopTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framesAgainstTheClock_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("onWindow");  // the frame shown before the play, -1 none
        QTest::addColumn<int>("speed");     // thousandths of 30 frames a second
        QTest::addColumn<int>("decodeUs");  // each frame's decoding
        QTest::addColumn<SlowFrames>("slowFrames");  // frame: its decoding, where it differs
        QTest::addColumn<int>("failingFrame");
        QTest::addColumn<int>("closeAtUs");  // -1: no close
        QTest::addColumn<QString>("shown");
        QTest::addColumn<PlayEnd>("end");
        QTest::addColumn<int>("endUs");
        // At normal speed a frame's period is 33333.3 microseconds: the
        // periods of frames 10 to 14 end at 33333, 66667, 100000, 133333
        // and 166667. A frame shows when it is due (the end of the period
        // before it) or, decoded late within its own period, at once.
        const QString inTime = QStringLiteral("10@1000 11@33333 12@66667 13@100000 14@133333");
        QTest::newRow("every frame in time")
            << 10 << 14 << -1 << 1000 << 1000 << SlowFrames() << -1 << -1 << inTime << PlayEnd::Played << 166667;
        QTest::newRow("a frame decoded late in its period shows late")
            << 10 << 14 << -1 << 1000 << 1000 << SlowFrames{{12, 50000}} << -1 << -1
            << "10@1000 11@33333 12@83333 13@100000 14@133333" << PlayEnd::Played << 166667;
        QTest::newRow("a frame decoded past its period is dropped")
            << 10 << 14 << -1 << 1000 << 1000 << SlowFrames{{12, 80000}} << -1 << -1
            << "10@1000 11@33333 13@114333 14@133333" << PlayEnd::Played << 166667;
        QTest::newRow("frames that are all too slow: only the last shows")
            << 10 << 14 << -1 << 1000 << 40000 << SlowFrames() << -1 << -1 << "14@200000" << PlayEnd::Played
            << 200000;
        QTest::newRow("the last frame shows however late, and the play waits no longer")
            << 10 << 12 << -1 << 1000 << 1000 << SlowFrames{{12, 100000}} << -1 << -1
            << "10@1000 11@33333 12@133333" << PlayEnd::Played << 133333;
        QTest::newRow("the frame on the window is not shown again")
            << 10 << 14 << 10 << 1000 << 1000 << SlowFrames() << -1 << -1
            << "11@33333 12@66667 13@100000 14@133333" << PlayEnd::Played << 166667;
        QTest::newRow("a frame once on the window shows when the play reaches it")
            << 10 << 14 << 12 << 1000 << 1000 << SlowFrames() << -1 << -1 << inTime << PlayEnd::Played << 166667;
        QTest::newRow("one frame") << 5 << 5 << -1 << 1000 << 1000 << SlowFrames() << -1 << -1 << "5@1000"
                                   << PlayEnd::Played << 33333;
        // At the highest speed the periods of frames 0 to 3 end at 7018,
        // 14035, 21053 and 28070.
        QTest::newRow("at the highest speed") << 0 << 3 << -1 << 4750 << 1000 << SlowFrames() << -1 << -1
                                              << "0@1000 1@7018 2@14035 3@21053" << PlayEnd::Played << 28070;
        QTest::newRow("a close ends the play at once")
            << 10 << 14 << -1 << 1000 << 1000 << SlowFrames() << -1 << 50000 << "10@1000 11@33333"
            << PlayEnd::Stopped << 50000;
        QTest::newRow("a frame that cannot be decoded ends the play")
            << 10 << 14 << -1 << 1000 << 1000 << SlowFrames() << 12 << -1 << "10@1000 11@33333"
            << PlayEnd::DecodeFailed << 34333;
    }
    void framesAgainstTheClock()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, onWindow);
        QFETCH(int, speed);
        QFETCH(int, decodeUs);
        QFETCH(SlowFrames, slowFrames);
        QFETCH(int, failingFrame);
        QFETCH(int, closeAtUs);
        QFETCH(QString, shown);
        QFETCH(PlayEnd, end);
        QFETCH(int, endUs);

        ManualClock clock;
        TimedVideo video(clock, decodeUs, 0, slowFrames);
        video.onWindow = onWindow;
        video.failingFrame = failingFrame;
        if (closeAtUs >= 0)
            video.closeAtUs = closeAtUs;
        const duration<double> period(1.0 / (30.0 * speed / 1000.0));
        QCOMPARE(playFrames(clock, video, first, last, period), end);
        QCOMPARE(video.shown.join(QLatin1Char(' ')), shown);
        QCOMPARE(video.elapsedUs(), qint64(endUs));
    }

    // Preparing a frame (scaling it) counts toward its wait, not toward the
    // drop, which looks at the decoding alone.
    void preparingDelaysAFrameButDropsNone()
    {
        ManualClock clock;
        TimedVideo video(clock, 1000, 40000, {});
        QCOMPARE(playFrames(clock, video, 10, 12, duration<double>(1.0 / 30.0)), PlayEnd::Played);
        QCOMPARE(video.shown, (QStringList{"10@41000", "11@82000", "12@123000"}));
        QCOMPARE(video.elapsedUs(), 123000);
    }
};

QTEST_APPLESS_MAIN(PlayLoopTest)
#include "tst_playloop.moc"
