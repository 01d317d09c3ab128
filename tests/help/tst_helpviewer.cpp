// The help viewer: the help window beside the program, its pages from the
// compiled file, links, history, the not-found page and closing.
#include "HelpFixture.h"
#include "platform/SystemServices.h"
#include "platform/help/ChmHelpViewer.h"
#include "platform/help/HelpWindow.h"
#include "screens/Program.h"
#include "support/Doubles.h"
#include <QAction>

using namespace qs;
using namespace qs::test;

namespace {

// An owner window with its handle and a viewer, as the program has them.
struct Viewer {
    QWidget owner;
    WindowHandles windows;
    // The viewer is built with windows and so has to be declared after it. Members are destroyed
    // in reverse order, which means that the viewer goes before the handles and the owner it works
    // with.
    ChmHelpViewer viewer{windows, programHelpReader()};
    WindowHandle handle;

    // The owner gets a fixed place and is shown first, so that its frame geometry can be compared
    // with the help window's position. The handle comes from the same WindowHandles the viewer was
    // given; a number from elsewhere would not lead to the owner.
    Viewer()
    {
        owner.setGeometry(10, 10, 200, 150);
        owner.show();
        handle = windows.handleOf(&owner);
    }
    void display(const QString& file, const QString& topic)
    {
        // The call takes bytes, not QString: the path goes through the encoding for file names,
        // the topic through the local 8-bit one.
        viewer.htmlHelp(handle, QFile::encodeName(file), HelpCommand::DisplayTopic, topic.toLocal8Bit());
    }
    // Valid only after a display that opened a window, since window() is null until then. title()
    // and shownPath() go through here and share that condition.
    HelpBrowser& browser() { return *viewer.window()->browser(); }
    QString title() { return browser().documentTitle(); }
    QString shownPath() { return browser().source().path(); }
};

} // namespace

class HelpViewerTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void displayShowsTheTopicInAToolWindowBesideItsOwner()
    {
        Viewer v;
        v.display(programHelpFile(), QStringLiteral("overview.htm"));
        HelpWindow* window = v.viewer.window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->parentWidget(), &v.owner);
        QVERIFY(window->windowFlags().testFlag(Qt::Tool));
        QVERIFY(!window->isModal());
        QVERIFY(v.owner.isEnabled());  // the program goes on beside it
        // right() is the last column inside the frame, so the next one is the first free column.
        // For an owner without a frame at x 10 and 200 wide, right() is 209 and the help window
        // starts at 210.
        QCOMPARE(window->pos().x(), v.owner.frameGeometry().right() + 1);
        QCOMPARE(v.title(), QStringLiteral("Welcome to Quellspan"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Quellspan Help"));
    }

    // Both topics go to one window, so the second display has to keep its place and add to its
    // history, not start over.
    void secondDisplayReusesTheWindow()
    {
        Viewer v;
        v.display(programHelpFile(), QStringLiteral("overview.htm"));
        HelpWindow* first = v.viewer.window();
        // The place has to differ from the one beside the owner, or a window that was placed anew
        // would go unnoticed.
        first->move(300, 200);  // where the learner put it
        v.display(programHelpFile(), QStringLiteral("Demo.htm"));
        QCOMPARE(v.viewer.window(), first);
        // The help window is a child of the owner, so a second one would be found here even if the
        // viewer no longer pointed to it.
        QCOMPARE(v.owner.findChildren<HelpWindow*>().size(), 1);
        QCOMPARE(first->pos(), QPoint(300, 200));
        QCOMPARE(v.title(), QStringLiteral("Demonstration"));
        // The earlier topic is one step back.
        QVERIFY(first->backAction()->isEnabled());
        first->backAction()->trigger();
        QCOMPARE(v.title(), QStringLiteral("Welcome to Quellspan"));
        QVERIFY(first->forwardAction()->isEnabled());
        first->forwardAction()->trigger();
        QCOMPARE(v.title(), QStringLiteral("Demonstration"));
    }

    // Each row names one page in a form a caller may use, with the title that proves the right
    // page was found.
    void topicNamesIgnoreLetterCase_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("title");
        QTest::newRow("as the home screen asks") << "overview.htm" << "Welcome to Quellspan";
        QTest::newRow("as the level tables ask") << "Overview.htm" << "Welcome to Quellspan";
        QTest::newRow("capitals") << "DEMO.HTM" << "Demonstration";
        QTest::newRow("leading slash") << "/howAmIDoing.htm" << "How am I doing?";
        // The part after # is not part of the page's name; "SeeAlphabet.htm" is what has to be
        // looked up.
        QTest::newRow("with an anchor") << "SeeAlphabet.htm#none" << "The alphabet chart";
    }
    void topicNamesIgnoreLetterCase()
    {
        QFETCH(QString, topic);
        QFETCH(QString, title);
        Viewer v;
        v.display(programHelpFile(), topic);
        QCOMPARE(v.title(), title);
    }

    void closeAllClosesTheWindowAndALaterDisplayBringsItBack()
    {
        Viewer v;
        // Closing with nothing open must neither fail nor create a window just to close it.
        v.viewer.htmlHelp(v.handle, {}, HelpCommand::CloseAll, {});  // nothing open yet
        QVERIFY(!v.viewer.window());
        v.display(programHelpFile(), QStringLiteral("overview.htm"));
        HelpWindow* window = v.viewer.window();
        v.viewer.htmlHelp(v.handle, {}, HelpCommand::CloseAll, {});
        // Closing hides the window but does not destroy it. The pointer stays usable, and the next
        // display has to bring back the same object.
        QVERIFY(!window->isVisible());
        v.display(programHelpFile(), QStringLiteral("Scores.htm"));
        QCOMPARE(v.viewer.window(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(v.title(), QStringLiteral("How your answers are counted"));
    }

    void missingTopicOrFileShowsTheNotFoundPage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("named");  // what the page says is missing
        QTest::addColumn<bool>("contents");  // the file's contents page can still be reached
        // Here the archive itself opens, so its contents page stays within reach and the missing
        // topic is named. In the other two rows no archive opens, so the file is named and the
        // contents action is disabled.
        QTest::newRow("topic the file lacks") << programHelpFile() << "NoSuchTopic.htm" << "NoSuchTopic.htm" << true;
        QTest::newRow("missing file") << QStringLiteral(QUELLSPAN_PROGRAM_DIR "/NoSuchFile.chm") << "overview.htm"
                                      << "NoSuchFile.chm" << false;
        // This file exists and can be read, but it is a plain HTML page, so the failure comes from
        // its content and not from a missing path.
        QTest::newRow("not a help file") << QStringLiteral(QUELLSPAN_SOURCE_DIR "/help/overview.htm") << "overview.htm"
                                         << "help/overview.htm" << false;
    }
    void missingTopicOrFileShowsTheNotFoundPage()
    {
        QFETCH(QString, file);
        QFETCH(QString, topic);
        QFETCH(QString, named);
        QFETCH(bool, contents);
        Viewer v;
        v.display(file, topic);  // returns: the program goes on
        QVERIFY(v.viewer.window()->isVisible());
        QCOMPARE(v.title(), HelpBrowser::notFoundTitle());
        QVERIFY2(v.browser().toPlainText().contains(named), qPrintable(v.browser().toPlainText()));
        QCOMPARE(v.viewer.window()->contentsAction()->isEnabled(), contents);
    }

    // A failed opening must not be remembered for the path: the second display uses the same name
    // and has to try the disk again.
    void aFileThatAppearsLaterIsOpenedThen()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("late.chm"));
        Viewer v;
        v.display(file, QStringLiteral("overview.htm"));
        QCOMPARE(v.title(), HelpBrowser::notFoundTitle());
        // QFile::copy does not overwrite, so this also fails if the first display left a file at
        // that path.
        QVERIFY(QFile::copy(programHelpFile(), file));
        v.display(file, QStringLiteral("overview.htm"));
        QCOMPARE(v.title(), QStringLiteral("Welcome to Quellspan"));
    }

    void anotherFileReplacesThePagesOfTheFirst()
    {
        SmallHelpFile small;
        // An empty path means that the small file could not be compiled, and the test is skipped.
        // The other tests that use it begin the same way.
        if (small.path().isEmpty())
            QSKIP("chmcmd is not installed");
        Viewer v;
        v.display(programHelpFile(), QStringLiteral("overview.htm"));
        v.display(small.path(), QStringLiteral("start.htm"));
        QCOMPARE(v.title(), QStringLiteral("Start page"));
        QCOMPARE(v.viewer.window()->windowTitle(), QStringLiteral("Small help"));
        // Going back would ask the new file for a page of the old one, so the history has to start
        // afresh when the file changes.
        QVERIFY(!v.viewer.window()->backAction()->isEnabled());  // the other file's pages are gone
    }

    void linksInsideTheFileAreFollowedWhateverTheirLetterCase()
    {
        SmallHelpFile small;
        if (small.path().isEmpty())
            QSKIP("chmcmd is not installed");
        Viewer v;
        v.display(small.path(), QStringLiteral("start.htm"));
        QVERIFY(clickLink(v.browser(), QStringLiteral("SECOND.HTM")));
        QCOMPARE(v.title(), QStringLiteral("Second page"));
        QVERIFY(clickLink(v.browser(), QStringLiteral("start.htm")));
        QCOMPARE(v.title(), QStringLiteral("Start page"));
        // A link to a page the file lacks is still followed: it leads to the not-found page, which
        // names the target.
        QVERIFY(clickLink(v.browser(), QStringLiteral("missing.htm")));
        QCOMPARE(v.title(), HelpBrowser::notFoundTitle());
        QVERIFY(v.browser().toPlainText().contains(QStringLiteral("missing.htm")));
    }

    void pagesInFoldersResolveTheirOwnLinksAndPictures()
    {
        SmallHelpFile small;
        if (small.path().isEmpty())
            QSKIP("chmcmd is not installed");
        Viewer v;
        v.display(small.path(), QStringLiteral("start.htm"));
        // From here on the current page lies in a folder, so relative names have to be resolved
        // against "/sub/inner.htm" and not against the root.
        QVERIFY(clickLink(v.browser(), QStringLiteral("sub/inner.htm")));
        QCOMPARE(v.title(), QStringLiteral("Inner page"));
        // The first fragment of the first block is the page's heading; its colour shows which
        // style was applied to it.
        const QTextCharFormat heading = v.browser().document()->begin().begin().fragment().charFormat();
        QCOMPARE(heading.foreground().color(), QColor(0, 255, 0));
        // "../pic.png" seen from "/sub/inner.htm" is "/pic.png". Resolved against the root
        // instead, the name would try to climb above it.
        const QImage picture =
            imageOf(v.browser().document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("../pic.png"))));
        QCOMPARE(picture.size(), QSize(16, 16));
        QVERIFY(clickLink(v.browser(), QStringLiteral("../start.htm")));
        QCOMPARE(v.title(), QStringLiteral("Start page"));
    }

    void linksThatLeaveTheFileAreNotFollowed_data()
    {
        QTest::addColumn<QString>("href");
        QTest::newRow("web") << "http://example.com/";
        QTest::newRow("mail") << "mailto:someone@example.com";
        // The form that addresses a page inside another compiled help file. It counts as leaving
        // this one, just like a web address.
        QTest::newRow("another help file") << "other.chm::/page.htm";
    }
    void linksThatLeaveTheFileAreNotFollowed()
    {
        QFETCH(QString, href);
        SmallHelpFile small;
        if (small.path().isEmpty())
            QSKIP("chmcmd is not installed");
        Viewer v;
        v.display(small.path(), QStringLiteral("start.htm"));
        // The click itself has to succeed, so the row cannot pass merely because the page lacks
        // the link. After it, the title, the path and the history must be as they were before.
        QVERIFY(clickLink(v.browser(), href));
        QCOMPARE(v.title(), QStringLiteral("Start page"));
        QCOMPARE(v.shownPath(), QStringLiteral("/start.htm"));
        // A refused link must not leave an entry in the history either, or Back would lead from
        // the start page to itself.
        QVERIFY(!v.viewer.window()->backAction()->isEnabled());
    }

    void picturesComeFromInsideTheFileOnly()
    {
        SmallHelpFile small;
        if (small.path().isEmpty())
            QSKIP("chmcmd is not installed");
        Viewer v;
        v.display(small.path(), QStringLiteral("start.htm"));
        QTextDocument& document = *v.browser().document();
        // Both names are in the document, the outside one too, so the lookups below ask for
        // pictures the page really refers to.
        QCOMPARE(picturesOf(document), (QStringList{QStringLiteral("pic.png"), QStringLiteral("http://example.com/pic.png")}));
        const QImage inside = imageOf(document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic.png"))));
        QCOMPARE(inside.size(), QSize(16, 16));
        // The middle of the 16 by 16 picture; the colour proves that the right picture was
        // decoded, not just one of the right size.
        QCOMPARE(inside.pixelColor(8, 8), QColor(Qt::red));
        // The document is asked as it would be when the page is laid out. An address outside the
        // file has to give a picture that shows nothing.
        const QImage outside =
            imageOf(document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://example.com/pic.png"))));
        QVERIFY(showsNothing(outside));
    }

    // Qt reads a picture or style sheet from the disk itself when the page's
    // own lookup finds nothing, so the page names real files beside the help
    // file, by file: address and by absolute path.
    void nothingOnAPageComesFromOutsideTheFile()
    {
        // Two folders keep the sides apart: disk holds files that must stay out, source holds what
        // is compiled into the help file.
        QTemporaryDir disk;
        QTemporaryDir source;
        const QString outside = disk.path() + QLatin1Char('/');
        QImage blue(24, 24, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(outside + QStringLiteral("blue.png")));
        // Each sheet would paint a blue background behind text that the page contains, so one that
        // was loaded would show up in the search for blue pixels below.
        writeText(outside + QStringLiteral("heading.css"), "h1 { background-color: #0000ff; }");
        writeText(outside + QStringLiteral("text.css"), "p { background-color: #0000ff; }");
        const QStringList pictures{QStringLiteral("file://") + outside + QStringLiteral("blue.png"),
                                   outside + QStringLiteral("blue.png"),
                                   QStringLiteral("file:///etc/no-such-picture.png")};
        const QStringList styleSheets{QStringLiteral("file://") + outside + QStringLiteral("heading.css"),
                                      outside + QStringLiteral("text.css")};
        QByteArray page = "<html><head><title>Outside</title>";
        for (const QString& sheet : styleSheets)
            page += "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + sheet.toUtf8() + "\">";
        page += "</head><body><h1>Heading</h1><p>Text</p><p><img src=\"red.png\">";
        for (const QString& picture : pictures)
            page += " <img src=\"" + picture.toUtf8() + "\">";
        page += "</p></body></html>";
        writeText(source.filePath(QStringLiteral("page.htm")), page);
        QImage red(24, 24, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(source.filePath(QStringLiteral("red.png"))));
        const QString file = compileHelpFile(source.path(), QStringLiteral("outside"),
                                             {QStringLiteral("page.htm"), QStringLiteral("red.png")},
                                             QStringLiteral("page.htm"), QStringLiteral("Outside"));
        if (file.isEmpty())
            QSKIP("chmcmd is not installed");

        Viewer v;
        v.display(file, QStringLiteral("page.htm"));
        QCOMPARE(v.title(), QStringLiteral("Outside"));
        QTextDocument& document = *v.browser().document();
        // First the lookups are checked one by one, so that a failure names the picture or sheet
        // that came through. The pixels below then cover what was really drawn.
        for (const QString& picture : pictures)
            QVERIFY2(showsNothing(imageOf(document.resource(QTextDocument::ImageResource, QUrl(picture)))),
                     qPrintable(picture));
        for (const QString& sheet : styleSheets)
            QVERIFY2(document.resource(QTextDocument::StyleSheetResource, QUrl(sheet)).toByteArray().isEmpty(),
                     qPrintable(sheet));
        // On the screen: the picture from inside the file, and no blue at all.
        const QImage shown = v.browser().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Without this a blank window would pass, since it has no blue either. The red picture
        // proves that the page was drawn, pictures included.
        bool redShown = false;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                // The grab was converted to RGB32, which has no transparency, so the exact
                // comparison with an opaque colour holds. The test stops at the first blue pixel
                // and names its place.
                QVERIFY2(pixel != QColor(Qt::blue), qPrintable(QStringLiteral("blue at %1,%2").arg(x).arg(y)));
                redShown = redShown || pixel == QColor(Qt::red);
            }
        }
        QVERIFY(redShown);
    }

    void contentsShowsTheDefaultTopic()
    {
        SmallHelpFile small;
        if (small.path().isEmpty())
            QSKIP("chmcmd is not installed");
        Viewer v;
        v.display(small.path(), QStringLiteral("start.htm"));
        QVERIFY(v.viewer.window()->contentsAction()->isEnabled());
        // The default topic is a different page from the one shown, so the change of title proves
        // that the action did something.
        v.viewer.window()->contentsAction()->trigger();
        QCOMPARE(v.title(), QStringLiteral("Third page"));
        v.display(small.path(), QString());  // no topic: the default one
        QCOMPARE(v.title(), QStringLiteral("Third page"));
    }

    void unknownOwnerShowsNothing()
    {
        Viewer v;
        // This number did not come from handleOf, so it stands for no window. Without an owner to
        // sit beside, the viewer must not create a help window.
        v.viewer.htmlHelp(0x7777, QFile::encodeName(programHelpFile()), HelpCommand::DisplayTopic, "overview.htm");
        QVERIFY(!v.viewer.window());
    }

    // The program's own road: the real viewer built before the platform moves
    // into the program, the host window as owner, and the exit closing it.
    void showHelpTopicAndExitProgramDriveTheViewer()
    {
        Platform p;
        p.messages = std::make_unique<ScriptedMessageBoxes>();
        p.beeper = std::make_unique<BeepCounter>();
        p.sleeper = std::make_unique<RecordingSleeper>();
        auto end = std::make_unique<ObservedProcessEnd>();
        // Taken before the move: the object stays where it is when its unique_ptr moves, so the
        // pointer remains good for as long as the program keeps the object.
        ObservedProcessEnd* ended = end.get();
        p.processEnd = std::move(end);
        p.media = std::make_unique<RecordingMediaDevice>();
        // The viewer is given p.windows before p moves into the program, and afterwards it still
        // has to find the host window through those handles.
        p.help = makeRealHelpViewer(p.windows, programHelpReader());
        // The cast is not checked at run time; it holds only while makeRealHelpViewer builds a
        // ChmHelpViewer.
        auto* viewer = static_cast<ChmHelpViewer*>(p.help.get());
        Program program(std::move(p), QStringLiteral(QUELLSPAN_PROGRAM_DIR));
        program.host.show();

        program.global.ShowHelpTopic(QStringLiteral("Overview.htm"));
        HelpWindow* window = viewer->window();
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), &program.host);
        QVERIFY(window->isVisible());
        QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Welcome to Quellspan"));

        // The process end is a double, so the call returns and the test can look at what it left:
        // the help window hidden and the end asked for exactly once.
        program.global.ExitProgram();
        QVERIFY(!window->isVisible());
        QCOMPARE(ended->ends, 1);
    }
};

// Windows are shown and grabbed here, so an application object has to exist before the tests run.
QTEST_MAIN(HelpViewerTest)
#include "tst_helpviewer.moc"
