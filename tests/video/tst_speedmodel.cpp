// The speed model: slider position to playback speed, letters per second
// and the speed label.
#include "support/TestProgram.h"
#include "video/ClipTable.h"
#include "video/VideoDisplay.h"
#include <QtTest>

using namespace qs;
using namespace qs::test;

namespace {

// A program after the clip table's fill, with the speed label's writes caught.
struct Speeds {
    // Declared before video, which refers into it: members are built in this order and destroyed
    // in the reverse one.
    TestProgram t;
    VideoDisplay& video = t.program().video;
    QStringList labels;
    Speeds()
    {
        // The starting 2 letters per second come from this fill; InitVideoSpeed sets MciSpeed and
        // leaves LettersPerSecond as it finds it.
        FillStartTimes(t.g());
        video.InitVideoSpeed();
        // The lambda holds this object's address, so a Speeds has to stay where it was built.
        t.screens().setLettersPerSecondText = [this](const QString& text) { labels << text; };
    }
};

} // namespace

class SpeedModelTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after every test function and data row, also after a failed one. The
    // default locale is process-wide, so without the reset a decimal comma would reach the labels
    // of later tests.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void drillSliderPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("speed");
        QTest::addColumn<double>("lettersPerSecond");
        QTest::addColumn<QString>("label");
        // Two straight lines meet at position 10: steps of 75 from 250 up to 1000, then steps of
        // 375 up to 4750. Letters per second are the speed over 500, so position 3 gives 250 + 3 *
        // 75 = 475 and 0.95.
        const struct {
            int speed;
            double lps;
            const char* label;
        } rows[21] = {
            {250, 0.5, "0.5"},    {325, 0.65, "0.65"}, {400, 0.8, "0.8"},   {475, 0.95, "0.95"},
            {550, 1.1, "1.1"},    {625, 1.25, "1.25"}, {700, 1.4, "1.4"},   {775, 1.55, "1.55"},
            {850, 1.7, "1.7"},    {925, 1.85, "1.85"}, {1000, 2, "2"},      {1375, 2.75, "2.75"},
            {1750, 3.5, "3.5"},   {2125, 4.25, "4.25"}, {2500, 5, "5"},     {2875, 5.75, "5.75"},
            {3250, 6.5, "6.5"},   {3625, 7.25, "7.25"}, {4000, 8, "8"},     {4375, 8.75, "8.75"},
            {4750, 9.5, "9.5"},
        };
        for (int p = 0; p <= 20; ++p)
            QTest::newRow(QByteArray::number(p).constData())
                << p << rows[p].speed << rows[p].lps << QString::fromLatin1(rows[p].label);
    }
    void drillSliderPositions()
    {
        QFETCH(int, position);
        QFETCH(int, speed);
        QFETCH(double, lettersPerSecond);
        QFETCH(QString, label);
        Speeds s;
        s.video.SetSpeed(0, 20, std::int16_t(position));
        QCOMPARE(int(s.video.MciSpeed), speed);
        // Neighbouring positions differ by at least 0.15, so this tolerance forgives rounding in
        // the last bits and nothing more.
        QVERIFY(qAbs(s.t.g().LettersPerSecond - lettersPerSecond) < 1e-12);
        // Comparing the whole list also proves that one SetSpeed writes the label exactly once.
        QCOMPARE(s.labels, QStringList{label + QStringLiteral(" letters per second")});
    }

    void otherRanges_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("speed");
        // Halves go to the even neighbour.
        QTest::newRow("raw 362.5") << 0 << 40 << 3 << 362;
        // 250 + 750 * 1 / 20 = 287.5 goes up to 288, while 362.5 above goes down to 362; together
        // the rows rule out rounding halves in one fixed direction.
        QTest::newRow("raw 287.5") << 0 << 40 << 1 << 288;
        // The middle takes the lower line and gives the normal speed.
        QTest::newRow("odd range, middle") << 0 << 40 << 20 << 1000;
        QTest::newRow("negative range, min") << -10 << 10 << -10 << 250;
        QTest::newRow("negative range, max") << -10 << 10 << 10 << 4750;
        // The middle is 1.5 here, so no whole position falls on it. Value 2 lies a third of the
        // way up the upper line: 1000 + 3750 / 3 = 2250. Value 1 lies two thirds up the lower one:
        // 250 + 500 = 750.
        QTest::newRow("half-step middle, above") << 0 << 3 << 2 << 2250;
        QTest::newRow("half-step middle, below") << 0 << 3 << 1 << 750;
    }
    void otherRanges()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, speed);
        Speeds s;
        s.video.SetSpeed(std::int16_t(min), std::int16_t(max), std::int16_t(value));
        QCOMPARE(int(s.video.MciSpeed), speed);
        QCOMPARE(s.t.g().LettersPerSecond, speed / 500.0);
    }

    // The middle position gives back the start-up state exactly.
    void middleMatchesTheStartUp()
    {
        Speeds s;
        // Moves away from the start-up speed first; otherwise the checks would pass even if the
        // middle position set nothing.
        s.video.SetSpeed(0, 20, 3);
        s.video.SetSpeed(0, 20, 10);
        QCOMPARE(int(s.video.MciSpeed), 1000);
        QCOMPARE(s.t.g().LettersPerSecond, 2.0);
        QCOMPARE(s.labels.last(), QStringLiteral("2 letters per second"));
    }

    void labelUsesTheSystemsDecimalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Speeds s;
        s.video.SetSpeed(0, 20, 1);
        QCOMPARE(s.labels, QStringList{QStringLiteral("0,65 letters per second")});
    }

    void settingTheSpeedSendsNothingToTheDevice()
    {
        Speeds s;
        s.video.SetSpeed(0, 20, 17);
        // A new speed is only stored; it reaches the device with the next clip, whose commands
        // include the speed.
        QVERIFY(s.t.media->commands.isEmpty());
    }

    void initVideoSpeedTouchesNothingElse()
    {
        // A bare TestProgram instead of Speeds, whose clip table fill would already have set
        // LettersPerSecond and hidden a write to it.
        TestProgram t;
        QStringList labels;
        t.screens().setLettersPerSecondText = [&labels](const QString& text) { labels << text; };
        VideoDisplay& video = t.program().video;
        QCOMPARE(int(video.MciSpeed), 0);
        video.InitVideoSpeed();
        QCOMPARE(int(video.MciSpeed), 1000);
        QCOMPARE(t.g().LettersPerSecond, 0.0);
        QVERIFY(labels.isEmpty());
        QVERIFY(t.media->commands.isEmpty());
    }

    // The word counts at the speed it was played at; a replay at the new one.
    void playedSpeedIsTheSpeedOfTheLastPlay()
    {
        Speeds s;
        QCOMPARE(s.t.g().PlayedSpeed, 0.0);
        // PlayWord copies LettersPerSecond into PlayedSpeed, so the slider move that follows must
        // leave the 2.0 standing until the next play.
        s.video.PlayWord(QStringLiteral("_cat_"));
        s.video.SetSpeed(0, 20, 20);
        QCOMPARE(s.t.g().PlayedSpeed, 2.0);
        s.video.PlayWord(QStringLiteral("_cat_"));
        QCOMPARE(s.t.g().PlayedSpeed, 9.5);
    }
};

QTEST_MAIN(SpeedModelTest)
#include "tst_speedmodel.moc"
