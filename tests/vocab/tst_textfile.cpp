// Reading a word list's file: its text decoding and its line ends.
#include "core/TextFile.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace qs;

namespace {

// Gathers the lines in the order ForEachLine hands them over, so a test can compare the split text
// with a literal list.
QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines;
    ForEachLine(bytes, [&](QString&& line) { lines << line; });
    return lines;
}

} // namespace

// Qt Test runs each test function once for every row its _data function adds, and QFETCH finds a
// column by name and type, so both must match the addColumn call. The first two pairs fix decoding
// and splitting in memory, and the file tests build on them.
class TextFileTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodesUtf8ElseWindows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("plain letters") << QByteArray("cat\r\ndog") << QStringList{"cat", "dog"};
        QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9") << QStringList{QStringLiteral(u"caf\u00e9")};
        // The literal is split after the mark because a hex escape takes every hex digit that
        // follows, and the "c" and "a" of "cat" are hex digits.
        QTest::newRow("utf-8 byte-order mark dropped") << QByteArray("\xef\xbb\xbf" "cat") << QStringList{"cat"};
        QTest::newRow("a byte-order mark alone is no line") << QByteArray("\xef\xbb\xbf") << QStringList();
        QTest::newRow("a byte-order mark further in stays")
            << QByteArray("cat\n\xef\xbb\xbf" "dog") << QStringList{"cat", QStringLiteral(u"\ufeffdog")};
        QTest::newRow("windows-1252 letter") << QByteArray("caf\xe9") << QStringList{QStringLiteral(u"caf\u00e9")};
        QTest::newRow("windows-1252 quotes and euro")
            << QByteArray("\x93hi\x94 \x80") << QStringList{QStringLiteral(u"\u201chi\u201d \u20ac")};
        // One bad sequence decides for the whole file, valid UTF-8 parts included.
        QTest::newRow("invalid utf-8 makes it all windows-1252")
            << QByteArray("caf\xc3\xa9\r\ncaf\xe9") << QStringList{QStringLiteral(u"caf\u00c3\u00a9"), QStringLiteral(u"caf\u00e9")};
        // The lone C3 at the end opens a two-byte sequence that never finishes. That makes the
        // whole text Windows-1252, so the complete C3 A9 of the first line also turns into two
        // letters.
        QTest::newRow("a sequence cut short by the end is not utf-8")
            << QByteArray("caf\xc3\xa9\ncaf\xc3") << QStringList{QStringLiteral(u"caf\u00c3\u00a9"), QStringLiteral(u"caf\u00c3")};
        // The E9 at the end is not valid UTF-8, so the three mark bytes are decoded as three
        // Windows-1252 characters instead of being dropped.
        QTest::newRow("a byte-order mark of a windows-1252 file is text")
            << QByteArray("\xef\xbb\xbf" "caf\xe9") << QStringList{QStringLiteral(u"\u00ef\u00bb\u00bfcaf\u00e9")};
        // UTF-8 is checked in pieces: a sequence across their border is whole.
        QByteArray across(64 * 1024 - 1, 'a');
        // With 65535 letters in front, C3 is byte 65535 and A9 is byte 65536, so the 64 KiB border
        // falls between them.
        across += "\xc3\xa9";
        QTest::newRow("utf-8 across a piece's end")
            << across << QStringList{QString(64 * 1024 - 1, QLatin1Char('a')) + QStringLiteral(u"\u00e9")};
        // The bad byte lies at offset 204801, past three whole pieces of 64 KiB, so a check of the
        // first piece alone would take the text for UTF-8.
        QByteArray badLater(200 * 1024, 'a');
        badLater += "\n\xe9";
        QTest::newRow("a bad byte far into the file")
            << badLater << QStringList{QString(200 * 1024, QLatin1Char('a')), QStringLiteral(u"\u00e9")};
    }
    void decodesUtf8ElseWindows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(linesOf(bytes), lines);
        // CountLines goes its own way to the number, so it has to agree with the split for every
        // row, including those where a byte-order mark is dropped.
        QCOMPARE(CountLines(bytes), lines.size());
    }

    void splitsLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("one line, no line end") << QByteArray("cat") << QStringList{"cat"};
        QTest::newRow("final line end adds nothing") << QByteArray("cat\r\n") << QStringList{"cat"};
        QTest::newRow("two lines") << QByteArray("cat\r\ndog") << QStringList{"cat", "dog"};
        QTest::newRow("line feeds alone") << QByteArray("cat\ndog\n") << QStringList{"cat", "dog"};
        QTest::newRow("mixed line ends") << QByteArray("cat\r\ndog\nowl") << QStringList{"cat", "dog", "owl"};
        // A line end closes a line even when nothing precedes it, so this is one empty line, while
        // a file of no bytes has no line at all.
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("trailing empty line") << QByteArray("cat\r\n\r\n") << QStringList{"cat", ""};
        QTest::newRow("empty line inside") << QByteArray("cat\r\n\ndog") << QStringList{"cat", "", "dog"};
        QTest::newRow("blanks kept") << QByteArray(" Ice cream \r\n") << QStringList{" Ice cream "};
        QTest::newRow("carriage return alone stays") << QByteArray("cat\rdog\r\n") << QStringList{"cat\rdog"};
        QTest::newRow("carriage return at the end stays") << QByteArray("cat\r") << QStringList{"cat\r"};
        // One carriage return directly before the line feed belongs to the line end; the one
        // before that is text.
        QTest::newRow("only the last carriage return goes") << QByteArray("\r\r\n") << QStringList{"\r"};
    }
    void splitsLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(linesOf(bytes), lines);
        QCOMPARE(CountLines(bytes), lines.size());
    }

    // A file's lines are counted in pieces as they are counted in memory.
    void countsAFileInPieces_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a byte-order mark alone") << QByteArray("\xef\xbb\xbf");
        QTest::newRow("a byte-order mark and a line end") << QByteArray("\xef\xbb\xbf\n");
        QTest::newRow("no line end at the end") << QByteArray("cat\r\ndog");
        QByteArray longLines;
        // The loop makes 30000 lines, 318890 bytes in all, so a reader working in pieces meets
        // borders at many places within lines and line ends.
        for (int i = 0; i < 30000; ++i)
            longLines += "word" + QByteArray::number(i) + "\r\n";
        QTest::newRow("many pieces, ending on a line end") << longLines;
        QTest::newRow("many pieces, ending in a line") << longLines + "last";
    }
    void countsAFileInPieces()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("words.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes QFile's buffer; without it the functions below could find a shorter
        // file.
        file.close();
        // The expected count comes from CountLines, which the tests above tie to literal lists. An
        // empty optional, meaning the file could not be read, fails the comparison too.
        QCOMPARE(CountFileLines(file.fileName()), std::optional<qsizetype>(CountLines(bytes)));
        QCOMPARE(ReadWholeFile(file.fileName()), std::optional<QByteArray>(bytes));
    }

    // Only regular files are read: the rest are files that cannot be opened,
    // and none of them holds the reader (a FIFO without a writer would).
    void readsRegularFilesOnly()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("words.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cat\r\ndog\r\n");
        file.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        const QString fifo = dir.filePath(QStringLiteral("fifo.txt"));
        // mkfifo returns 0 on success. It takes a path in the file system's encoding, hence
        // encodeName.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A symbolic link to a regular file counts as that file, so the check must look at the
        // link's target and not at the link itself.
        QVERIFY(QFile::link(file.fileName(), dir.filePath(QStringLiteral("link.txt"))));

        // The fallback text differs from the content, so a failed read shows up as "(none)" in the
        // test's output.
        QCOMPARE(ReadWholeFile(file.fileName()).value_or("(none)"), QByteArray("cat\r\ndog\r\n"));
        QCOMPARE(ReadWholeFile(dir.filePath(QStringLiteral("link.txt"))).value_or("(none)"), QByteArray("cat\r\ndog\r\n"));
        QCOMPARE(CountFileLines(file.fileName()), std::optional<qsizetype>(2));
        for (const QString& name : {QStringLiteral("missing.txt"), QStringLiteral("folder.txt"), QStringLiteral("fifo.txt")}) {
            QVERIFY2(!ReadWholeFile(dir.filePath(name)), qPrintable(name));
            QVERIFY2(!CountFileLines(dir.filePath(name)), qPrintable(name));
        }
        // This device opens without trouble but never comes to an end, so a reader that accepted
        // it would not return.
        QVERIFY(!ReadWholeFile(QStringLiteral("/dev/zero")));
        QVERIFY(!CountFileLines(QStringLiteral("/dev/zero")));
    }
};

QTEST_APPLESS_MAIN(TextFileTest)
#include "tst_textfile.moc"
