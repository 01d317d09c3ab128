#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace qs {

// The whole content of a file, or nothing when it cannot be opened or read
// through to its end. The file is closed again before this returns.
std::optional<QByteArray> ReadWholeFile(const QString& path);

// A word list's bytes as text: UTF-8 when the whole file is valid UTF-8 (a
// leading byte-order mark is dropped), otherwise Windows-1252, the code page
// older word lists were written in.
QString DecodeText(const QByteArray& bytes);

// A line ends with a line feed, with or without a carriage return before it;
// the line end is not part of the entry. The last line needs no line end, and
// a line end at the very end makes no further entry. Empty lines are entries.
// A carriage return anywhere else stays in its entry.
qsizetype CountLines(const QString& text);
std::vector<QString> SplitLines(const QString& text);

} // namespace qs
