#pragma once
#include "platform/help/ChmArchive.h"
#include "platform/help/HelpReader.h"
#include <QTextBrowser>
#include <memory>

namespace qs {

// Shows the pages of one compiled help file, read through the help reader.
// Pages, style sheets and pictures come from inside the file only: any other
// address, on the disk or elsewhere, gives an empty resource, and a link that
// leaves the file is not followed. A page the file lacks, or a file that
// cannot be read, shows a plain page that says so.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpBrowser(HelpReader reader, QWidget* parent = nullptr);
    ~HelpBrowser() override;

    // Reads pages from this file from now on. The same path keeps the open
    // file; a file that could not be opened before is tried again.
    void useFile(const QString& path);
    // Shows a topic of the file ("overview.htm", "/sub/page.htm#part"); an
    // empty topic shows the file's default topic.
    void showTopic(const QString& topic);
    // The file's default topic, its contents page.
    void showContents();
    bool hasContents() const;

    // The open file, or null before the first useFile.
    const ChmArchive* archive() const { return archive_.get(); }

    // The title of the pages that say a file or topic is missing.
    static QString notFoundTitle();
    // The address of a topic inside the file.
    static QUrl topicUrl(const QString& topic);
    // True for an address inside the help file (a page, picture or anchor).
    static bool isInsideFile(const QUrl& url);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void followLink(const QUrl& link);
    QString notFoundPage(const QString& topic) const;

    HelpReader reader_;
    std::unique_ptr<ChmArchive> archive_;
    bool freshFile_ = false;  // useFile opened a file that showTopic has not shown yet
};

} // namespace qs
