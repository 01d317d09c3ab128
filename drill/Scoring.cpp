/*
 * Books judged answers into the shared state: each miss with its word and answer, and the running
 * totals behind the average speed.
 */
#include "drill/Scoring.h"
#include "core/SharedState.h"

namespace qs {

void RecordMiss(SharedState& g, const QString& bareWord, const QString& givenAnswer)
{
    ++g.NumIncorrect;
    // Counted up first, so from a count of 0 the first miss takes entry 1.
    const auto entry = static_cast<std::size_t>(g.NumIncorrect);
    if (g.MissedWords.size() <= entry)
        g.MissedWords.resize(entry + 1);
    if (g.MissedAnswers.size() <= entry)
        g.MissedAnswers.resize(entry + 1);
    g.MissedWords[entry] = bareWord;
    g.MissedAnswers[entry] = givenAnswer;
}

void AddToSpeedTotals(SharedState& g, qsizetype letters)
{
    g.TotalLetters += static_cast<std::int32_t>(letters);
    g.TotalSeconds += static_cast<double>(letters) / g.PlayedSpeed;
    g.AverageSpeed = g.TotalLetters / g.TotalSeconds;
}

} // namespace qs
