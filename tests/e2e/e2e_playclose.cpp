// The close box pressed while a word plays, on a real X server: the window
// manager's close request reaches the program during the play, the play ends
// at once, and the program ends as its close does. The real media device
// plays a test video; the rest of the program runs on its test doubles.
// Run under xvfb-run (see tests/CMakeLists.txt).
#include "core/Global.h"
#include "drill/formPractice.h"
#include "platform/SystemServices.h"
#include "support/FrameNumberVideo.h"
#include "support/TestProgram.h"
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

using namespace qs;
using namespace qs::test;

namespace {

struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Sends the window what a window manager sends when its close box is
// pressed (WM_DELETE_WINDOW), from a connection of its own, as the window
// manager would. False when the X server could not be reached.
bool pressCloseBox(WId window)
{
    const XcbConnection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()))
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = internAtom(connection.get(), "WM_PROTOCOLS");
    message.data.data32[0] = internAtom(connection.get(), "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection.get(), 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // A round trip, as XSync makes one: the server has dealt with the event
    // before this connection closes.
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> synced(
        xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr), &std::free);
    return synced != nullptr;
}

} // namespace

class PlayCloseTest final : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString video_;

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X server: run it under xvfb-run (not installed when this was configured)");
        // One copy of the clip set (11776 frames): every clip of a word
        // without doubled letters lies in it.
        FrameNumberVideo v;
        v.width = 32;
        v.height = 24;
        v.frames = 11776;
        v.isKeyFrame = [](int n) { return n % 250 == 0; };
        video_ = dir_.filePath(QStringLiteral("animation.avi"));
        QString error;
        QVERIFY2(v.write(video_, &error), qPrintable(error));
    }

    void theCloseBoxEndsAWordThatPlays()
    {
        TestProgram t;
        Program& program = t.program();
        program.start();
        QVERIFY(QTest::qWaitForWindowExposed(&program.host));
        // The drill screen's video, now on the real device.
        auto& drill = t.screen<formPractice>(ScreenId::Practice);
        program.platform.media = makeRealMediaDevice(program.platform.windows);
        MediaDevice& media = *program.platform.media;
        const QByteArray open = "open \"" + video_.toLocal8Bit() + "\" Type mpegVideo Alias animation parent "
                                + QByteArray::number(program.platform.windows.handleOf(&drill)) + " Style 1073741824";
        QCOMPARE(media.sendString(open), 0u);

        // "_cat_" at a quarter of the normal speed plays for 8 seconds.
        program.video.MciSpeed = 250;
        bool endedWhilePlaying = false;
        bool playing = true;
        t.processEnd->onEnd = [&] { endedWhilePlaying = playing; };
        bool sent = false;
        QElapsedTimer clock;
        qint64 pressedAt = -1;
        QTimer::singleShot(400, [&] {
            pressedAt = clock.elapsed();
            sent = pressCloseBox(program.host.winId());
        });
        clock.start();
        program.video.PlayWord(QStringLiteral("_cat_"));
        playing = false;
        const qint64 played = clock.elapsed();

        QVERIFY(sent);
        QCOMPARE(t.processEnd->ends, 1);
        QVERIFY(endedWhilePlaying);
        // The program's close sent the video's close, which ended the play.
        QCOMPARE(media.sendString("seek animation to 1"), media.sendString("seek nothing to 1"));
        QVERIFY2(played - pressedAt < 1000, qPrintable(QStringLiteral("%1 ms after the press").arg(played - pressedAt)));
    }
};

QTEST_MAIN(PlayCloseTest)
#include "e2e_playclose.moc"
