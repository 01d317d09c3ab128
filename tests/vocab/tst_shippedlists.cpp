// The word lists the program ships with: they load whole, and every word can
// be typed into the answer box, which takes the letters a to z only.
#include "core/SharedState.h"
#include "core/Vocabulary.h"
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <span>

using namespace qs;

namespace {

bool typeable(const QString& word)
{
    static const QRegularExpression letters(QStringLiteral("^[a-z]+$"));
    return letters.match(word).hasMatch();
}

// The first entry of the range that breaks the rule or repeats an earlier
// one, or an empty text when there is none.
template <class Range>
QString firstBadWord(const Range& words, qsizetype length = 0)
{
    QSet<QString> seen;
    for (const QString& word : words) {
        if (!typeable(word) || (length > 0 && word.size() != length) || seen.contains(word))
            return QLatin1Char('"') + word + QLatin1Char('"');
        seen.insert(word);
    }
    return {};
}

} // namespace

class ShippedListsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadWholeWithTypeableWords()
    {
        SharedState g(QStringLiteral(QUELLSPAN_SOURCE_DIR "/data"));
        LoadVocabulary(g);

        QVERIFY2(g.CategoryCount >= 13, qPrintable(QString::number(g.CategoryCount)));
        const int n = g.CategoryCount - 1;
        QCOMPARE(g.CategoryNames[n], QStringLiteral("mega list"));
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << g.CategoryNames[i].toLower();
        QCOMPARE(firstBadWord(names), QString());
        for (int i = 0; i < n; ++i) {
            const QString& name = g.CategoryNames[i];
            QVERIFY2(g.CategoryWordCounts[i] >= 40, qPrintable(name));
            QCOMPARE(firstBadWord(std::span(g.CategoryWords[i]).first(g.CategoryWordCounts[i])), QString());
        }
        // No empty lines anywhere: the mega list holds every line of every file.
        QCOMPARE(g.CategoryWordCounts[n], g.TotalWords);

        QVERIFY2(g.FirstWordCount >= 300, qPrintable(QString::number(g.FirstWordCount)));
        QCOMPARE(firstBadWord(std::span(g.FirstWords).first(g.FirstWordCount), 3), QString());
    }

    // The build lays the same lists into the program folder.
    void programFolderHoldsTheSameLists()
    {
        SharedState shipped(QStringLiteral(QUELLSPAN_SOURCE_DIR "/data"));
        SharedState built(QStringLiteral(QUELLSPAN_PROGRAM_DIR));
        LoadVocabulary(shipped);
        LoadVocabulary(built);
        QCOMPARE(built.CategoryNames, shipped.CategoryNames);
        QCOMPARE(built.CategoryWords, shipped.CategoryWords);
        QCOMPARE(built.FirstWords, shipped.FirstWords);
    }
};

QTEST_APPLESS_MAIN(ShippedListsTest)
#include "tst_shippedlists.moc"
