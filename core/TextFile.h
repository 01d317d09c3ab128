#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

namespace qs {

// Word lists are read from regular files only: a folder, a FIFO, a device or
// a socket counts as a file that cannot be opened, and opening one never
// waits (a FIFO with no writer would otherwise hold the caller for good).

// The whole content of a regular file, held once, or nothing when it cannot
// be opened or read through to its end. The file is closed before this returns.
std::optional<QByteArray> ReadWholeFile(const QString& path);

// The number of lines of a regular file (as CountLines counts them), read in
// pieces without holding the file, or nothing when it cannot be opened or read.
std::optional<qsizetype> CountFileLines(const QString& path);

// A line ends with a line feed, with or without a carriage return before it;
// the line end is not part of the entry. The last line needs no line end, and
// a line end at the very end makes no further entry. Empty lines are entries.
// A carriage return anywhere else stays in its entry.
qsizetype CountLines(QByteArrayView bytes);

// Hands each line of a word list's bytes to visit, in order, as text: UTF-8
// when the whole of the bytes is valid UTF-8 (a leading byte-order mark is
// dropped), otherwise Windows-1252, the code page older word lists were
// written in. Only the line being handed over is decoded at a time.
void ForEachLine(QByteArrayView bytes, const std::function<void(QString&&)>& visit);

} // namespace qs
