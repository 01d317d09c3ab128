#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace qs {

// Runs a helper program with these arguments, its input empty, its errors on
// the program's own, and its standard output collected. Returns that output
// when the helper ended with exit code 0 within timeLimit, having written at
// most maxOutputBytes. Returns nothing when it could not start, crashed or
// failed; a helper that goes past either limit is killed, with every process
// it started, and gives nothing.
std::optional<QByteArray> runHelper(const QString& program, const QStringList& arguments,
                                    std::chrono::milliseconds timeLimit, qint64 maxOutputBytes);

} // namespace qs
