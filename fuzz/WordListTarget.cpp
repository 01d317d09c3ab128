// Bytes as a word list: cut into lines and decoded one line at a time. The
// counting pass agrees with the lines handed over; no line holds a line
// feed; and the lines put back together with line feeds are the bytes again
// (as UTF-8 without a leading byte-order mark, or one character for each
// byte in Windows-1252), but for the carriage returns that ended lines and a
// line end at the very end.
#include "core/TextFile.h"
#include "fuzz/Check.h"
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>

using namespace qs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    qsizetype count = 0;
    QString joined;
    ForEachLine(bytes, [&](QString&& line) {
        FUZZ_CHECK(!line.contains(QLatin1Char('\n')));
        if (count > 0)
            joined += QLatin1Char('\n');
        joined += line;
        ++count;
    });
    FUZZ_CHECK(CountLines(bytes) == count);

    // What the lines should add up to: the bytes with every line end that
    // ended a line made a plain line feed, and no line end at the very end.
    QByteArray expected = bytes;
    expected.replace("\r\n", "\n");
    if (expected.endsWith('\n'))
        expected.chop(1);
    // Valid UTF-8 through to the end: a sequence the end cuts short is not.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    const QString end = utf8.decode(QByteArrayView("\n"));
    if (!utf8.hasError()) {
        const QByteArray plain = expected.startsWith("\xEF\xBB\xBF") ? expected.mid(3) : expected;
        FUZZ_CHECK(joined.toUtf8() == plain);
    } else {
        FUZZ_CHECK(joined.size() == expected.size());
    }
    return 0;
}
