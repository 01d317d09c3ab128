#include "core/TextFile.h"
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qs {
namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
constexpr qsizetype kPieceBytes = 64 * 1024;

// An open file descriptor, closed when it goes; -1 when none is open.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle& operator=(FileHandle&&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    int fd_;
};

// Opens the path for reading when it names a regular file. The descriptor is
// opened without waiting and looked at before anything is read, so a FIFO, a
// device or a folder put in a file's place is refused, not waited on.
// (Without waiting changes nothing for a regular file: its reads never wait.)
FileHandle OpenRegularFile(const QString& path, qint64* size = nullptr)
{
    FileHandle file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen())
        return file;
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode))
        return FileHandle(-1);
    if (size)
        *size = info.st_size;
    return file;
}

// Reads up to length bytes; the count read, 0 at the end, -1 on an error.
qint64 ReadSome(const FileHandle& file, char* into, qint64 length)
{
    for (;;) {
        const ssize_t n = ::read(file.fd(), into, static_cast<size_t>(length));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

// Counts lines over bytes handed to it piece by piece.
class LineCounter {
public:
    void add(QByteArrayView piece)
    {
        if (piece.isEmpty())
            return;
        if (seen_ < kByteOrderMark.size())
            head_.append(piece.first(std::min(piece.size(), kByteOrderMark.size() - seen_)));
        seen_ += piece.size();
        lineFeeds_ += piece.count('\n');
        last_ = piece.back();
    }
    qsizetype lines() const
    {
        // A file of a byte-order mark alone is valid UTF-8 with no text.
        if (seen_ == 0 || (seen_ == kByteOrderMark.size() && head_ == kByteOrderMark))
            return 0;
        return lineFeeds_ + (last_ != '\n' ? 1 : 0);
    }

private:
    qsizetype seen_ = 0;
    qsizetype lineFeeds_ = 0;
    char last_ = 0;
    QByteArray head_;
};

// Whether all of the bytes are UTF-8, decoded piece by piece into one small
// buffer so that no copy of the text is made. The decoder carries a sequence
// across the pieces' ends; the line feed after the last piece turns a
// sequence cut short by the end of the bytes into an error.
bool IsValidUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    QString scratch(utf8.requiredSpace(std::min(kPieceBytes, bytes.size()) + 8), Qt::Uninitialized);
    for (qsizetype at = 0; at < bytes.size(); at += kPieceBytes) {
        utf8.appendToBuffer(scratch.data(), bytes.sliced(at, std::min(kPieceBytes, bytes.size() - at)));
        if (utf8.hasError())
            return false;
    }
    utf8.appendToBuffer(scratch.data(), QByteArrayView("\n"));
    return !utf8.hasError();
}

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    qint64 size = 0;
    const FileHandle file = OpenRegularFile(path, &size);
    if (!file.isOpen())
        return std::nullopt;
    // Sized once from the file's size; a file that grows meanwhile is read on
    // to its end all the same.
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(filled + kPieceBytes);
        const qint64 n = ReadSome(file, bytes.data() + filled, bytes.size() - filled);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        filled += static_cast<qsizetype>(n);
    }
    bytes.truncate(filled);
    return bytes;
}

std::optional<qsizetype> CountFileLines(const QString& path)
{
    const FileHandle file = OpenRegularFile(path);
    if (!file.isOpen())
        return std::nullopt;
    std::array<char, kPieceBytes> piece;
    LineCounter counter;
    for (;;) {
        const qint64 n = ReadSome(file, piece.data(), kPieceBytes);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return counter.lines();
        counter.add(QByteArrayView(piece.data(), static_cast<qsizetype>(n)));
    }
}

qsizetype CountLines(QByteArrayView bytes)
{
    LineCounter counter;
    counter.add(bytes);
    return counter.lines();
}

void ForEachLine(QByteArrayView bytes, const std::function<void(QString&&)>& visit)
{
    // Each line is decoded on its own: a line feed never stands inside a
    // UTF-8 sequence, nor does Windows-1252 carry anything across bytes.
    const bool utf8 = IsValidUtf8(bytes);
    if (utf8 && bytes.startsWith(kByteOrderMark))
        bytes = bytes.sliced(kByteOrderMark.size());
    // Stateless, so that no line leans on the one before it; a byte-order
    // mark further in is a character of its line.
    QStringDecoder decoder = utf8 ? QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless
                                                                               | QStringConverter::Flag::ConvertInitialBom)
                                  : QStringDecoder("windows-1252", QStringConverter::Flag::Stateless);
    while (!bytes.isEmpty()) {
        qsizetype end = bytes.indexOf('\n');
        qsizetype next = end + 1;
        if (end < 0) {
            end = bytes.size();
            next = end;
        } else if (end > 0 && bytes[end - 1] == '\r') {
            --end;
        }
        visit(decoder(bytes.first(end)));
        bytes = bytes.sliced(next);
    }
}

} // namespace qs
