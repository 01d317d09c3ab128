#include "platform/help/HelpBrowser.h"
#include <QImage>
#include <QTextDocument>
#include <utility>

namespace qs {
namespace {

const QString scheme = QStringLiteral("chm");

// The picture in these bytes; where they hold none, a picture of one clear
// pixel, which shows nothing and keeps the painter from the disk.
QImage pictureOf(const QByteArray& bytes)
{
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
}

QString withoutLeadingSlash(QString name)
{
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return name;
}

} // namespace

HelpBrowser::HelpBrowser(HelpReader reader, QWidget* parent) : QTextBrowser(parent), reader_(std::move(reader))
{
    setObjectName(QStringLiteral("helpBrowser"));
    // Every link goes through followLink, which keeps the viewer inside the file.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
}

HelpBrowser::~HelpBrowser() = default;

QString HelpBrowser::notFoundTitle()
{
    return QStringLiteral("Page not found");
}

QUrl HelpBrowser::topicUrl(const QString& topic)
{
    QString name = withoutLeadingSlash(topic);
    QString fragment;
    if (const qsizetype hash = name.indexOf(QLatin1Char('#')); hash >= 0) {
        fragment = name.mid(hash + 1);
        name.truncate(hash);
    }
    QUrl url;
    url.setScheme(scheme);
    url.setPath(QLatin1Char('/') + name);
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return url;
}

bool HelpBrowser::isInsideFile(const QUrl& url)
{
    // "other.chm::/page.htm" names a page of another help file.
    return url.scheme() == scheme && url.host().isEmpty() && !url.path().contains(QLatin1String("::"));
}

void HelpBrowser::useFile(const QString& path)
{
    if (archive_ && archive_->isOpen() && archive_->path() == path)
        return;
    archive_ = std::make_unique<ChmArchive>(path, reader_);
    freshFile_ = true;
}

void HelpBrowser::showTopic(const QString& topic)
{
    QString name = topic;
    if (withoutLeadingSlash(name).isEmpty() && archive_)
        name = archive_->defaultTopic();
    const QUrl url = topicUrl(name);
    if (std::exchange(freshFile_, false)) {
        // Nothing shown so far came from this file: a page of the same name
        // is read again, and the way back leads to no page of another file.
        if (url.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment))
            reload();
        setSource(url, QTextDocument::HtmlResource);
        clearHistory();
        return;
    }
    setSource(url, QTextDocument::HtmlResource);
}

void HelpBrowser::showContents()
{
    if (hasContents())
        showTopic(archive_->defaultTopic());
}

bool HelpBrowser::hasContents() const
{
    return archive_ && !archive_->defaultTopic().isEmpty();
}

void HelpBrowser::followLink(const QUrl& link)
{
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    if (!isInsideFile(url))
        return;
    setSource(url, QTextDocument::HtmlResource);
}

// Never an empty QVariant: for that the document, and the pictures' painter
// after it, would look for the address on the disk themselves.
QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // The document hands in names resolved against the page's own address.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    const QString path = url.path(QUrl::FullyDecoded);
    std::optional<QByteArray> bytes;
    if (archive_ && isInsideFile(url) && !path.endsWith(QLatin1Char('/')))  // a folder is no page
        bytes = archive_->read(path);
    switch (type) {
    case QTextDocument::HtmlResource:
        return bytes ? QVariant(*bytes) : QVariant(notFoundPage(withoutLeadingSlash(path)));
    case QTextDocument::ImageResource:
        return pictureOf(bytes.value_or(QByteArray()));
    default:
        return bytes.value_or(QByteArray());
    }
}

QString HelpBrowser::notFoundPage(const QString& topic) const
{
    QString text;
    if (!archive_ || !archive_->isOpen()) {
        const QString file = archive_ ? archive_->path() : QString();
        text = QStringLiteral("The help file \"%1\" could not be opened.").arg(file.toHtmlEscaped());
    } else {
        text = QStringLiteral("The help file does not hold the topic \"%1\".").arg(topic.toHtmlEscaped());
    }
    return QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1><p>%2</p></body></html>")
        .arg(notFoundTitle(), text);
}

} // namespace qs
