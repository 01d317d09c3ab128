// The printout on paper: the results page prints through its real printer
// to a private CUPS server whose default queue is a cups-pdf printer, and
// the PDF that comes out is read back with poppler's tools.
#include "platform/SystemServices.h"
#include "screens/formResults.h"
#include "support/QuizScores.h"
#include "support/TestProgram.h"
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qs;
using namespace qs::test;

namespace {

const QString QueueName = QStringLiteral("QuellspanTestPdf");
// A second cups-pdf queue, which the tests that need it make the default
// and set to refuse jobs or stop.
const QString RefusingQueue = QStringLiteral("QuellspanTestRefusing");
const QString CupsPdfModel = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd");
// A user unknown to the system: cups-pdf writes its files to its folder for
// anonymous jobs then, whoever runs the test.
const QByteArray JobUser = "quellspan-print-test";
constexpr double PaperWidthPoints = 595;  // A4, the queue's paper
constexpr double CellPoints = 6;          // "Courier New" 10: 0.6 em

// A TCP socket of the loopback interface, closed with the object.
class LoopbackSocket {
public:
    LoopbackSocket() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {}
    ~LoopbackSocket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    // Binds a port that the system chooses and answers it; 0 on failure.
    int bindAnyPort()
    {
        sockaddr_in a = address(0);
        socklen_t size = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
            || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size) != 0)
            return 0;
        return ntohs(a.sin_port);
    }
    bool connectTo(int port)
    {
        const sockaddr_in a = address(port);
        return fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    }

private:
    static sockaddr_in address(int port)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(quint16(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    int fd_;
};

bool writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(text.toUtf8()) >= 0;
}

QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The output of a command; nullopt when it could not run or failed.
std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A cupsd of our own on a free port of the loopback interface, with its
// configuration, spool, cache and logs in a temporary folder and one
// cups-pdf queue that is the default printer. Ends with the object.
class PrivateCups {
public:
    ~PrivateCups()
    {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000))
                cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }

    // Empty when the server runs; otherwise why it does not.
    QString start()
    {
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                                             {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                              QStringLiteral("/usr/local/sbin")});
        if (cupsd.isEmpty())
            return QStringLiteral("cupsd is not installed");
        if (!dir_.isValid())
            return QStringLiteral("no temporary folder");
        port_ = freePort();
        if (port_ == 0)
            return QStringLiteral("no free port on the loopback interface");
        const QString root = dir_.path();
        // The filters run as the lp user and must reach the spool and the model.
        for (const char* sub : {"spool", "cache", "state", "log", "tmp", "ppd"})
            QDir(root).mkpath(QString::fromLatin1(sub));
        ::chmod(QFile::encodeName(root).constData(), 0755);
        ::chmod(QFile::encodeName(root + QStringLiteral("/tmp")).constData(), 01777);

        const QString conf = QStringLiteral(
                                 "Listen 127.0.0.1:%1\n"
                                 "LogLevel info\n"
                                 "Browsing No\n"
                                 "WebInterface No\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                 .arg(port_);
        const QString files = QStringLiteral(
                                  "ServerRoot %1\n"
                                  "CacheDir %1/cache\n"
                                  "StateDir %1/state\n"
                                  "RequestRoot %1/spool\n"
                                  "TempDir %1/tmp\n"
                                  "ErrorLog %1/log/error_log\n"
                                  "AccessLog %1/log/access_log\n"
                                  "PageLog %1/log/page_log\n"
                                  "SystemGroup root\n")
                                  .arg(root);
        // pdftocairo turns the document into PostScript with its text intact,
        // so that the PDF that cups-pdf makes of it can be read back.
        const QString printers = QStringLiteral(
                                     "<DefaultPrinter %1>\n"
                                     "DeviceURI cups-pdf:/\n"
                                     "State Idle\n"
                                     "Accepting Yes\n"
                                     "Shared No\n"
                                     "Option pdftops-renderer pdftocairo\n"
                                     "</DefaultPrinter>\n"
                                     "<Printer %2>\n"
                                     "DeviceURI cups-pdf:/\n"
                                     "State Idle\n"
                                     "Accepting Yes\n"
                                     "Shared No\n"
                                     "</Printer>\n")
                                     .arg(QueueName, RefusingQueue);
        if (!writeFile(root + QStringLiteral("/cupsd.conf"), conf)
            || !writeFile(root + QStringLiteral("/cups-files.conf"), files)
            || !writeFile(root + QStringLiteral("/printers.conf"), printers)
            || !QFile::copy(CupsPdfModel, root + QStringLiteral("/ppd/") + QueueName + QStringLiteral(".ppd"))
            || !QFile::copy(CupsPdfModel, root + QStringLiteral("/ppd/") + RefusingQueue + QStringLiteral(".ppd")))
            return QStringLiteral("the server's files could not be written");

        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                             QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
        if (!cupsd_.waitForStarted(10000))
            return QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            if (cupsd_.state() == QProcess::NotRunning)
                return QStringLiteral("cupsd ended at once: ") + QString::fromLocal8Bit(cupsd_.readAll())
                       + errorLogTail();
            if (LoopbackSocket().connectTo(port_))
                return {};
            QTest::qWait(100);
        }
        return QStringLiteral("cupsd does not answer on its port") + errorLogTail();
    }

    QString root() const { return dir_.path(); }
    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

    // Runs one of CUPS's administration commands (cupsreject, cupsenable ...)
    // on the queue, with the arguments before its name.
    bool administer(const QString& command, const QStringList& arguments, const QString& queue)
    {
        const QString program = QStandardPaths::findExecutable(
            command, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")});
        return !program.isEmpty() && run(program, arguments + QStringList{queue}).has_value();
    }

    // The jobs of the queue that are not completed, as lpstat lists them.
    QString pendingJobs(const QString& queue)
    {
        return run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                              QStringLiteral("-o"), queue})
            .value_or(QStringLiteral("(lpstat failed)"))
            .trimmed();
    }

    // Waits until the queue has no job left to do.
    bool waitUntilIdle(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            const auto pending = run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                                                QStringLiteral("-o")});
            if (pending && pending->trimmed().isEmpty())
                return true;
            QTest::qWait(250);
        }
        return false;
    }

    QString errorLogTail() const
    {
        const QStringList lines = readFile(dir_.path() + QStringLiteral("/log/error_log")).split(QLatin1Char('\n'));
        return QStringLiteral("\n") + lines.mid(std::max<qsizetype>(0, lines.size() - 30)).join(QLatin1Char('\n'));
    }

private:
    static int freePort()
    {
        return LoopbackSocket().bindAnyPort();
    }

    QTemporaryDir dir_;
    QProcess cupsd_;
    int port_ = 0;
};

// Where cups-pdf puts the files of anonymous jobs.
QString cupsPdfOutputFolder()
{
    QString folder = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
    const QStringList lines = readFile(QStringLiteral("/etc/cups/cups-pdf.conf")).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString l = line.trimmed();
        if (l.startsWith(QLatin1String("AnonDirName ")))
            folder = l.mid(12).trimmed();
    }
    return folder;
}

// One text run of a page, as poppler reads it from the PDF.
struct TextRun {
    int page;
    int top;           // in poppler's pixels
    double leftPoints;  // from the paper's left edge
    QString text;
    bool bold;
};

std::vector<TextRun> textRuns(const QString& pdf)
{
    std::vector<TextRun> runs;
    const auto xml = run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                                       QStringLiteral("-stdout"), pdf});
    if (!xml)
        return runs;
    int page = 0;
    double pointsPerPixel = 1;
    static const QRegularExpression pageTag(
        QStringLiteral("<page number=\"(\\d+)\".* width=\"(\\d+)\""));
    static const QRegularExpression textTag(
        QStringLiteral("<text top=\"(\\d+)\" left=\"(\\d+)\"[^>]*>(.*)</text>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    for (const QString& line : xml->split(QLatin1Char('\n'))) {
        if (const auto m = pageTag.match(line); m.hasMatch()) {
            page = m.captured(1).toInt();
            pointsPerPixel = PaperWidthPoints / m.captured(2).toDouble();
        }
        if (const auto m = textTag.match(line); m.hasMatch()) {
            QString inner = m.captured(3);
            const bool bold = inner.contains(QLatin1String("<b>"));
            inner.remove(tags);
            inner.replace(QLatin1String("&amp;"), QLatin1String("&"));
            runs.push_back({page, m.captured(1).toInt(), m.captured(2).toInt() * pointsPerPixel, inner.trimmed(), bold});
        }
    }
    return runs;
}

// The pages of the PDF as text on character columns: non-empty lines,
// trailing blanks cut. The font's cell is 6 points wide (10 points, 0.6 em).
std::vector<QStringList> pagesAsColumns(const QString& pdf)
{
    std::vector<QStringList> pages;
    const auto text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-fixed"),
                                                        QString::number(CellPoints), pdf, QStringLiteral("-")});
    if (!text)
        return pages;
    for (const QString& page : text->split(QLatin1Char('\f'))) {
        QStringList lines;
        for (QString line : page.split(QLatin1Char('\n'))) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            if (!line.isEmpty())
                lines << line;
        }
        if (!lines.isEmpty())
            pages.push_back(lines);
    }
    return pages;
}

const TextRun* findRun(const std::vector<TextRun>& runs, const QString& text)
{
    for (const TextRun& r : runs)
        if (r.text == text)
            return &r;
    return nullptr;
}

} // namespace

class ResultsPrinterTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateCups> cups_;
    QString outputFolder_;

    // Prints the page as the learner does and returns the PDF that the queue
    // made of it (removed again at the end of the test).
    QString printAndCollect(int attempted, int correct, const Misses& misses, double speed)
    {
        TestProgram t;
        t.program().platform.printer = makeRealPrinter();
        t.printer = nullptr;
        t.program().start();
        Global& g = t.g();
        g.CurrentLevel = 3;
        g.CurrentMode = 2;
        setQuizScores(g, attempted, correct, misses, speed);
        auto& page = t.screen<formResults>(ScreenId::Results);
        page.FillResultsPage();
        g.SwitchForm(ScreenId::Home, ScreenId::Results);

        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        page.cmdPrint->click();
        if (!t.messages->shown.empty()) {
            qWarning() << "the page said:" << t.messages->shown.front().text;
            return {};
        }
        if (!cups_->waitUntilIdle(90000)) {
            qWarning() << "the job did not finish" << cups_->errorLogTail();
            return {};
        }
        QString newest;
        QDateTime newestTime = started;
        const QFileInfoList files = QDir(outputFolder_).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        for (const QFileInfo& file : files) {
            if (file.lastModified() >= newestTime) {
                newestTime = file.lastModified();
                newest = file.absoluteFilePath();
            }
        }
        if (newest.isEmpty())
            qWarning() << "no PDF came out in" << outputFolder_ << cups_->errorLogTail();
        else
            printed_ << newest;
        return newest;
    }

    QStringList printed_;

    // Presses "Print Results" on a filled page; the texts of the boxes it showed.
    static QStringList pressPrint()
    {
        TestProgram t;
        t.program().platform.printer = makeRealPrinter();
        t.printer = nullptr;
        t.program().start();
        setQuizScores(t.g(), 10, 9, {{QStringLiteral("table"), QStringLiteral("cable")}}, 2);
        auto& page = t.screen<formResults>(ScreenId::Results);
        page.FillResultsPage();
        t.g().SwitchForm(ScreenId::Home, ScreenId::Results);
        page.cmdPrint->click();
        QStringList texts;
        for (const auto& box : t.messages->shown)
            texts << box.text;
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the cups-pdf backend only runs under a cupsd started as root; run this test as root");
        cups_ = std::make_unique<PrivateCups>();
        const QString why = cups_->start();
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("cupsd cannot start here, so there is no printer to test: ") + why));
        // Before Qt's print support first asks for printers: ours is the only server.
        qputenv("CUPS_SERVER", cups_->server().toLatin1());
        qputenv("CUPS_USER", JobUser);
        qputenv("CUPS_SERVERROOT", cups_->root().toLocal8Bit());  // no client.conf or lpoptions of the system
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        outputFolder_ = cupsPdfOutputFolder();
        QVERIFY2(QFile::exists(CupsPdfModel), "printer-driver-cups-pdf is not installed (scripts/packages.txt)");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "poppler-utils is not installed (scripts/packages.txt)");
    }

    // The refusing queue takes jobs again and is no one's default.
    void cleanup()
    {
        qunsetenv("PRINTER");
        if (cups_) {
            cups_->administer(QStringLiteral("cupsaccept"), {}, RefusingQueue);
            cups_->administer(QStringLiteral("cupsenable"), {}, RefusingQueue);
        }
    }

    void cleanupTestCase()
    {
        for (const QString& file : printed_)
            QFile::remove(file);
        cups_.reset();
    }

    void missesPrintOnColumnsOverSeveralPages()
    {
        Misses misses;
        for (int i = 1; i <= 120; ++i)
            misses << qMakePair(QStringLiteral("word%1").arg(i, 3, 10, QLatin1Char('0')),
                                QStringLiteral("answer%1").arg(i, 3, 10, QLatin1Char('0')));
        misses[4].first = QStringLiteral("abcdefghijklmnopqrst");  // 20 letters: answers at column 37
        misses[6].second = QString();                              // an empty answer
        const QString before = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        const QString pdf = printAndCollect(150, 30, misses, 2.625);
        const QString after = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        QVERIFY(!pdf.isEmpty());

        const auto pages = pagesAsColumns(pdf);
        QVERIFY2(pages.size() >= 2, "120 misses fit on one page");
        const QStringList& first = pages[0];
        QVERIFY(first.size() > 10);
        // Column 12 of the printout, wherever the printable area begins.
        const qsizetype c12 = first[0].indexOf(QLatin1String("Tolvane Quellspan"));
        QVERIFY2(c12 >= 0, qPrintable(first.join('\n')));
        const QString at12(c12, QLatin1Char(' '));
        QCOMPARE(first[1], at12 + QStringLiteral("Intermediate Quiz"));
        QVERIFY(first[2].startsWith(at12 + before) || first[2].startsWith(at12 + after));
        QCOMPARE(first[3], at12 + QStringLiteral("Total words:   150"));
        QCOMPARE(first[4], at12 + QStringLiteral("Correct:       30"));
        QCOMPARE(first[5], at12 + QStringLiteral("Incorrect:     120"));
        QCOMPARE(first[6], at12 + QStringLiteral("Average Speed: 2.62 letters per second"));
        QCOMPARE(first[7], at12 + QStringLiteral("Missed words"));
        const QString headings = at12 + QStringLiteral("Correct Answers ").leftJustified(25) + QStringLiteral("Your Answers");
        QCOMPARE(first[8], headings);

        // Every miss once, in order, the answers at column 37; each further
        // page starts with the headings again.
        int next = 1;
        for (size_t p = 0; p < pages.size(); ++p) {
            const QStringList& lines = pages[p];
            qsizetype row = 9;
            if (p > 0) {
                QCOMPARE(lines[0], headings);
                row = 1;
            }
            for (; row < lines.size(); ++row, ++next) {
                const auto& miss = misses[next - 1];
                const QString expected = miss.second.isEmpty()
                                             ? at12 + miss.first
                                             : at12 + miss.first.leftJustified(25) + miss.second;
                QCOMPARE(lines[row], expected);
            }
        }
        QCOMPARE(next, 121);

        // Weights: bold up to the headings, the rows regular.
        const auto runs = textRuns(pdf);
        for (const char* boldText : {"Tolvane Quellspan", "Intermediate Quiz", "Total words:", "150", "Missed words",
                                     "Correct Answers", "Your Answers"}) {
            const TextRun* r = findRun(runs, QString::fromLatin1(boldText));
            QVERIFY2(r, boldText);
            QVERIFY2(r->bold, boldText);
        }
        for (const char* regularText : {"word001", "answer001", "abcdefghijklmnopqrst", "word120"}) {
            const TextRun* r = findRun(runs, QString::fromLatin1(regularText));
            QVERIFY2(r, regularText);
            QVERIFY2(!r->bold, regularText);
        }
        int repeatedHeadings = 0;
        for (const TextRun& r : runs)
            if (r.page > 1 && r.text == QLatin1String("Your Answers")) {
                QVERIFY(r.bold);
                ++repeatedHeadings;
            }
        QCOMPARE(repeatedHeadings, int(pages.size()) - 1);

        // Eight empty lines above the first text, two above the misses.
        const TextRun* title = findRun(runs, QStringLiteral("Tolvane Quellspan"));
        const TextRun* level = findRun(runs, QStringLiteral("Intermediate Quiz"));
        const TextRun* speed = findRun(runs, QStringLiteral("Average Speed: 2.62 letters per second"));
        const TextRun* missed = findRun(runs, QStringLiteral("Missed words"));
        QVERIFY(title && level && speed && missed);
        // Column 12 is eleven cells from the printable area's left edge.
        const double printableLeft = QPrinter(QPrinterInfo::defaultPrinter()).pageLayout().paintRect(QPageLayout::Point).left();
        QVERIFY2(qAbs(title->leftPoints - (printableLeft + 11 * CellPoints)) < 1.5,
                 qPrintable(QStringLiteral("title at %1 pt, printable area from %2 pt").arg(title->leftPoints).arg(printableLeft)));
        const int line = level->top - title->top;
        QVERIFY(line > 0);
        QVERIFY(title->top >= 8 * line - 2);
        QVERIFY(qAbs(missed->top - speed->top - 3 * line) <= 2);
    }

    void withoutMissesTheWholePrintoutIsBold()
    {
        const QString pdf = printAndCollect(12, 12, {}, 2);
        QVERIFY(!pdf.isEmpty());
        const auto pages = pagesAsColumns(pdf);
        QCOMPARE(pages.size(), size_t(1));
        const qsizetype c12 = pages[0][0].indexOf(QLatin1String("Tolvane Quellspan"));
        QVERIFY(c12 >= 0);
        QCOMPARE(pages[0].size(), qsizetype(7));
        QCOMPARE(pages[0].last(), QString(c12, ' ') + QStringLiteral("Average Speed: 2 letters per second"));
        const auto runs = textRuns(pdf);
        QVERIFY(!runs.empty());
        for (const TextRun& r : runs)
            QVERIFY2(r.bold, qPrintable(r.text));
    }

    // A default queue that refuses jobs, or stands stopped so that a job
    // would wait there unprinted, is told before anything is sent, with the
    // reason its administrator gave.
    void aQueueThatCannotPrintIsReportedWithItsReason_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("text");
        QTest::newRow("refusing jobs")
            << "cupsreject" << "Out of paper in tray 2"
            << "The results were not printed: the printer does not accept print jobs now.\n"
               "The printer says: Out of paper in tray 2";
        QTest::newRow("stopped") << "cupsdisable" << "Paper jam"
                                 << "The results were not printed: the printer is stopped.\nThe printer says: Paper jam";
    }
    void aQueueThatCannotPrintIsReportedWithItsReason()
    {
        QFETCH(QString, command);
        QFETCH(QString, reason);
        QFETCH(QString, text);
        qputenv("PRINTER", RefusingQueue.toLatin1());
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), RefusingQueue);
        QVERIFY2(cups_->administer(command, {QStringLiteral("-r"), reason}, RefusingQueue), qPrintable(command));
        QCOMPARE(pressPrint(), QStringList{text});
        QCOMPARE(cups_->pendingJobs(RefusingQueue), QString());
    }

    // A queue that stops taking jobs after the document began refuses the
    // job when it is handed over: the printer says so, with the server's words.
    void aJobRefusedAtHandingOverIsReported()
    {
        qputenv("PRINTER", RefusingQueue.toLatin1());
        const std::unique_ptr<Printer> printer = makeRealPrinter();
        QCOMPARE(printer->beginDocument(QStringLiteral("Quellspan results")), PrintStart::Started);
        printer->setFont(QStringLiteral("Courier New"), 10, true);
        printer->printLine({{12, QStringLiteral("Tolvane Quellspan")}});
        QVERIFY(cups_->administer(QStringLiteral("cupsreject"), {}, RefusingQueue));
        QVERIFY(!printer->endDocument());
        QVERIFY2(printer->failureReason().contains(QLatin1String("not accepting jobs")), qPrintable(printer->failureReason()));
        QCOMPARE(cups_->pendingJobs(RefusingQueue), QString());
    }
};

QTEST_MAIN(ResultsPrinterTest)
#include "tst_resultsprinter.moc"
