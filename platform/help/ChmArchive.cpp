/*
 * Has the help reader program dump a compiled help file and parses that dump into objects found by
 * name. The constructor checks the file and runs the reader, takeDump fills objects_ and index_
 * together, and readSystemHeader then takes the default topic and title from one of those objects.
 * A dump that fails any test leaves the archive empty and not open.
 */
#include "platform/help/ChmArchive.h"
#include "platform/help/HelpDump.h"
#include "platform/help/HelperProcess.h"
#include <QFileInfo>

namespace qs {
namespace {

namespace hd = helpdump;

QString objectPath(const QString& name)
{
    return name.startsWith(QLatin1Char('/')) ? name : QLatin1Char('/') + name;
}

// The form of a name in index_: "Overview.htm" and "/overview.htm" both become "/overview.htm".
QString key(const QString& name)
{
    return objectPath(name).toLower();
}

// A text field of the system header: 8-bit text that ends at its first NUL.
QString headerText(const QByteArray& field)
{
    const qsizetype end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

// Reads the little-endian numbers of the dump, never past its end.
class DumpReader {
public:
    explicit DumpReader(const QByteArray& bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ == bytes_.size(); }
    std::optional<char> kind() { return has(1) ? std::optional<char>(bytes_.at(at_++)) : std::nullopt; }
    std::optional<quint64> number(int size)
    {
        if (!has(size))
            return std::nullopt;
        quint64 value = 0;
        // The last byte is the highest: bytes 34 12 (hex) give 0x12 first, then 0x1234.
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes_.at(at_ + i));
        at_ += size;
        return value;
    }
    std::optional<QByteArray> bytes(quint64 size)
    {
        if (!has(size))
            return std::nullopt;
        QByteArray taken = bytes_.mid(at_, static_cast<qsizetype>(size));
        at_ += static_cast<qsizetype>(size);
        return taken;
    }

private:
    // Compares with what is left instead of adding to at_, so a huge size cannot overflow. A
    // passed test also makes the casts to qsizetype in bytes() fit.
    bool has(quint64 size) const { return size <= static_cast<quint64>(bytes_.size() - at_); }

    // Only a reference: the dump must outlive its reader.
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

} // namespace

ChmArchive::ChmArchive(const QString& path, const HelpReader& reader) : path_(path)
{
    const QFileInfo file(path);
    // A missing file, a folder or an oversized file is turned away before a process is started for
    // it.
    if (!file.isFile() || static_cast<quint64>(file.size()) > hd::maxFileBytes)
        return;
    const auto fileBytes = static_cast<quint64>(file.size());
    const std::optional<QByteArray> dump = runHelper(reader.program, {path}, reader.timeLimit,
                                                     static_cast<qint64>(hd::dumpLimit(fileBytes)));
    // takeDump may have stored some objects before it failed, so both containers are emptied
    // together.
    if (!dump || !takeDump(*dump, static_cast<qint64>(fileBytes))) {
        objects_.clear();
        index_.clear();
        return;
    }
    open_ = true;
    readSystemHeader();
}

// Takes the dump's objects when the whole dump keeps to its form and limits.
bool ChmArchive::takeDump(const QByteArray& dump, qint64 fileBytes)
{
    const quint64 contentLimit = hd::contentLimit(static_cast<quint64>(fileBytes));
    quint64 content = 0;
    DumpReader reader(dump);
    for (;;) {
        const std::optional<char> kind = reader.kind();
        // The end record must be the dump's last byte. A dump that stops without one gives no kind
        // and is refused by the next test.
        if (kind == hd::endRecord)
            return reader.atEnd();
        if (kind != hd::objectRecord || static_cast<quint64>(objects_.size()) >= hd::maxObjects)
            return false;
        const std::optional<quint64> nameBytes = reader.number(2);
        if (!nameBytes || *nameBytes == 0 || *nameBytes > hd::maxNameBytes)
            return false;
        const std::optional<QByteArray> name = reader.bytes(*nameBytes);
        // A name that was cut short leaves length empty too, so the next test covers both.
        const std::optional<quint64> length = name ? reader.number(4) : std::nullopt;
        // content never passes contentLimit, so the subtraction cannot wrap. With a limit of 100
        // and 90 taken, a length of 11 is refused.
        if (!length || *length > contentLimit - content)
            return false;
        std::optional<QByteArray> bytes = reader.bytes(*length);
        if (!bytes)
            return false;
        // Counted before the duplicate check, so objects that are then dropped use up the limit as
        // well.
        content += *length;
        Object object{QString::fromUtf8(*name), std::move(*bytes)};
        if (!object.name.startsWith(QLatin1Char('/')))
            return false;
        // Of names that differ only in letter case, the first one counts.
        if (!index_.contains(key(object.name))) {
            // The size before the append is the new object's position, and its name is still
            // needed here, so this must come before the move.
            index_.insert(key(object.name), objects_.size());
            objects_.append(std::move(object));
        }
    }
}

// The pointer leads into objects_ and holds only while that list is unchanged.
const ChmArchive::Object* ChmArchive::find(const QString& name) const
{
    const auto at = index_.constFind(key(name));
    return at == index_.constEnd() ? nullptr : &objects_.at(*at);
}

bool ChmArchive::contains(const QString& name) const
{
    return find(name) != nullptr;
}

std::optional<QByteArray> ChmArchive::read(const QString& name) const
{
    if (const Object* object = find(name))
        return object->bytes;
    return std::nullopt;
}

QStringList ChmArchive::names() const
{
    QStringList result;
    for (const Object& object : objects_) {
        // chmlib counts "/#..." and "/$..." as special; "/_#_README_#_" is the
        // compiler's own note.
        const QString& name = object.name;
        if (!name.startsWith(QLatin1String("/#")) && !name.startsWith(QLatin1String("/$")) &&
            !name.startsWith(QLatin1String("/_#_")))
            result.append(name);
    }
    return result;
}

// The system header is a version number (4 bytes) followed by records of a
// 16-bit code, a 16-bit length and that many bytes, little-endian. Code 2
// holds the default topic, code 3 the file's title.
void ChmArchive::readSystemHeader()
{
    const std::optional<QByteArray> header = read(QStringLiteral("/#SYSTEM"));
    if (!header)
        return;
    // Without the unsigned step, bytes from 0x80 up could turn negative and spoil the numbers
    // built from them.
    const auto byteAt = [&](qsizetype i) { return static_cast<unsigned>(static_cast<unsigned char>(header->at(i))); };
    qsizetype at = 4;
    while (at + 4 <= header->size()) {
        const unsigned code = byteAt(at) | byteAt(at + 1) << 8;
        const qsizetype length = byteAt(at + 2) | byteAt(at + 3) << 8;
        at += 4;
        // A record that runs past the end stops the loop; fields taken from earlier records stay.
        if (at + length > header->size())
            break;
        const QByteArray field = header->mid(at, length);
        if (code == 2)
            defaultTopic_ = headerText(field);
        else if (code == 3)
            title_ = headerText(field);
        // A record at 4 with length 5 has its field at 8 to 12, and the next record starts at 13.
        // If a code comes twice, the later field wins.
        at += length;
    }
}

int readEveryTopic(const QString& path, const HelpReader& reader)
{
    const ChmArchive file(path, reader);
    int read = 0;
    // A file that did not open lists no names, so the result is 0.
    for (const QString& name : file.names())
        read += file.read(name) ? 1 : 0;
    return read;
}

} // namespace qs
