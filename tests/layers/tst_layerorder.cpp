// The layer rule: a file of a layer's folder includes headers of its own
// layer and of the layers below it, never of one above it.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Bottom to top.
const QStringList kLayers = {
    QStringLiteral("platform"), QStringLiteral("toolkit"), QStringLiteral("core"), QStringLiteral("video"),
    QStringLiteral("slider"),   QStringLiteral("drill"),   QStringLiteral("screens"), QStringLiteral("app"),
};

// The includes of the text that name a header of a layer above the given
// one, each as "line: header". Headers outside the layers' folders (Qt's,
// the system's) are not the rule's business.
QStringList includesFromAbove(const QString& layer, const QString& text)
{
    // Group 1 is the whole header name, group 2 its first folder: "screens/formResults.h" and
    // "screens". Only blanks may stand before the #, which rules out lines commented out with //,
    // and a name without a slash, such as <QFile>, does not match.
    static const QRegularExpression include(QStringLiteral(R"(^[ \t]*#[ \t]*include[ \t]*["<](([^/">]+)/[^">]*)[">])"),
                                            QRegularExpression::MultilineOption);
    const qsizetype rank = kLayers.indexOf(layer);
    QStringList found;
    for (auto it = include.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A layer's index is its height, from 0 for platform to 7 for app. A folder that is not in
        // the list gives -1 and so is not above any layer.
        if (kLayers.indexOf(m.captured(2)) > rank) {
            const qsizetype line = text.first(m.capturedStart()).count(QLatin1Char('\n')) + 1;
            found << QStringLiteral("%1: %2").arg(line).arg(m.captured(1));
        }
    }
    return found;
}

QStringList sourcesOf(const QString& layer)
{
    QStringList files;
    // Subfolders such as platform/help belong to their layer as well. The iterator promises no
    // order, so the list is sorted to keep reports the same from run to run.
    QDirIterator it(QStringLiteral(QUELLSPAN_SOURCE_DIR "/") + layer, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

class LayerOrderTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noFileIncludesALayerAboveItsOwn_data()
    {
        QTest::addColumn<QString>("layer");
        for (const QString& layer : kLayers)
            QTest::newRow(qPrintable(layer)) << layer;
    }
    void noFileIncludesALayerAboveItsOwn()
    {
        QFETCH(QString, layer);
        const QStringList files = sourcesOf(layer);
        // A renamed or empty folder would otherwise pass with nothing checked.
        QVERIFY2(!files.isEmpty(), "the layer's folder holds no sources: is the list of layers out of date?");
        QStringList wrong;
        for (const QString& path : files) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            // Findings from all files are collected before the verdict, so one run reports them
            // all, each in the form "path:line: header" with the path relative to the source
            // folder.
            for (const QString& include : includesFromAbove(layer, QString::fromUtf8(file.readAll())))
                wrong << QDir(QStringLiteral(QUELLSPAN_SOURCE_DIR)).relativeFilePath(path) + QLatin1Char(':') + include;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The scan itself, on lines written for it.
    void theScanTellsIncludesFromAbove_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // drill has index 5, core 2 and screens 6, so only the second include is reported.
        QTest::newRow("from above") << "drill" << "#include \"core/Global.h\"\n#include \"screens/formResults.h\"\n"
                                    << QStringList{"2: screens/formResults.h"};
        QTest::newRow("angle brackets and blanks") << "platform" << "\n\n  #  include <toolkit/Twips.h>\n"
                                                   << QStringList{"3: toolkit/Twips.h"};
        QTest::newRow("own layer and below")
            << "screens" << "#include \"screens/Program.h\"\n#include \"drill/formPractice.h\"\n" << QStringList();
        // Neither support nor QtCore is a layer, so both get -1 and are passed over.
        QTest::newRow("outside the layers") << "core" << "#include \"support/Doubles.h\"\n#include <QtCore/QString>\n"
                                            << QStringList();
        QTest::newRow("commented out") << "toolkit" << "// #include \"core/Global.h\"\n" << QStringList();
        QTest::newRow("the top layer") << "app" << "#include \"screens/Program.h\"\n" << QStringList();
    }
    void theScanTellsIncludesFromAbove()
    {
        QFETCH(QString, layer);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QCOMPARE(includesFromAbove(layer, text), found);
    }
};

// Only files and text are read, so no application object is needed.
QTEST_APPLESS_MAIN(LayerOrderTest)
#include "tst_layerorder.moc"
