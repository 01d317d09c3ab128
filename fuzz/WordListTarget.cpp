// Bytes as a word list: decoded and cut into lines. The text is the bytes as
// UTF-8 (without a leading byte-order mark) or one character for each byte
// (Windows-1252); every line stands in the text where the cut put it, ended
// by a line feed (with or without a carriage return before it) or by the end
// of the text; and the counting pass agrees with the lines.
#include "core/TextFile.h"
#include "fuzz/Check.h"
#include <cstddef>
#include <cstdint>

using namespace qs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = DecodeText(bytes);
    const QByteArray withoutMark = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    FUZZ_CHECK(text.toUtf8() == withoutMark || text.size() == bytes.size());

    const std::vector<QString> lines = SplitLines(text);
    FUZZ_CHECK(CountLines(text) == static_cast<qsizetype>(lines.size()));

    qsizetype at = 0;
    for (const QString& line : lines) {
        FUZZ_CHECK(!line.contains(QLatin1Char('\n')));
        FUZZ_CHECK(QStringView(text).mid(at, line.size()) == line);
        at += line.size();
        if (at == text.size())
            break;
        if (text[at] == QLatin1Char('\r'))
            ++at;
        FUZZ_CHECK(at < text.size() && text[at] == QLatin1Char('\n'));
        ++at;
    }
    FUZZ_CHECK(at == text.size());
    return 0;
}
