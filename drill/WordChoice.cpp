#include "drill/WordChoice.h"
#include "core/SharedState.h"
#include <QSet>
#include <cmath>

namespace qs {

WordSource WordSource::ofLevel(const SharedState& g)
{
    switch (g.CurrentLevel) {
    case AlphabetLevel:
        return WordSource(g.AlphabetLetters);
    case SpriglingLevel:
        return WordSource(g.FirstWords, g.FirstWordCount);
    case IntermediateLevel:
    case AdvancedLevel: {
        const std::int32_t c = g.CurrentCategory;
        if (c < 0 || c >= static_cast<std::int32_t>(g.CategoryWordCounts.size()))
            return {};
        const std::int32_t count = g.CategoryWordCounts[static_cast<std::size_t>(c)];
        if (c == g.CategoryCount - 1)
            return WordSource(g.MegaListWords, count);
        if (c >= static_cast<std::int32_t>(g.CategoryWords.size()))
            return {};
        return WordSource(g.CategoryWords[static_cast<std::size_t>(c)], count);
    }
    default:
        return {};
    }
}

WordSource::WordSource(const std::vector<QString>& table, std::int32_t count)
    : table_(&table), count_(std::max<std::int32_t>(count, 0))
{
    hasWord_ = findWord();
}

WordSource::WordSource(const QString& letters)
    : letters_(&letters), count_(static_cast<std::int32_t>(letters.size()))
{
    hasWord_ = findWord();
}

QString WordSource::entry(std::int32_t n) const
{
    if (n < 0 || n >= count_)
        return {};
    if (letters_)
        return QString(letters_->at(n));
    if (table_ && n < static_cast<std::int64_t>(table_->size()))
        return (*table_)[static_cast<std::size_t>(n)];
    return {};
}

bool WordSource::findWord() const
{
    std::int64_t stored = count_;
    if (table_)
        stored = std::min<std::int64_t>(stored, static_cast<std::int64_t>(table_->size()));
    for (std::int32_t n = 0; n < stored; ++n)
        if (!entry(n).isEmpty())
            return true;
    return false;
}

std::int32_t Randomize(const UniformDraw& next, std::int32_t low, std::int32_t high)
{
    // The draw is taken in single precision, as the generator's contract
    // has it; a double just below 1 would round up to 1 there, and 1 would
    // give high + 1, so it is held below 1.
    float r = static_cast<float>(next());
    if (!(r < 1.0f))
        r = std::nextafter(1.0f, 0.0f);
    if (r < 0.0f)
        r = 0.0f;
    const std::int64_t span = std::int64_t{high} - low + 1;
    return static_cast<std::int32_t>(std::floor(double{r} * static_cast<double>(span)) + low);
}

std::optional<QString> ChooseRandomWord(const WordSource& source, const UniformDraw& next)
{
    if (!source.hasWord())
        return std::nullopt;
    for (;;) {
        const QString w = source.entry(Randomize(next, 0, source.count() - 1));
        if (!w.isEmpty())
            return QLatin1Char('_') + w + QLatin1Char('_');
    }
}

bool IsLengthClose(qsizetype answerLength, qsizetype candidateLength, int tolerance)
{
    return std::abs(answerLength - candidateLength) <= tolerance;
}

bool IsSameLetter(char16_t a, char16_t b)
{
    return a == b;
}

namespace {

char16_t lastCode(const QString& word)
{
    return word.isEmpty() ? char16_t{0} : word.back().unicode();
}

// How many distinct non-empty entries besides the answer the source holds,
// counted up to the limit.
int distinctOthers(const WordSource& source, const QString& answer, int limit)
{
    QSet<QString> seen;
    for (std::int32_t n = 0; n < source.count() && seen.size() < limit; ++n) {
        QString w = source.entry(n);
        if (!w.isEmpty() && w != answer)
            seen.insert(std::move(w));
    }
    return static_cast<int>(seen.size());
}

} // namespace

Choices FillChoices(const WordSource& source, const QString& answer, const UniformDraw& next)
{
    Choices c;
    const char16_t answerLast = lastCode(answer);
    const int others = distinctOthers(source, answer, 4);

    // With fewer than four other words, each of them can have an option of
    // its own and none is offered twice: a forced word is then passed over
    // like an accepted one, and the drawing stops once every other word
    // stands in an option. With four or more a forced word may stand twice.
    const bool fewWords = others < 4;
    int tolerance = 1;
    int draws = 0;
    int widenings = 0;
    int filled = 0;
    QSet<QString> acceptedChoices;
    QSet<QString> standing;  // every distractor placed, accepted or forced
    while (filled < 4 && !(fewWords && standing.size() >= others)) {
        ++draws;
        const QString word = ChooseRandomWord(source, next).value_or(QStringLiteral("__"));
        const QString candidate = word.mid(1, word.size() - 2);
        if (candidate == answer || acceptedChoices.contains(candidate) || (fewWords && standing.contains(candidate)))
            continue;
        if (IsLengthClose(answer.size(), candidate.size(), tolerance) &&
            IsSameLetter(lastCode(candidate), answerLast)) {
            c.captions[static_cast<std::size_t>(filled++)] = candidate;
            acceptedChoices.insert(candidate);
            standing.insert(candidate);
        } else if (draws > 500) {
            draws = 0;
            ++tolerance;
            ++widenings;
            if (widenings > 5) {
                c.captions[static_cast<std::size_t>(filled++)] = candidate;  // forced
                standing.insert(candidate);
            }
        }
    }

    if (filled == 4) {
        c.answerIndex = Randomize(next, 0, 3);
        c.shown = 4;
    } else {
        // Fewer distractors: the answer takes a random one of filled + 1
        // places and the distractor there moves to the end.
        c.answerIndex = Randomize(next, 0, filled);
        c.captions[static_cast<std::size_t>(filled)] = c.captions[static_cast<std::size_t>(c.answerIndex)];
        c.shown = filled + 1;
    }
    c.captions[static_cast<std::size_t>(c.answerIndex)] = answer;
    return c;
}

} // namespace qs
