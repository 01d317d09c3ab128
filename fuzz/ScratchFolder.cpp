/*
 * Gives fuzz targets real files on disk in a temporary folder, checking each step so that a disk
 * failure is not mistaken for a result of the reader under test.
 */
#include "fuzz/ScratchFolder.h"
#include "fuzz/Check.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qs::fuzz {

ScratchFolder::ScratchFolder()
{
    FUZZ_CHECK(folder_.isValid());
}

QString ScratchFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = folder_.filePath(relative);
    FUZZ_CHECK(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    return path;
}

void ScratchFolder::clear() const
{
    QDir folder(folder_.path());
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A link to a folder is removed as a link, so nothing outside the scratch folder is
        // emptied.
        if (entry.isDir() && !entry.isSymLink())
            FUZZ_CHECK(QDir(entry.filePath()).removeRecursively());
        else
            FUZZ_CHECK(folder.remove(entry.fileName()));
    }
}

} // namespace qs::fuzz
