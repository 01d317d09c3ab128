// The road of a quiz, walked through the real screens as a learner walks it:
// home screen, level, mode, count and category, the drill, the results page.
#include "drill/formPractice.h"
#include "screens/formCategory.h"
#include "screens/formChoosePracticeOrQuiz.h"
#include "screens/formHome.h"
#include "screens/formResults.h"
#include "support/TestProgram.h"
#include <QtTest>

using namespace qs;
using namespace qs::test;

// One test drives the program by clicking its buttons. After each step it checks the screen shown
// and the shared state, so a break in the road is reported at the step where it happens.
class QuizWalkTest final : public QObject {
    Q_OBJECT

    static QString bareWord(const formPractice& drill) { return drill.CurrentWord.mid(1, drill.CurrentWord.size() - 2); }

private Q_SLOTS:
    void intermediateQuizOfTenEndsOnTheResultsPage()
    {
        // The program folder the build lays out, with the shipped word lists.
        TestProgram t(QStringLiteral(QUELLSPAN_PROGRAM_DIR));
        t.program().start();
        // A fixed seed makes the random choices repeat from run to run. It is set after the start
        // and before the first click of the quiz.
        t.g().Rnd.seed(20261221);
        Global& g = t.g();
        auto shown = [&] { return t.screens().idOf(t.program().host.current()); };
        // The count includes the mega list, so more than 1 means that at least one real category
        // was loaded.
        QVERIFY(g.CategoryCount > 1);

        t.screen<formHome>(ScreenId::Home).cmdIntermediate->click();
        QCOMPARE(shown(), ScreenId::ChoosePracticeOrQuiz);
        auto& menu = t.screen<formChoosePracticeOrQuiz>(ScreenId::ChoosePracticeOrQuiz);
        QCOMPARE(menu.Command1[2]->Caption(), QStringLiteral("Quiz"));
        menu.Command1[2]->click();
        QCOMPARE(shown(), ScreenId::Category);

        auto& category = t.screen<formCategory>(ScreenId::Category);
        QVERIFY(category.Option1[0]->Value());  // 10 questions
        // Read before the click, so that the category chosen can be compared with the caption the
        // learner saw.
        const QString firstCategory = category.cmdCategory[0]->Caption();
        category.cmdCategory[0]->click();
        QCOMPARE(shown(), ScreenId::Practice);
        QCOMPARE(g.NumWordsAttempted, 10);
        QCOMPARE(g.CategoryNames.at(g.CurrentCategory), firstCategory);

        auto& drill = t.screen<formPractice>(ScreenId::Practice);
        QCOMPARE(drill.lblTitle->Caption(), QStringLiteral("Intermediate Quiz"));
        const std::vector<QString>& words = g.CategoryWords.at(g.CurrentCategory);

        QStringList missed;
        for (int question = 1; question <= 10; ++question) {
            QCOMPARE(drill.cmdLeft->Caption(), question == 1 ? QStringLiteral("Play") : QStringLiteral("Next"));
            // The number of media commands is noted first, because the list keeps growing over the
            // whole quiz and only new ones prove that this click played something.
            const qsizetype before = t.media->commands.size();
            drill.cmdLeft->click();
            QVERIFY(t.media->commands.size() > before);  // the word was spelled
            // CurrentWord carries one extra character at each end, which bareWord cuts off so that
            // the word can be compared with list entries and captions.
            const QString word = bareWord(drill);
            QVERIFY(std::find(words.begin(), words.end(), word) != words.end());

            // The first seven right, the last three wrong.
            const bool right = question <= 7;
            OptionButton* pick = nullptr;
            // Takes the first visible option with a caption that fits the plan. For question 3
            // that is the one equal to the word, for question 8 the first one that differs from
            // it.
            for (OptionButton* o : drill.Option1)
                if ((o->Caption() == word) == right && o->Visible() && !o->Caption().isEmpty())
                    pick = pick ? pick : o;
            QVERIFY(pick);
            if (!right)
                missed << word;
            pick->click();
            QCOMPARE(g.Answered, true);
        }

        // The tenth answer ends the quiz; the learner asks to see the results.
        QCOMPARE(t.messages->shown.size(), size_t(1));
        QCOMPARE(t.messages->shown.front().title, QStringLiteral("Congratulations"));
        QCOMPARE(shown(), ScreenId::Results);
        auto& results = t.screen<formResults>(ScreenId::Results);
        QCOMPARE(g.NumCorrect, 7);
        QCOMPARE(g.NumIncorrect, 3);
        QCOMPARE(results.lblNumWordsAttempted->Caption(), QStringLiteral("10 words"));
        QCOMPARE(results.lblNumCorrect->Caption(), QStringLiteral("7 words"));
        QCOMPARE(results.lblNumIncorrect->Caption(), QStringLiteral("3 words"));
        QCOMPARE(results.listMissed->ListCount(), 3);
        // The missed words must be listed in the order in which they were asked.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(results.listMissed->List(i), missed[i]);
        // isHidden() tells whether the button itself was hidden; isVisible() would also be false
        // if just a parent were not shown.
        QVERIFY(results.cmdBack->isHidden());
    }
};

// The screens are widgets and need an application object, which QTEST_MAIN creates and the APPLESS
// variant does not.
QTEST_MAIN(QuizWalkTest)
#include "tst_quizwalk.moc"
