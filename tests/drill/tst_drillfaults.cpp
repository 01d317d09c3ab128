// Faults the drill screen must not have: a word source with nothing to ask,
// too few words for four options, an answer judged twice, and limits on the
// size of word lists and of the missed-word tables.
#include "DrillFixture.h"

using namespace qs;
using namespace qs::test;

class DrillFaultsTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The learner is told, and the drill stays ready to play.
    void aSourceWithNothingToAsk_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("source");
        QTest::newRow("Sprigling, list never loaded") << 2 << "unloaded";
        QTest::newRow("Sprigling, blank lines") << 2 << "blank";
        QTest::newRow("Intermediate, empty category") << 3 << "empty";
        QTest::newRow("Advanced, blank category") << 4 << "blank";
        QTest::newRow("Intermediate, counted but not stored") << 3 << "unstored";
        QTest::newRow("Advanced, empty mega list") << 4 << "mega";
    }
    void aSourceWithNothingToAsk()
    {
        QFETCH(int, level);
        QFETCH(QString, source);
        Drill d;
        Global& g = d.g();
        if (source == QStringLiteral("blank")) {
            d.setFirstWords({"", "", ""});
            d.setCategory({"", ""});
        } else if (source == QStringLiteral("empty")) {
            d.setCategory({});
        } else if (source == QStringLiteral("unstored")) {
            // The loading stopped after counting the category's lines.
            g.CategoryCount = 2;
            g.CategoryNames = {QStringLiteral("animals"), QStringLiteral("mega list"), QString()};
            g.CategoryWordCounts = {5, 0, 0};
            g.CategoryWords.clear();
            g.CurrentCategory = 0;
        } else if (source == QStringLiteral("mega")) {
            d.setCategory({});
            g.CurrentCategory = 1;
        }
        d.open(level, 2, 10);
        formPractice& p = d.p();
        const qsizetype sent = d.t.media->commands.size();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            d.play();
            QCOMPARE(d.t.messages->shown.size(), std::size_t(attempt));
            const auto& box = d.t.messages->shown.back();
            QCOMPARE(box.title, QStringLiteral("Quellspan"));
            QCOMPARE(box.text, QStringLiteral("This word list has no words to practise."));
            QVERIFY(!box.yesNo);
            QCOMPARE(d.t.media->commands.size(), sent);
            QCOMPARE(p.cmdLeft->Caption(), QStringLiteral("Play"));
            QVERIFY(p.cmdLeft->isEnabled());
            QVERIFY(p.CurrentWord.isEmpty());
            QVERIFY(!d.g().Answered);
            for (OptionButton* o : p.Option1)
                QVERIFY(!o->Visible());
        }
        QCOMPARE(d.g().NumQuestionsAnswered, 0);
        // Navigation still works.
        p.cmdHome->click();
        QVERIFY(d.t.screens().existing(ScreenId::Home)->isShownScreen());
    }

    // Fewer than four words besides the answer: the options that cannot be
    // filled stay hidden, the answer stands once, and the question goes on.
    void tooFewWordsForFourOptions_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("shown");
        QTest::newRow("Sprigling, two words") << 2 << QStringList{"cat", "bat"} << 2;
        QTest::newRow("Sprigling, one word") << 2 << QStringList{"cat", "", "cat"} << 1;
        QTest::newRow("Intermediate, three words") << 3 << QStringList{"horse", "house", "mouse"} << 3;
    }
    void tooFewWordsForFourOptions()
    {
        QFETCH(int, level);
        QFETCH(QStringList, words);
        QFETCH(int, shown);
        Drill d;
        d.setFirstWords(words);
        d.setCategory(words);
        d.open(level, 1);
        formPractice& p = d.p();
        for (int question = 0; question < 5; ++question) {
            d.play();
            int visible = 0;
            int answers = 0;
            for (OptionButton* o : p.Option1) {
                visible += o->Visible();
                answers += o->Visible() && o->Caption() == d.bare();
                if (!o->Visible())
                    QVERIFY(o->Caption().isEmpty());
            }
            QCOMPARE(visible, shown);
            QCOMPARE(answers, 1);
            d.choose(d.optionOf(d.bare()));
            QCOMPARE(d.g().NumCorrect, question + 1);
        }
    }

    // An option clicked when no choice is awaited neither judges nor counts
    // nor moves the selection.
    void anAnswerIsJudgedOnce_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::newRow("Sprigling Practice") << 2 << 1;
        QTest::newRow("Intermediate Quiz") << 3 << 2;
    }
    void anAnswerIsJudgedOnce()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        Drill d;
        d.setFirstWords({"cat", "bat", "hat", "rat", "mat"});
        d.setCategory({"apple", "grape", "horse", "stone", "table"});
        d.open(level, mode, 3);
        formPractice& p = d.p();
        d.play();
        const int right = d.optionOf(d.bare());
        d.choose(right);
        const QString feedback = p.lblFeedback->Caption();
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 4; ++i)
                if (i != right)
                    d.choose(i);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(p.Option1[static_cast<std::size_t>(i)]->Value(), i == right);
        // Selected from code, an option is not judged either.
        for (int i = 0; i < 4; ++i)
            if (i != right)
                p.Option1[static_cast<std::size_t>(i)]->click();
        QCOMPARE(d.g().NumCorrect, 1);
        QCOMPARE(d.g().NumIncorrect, 0);
        QCOMPARE(d.g().NumQuestionsAnswered, mode == 2 ? 1 : 0);
        QCOMPARE(d.g().NumWordsAttempted, mode == 2 ? 3 : 4);  // practice counts on from 3
        QCOMPARE(p.lblFeedback->Caption(), feedback);
        QVERIFY(d.t.messages->shown.empty());
    }

    // After "No" at the end of a quiz, the options of its last question are
    // still on the screen; clicking them starts nothing.
    void oldOptionsAfterANewQuizCountNothing()
    {
        Drill d;
        d.setFirstWords({"cat", "bat", "hat", "rat", "mat"});
        d.open(2, 2, 1);
        d.t.messages->answers = {false};
        d.askAndAnswer(true);
        QCOMPARE(d.t.messages->shown.size(), std::size_t(1));
        for (int i = 0; i < 4; ++i)
            d.choose(i);
        QCOMPARE(d.g().NumCorrect, 0);
        QCOMPARE(d.g().NumIncorrect, 0);
        QCOMPARE(d.g().NumQuestionsAnswered, 0);
        QCOMPARE(d.t.messages->shown.size(), std::size_t(1));
        QVERIFY(!d.g().Answered);
        QCOMPARE(d.p().lblFeedback->Caption(), QString());
        // The new quiz starts with the next word.
        d.askAndAnswer(false);
        QCOMPARE(d.t.messages->shown.size(), std::size_t(2));
        QCOMPARE(d.g().NumIncorrect, 1);
    }

    // More than 10000 misses in one drill are all kept.
    void missesBeyondTenThousand()
    {
        Drill d;
        d.setFirstWords({"cat", "bat", "hat", "rat", "mat"});
        d.open(2, 1);
        constexpr int misses = 10003;
        QString missed10001;
        for (int i = 1; i <= misses; ++i) {
            d.askAndAnswer(false);
            if (i == 10001)
                missed10001 = d.bare();
        }
        QCOMPARE(d.g().NumIncorrect, misses);
        QCOMPARE(d.g().MissedWords[misses], d.bare());
        QCOMPARE(d.g().MissedAnswers[misses], d.p().GivenAnswer);
        QCOMPARE(d.g().MissedWords[10001], missed10001);
        QCOMPARE(d.p().lblNumIncorrect->Caption(), QString::number(misses));
    }

    // A list longer than 32768 words is drawn from end to end.
    void aListBeyondSixteenBits()
    {
        Drill d;
        // Word i spells i in base 26 with the letters a to z.
        QStringList words;
        for (int i = 0; i < 70000; ++i) {
            QString w;
            for (int n = i, k = 0; k < 4; ++k, n /= 26)
                w.prepend(QChar(u'a' + n % 26));
            words << w;
        }
        d.setCategory(words);
        d.open(4, 1);
        int highest = 0;
        for (int i = 0; i < 30; ++i) {
            d.play();
            QVERIFY(words.contains(d.bare()));
            highest = std::max(highest, int(words.indexOf(d.bare())));
            d.answerTyped(d.bare());
        }
        QVERIFY(highest >= 32768);
        QCOMPARE(d.g().NumCorrect, 30);
    }
};

QTEST_MAIN(DrillFaultsTest)
#include "tst_drillfaults.moc"
