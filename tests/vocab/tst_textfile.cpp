// Reading a word list's file: its text decoding and its line ends.
#include "core/TextFile.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace qs;

class TextFileTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodesUtf8ElseWindows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("plain letters") << QByteArray("cat\r\ndog") << QStringLiteral("cat\r\ndog");
        QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9") << QStringLiteral(u"caf\u00e9");
        QTest::newRow("utf-8 byte-order mark dropped") << QByteArray("\xef\xbb\xbf" "cat") << QStringLiteral("cat");
        QTest::newRow("windows-1252 letter") << QByteArray("caf\xe9") << QStringLiteral(u"caf\u00e9");
        QTest::newRow("windows-1252 quotes and euro")
            << QByteArray("\x93hi\x94 \x80") << QStringLiteral(u"\u201chi\u201d \u20ac");
        // One bad sequence decides for the whole file, valid UTF-8 parts included.
        QTest::newRow("invalid utf-8 makes it all windows-1252")
            << QByteArray("caf\xc3\xa9\r\ncaf\xe9") << QStringLiteral(u"caf\u00c3\u00a9\r\ncaf\u00e9");
    }
    void decodesUtf8ElseWindows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeText(bytes), text);
    }

    void splitsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty file") << QString() << QStringList();
        QTest::newRow("one line, no line end") << QStringLiteral("cat") << QStringList{"cat"};
        QTest::newRow("final line end adds nothing") << QStringLiteral("cat\r\n") << QStringList{"cat"};
        QTest::newRow("two lines") << QStringLiteral("cat\r\ndog") << QStringList{"cat", "dog"};
        QTest::newRow("line feeds alone") << QStringLiteral("cat\ndog\n") << QStringList{"cat", "dog"};
        QTest::newRow("mixed line ends") << QStringLiteral("cat\r\ndog\nowl") << QStringList{"cat", "dog", "owl"};
        QTest::newRow("only a line end") << QStringLiteral("\r\n") << QStringList{""};
        QTest::newRow("trailing empty line") << QStringLiteral("cat\r\n\r\n") << QStringList{"cat", ""};
        QTest::newRow("empty line inside") << QStringLiteral("cat\r\n\ndog") << QStringList{"cat", "", "dog"};
        QTest::newRow("blanks kept") << QStringLiteral(" Ice cream \r\n") << QStringList{" Ice cream "};
        QTest::newRow("carriage return alone stays") << QStringLiteral("cat\rdog\r\n") << QStringList{"cat\rdog"};
        QTest::newRow("carriage return at the end stays") << QStringLiteral("cat\r") << QStringList{"cat\r"};
        QTest::newRow("only the last carriage return goes") << QStringLiteral("\r\r\n") << QStringList{"\r"};
    }
    void splitsLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const std::vector<QString> split = SplitLines(text);
        QCOMPARE(QStringList(split.begin(), split.end()), lines);
        QCOMPARE(CountLines(text), lines.size());
    }

    void readsWholeFilesOnly()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("words.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cat\r\ndog\r\n");
        file.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));

        QCOMPARE(ReadWholeFile(dir.filePath(QStringLiteral("words.txt"))).value_or("(none)"), QByteArray("cat\r\ndog\r\n"));
        QVERIFY(!ReadWholeFile(dir.filePath(QStringLiteral("missing.txt"))));
        QVERIFY(!ReadWholeFile(dir.filePath(QStringLiteral("folder.txt"))));
    }
};

QTEST_APPLESS_MAIN(TextFileTest)
#include "tst_textfile.moc"
