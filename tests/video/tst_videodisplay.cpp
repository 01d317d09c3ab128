// The letter video player on a recording media device: the commands of
// opening, of showing a handshape and of playing a word.
#include "support/TestProgram.h"
#include "toolkit/Screen.h"
#include "video/ClipTable.h"
#include "video/VideoDisplay.h"
#include <QtTest>
#include <stdexcept>

using namespace qs;
using namespace qs::test;

using Clips = QList<QPair<int, int>>;

namespace {

// A program after the start-up's clip table and speed, with a bare screen
// standing in for the drill screen as the video's parent and the speed
// label's writes going nowhere (so that no drill screen is made).
struct Player {
    // Comes first because video and parent are built from it, and it must outlive both.
    TestProgram t;
    VideoDisplay& video = t.program().video;
    Screen parent{t.program().host, QStringLiteral("parent")};
    // The blank in the path makes the quotes around it in the open command matter.
    QString path = QStringLiteral("/opt/quell span/animation.avi");

    Player()
    {
        FillStartTimes(t.g());
        video.InitVideoSpeed();
        t.screens().setLettersPerSecondText = [](const QString&) {};
    }
    // Returns a copy, so a test can keep one play's commands, clear the device's list and compare
    // with the next play.
    QByteArrayList commands() const { return t.media->commands; }
    // The parent's window handle differs from run to run, so it is looked up here and not written
    // out as a fixed text.
    QByteArray openCommand()
    {
        return "open \"" + path.toLocal8Bit() + "\" Type mpegVideo Alias animation parent "
               + QByteArray::number(t.program().platform.windows.handleOf(&parent)) + " Style 1073741824";
    }
    // The five commands of one successful opening, in the order sent. Tests cut this list with
    // mid(0, n) to get an attempt that stops at its nth command. The last seek goes to the rest
    // hand's frame, the same one ShowHandshape uses for "_".
    QByteArrayList attempt()
    {
        return {openCommand(), "put animation window at 120 45 640 480", "set animation time format frames",
                "set animation speed 1000", "seek animation to 11761"};
    }
    void open() { video.OpenVideo(parent, path, 120, 45); }
    const std::vector<ScriptedMessageBoxes::Shown>& boxes() const { return t.messages->shown; }
};

// Builds what PlayWord should send for its clips: three commands each, with the speed repeated for
// every clip. The seek and pause that come before the first clip are not included, so callers add
// or skip that seek themselves.
QByteArrayList clipCommands(const Clips& clips, int speed)
{
    QByteArrayList out;
    for (const auto& [from, to] : clips) {
        out << "seek animation to " + QByteArray::number(from);
        out << "set animation speed " + QByteArray::number(speed);
        out << "play animation from " + QByteArray::number(from) + " to " + QByteArray::number(to) + " wait";
    }
    return out;
}

// The text is the device's message with outer blanks trimmed, a line break, then "Caused by: "
// with the step's code and the command run together. A failed check returns from this helper only:
// the test is marked failed but its caller goes on.
void verifyErrorBox(const ScriptedMessageBoxes::Shown& box, const QString& text)
{
    QCOMPARE(box.title, QStringLiteral("contact Technical support"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, MessageIcon::None);
    QVERIFY(!box.yesNo);
}

// Needs at least one box, since back() on an empty list is undefined; callers check the number of
// boxes first. The give-up box must be the last one shown, after any error boxes of the attempts.
void verifyGivingUp(const Player& p)
{
    const auto& last = p.boxes().back();
    QCOMPARE(last.title, QStringLiteral("Quellspan"));
    QCOMPARE(last.text, QStringLiteral("Problems with video drivers.  Contact User Support"));
    QCOMPARE(last.icon, MessageIcon::None);
    QCOMPARE(p.t.processEnd->ends, 1);
}

} // namespace

class VideoDisplayTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playWord_data()
    {
        QTest::addColumn<QString>("text");
        // The first clip's start is sought once before the pause and again with the clip itself.
        // It is -1 when the first pair is two rest characters, even if later pairs do play.
        QTest::addColumn<int>("firstSeek");  // -1: none
        QTest::addColumn<Clips>("clips");
        // Each neighbouring pair of characters is one clip, so five characters give four: _c, ca,
        // at and t_. These clips run 14 frames, and the last of the word runs one more: 10918 to
        // 10933.
        QTest::newRow("_cat_") << "_cat_" << 1609 << Clips{{1609, 1623}, {60, 74}, {571, 585}, {10918, 10933}};
        // The doubled l still plays in the first copy, at 7699. The pairs after it come from the
        // next copy, 11776 frames further on: lo at 7774 + 11776 = 19550.
        QTest::newRow("_hello_") << "_hello_" << 5144
                                 << Clips{{5144, 5158}, {3218, 3232}, {3339, 3353},
                                          {7699, 7713}, {19550, 19564}, {21189, 21204}};
        // Clips that start from j or z are longer: ja takes 30 frames, zz 26, and z_ 30 plus the
        // extra frame of the last clip.
        QTest::newRow("_jazz_") << "_jazz_" << 6348
                                << Clips{{6348, 6362}, {270, 300}, {751, 765}, {11703, 11729}, {23506, 23537}};
        QTest::newRow("_k_") << "_k_" << 7173 << Clips{{7173, 7187}, {7669, 7684}};
        // Three doubled letters, oo, kk and ee, each move the rest of the word one copy on, so er
        // plays at 3519 + 3 * 11776 = 38847.
        QTest::newRow("_bookkeeper_")
            << "_bookkeeper_" << 812
            << Clips{{812, 826},     {1218, 1232},  {9052, 9066},  {19084, 19098}, {18964, 18978}, {26876, 26890},
                     {26680, 26694}, {38787, 38801}, {38802, 38816}, {38847, 38861}, {45734, 45749}};
        // Past the third doubled letter every clip stays in the fourth copy.
        QTest::newRow("_aabbccdd_")
            << "_aabbccdd_" << 11761
            << Clips{{11761, 11775}, {0, 14},       {11791, 11805}, {12603, 12617}, {24394, 24408},
                     {25176, 25190}, {36967, 36981}, {37719, 37733}, {38426, 38441}};
        // A blank inside the word is a rest hand between two letters. The clip into it, 3805 to
        // 3819, gets no extra frame because more clips follow.
        QTest::newRow("_ice cream_") << "_ice cream_" << 5761
                                     << Clips{{5761, 5775}, {1804, 1818}, {1669, 1683}, {3805, 3819},
                                              {1609, 1623}, {2075, 2089}, {3534, 3548}, {120, 134},
                                              {361, 375},   {8601, 8616}};
        // A pair of two rest characters sends nothing, not even the first
        // seek, yet moves the later clips to the next copy.
        QTest::newRow("_Cat_") << "_Cat_" << -1 << Clips{{23537, 23551}, {12347, 12361}, {22694, 22709}};
        // Two rest pairs pass before the a, so its clip starts at 11761 + 2 * 11776 = 35313, in
        // the third copy.
        QTest::newRow("two rest pairs first") << "_  a_" << -1 << Clips{{35313, 35327}, {24349, 24364}};
        // A rest pair at the end: the clip before it ends the word, with its extra frame.
        QTest::newRow("blank before the end") << "_cat _" << 1609
                                              << Clips{{1609, 1623}, {60, 74}, {571, 585}, {10918, 10933}};
        // Characters the tables hold no clip for play as the rest hand.
        QTest::newRow("bar plays as rest") << "_a|_" << 11761 << Clips{{11761, 11775}, {797, 812}};
        // The accented letter makes a rest pair with the leading "_", so nothing is sent for it
        // and the a already plays from the second copy.
        QTest::newRow("accented letter plays as rest") << QString::fromUtf8("_\u00e9a_") << -1
                                                       << Clips{{23537, 23551}, {12573, 12588}};
        QTest::newRow("only rest") << "__" << -1 << Clips{};
    }
    void playWord()
    {
        QFETCH(QString, text);
        QFETCH(int, firstSeek);
        QFETCH(Clips, clips);
        Player p;
        p.video.PlayWord(text);
        QByteArrayList expected;
        if (firstSeek >= 0)
            expected << "seek animation to " + QByteArray::number(firstSeek);
        expected << clipCommands(clips, 1000);
        QCOMPARE(p.commands(), expected);
        // Exactly one pause for each word, also for "__", which sends no command at all.
        QCOMPARE(p.t.sleeper->pauses, std::vector<int>{250});
    }

    void pauseFollowsTheFirstSeek()
    {
        Player p;
        int commandsBeforePause = -1;
        // The device records a command before it calls this hook, hence the 1 taken off the size.
        // The first command to arrive after the pause fixes the count and later ones leave it
        // alone.
        p.t.media->onCommand = [&](const QByteArray&) {
            if (commandsBeforePause < 0 && !p.t.sleeper->pauses.empty())
                commandsBeforePause = int(p.t.media->commands.size()) - 1;
        };
        p.video.PlayWord(QStringLiteral("_k_"));
        // Just the first seek went out before the pause; the clips' own commands came after it.
        QCOMPARE(commandsBeforePause, 1);
    }

    void shortTextsSendNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one character") << QStringLiteral("_");
    }
    void shortTextsSendNothing()
    {
        QFETCH(QString, text);
        Player p;
        // Set by hand to something other than the start-up 2.0, so the last check shows that
        // PlayedSpeed is taken from LettersPerSecond even when the text holds no pair to play.
        p.t.g().LettersPerSecond = 3.5;
        p.video.PlayWord(text);
        QVERIFY(p.commands().isEmpty());
        QVERIFY(p.t.sleeper->pauses.empty());
        QCOMPARE(p.t.g().PlayedSpeed, 3.5);
    }

    void everyClipCarriesTheSpeedOfItsMoment()
    {
        Player p;
        p.video.SetSpeed(0, 20, 0);
        p.video.PlayWord(QStringLiteral("_k_"));
        // mid(1) drops the seek sent before the pause, which carries no speed. Slider position 0
        // is speed 250.
        QCOMPARE(p.commands().mid(1), clipCommands({{7173, 7187}, {7669, 7684}}, 250));
    }

    // Each call starts again at the first copy of the clip set.
    void aReplaySendsTheSameCommands()
    {
        Player p;
        p.video.PlayWord(QStringLiteral("_hello_"));
        const QByteArrayList first = p.commands();
        // Without this the second play's commands would be added to the first's and the lists
        // could not match.
        p.t.media->commands.clear();
        p.video.PlayWord(QStringLiteral("_hello_"));
        QCOMPARE(p.commands(), first);
    }

    // Results of playing are not looked at: a failing device changes nothing.
    void playingIgnoresDeviceErrors()
    {
        Player p;
        p.t.media->results.insert("seek", 7);
        p.t.media->results.insert("play", 7);
        p.video.PlayWord(QStringLiteral("_k_"));
        // One seek before the pause and three commands for each of two clips: the play runs to its
        // end although every seek and play fails.
        QCOMPARE(p.commands().size(), 7);
        QVERIFY(p.boxes().empty());
    }

    void showHandshape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("frame");
        QTest::newRow("rest") << "_" << 11761;
        // The first letter alone counts: "cat" shows the c, at the frame where the clip from c to
        // a begins.
        QTest::newRow("c") << "cat" << 60;
        QTest::newRow("a") << "a" << 0;
        QTest::newRow("brace plays as rest") << "}" << 11761;
    }
    void showHandshape()
    {
        QFETCH(QString, text);
        QFETCH(int, frame);
        Player p;
        p.video.ShowHandshape(text);
        const QByteArray n = QByteArray::number(frame);
        // The hand is shown by playing a single frame, from n to n + 1, and no speed is sent.
        QCOMPARE(p.commands(), (QByteArrayList{"seek animation to " + n,
                                               "play animation from " + n + " to " + QByteArray::number(frame + 1)
                                                   + " wait"}));
    }

    void openingSendsItsStepsInOrder()
    {
        Player p;
        p.open();
        QCOMPARE(p.commands(), p.attempt());
        QVERIFY(p.t.g().VideoIsOpen);
        QVERIFY(p.boxes().empty());
        QCOMPARE(p.t.processEnd->ends, 0);
    }

    void openingAnOpenVideoClosesItFirst()
    {
        Player p;
        // Set by hand, with nothing opened on the device: the flag alone decides whether a close
        // is sent first.
        p.t.g().VideoIsOpen = true;
        p.open();
        QCOMPARE(p.commands(), QByteArrayList{"close animation"} + p.attempt());
    }

    // A failed close shows its box and uses up no attempt.
    void aFailedCloseGoesOnToOpen()
    {
        Player p;
        p.t.g().VideoIsOpen = true;
        // Entries in results fail every command that begins with the key, while those in failOnce
        // fail one command and are then used up.
        p.t.media->results.insert("close", 263);
        p.t.media->errorTexts.insert(263, "The device is not ready.");
        p.open();
        QCOMPARE(p.commands(), QByteArrayList{"close animation"} + p.attempt());
        QCOMPARE(p.boxes().size(), std::size_t(1));
        // The close reports step code 0, and the code stands directly before the command with no
        // blank between them.
        verifyErrorBox(p.boxes()[0], QStringLiteral("The device is not ready.\r\nCaused by: 0close animation"));
        QCOMPARE(p.t.processEnd->ends, 0);
    }

    // The second attempt opens again while the alias is still open; when it
    // fails too, the program gives up.
    void timeFormatFailingTwiceEndsTheProgram()
    {
        Player p;
        p.t.media->results.insert("set animation time format", 275);
        p.t.media->errorTexts.insert(275, "   The time format cannot be set.  ");
        p.open();
        // An attempt stops at its failing step, here the third command, and the next one starts
        // over from the open without a close in between.
        const QByteArrayList attempt = p.attempt().mid(0, 3);
        QCOMPARE(p.commands(), attempt + attempt);
        // The open itself succeeded both times, so the flag stays set although the opening as a
        // whole failed.
        QVERIFY(p.t.g().VideoIsOpen);
        // One error box for each failed attempt, then the give-up box.
        QCOMPARE(p.boxes().size(), std::size_t(3));
        const QString text =
            QStringLiteral("The time format cannot be set.\r\nCaused by: 2set animation time format frames");
        verifyErrorBox(p.boxes()[0], text);
        verifyErrorBox(p.boxes()[1], text);
        verifyGivingUp(p);
    }

    void eachStepReportsItsCode_data()
    {
        QTest::addColumn<QByteArray>("failing");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("sentInAttempt");
        QTest::newRow("open") << QByteArray("open") << "1" << 1;
        // Placing the window reports the same code as the open, so only the command in the box
        // tells the two apart.
        QTest::newRow("place") << QByteArray("put") << "1" << 2;
        QTest::newRow("speed") << QByteArray("set animation speed") << "4" << 4;
        QTest::newRow("first frame") << QByteArray("seek") << "5" << 5;
    }
    void eachStepReportsItsCode()
    {
        QFETCH(QByteArray, failing);
        QFETCH(QString, code);
        QFETCH(int, sentInAttempt);
        Player p;
        // Fails once, so the second attempt goes through: one error box and no end of the program.
        p.t.media->failOnce.append({failing, 300});
        p.open();
        // The failing command is still recorded, so the first attempt counts it, and the second is
        // sent in full.
        QCOMPARE(p.commands(), p.attempt().mid(0, sentInAttempt) + p.attempt());
        QCOMPARE(p.boxes().size(), std::size_t(1));
        const QByteArray command = p.attempt()[sentInAttempt - 1];
        // No error text is registered for 300, so the box falls back to the fixed wording.
        verifyErrorBox(p.boxes()[0], QStringLiteral("No Message from mci\r\nCaused by: ") + code
                                         + QString::fromLocal8Bit(command));
        QCOMPARE(p.t.processEnd->ends, 0);
    }

    // Codes are kept as 16-bit signed numbers, the device's 32 bits read as
    // signed: one that does not fit fails the step without a box, a negative
    // one that fits shows its box.
    void codesBeyondSixteenBitsShowNoBox_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<bool>("boxShown");
        QTest::newRow("32767") << quint32(32767) << true;
        QTest::newRow("32768") << quint32(32768) << false;
        QTest::newRow("70000") << quint32(70000) << false;
        QTest::newRow("-1 (all bits)") << quint32(0xFFFFFFFFu) << true;
        // 0xFFFF8000 read as signed is -32768, the lowest value that fits in 16 bits; 0xFFFF7FFF
        // in the next row is one below it and does not.
        QTest::newRow("-32768") << quint32(0xFFFF8000u) << true;
        QTest::newRow("-32769") << quint32(0xFFFF7FFFu) << false;
        QTest::newRow("lowest 32-bit") << quint32(0x80000000u) << false;
    }
    void codesBeyondSixteenBitsShowNoBox()
    {
        QFETCH(quint32, code);
        QFETCH(bool, boxShown);
        Player p;
        p.t.media->results.insert("open", code);
        p.open();
        QCOMPARE(p.commands(), (QByteArrayList{p.openCommand(), p.openCommand()}));
        // Here the open fails in both attempts, so the flag is never set, unlike when a later step
        // fails.
        QVERIFY(!p.t.g().VideoIsOpen);
        // Three boxes are the two attempts' errors and the give-up box; when the code does not
        // fit, the give-up box is the only one left.
        QCOMPARE(p.boxes().size(), std::size_t(boxShown ? 3 : 1));
        verifyGivingUp(p);
    }

    // A result of -1 is a failed step like any other: its box asks the
    // device for the text of that very code.
    void aResultOfMinusOneShowsItsBox()
    {
        Player p;
        p.t.media->failOnce.append({"set animation speed", 0xFFFFFFFFu});
        // Registered under the full 32-bit value: had the 16-bit code been passed on as 0xFFFF,
        // this text would not be found.
        p.t.media->errorTexts.insert(0xFFFFFFFFu, "The driver gave no reason.");
        p.open();
        QCOMPARE(p.commands(), p.attempt().mid(0, 4) + p.attempt());
        QCOMPARE(p.boxes().size(), std::size_t(1));
        verifyErrorBox(p.boxes()[0],
                       QStringLiteral("The driver gave no reason.\r\nCaused by: 4set animation speed 1000"));
        QCOMPARE(p.t.processEnd->ends, 0);
    }

    void aFailureRaisedByTheDeviceCountsAsAFailedStep()
    {
        Player p;
        // The hook stays in place, so the last step of both attempts throws. The exception has to
        // be caught inside OpenVideo for the second attempt to happen at all.
        p.t.media->onCommand = [](const QByteArray& command) {
            if (command.startsWith("seek"))
                throw std::runtime_error("device gone");
        };
        p.open();
        QCOMPARE(p.commands(), p.attempt() + p.attempt());
        // An exception brings no result code to look up, so neither attempt shows an error box and
        // only the give-up box appears.
        QCOMPARE(p.boxes().size(), std::size_t(1));
        verifyGivingUp(p);
    }

    void theErrorBoxJoinsCodeAndCommand()
    {
        Player p;
        p.t.media->errorTexts.insert(12, "  Bad thing ");
        // Called directly, without an opening: the step's code arrives as text and is joined to
        // the command unchanged, while the device's message loses its outer blanks.
        p.video.ShowMciError(QStringLiteral("4"), QStringLiteral("set animation speed 1000"), 12);
        QCOMPARE(p.boxes().size(), std::size_t(1));
        verifyErrorBox(p.boxes()[0], QStringLiteral("Bad thing\r\nCaused by: 4set animation speed 1000"));
    }
};

QTEST_MAIN(VideoDisplayTest)
#include "tst_videodisplay.moc"
