// The real media device on a small video whose frames show their own numbers.
#include "platform/SystemServices.h"
#include "platform/media/MediaErrors.h"
#include "platform/media/VideoWidget.h"
#include "support/FrameNumberVideo.h"
#include "support/ManualClock.h"
#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace qs;
using namespace qs::test;

namespace {

constexpr int kFrames = 100;

// Counts its paints, to see that windows repaint while a play waits.
class PaintCounter final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The frames a video window paints, in order, each once: a repaint of a
// frame already painted is left out.
class PaintedFrames final : public QObject {
public:
    explicit PaintedFrames(VideoWidget* widget) : widget_(widget), seen_(widget->framesShown())
    {
        widget_->installEventFilter(this);
    }
    QList<int> frames;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && widget_->framesShown() != seen_) {
            seen_ = widget_->framesShown();
            frames << readFrameNumber(widget_->currentImage());
        }
        return false;
    }

private:
    VideoWidget* widget_;
    std::int64_t seen_;
};

// A top-level window that notes every close it is asked for.
class ParentWindow final : public QWidget {
public:
    int closes = 0;
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        if (onClose)
            onClose();
        QWidget::closeEvent(event);
    }
};

// The length of a play of these frames at the speed, in nanoseconds.
qint64 nominalNanoseconds(int from, int to, int speed)
{
    return qint64((to - from + 1) * 1e9 / (30.0 * speed / 1000.0));
}

// A device with the test video open under "animation" in a shown parent
// window, playing by the system's clock or the one given.
struct Device {
    WindowHandles handles;
    std::unique_ptr<MediaDevice> media;
    ParentWindow parent;

    explicit Device(const QString& video, bool openIt = true, PlayClock& clock = steadyPlayClock())
        : media(makeRealMediaDevice(handles, clock))
    {
        parent.resize(800, 600);
        parent.show();
        if (openIt)
            openVideo(video);
    }
    void openVideo(const QString& video) { QCOMPARE(send(openCommand(video)), 0u); }
    QByteArray openCommand(const QString& video, const QByteArray& alias = "animation")
    {
        return "open \"" + video.toLocal8Bit() + "\" Type mpegVideo Alias " + alias + " parent "
               + QByteArray::number(handles.handleOf(&parent)) + " Style 1073741824";
    }
    std::uint32_t send(const QByteArray& command) { return media->sendString(command); }
    VideoWidget* widget() const { return parent.findChild<VideoWidget*>(QStringLiteral("animation")); }
    int shownFrame() const { return widget() ? readFrameNumber(widget()->currentImage()) : -2; }
};

} // namespace

class MediaDeviceTest final : public QObject {
    Q_OBJECT
    // A blank in the folder's name: the open command quotes the path.
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/quell span XXXXXX")};
    QString video_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        video_ = dir_.filePath(QStringLiteral("animation.avi"));
        FrameNumberVideo v;
        v.frames = kFrames;
        v.texture = 40;
        v.isKeyFrame = [](int n) { return n % 25 == 0; };
        QString error;
        QVERIFY2(v.write(video_, &error), qPrintable(error));
    }

    void theWindowIsAChildOfTheParentPlacedByPut()
    {
        Device d(video_);
        VideoWidget* w = d.widget();
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), &d.parent);
        QCOMPARE(d.send("put animation window at 120 45 640 480"), 0u);
        QCOMPARE(w->geometry(), QRect(120, 45, 640, 480));
        QVERIFY(w->isVisible());
        QCOMPARE(d.send("seek animation to 3"), 0u);
        QCOMPARE(w->currentImage().size(), QSize(640, 480));
        QCOMPARE(d.shownFrame(), 3);
    }

    void aSeekShowsTheFrameSought_data()
    {
        QTest::addColumn<QList<int>>("seeks");
        QTest::newRow("first frame") << QList<int>{0};
        QTest::newRow("a key frame") << QList<int>{50};
        QTest::newRow("between key frames") << QList<int>{37};
        QTest::newRow("last frame") << QList<int>{kFrames - 1};
        QTest::newRow("on within a group") << QList<int>{26, 27, 30, 49};
        QTest::newRow("on across a key frame") << QList<int>{20, 27, 74, 76};
        QTest::newRow("back") << QList<int>{60, 59, 10, 0};
        QTest::newRow("same frame twice") << QList<int>{12, 12};
    }
    void aSeekShowsTheFrameSought()
    {
        QFETCH(QList<int>, seeks);
        Device d(video_);
        d.send("put animation window at 0 0 640 480");
        for (int frame : seeks) {
            QCOMPARE(d.send("seek animation to " + QByteArray::number(frame)), 0u);
            QCOMPARE(d.shownFrame(), frame);
        }
    }

    void keywordsIgnoreLetterCase()
    {
        Device d(video_);
        QCOMPARE(d.send("SEEK Animation To 7"), 0u);
        QCOMPARE(d.shownFrame(), 7);
    }

    void aPlayEndsOnItsLastFrame_data()
    {
        QTest::addColumn<int>("seekFirst");  // -1: no seek before the play
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("speed");
        QTest::newRow("after a seek to its start") << 10 << 10 << 40 << 4750;
        QTest::newRow("from elsewhere") << 80 << 30 << 45 << 4750;
        QTest::newRow("two frames") << 60 << 60 << 61 << 1000;
        QTest::newRow("one frame") << -1 << 5 << 5 << 250;
    }
    void aPlayEndsOnItsLastFrame()
    {
        QFETCH(int, seekFirst);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, speed);
        Device d(video_);
        if (seekFirst >= 0)
            QCOMPARE(d.send("seek animation to " + QByteArray::number(seekFirst)), 0u);
        QCOMPARE(d.send("set animation speed " + QByteArray::number(speed)), 0u);
        PaintedFrames painted(d.widget());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(d.send("play animation from " + QByteArray::number(from) + " to " + QByteArray::number(to) + " wait"),
                 0u);
        const qint64 took = clock.nsecsElapsed();
        QCOMPARE(d.shownFrame(), to);
        // Forward only and inside the range; a frame may be dropped, never shown late.
        for (qsizetype i = 0; i < painted.frames.size(); ++i) {
            QVERIFY2(painted.frames[i] >= from && painted.frames[i] <= to, qPrintable(QString::number(painted.frames[i])));
            QVERIFY(i == 0 || painted.frames[i] > painted.frames[i - 1]);
        }
        // It waits out the last frame's period, however fast the machine.
        QVERIFY2(took >= nominalNanoseconds(from, to, speed) - 1000000, qPrintable(QString::number(took)));
    }

    // By the clock it is given, a play lasts exactly its frames' periods;
    // on a clock that decoding does not move, no frame is late and each one
    // but the frame already on the window shows.
    void aPlayRunsByTheClockGiven()
    {
        ManualClock clock;
        Device d(video_, true, clock);
        QCOMPARE(d.send("seek animation to 10"), 0u);
        QCOMPARE(d.send("set animation speed 4000"), 0u);
        PaintedFrames painted(d.widget());
        const PlayClock::TimePoint start = clock.now();
        QCOMPARE(d.send("play animation from 10 to 40 wait"), 0u);
        // 31 periods of 1/120 second.
        QCOMPARE(clock.now() - start, std::chrono::nanoseconds(258333333));
        QList<int> expected;
        for (int frame = 11; frame <= 40; ++frame)
            expected << frame;
        QCOMPARE(painted.frames, expected);
    }

    // Each frame's period at this speed is far longer than its decoding, so
    // only a play that skips to its end shows none of the frames between.
    void aSlowPlayShowsTheFramesBetween()
    {
        Device d(video_);
        QCOMPARE(d.send("seek animation to 20"), 0u);
        QCOMPARE(d.send("set animation speed 250"), 0u);
        PaintedFrames painted(d.widget());
        QCOMPARE(d.send("play animation from 20 to 25 wait"), 0u);
        QVERIFY(!painted.frames.isEmpty());
        QCOMPARE(painted.frames.last(), 25);
        QVERIFY2(painted.frames.size() > 1, "only the last frame was shown");
    }

    // A close that runs while the play waits (a timer of the program's) ends
    // the play at once, and the play touches nothing of the closed video.
    void aCloseWhileAPlayWaitsEndsThePlay()
    {
        Device d(video_);
        QCOMPARE(d.send("set animation speed 250"), 0u);
        QTimer::singleShot(100, [&d] { QCOMPARE(d.send("close animation"), 0u); });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(d.send("play animation from 0 to " + QByteArray::number(kFrames - 1) + " wait"), 0u);
        QVERIFY(clock.nsecsElapsed() < nominalNanoseconds(0, kFrames - 1, 250));
        QVERIFY(!d.widget());
        QCOMPARE(d.send("seek animation to 1"), errorCode(MediaError::NotOpen));
    }

    // A close of the window the video stands in ends the play at once: the
    // window's close runs while the play waits, and the play returns.
    void aCloseOfTheVideosWindowEndsThePlay()
    {
        Device d(video_);
        QCOMPARE(d.send("set animation speed 250"), 0u);
        bool playing = true;
        bool closedWhilePlaying = false;
        d.parent.onClose = [&] { closedWhilePlaying = playing; };
        QTimer::singleShot(100, [&d] { d.parent.close(); });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(d.send("play animation from 0 to " + QByteArray::number(kFrames - 1) + " wait"), 0u);
        playing = false;
        QVERIFY(closedWhilePlaying);
        QCOMPARE(d.parent.closes, 1);
        QVERIFY(clock.nsecsElapsed() < nominalNanoseconds(0, kFrames - 1, 250) / 4);
    }

    // Nothing of the windows runs while a play waits but their painting: a
    // button pressed by an assistive tool, a click, keys typed or posted, a
    // timer of a window and a deferred deletion all wait for the play's end,
    // and then each reaches its object, in the order it came.
    void nothingOfTheWindowsRunsWhileAPlayWaits()
    {
        Device d(video_);
        auto* home = new QPushButton(QStringLiteral("Home"), &d.parent);
        home->setGeometry(660, 10, 100, 30);
        auto* repeat = new QPushButton(QStringLiteral("Repeat"), &d.parent);
        repeat->setGeometry(660, 50, 100, 30);
        auto* answer = new QLineEdit(&d.parent);
        answer->setGeometry(660, 90, 100, 30);
        auto* screenTimer = new QTimer(&d.parent);
        screenTimer->setSingleShot(true);
        QPointer<QObject> doomed = new QObject(&d.parent);
        d.parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.parent));
        answer->setFocus();
        QStringList ran;
        connect(home, &QPushButton::clicked, [&] { ran << QStringLiteral("home"); });
        connect(repeat, &QPushButton::clicked, [&] { ran << QStringLiteral("repeat"); });
        connect(answer, &QLineEdit::textChanged, [&](const QString& text) { ran << text; });
        connect(screenTimer, &QTimer::timeout, [&] { ran << QStringLiteral("timer"); });

        bool acted = false;
        QTimer::singleShot(50, [&] {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(home);
            QVERIFY(accessible && accessible->actionInterface());
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTest::mouseClick(repeat, Qt::LeftButton);
            QTest::keyClick(answer, Qt::Key_K);
            QCoreApplication::postEvent(answer, new QKeyEvent(QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, QStringLiteral("o")));
            screenTimer->start(10);
            doomed->deleteLater();
            acted = true;
        });
        QCOMPARE(d.send("set animation speed 250"), 0u);
        QCOMPARE(d.send("play animation from 0 to 9 wait"), 0u);  // 1.3 seconds
        QVERIFY(acted);
        QCOMPARE(ran, QStringList());
        QVERIFY(doomed);
        QVERIFY(answer->text().isEmpty());

        QTRY_COMPARE(ran.size(), 5);
        QCOMPARE(ran.mid(0, 3), (QStringList{QStringLiteral("repeat"), QStringLiteral("k"), QStringLiteral("ko")}));
        QVERIFY(ran.contains(QStringLiteral("home")));
        QVERIFY(ran.contains(QStringLiteral("timer")));
        QTRY_VERIFY(!doomed);
    }

    void aBackwardRangePlaysNothing()
    {
        Device d(video_);
        d.send("seek animation to 20");
        const auto shown = d.widget()->framesShown();
        QCOMPARE(d.send("play animation from 30 to 29 wait"), 0u);
        QCOMPARE(d.shownFrame(), 20);
        QCOMPARE(d.widget()->framesShown(), shown);
    }

    void aRangePastTheEndStopsAtTheLastFrame()
    {
        Device d(video_);
        d.send("set animation speed 4750");
        QCOMPARE(d.send("play animation from 95 to 100 wait"), 0u);
        QCOMPARE(d.shownFrame(), kFrames - 1);
    }

    void windowsRepaintWhileAPlayWaits()
    {
        Device d(video_);
        PaintCounter other;
        other.resize(50, 50);
        other.show();
        QCoreApplication::processEvents();
        const int before = other.paints;
        other.update();
        d.send("set animation speed 4750");
        d.send("play animation from 0 to 20 wait");
        QVERIFY(other.paints > before);
    }

    void closeRemovesTheWindowAndFreesTheAlias()
    {
        Device d(video_);
        QCOMPARE(d.send("close animation"), 0u);
        QVERIFY(!d.widget());
        QCOMPARE(d.send("seek animation to 1"), errorCode(MediaError::NotOpen));
        QCOMPARE(d.send(d.openCommand(video_)), 0u);
        QCOMPARE(d.send("seek animation to 1"), 0u);
        QCOMPARE(d.shownFrame(), 1);
    }

    void failingCommandsGiveCodesWithTexts_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("ffmpegSays");  // FFmpeg's words in the text; empty: none
        QTest::newRow("unknown alias") << QByteArray("seek nothing to 3") << int(MediaError::NotOpen) << QByteArray();
        QTest::newRow("missing file") << QByteArray("open \"/no/such folder/animation.avi\" Type mpegVideo Alias "
                                                    "other parent %p")
                                      << int(MediaError::FileNotFound) << QByteArray();
        QTest::newRow("not a video") << QByteArray("open \"%d/words.txt\" Type mpegVideo Alias other parent %p")
                                     << int(MediaError::FileUnreadable)
                                     << QByteArray("Invalid data found when processing input");
        QTest::newRow("alias already open") << QByteArray("open \"%v\" Type mpegVideo Alias animation parent %p")
                                            << int(MediaError::AliasInUse) << QByteArray();
        QTest::newRow("unknown parent window") << QByteArray("open \"%v\" Type mpegVideo Alias other parent 77")
                                               << int(MediaError::NoParentWindow) << QByteArray();
        QTest::newRow("other device type") << QByteArray("open \"%v\" Type waveaudio Alias other parent %p")
                                           << int(MediaError::UnsupportedDeviceType) << QByteArray();
        QTest::newRow("seek past the end") << QByteArray("seek animation to 100")
                                           << int(MediaError::PositionOutOfRange) << QByteArray();
        QTest::newRow("seek before the start") << QByteArray("seek animation to -1")
                                               << int(MediaError::PositionOutOfRange) << QByteArray();
        QTest::newRow("play past the end only") << QByteArray("play animation from 100 to 120 wait")
                                                << int(MediaError::PositionOutOfRange) << QByteArray();
        QTest::newRow("speed 0") << QByteArray("set animation speed 0") << int(MediaError::SpeedOutOfRange)
                                 << QByteArray();
        QTest::newRow("play without wait") << QByteArray("play animation from 1 to 2")
                                           << int(MediaError::PlayNeedsWait) << QByteArray();
        QTest::newRow("unknown command") << QByteArray("pause animation") << int(MediaError::UnrecognizedCommand)
                                         << QByteArray();
    }
    void failingCommandsGiveCodesWithTexts()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, error);
        QFETCH(QByteArray, ffmpegSays);
        Device d(video_);
        QFile words(dir_.filePath(QStringLiteral("words.txt")));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write("cat\ndog\n");
        words.close();
        command.replace("%p", QByteArray::number(d.handles.handleOf(&d.parent)));
        command.replace("%v", video_.toLocal8Bit());
        command.replace("%d", dir_.path().toLocal8Bit());
        const std::uint32_t code = d.send(command);
        QCOMPARE(code, std::uint32_t(error));
        const auto text = d.media->errorString(code);
        QVERIFY(text && !text->trimmed().isEmpty());
        const QByteArray own = mediaErrorText(code).value_or(QByteArray());
        if (ffmpegSays.isEmpty())
            QCOMPARE(*text, own);
        else
            QCOMPARE(*text, own + " FFmpeg says: " + ffmpegSays + ".");
        // The failure left the open video as it was; the next command's
        // success leaves the code with the device's own words.
        QCOMPARE(d.send("seek animation to 4"), 0u);
        QCOMPARE(d.shownFrame(), 4);
        QCOMPARE(d.media->errorString(code), std::optional<QByteArray>(own));
    }

    // A video cut short still opens on its header, which counts every
    // frame; a frame past the cut cannot be decoded, and the text of the
    // failure gives FFmpeg's reason: the file ended before it.
    void aFramePastACutGivesFFmpegsReason()
    {
        QFile whole(video_);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QString cut = dir_.filePath(QStringLiteral("cut.avi"));
        QFile part(cut);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write(whole.read(whole.size() / 2));
        part.close();

        Device d(cut);
        const std::uint32_t code = d.send("seek animation to 90");
        QCOMPARE(code, errorCode(MediaError::DecodeFailed));
        QCOMPARE(d.media->errorString(code), *mediaErrorText(code) + " FFmpeg says: End of file.");
    }

    void unknownCodesHaveNoText()
    {
        Device d(video_, false);
        QVERIFY(!d.media->errorString(60000));
    }
};

QTEST_MAIN(MediaDeviceTest)
#include "tst_mediadevice.moc"
