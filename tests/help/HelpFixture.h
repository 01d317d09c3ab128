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

// The help reader the build put into the program folder.
inline HelpReader programHelpReader()
{
    return HelpReader::inFolder(QStringLiteral(QUELLSPAN_PROGRAM_DIR));
}

inline void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Compiles the files already written in dir into dir/name.chm with chmcmd.
// Returns its path, or an empty one when chmcmd is missing or failed.
inline QString compileHelpFile(const QString& dir, const QString& name, const QStringList& files,
                               const QString& defaultTopic, const QString& title)
{
    const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
    if (chmcmd.isEmpty())
        return {};
    const QString output = name + QStringLiteral(".chm");
    QByteArray project = "[OPTIONS]\nCompiled file=" + output.toUtf8() + "\nDefault topic=" + defaultTopic.toUtf8() +
                         "\nTitle=" + title.toUtf8() + "\n\n[FILES]\n";
    for (const QString& file : files)
        project += file.toUtf8() + '\n';
    writeText(dir + QLatin1Char('/') + name + QStringLiteral(".hhp"), project);
    QProcess compiler;
    compiler.setWorkingDirectory(dir);
    compiler.start(chmcmd, {QStringLiteral("--no-html-scan"), name + QStringLiteral(".hhp")});
    const QString path = dir + QLatin1Char('/') + output;
    if (compiler.waitForFinished(60000) && compiler.exitCode() == 0 && QFile::exists(path))
        return path;
    return {};
}

// True for a picture that shows nothing: none at all, or only clear pixels.
inline bool showsNothing(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(pixels.pixel(x, y)) != 0)
                return false;
    return true;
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
        if (!dir_.isValid())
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
        path_ = compileHelpFile(dir_.path(), QStringLiteral("small"),
                                {QStringLiteral("start.htm"), QStringLiteral("second.htm"), QStringLiteral("third.htm"),
                                 QStringLiteral("sub/inner.htm"), QStringLiteral("sub/inner.css"),
                                 QStringLiteral("pic.png")},
                                QStringLiteral("third.htm"), QStringLiteral("Small help"));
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
