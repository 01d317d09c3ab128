// The slider's saved properties: the store's keys and defaults, the write
// order, and the drill screen's instance made from its stored set.
#include "SliderFixture.h"
#include "slider/PropertyBag.h"
#include "toolkit/Resources.h"
#include "toolkit/Twips.h"
#include <QTemporaryDir>
#include <QtTest>

using namespace qs;
using namespace qs::test;

// Checks that a slider's state survives the trip through a PropertyBag and that values equal to
// their default never reach the bag. Setters fill a zelSlider, writeProperties() moves its state
// into a bag whose keys() show what was written and in what order, and the constructor that takes
// a bag turns it back into a slider. An EventLog attached after construction shows that later
// layout and showing raise no events. scale_ fixes 15 twips to a pixel for the whole run, which
// the expected pixel numbers rest on: 4140 twips are 276 pixels.
class SliderStoreTest final : public QObject {
    Q_OBJECT
    const twips::ScopedPerPixel scale_{15, 15};

private Q_SLOTS:
    void keysIgnoreCaseAndDefaultsAreNotStored()
    {
        PropertyBag bag;
        // The third argument is the default that decides whether the value is stored; 20 differs
        // from 10, so the key exists and can be found as "MAX" as well.
        bag.WriteProperty("max", 20, 10);
        QCOMPARE(bag.ReadProperty("MAX", 10).toInt(), 20);
        bag.WriteProperty("Max", 10, 10);  // back to the default: dropped
        QVERIFY(!bag.contains("max"));
        QCOMPARE(bag.ReadProperty("Max", 10).toInt(), 10);
        // A null picture counts as a default too and must leave no key behind.
        bag.WritePicture("SliderIcon", QPixmap());
        QVERIFY(bag.keys().isEmpty());
    }

    void writeOrderAndDefaultElision()
    {
        zelSlider s(nullptr);
        s.setSliderIcon(standInThumb());
        PropertyBag fresh;
        s.writeProperties(fresh);
        QCOMPARE(fresh.keys(), QStringList{"SliderIcon"});  // all else at its default

        // Each value set here has to differ from its default, or its key would be missing from the
        // list below. Max is set before Min while the list has Min first, so the key order comes
        // from writeProperties() and not from the order of the setters.
        s.setBackColor(OleColor::rgb(1, 2, 3));
        s.setEnabled(false);
        s.setOrientation(0);
        s.setRailPicture(standInRail());
        s.setRailStyle(3);
        s.setShowValueTip(false);
        s.setMax(30);
        s.setMin(-4);
        s.setValue(7);
        PropertyBag all;
        s.writeProperties(all);
        QCOMPARE(all.keys(), (QStringList{"BackColor", "Enabled", "SliderIcon", "Orientation", "RailPicture",
                                          "RailStyle", "ShowValueTip", "Min", "Max", "Value"}));
    }

    void savedPropertiesReadBackAsTheyWere()
    {
        QWidget screen;
        zelSlider& drill = *drillSlider(&screen);
        PropertyBag saved;
        drill.writeProperties(saved);
        QCOMPARE(saved.keys(), (QStringList{"BackColor", "SliderIcon", "Orientation", "RailPicture", "RailStyle", "Max", "Value"}));

        // Declared after screen, so it is destroyed first and leaves its parent's child list; in
        // the other order screen would try to delete an object on the stack.
        zelSlider copy(&screen, saved);
        QCOMPARE(copy.BackColor(), OleColor::rgb(192, 192, 255));
        QCOMPARE((QList<int>{copy.Orientation(), copy.RailStyle(), copy.Min(), copy.Max(), copy.Value()}), (QList<int>{0, 99, 0, 20, 10}));
        // Enabled, ShowValueTip and Min had no key in the bag, so these values come from the
        // defaults used in reading.
        QVERIFY(copy.Enabled() && copy.ShowValueTip());
        QCOMPARE(copy.RailPicture().size(), QSize(540, 10));
        QCOMPARE(copy.SliderIcon().toImage().pixelColor(5, 5), thumbColour());
    }

    // Read as stored, without checks: a value outside the range stays.
    void readingChecksNothingAndRaisesNothing()
    {
        PropertyBag saved;
        saved.WritePicture("SliderIcon", standInThumb());
        saved.WriteProperty("Orientation", 0, 1);
        saved.WriteProperty("Min", 8, 0);
        saved.WriteProperty("Max", 4, 10);
        saved.WriteProperty("Value", 30, 0);
        QWidget screen;
        // On the heap because screen, as the parent, deletes it. The log can attach only once the
        // slider exists, so it covers the geometry change and the showing, not the constructor.
        auto* s = new zelSlider(&screen, saved);
        EventLog log(*s);
        s->setTwipsGeometry(0, 0, 4140, 240);
        screen.show();
        // The range is plain Max - Min, here 4 - 8 = -4, and Value stays 30 although it lies above
        // both ends.
        QCOMPARE((QList<int>{s->Min(), s->Max(), s->Value(), int(s->ValueRange()), s->LastValue()}), (QList<int>{8, 4, 30, -4, 30}));
        QVERIFY(log.events.isEmpty());
    }

    void drillInstanceFromTheProgramsPictures()
    {
        // Stand-ins of the real pictures' sizes in a resources folder.
        QTemporaryDir folder;
        // Writing ICO needs Qt's image plugin for that format; without it save() returns false and
        // the test stops here instead of failing later on a missing picture.
        QVERIFY(standInThumb().save(folder.filePath("speed_thumb.ico"), "ICO"));
        QVERIFY(standInRail().save(folder.filePath("speed_rail.bmp"), "BMP"));
        // Declared after folder, so it goes out of scope before the temporary directory is
        // deleted.
        const resources::ScopedFolder pictures(folder.path());

        QWidget screen;
        zelSlider* s = makeSpeedSlider(&screen);
        EventLog log(*s);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QVERIFY(log.events.isEmpty());
        QCOMPARE(s->objectName(), QStringLiteral("sldSpeedControl"));
        QCOMPARE((QList<int>{s->Left(), s->Top(), s->Width(), s->Height()}), (QList<int>{360, 6360, 4140, 240}));
        QCOMPARE(s->geometry(), QRect(24, 424, 276, 16));
        QCOMPARE(s->ThumbLeft(), 130.f);
        QCOMPARE(s->ThumbTop(), 0.f);
        QCOMPARE(s->Value(), 10);
        s->setTop(5000);  // the drill screen moves it by its top edge
        // 5000 / 15 is 333.33, which ends up as pixel row 333; the other three numbers must not
        // change.
        QCOMPARE(s->geometry(), QRect(24, 333, 276, 16));
        QCOMPARE(s->ThumbLeft(), 130.f);
        QVERIFY(log.events.isEmpty());
    }

    // The kept drawing is what a repaint shows.
    void repaintShowsTheKeptDrawing()
    {
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // QImage's comparison also looks at the pixel format, so the grabbed picture is converted
        // before it is held against surface().
        const QImage shown = s.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown, s.surface());
    }
};

// Supplies main() and runs the private slots as tests. The .moc include after it is needed because
// a Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(SliderStoreTest)
#include "tst_sliderstore.moc"
