#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace qs::fuzz {

// A folder of this process's own, for readers that take paths. It goes when
// the process ends normally.
class ScratchFolder {
public:
    ScratchFolder();
    QString path() const { return folder_.path(); }

    // Writes the file (and the folders on its way), replacing any content;
    // returns its path.
    QString write(const QString& relative, const QByteArray& bytes) const;
    // Removes everything inside.
    void clear() const;

private:
    QTemporaryDir folder_;
};

} // namespace qs::fuzz
