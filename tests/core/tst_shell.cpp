// The shell operations every screen calls: switching screens, help, exit and
// the reset of the results.
#include "core/LevelTables.h"
#include "screens/formResults.h"
#include "support/TestProgram.h"
#include "toolkit/Label.h"
#include <QtTest>

using namespace qs;
using namespace qs::test;

namespace {

// A screen that writes its handlers into a shared log, with whether the
// screen that was shown before is still shown at that moment.
class LoggingScreen : public Screen {
public:
    // The base class is initialised first and gets a copy of the name, so moving it into the
    // member afterwards is harmless. The log is held by reference and has to exist for as long as
    // the screen writes to it.
    LoggingScreen(ScreenHost& host, QString name, QStringList& log)
        : Screen(host, name), name_(std::move(name)), log_(log)
    {
        // A control with a known starting text. hiddenScreenKeepsItsControlsState() changes it to
        // tell a kept screen from one built anew.
        label = new Label(this, QStringLiteral("design text"));
    }
    void Form_Load() override { log_ << name_ + QStringLiteral(".load") + hostState(); }
    void Form_Activate() override { log_ << name_ + QStringLiteral(".activate") + hostState(); }
    Label* label;

private:
    // Asks the host at the moment of the call, which is what puts the order of hiding, loading and
    // showing into the log. There may be no current screen, and then the text says so.
    QString hostState() const
    {
        Screen* shown = host().current();
        return shown ? QStringLiteral(" while ") + shown->Caption() + QStringLiteral(" shown") : QStringLiteral(" while none shown");
    }
    QString name_;
    QStringList& log_;
};

} // namespace

class ShellTest final : public QObject {
    Q_OBJECT

private:
    // A program whose Home, mode menu and category screen are logging screens.
    struct Fixture {
        // The program is not started here. The logging screens are put in place first and Home is
        // shown by hand.
        TestProgram t;
        QStringList log;
        Fixture()
        {
            for (auto [id, name] : {std::pair{ScreenId::Home, "Home"}, std::pair{ScreenId::ChoosePracticeOrQuiz, "Menu"},
                                    std::pair{ScreenId::Category, "Category"}}) {
                // The factory runs later, when its screen is first needed, so it keeps its own
                // copy of the name. It reaches the log through this fixture, which therefore must
                // not be copied or moved.
                t.screens().setFactory(id, [this, n = QString::fromLatin1(name)](ScreenHost& host) {
                    return new LoggingScreen(host, n, log);
                });
            }
            t.screens().touch(ScreenId::Home).Show();
            // Drops what showing Home has written, so that a test finds just the entries of its
            // own switches.
            log.clear();
        }
    };

private Q_SLOTS:
    void firstSwitchLoadsBeforeHidingAndActivatesAfterShowing()
    {
        Fixture f;
        f.t.g().SwitchForm(ScreenId::Home, ScreenId::ChoosePracticeOrQuiz);
        // The load entry still names Home, so the new screen is loaded before the old one is
        // hidden. The activate entry names Menu, so it comes after the new screen is shown.
        QCOMPARE(f.log, (QStringList{QStringLiteral("Menu.load while Home shown"),
                                     QStringLiteral("Menu.activate while Menu shown")}));
        f.log.clear();
        // Both screens exist by now. Going there and back must activate them without loading them
        // again, so no load entry may appear.
        f.t.g().SwitchForm(ScreenId::ChoosePracticeOrQuiz, ScreenId::Home);
        f.t.g().SwitchForm(ScreenId::Home, ScreenId::ChoosePracticeOrQuiz);
        QCOMPARE(f.log, (QStringList{QStringLiteral("Home.activate while Home shown"),
                                     QStringLiteral("Menu.activate while Menu shown")}));
    }

    void switchHidesCurrentAndShowsTargetInOneWindow()
    {
        Fixture f;
        // Moves the window to a place that it would hardly have by itself, so a switch that places
        // it anew is noticed.
        f.t.program().host.move(123, 77);
        f.t.g().SwitchForm(ScreenId::Home, ScreenId::Category);
        Screen& home = *f.t.screens().existing(ScreenId::Home);
        Screen& category = *f.t.screens().existing(ScreenId::Category);
        QVERIFY(home.isHidden());
        QVERIFY(category.isShownScreen());
        QCOMPARE(f.t.program().host.current(), &category);
        QCOMPARE(f.t.program().host.pos(), QPoint(123, 77));  // where the learner left the window
        // Both screens report the place of the one window, so they agree even though one of them
        // is hidden.
        QCOMPARE(category.Top(), home.Top());
        QCOMPARE(category.Left(), home.Left());
        // A screen's place moves the one window, and reads back as set.
        category.setTop(category.Top() + 150);
        category.setLeft(category.Left() - 30);
        // 150 twips are 10 pixels and 30 twips are 2, so (123, 77) becomes (121, 87).
        QCOMPARE(f.t.program().host.pos(), QPoint(121, 87));
        // The hidden screen reads the new place as well: 87 * 15 = 1305 twips from the top.
        QCOMPARE(home.Top(), 87 * 15);
        QCOMPARE(home.Left(), 121 * 15);
    }

    void hiddenScreenKeepsItsControlsState()
    {
        Fixture f;
        f.t.g().SwitchForm(ScreenId::Home, ScreenId::Category);
        // The cast is good because the fixture's factory makes a logging screen for this id.
        auto& category = static_cast<LoggingScreen&>(*f.t.screens().existing(ScreenId::Category));
        category.label->setCaption(QStringLiteral("changed"));
        category.label->hide();
        f.t.g().SwitchForm(ScreenId::Category, ScreenId::Home);
        f.t.g().SwitchForm(ScreenId::Home, ScreenId::Category);
        // The same object has to come back, not a new one with the same contents.
        QCOMPARE(f.t.screens().existing(ScreenId::Category), &category);
        QCOMPARE(category.label->Caption(), QStringLiteral("changed"));
        // isHidden() tells whether the label itself was hidden, whatever its screen's state, so
        // showing the screen again must not show the label.
        QVERIFY(category.label->isHidden());
    }

    void resetResultsCreatesTheResultsPageHidden()
    {
        TestProgram t;
        Global& g = t.g();
        // Every figure starts with a value other than zero, so that the ones reset can be told
        // from the ones left alone.
        g.NumCorrect = 4;
        g.NumIncorrect = 2;
        g.NumWordsAttempted = 10;
        g.NumQuestionsAnswered = 6;
        g.TotalLetters = 30;
        g.TotalSeconds = 12.5;
        g.AverageSpeed = 2.4;
        g.RepeatCount = 3;
        g.MissedWords = {QString(), QStringLiteral("cat")};
        // The results page must not exist yet, since the reset is expected to create it.
        QVERIFY(!t.screens().exists(ScreenId::Results));

        g.ResetResults();

        // existing() is used for the lookup, so that the page found is the one the reset has made.
        // The pointer is checked before use.
        auto* results = static_cast<formResults*>(t.screens().existing(ScreenId::Results));
        QVERIFY(results);
        QVERIFY(results->isHidden());
        QCOMPARE(results->listMissed->ListCount(), 0);
        QCOMPARE(results->listYourAnswers->ListCount(), 0);
        // Of the figures set above, the two counts are the ones that go back to zero.
        QCOMPARE(g.NumCorrect, 0);
        QCOMPARE(g.NumIncorrect, 0);
        // Left to the callers:
        QCOMPARE(g.NumWordsAttempted, 10);
        QCOMPARE(g.NumQuestionsAnswered, 6);
        QCOMPARE(g.TotalLetters, 30);
        QCOMPARE(g.TotalSeconds, 12.5);
        QCOMPARE(g.AverageSpeed, 2.4);
        QCOMPARE(g.RepeatCount, 3);
        QCOMPARE(g.MissedWords.at(1), QStringLiteral("cat"));
    }

    void resetResultsEmptiesFilledLists()
    {
        TestProgram t;
        // Here the page exists and has entries before the reset, the case that the test above
        // leaves out.
        auto& results = t.screen<formResults>(ScreenId::Results);
        results.listMissed->AddItem(QStringLiteral("cat"));
        results.listYourAnswers->AddItem(QStringLiteral("cot"));
        t.g().ResetResults();
        QCOMPARE(results.listMissed->ListCount(), 0);
        QCOMPARE(results.listYourAnswers->ListCount(), 0);
    }

    void exitProgramClosesVideoAndHelpWaitsAndEnds()
    {
        TestProgram t;  // no video was ever opened
        QStringList order;
        // Media commands are noted as they come in. The help calls and pauses are counted at the
        // moment of the end, which shows that both took place before it.
        t.media->onCommand = [&](const QByteArray& c) { order << QStringLiteral("media ") + QString::fromLatin1(c); };
        t.processEnd->onEnd = [&] {
            order << QStringLiteral("help calls %1").arg(t.help->calls.size());
            order << QStringLiteral("pauses %1").arg(t.sleeper->pauses.size());
            order << QStringLiteral("end");
        };
        // No video is open, yet the close command is still sent. ExitProgram() does not ask first.
        t.g().ExitProgram();
        QCOMPARE(order, (QStringList{QStringLiteral("media close animation"), QStringLiteral("help calls 1"),
                                     QStringLiteral("pauses 1"), QStringLiteral("end")}));
        QCOMPARE(t.help->calls.at(0).command, HelpCommand::CloseAll);
        // The number behind the name is checked too, because a reordered enum would still pass the
        // line above.
        QCOMPARE(static_cast<unsigned>(t.help->calls.at(0).command), 18u);
        // Closing all help windows concerns no particular file, so the name stays empty. The owner
        // is the program's one window.
        QVERIFY(t.help->calls.at(0).file.isEmpty());
        QCOMPARE(t.help->calls.at(0).owner, t.program().platform.windows.handleOf(&t.program().host));
        QCOMPARE(t.sleeper->pauses, std::vector<int>{10});
        QCOMPARE(t.processEnd->ends, 1);
    }

    void exitProgramGoesOnWhenTheCloseCommandFails()
    {
        TestProgram t;
        // Makes the media side answer the close command with an error number. The exit must not
        // stop at it, or the program could not be left.
        t.media->results.insert("close", 263);
        t.g().ExitProgram();
        QCOMPARE(t.help->calls.size(), size_t(1));
        QCOMPARE(t.processEnd->ends, 1);
    }

    void showHelpTopicOpensTheTopicOfTheProgramsHelpFile()
    {
        TestProgram t;
        t.g().ShowHelpTopic(QStringLiteral("SeeAlphabet.htm"));
        QCOMPARE(t.help->calls.size(), size_t(1));
        const auto& call = t.help->calls.front();
        QCOMPARE(call.command, HelpCommand::DisplayTopic);
        QCOMPARE(static_cast<unsigned>(call.command), 0u);
        // The path is put together from the program's folder and handed over as bytes in the
        // system's local encoding, so the expected value is converted in the same way.
        QCOMPARE(call.file, (t.g().programFolder + QStringLiteral("/Quellspan.chm")).toLocal8Bit());
        QCOMPARE(call.data, QByteArray("SeeAlphabet.htm"));
        QCOMPARE(call.owner, t.program().platform.windows.handleOf(&t.program().host));
        // Showing help must not end the program, unlike the case with the missing setting below.
        QCOMPARE(t.processEnd->ends, 0);
    }

    void missingHelpFileSettingSaysSoAndEnds()
    {
        TestProgram t({}, QString());
        // Which topic is asked for does not matter, since the missing setting is met before any
        // help call is made.
        t.g().ShowHelpTopic(QStringLiteral("overview.htm"));
        QCOMPARE(t.messages->shown.size(), size_t(1));
        const auto& box = t.messages->shown.front();
        QCOMPARE(box.title, QStringLiteral("Problems with installed software"));
        QCOMPARE(box.text, QStringLiteral("Installation not complete (missing help file).  Reinstall software"));
        QCOMPARE(box.icon, MessageIcon::Error);
        // The message just informs. There is no question to answer, and the end follows whatever
        // the user does.
        QVERIFY(!box.yesNo);
        QCOMPARE(t.processEnd->ends, 1);
        // The end comes at once: none of the exit's own steps run.
        QVERIFY(t.help->calls.empty());
        QVERIFY(t.media->commands.isEmpty());
        QVERIFY(t.sleeper->pauses.empty());
    }

    void isEqualComparesSixteenBitValues()
    {
        QVERIFY(Global::IsEqual(5, 5));
        QVERIFY(!Global::IsEqual(5, -5));
        // The lowest 16-bit value, which has no positive counterpart in that type.
        QVERIFY(Global::IsEqual(-32768, -32768));
    }

    void levelTables()
    {
        TestProgram t;
        Global& g = t.g();
        // The program is not started, so the tables are filled by this call.
        FillLevelTables(g);
        QCOMPARE(g.VideoPath, g.programFolder + QStringLiteral("/animation.avi"));
        QCOMPARE(g.VideoIsOpen, false);
        // Level 2 and mode 1 are the starting choice: "Sprigling" and "Practice" in the names
        // below, with GentleIntro.htm as the help topic.
        QCOMPARE(g.CurrentLevel, std::int16_t(2));
        QCOMPARE(g.CurrentMode, std::int16_t(1));
        QCOMPARE(g.Answered, false);
        // Levels count from 1, so place 0 is empty. Modes count from 0, and there the last place
        // is the empty one.
        QCOMPARE(QStringList(g.LevelNames.begin(), g.LevelNames.end()),
                 (QStringList{QString(), "Alphabet", "Sprigling", "Intermediate", "Advanced"}));
        QVERIFY(g.LevelNames[0].isEmpty());
        QCOMPARE(QStringList(g.ModeNames.begin(), g.ModeNames.end()), (QStringList{"Demo", "Practice", "Quiz", QString()}));
        // The first index is the level and the second the mode, so an advanced quiz is [4][2],
        // AdvancedQuiz.htm. The row for level 0 and the last column hold no topics.
        const QStringList expected[5] = {
            {QString(), QString(), QString(), QString()},
            {"SeeAlphabet.htm", "AlphabetPractice.htm", "AlphabetQuiz.htm", QString()},
            {"SeeAlphabet.htm", "GentleIntro.htm", "GentleIntroTestSection.htm", QString()},
            {"Demo.htm", "IntermediatePractice.htm", "IntermediateQuiz.htm", QString()},
            {"Overview.htm", "AdvancedPractice.htm", "AdvancedQuiz.htm", QString()},
        };
        // Whole rows are compared, so a topic in the wrong mode's place fails even if it belongs
        // to the right level.
        for (int level = 0; level < 5; ++level)
            QCOMPARE(QStringList(g.HelpTopics[level].begin(), g.HelpTopics[level].end()), expected[level]);
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
