#pragma once
#include "core/Global.h"
#include <QList>
#include <QPair>
#include <QString>

namespace qs::test {

using Misses = QList<QPair<QString, QString>>;  // missed word, answer given

// Puts the scores of a quiz into the shared state as the drill leaves them
// for the results page: the miss tables start at entry 1.
inline void setQuizScores(Global& g, int attempted, int correct, const Misses& misses, double speed)
{
    g.NumWordsAttempted = attempted;
    g.NumCorrect = correct;
    g.NumIncorrect = int(misses.size());
    g.MissedWords.assign(misses.size() + 1, QString());
    g.MissedAnswers.assign(misses.size() + 1, QString());
    for (int k = 1; k <= misses.size(); ++k) {
        g.MissedWords[k] = misses[k - 1].first;
        g.MissedAnswers[k] = misses[k - 1].second;
    }
    g.AverageSpeed = speed;
}

} // namespace qs::test
