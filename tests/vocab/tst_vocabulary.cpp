// The word-list loader: what the store holds after a load of small fixture
// folders, after each kind of failure, and for stores far beyond the sizes
// that fixed tables and 16-bit counters once allowed.
#include "core/SharedState.h"
#include "core/Vocabulary.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace qs;

namespace {

// Files of a program folder: path inside the folder, content.
using Files = QMap<QString, QByteArray>;

// Paths are relative to the program folder and must be spelled as the loader opens them, or a
// fixture would look like a missing file.
const QString kList = QStringLiteral("VocabularyLists.txt");
const QString kFirst = QStringLiteral("Vocab/3letterwords.txt");

// The name goes into the path unchanged, odd ones included: an empty name gives "Vocab
// Categories/.txt" and ".." gives "Vocab Categories/...txt", a plain file name inside the folder.
QString category(const QString& name)
{
    return QStringLiteral("Vocab Categories/") + name + QStringLiteral(".txt");
}

// The content that makes a file a FIFO (with no writer) instead.
const QByteArray kFifo("\0(fifo)", 7);

// A path ending in "/" is made as a folder.
void writeFile(const QString& folder, const QString& relative, const QByteArray& bytes)
{
    // A failing QVERIFY or QCOMPARE in here marks the test as failed but returns from this helper
    // alone, so the caller carries on with an incomplete folder.
    const QString path = folder + QLatin1Char('/') + relative;
    if (path.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir().mkpath(path));
        return;
    }
    // The parent folder is made for every file, so the fixture's entries can be written in any
    // order.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // The whole content must equal the marker, whose leading NUL keeps it apart from the text of
    // an ordinary word list.
    if (bytes == kFifo) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return;
    }
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    // The file is closed when it goes out of scope, so its bytes are on disk before the loader
    // runs.
    QCOMPARE(file.write(bytes), bytes.size());
}

// Each entry in angle brackets, so that empty entries show.
template <class Range>
QString entries(const Range& range, std::size_t count)
{
    // Stops at the count or at the end of the range, whichever comes first, so a table shorter
    // than its count shows as missing entries instead of a read past its end.
    QString out;
    std::size_t i = 0;
    for (auto it = std::begin(range); it != std::end(range) && i < count; ++it, ++i)
        out += QLatin1Char('<') + *it + QLatin1Char('>');
    return out;
}

// The store as one line of text: the entries in use of every table.
QString describe(const SharedState& g)
{
    // A negative count is taken as 0, because the cast would otherwise turn it into a huge number.
    const auto n = static_cast<std::size_t>(std::max(g.CategoryCount, 0));
    QStringList counts;
    for (std::size_t i = 0; i < n && i < g.CategoryWordCounts.size(); ++i)
        counts << QString::number(g.CategoryWordCounts[i]);
    // "none" marks a table without entries, which differs from one that exists but has nothing in
    // use: an empty list of categories gives "words ;", a stopped load "words none".
    QString words = g.CategoryWords.empty() ? QStringLiteral("none") : QString();
    // Leaves out the last category, the mega list, whose words stand in MegaListWords. The test is
    // written as i + 1 < n because n - 1 would wrap round when n is 0.
    for (std::size_t i = 0; i + 1 < n && i < g.CategoryWords.size(); ++i)
        words += QLatin1Char('[') + entries(g.CategoryWords[i], static_cast<std::size_t>(g.CategoryWordCounts[i])) + QLatin1Char(']');
    // The mega list's length is the word count of the last category, so a filled mega list needs a
    // category count of at least 1 here.
    const QString mega = g.MegaListWords.empty() ? QStringLiteral("none")
                                                 : entries(g.MegaListWords, static_cast<std::size_t>(g.CategoryWordCounts[n - 1]));
    const QString first = g.FirstWords.empty() ? QStringLiteral("none") : entries(g.FirstWords, static_cast<std::size_t>(g.FirstWordCount));
    // Each arg call fills the lowest-numbered markers still left, so the calls must follow the
    // order of the text. Fixture words must not contain a percent sign with a digit, since a later
    // call could fill that instead.
    return QStringLiteral("count %1; names %2; counts %3; words %4; mega %5; total %6; max %7; first %8: %9")
        .arg(g.CategoryCount)
        .arg(entries(g.CategoryNames, n), counts.join(QLatin1Char(',')), words, mega)
        .arg(g.TotalWords)
        .arg(g.MaxCategoryWords)
        .arg(g.FirstWordCount)
        .arg(first);
}

// The lists of the cat/dog example, with a three-letter list.
Files petsAndFarm()
{
    // The two lists share "dog", and Farm ends in an empty line, so the fixture shows that the
    // mega list keeps duplicates but drops empty entries.
    return {{kList, "Pets\r\nFarm\r\n"},
            {category("Pets"), "cat\r\ndog\r\n"},
            {category("Farm"), "dog\r\n\r\n"},
            {kFirst, "ant\r\nbee\r\n"}};
}

// The count of 3 is two categories plus the mega list. Pets has 2 lines and Farm has 2, "dog" and
// an empty one, which gives the total of 4; the mega list skips the empty one and holds 3.
const QString kPetsAndFarm = QStringLiteral(
    "count 3; names <Pets><Farm><mega list>; counts 2,2,3; words [<cat><dog>][<dog><>]; "
    "mega <cat><dog><dog>; total 4; max 2; first 2: <ant><bee>");

// What a load that stopped before the names leaves, with these counts.
QString stoppedInCountPass(const QString& counts, int count)
{
    // The counted categories have entries in the name table, but these are still empty. For counts
    // "2" and count 1 the text starts "count 1; names <>; counts 2; words none".
    QString names;
    for (int i = 0; i < count; ++i)
        names += QStringLiteral("<>");
    return QStringLiteral("count %1; names %2; counts %3; words none; mega none; total 0; max 0; first 0: none")
        .arg(count)
        .arg(names, counts);
}

} // namespace

// Each data row pairs a set of files with the text describe() must give for the loaded store, so
// one comparison covers all tables and a failure prints the whole store. The remaining tests look
// at what that text leaves out: the closing empty entries and very large lists.
class VocabularyTest final : public QObject {
    Q_OBJECT

private:
    // Lays out the files in a fresh program folder and loads them.
    struct Loaded {
        // Must stay declared before the state: members are built in this order, and the state
        // takes its path from the folder. Destruction runs the other way, so the folder outlives
        // the state.
        QTemporaryDir folder;
        SharedState state{folder.path()};
        explicit Loaded(const Files& files)
        {
            // All files have to be on disk before the load below, which reads them.
            for (auto it = files.begin(); it != files.end(); ++it)
                writeFile(folder.path(), it.key(), it.value());
            LoadVocabulary(state);
        }
        SharedState& g() { return state; }
    };

    // Works on its own copy of the files. Inserting under a path already present replaces that
    // file, and a new path adds one.
    static Files with(Files files, const QString& path, const QByteArray& bytes)
    {
        files.insert(path, bytes);
        return files;
    }

private Q_SLOTS:
    void loadsStore_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("store");

        // With no names in the list the mega list is still added as the one category, and the
        // three-letter words still load.
        QTest::newRow("empty list of categories")
            << Files{{kList, ""}, {kFirst, "ant\r\nbee"}}
            << QStringLiteral("count 1; names <mega list>; counts 0; words ; mega ; total 0; max 0; first 2: <ant><bee>");
        QTest::newRow("cat and dog") << petsAndFarm() << kPetsAndFarm;
        QTest::newRow("no line end after the last name") << with(petsAndFarm(), kList, "Pets\r\nFarm") << kPetsAndFarm;
        QTest::newRow("line feeds alone")
            << Files{{kList, "Pets\nFarm\n"}, {category("Pets"), "cat\ndog"}, {category("Farm"), "dog\n\n"}, {kFirst, "ant\nbee\n"}}
            << kPetsAndFarm;
        QTest::newRow("blanks and capitals kept")
            << Files{{kList, "Treats\r\n"}, {category("Treats"), "Ice cream\r\n Jam \r\n"}, {kFirst, ""}}
            << QStringLiteral("count 2; names <Treats><mega list>; counts 2,2; words [<Ice cream>< Jam >]; "
                              "mega <Ice cream>< Jam >; total 2; max 2; first 0: ");
        // The list's second line is empty, and here a file named ".txt" exists for it, so it loads
        // like any other category. Farm's file is on disk but not in the list, so none of its
        // words appear.
        QTest::newRow("empty last line names a category \"\"")
            << with(with(petsAndFarm(), kList, "Pets\r\n\r\n"), category(""), "owl")
            << QStringLiteral("count 3; names <Pets><><mega list>; counts 2,1,3; words [<cat><dog>][<owl>]; "
                              "mega <cat><dog><owl>; total 3; max 2; first 2: <ant><bee>");
        // Empty lines count as entries in this list: two words and two empty lines give 4.
        QTest::newRow("empty lines in the three-letter list")
            << with(petsAndFarm(), kFirst, "ant\r\n\r\nbee\r\n\r\n")
            << QStringLiteral("count 3; names <Pets><Farm><mega list>; counts 2,2,3; words [<cat><dog>][<dog><>]; "
                              "mega <cat><dog><dog>; total 4; max 2; first 4: <ant><><bee><>");
        // A file without lines is not a failure. Its category stays with a count of 0, and the
        // load goes on to the three-letter list.
        QTest::newRow("empty category file")
            << with(petsAndFarm(), category("Farm"), "")
            << QStringLiteral("count 3; names <Pets><Farm><mega list>; counts 2,0,2; words [<cat><dog>][]; "
                              "mega <cat><dog>; total 2; max 2; first 2: <ant><bee>");
        // The list is UTF-8, the category file Windows-1252; the file's name on
        // disk is the decoded name.
        QTest::newRow("windows-1252 and utf-8 files")
            << Files{{kList, "Cr\xc3\xa8me\r\n"}, {category(QStringLiteral(u"Cr\u00e8me")), "caf\xe9\r\n\x93q\x94\r\n"}, {kFirst, "ant"}}
            << QStringLiteral(u"count 2; names <Cr\u00e8me><mega list>; counts 2,2; words [<caf\u00e9><\u201cq\u201d>]; "
                              u"mega <caf\u00e9><\u201cq\u201d>; total 2; max 2; first 1: <ant>");
        // With the extension added, ".." becomes the ordinary file name "...txt", so it does not
        // lead to the parent folder. The blanks around "Pets" are part of the file's name.
        QTest::newRow("odd names that stay inside the folder")
            << Files{{kList, "..\r\n Pets \r\n"}, {category(".."), "cat"}, {category(" Pets "), "dog"}, {kFirst, "ant"}}
            << QStringLiteral("count 3; names <..>< Pets ><mega list>; counts 1,1,2; words [<cat>][<dog>]; "
                              "mega <cat><dog>; total 2; max 1; first 1: <ant>");
    }
    void loadsStore()
    {
        QFETCH(Files, files);
        QFETCH(QString, store);
        Loaded loaded(files);
        QCOMPARE(describe(loaded.g()), store);
    }

    // Every table ends with an empty entry past the entries in use, so that
    // the entry at a category's count always exists and is empty.
    void tablesEndWithAnEmptyEntry()
    {
        Loaded loaded(petsAndFarm());
        const SharedState& g = loaded.g();
        // Three names are in use, the two categories and the mega list; the fourth is the closing
        // empty entry.
        QCOMPARE(g.CategoryNames.size(), std::size_t{4});
        QCOMPARE(g.CategoryNames[3], QString());
        QCOMPARE(g.CategoryWordCounts.size(), std::size_t{4});
        QCOMPARE(g.CategoryWords.size(), std::size_t{4});
        QCOMPARE(g.CategoryWords[0], (std::vector<QString>{"cat", "dog", ""}));
        // The first empty text is Farm's own empty line, the second the closing entry. Only the
        // word count of 2 tells them apart.
        QCOMPARE(g.CategoryWords[1], (std::vector<QString>{"dog", "", ""}));
        // The mega list's slot here holds just the closing entry, because its words are kept in
        // MegaListWords.
        QCOMPARE(g.CategoryWords[2], std::vector<QString>{""});
        QCOMPARE(g.CategoryWords[3], std::vector<QString>{""});
        // Five entries are the total of 4 lines plus the closing one. Three are in use, since
        // Farm's empty line was not taken over, which leaves two empty ones at the end.
        QCOMPARE(g.MegaListWords, (std::vector<QString>{"cat", "dog", "dog", "", ""}));
        QCOMPARE(g.FirstWords, (std::vector<QString>{"ant", "bee", ""}));
    }

    void stopsAtFirstFailure_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("store");

        Files noList = petsAndFarm();
        noList.remove(kList);
        // Without the list nothing is counted, so the category count is 0 and even the mega list
        // is absent. The three-letter list exists but is not loaded either.
        QTest::newRow("list of categories missing") << noList << stoppedInCountPass({}, 0);

        // Pets is counted before Zoo fails, which leaves a count of 1 with 2 words. Farm, listed
        // after Zoo, is not reached although its file exists.
        QTest::newRow("category file missing")
            << with(petsAndFarm(), kList, "Pets\r\nZoo\r\nFarm\r\n") << stoppedInCountPass(QStringLiteral("2"), 1);
        // The empty line asks for a file named ".txt", which this fixture lacks, so it stops the
        // load like any missing category.
        QTest::newRow("empty line in the list, no \".txt\"")
            << with(petsAndFarm(), kList, "Pets\r\n\r\nFarm\r\n") << stoppedInCountPass(QStringLiteral("2"), 1);

        // This list is read after the categories, so its failure leaves them complete and only its
        // own table empty.
        Files noFirst = petsAndFarm();
        noFirst.remove(kFirst);
        QTest::newRow("three-letter list missing")
            << noFirst
            << QStringLiteral("count 3; names <Pets><Farm><mega list>; counts 2,2,3; words [<cat><dog>][<dog><>]; "
                              "mega <cat><dog><dog>; total 4; max 2; first 0: none");

        // The slash added to the path makes writeFile create a folder named "Zoo.txt", which
        // exists but cannot be read as a file.
        QTest::newRow("category file is a folder")
            << with(with(petsAndFarm(), kList, "Pets\r\nZoo\r\nFarm\r\n"), category("Zoo") + QLatin1Char('/'), {})
            << stoppedInCountPass(QStringLiteral("2"), 1);

        // A FIFO is no file to read: with no writer it would hold the start-up for good.
        QTest::newRow("category file is a FIFO")
            << with(with(petsAndFarm(), kList, "Pets\r\nZoo\r\nFarm\r\n"), category("Zoo"), kFifo)
            << stoppedInCountPass(QStringLiteral("2"), 1);
        QTest::newRow("list of categories is a FIFO") << with(petsAndFarm(), kList, kFifo) << stoppedInCountPass({}, 0);
        QTest::newRow("three-letter list is a FIFO")
            << with(petsAndFarm(), kFirst, kFifo)
            << QStringLiteral("count 3; names <Pets><Farm><mega list>; counts 2,2,3; words [<cat><dog>][<dog><>]; "
                              "mega <cat><dog><dog>; total 4; max 2; first 0: none");

        // Each name below would reach a file that exists, were it used as it is.
        QTest::newRow("slash in a name")
            << with(petsAndFarm(), kList, "Pets\r\n../Vocab/3letterwords\r\nFarm\r\n") << stoppedInCountPass(QStringLiteral("2"), 1);
        // On the systems that have mkfifo a backslash is an ordinary character in a file name, so
        // the file really exists and the stop comes from the name itself.
        QTest::newRow("backslash in a name")
            << with(with(petsAndFarm(), kList, "Pets\r\nold\\Farm\r\n"), category("old\\Farm"), "hen")
            << stoppedInCountPass(QStringLiteral("2"), 1);
        // A path handed to the system as a C string ends at the NUL, which would leave "Vocab
        // Categories/Farm", the file laid out here without an extension. The explicit length keeps
        // the bytes after the NUL in the list.
        QTest::newRow("NUL in a name")
            << with(with(petsAndFarm(), kList, QByteArray("Pets\r\nFarm\0x\r\n", 13)), QStringLiteral("Vocab Categories/Farm"), "hen")
            << stoppedInCountPass(QStringLiteral("2"), 1);
    }
    void stopsAtFirstFailure()
    {
        QFETCH(Files, files);
        QFETCH(QString, store);
        Loaded loaded(files);
        const SharedState& g = loaded.g();
        QCOMPARE(describe(g), store);
        // The category screen reads entry 0 even with no categories.
        QVERIFY(g.CategoryNames.size() > static_cast<std::size_t>(g.CategoryCount));
        QVERIFY(g.CategoryWordCounts.size() > static_cast<std::size_t>(g.CategoryCount));
    }

    // 1002 categories (more than 1000), one of them 40000 lines long, a mega
    // list of 41001 words and 40000 three-letter lines: all of it loads.
    void loadsStoresPastTheOldLimits()
    {
        QTemporaryDir folder;
        QByteArray list;
        // The loop runs up to and including 1000, so it makes 1001 categories of one word each;
        // "long" brings them to 1002.
        for (int i = 0; i <= 1000; ++i) {
            const QByteArray name = "c" + QByteArray::number(i);
            list += name + "\r\n";
            writeFile(folder.path(), category(QString::fromLatin1(name)), "w" + QByteArray::number(i) + "\r\n");
        }
        // Listed last, so that its words follow the 1001 single words in the mega list; the
        // indexes checked below depend on that.
        list += "long\r\n";
        QByteArray longFile;
        QByteArray first;
        // 40000 is above 32767, the largest value of a signed 16-bit counter.
        for (int k = 0; k < 40000; ++k) {
            longFile += "x" + QByteArray::number(k) + "\r\n";
            first += "y" + QByteArray::number(k) + "\n";
        }
        writeFile(folder.path(), category("long"), longFile);
        writeFile(folder.path(), kList, list);
        writeFile(folder.path(), kFirst, first);

        SharedState g(folder.path());
        LoadVocabulary(g);

        // 1001 short categories, "long" and the mega list make 1003, so the mega list has index
        // 1002.
        QCOMPARE(g.CategoryCount, 1003);
        QCOMPARE(g.CategoryNames[1000], QStringLiteral("c1000"));
        QCOMPARE(g.CategoryNames[1001], QStringLiteral("long"));
        QCOMPARE(g.CategoryNames[1002], QStringLiteral("mega list"));
        QCOMPARE(g.CategoryWords[1000][0], QStringLiteral("w1000"));
        QCOMPARE(g.CategoryWordCounts[1001], 40000);
        QCOMPARE(g.CategoryWords[1001][39999], QStringLiteral("x39999"));
        QCOMPARE(g.MaxCategoryWords, 40000);
        QCOMPARE(g.TotalWords, 41001);
        QCOMPARE(g.CategoryWordCounts[1002], 41001);
        // The single words fill entries 0 to 1000 and the long list starts at 1001, so its last
        // word stands at 1001 + 39999 = 41000.
        QCOMPARE(g.MegaListWords[1000], QStringLiteral("w1000"));
        QCOMPARE(g.MegaListWords[41000], QStringLiteral("x39999"));
        QCOMPARE(g.FirstWordCount, 40000);
        QCOMPARE(g.FirstWords[39999], QStringLiteral("y39999"));
    }
};

QTEST_APPLESS_MAIN(VocabularyTest)
#include "tst_vocabulary.moc"
