// Taking apart the command strings of the media device.
#include "platform/media/MediaCommand.h"
#include <QtTest>

using namespace qs;

// Checks parseMediaCommand, which turns a command string into an error and a command whose fields
// depend on the verb, and mediaErrorText, which gives the words for an error code. Accepted
// commands are checked field by field, refused ones by their error and by an empty window. The
// parser judges only the form of a command; whether an alias is open or a frame exists is for the
// device to decide. The declaration here lets the test tables carry a MediaError column.
Q_DECLARE_METATYPE(qs::MediaError)

class MediaCommandTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openCommand_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<quint32>("parent");
        // The quotes keep the blank inside the path; without them the path would end at it.
        QTest::newRow("as the player sends it")
            << QByteArray("open \"/opt/quell span/animation.avi\" Type mpegVideo Alias animation parent 4096 Style "
                          "1073741824")
            << "/opt/quell span/animation.avi" << "animation" << quint32(4096);
        // The words after the path may come in any order, and the alias is given back in lower
        // case, so later commands find it however they spell it.
        QTest::newRow("any letter case, words in another order")
            << QByteArray("OPEN \"a b.avi\" PARENT 8 alias Animation TYPE MPEGVIDEO") << "a b.avi" << "animation"
            << quint32(8);
        // Type and style may both be left out.
        QTest::newRow("unquoted path") << QByteArray("open clip.avi alias x parent 12") << "clip.avi" << "x"
                                       << quint32(12);
    }
    void openCommand()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, path);
        QFETCH(QString, alias);
        QFETCH(quint32, parent);
        const ParsedCommand p = parseMediaCommand(text);
        // A failed comparison leaves the test, so the fields below are read only from an accepted
        // command.
        QCOMPARE(p.error, MediaError::None);
        QCOMPARE(p.command.verb, MediaVerb::Open);
        QCOMPARE(p.command.path, path);
        QCOMPARE(p.command.alias, alias);
        // No row expects 0, so a parent that was not parsed fails here.
        QCOMPARE(p.command.parent.value_or(0), parent);
    }

    void otherCommands()
    {
        // A window may start left of or above its parent, so a negative position is accepted; a
        // negative size is not.
        ParsedCommand p = parseMediaCommand("put animation window at 120 -45 640 480");
        QCOMPARE(p.error, MediaError::None);
        QCOMPARE(p.command.verb, MediaVerb::PutWindow);
        QCOMPARE(p.command.window, QRect(120, -45, 640, 480));

        p = parseMediaCommand("Set ANIMATION Time Format Frames");
        QCOMPARE(p.error, MediaError::None);
        QCOMPARE(p.command.alias, QStringLiteral("animation"));
        QVERIFY(p.command.setsFrameFormat);

        p = parseMediaCommand("set animation speed 4750");
        QCOMPARE(p.error, MediaError::None);
        // Speed counts in thousandths of the normal rate, so 4750 plays 4.75 times as fast.
        QCOMPARE(p.command.speed.value_or(0), 4750);

        p = parseMediaCommand("seek animation to 11761");
        QCOMPARE(p.error, MediaError::None);
        QCOMPARE(p.command.verb, MediaVerb::Seek);
        QCOMPARE(p.command.to.value_or(-1), 11761);

        p = parseMediaCommand("play animation from 0 to -1 wait");
        QCOMPARE(p.error, MediaError::None);
        QCOMPARE(p.command.from.value_or(-9), 0);
        QCOMPARE(p.command.to.value_or(-9), -1);
        QVERIFY(p.command.wait);

        p = parseMediaCommand("close animation");
        QCOMPARE(p.error, MediaError::None);
        QCOMPARE(p.command.verb, MediaVerb::Close);
    }

    void faults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<MediaError>("error");
        QTest::newRow("empty") << QByteArray("") << MediaError::UnrecognizedCommand;
        QTest::newRow("unknown verb") << QByteArray("rewind animation") << MediaError::UnrecognizedCommand;
        // The verb is known, so the fault is the missing alias and not the command.
        QTest::newRow("no alias") << QByteArray("seek") << MediaError::MissingParameter;
        QTest::newRow("open without alias") << QByteArray("open \"a.avi\" type mpegVideo")
                                            << MediaError::MissingParameter;
        // The open quote swallows the rest of the text, alias included, and is reported ahead of
        // the missing alias.
        QTest::newRow("open, unclosed quote") << QByteArray("open \"a.avi alias x") << MediaError::UnterminatedQuote;
        QTest::newRow("open, unknown word") << QByteArray("open a.avi alias x shareable")
                                            << MediaError::UnknownKeyword;
        QTest::newRow("seek without frame") << QByteArray("seek animation to") << MediaError::MissingParameter;
        QTest::newRow("seek to a word") << QByteArray("seek animation to start") << MediaError::BadNumber;
        // The command is complete after 5, and anything left over refuses it.
        QTest::newRow("seek, left over") << QByteArray("seek animation to 5 6") << MediaError::UnknownKeyword;
        QTest::newRow("put, three numbers") << QByteArray("put animation window at 1 2 3")
                                            << MediaError::MissingParameter;
        QTest::newRow("put, negative width") << QByteArray("put animation window at 1 2 -3 4")
                                             << MediaError::BadNumber;
        // Both large numbers exceed the 32-bit limit of 2147483647. They must be refused, not
        // wrapped round to some place on the screen.
        QTest::newRow("put, far off the screen") << QByteArray("put animation window at 2080458045880 0 6400 88000804580")
                                                 << MediaError::BadNumber;
        QTest::newRow("time format ms") << QByteArray("set animation time format milliseconds")
                                        << MediaError::UnsupportedTimeFormat;
        // A format left out is told apart from a format that is named but not supported.
        QTest::newRow("time format, none named") << QByteArray("set animation time format")
                                                 << MediaError::MissingParameter;
        QTest::newRow("set nothing") << QByteArray("set animation") << MediaError::MissingParameter;
        QTest::newRow("speed not a number") << QByteArray("set animation speed fast") << MediaError::BadNumber;
        QTest::newRow("play, unknown word") << QByteArray("play animation from 1 until 4")
                                            << MediaError::UnknownKeyword;
        // Window handles are unsigned, so a minus sign cannot be part of one.
        QTest::newRow("negative parent") << QByteArray("open a.avi alias x parent -4") << MediaError::BadNumber;
    }
    void faults()
    {
        QFETCH(QByteArray, text);
        QFETCH(MediaError, error);
        const ParsedCommand p = parseMediaCommand(text);
        QCOMPARE(p.error, error);
        // A refused command carries no window.
        QCOMPARE(p.command.window, QRect());
    }

    void everyCodeHasATextAndFitsInSixteenBits()
    {
        // Codes run from 1 without a gap, and PlayNeedsWait is the last. An error added after it
        // must also move this bound, or the check for the next code below fails.
        for (std::uint32_t code = 1; code <= errorCode(MediaError::PlayNeedsWait); ++code) {
            const auto text = mediaErrorText(code);
            QVERIFY(text && !text->isEmpty());
            // Keeps each code positive even in a signed 16-bit number, which ends at 32767.
            QVERIFY(code < 32768);
        }
        QVERIFY(!mediaErrorText(errorCode(MediaError::PlayNeedsWait) + 1));
        QVERIFY(!mediaErrorText(70000));
    }
};

// Parsing works on plain text and needs no application object.
QTEST_APPLESS_MAIN(MediaCommandTest)
#include "tst_mediacommand.moc"
