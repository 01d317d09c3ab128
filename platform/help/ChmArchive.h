#pragma once
#include "platform/help/HelpReader.h"
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace qs {

// A compiled help file (.chm), read whole by the help reader in a process of
// its own and held here. A file the reader could not go through cleanly (a
// missing, damaged or unreasonable file) is not open and holds nothing.
// Names inside the file are matched without regard to letter case, as chmlib
// matches them; a name may be given with or without its leading "/".
class ChmArchive {
public:
    // Reads the file; isOpen() tells whether that worked.
    ChmArchive(const QString& path, const HelpReader& reader);

    bool isOpen() const { return open_; }
    const QString& path() const { return path_; }

    bool contains(const QString& name) const;
    // The whole object, or nothing when the file holds no such name.
    std::optional<QByteArray> read(const QString& name) const;

    // The names of the topics and files stored in it ("/overview.htm"),
    // without the compiler's own bookkeeping objects.
    QStringList names() const;

    // From the file's system header; empty when the file names none.
    const QString& defaultTopic() const { return defaultTopic_; }
    const QString& title() const { return title_; }

private:
    struct Object {
        QString name;
        QByteArray bytes;
    };

    bool takeDump(const QByteArray& dump, qint64 fileBytes);
    void readSystemHeader();
    const Object* find(const QString& name) const;

    QString path_;
    bool open_ = false;
    QList<Object> objects_;
    QHash<QString, qsizetype> index_;  // lower-case name -> its object
    QString defaultTopic_;
    QString title_;
};

// Opens the help file, lists it and reads every topic and file in it: all the
// help viewer asks of a file, for tools that try many files in a row.
// Returns how many it read.
int readEveryTopic(const QString& path, const HelpReader& reader);

} // namespace qs
