#include "core/TextFile.h"
#include <QFile>
#include <QStringDecoder>

namespace qs {

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QString DecodeText(const QByteArray& bytes)
{
    // Stateless: a sequence cut short at the end of the file is an error too,
    // not a beginning kept back for more input.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252", QStringConverter::Flag::Stateless);
    return windows1252(bytes);
}

qsizetype CountLines(const QString& text)
{
    const qsizetype lineFeeds = text.count(QLatin1Char('\n'));
    const bool unterminatedLast = !text.isEmpty() && !text.endsWith(QLatin1Char('\n'));
    return lineFeeds + (unterminatedLast ? 1 : 0);
}

std::vector<QString> SplitLines(const QString& text)
{
    std::vector<QString> lines;
    lines.reserve(static_cast<std::size_t>(CountLines(text)));
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        qsizetype next = end + 1;
        if (end < 0) {
            end = text.size();
            next = end;
        } else if (end > start && text[end - 1] == QLatin1Char('\r')) {
            --end;
        }
        lines.push_back(text.mid(start, end - start));
        start = next;
    }
    return lines;
}

} // namespace qs
