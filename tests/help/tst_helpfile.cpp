// The compiled help file Quellspan.chm: every topic the program opens is in
// it and shows a page with a title, its links stay inside it, and the build
// step that compiles it leaves out pictures the program folder lacks.
#include "HelpFixture.h"
#include "platform/help/ChmArchive.h"
#include "support/TestProgram.h"
#include <QAbstractButton>
#include <QSet>

using namespace qs;
using namespace qs::test;

namespace {

// Presses the first button whose text is exactly "Help", through click(), so the screen's own
// handler runs as it would for a user. When there is no such button, QFAIL marks the test as
// failed but returns only from this function, so the caller goes on to the next screen.
void clickHelp(Screen& screen)
{
    for (QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("Help")) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no Help button on ") + screen.objectName()));
}

// Every topic the screens open with their Help buttons, at every level and
// mode that leads to them.
QStringList topicsTheScreensOpen()
{
    // The topics are gathered from what the screens really ask for: each press lands in
    // t.help->calls, and the list is read from there at the end. Home is pressed once, each of the
    // 4 levels gives 1 + 3 * 2 presses, and Results and the chart one each, 31 in all.
    TestProgram t;
    t.program().start();
    Global& g = t.g();
    clickHelp(t.screens().touch(ScreenId::Home));
    for (std::int16_t level = 1; level <= 4; ++level) {
        // The level has to be set before the switch, so that the screen opens under it. The switch
        // back to Home below lets the next level start from the same place.
        g.CurrentLevel = level;
        g.SwitchForm(ScreenId::Home, ScreenId::ChoosePracticeOrQuiz);
        clickHelp(t.screens().touch(ScreenId::ChoosePracticeOrQuiz));
        g.SwitchForm(ScreenId::ChoosePracticeOrQuiz, ScreenId::Home);
        for (std::int16_t mode = 0; mode <= 2; ++mode) {
            g.CurrentMode = mode;
            clickHelp(t.screens().touch(ScreenId::Category));
            clickHelp(t.screens().touch(ScreenId::Practice));
        }
    }
    clickHelp(t.screens().touch(ScreenId::Results));
    clickHelp(t.screens().touch(ScreenId::QuickRefChart));

    QStringList topics;
    for (const auto& call : t.help->calls) {
        const QString topic = QString::fromLocal8Bit(call.data);
        // The comparison is case-sensitive, so "overview.htm" and "Overview.htm" both stay in the
        // list; the test below expects both spellings.
        if (!topics.contains(topic))
            topics << topic;
    }
    return topics;
}

// The page as the viewer shows it.
struct ShownPage {
    QString title;
    QStringList links;
    QStringList pictures;
};

// Each call builds its own browser, so no history or earlier page can affect what is read. The
// result is held by value and outlives the browser.
ShownPage show(const QString& file, const QString& topic)
{
    HelpBrowser browser(programHelpReader());
    browser.useFile(file);
    browser.showTopic(topic);
    return {browser.documentTitle(), linksOf(*browser.document()), picturesOf(*browser.document())};
}

// Names in the archive start with a slash, which is cut off here to give the form used for topics:
// "/contents.htm" becomes "contents.htm". The filter is case-sensitive and takes only names that
// end in ".htm".
QStringList pagesOf(const ChmArchive& file)
{
    QStringList pages = file.names().filter(QRegularExpression(QStringLiteral("\\.htm$")));
    for (QString& page : pages)
        page.remove(0, 1);
    return pages;
}

} // namespace

class HelpFileTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Compares the gathered topics with a fixed list first, so that a run which gathered too few
    // cannot pass, and then opens each gathered topic in a browser.
    void everyTopicTheProgramOpensIsAPageWithATitle()
    {
        const QStringList topics = topicsTheScreensOpen();
        // Home, four level menus, the results page, the chart, and the twelve
        // entries of the level tables (some of them the same topic).
        for (const char* expected : {"overview.htm", "Overview.htm", "AlphabetMain.htm", "SpriglingMain.htm",
                                     "IntermediateMain.htm", "AdvancedMain.htm", "howAmIDoing.htm", "SeeAlphabet.htm",
                                     "Demo.htm", "AlphabetPractice.htm", "AlphabetQuiz.htm", "GentleIntro.htm",
                                     "GentleIntroTestSection.htm", "IntermediatePractice.htm", "IntermediateQuiz.htm",
                                     "AdvancedPractice.htm", "AdvancedQuiz.htm"})
            QVERIFY2(topics.contains(QString::fromLatin1(expected)), expected);

        ChmArchive file(programHelpFile(), programHelpReader());
        QVERIFY(file.isOpen());
        for (const QString& topic : topics) {
            QVERIFY2(file.contains(topic), qPrintable(topic));
            const ShownPage page = show(programHelpFile(), topic);
            // The not-found page has a title of its own, so a title that is merely not empty would
            // prove nothing.
            QVERIFY2(!page.title.isEmpty() && page.title != HelpBrowser::notFoundTitle(), qPrintable(topic));
        }
    }

    void overviewIsOneTopicHeldOnce()
    {
        ChmArchive file(programHelpFile(), programHelpReader());
        // The filter ignores case, so a second copy under another spelling would raise the count
        // to 2.
        const QStringList overviews =
            file.names().filter(QStringLiteral("/overview.htm"), Qt::CaseInsensitive);
        QCOMPARE(overviews.size(), 1);
        QCOMPARE(file.read(QStringLiteral("Overview.htm")), file.read(QStringLiteral("overview.htm")));
    }

    void fileNamesItsContentsPageAndTitle()
    {
        ChmArchive file(programHelpFile(), programHelpReader());
        QCOMPARE(file.defaultTopic(), QStringLiteral("contents.htm"));
        QCOMPARE(file.title(), QStringLiteral("Quellspan Help"));
    }

    void everyLinkAndPictureResolvesInsideTheFile()
    {
        ChmArchive file(programHelpFile(), programHelpReader());
        const QStringList pages = pagesOf(file);
        // A floor for the loop below, which would pass without checking anything if the archive
        // listed no pages.
        QVERIFY(pages.size() >= 17);
        for (const QString& page : pages) {
            const ShownPage shown = show(programHelpFile(), page);
            const QUrl base = HelpBrowser::topicUrl(page);
            for (const QString& link : shown.links) {
                // Links are resolved against the page they stand on: "../start.htm" on
                // "sub/inner.htm" leads to "/start.htm".
                const QUrl target = base.resolved(QUrl(link));
                QVERIFY2(HelpBrowser::isInsideFile(target), qPrintable(page + QStringLiteral(": ") + link));
                QVERIFY2(file.contains(target.path()), qPrintable(page + QStringLiteral(": ") + link));
            }
            for (const QString& picture : shown.pictures)
                QVERIFY2(file.contains(picture), qPrintable(page + QStringLiteral(": ") + picture));
            // The look of every page comes from the style sheet in the file.
            QVERIFY2(file.read(page)->contains("href=\"quellspan.css\""), qPrintable(page));
        }
        QVERIFY(file.contains(QStringLiteral("quellspan.css")));
    }

    void everyPageCanBeReachedFromTheContents()
    {
        ChmArchive file(programHelpFile(), programHelpReader());
        QSet<QString> reached;
        // Walks the links breadth first from the contents page. Names are lowered so that two
        // spellings count as one page, and the set of reached pages ends the walk where pages link
        // back to each other. Taking only the path drops an anchor: "SeeAlphabet.htm#none" is
        // queued as "seealphabet.htm".
        QStringList toVisit{file.defaultTopic().toLower()};
        while (!toVisit.isEmpty()) {
            const QString page = toVisit.takeFirst();
            if (reached.contains(page))
                continue;
            reached.insert(page);
            for (const QString& link : show(programHelpFile(), page).links)
                toVisit << QUrl(link).path().toLower();
        }
        for (const QString& page : pagesOf(file))
            QVERIFY2(reached.contains(page.toLower()), qPrintable(page));
    }

    // The build step on its own, with a picture folder that holds only one of
    // the chart pictures the topics show.
    void compilingLeavesOutPicturesTheProgramFolderLacks()
    {
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
        if (cmake.isEmpty() || chmcmd.isEmpty())
            QSKIP("cmake or chmcmd is not installed");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
        QImage picture(106, 103, QImage::Format_RGB888);
        picture.fill(QColor(180, 181, 213));
        // Only this picture is saved; back_a.bmp and toggle.bmp are named to the build below but
        // are not in the folder.
        QVERIFY(picture.save(dir.filePath(QStringLiteral("pictures/front_a.bmp"))));
        const QString output = dir.filePath(QStringLiteral("Test.chm"));
        QProcess build;
        // cmake needs the -D definitions before -P, or the script does not see them. No shell is
        // involved, so the semicolons reach cmake as list separators.
        build.start(cmake, {QStringLiteral("-DSOURCE_DIR=" QUELLSPAN_SOURCE_DIR "/help"),
                            QStringLiteral("-DSTAGE_DIR=") + dir.filePath(QStringLiteral("stage")),
                            QStringLiteral("-DPICTURE_DIR=") + dir.filePath(QStringLiteral("pictures")),
                            QStringLiteral("-DPAGES=SeeAlphabet.htm;quellspan.css;contents.htm"),
                            QStringLiteral("-DPICTURES=front_a.bmp;back_a.bmp;toggle.bmp"),
                            QStringLiteral("-DOUTPUT=") + output, QStringLiteral("-DCHMCMD=") + chmcmd,
                            QStringLiteral("-P"), QStringLiteral(QUELLSPAN_SOURCE_DIR "/help/CompileHelp.cmake")});
        // The wait is raised to two minutes from QProcess's default of 30 seconds. The exit code
        // below means something only once the process has finished.
        QVERIFY(build.waitForFinished(120000));
        QVERIFY2(build.exitCode() == 0, build.readAllStandardError().constData());

        ChmArchive file(output, programHelpReader());
        QVERIFY(file.isOpen());
        QVERIFY(file.contains(QStringLiteral("front_a.bmp")));
        QVERIFY(!file.contains(QStringLiteral("back_a.bmp")));
        const QByteArray page = *file.read(QStringLiteral("SeeAlphabet.htm"));
        QVERIFY(page.contains("src=\"front_a.bmp\""));
        QVERIFY(page.contains("a, front view"));
        // A missing picture has to go together with its text, while the closing table tags checked
        // last show that the markup around the gap is kept.
        QVERIFY(!page.contains("back_a.bmp"));
        QVERIFY(!page.contains("a, back view"));
        QVERIFY(!page.contains("toggle.bmp"));
        QVERIFY(page.contains("</tr></table>"));
    }
};

// Screens and browsers are widgets, so the tests need the application object that this macro
// creates.
QTEST_MAIN(HelpFileTest)
#include "tst_helpfile.moc"
