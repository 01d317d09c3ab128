// The clip timing table of the letter video and the handshape of a character.
#include "core/SharedState.h"
#include "video/ClipTable.h"
#include <QtTest>
#include <algorithm>

using namespace qs;

namespace {

// Checks the tables that FillStartTimes writes into the shared state: for each pair of handshapes,
// from and to, the first frame and the length of its clip. Indices 0 to 25 are the letters, 26 is
// the rest position named here, and 27 has no clips. Some tests compare single cells with fixed
// numbers, another proves that all clips together form one unbroken run, and the last ones check
// the constants, a second fill and HandshapeIndex, which turns a character into a table index.
constexpr int rest = 26;

// Holds for a to z only. It keeps the block test independent of HandshapeIndex, which has its own
// test.
int letter(char c)
{
    return c - 'a';
}

// A freshly filled state for each test, so that a test may change it without touching the next.
// The member g is built before the constructor's body runs, so the fill has a whole state to write
// to.
struct Filled {
    SharedState g{QString()};
    Filled() { FillStartTimes(g); }
    int start(int from, int to) const { return g.StartTimes[from][to]; }
    int length(int from, int to) const { return g.ClipLengths[from][to]; }
};

} // namespace

class ClipTableTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachLettersBlock_data()
    {
        QTest::addColumn<char>("k");
        QTest::addColumn<int>("ownStart");
        QTest::addColumn<int>("ownFrames");
        QTest::addColumn<int>("toRestStart");
        QTest::addColumn<int>("toRestFrames");
        QTest::addColumn<int>("restToNextStart");
        // A letter's block holds its own clip, then a pair of clips, there and back, for each
        // later letter, then the way to rest and the way from rest to the next letter. For a: 0 +
        // 15 = 15 starts the pairs, they end at 797, rest follows at 797, and 812 leads on to b,
        // whose block starts at 827.
        const int rows[26][5] = {
            {0, 15, 797, 15, 812},        {827, 15, 1594, 15, 1609},    {1624, 15, 2361, 15, 2376},
            {2391, 15, 3098, 15, 3113},   {3128, 15, 3805, 15, 3820},   {3835, 15, 4482, 15, 4497},
            {4512, 15, 5129, 15, 5144},   {5159, 15, 5746, 15, 5761},   {5776, 15, 6333, 15, 6348},
            {6363, 27, 7142, 31, 7173},   {7188, 15, 7669, 15, 7684},   {7699, 15, 8150, 15, 8165},
            {8180, 15, 8601, 15, 8616},   {8631, 15, 9022, 15, 9037},   {9052, 15, 9413, 15, 9428},
            {9443, 15, 9774, 15, 9789},   {9804, 15, 10105, 15, 10120}, {10135, 15, 10406, 15, 10421},
            {10436, 15, 10677, 15, 10692}, {10707, 15, 10918, 15, 10933}, {10948, 15, 11129, 15, 11144},
            {11159, 15, 11310, 15, 11325}, {11340, 15, 11461, 15, 11476}, {11491, 15, 11582, 15, 11597},
            {11612, 15, 11673, 15, 11688}, {11703, 27, 11730, 31, 11761},
        };
        for (int i = 0; i < 26; ++i) {
            const char k = char('a' + i);
            // The row's name must be a terminated string, which a single char is not.
            QTest::newRow(QByteArray(1, k).constData())
                << k << rows[i][0] << rows[i][1] << rows[i][2] << rows[i][3] << rows[i][4];
        }
    }
    void eachLettersBlock()
    {
        QFETCH(char, k);
        QFETCH(int, ownStart);
        QFETCH(int, ownFrames);
        QFETCH(int, toRestStart);
        QFETCH(int, toRestFrames);
        QFETCH(int, restToNextStart);
        Filled f;
        const int i = letter(k);
        QCOMPARE(f.start(i, i), ownStart);
        QCOMPARE(f.length(i, i), ownFrames);
        QCOMPARE(f.start(i, rest), toRestStart);
        QCOMPARE(f.length(i, rest), toRestFrames);
        // The remainder takes z back to a, so the row of z checks the clip from rest to a, at
        // 11761.
        QCOMPARE(f.start(rest, (i + 1) % 26), restToNextStart);
        QCOMPARE(f.length(rest, (i + 1) % 26), 15);
    }

    void furtherClips_data()
    {
        QTest::addColumn<char>("from");
        QTest::addColumn<char>("to");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("frames");
        // The underscore stands for rest. The length goes with the handshape being left: a to j
        // takes 15 frames, j to a takes 31. The clip of j or z with itself takes 27.
        const struct {
            char from, to;
            int start, frames;
        } rows[] = {
            {'a', 'b', 15, 15},    {'b', 'a', 30, 15},    {'b', 'c', 842, 15},   {'c', 'b', 857, 15},
            {'a', 'j', 255, 15},   {'j', 'a', 270, 31},   {'a', 'k', 301, 15},   {'k', 'a', 316, 15},
            {'a', 'z', 751, 15},   {'z', 'a', 766, 31},   {'j', 'k', 6390, 31},  {'k', 'j', 6421, 15},
            {'j', 'z', 7080, 31},  {'z', 'j', 7111, 31},  {'y', 'z', 11627, 15}, {'z', 'y', 11642, 31},
            {'c', 'a', 60, 15},    {'a', 't', 571, 15},   {'t', '_', 10918, 15}, {'_', 'c', 1609, 15},
            {'j', '_', 7142, 31},  {'_', 'z', 11688, 15}, {'j', 'j', 6363, 27},  {'z', 'z', 11703, 27},
        };
        for (const auto& r : rows)
            QTest::newRow(QByteArray(1, r.from).append('-').append(r.to).constData()) << r.from << r.to << r.start << r.frames;
    }
    void furtherClips()
    {
        QFETCH(char, from);
        QFETCH(char, to);
        QFETCH(int, start);
        QFETCH(int, frames);
        Filled f;
        const int a = HandshapeIndex(QChar(from));
        const int b = HandshapeIndex(QChar(to));
        QCOMPARE(f.start(a, b), start);
        QCOMPARE(f.length(a, b), frames);
    }

    // The set cells tile frames 0 to 11775 without gap or overlap.
    void clipsFillOneSetEndToEnd()
    {
        Filled f;
        std::vector<std::pair<int, int>> clips;
        // A cell counts as set by its length, since start 0 is also the true start of a to a.
        for (int a = 0; a < 28; ++a)
            for (int b = 0; b < 28; ++b)
                if (f.length(a, b) > 0)
                    clips.emplace_back(f.start(a, b), f.length(a, b));
        // 27 handshapes give 27 * 27 = 729 pairs, less the one from rest to rest.
        QCOMPARE(clips.size(), std::size_t(728));
        // Pairs sort by start first, so the clips come in the order of their frames.
        std::sort(clips.begin(), clips.end());
        int next = 0;
        for (const auto& [start, frames] : clips) {
            // A gap would make the start larger than the frames counted so far, an overlap
            // smaller.
            QCOMPARE(start, next);
            next += frames;
        }
        QCOMPARE(next, 11776);
        QCOMPARE(int(f.g.ClipSetLength), 11776);
        // The clip from rest to a comes last: 11761 + 15 - 1 = 11775, the last of 11776 frames
        // counted from 0.
        QCOMPARE(f.start(rest, 0) + f.length(rest, 0) - 1, 11775);
    }

    void cellsWithoutClipAreZero()
    {
        Filled f;
        QCOMPARE(f.start(rest, rest), 0);
        QCOMPARE(f.length(rest, rest), 0);
        for (int i = 0; i < 28; ++i) {
            // Index 27 is empty in both directions, as row and as column.
            QCOMPARE(f.start(27, i), 0);
            QCOMPARE(f.start(i, 27), 0);
            QCOMPARE(f.length(27, i), 0);
            QCOMPARE(f.length(i, 27), 0);
        }
    }

    void constantsAndAlphabet()
    {
        Filled f;
        QCOMPARE(int(f.g.FramesPerLetter), 15);
        QCOMPARE(f.g.LettersPerSecond, 2.0);
        QCOMPARE(f.g.AlphabetLetters, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        for (int i = 0; i < 28; ++i) {
            // Index 9 is j and 25 is z, the two letters with longer clips; rest has 4 like the
            // other letters.
            const int expected = i == 9 || i == 25 ? 20 : i == 27 ? 0 : 4;
            QCOMPARE(int(f.g.ExtraFrames[i]), expected);
        }
    }

    // A second fill writes the same table and builds the alphabet anew.
    void fillingAgainChangesNothing()
    {
        Filled f;
        const auto starts = f.g.StartTimes;
        const auto lengths = f.g.ClipLengths;
        // A value the fill does not write, so that finding 2.0 afterwards proves it was set again.
        f.g.LettersPerSecond = 7;
        FillStartTimes(f.g);
        QVERIFY(f.g.StartTimes == starts);
        QVERIFY(f.g.ClipLengths == lengths);
        // Appending to the old alphabet would give 52 letters.
        QCOMPARE(f.g.AlphabetLetters.size(), 26);
        QCOMPARE(f.g.LettersPerSecond, 2.0);
    }

    void handshapeOfACharacter_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("index");
        QTest::newRow("a") << QChar(u'a') << 0;
        QTest::newRow("j") << QChar(u'j') << 9;
        QTest::newRow("z") << QChar(u'z') << 25;
        QTest::newRow("underscore") << QChar(u'_') << 26;
        QTest::newRow("A") << QChar(u'A') << 26;
        QTest::newRow("Z") << QChar(u'Z') << 26;
        QTest::newRow("0") << QChar(u'0') << 26;
        QTest::newRow("blank") << QChar(u' ') << 26;
        QTest::newRow("apostrophe") << QChar(u'\'') << 26;
        QTest::newRow("hyphen") << QChar(u'-') << 26;
        QTest::newRow("{") << QChar(u'{') << 26;
        // Only characters below a fall back to rest. From a upwards the index is the distance from
        // a: { is 123 - 97 = 26, which happens to equal rest, and | is 124 - 97 = 27.
        QTest::newRow("|") << QChar(u'|') << 27;
        QTest::newRow("}") << QChar(u'}') << 28;
    }
    void handshapeOfACharacter()
    {
        QFETCH(QChar, character);
        QFETCH(int, index);
        QCOMPARE(HandshapeIndex(character), index);
    }
};

// Tables and characters need no application object.
QTEST_APPLESS_MAIN(ClipTableTest)
#include "tst_cliptable.moc"
