// The question cycle on the real drill screen: play, replay, answer,
// feedback, the end of a quiz, the key rules of the answer box, the
// demonstration, the speed totals and the video commands of a word.
#include "DrillFixture.h"
#include "screens/formResults.h"
#include "slider/zelSlider.h"
#include "support/WindowInput.h"
#include <QKeyEvent>

using namespace qs;
using namespace qs::test;

namespace {

// Drives the drill screen through whole questions and compares its captions, buttons, fonts and
// counters with fixed expectations. A question runs in a set order: play a word, optionally replay
// it, then choose an option at levels 2 and 3 or type an answer at levels 1 and 4, after which it
// is judged and the next play leaves it. The screen's controls are read through p() and the
// running totals through g(), while recorded media commands, pauses, beeps and message boxes show
// what the screen did along the way. Hooks on those recorders look at the screen in the middle of
// a play, a beep or a question box.
const QStringList threeLetterWords = {"cat", "bat", "hat", "rat", "mat", "pot", "dog", "pig"};
// Words for levels 3 and 4. They all have five letters, end in "e" and are in lower case, so any
// of them fits as a distractor for any other and can be typed as it stands.
const QStringList categoryWords = {"apple", "grape", "horse", "stone", "table", "cable", "house"};

// A drill of a level and mode, with words for every level.
struct Cycle : Drill {
    // The word lists must be in place before open() starts the drill. A quizLength of 0 gives a
    // quiz that never ends, and the practice tests leave it at that.
    Cycle(int level, int mode, int quizLength = 0)
    {
        // Level 2 draws from this list. Every word in it has three letters, and the speed tests
        // rely on that: whichever word comes up, it adds 3 letters to the totals.
        setFirstWords(threeLetterWords);
        setCategory(categoryWords);
        open(level, mode, quizLength);
    }
    // The number of words played (each play pauses 250 ms before its clips).
    int plays() const { return int(std::count(t.sleeper->pauses.begin(), t.sleeper->pauses.end(), 250)); }
    // The replay button of the answer style.
    CommandButton* replay() { return p().IsMultipleChoice() ? p().cmdLeft : p().cmdRight; }
};

} // namespace

// Each test builds its own drill, so no counters or fonts pass from one test to another. A slot
// whose name ends in _data fills the rows for the slot of the same name, which then runs once per
// row and fetches the columns by name.
class QuestionCycleTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aChoiceIsAwaitedThenJudged_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("Sprigling") << 2;
        QTest::newRow("Intermediate") << 3;
    }
    void aChoiceIsAwaitedThenJudged()
    {
        QFETCH(int, level);
        Cycle d(level, 1);
        formPractice& p = d.p();
        d.play();
        QCOMPARE(p.cmdLeft->Caption(), QStringLiteral("Repeat"));
        QVERIFY(p.cmdLeft->isEnabled());
        QVERIFY(!p.cmdRight->Visible());
        for (OptionButton* o : p.Option1) {
            QVERIFY(o->Visible());
            QVERIFY(!o->Caption().isEmpty());
        }
        // The options are in random places, so the answer is looked up by its caption; a negative
        // index would mean that no option carries it.
        QVERIFY(d.optionOf(d.bare()) >= 0);
        QVERIFY(!d.g().Answered);

        d.choose(d.optionOf(d.bare()));
        QCOMPARE(p.cmdLeft->Caption(), QStringLiteral("Next"));
        QVERIFY(p.cmdLeft->isEnabled());
        QVERIFY(p.cmdRight->Visible());
        QCOMPARE(p.cmdRight->Caption(), QStringLiteral("Show it again"));
        // The right button is smaller for the longer caption "Show it again"; the next play has to
        // undo this, as checked further down.
        QCOMPARE(p.cmdRight->font().pointSizeF(), 14.0);
        QVERIFY(p.cmdRight->isEnabled());
        for (OptionButton* o : p.Option1) {
            QVERIFY(o->Visible());
            QVERIFY(o->isEnabled());
        }
        QVERIFY(d.g().Answered);
        QCOMPARE(d.g().NumWordsAttempted, 1);
        QCOMPARE(p.lblFeedback->Caption(), QStringLiteral("Correct   :-)"));
        QCOMPARE(p.lblNumCorrect->Caption(), QStringLiteral("1"));
        QCOMPARE(p.lblNumIncorrect->Caption(), QStringLiteral("0"));
        // isHidden() reads the widget's own flag.
        for (QWidget* w : std::initializer_list<QWidget*>{p.lblCorrect, p.lblIncorrect, p.lblNumCorrect,
                                                          p.lblNumIncorrect, p.cmdHow})
            QVERIFY(!w->isHidden());

        // "Next": the options empty while the word plays, the replay font
        // back to 16 points once a judged question is left.
        d.t.media->onCommand = [&p](const QByteArray& c) {
            // Other commands, such as the seeks, come before and between the clips; the options
            // are looked at only when a clip starts. A failed QVERIFY here leaves just the lambda,
            // but the test is still marked as failed.
            if (c.startsWith("play animation"))
                for (OptionButton* o : p.Option1)
                    QVERIFY(o->Caption().isEmpty() && !o->Value());
        };
        d.play();
        // The hook holds for this one play only; it refers to a local variable and must not
        // outlive the test.
        d.t.media->onCommand = nullptr;
        QCOMPARE(p.cmdRight->font().pointSizeF(), 16.0);
        QVERIFY(!d.g().Answered);
        QCOMPARE(p.lblFeedback->Caption(), QString());
        QVERIFY(!p.cmdHow->Visible());
    }

    // The options on the screen, question after question from the seeded
    // generator: three distractors of the answer's source that end in its
    // last letter and are within one letter of its length, the answer once;
    // where no word fits, the options are forced from the other words.
    void distractorsOnTheScreen()
    {
        // A plain Drill, because the mix of lengths and endings matters here: "at", "cat", "dog"
        // and "knowledge" cannot fill three places with words that fit.
        Drill d;
        const QStringList words = {"apple", "grape", "horse", "stone", "table", "cable", "house", "lime",
                                   "bridge", "at",   "cat",   "dog",   "knowledge", "tree"};
        d.setCategory(words);
        d.open(3, 1);
        int forced = 0;
        for (int question = 0; question < 25; ++question) {
            d.play();
            const QString answer = d.bare();
            // Counts how often the answer is among the four captions; two would give the learner
            // two right options, none would make the question unanswerable.
            int answers = 0;
            for (OptionButton* o : d.p().Option1) {
                const QString c = o->Caption();
                QVERIFY(words.contains(c));
                if (c == answer) {
                    ++answers;
                    continue;
                }
                // For the answer "bridge", "apple" fits: both end in "e" and 5 is within one of 6.
                // "lime" does not, being two letters shorter, and "knowledge" is three letters
                // longer.
                const bool fits = c.back() == answer.back() && std::abs(c.size() - answer.size()) <= 1;
                forced += !fits;
                // Answers in "e" of 4 to 6 letters have at least seven words that fit, so nothing
                // may be forced for them. "bridge" has the fewest, the seven five-letter words.
                // "knowledge" ends in "e" too but has none within one letter of its length, so it
                // is left out by the upper bound.
                if (answer.back() == u'e' && answer.size() >= 4 && answer.size() <= 6)
                    QVERIFY2(fits, qPrintable(answer + " offered " + c));
            }
            QCOMPARE(answers, 1);
            // The question has to be answered before the next play, or the loop would not move on
            // to a new word.
            d.choose(d.optionOf(answer));
        }
        // Makes sure that the run met at least one answer short of fitting words; otherwise the
        // forced case would have gone untested.
        QVERIFY(forced > 0);  // "at", "cat" and "dog" have too few words that fit
    }

    // A category of cat and dog: neither ends in the other's last letter, so
    // the other word is forced, once; the two options left over stay hidden
    // and nothing shows in their place.
    void aSmallListShowsEachWordOnce()
    {
        Drill d;
        d.setCategory({"cat", "dog"});
        d.open(3, 1);
        // Several questions, so that the answer can change between the two words and their order
        // on the screen can vary.
        for (int question = 0; question < 4; ++question) {
            d.play();
            QStringList shown;
            for (OptionButton* o : d.p().Option1)
                if (o->Visible())
                    shown << o->Caption();
            // Either word may stand first, so the captions are sorted before they are compared.
            shown.sort();
            QCOMPARE(shown, (QStringList{"cat", "dog"}));
            // The two words take options 0 and 1, which leaves 2 and 3 without a word.
            for (std::size_t i = 2; i < 4; ++i) {
                OptionButton* hidden = d.p().Option1[i];
                QVERIFY(!hidden->Visible());
                // Grabs the part of the form where the option would be, not the option itself, so
                // that anything drawn in its place would show up. The middle pixel must have the
                // plain colour behind it.
                const QImage place = d.p().grab(hidden->geometry()).toImage();
                QCOMPARE(place.pixel(place.rect().center()), QColor(192, 192, 255).rgb());
            }
            d.choose(d.optionOf(d.bare()));
        }
    }

    void aTypedAnswerIsAwaitedThenJudged_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("Alphabet") << 1;
        QTest::newRow("Advanced") << 4;
    }
    void aTypedAnswerIsAwaitedThenJudged()
    {
        QFETCH(int, level);
        Cycle d(level, 1);
        formPractice& p = d.p();
        d.play();
        QCOMPARE(p.cmdLeft->Caption(), QStringLiteral("Enter"));
        QVERIFY(p.cmdLeft->isEnabled());
        QCOMPARE(p.cmdRight->Caption(), QStringLiteral("Repeat"));
        QVERIFY(p.cmdRight->Visible());
        QVERIFY(p.cmdRight->isEnabled());
        QVERIFY(p.txtEnter->isEnabled());
        // Asks the window which child has its focus, which works even when the window is not the
        // active one on the desktop.
        QCOMPARE(p.window()->focusWidget(), p.txtEnter);
        d.answerTyped(d.wrongTyped());
        QVERIFY(!p.txtEnter->isEnabled());
        QCOMPARE(p.cmdLeft->Caption(), QStringLiteral("Next"));
        // With the focus on "Next", the learner can go on from the keyboard once the box is
        // disabled.
        QCOMPARE(p.window()->focusWidget(), p.cmdLeft);
        QCOMPARE(p.lblFeedback->Caption(), QStringLiteral("Sorry -- it's ") + d.bare());
        // The list of misses starts at index 1, so the first miss of a drill is entry 1. The word
        // and the answer given for it share the index.
        QCOMPARE(d.g().MissedWords[1], d.bare());
        QCOMPARE(d.g().MissedAnswers[1], d.wrongTyped());
    }

    // One replay per word in a quiz, any number in practice.
    void replays_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("limited");
        QTest::newRow("Sprigling Quiz") << 2 << 2 << true;
        QTest::newRow("Intermediate Practice") << 3 << 1 << false;
        QTest::newRow("Alphabet Quiz") << 1 << 2 << true;
        QTest::newRow("Advanced Practice") << 4 << 1 << false;
    }
    void replays()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(bool, limited);
        Cycle d(level, mode, 10);
        d.play();
        const QString word = d.p().CurrentWord;
        // Clicks up to five times but stops when the button is disabled. A quiz disables it after
        // the first replay, so the loop runs once there and five times in practice.
        for (int i = 1; i <= 5 && d.replay()->isEnabled(); ++i)
            d.replay()->click();
        QCOMPARE(d.g().RepeatCount, limited ? 1 : 5);
        // The first play is not a repeat, so a quiz has 2 plays in all and practice has 6.
        QCOMPARE(d.plays(), 1 + d.g().RepeatCount);
        QCOMPARE(d.replay()->isEnabled(), !limited);
        QCOMPARE(d.p().CurrentWord, word);
        // The next word has its own replay.
        if (d.p().IsMultipleChoice())
            d.choose(d.optionOf(d.bare()));
        else
            d.answerTyped(d.bare());
        QCOMPARE(d.g().NumCorrect, 1);
        d.play();
        QVERIFY(d.replay()->isEnabled());
        // The count starts again with each new word, which is what gives every quiz word its own
        // single replay.
        QCOMPARE(d.g().RepeatCount, 0);
    }

    void showItAgainCountsNothing()
    {
        Cycle d(3, 2, 5);
        // A wrong answer in a quiz, since a miss is where a learner would look again and a quiz is
        // where replays are limited.
        d.askAndAnswer(false);
        const int plays = d.plays();
        for (int i = 0; i < 4; ++i)
            d.p().cmdRight->click();
        // All four clicks play the word: the limit of one replay holds for an open question, not
        // for a judged one.
        QCOMPARE(d.plays(), plays + 4);
        QVERIFY(d.p().cmdRight->isEnabled());
        QCOMPARE(d.g().NumIncorrect, 1);
        QCOMPARE(d.g().NumCorrect, 0);
        QCOMPARE(d.g().NumQuestionsAnswered, 1);
        QCOMPARE(d.g().RepeatCount, 0);
    }

    void theQuizEndsOnItsLastAnswer_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("length");
        QTest::newRow("Alphabet, 2") << 1 << 2;
        QTest::newRow("Sprigling, 3") << 2 << 3;
        QTest::newRow("Intermediate, 1") << 3 << 1;
        QTest::newRow("Advanced, 4") << 4 << 4;
    }
    void theQuizEndsOnItsLastAnswer()
    {
        QFETCH(int, level);
        QFETCH(int, length);
        Cycle d(level, 2, length);
        auto& results = d.t.screen<formResults>(ScreenId::Results);
        // Starts at -1 and the flag below at true, values that the checks reject, so the test
        // fails if the hook is never called.
        int missedOnShow = -1;
        bool backShownOnShow = true;
        // Runs while the question box is up, before it is answered, so it sees the results page as
        // it was prepared and not as it looks after "Yes".
        d.t.messages->onShow = [&](const ScriptedMessageBoxes::Shown&) {
            missedOnShow = results.listMissed->count();
            backShownOnShow = results.cmdBack->Visible();
        };
        for (int i = 1; i < length; ++i) {
            // Only the first answer is wrong, which puts exactly one word in the list of misses.
            // With length 3 the answers are wrong, right, right, and no box may appear before the
            // third.
            d.askAndAnswer(i != 1);
            QVERIFY(d.t.messages->shown.empty());
        }
        // In a quiz of length 1 the loop above does not run and this is the first answer, so it
        // has to be the wrong one.
        d.askAndAnswer(length != 1);
        QCOMPARE(d.t.messages->shown.size(), std::size_t(1));
        const auto& box = d.t.messages->shown.front();
        QCOMPARE(box.title, QStringLiteral("Congratulations"));
        QCOMPARE(box.text, QStringLiteral("your've finished the quiz!  Do you want to see how you did?"));
        QVERIFY(box.yesNo);
        QCOMPARE(missedOnShow, 1);  // the page was filled before the question
        QVERIFY(!backShownOnShow);
        QVERIFY(results.isShownScreen());  // Yes
        QVERIFY(!d.g().ReturningToDrill);
        // The question count is cleared for the next quiz, while the number of words attempted
        // still stands for the quiz just finished.
        QCOMPARE(d.g().NumQuestionsAnswered, 0);
        QCOMPARE(d.g().NumWordsAttempted, length);
    }

    // No: a new quiz of the same length on the same screen.
    void noStartsANewQuiz()
    {
        Cycle d(2, 2, 2);
        formPractice& p = d.p();
        // Scripts "No" for the first box only.
        d.t.messages->answers = {false};
        d.askAndAnswer(false);
        // Taken after one wrong answer: a miss counts towards the speed as well, so the average is
        // already above zero.
        const double average = d.g().AverageSpeed;
        d.askAndAnswer(true);
        QCOMPARE(d.t.messages->shown.size(), std::size_t(1));
        QVERIFY(p.isShownScreen());
        QStringList captions;
        for (OptionButton* o : p.Option1)
            captions << o->Caption();
        QCOMPARE(p.cmdLeft->Caption(), QStringLiteral("Next"));
        QVERIFY(p.cmdLeft->isEnabled());
        QCOMPARE(p.cmdRight->Caption(), QStringLiteral("Show it again"));
        QVERIFY(p.cmdRight->Visible());
        // No word of the new quiz has been played yet, so there is nothing to show again; "Next"
        // starts the first question.
        QVERIFY(!p.cmdRight->isEnabled());
        QVERIFY(!d.g().Answered);
        QCOMPARE(p.lblFeedback->Caption(), QString());
        QVERIFY(!p.txtEnter->isEnabled());
        for (OptionButton* o : p.Option1)
            QVERIFY(o->Visible() && !o->Caption().isEmpty());
        QVERIFY(p.lblCorrect->Visible() && p.lblIncorrect->Visible());
        QCOMPARE(p.lblNumCorrect->Caption(), QStringLiteral("0"));
        QCOMPARE(p.lblNumIncorrect->Caption(), QStringLiteral("0"));
        QVERIFY(p.cmdHow->Visible());
        QCOMPARE(d.g().NumCorrect, 0);
        QCOMPARE(d.g().NumIncorrect, 0);
        QCOMPARE(d.g().TotalLetters, 0);
        // Two words of 3 letters at 2 letters per second take 1.5 s each, so the average is 6 / 3
        // = 2. It stays as it was although the letter total behind it is back to 0.
        QCOMPARE(d.g().AverageSpeed, (3.0 + 3.0) / (1.5 + 1.5));
        QVERIFY(average > 0);
        // The new quiz ends after two answers again.
        d.askAndAnswer(true);
        QCOMPARE(d.t.messages->shown.size(), std::size_t(1));
        d.askAndAnswer(true);
        QCOMPARE(d.t.messages->shown.size(), std::size_t(2));
    }

    // After "No", the replay button of the next typed question keeps the
    // 14-point font of "Show it again"; leaving a judged question sets 16.
    void theReplayFontCarriesOverANewQuiz()
    {
        // With a length of 1 every answer ends a quiz, so the first "No" comes straight after the
        // first word.
        Cycle d(4, 2, 1);
        d.t.messages->answers = {false, false};
        d.askAndAnswer(true);
        // After "No" the question no longer counts as judged, so this play does not leave a judged
        // question and the font is not set back.
        d.play();
        QCOMPARE(d.p().cmdRight->Caption(), QStringLiteral("Repeat"));
        QCOMPARE(d.p().cmdRight->font().pointSizeF(), 14.0);
        d.answerTyped(d.bare());
        QCOMPARE(d.t.messages->shown.size(), std::size_t(2));
        d.open(4, 1);
        // In practice no box comes up after the answer, so the question is still judged when the
        // next play leaves it and the font goes to 16.
        d.askAndAnswer(true);
        d.play();
        QCOMPARE(d.p().cmdRight->font().pointSizeF(), 16.0);
    }

    // The answers are still counted, but the count never matches a length of 0, so the box does
    // not come up.
    void aQuizOfLengthZeroNeverEnds()
    {
        Cycle d(2, 2, 0);
        for (int i = 0; i < 6; ++i)
            d.askAndAnswer(i % 2 == 0);
        QVERIFY(d.t.messages->shown.empty());
        QCOMPARE(d.g().NumQuestionsAnswered, 6);
    }

    void alphabetKeys_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("judged");
        // Keys are given as character codes, with 8 for backspace and 13 for enter. The box holds
        // a single letter at this level, so a second one is refused, but backspace is accepted
        // even with nothing to delete.
        QTest::newRow("a letter") << "" << int('m') << "m" << false << false;
        QTest::newRow("a capital") << "" << int('M') << "M" << false << false;
        QTest::newRow("a second letter") << "m" << int('n') << "m" << true << false;
        QTest::newRow("a digit") << "" << int('7') << "" << true << false;
        QTest::newRow("a blank") << "" << int(' ') << "" << true << false;
        QTest::newRow("backspace") << "m" << 8 << "" << false << false;
        QTest::newRow("backspace in an empty box") << "" << 8 << "" << false << false;
        QTest::newRow("enter in an empty box") << "" << 13 << "" << true << false;
        QTest::newRow("enter after a letter") << "m" << 13 << "m" << false << true;
    }
    void alphabetKeys()
    {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(bool, refused);
        QFETCH(bool, judged);
        Cycle d(1, 1);
        d.play();
        d.type(before);
        d.p().txtEnter->typeKey(key);
        QCOMPARE(d.p().txtEnter->Text(), after);
        // One refusal is 300 beeps, so this also shows that the key was refused once and that
        // typing the text before it was accepted in silence.
        QCOMPARE(d.t.beeper->count, refused ? 300 : 0);
        QCOMPARE(d.g().Answered, judged);
    }

    void otherLevelsKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a letter") << int('q') << false;
        QTest::newRow("a capital") << int('Q') << false;
        QTest::newRow("a digit") << int('3') << true;
        QTest::newRow("a blank") << int(' ') << true;
        QTest::newRow("an apostrophe") << int('\'') << true;
        QTest::newRow("backspace") << 8 << false;
    }
    void otherLevelsKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, refused);
        Cycle d(4, 1);
        d.play();
        d.type(QStringLiteral("ab"));
        d.p().txtEnter->typeKey(key);
        QCOMPARE(d.t.beeper->count, refused ? 300 : 0);
        // Starting from "ab", a refused key leaves 2 letters, backspace leaves 1 and an accepted
        // letter makes 3.
        QCOMPARE(d.p().txtEnter->Text().size(), refused ? 2 : (key == 8 ? 1 : 3));
    }

    // Enter in an empty box at level 4 judges an empty answer.
    void enterInAnEmptyBoxAtTheAdvancedLevel()
    {
        Cycle d(4, 2, 5);
        d.play();
        d.p().txtEnter->typeKey(13);
        QVERIFY(d.g().Answered);
        QCOMPARE(d.g().NumIncorrect, 1);
        QCOMPARE(d.g().MissedWords[1], d.bare());
        QCOMPARE(d.g().MissedAnswers[1], QString());
        QCOMPARE(d.g().NumQuestionsAnswered, 1);
        // Unlike at level 1, where enter in an empty box is refused with beeps, here it is taken
        // as an answer.
        QCOMPARE(d.t.beeper->count, 0);
    }

    // Typed answers are judged in lower case; a list word with a capital is
    // right only when chosen among the options.
    void letterCase_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("typed capitals") << 4 << "horse" << "HoRSE" << true;
        // The typed text becomes "paris" and is compared with the list word as it stands, "Paris",
        // so even a faithful copy is wrong. A chosen option is not put in lower case.
        QTest::newRow("a capital typed") << 4 << "Paris" << "Paris" << false;
        QTest::newRow("a capital chosen") << 3 << "Paris" << "" << true;
    }
    void letterCase()
    {
        QFETCH(int, level);
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Drill d;
        // A list of one word fixes what is played, so the typed text of the row can be matched to
        // it.
        d.setCategory({word});
        d.open(level, 1);
        d.play();
        QCOMPARE(d.bare(), word);
        if (level == 3)
            d.choose(d.optionOf(word));
        else
            d.answerTyped(typed);
        QCOMPARE(d.g().NumCorrect, right ? 1 : 0);
        QCOMPARE(d.p().lblFeedback->Caption(),
                 right ? QStringLiteral("Correct   :-)") : QStringLiteral("Sorry -- it's ") + word);
        if (!right)
            QCOMPARE(d.g().MissedAnswers[1], typed.toLower());
    }

    // From the first right answer on, every feedback stands right-aligned.
    void feedbackAlignment()
    {
        Cycle d(2, 1);
        Label* feedback = d.p().lblFeedback;
        d.askAndAnswer(false);
        QVERIFY(feedback->alignment() & Qt::AlignLeft);
        d.askAndAnswer(true);
        QVERIFY(feedback->alignment() & Qt::AlignRight);
        d.askAndAnswer(false);
        QVERIFY(feedback->Caption().startsWith(QStringLiteral("Sorry -- it's ")));
        QVERIFY(feedback->alignment() & Qt::AlignRight);
        d.p().cmdHome->click();
        // The alignment belongs to the label of the one drill screen, so it outlasts going home
        // and opening another level and mode.
        d.open(4, 2, 3);
        d.askAndAnswer(false);
        QVERIFY(feedback->alignment() & Qt::AlignRight);
    }

    void theDemonstrationSpellsTypedWords()
    {
        Cycle d(3, 0);
        formPractice& p = d.p();
        // Commands sent before this point, while the screen was opened, are left out of the
        // checks.
        const qsizetype mark = d.t.media->commands.size();
        p.txtEnter->typeKey(13);  // an empty box plays nothing
        QCOMPARE(d.t.media->commands.size(), mark);
        d.type(QStringLiteral("Cat"));
        QVERIFY(p.cmdLeft->isEnabled());
        QVERIFY(p.cmdRight->isEnabled());
        p.cmdLeft->click();
        // The typed word is put in lower case and set between underscores, the form in which the
        // player takes it. The box itself keeps "Cat".
        QCOMPARE(p.CurrentWord, QStringLiteral("_cat_"));
        QCOMPARE(d.t.media->commands.at(mark), QByteArray("seek animation to 1609"));
        p.cmdRight->click();
        p.txtEnter->typeKey(13);
        // Both buttons and the enter key play the word, one play each.
        QCOMPARE(d.plays(), 3);
        d.p().txtEnter->typeKey('4');
        QCOMPARE(d.t.beeper->count, 300);
        QCOMPARE(p.txtEnter->Text(), QStringLiteral("Cat"));
        // Mode 0 plays without asking, so nothing is judged or counted, however often a word is
        // played.
        QCOMPARE(d.g().NumCorrect + d.g().NumIncorrect, 0);
        QVERIFY(!d.g().Answered);
        QCOMPARE(p.cmdLeft->Caption(), QStringLiteral("Play"));
    }

    // The letter-weighted harmonic mean of the speeds the judged words were
    // last played at; a replay at a new speed counts at that speed.
    void averageSpeed()
    {
        Cycle d(2, 1);
        zelSlider* slider = d.p().sldSpeedControl;
        d.askAndAnswer(true);  // at 2 letters per second
        // 3 letters at 2 per second take 1.5 s, and 3 / 1.5 = 2.
        QCOMPARE(d.g().AverageSpeed, 2.0);
        d.play();
        slider->setValue(20);  // 9.5 letters per second
        // The word was first played at 2 letters per second, but only its last play counts, so it
        // enters the totals at 9.5.
        d.p().cmdLeft->click();  // "Repeat" at the new speed
        d.choose(d.wrongOption());
        QCOMPARE(d.g().TotalLetters, 6);
        // 6 letters in 1.5 + 0.316 s give about 3.30 letters per second. A plain mean of 2 and 9.5
        // would give 5.75, so the slower word weighs more. The wrong answer counts like a right
        // one.
        QCOMPARE(d.g().AverageSpeed, 6 / (1.5 + 3 / 9.5));
        d.play();
        // The speed is fixed when the word is played, so this word still counts at 9.5 and the
        // average is 9 / 2.132, about 4.22.
        slider->setValue(0);  // after the play: does not count for this word
        d.choose(d.optionOf(d.bare()));
        QCOMPARE(d.g().AverageSpeed, 9 / (1.5 + 3 / 9.5 + 3 / 9.5));
    }

    void playingAWordSendsItsClips()
    {
        Drill d;
        d.setFirstWords({"cat"});
        d.open(2, 1);
        const qsizetype mark = d.t.media->commands.size();
        d.play();
        // First a seek to the start of the first clip, then a seek, a speed and a play for each of
        // the four clips in turn. The order within a clip matters, since the player has to stand
        // at its start before it runs.
        const QByteArrayList expected = {
            "seek animation to 1609",
            "seek animation to 1609", "set animation speed 1000", "play animation from 1609 to 1623 wait",
            "seek animation to 60",   "set animation speed 1000", "play animation from 60 to 74 wait",
            "seek animation to 571",  "set animation speed 1000", "play animation from 571 to 585 wait",
            "seek animation to 10918", "set animation speed 1000", "play animation from 10918 to 10933 wait",
        };
        QCOMPARE(d.t.media->commands.mid(mark), expected);
        // The last pause is the one before the clips, so no other pause follows within the word.
        QCOMPARE(d.t.sleeper->pauses.back(), 250);
    }

    // The player holds the screen while a word plays: a key typed meanwhile
    // waits in the queue and reaches the answer box after the play.
    void inputDuringThePlayIsHandledAfterIt()
    {
        Cycle d(1, 1);
        formPractice& p = d.p();
        bool posted = false;
        // Counts clips, not words, unlike plays() of the drill; a word may have several.
        int plays = 0;
        d.t.media->onCommand = [&](const QByteArray& c) {
            if (!c.startsWith("play animation"))
                return;
            ++plays;
            // The hook runs for every clip of the word and again for the replay, but the input
            // must be queued just once.
            if (!posted) {
                // Posted, not sent: a sent event would reach the box at once, while a posted one
                // waits until events are next processed. The queue takes over the event and
                // deletes it, so it must be made with new.
                QCoreApplication::postEvent(p.txtEnter,
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k")));
                QCoreApplication::postEvent(
                    p.cmdRight, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                                Qt::LeftButton, Qt::NoModifier));
                QCoreApplication::postEvent(
                    p.cmdRight, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                                Qt::NoButton, Qt::NoModifier));
                posted = true;
            }
        };
        d.play();
        QVERIFY(posted);
        // Nothing may have been handled yet: had the play processed events, the letter would be in
        // the box and the replay counted.
        QCOMPARE(p.txtEnter->Text(), QString());
        QCOMPARE(d.g().RepeatCount, 0);
        const int playsOfTheWord = plays;
        // Delivers the queue in the order it was filled: first the letter, then the press and
        // release that make up a click.
        QCoreApplication::processEvents();
        d.t.media->onCommand = nullptr;
        QCOMPARE(p.txtEnter->Text(), QStringLiteral("k"));
        QCOMPARE(d.g().RepeatCount, 1);  // the click on "Repeat" replayed the word
        // The replay sends the same clips again, so the total is exactly twice that of one play.
        QCOMPARE(plays, 2 * playsOfTheWord);
    }

    // An option takes a press anywhere in its rectangle, far past the end
    // of its short caption too.
    void anOptionTakesAPressAnywhereInItsRectangle()
    {
        Cycle d(2, 1);
        QVERIFY(windowReady(&d.p()));
        d.play();
        OptionButton* answer = d.p().Option1[static_cast<std::size_t>(d.optionOf(d.bare()))];
        // Two pixels in from the corner is still inside the option but well away from its caption.
        const QPoint farRight(answer->width() - 2, answer->height() - 2);
        // A condition of the test itself: with a caption that reached the corner, the click would
        // not show that the empty part takes it.
        QVERIFY(answer->fontMetrics().horizontalAdvance(answer->Caption()) < answer->width() / 2);
        clickThroughWindow(answer, farRight);
        QVERIFY(answer->Value());
        QVERIFY(d.g().Answered);
        QCOMPARE(d.g().NumCorrect, 1);
    }

    void flashNBeepSwapsTheColoursWhileItBeeps()
    {
        Cycle d(1, 1);
        TextBox* box = d.p().txtEnter;
        const QColor back = box->BackColor();
        const QColor fore = box->ForeColor();
        // With equal colours the check in the hook would hold even if nothing were swapped.
        QVERIFY(back != fore);
        int swapped = 0;
        // Adds 1 for each beep that finds the colours exchanged, so a total equal to the number of
        // beeps means that they were exchanged throughout.
        d.t.beeper->onBeep = [&] { swapped += box->BackColor() == fore && box->ForeColor() == back; };
        d.p().FlashNBeep(*box);
        QCOMPARE(d.t.beeper->count, 300);
        QCOMPARE(swapped, 300);
        // The swap has to be undone at the end, or every refused key would leave the box in the
        // wrong colours.
        QCOMPARE(box->BackColor(), back);
        QCOMPARE(box->ForeColor(), fore);
    }
};

// Supplies a main() with the application object that widgets need and runs the slots. The moc
// output is included below it because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(QuestionCycleTest)
#include "tst_questioncycle.moc"
