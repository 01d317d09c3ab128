#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace qs {

// A CUPS queue as its server reports it before a job.
struct CupsQueueState {
    bool acceptingJobs = true;  // false: the server refuses every new job
    bool stopped = false;       // jobs are taken but wait, unprinted, until the queue starts again
    QString message;            // the reason an administrator or the printer gave; may be empty
};

// Asks the CUPS server for the queue's state; nothing when the server does
// not answer or knows no such queue. The queue is named without an instance.
std::optional<CupsQueueState> QueryCupsQueue(const QString& queue);

// What the server answered to a job handed to it: accepted, or the server's
// words for why not (never empty then).
struct CupsSubmission {
    bool accepted = false;
    QString reason;
};

// Hands the file to the queue as one job with the options given (name, value).
CupsSubmission SubmitCupsJob(const QString& queue, const QString& file, const QString& title,
                             const QList<QPair<QByteArray, QByteArray>>& options);

} // namespace qs
