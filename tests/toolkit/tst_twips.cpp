// Twips, the unit every screen is laid out in, and the controls placed in it.
#include "toolkit/CommandButton.h"
#include "toolkit/OptionButton.h"
#include "toolkit/Rounding.h"
#include "toolkit/TextBox.h"
#include "toolkit/Twips.h"
#include <QtTest>

using namespace qs;

// Checks how twips become pixels, the rounding involved, and how the controls laid out in twips
// report their place, keys and clicks. A function ending in _data fills the rows that the test of
// the same name fetches by column. The scale lives outside the tests, so a test that needs another
// one sets it through a guard and gives it back.
class TwipsTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void halvesRoundToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("329.25") << 329.25 << 329;
        QTest::newRow("411.5625") << 411.5625 << 412;
        // Tells rounding to even from rounding ties upwards or away from zero: the latter would
        // give -3 here, and both would turn 2.5 into 3.
        QTest::newRow("-2.5") << -2.5 << -2;
    }
    void halvesRoundToEven()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(roundHalfEvenToInt(value), rounded);
    }

    // An inch has 1440 twips, and 1440 / 96 = 15.
    void offscreenScreenIs96Dpi() { QCOMPARE(twips::perPixelX(), 15); }

    // A test's scale lasts as long as its guard, nested or not.
    void aScopedScaleGivesBackTheOneBefore()
    {
        {
            const twips::ScopedPerPixel outer(12, 12);
            {
                const twips::ScopedPerPixel inner(10, 20);
                // 400 / 20 = 20; the horizontal scale of 10 would give 40, so the two directions
                // cannot be mixed up.
                QCOMPARE(twips::toPixelsY(400), 20);
            }
            QCOMPARE(twips::perPixelY(), 12);
        }
        QCOMPARE(twips::perPixelY(), 15);
    }

    void controlsAt15And12TwipsPerPixel_data()
    {
        QTest::addColumn<int>("perPixel");
        QTest::addColumn<QRect>("pixels");
        // A button at left 3600, top 2640, 3000 by 1150 twips.
        QTest::newRow("96 dpi") << 15 << QRect(240, 176, 200, 77);
        QTest::newRow("120 dpi") << 12 << QRect(300, 220, 250, 96);  // 95.83 rounds to 96
    }
    void controlsAt15And12TwipsPerPixel()
    {
        QFETCH(int, perPixel);
        QFETCH(QRect, pixels);
        const twips::ScopedPerPixel scale(perPixel, perPixel);
        QWidget screen;
        CommandButton button(&screen, QStringLiteral("Alphabet"));
        button.setTwipsGeometry(3600, 2640, 3000, 1150);
        QCOMPARE(button.geometry(), pixels);
        QCOMPARE(button.Left(), 3600);  // read back as laid out
        // The height must be kept, not worked back from pixels: 77 * 15 would give 1155 and 96 *
        // 12 would give 1152.
        QCOMPARE(button.Height(), 1150);
        QCOMPARE(twips::toPixelsX(twips::ScreenWidth), perPixel == 15 ? 994 : 1242);  // 1242.5 rounds to even
    }

    void keyFilterCanDropOrPassKeys()
    {
        QWidget screen;
        TextBox box(&screen);
        QList<int> seen;
        box.keyPress = [&](int& key) {
            seen << key;
            if (key >= '0' && key <= '9')
                key = 0;
        };
        QTest::keyClicks(&box, QStringLiteral("a1b"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(seen, (QList<int>{'a', '1', 'b', 8, 13}));
        // The 1 was dropped, and the backspace passed the filter and took the b away.
        QCOMPARE(box.Text(), QStringLiteral("a"));
    }

    void optionClickRunsWhenSelectedAlsoFromCode()
    {
        QWidget screen;
        OptionButton a(&screen, QStringLiteral("10")), b(&screen, QStringLiteral("25"));
        int clicksA = 0, clicksB = 0;
        QObject::connect(&a, &OptionButton::Click, [&] { ++clicksA; });
        QObject::connect(&b, &OptionButton::Click, [&] { ++clicksB; });
        a.setValue(true);
        QCOMPARE(clicksA, 1);
        b.setValue(true);
        QCOMPARE(clicksB, 1);
        QVERIFY(!a.Value());  // one group: selecting one clears the other
        b.setValue(false);
        QVERIFY(!a.Value() && !b.Value());
        // Neither clearing a through b nor clearing b from code counts as a click.
        QCOMPARE(clicksA + clicksB, 2);
    }
};

// The controls are widgets, which need an application object.
QTEST_MAIN(TwipsTest)
#include "tst_twips.moc"
