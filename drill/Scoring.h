#pragma once
#include <QString>

namespace qs {

class SharedState;

// The counting of a drill's answers, on the shared scores.

// Adds a miss: NumIncorrect goes up by one and the entry of that number in
// MissedWords and MissedAnswers holds the word and the answer given. The
// tables grow as far as the misses go.
void RecordMiss(SharedState& g, const QString& bareWord, const QString& givenAnswer);

// Adds a judged word, right or wrong, to the speed totals at the speed it was
// last played at, and recomputes AverageSpeed: the letter-weighted harmonic
// mean of those speeds.
void AddToSpeedTotals(SharedState& g, qsizetype letters);

} // namespace qs
