#pragma once
// Help files for the help tests: the one the build compiled, and a small one
// made on the spot with chmcmd, which holds the cases the program's own
// topics never have (links out of the file, a missing page, a picture).
#include "platform/help/HelpBrowser.h"
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

namespace qs::test {

inline QString programHelpFile()
{
    return QStringLiteral(QUELLSPAN_PROGRAM_DIR "/" QUELLSPAN_HELP_FILE);
}

inline void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A compiled help file of three pages and a picture:
//   start.htm   links to "SECOND.HTM" (another letter case), to an anchor of
//               its own, to a page the file lacks, out of the file (web,
//               mail, another help file), and shows pic.png (red, 16 x 16)
//   second.htm  links back to "start.htm"
//   sub/inner.htm  links up to "../start.htm", shows "../pic.png" and
//               takes a green heading from its own "inner.css"
//   third.htm   the default topic
class SmallHelpFile {
public:
    SmallHelpFile()
    {
        const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
        if (chmcmd.isEmpty() || !dir_.isValid())
            return;
        const QString d = dir_.path() + QLatin1Char('/');
        writeText(d + QStringLiteral("start.htm"),
                  "<html><head><title>Start page</title></head><body><h1 id=\"top\">Start</h1>"
                  "<p><a href=\"sub/inner.htm\">inner</a> <a href=\"SECOND.HTM\">second</a> <a href=\"#part\">part</a> "
                  "<a href=\"missing.htm\">missing</a> <a href=\"http://example.com/\">web</a> "
                  "<a href=\"mailto:someone@example.com\">mail</a> "
                  "<a href=\"other.chm::/page.htm\">other file</a></p>"
                  "<p><img src=\"pic.png\"> <img src=\"http://example.com/pic.png\"></p>"
                  "<p id=\"part\">Part</p></body></html>");
        writeText(d + QStringLiteral("second.htm"),
                  "<html><head><title>Second page</title></head><body><a href=\"start.htm\">back</a></body></html>");
        QVERIFY(QDir(d).mkdir(QStringLiteral("sub")));
        writeText(d + QStringLiteral("sub/inner.htm"),
                  "<html><head><title>Inner page</title>"
                  "<link rel=\"stylesheet\" type=\"text/css\" href=\"inner.css\"></head>"
                  "<body><h1>Inner</h1><a href=\"../start.htm\">up</a><img src=\"../pic.png\"></body></html>");
        writeText(d + QStringLiteral("sub/inner.css"), "h1 { color: #00ff00; }");
        writeText(d + QStringLiteral("third.htm"),
                  "<html><head><title>Third page</title></head><body>third</body></html>");
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(d + QStringLiteral("pic.png"));
        writeText(d + QStringLiteral("small.hhp"),
                  "[OPTIONS]\nCompiled file=small.chm\nDefault topic=third.htm\nTitle=Small help\n\n"
                  "[FILES]\nstart.htm\nsecond.htm\nthird.htm\nsub/inner.htm\nsub/inner.css\npic.png\n");
        QProcess compiler;
        compiler.setWorkingDirectory(d);
        compiler.start(chmcmd, {QStringLiteral("--no-html-scan"), QStringLiteral("small.hhp")});
        if (compiler.waitForFinished(60000) && compiler.exitCode() == 0 && QFile::exists(d + QStringLiteral("small.chm")))
            path_ = d + QStringLiteral("small.chm");
    }

    // Empty when chmcmd is missing or failed.
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// The targets of every link on the shown page, in document order.
inline QStringList linksOf(const QTextDocument& document)
{
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty() && !links.contains(format.anchorHref()))
                links << format.anchorHref();
        }
    }
    return links;
}

// The names of every picture on the shown page.
inline QStringList picturesOf(const QTextDocument& document)
{
    QStringList pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                pictures << format.toImageFormat().name();
        }
    }
    return pictures;
}

// A picture as the document holds it, or a null image.
inline QImage imageOf(const QVariant& resource)
{
    if (resource.userType() == QMetaType::QImage)
        return qvariant_cast<QImage>(resource);
    if (resource.userType() == QMetaType::QPixmap)
        return qvariant_cast<QPixmap>(resource).toImage();
    if (resource.userType() == QMetaType::QByteArray)
        return QImage::fromData(resource.toByteArray());
    return {};
}

// Clicks the link with this target on the shown page, as the learner would.
inline bool clickLink(QTextBrowser& browser, const QString& href)
{
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser.document());
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser.setTextCursor(cursor);
            browser.ensureCursorVisible();
            const QPoint at = browser.cursorRect(cursor).center();
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
            return true;
        }
    }
    return false;
}

} // namespace qs::test
