// The helper process the help reader runs in: its output is taken only from
// a helper that ends cleanly within its limits; any other is killed.
#include "platform/help/HelperProcess.h"
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <csignal>
#include <QtTest>

using namespace qs;
using namespace std::chrono_literals;

class HelperProcessTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void outputOfAHelperThatEndsCleanly()
    {
        const std::optional<QByteArray> output =
            runHelper(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf 'a\\0b'; cat")}, 5s, 3);
        QCOMPARE(output, std::optional<QByteArray>(QByteArray("a\0b", 3)));  // its input is empty
    }

    void nothingFromAHelperThatDoesNotEndCleanly_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("script");
        QTest::newRow("fails") << "/bin/sh" << "printf partial; exit 3";
        QTest::newRow("crashes") << "/bin/sh" << "printf partial; kill -SEGV $$";
        QTest::newRow("writes past the limit") << "/bin/sh" << "head -c 100000 /dev/zero";
        QTest::newRow("runs past the time limit") << "/bin/sh" << "printf partial; sleep 60";
        QTest::newRow("closes its output and goes on") << "/bin/sh" << "exec >&-; sleep 60";
        QTest::newRow("cannot start") << QUELLSPAN_SOURCE_DIR "/no-such-helper" << "";
    }
    void nothingFromAHelperThatDoesNotEndCleanly()
    {
        QFETCH(QString, program);
        QFETCH(QString, script);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(runHelper(program, {QStringLiteral("-c"), script}, 300ms, 1000), std::nullopt);
        // Killed at its limit, not waited for to its end.
        QVERIFY(clock.elapsed() < 30000);
    }

    void aKilledHelperLeavesNothingRunning()
    {
        QTemporaryDir dir;
        const QString pidFile = dir.filePath(QStringLiteral("pid"));
        QCOMPARE(runHelper(QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"), QStringLiteral("sleep 60 & echo $! > '%1'; wait").arg(pidFile)}, 300ms,
                           1000),
                 std::nullopt);
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const pid_t started = file.readAll().trimmed().toInt();
        QVERIFY(started > 0);
        // SIGKILL ends it at once; its new parent reaps it soon after.
        QTRY_VERIFY_WITH_TIMEOUT(::kill(started, 0) != 0, 10000);
    }
};

QTEST_APPLESS_MAIN(HelperProcessTest)
#include "tst_helperprocess.moc"
