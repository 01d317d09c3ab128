#pragma once
// Where the fields of a compiled help file lie, found the way the format lays
// them out, so that a test can damage one field of a real file:
//   the file header ("ITSF"): the directory's place at 0x48, section 0's at 0x58
//   the directory header ("ITSP"): chunk length at 0x10, chunk count at 0x2c;
//     its chunks follow it at 0x54
//   a listing chunk ("PMGL"): free bytes at 0x04, next chunk at 0x10, then
//     entries from 0x14: name length, name, section, offset, length, each
//     number 7 bits a byte, the high bit set on all bytes but the last
//   the LZX control data ("LZXC" at 4): version at 8, reset interval at 12,
//     window size at 16
//   the reset table: block count at 4, block length at 0x20, block offsets
//     (64 bits each) from 0x28
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtEndian>

namespace qs::test {

class ChmLayout {
public:
    // The place and width of one number of a directory entry.
    struct Number {
        qsizetype at = 0;
        int width = 0;
        quint64 value = 0;
    };
    struct Entry {
        Number section, offset, length;
    };

    explicit ChmLayout(const QByteArray& file) : file_(file)
    {
        directory = static_cast<qsizetype>(u64(0x48));
        content = static_cast<qsizetype>(u64(0x58));
        chunkLengthAt = directory + 0x10;
        const quint32 chunkLength = u32(chunkLengthAt);
        const quint32 chunks = u32(directory + 0x2c);
        for (quint32 c = 0; c < chunks; ++c) {
            const qsizetype chunk = directory + 0x54 + c * chunkLength;
            if (file_.mid(chunk, 4) != "PMGL")
                continue;
            if (firstListing < 0)
                firstListing = chunk;
            const qsizetype end = chunk + chunkLength - u32(chunk + 4);
            for (qsizetype at = chunk + 0x14; at < end;) {
                const Number nameLength = number(at);
                const QString name = QString::fromUtf8(file_.mid(at, static_cast<qsizetype>(nameLength.value)));
                at += static_cast<qsizetype>(nameLength.value);
                Entry entry;
                entry.section = number(at);
                entry.offset = number(at);
                entry.length = number(at);
                entries.insert(name, entry);
            }
        }
        controlData = file_.indexOf("LZXC") - 4;
        resetTable = content + static_cast<qsizetype>(entries.value(resetTableName()).offset.value);
    }

    static QString resetTableName()
    {
        return QStringLiteral("::DataSpace/Storage/MSCompressed/Transform/"
                              "{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable");
    }

    // Writes the largest value a number of this width holds.
    static void setLargest(QByteArray& file, const Number& number)
    {
        for (int i = 0; i < number.width; ++i)
            file[number.at + i] = static_cast<char>(i + 1 < number.width ? 0xff : 0x7f);
    }
    static void set32(QByteArray& file, qsizetype at, quint32 value)
    {
        qToLittleEndian(value, file.data() + at);
    }
    static void set64(QByteArray& file, qsizetype at, quint64 value)
    {
        qToLittleEndian(value, file.data() + at);
    }

    qsizetype directory = 0;
    qsizetype content = 0;
    qsizetype chunkLengthAt = 0;
    qsizetype firstListing = -1;
    qsizetype controlData = -1;
    qsizetype resetTable = 0;
    QHash<QString, Entry> entries;

private:
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(file_.constData() + at); }
    quint64 u64(qsizetype at) const { return qFromLittleEndian<quint64>(file_.constData() + at); }

    Number number(qsizetype& at) const
    {
        Number result{at, 0, 0};
        for (;;) {
            const auto byte = static_cast<unsigned char>(file_.at(at++));
            ++result.width;
            result.value = result.value << 7 | (byte & 0x7f);
            if (!(byte & 0x80))
                return result;
        }
    }

    const QByteArray file_;
};

} // namespace qs::test
