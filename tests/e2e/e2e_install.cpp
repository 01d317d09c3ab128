// The program installed as a desktop program: `cmake --install` of this
// build into a fresh prefix gives a command in bin/, a valid menu entry that
// names it and the icon, the icon at every size of the icon theme, and a
// command that, started from an unrelated folder, opens the home screen on
// a real X server (run under xvfb-run, see tests/CMakeLists.txt).
#include "support/ImageDifference.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

const QString HomeTitle = QStringLiteral("Quellspan by Tolvane");

struct Run {
    int exitCode = -1;
    QString output, errors; // standard output, standard error
    QString all() const { return output + errors; }
};

// Runs a command to its end (at most a minute).
Run run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {-1, {}, program + QStringLiteral(" did not finish: ") + p.errorString()};
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// A tool the test needs; its absence is a set-up fault, named as such.
QString tool(const char* name)
{
    const QString path = QStandardPaths::findExecutable(QLatin1String(name));
    if (path.isEmpty())
        qWarning("%s is missing: install scripts/packages.txt", name);
    return path;
}

// The keys of a desktop entry's main group.
QMap<QString, QString> desktopEntry(const QString& file)
{
    QMap<QString, QString> keys;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inMain = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inMain = line == QStringLiteral("[Desktop Entry]");
        else if (inMain && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.section(QLatin1Char('='), 0, 0).trimmed(), line.section(QLatin1Char('='), 1).trimmed());
    }
    return keys;
}

} // namespace

class InstallTest final : public QObject {
    Q_OBJECT

    QTemporaryDir prefix;
    QMap<QString, QString> entry;

    QString installed(const QString& path) const { return prefix.filePath(path); }
    QString entryFile() const { return installed(QStringLiteral("share/applications/quellspan.desktop")); }
    // The installed command that the entry's Exec line starts, found as a
    // desktop finds it with the prefix's bin/ on PATH; empty when none.
    QString command() const
    {
        const QString name = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
        return QStandardPaths::findExecutable(name, {installed(QStringLiteral("bin"))});
    }
    QString icon(int size) const
    {
        return installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(entry.value(QStringLiteral("Icon"))));
    }

    // The visible top-level windows of a process: X window id and title.
    static QMap<QString, QString> windowsOf(const QString& xdotool, qint64 pid)
    {
        QMap<QString, QString> windows;
        const Run found = run(xdotool, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                        QString::number(pid), QStringLiteral(".")});
        for (const QString& id : found.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            windows.insert(id, run(xdotool, {QStringLiteral("getwindowname"), id}).output.trimmed());
        return windows;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        const Run install = run(QStringLiteral(QUELLSPAN_CMAKE),
                                {QStringLiteral("--install"), QStringLiteral(QUELLSPAN_BUILD_DIR),
                                 QStringLiteral("--prefix"), prefix.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.all()));
        entry = desktopEntry(entryFile());
    }

    void commandIsARelativeLinkToTheProgram()
    {
        const QFileInfo command(installed(QStringLiteral("bin/quellspan")));
        QVERIFY(command.isSymLink());
        QVERIFY(command.isExecutable());
        QCOMPARE(command.canonicalFilePath(), QFileInfo(installed(QStringLiteral("quellspan/quellspan"))).canonicalFilePath());
        // Relative, so that a moved or staged tree still finds the program.
        char written[4096] = {};
        QVERIFY(::readlink(command.filePath().toLocal8Bit().constData(), written, sizeof written - 1) > 0);
        QVERIFY2(written[0] != '/', written);
        // The program folder keeps its layout.
        for (const char* file : {"animation.avi", "Quellspan.chm", "VocabularyLists.txt", "Vocab/3letterwords.txt",
                                 "resources/window.ico"})
            QVERIFY2(QFileInfo::exists(installed(QStringLiteral("quellspan/") + QLatin1String(file))), file);
    }

    void desktopEntryIsValidAndNamesTheCommandAndTheIcon()
    {
        const QString validate = tool("desktop-file-validate");
        QVERIFY(!validate.isEmpty());
        const Run checked = run(validate, {entryFile()});
        // Silent when the entry is clean: warnings and hints fail too.
        QVERIFY2(checked.exitCode == 0 && checked.all().trimmed().isEmpty(), qPrintable(checked.all()));

        QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Quellspan"));
        QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());
        QVERIFY(entry.value(QStringLiteral("Categories")).split(QLatin1Char(';')).contains(QStringLiteral("Education")));
        // What the menu starts is what was installed.
        QCOMPARE(command(), installed(QStringLiteral("bin/quellspan")));
        QVERIFY(!entry.value(QStringLiteral("Icon")).isEmpty());
    }

    void iconsShowTheWindowIcon_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {32, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
    }

    void iconsShowTheWindowIcon()
    {
        QFETCH(int, size);
        // The menu entry's icon, in the icon theme at this size.
        QImageReader reader(icon(size));
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage picture = reader.read();
        QCOMPARE(picture.size(), QSize(size, size));
        const QImage window(installed(QStringLiteral("quellspan/resources/window.ico")));
        QCOMPARE(window.size(), QSize(32, 32));
        // The 32 by 32 icon is the window's own picture; the larger ones are
        // the same hand rendered finer, so brought down to 32 they differ
        // from it by about 1, where the hand mirrored differs by about 8 and
        // the bare background by 25.
        const QImage small = picture.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = qs::test::meanDifference(small, window);
        QVERIFY2(size == 32 ? difference == 0.0 : difference < 3.0, qPrintable(QString::number(difference)));
    }

    void commandStartedElsewhereShowsTheHomeScreen()
    {
        if (qgetenv("QT_QPA_PLATFORM") != "xcb")
            QSKIP("needs an X server: run it under xvfb-run (not installed when this was configured)");
        const QString xdotool = tool("xdotool"), xprop = tool("xprop");
        QVERIFY(!xdotool.isEmpty() && !xprop.isEmpty());

        // Started as the menu would start it, from a folder that holds
        // nothing of the program's.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setWorkingDirectory(elsewhere.path());
        program.start(command(), {});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        const auto stop = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished();
        });

        QTRY_VERIFY_WITH_TIMEOUT(windowsOf(xdotool, program.processId()).values().contains(HomeTitle)
                                     || program.state() == QProcess::NotRunning,
                                 30000);
        QVERIFY2(program.state() == QProcess::Running, program.readAll().constData());
        // A program that missed its folder shows a message box beside the
        // home screen, right after it; give it the time to.
        QTest::qWait(2000);
        const QMap<QString, QString> windows = windowsOf(xdotool, program.processId());
        QCOMPARE(windows.values(), QStringList{HomeTitle});

        // The window carries the icon from the program folder, and the class
        // by which a desktop ties it to its menu entry.
        const Run props = run(xprop, {QStringLiteral("-id"), windows.firstKey(), QStringLiteral("WM_CLASS"),
                                      QStringLiteral("_NET_WM_ICON")});
        QVERIFY2(props.output.contains(QStringLiteral("Icon (32 x 32)")), qPrintable(props.output.left(300)));
        const QString wmClass = entry.value(QStringLiteral("StartupWMClass"));
        QVERIFY2(props.output.contains(QStringLiteral("WM_CLASS(STRING) = \"%1\"").arg(wmClass)), qPrintable(props.output.left(300)));
    }
};

QTEST_GUILESS_MAIN(InstallTest)
#include "e2e_install.moc"
