// Damaged copies of the program's help file, each read by the real chmlib:
// chmlib crashes, divides by zero or loops for ever on several of them, and
// the help viewer still shows its not-found page and the program goes on.
#include "ChmLayout.h"
#include "HelpFixture.h"
#include "platform/help/ChmHelpViewer.h"
#include "platform/help/HelpWindow.h"
#include <QRandomGenerator>
#include <functional>
#include <sys/stat.h>

using namespace qs;
using namespace qs::test;

namespace {

// Makes the damaged copy at path from the intact file's bytes.
using Damage = std::function<void(const QString& path, QByteArray file, const ChmLayout& layout)>;

// QVERIFY and QCOMPARE return from this function only, so a failed write is recorded but the
// caller runs on until it asks currentTestFailed(). The QFile closes on return, which puts the
// bytes on disk before the viewer opens the copy.
void save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A damage to the bytes of the file, saved as the copy.
Damage bytes(std::function<void(QByteArray&, const ChmLayout&)> change)
{
    // The change is captured by value because the row runs it long after this function has
    // returned. The lambda's file is its own copy, so the intact bytes stay as they were, and the
    // layout still gives the places found in them.
    return [change](const QString& path, QByteArray file, const ChmLayout& layout) {
        change(file, layout);
        save(path, file);
    };
}

} // namespace

// Lets QTest carry a Damage through addColumn and QFETCH, which store row values as meta types.
Q_DECLARE_METATYPE(Damage)

class DamagedHelpFileTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a damage with the topic to ask for. Two rows take laterTopic, since their
    // damage would not touch overview.htm: one spares the first block, the other alters a single
    // directory entry.
    void damagedFileShowsTheNotFoundPage_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("topic");
        const QString overview = QStringLiteral("overview.htm");
        const QString laterTopic = QStringLiteral("SeeAlphabet.htm");  // past the first compressed block

        QTest::newRow("LZX version 1 (chmlib: segmentation fault)")
            << bytes([](QByteArray& f, const ChmLayout& l) { ChmLayout::set32(f, l.controlData + 8, 1); }) << overview;
        QTest::newRow("LZX window size 0 (chmlib: division by zero)")
            << bytes([](QByteArray& f, const ChmLayout& l) { ChmLayout::set32(f, l.controlData + 16, 0); }) << overview;
        QTest::newRow("LZX window size past LZX's largest")
            << bytes([](QByteArray& f, const ChmLayout& l) { ChmLayout::set32(f, l.controlData + 16, 0xffffffff); })
            << overview;
        QTest::newRow("LZX reset interval 0")
            << bytes([](QByteArray& f, const ChmLayout& l) { ChmLayout::set32(f, l.controlData + 12, 0); }) << overview;
        QTest::newRow("reset table block length 0 (chmlib: division by zero)")
            << bytes([](QByteArray& f, const ChmLayout& l) { ChmLayout::set64(f, l.resetTable + 0x20, 0); })
            << overview;
        QTest::newRow("reset table block offsets past the end")
            << bytes([](QByteArray& f, const ChmLayout& l) {
                   const quint32 blocks = qFromLittleEndian<quint32>(f.constData() + l.resetTable + 4);
                   // Starts at 1, so block 0 keeps its true offset and only topics in later blocks
                   // are hit. Offsets are 8 bytes each: block 3's lies at 0x28 + 24 = 0x40 into
                   // the table.
                   for (quint32 b = 1; b < blocks; ++b)
                       ChmLayout::set64(f, l.resetTable + 0x28 + 8 * b, 0x7fffffffffff);
               })
            << laterTopic;
        // 16 bytes end before 0x14, where a listing chunk's entries begin.
        QTest::newRow("directory chunk length 16 (chmlib: loops for ever)")
            << bytes([](QByteArray& f, const ChmLayout& l) { ChmLayout::set32(f, l.chunkLengthAt, 16); }) << overview;
        // The field at 0x10 holds a chunk number, not a place in the file, so 0 names the
        // directory's first chunk.
        QTest::newRow("directory chunk 0 followed by itself (chmlib: lists for ever)")
            << bytes([](QByteArray& f, const ChmLayout& l) { ChmLayout::set32(f, l.firstListing + 0x10, 0); })
            << overview;
        QTest::newRow("topic's offset past the end of its section")
            << bytes([laterTopic](QByteArray& f, const ChmLayout& l) {
                   // Directory names start with a slash. The number keeps its width, so the
                   // entries after it stay in place: two bytes become ff 7f, which reads as 16383.
                   // A name the directory lacks would have width 0 and leave the file unchanged.
                   ChmLayout::setLargest(f, l.entries.value(QLatin1Char('/') + laterTopic).offset);
               })
            << laterTopic;
        QTest::newRow("cut off after its directory")
            << bytes([](QByteArray& f, const ChmLayout& l) { f.truncate(l.content); }) << overview;
        QTest::newRow("random bytes")
            << bytes([](QByteArray& f, const ChmLayout&) {
                   // The fixed seed gives the same bytes on every run, and the length stays that
                   // of the intact file.
                   QRandomGenerator random(15);
                   for (char& byte : f)
                       byte = static_cast<char>(random.bounded(256));
               })
            << overview;
        QTest::newRow("empty file") << bytes([](QByteArray& f, const ChmLayout&) { f.clear(); }) << overview;
        // Built as a Damage directly, since bytes() would write an ordinary file at the path.
        QTest::newRow("folder of the same name")
            << Damage([](const QString& path, QByteArray, const ChmLayout&) { QVERIFY(QDir().mkdir(path)); })
            << overview;
        QTest::newRow("FIFO of the same name")
            << Damage([](const QString& path, QByteArray, const ChmLayout&) {
                   // Opening a FIFO for reading normally blocks until something opens it for
                   // writing, and nothing here does.
                   QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
               })
            << overview;
    }
    void damagedFileShowsTheNotFoundPage()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, topic);
        QFile intact(programHelpFile());
        QVERIFY(intact.open(QIODevice::ReadOnly));
        const QByteArray bytes = intact.readAll();
        QTemporaryDir dir;
        const QString damaged = dir.filePath(QStringLiteral("Quellspan.chm"));
        // The layout must come from the intact bytes, as a damaged directory could not be walked
        // to find the fields.
        damage(damaged, bytes, ChmLayout(bytes));
        if (QTest::currentTestFailed())
            return;

        QWidget owner;
        owner.show();
        WindowHandles windows;
        ChmHelpViewer viewer(windows, programHelpReader());
        const WindowHandle handle = windows.handleOf(&owner);
        viewer.htmlHelp(handle, QFile::encodeName(damaged), HelpCommand::DisplayTopic, topic.toLocal8Bit());
        // Taken once and used again after the second htmlHelp call, so the viewer has to keep this
        // browser alive between topics.
        HelpBrowser& browser = *viewer.window()->browser();
        QVERIFY(viewer.window()->isVisible());
        QCOMPARE(browser.documentTitle(), HelpBrowser::notFoundTitle());

        // The program goes on: the intact file shows its pages in the same window.
        viewer.htmlHelp(handle, QFile::encodeName(programHelpFile()), HelpCommand::DisplayTopic, "overview.htm");
        QCOMPARE(browser.documentTitle(), QStringLiteral("Welcome to Quellspan"));
    }

    // The check of the damages above: the intact file gives the topics.
    void intactFileGivesEveryTopic()
    {
        const ChmArchive file(programHelpFile(), programHelpReader());
        QVERIFY(file.isOpen());
        QCOMPARE(readEveryTopic(programHelpFile(), programHelpReader()), file.names().size());
        // Both topics the damage rows ask for can be read here, so a not-found page there comes
        // from the damage and not from a missing topic.
        QVERIFY(file.read(QStringLiteral("overview.htm")));
        QVERIFY(file.read(QStringLiteral("SeeAlphabet.htm")));
    }
};

QTEST_MAIN(DamagedHelpFileTest)
#include "tst_damagedhelpfile.moc"
