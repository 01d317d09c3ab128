#pragma once
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qs::fuzz {

// Takes a fuzzer's input apart front to back. Past the end every number is
// 0 and every piece empty, so that any input reads as something.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool atEnd() const { return pos_ >= size_; }

    std::uint8_t byte() { return atEnd() ? 0 : data_[pos_++]; }

    template <class T>
    T number()
    {
        T value{};
        unsigned char raw[sizeof(T)] = {};
        for (unsigned char& b : raw)
            b = byte();
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }

    // The next length bytes, fewer where the input ends.
    QByteArray bytes(std::size_t length)
    {
        const std::size_t n = length < size_ - pos_ ? length : size_ - pos_;
        const QByteArray piece(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(n));
        pos_ += n;
        return piece;
    }

    QByteArray rest() { return bytes(size_ - pos_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The input cut at every separator byte: n separators give n + 1 pieces.
inline QList<QByteArray> pieces(const std::uint8_t* data, std::size_t size, char separator)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
        .split(separator);
}

} // namespace qs::fuzz
