// Word choice and distractors, without a screen: the random whole numbers,
// the drawing of a word and the four options of a multiple-choice question.
#include "drill/WordChoice.h"
#include <QtTest>
#include <random>

using namespace qs;

namespace {

// Draw k (counted from 1) picks entry (k - 1) mod n of an n-entry range, so a
// test knows which word every draw gives. Counts its draws.
struct CyclingDraw {
    int n;
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    double operator()() const { return (((*calls)++ % n) + 0.5) / n; }
};

UniformDraw seeded(std::uint32_t seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

} // namespace

class WordChoiceTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomizeCoversItsRange_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero gives low") << 0 << 3 << 0.0 << 0;
        QTest::newRow("a half of four places") << 0 << 3 << 0.5 << 2;
        QTest::newRow("just below one gives high") << 0 << 3 << 0.99999 << 3;
        // Rounds to 1 in single precision; must still stay within the range.
        QTest::newRow("nearest to one gives high") << 0 << 3 << 0.99999999 << 3;
        QTest::newRow("an empty range gives low") << 5 << 4 << 0.7 << 5;
        QTest::newRow("beyond 16 bits") << 0 << 99999 << 0.5 << 50000;
        QTest::newRow("offset range") << 10 << 12 << 0.4 << 11;
    }
    void randomizeCoversItsRange()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(double, r);
        QFETCH(int, expected);
        QCOMPARE(Randomize([r] { return r; }, low, high), expected);
    }

    void randomizeIsUniform()
    {
        const UniformDraw next = seeded(7);
        std::array<int, 4> seen{};
        for (int i = 0; i < 40000; ++i)
            ++seen[static_cast<std::size_t>(Randomize(next, 0, 3))];
        for (int count : seen)
            QVERIFY2(count > 9500 && count < 10500, qPrintable(QString::number(count)));
    }

    void blankEntriesAreNeverDrawn()
    {
        const std::vector<QString> table = {QString(), QStringLiteral("cat"), QString(), QString()};
        const WordSource source(table, 4);
        const UniformDraw next = seeded(1);
        for (int i = 0; i < 200; ++i)
            QCOMPARE(ChooseRandomWord(source, next).value(), QStringLiteral("_cat_"));
    }

    void lettersAreSingleEntries()
    {
        const QString letters = QStringLiteral("abc");
        const WordSource source(letters);
        QCOMPARE(source.count(), 3);
        QCOMPARE(ChooseRandomWord(source, [] { return 0.5; }).value(), QStringLiteral("_b_"));
    }

    void aSourceWithoutWordsGivesNothing_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty list") << 0 << 0 << false;
        QTest::newRow("only blank lines") << 5 << 5 << true;
        QTest::newRow("counted but never stored") << 0 << 12 << false;
        QTest::newRow("blank lines and unstored entries") << 2 << 40 << true;
    }
    void aSourceWithoutWordsGivesNothing()
    {
        QFETCH(int, stored);
        QFETCH(int, count);
        const std::vector<QString> table(static_cast<std::size_t>(stored));
        const WordSource source(table, count);
        QVERIFY(!source.hasWord());
        QVERIFY(!ChooseRandomWord(source, seeded(3)).has_value());
        const Choices c = FillChoices(source, QStringLiteral("cat"), seeded(3));
        QCOMPARE(c.shown, 1);
        QCOMPARE(c.captions[0], QStringLiteral("cat"));
        QVERIFY(!WordSource().hasWord());
    }

    // A five-letter word at tolerance 1 takes four to six letters ending in
    // its last letter; the same letter in another case, another last letter
    // or a length further off is never taken while words that fit are there.
    void distractorsFitLengthAndLastLetter()
    {
        const std::vector<QString> table = {
            QStringLiteral("apple"),  QStringLiteral("axle"),  QStringLiteral("bridge"), QStringLiteral("horse"),
            QStringLiteral("stone"),  QStringLiteral("ample"), QStringLiteral("at"),     QStringLiteral("knowledge"),
            QStringLiteral("apply"),  QStringLiteral("GRAPE"), QStringLiteral("hopes"),  QString(),
        };
        const WordSource source(table, static_cast<std::int32_t>(table.size()));
        const QStringList fitting = {QStringLiteral("axle"), QStringLiteral("bridge"), QStringLiteral("horse"),
                                     QStringLiteral("stone"), QStringLiteral("ample")};
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            const Choices c = FillChoices(source, QStringLiteral("apple"), seeded(seed));
            QCOMPARE(c.shown, 4);
            QCOMPARE(c.captions[static_cast<std::size_t>(c.answerIndex)], QStringLiteral("apple"));
            QStringList others;
            for (std::size_t i = 0; i < 4; ++i)
                if (static_cast<int>(i) != c.answerIndex)
                    others << c.captions[i];
            QCOMPARE(others.size(), 3);
            QCOMPARE(others.removeDuplicates(), 0);
            for (const QString& o : others)
                QVERIFY2(fitting.contains(o), qPrintable(o));
        }
    }

    void theAnswerStandsOnceInEveryPlace()
    {
        const std::vector<QString> table = {QStringLiteral("cat"), QStringLiteral("bat"), QStringLiteral("hat"),
                                            QStringLiteral("rat"), QStringLiteral("mat"), QStringLiteral("dog")};
        const WordSource source(table, 6);
        std::array<int, 4> places{};
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            const Choices c = FillChoices(source, QStringLiteral("cat"), seeded(seed));
            QCOMPARE(int(std::count(c.captions.begin(), c.captions.end(), QStringLiteral("cat"))), 1);
            QVERIFY(!std::count(c.captions.begin(), c.captions.end(), QStringLiteral("dog")));
            ++places[static_cast<std::size_t>(c.answerIndex)];
        }
        for (int n : places)
            QVERIFY(n > 60);
    }

    // The drawn words are known draw by draw here, so the draw on which each
    // option is taken shows: widenings come after every 501 failing draws,
    // forced options with the sixth widening (draw 3006) and each later one.
    void theDrawCountDecides_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("draws");
        // Draws 3006, 3507, 4008 and 4509 pick entries 1, 2, 3, 0; draw 4510
        // puts the answer in place 1.
        QTest::newRow("all forced") << QStringList{"dog", "pig", "hen", "cow"} << "cat"
                                    << QStringList{"pig", "cat", "cow", "dog"} << 4510;
        // With fewer than four other words, a forced word that already
        // stands is passed over and counts towards the stop: each stands
        // once and the options left over stay empty. Here draws 3006 and
        // 3507 force entries 1 and 0; draw 3508 puts the answer in place 2.
        QTest::newRow("two failing words") << QStringList{"dog", "pig"} << "cat"
                                           << QStringList{"pig", "dog", "cat", ""} << 3508;
        // Every other draw is the answer, which is skipped, so a failing draw
        // widens only after 502: dog is forced with draw 3012.
        QTest::newRow("a two-word list failing the letter test") << QStringList{"cat", "dog"} << "cat"
                                                                 << QStringList{"cat", "dog", "", ""} << 3013;
        // bat fits with draw 2, dog is forced with draw 3006.
        QTest::newRow("a mixed three-word list") << QStringList{"cat", "bat", "dog"} << "cat"
                                                 << QStringList{"cat", "dog", "bat", ""} << 3007;
        // Neither cat nor bat ends in g: both forced, with draws 3007 and 3509.
        QTest::newRow("a mixed three-word list, asking the misfit") << QStringList{"cat", "bat", "dog"} << "dog"
                                                                    << QStringList{"cat", "bat", "dog", ""} << 3510;
        // Eight letters against three fit at tolerance 5, after the fourth
        // widening (draw 2004); then every other word is taken and the
        // answer joins in one of two places (draw 2006).
        QTest::newRow("four widenings") << QStringList{"elephant"} << "cat" << QStringList{"elephant", "cat", "", ""}
                                        << 2006;
    }
    void theDrawCountDecides()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, answer);
        QFETCH(QStringList, expected);
        QFETCH(int, draws);
        const std::vector<QString> table(words.begin(), words.end());
        const WordSource source(table, static_cast<std::int32_t>(table.size()));
        const CyclingDraw next{static_cast<int>(table.size())};
        const Choices c = FillChoices(source, answer, next);
        QCOMPARE(QStringList(c.captions.begin(), c.captions.end()), expected);
        QCOMPARE(*next.calls, draws);
    }

    // Fewer than four other words: the drawing stops once each stands in an
    // option, the rest of the options stay empty, no word stands twice and
    // the answer is there once.
    void aSmallSourceEnds_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("shown");
        QTest::newRow("the answer alone") << QStringList{"cat"} << 1;
        QTest::newRow("the answer twice") << QStringList{"cat", "cat", ""} << 1;
        QTest::newRow("one other word") << QStringList{"cat", "bat", "bat", ""} << 2;
        QTest::newRow("three other words") << QStringList{"cat", "bat", "hat", "rat"} << 4;
        QTest::newRow("another case is another word") << QStringList{"cat", "Cat"} << 2;
        // Words that fail the letter test stand only as forced options, once each.
        QTest::newRow("one other word, another last letter") << QStringList{"cat", "dog"} << 2;
        QTest::newRow("one word that fits, one that does not") << QStringList{"cat", "bat", "dog"} << 3;
        QTest::newRow("three words, none fitting") << QStringList{"cat", "dog", "pig", "hen"} << 4;
    }
    void aSmallSourceEnds()
    {
        QFETCH(QStringList, words);
        QFETCH(int, shown);
        const std::vector<QString> table(words.begin(), words.end());
        const WordSource source(table, static_cast<std::int32_t>(table.size()));
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            const Choices c = FillChoices(source, QStringLiteral("cat"), seeded(seed));
            QCOMPARE(c.shown, shown);
            QStringList visible(c.captions.begin(), c.captions.begin() + shown);
            QCOMPARE(int(visible.count(QStringLiteral("cat"))), 1);
            QCOMPARE(visible.removeDuplicates(), 0);
            for (int i = shown; i < 4; ++i)
                QVERIFY(c.captions[static_cast<std::size_t>(i)].isEmpty());
        }
    }

    // Four or more other words: forced options are taken as drawn, so the
    // same word may stand in two of them.
    void forcedOptionsMayRepeatAmongFourOrMore()
    {
        const std::vector<QString> table = {QStringLiteral("cat"), QStringLiteral("bat"), QStringLiteral("dog"),
                                            QStringLiteral("pig"), QStringLiteral("hen"), QStringLiteral("cow")};
        const WordSource source(table, 6);
        int repeats = 0;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const Choices c = FillChoices(source, QStringLiteral("cat"), seeded(seed));
            QCOMPARE(c.shown, 4);
            QStringList captions(c.captions.begin(), c.captions.end());
            repeats += captions.removeDuplicates() > 0;
        }
        QVERIFY(repeats > 0);
    }

    void lengthTolerance_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("candidate");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<bool>("close");
        QTest::newRow("one shorter") << 5 << 4 << 1 << true;
        QTest::newRow("one longer") << 5 << 6 << 1 << true;
        QTest::newRow("two shorter") << 5 << 3 << 1 << false;
        QTest::newRow("two longer, widened") << 5 << 7 << 2 << true;
    }
    void lengthTolerance()
    {
        QFETCH(int, answer);
        QFETCH(int, candidate);
        QFETCH(int, tolerance);
        QFETCH(bool, close);
        QCOMPARE(IsLengthClose(answer, candidate, tolerance), close);
    }
};

QTEST_APPLESS_MAIN(WordChoiceTest)
#include "tst_wordchoice.moc"
