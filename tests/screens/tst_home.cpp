// The home screen: the start-up shows it, and its buttons.
#include "screens/formHome.h"
#include "support/TestProgram.h"
#include "toolkit/Twips.h"
#include <QtTest>

using namespace qs;
using namespace qs::test;

// Starts a complete program for each test and drives its home screen through real button clicks,
// so no state passes from one test to the next. Results are read from the shared Global, where the
// level buttons leave CurrentLevel, and from the recorders of TestProgram: help for opened pages,
// processEnd for ends of the program, media for media commands. The program must be started before
// the home screen is fetched and clicked.
class HomeTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpShowsTheHomeScreen()
    {
        TestProgram t;
        t.program().start();
        auto& home = t.screen<formHome>(ScreenId::Home);
        QVERIFY(home.isShownScreen());
        QCOMPARE(t.program().host.windowTitle(), QStringLiteral("Quellspan by Tolvane"));
        // The expected size goes through the same twips conversion as the screen scale in force;
        // at 15 twips per pixel it is 994 by 699.
        QCOMPARE(t.program().host.size(), QSize(twips::toPixelsX(14910), twips::toPixelsY(10485)));
        QCOMPARE(home.palette().color(QPalette::Window), QColor(192, 192, 255));
        QCOMPARE(home.lblTitle->Caption(), QStringLiteral("Welcome to Quellspan"));
        QCOMPARE(home.lblTitle->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(home.lblTitle->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(home.lblTitle->font().pointSizeF(), 36.0);
        QVERIFY(home.lblTitle->font().bold());
        QCOMPARE(home.cmdHelp->Left(), 360);
        QCOMPARE(home.cmdHelp->Top(), 9480);
        QCOMPARE(home.cmdQuit->Caption(), QStringLiteral("Exit program"));
        QCOMPARE(home.cmdSprigling->buttonColor(), QColor(128, 255, 128));
        // The start-up's tables are filled and the drill screen waits, hidden.
        QCOMPARE(t.g().CurrentLevel, std::int16_t(2));
        QVERIFY(t.screens().exists(ScreenId::Practice));
        QVERIFY(t.screens().existing(ScreenId::Practice)->isHidden());
    }

    // The button column is an index into the array in levelButtonsSetTheLevel, so rows and array
    // must keep the same order.
    void levelButtonsSetTheLevel_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("level");
        QTest::newRow("Alphabet") << 0 << 1;
        QTest::newRow("Sprigling") << 1 << 2;
        QTest::newRow("Intermediate") << 2 << 3;
        QTest::newRow("Advanced") << 3 << 4;
    }
    void levelButtonsSetTheLevel()
    {
        QFETCH(int, button);
        QFETCH(int, level);
        TestProgram t;
        t.program().start();
        auto& home = t.screen<formHome>(ScreenId::Home);
        // Read after the start, so the last check shows that choosing a level leaves the mode
        // alone.
        const std::int16_t mode = t.g().CurrentMode;
        CommandButton* buttons[] = {home.cmdAlphabet, home.cmdSprigling, home.cmdIntermediate, home.cmdAdvanced};
        buttons[button]->click();
        QCOMPARE(int(t.g().CurrentLevel), level);
        QCOMPARE(t.g().CurrentMode, mode);
    }

    void helpOpensTheOverview()
    {
        TestProgram t;
        t.program().start();
        t.screen<formHome>(ScreenId::Home).cmdHelp->click();
        QCOMPARE(t.help->calls.size(), size_t(1));
        QCOMPARE(t.help->calls.front().data, QByteArray("overview.htm"));
    }

    void exitButtonAndClosingTheWindowEndTheProgram()
    {
        TestProgram t;
        t.program().start();
        t.screen<formHome>(ScreenId::Home).cmdQuit->click();
        // The recorder counts ends instead of ending the process, so the test can go on and close
        // the window, which adds a second end.
        QCOMPARE(t.processEnd->ends, 1);
        QCOMPARE(t.media->commands.last(), QByteArray("close animation"));
        t.program().host.close();
        QCOMPARE(t.processEnd->ends, 2);
    }
};

QTEST_MAIN(HomeTest)
#include "tst_home.moc"
