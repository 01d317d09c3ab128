#include "platform/help/ChmArchive.h"
#include <QFile>
#include <chm_lib.h>
#include <limits>

namespace qs {
namespace {

QByteArray objectPath(const QString& name)
{
    QByteArray path = name.toUtf8();
    if (!path.startsWith('/'))
        path.prepend('/');
    return path;
}

// A text field of the system header: 8-bit text that ends at its first NUL.
QString headerText(const QByteArray& field)
{
    const qsizetype end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

int collectName(chmFile*, chmUnitInfo* unit, void* context)
{
    const QString name = QString::fromUtf8(unit->path);
    // chmlib counts "/#..." and "/$..." as special; "/_#_README_#_" is the
    // compiler's own note.
    if (!name.startsWith(QLatin1String("/_#_")))
        static_cast<QStringList*>(context)->append(name);
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

void ChmArchive::Closer::operator()(chmFile* file) const
{
    chm_close(file);
}

ChmArchive::ChmArchive(const QString& path)
    : path_(path), file_(chm_open(QFile::encodeName(path).constData()))
{
    if (file_)
        readSystemHeader();
}

ChmArchive::~ChmArchive() = default;

bool ChmArchive::contains(const QString& name) const
{
    if (!file_)
        return false;
    chmUnitInfo unit{};
    return chm_resolve_object(file_.get(), objectPath(name).constData(), &unit) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmArchive::read(const QString& name) const
{
    if (!file_)
        return std::nullopt;
    chmUnitInfo unit{};
    if (chm_resolve_object(file_.get(), objectPath(name).constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    if (unit.length > static_cast<LONGUINT64>(std::numeric_limits<int>::max()))
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    if (unit.length == 0)
        return bytes;
    const LONGINT64 got = chm_retrieve_object(file_.get(), &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                                              static_cast<LONGINT64>(unit.length));
    if (got != static_cast<LONGINT64>(unit.length))
        return std::nullopt;
    return bytes;
}

QStringList ChmArchive::names() const
{
    QStringList result;
    if (file_)
        chm_enumerate(file_.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collectName, &result);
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
    const auto byteAt = [&](qsizetype i) { return static_cast<unsigned>(static_cast<unsigned char>(header->at(i))); };
    qsizetype at = 4;
    while (at + 4 <= header->size()) {
        const unsigned code = byteAt(at) | byteAt(at + 1) << 8;
        const qsizetype length = byteAt(at + 2) | byteAt(at + 3) << 8;
        at += 4;
        if (at + length > header->size())
            break;
        const QByteArray field = header->mid(at, length);
        if (code == 2)
            defaultTopic_ = headerText(field);
        else if (code == 3)
            title_ = headerText(field);
        at += length;
    }
}

} // namespace qs
