#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct chmFile;

namespace qs {

// An open compiled help file (.chm), read with chmlib. Names inside the file
// are matched without regard to letter case, as chmlib matches them; a name
// may be given with or without its leading "/".
class ChmArchive {
public:
    // Opens the file; isOpen() tells whether that worked.
    explicit ChmArchive(const QString& path);
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    bool isOpen() const { return file_ != nullptr; }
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
    struct Closer {
        void operator()(chmFile* file) const;
    };

    void readSystemHeader();

    QString path_;
    std::unique_ptr<chmFile, Closer> file_;
    QString defaultTopic_;
    QString title_;
};

} // namespace qs
