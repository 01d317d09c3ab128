// The mode menu: its buttons per level, the end of the previous drill, help.
#include "screens/formChoosePracticeOrQuiz.h"
#include "screens/formHome.h"
#include "screens/formResults.h"
#include "support/TestProgram.h"
#include <QtTest>

using namespace qs;
using namespace qs::test;

namespace {

// Reaches the mode menu as a user does, through the level buttons of the home screen, and checks
// what it shows, where its buttons lead and what it clears. openLevel() goes back to Home when
// another screen is current, clicks the level's button and hands over the menu. The outcome is
// read from the menu's controls, from Global, and from recorders for help calls and the end of the
// process, so quitting does not stop the test.
struct Started {
    TestProgram t;
    Started() { t.program().start(); }
    // The level is set by the click and not written to Global here, so the home screen's handler
    // takes part in the tests. It can be called again from another screen; a menu reference from
    // an earlier call is still used after that.
    formChoosePracticeOrQuiz& openLevel(int level)
    {
        auto& home = t.screen<formHome>(ScreenId::Home);
        // Level numbers index this table directly. Slot 0 is a null pointer, so level has to be 1
        // to 4.
        CommandButton* buttons[] = {nullptr, home.cmdAlphabet, home.cmdSprigling, home.cmdIntermediate, home.cmdAdvanced};
        if (!home.isShownScreen())
            t.g().SwitchForm(t.screens().idOf(t.program().host.current()), ScreenId::Home);
        buttons[level]->click();
        return t.screen<formChoosePracticeOrQuiz>(ScreenId::ChoosePracticeOrQuiz);
    }
    ScreenId shown() { return t.screens().idOf(t.program().host.current()); }
};

} // namespace

class ModeMenuTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonsOfEachLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<bool>("topShown");
        QTest::newRow("Alphabet") << 1 << "Alphabet" << QStringList{"Learn Alphabet", "Practice", "Quiz"}
                                  << QStringList{"See visuals of the alphabet handshapes",
                                                 "Fill-in-the-blank questions with unlimited repeats...",
                                                 "Same as practice with only 1 repeat"}
                                  << true;
        QTest::newRow("Sprigling") << 2 << "Sprigling" << QStringList{"Alphabet", "Practice", "Quiz"}
                                   << QStringList{"See visuals of the alphabet handshapes",
                                                  "Multiple choice with unlimited repeats...",
                                                  "Multiple choice with only 1 repeat"}
                                   << true;
        QTest::newRow("Intermediate") << 3 << "Intermediate" << QStringList{"Demo", "Practice", "Quiz"}
                                      << QStringList{"Type a word, see it spelled",
                                                     "Multiple choice with unlimited repeats...",
                                                     "Multiple choice with 1 repeat"}
                                      << true;
        // The first button and its description are hidden at this level, yet their texts are still
        // compared: an empty caption, and the same description as at levels 1 and 2.
        QTest::newRow("Advanced") << 4 << "Advanced" << QStringList{"", "Practice", "Quiz"}
                                  << QStringList{"See visuals of the alphabet handshapes",
                                                 "Fill-in-the-blank with unlimited repeats...",
                                                 "Fill-in-the-blank with 1 repeat"}
                                  << false;
    }
    void buttonsOfEachLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, descriptions);
        QFETCH(bool, topShown);
        Started s;
        auto& menu = s.openLevel(level);
        QCOMPARE(s.shown(), ScreenId::ChoosePracticeOrQuiz);
        QCOMPARE(s.t.program().host.windowTitle(), QStringLiteral("Quellspan by Tolvane "));
        QCOMPARE(menu.lblTitle->Caption(), title);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(menu.Command1[i]->Caption(), captions[i]);
            QCOMPARE(menu.Label1[i]->Caption(), descriptions[i]);
            // Only the first pair can be hidden. At level 4 topShown is false, so i = 0 gives
            // false while 1 and 2 stay true.
            const bool shown = i > 0 || topShown;
            QCOMPARE(menu.Command1[i]->Visible(), shown);
            QCOMPARE(menu.Label1[i]->Visible(), shown);
        }
    }

    // The same menu object serves both visits, so hiding at level 4 must be undone at level 1;
    // setting the visibility just when a button is to be hidden would leave it missing.
    void advancedHidesTheRedButtonAndAlphabetShowsItAgain()
    {
        Started s;
        auto& menu = s.openLevel(4);
        QVERIFY(!menu.Command1[0]->Visible());
        QCOMPARE(menu.Command1[0]->buttonColor(), QColor(255, 128, 128));
        QCOMPARE(menu.Command1[1]->buttonColor(), QColor(255, 255, 128));
        QCOMPARE(menu.Command1[2]->buttonColor(), QColor(128, 255, 128));
        menu.cmdHome->click();
        QCOMPARE(s.shown(), ScreenId::Home);
        s.openLevel(1);
        QVERIFY(menu.Command1[0]->Visible() && menu.Label1[0]->Visible());
        QCOMPARE(menu.Command1[0]->Caption(), QStringLiteral("Learn Alphabet"));
    }

    // There is no row for button 0 at level 4, where it is hidden. Practice goes straight to the
    // drill at levels 1 and 2 but through the category screen at 3 and 4.
    void eachButtonSetsItsModeAndOpensItsScreen_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("target");
        QTest::newRow("1 chart") << 1 << 0 << int(ScreenId::QuickRefChart);
        QTest::newRow("1 practice") << 1 << 1 << int(ScreenId::Practice);
        QTest::newRow("1 quiz") << 1 << 2 << int(ScreenId::Category);
        QTest::newRow("2 chart") << 2 << 0 << int(ScreenId::QuickRefChart);
        QTest::newRow("2 practice") << 2 << 1 << int(ScreenId::Practice);
        QTest::newRow("2 quiz") << 2 << 2 << int(ScreenId::Category);
        QTest::newRow("3 demo") << 3 << 0 << int(ScreenId::Practice);
        QTest::newRow("3 practice") << 3 << 1 << int(ScreenId::Category);
        QTest::newRow("3 quiz") << 3 << 2 << int(ScreenId::Category);
        QTest::newRow("4 practice") << 4 << 1 << int(ScreenId::Category);
        QTest::newRow("4 quiz") << 4 << 2 << int(ScreenId::Category);
    }
    void eachButtonSetsItsModeAndOpensItsScreen()
    {
        QFETCH(int, level);
        QFETCH(int, button);
        QFETCH(int, target);
        Started s;
        auto& menu = s.openLevel(level);
        menu.Command1[button]->click();
        // The button's index is the mode itself: 0 for the first button, 1 for practice, 2 for
        // quiz.
        QCOMPARE(int(s.t.g().CurrentMode), button);
        QCOMPARE(int(s.shown()), target);
        if (target == int(ScreenId::QuickRefChart))
            QCOMPARE(s.t.g().ChartReturnForm, ScreenId::ChoosePracticeOrQuiz);
    }

    // The counters, the flags and the lists of the results page are filled by hand, and the next
    // showing of the menu must clear them. Mode and category are not part of that: both keep their
    // values.
    void activationEndsTheDrillBefore()
    {
        Started s;
        Global& g = s.t.g();
        s.openLevel(2);
        // A quiz left in the middle ...
        g.NumWordsAttempted = 10;
        g.NumQuestionsAnswered = 4;
        g.NumCorrect = 3;
        g.NumIncorrect = 1;
        g.ReturningToDrill = true;
        g.Answered = true;
        g.ChartReturnForm = ScreenId::Practice;
        g.CurrentCategory = 2;
        auto& results = s.t.screen<formResults>(ScreenId::Results);
        results.listMissed->AddItem(QStringLiteral("cat"));
        results.listYourAnswers->AddItem(QStringLiteral("cot"));
        const std::int16_t mode = g.CurrentMode;
        // ... leaves no trace when the menu is shown again.
        g.SwitchForm(ScreenId::ChoosePracticeOrQuiz, ScreenId::Home);
        // Home is already shown at this point, so openLevel() makes no switch of its own and just
        // clicks.
        s.openLevel(3);
        QCOMPARE(g.NumWordsAttempted, 0);
        QCOMPARE(g.NumQuestionsAnswered, 0);
        QCOMPARE(g.NumCorrect, 0);
        QCOMPARE(g.NumIncorrect, 0);
        QCOMPARE(results.listMissed->ListCount(), 0);
        QCOMPARE(results.listYourAnswers->ListCount(), 0);
        QCOMPARE(g.ReturningToDrill, false);
        QCOMPARE(g.Answered, false);
        QCOMPARE(g.ChartReturnForm, ScreenId::ChoosePracticeOrQuiz);
        QCOMPARE(g.CurrentMode, mode);
        QCOMPARE(g.CurrentCategory, 2);
    }

    void helpTopicOfEachLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("topic");
        QTest::newRow("1") << 1 << QByteArray("AlphabetMain.htm");
        QTest::newRow("2") << 2 << QByteArray("SpriglingMain.htm");
        QTest::newRow("3") << 3 << QByteArray("IntermediateMain.htm");
        QTest::newRow("4") << 4 << QByteArray("AdvancedMain.htm");
    }
    void helpTopicOfEachLevel()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, topic);
        Started s;
        s.openLevel(level).cmdHelp->click();
        QCOMPARE(s.t.help->calls.back().data, topic);
    }

    // Both ways out are counted: the exit button gives 1, and closing the host window adds a
    // second. The recorder returns instead of ending the process, which is why the test can go on
    // to the second.
    void exitAndClosingEndTheProgram()
    {
        Started s;
        s.openLevel(1).cmdQuit->click();
        QCOMPARE(s.t.processEnd->ends, 1);
        s.t.program().host.close();
        QCOMPARE(s.t.processEnd->ends, 2);
    }
};

QTEST_MAIN(ModeMenuTest)
#include "tst_modemenu.moc"
