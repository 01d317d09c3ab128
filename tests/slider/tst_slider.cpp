// The speed slider control: setters and their refusals, the thumb and the
// value under the mouse, the order of events, the track and the layout.
#include "SliderFixture.h"
#include "slider/PropertyBag.h"
#include "toolkit/Twips.h"
#include <QtTest>
#include <memory>

using namespace qs;
using namespace qs::test;

namespace {

// A horizontal control with an opaque 16 by 16 thumb, widthPixels wide.
std::unique_ptr<zelSlider> horizontal(int widthPixels, int max, int value)
{
    // A new instance is vertical, so the orientation is set before the width. The factor 15 relies
    // on the scale of 15 twips per pixel that SliderTest holds; 240 twips then make the height of
    // 16 pixels.
    auto s = std::make_unique<zelSlider>(nullptr);
    s->setSliderIcon(standInThumb());
    s->setOrientation(0);
    s->setTwipsGeometry(0, 0, widthPixels * 15, 240);
    // Max goes first: a new instance has Max 10, so a value of 20 would be refused before the
    // range is widened. Min stays 0.
    s->setMax(max);
    s->setValue(value);
    return s;
}

// Runs one setter call and turns its refusal into a number that can be compared: the code of the
// InvalidPropertyValue, or 0 if nothing was thrown. Exceptions of other types pass through and
// fail the test.
int refusalCode(const std::function<void()>& set)
{
    try {
        set();
    } catch (const InvalidPropertyValue& e) {
        return e.code;
    }
    return 0;
}

} // namespace

// Checks the slider from outside: each test builds its own control, changes it through setters or
// sent mouse events, and reads back the value, the thumb's place, the drawn surface and the logged
// events. Most use the drill screen's instance, where 20 steps share a track of 260 pixels. The
// scale member fixes 15 twips per pixel as long as the test object lives, and the pixel numbers
// below depend on it. The slider belongs to the local screen widget, which deletes it at the end
// of the test.
class SliderTest final : public QObject {
    Q_OBJECT
    const twips::ScopedPerPixel scale_{15, 15};

private Q_SLOTS:
    void newInstanceDefaults()
    {
        zelSlider s(nullptr);
        QVERIFY(s.Enabled() && s.ShowValueTip());
        QCOMPARE(s.Orientation(), 1);
        QCOMPARE(s.RailStyle(), 0);
        QCOMPARE((QList<int>{s.Min(), s.Max(), s.Value(), int(s.ValueRange()), s.LastValue()}), (QList<int>{0, 10, 0, 10, 0}));
        QCOMPARE(s.BackColor(), ButtonFaceColor);
        QVERIFY(s.RailPicture().isNull());
        // Vertical: Min at the bottom, and Qt's default size is not taken.
        s.setSliderIcon(standInThumb());
        // 1500 twips are 100 pixels. Less the 16 pixels of the thumb, that leaves a track of 84,
        // and with Value at Min the thumb's top lies at its lower end, 84. The width follows the
        // thumb: 16 pixels, or 240 twips.
        s.setHeight(1500);
        QCOMPARE(s.size(), QSize(16, 100));
        QCOMPARE(s.Width(), 240);
        QCOMPARE(s.ThumbTop(), 84.f);
    }

    // The rows apply to the drill instance, with Min 0, Max 20 and Value 10. Value may equal
    // either end, but Min and Max may not equal each other, so the setters keep Min below Max.
    void settersRefuseOutOfRange_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("newValue");
        QTest::newRow("Value below Min") << "Value" << -1;
        QTest::newRow("Value above Max") << "Value" << 21;
        QTest::newRow("Min at Max") << "Min" << 20;
        QTest::newRow("Min above Max") << "Min" << 25;
        QTest::newRow("Max at Min") << "Max" << 0;
        QTest::newRow("Max below Min") << "Max" << -3;
    }
    void settersRefuseOutOfRange()
    {
        QFETCH(QString, property);
        QFETCH(int, newValue);
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        EventLog log(s);
        // Held by value, not by reference, so that a redraw by the setter would show up as a
        // difference.
        const QImage before = s.surface();
        const int code = refusalCode([&] {
            if (property == "Value")
                s.setValue(newValue);
            else if (property == "Min")
                s.setMin(newValue);
            else
                s.setMax(newValue);
        });
        // A refusal must come before any change: after the error the range, value, thumb, picture
        // and events are as they were.
        QCOMPARE(code, 380);
        QCOMPARE((QList<int>{s.Min(), s.Max(), s.Value(), int(s.ValueRange()), s.LastValue()}), (QList<int>{0, 20, 10, 20, 10}));
        QCOMPARE(s.ThumbLeft(), 130.f);
        QCOMPARE(s.surface(), before);
        QVERIFY(log.events.isEmpty());
    }

    void settingMinMovesValueWhenItChanges_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("thumbLeft");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("from 10") << 10 << 0.f << QStringList{"ValueChanged", "ArrivedFirst"};
        // The value stays 5: nothing is drawn, and the thumb keeps the place
        // of 5 in the old range until the next layout.
        QTest::newRow("from 5") << 5 << 65.f << QStringList{};
    }
    // A new Min pulls Value along even when the old value still lies in the new range: 10 is
    // within 5 to 20 and becomes 5 all the same. If Value already equals the new Min, no event is
    // raised, not even ArrivedFirst.
    void settingMinMovesValueWhenItChanges()
    {
        QFETCH(int, value);
        QFETCH(float, thumbLeft);
        QFETCH(QStringList, events);
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        s.setValue(value);
        EventLog log(s);
        s.setMin(5);
        QCOMPARE(s.Value(), 5);
        QCOMPARE(s.ValueRange(), 15);
        QCOMPARE(s.ThumbLeft(), thumbLeft);
        QCOMPARE(log.events, events);
        // Used here because it lays the control out again without touching range or value. The
        // thumb is then placed by the new range: (5 - 5) / 15 of the track is 0, where the second
        // row had 65, five old steps of 13 pixels.
        s.setRailStyle(99);  // a layout step
        QCOMPARE(s.ThumbLeft(), 0.f);
    }

    // Unlike setMin, setMax does not touch Value. 8 is accepted because it is above Min, and Value
    // stays at 10, so code that reads the slider can't take Value to be at most Max after this
    // call.
    void maxBelowValueLeavesValueAndThumb()
    {
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        EventLog log(s);
        s.setMax(8);
        QCOMPARE(s.Value(), 10);
        QCOMPARE(s.ValueRange(), 8);
        QCOMPARE(s.ThumbLeft(), 130.f);
        QVERIFY(log.events.isEmpty());
    }

    void valueSetterEventsReadValueAfterHandlers()
    {
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        EventLog log(s);
        // Raises nothing: the log taken below holds just the events of the second call.
        s.setValue(10);  // unchanged
        s.setValue(20);
        QCOMPARE(log.take(), (QStringList{"ValueChanged", "ArrivedLast"}));
        QCOMPARE(s.ThumbLeft(), 260.f);
        // A handler that sets the value again: the outer setter reads the
        // value after it has returned.
        bool once = true;
        // The log was connected first, so it notes each ValueChanged before this handler runs. The
        // flag is cleared before the nested call, which limits the handler to one.
        connect(&s, &zelSlider::ValueChanged, &s, [&] {
            if (std::exchange(once, false))
                s.setValue(20);
        });
        // The outer call raises ValueChanged and the handler sets 20, which raises ValueChanged
        // and ArrivedLast. Back in the outer call the value read is 20, not 0, so ArrivedLast
        // comes a second time and ArrivedFirst never does.
        s.setValue(0);
        QCOMPARE(log.take(), (QStringList{"ValueChanged", "ValueChanged", "ArrivedLast", "ArrivedLast"}));
        QCOMPARE(s.Value(), 20);
    }

    // While a drag is on, a value set by code changes Value but not the thumb, which stays where
    // the mouse put it. Without this rule the thumb would jump from under the pointer.
    void mouseOwnsTheThumbWhileDragging()
    {
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        connect(&s, &zelSlider::ValueChanged, &s, [&] {
            if (s.Value() == 11)
                s.setValue(20);
        });
        // The thumb's left edge is at 130, so it is held 8 pixels in. Moving to 151 puts the edge
        // at 143, which is 143 / 13 = step 11.
        press(s, {138, 8});
        move(s, {151, 8});  // one step on: 11, which the handler makes 20
        QCOMPARE(s.Value(), 20);
        QCOMPARE(s.ThumbLeft(), 143.f);
        release(s, {151, 8});
        s.setValue(0);  // not dragging: the value places the thumb
        QCOMPARE(s.ThumbLeft(), 0.f);
    }

    // The drill instance: 276 by 16 pixels, a track of 260, 13 pixels a step.
    void drillInstanceThumbPositions_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("snapped");
        // 6 / 13 is 0.46 and rounds to step 0, while 7 / 13 is 0.54 and rounds to step 1. The
        // thumb then snaps to the place of that step, 13.
        QTest::newRow("left 6") << 6.f << 0 << 0.f;
        QTest::newRow("left 7") << 7.f << 1 << 13.f;
        QTest::newRow("left 260") << 260.f << 20 << 260.f;
    }
    void drillInstanceThumbPositions()
    {
        QFETCH(float, left);
        QFETCH(int, value);
        QFETCH(float, snapped);
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        QCOMPARE(s.size(), QSize(276, 16));
        QCOMPARE(s.ThumbLeft(), 130.f);
        press(s, {138, 8});  // the thumb's centre: grabbed 8 pixels in
        // The 8 pixels of the grab are added so that the thumb's left edge, not the pointer, lands
        // on the wanted place before snapping.
        move(s, {left + 8, 8});
        QCOMPARE(s.Value(), value);
        QCOMPARE(s.ThumbLeft(), snapped);
    }

    // The track is 32 - 16 = 16 pixels for 8 steps, 2 pixels a step, so odd places fall exactly
    // between two steps. 1 gives 0.5 and goes to 0, 3 gives 1.5 and goes to 2, 5 gives 2.5 and
    // also goes to 2, 7 gives 3.5 and goes to 4. Rounding halves up would break the first and
    // third rows.
    void halvesRoundToEvenOn16PixelTrack_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("snapped");
        QTest::newRow("1") << 1.f << 0 << 0.f;
        QTest::newRow("3") << 3.f << 2 << 4.f;
        QTest::newRow("5") << 5.f << 2 << 4.f;
        QTest::newRow("7") << 7.f << 4 << 8.f;
    }
    void halvesRoundToEvenOn16PixelTrack()
    {
        QFETCH(float, left);
        QFETCH(int, value);
        QFETCH(float, snapped);
        auto s = horizontal(32, 8, 0);
        // With Value 0 the thumb starts at 0, so the grab offset is 0 and the pointer's x is the
        // thumb's left edge.
        press(*s, {0, 8});  // on the thumb's left edge
        move(*s, {left, 8});
        QCOMPARE(s->Value(), value);
        QCOMPARE(s->ThumbLeft(), snapped);
    }

    void draggingStopsAtTheEnds_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("left");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("past Min") << -50.f << 0.f << 0 << QStringList{"ValueChanged", "ArrivedFirst"};
        QTest::newRow("past Max") << 1000.f << 260.f << 20 << QStringList{"ValueChanged", "ArrivedLast"};
    }
    // The thumb's place is clamped to the track before the value is worked out: x = -50 would put
    // the left edge at -58 and gives 0, x = 1000 would put it at 992 and gives 260.
    void draggingStopsAtTheEnds()
    {
        QFETCH(float, x);
        QFETCH(float, left);
        QFETCH(int, value);
        QFETCH(QStringList, events);
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        EventLog log(s);
        press(s, {138, 8});
        move(s, {x, 8});  // the values passed over raise nothing
        QCOMPARE(s.ThumbLeft(), left);
        QCOMPARE(s.Value(), value);
        // Five pixels further out the clamped place and the value are the same, so neither
        // ValueChanged nor the arrival event is repeated.
        move(s, {x + (x < 0 ? -5 : 5), 8});  // no new value: nothing
        QCOMPARE(log.take(), QStringList{"MouseDown(0)"} + events);
    }

    void pressOnTheThumbDoesNotMoveIt()
    {
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        EventLog log(s);
        // The leftmost pixel, 130, already counts as the thumb, so the drag starts without
        // centring it on the pointer.
        press(s, {130, 0});
        QCOMPARE(s.ThumbLeft(), 130.f);
        QVERIFY(s.Dragging());
        // The left edge would be at 133, and 133 / 13 is 10.2, which snaps back to 130. The y of
        // 20 is below the control and plays no part in a horizontal drag.
        move(s, {133, 20});  // 3 pixels: still the place of 10
        QCOMPARE(s.ThumbLeft(), 130.f);
        QCOMPARE(log.events, QStringList{"MouseDown(0)"});
    }

    void pressBesideTheThumbJumpsFirst_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<float>("left");
        QTest::addColumn<QStringList>("events");
        // The thumb is centred on the pointer, then snapped: 20 - 8 = 12, 12 / 13 rounds to step
        // 1, which lies at 13. Near the ends the centred place is clamped: 3 - 8 to 0, 275 - 8 to
        // 260.
        QTest::newRow("centre to 20") << 20.f << int(Qt::NoModifier) << 13.f << QStringList{"ValueChanged", "MouseDown(0)"};
        QTest::newRow("at the Min end, Shift") << 3.f << int(Qt::ShiftModifier) << 0.f
                                               << QStringList{"ValueChanged", "ArrivedFirst", "MouseDown(1)"};
        QTest::newRow("at the Max end, Ctrl") << 275.f << int(Qt::ControlModifier) << 260.f
                                              << QStringList{"ValueChanged", "ArrivedLast", "MouseDown(2)"};
    }
    // The jump raises its value and arrival events before MouseDown, so a MouseDown handler
    // already reads the new value. The number in MouseDown carries the key held: 1 for Shift, 2
    // for Ctrl.
    void pressBesideTheThumbJumpsFirst()
    {
        QFETCH(float, x);
        QFETCH(int, modifiers);
        QFETCH(float, left);
        QFETCH(QStringList, events);
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        EventLog log(s);
        press(s, {x, 8}, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(s.ThumbLeft(), left);
        QCOMPARE(log.events, events);
    }

    void releaseEndsTheDrag_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("events");
        // Click needs the left button let go inside the control and comes before MouseUp. The
        // control has rows 0 to 15, so y = 16 is already outside. MouseUp comes in every row,
        // since even the right button ends the drag that the left one began.
        QTest::newRow("left inside") << QPointF(100, 8) << int(Qt::LeftButton) << QStringList{"Click", "MouseUp(0)"};
        QTest::newRow("left outside") << QPointF(300, 8) << int(Qt::LeftButton) << QStringList{"MouseUp(0)"};
        QTest::newRow("left below") << QPointF(100, 16) << int(Qt::LeftButton) << QStringList{"MouseUp(0)"};
        QTest::newRow("right inside") << QPointF(100, 8) << int(Qt::RightButton) << QStringList{"MouseUp(0)"};
    }
    void releaseEndsTheDrag()
    {
        QFETCH(QPointF, at);
        QFETCH(int, button);
        QFETCH(QStringList, events);
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        press(s, {138, 8});
        // Created after the press so that MouseDown is not in the list.
        EventLog log(s);
        release(s, at, Qt::MouseButton(button));
        QCOMPARE(log.take(), events);
        QVERIFY(!s.Dragging());
        move(s, {10, 8});  // no drag any more
        QCOMPARE(s.Value(), 10);
        QVERIFY(log.events.isEmpty());
    }

    void rightPressStartsNoDrag()
    {
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        EventLog log(s);
        // A left press here would make the thumb jump to step 1. With the right button nothing
        // moves and not even MouseDown is raised.
        press(s, {20, 8}, Qt::RightButton);
        move(s, {20, 8}, Qt::RightButton);
        QVERIFY(!s.Dragging());
        QCOMPARE(s.Value(), 10);
        QVERIFY(log.events.isEmpty());
    }

    void disabledControlOnlyClicks()
    {
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        s.setEnabled(false);
        // Taken after disabling, so the last comparison covers what the mouse does and not any
        // change of look from disabling.
        const QImage looks = s.surface();
        EventLog log(s);
        press(s, {20, 8});
        move(s, {30, 8});
        QVERIFY(!s.Dragging());
        QCOMPARE(s.Value(), 10);
        // Click depends on the place of the release and not on a drag; MouseUp is missing because
        // no drag was started.
        release(s, {20, 8});
        QCOMPARE(log.events, QStringList{"Click"});
        QCOMPARE(s.surface(), looks);
    }

    // Rows from the groove's top to its bottom, away from the thumb; -1 is
    // the background.
    void railStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("rows");
        // Palette roles are never negative, so -1 can't be mistaken for one.
        const int bg = -1;
        QTest::newRow("0 sunken") << 0 << QList<int>{QPalette::Dark, QPalette::Shadow, QPalette::Midlight, QPalette::Light};
        QTest::newRow("1 raised") << 1 << QList<int>{QPalette::Midlight, QPalette::Light, QPalette::Dark, QPalette::Shadow};
        QTest::newRow("2 sunken outer") << 2 << QList<int>{QPalette::Dark, bg, bg, QPalette::Light};
        QTest::newRow("3 raised inner") << 3 << QList<int>{bg, QPalette::Light, QPalette::Dark, bg};
        QTest::newRow("4 no edge") << 4 << QList<int>{bg, bg, bg, bg};
        QTest::newRow("5") << 5 << QList<int>{bg, bg, bg, bg};
        QTest::newRow("-1") << -1 << QList<int>{bg, bg, bg, bg};
        QTest::newRow("98") << 98 << QList<int>{bg, bg, bg, bg};
    }
    void railStyles()
    {
        QFETCH(int, style);
        QFETCH(QList<int>, rows);
        // With the value at Max the thumb covers columns 260 to 275, which leaves column 40 free
        // for reading the groove.
        auto s = horizontal(276, 20, 20);  // thumb at the right end
        s->setBackColor(OleColor::rgb(192, 192, 255));
        s->setRailStyle(style);
        // The groove keeps 6 pixels from each end of the 276. The last two numbers are the right
        // and bottom edges, just past the groove: rows 6 to 9 are the four that the loop reads.
        QCOMPARE(s->RailRect(), (PixelRect{6, 6, 270, 10}));
        const QImage& image = s->surface();
        const QColor background = paleBlue();
        for (int row = 0; row < 4; ++row) {
            const QColor expected = rows[row] < 0 ? background : s->palette().color(QPalette::ColorRole(rows[row]));
            QCOMPARE(image.pixel(40, 6 + row), expected.rgba());
        }
        if (style < 0 || style > 3) {
            // No visible track anywhere beside the thumb.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 260; ++x)
                    QCOMPARE(image.pixel(x, y), background.rgba());
        }
    }

    void railPictureAndThumbAreDrawnAtTheirPlaces()
    {
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        const QImage& image = s.surface();
        QCOMPARE(image.size(), QSize(276, 16));
        QCOMPARE(image.pixelColor(1, 5), paleBlue());
        QCOMPARE(image.pixelColor(2, 2), paleBlue());
        QCOMPARE(image.pixelColor(2, 3), railColour());   // the rail at (2, 3)
        QCOMPARE(image.pixelColor(2, 12), railColour());
        QCOMPARE(image.pixelColor(2, 13), paleBlue());
        // The rail picture is 540 pixels wide and starts at 2, so it would run far past the
        // control's last column, 275.
        QCOMPARE(image.pixelColor(275, 5), railColour());  // cut off at the edge
        QCOMPARE(image.pixelColor(129, 0), paleBlue());
        QCOMPARE(image.pixelColor(130, 0), thumbColour());
        QCOMPARE(image.pixelColor(145, 15), thumbColour());
        QCOMPARE(image.pixelColor(146, 0), paleBlue());

        // An icon's transparent pixels leave what lies beneath.
        QImage knob = standInThumb().toImage().convertToFormat(QImage::Format_ARGB32);
        // Only the leftmost column is cleared. In column 130 the background must then show at row
        // 0 and the rail at row 5, while column 131 still shows the thumb. The conversion above
        // gives the image an alpha channel, without which it could not hold a transparent pixel.
        for (int y = 0; y < 16; ++y)
            knob.setPixelColor(0, y, Qt::transparent);
        s.setSliderIcon(QPixmap::fromImage(knob));
        QCOMPARE(s.surface().pixelColor(130, 0), paleBlue());
        QCOMPARE(s.surface().pixelColor(130, 5), railColour());
        QCOMPARE(s.surface().pixelColor(131, 5), thumbColour());
    }

    void turningVertical()
    {
        QWidget screen;
        zelSlider& s = *drillSlider(&screen);
        s.setRailStyle(0);
        // Turning takes the width from the thumb but keeps the height of 16 pixels. That is just
        // the thumb's length, so the track is 0 and the thumb sits at the top until the height
        // grows.
        s.setOrientation(1);
        QCOMPARE(s.Width(), 240);  // the thumb's width
        QCOMPARE(s.Height(), 240); // kept
        QCOMPARE(s.ThumbLeft(), 0.f);
        QCOMPARE(s.ThumbTop(), 0.f);
        // Value 10 of 20 is half way, so the thumb moves to 84 / 2 = 42: its place comes from the
        // value, not from where it stood before.
        s.setHeight(1500);  // 100 pixels: a track of 84
        QCOMPARE(s.size(), QSize(16, 100));
        QCOMPARE(s.ThumbTop(), 42.f);
        QCOMPARE(s.RailRect(), (PixelRect{6, 6, 10, 94}));
        EventLog log(s);
        // Held 50 - 42 = 8 pixels below its top. Moving to y = 8 puts the top at 0, which is Max
        // in a vertical control; y = 200 is clamped to 84, which is Min.
        press(s, {8, 50});   // on the thumb
        move(s, {8, 8});     // to the top: Max
        QCOMPARE(s.ThumbTop(), 0.f);
        QCOMPARE(s.Value(), 20);
        move(s, {8, 200});   // to the bottom: Min
        QCOMPARE(s.ThumbTop(), 84.f);
        QCOMPARE(log.events, (QStringList{"MouseDown(0)", "ValueChanged", "ArrivedLast", "ValueChanged", "ArrivedFirst"}));
    }

    // Steps whose value or position cannot be computed are skipped: a press
    // and a drag leave the value as it was and raise only the mouse's events.
    void positionsThatCannotBeComputed_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("widthTwips");
        // Here the range is 0. setMin and setMax refuse such a pair, so it can only come in
        // through saved properties.
        QTest::newRow("saved Min equal to Max") << 0 << 5 << 5 << 5 << 4140;
        // 240 twips are 16 pixels, as long as the thumb, so the track is 0. The vertical row gets
        // the same from the fixed height of 240 twips.
        QTest::newRow("track as long as the thumb") << 0 << 5 << 10 << 7 << 240;
        QTest::newRow("vertical, track as long as the thumb") << 1 << 5 << 10 << 7 << 240;
        QTest::newRow("orientation without a track") << 2 << 5 << 10 << 7 << 4140;
    }
    void positionsThatCannotBeComputed()
    {
        QFETCH(int, orientation);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, widthTwips);
        // The control is built from a saved set, because its constructor takes values that the
        // setters would refuse.
        PropertyBag saved;
        saved.WritePicture("SliderIcon", standInThumb());
        saved.WriteProperty("Orientation", orientation, 1);
        saved.WriteProperty("Min", min, 0);
        saved.WriteProperty("Max", max, 10);
        saved.WriteProperty("Value", value, 0);
        QWidget screen;
        auto* s = new zelSlider(&screen, saved);
        EventLog log(*s);
        s->setTwipsGeometry(0, 0, widthTwips, 240);
        // Layout and showing must raise no events either, which the next line checks before the
        // mouse is used.
        screen.show();
        QVERIFY(log.events.isEmpty());
        press(*s, {12, 8});
        // The pointer goes past both ends, so each direction would change the value if one could
        // be worked out.
        move(*s, {200, 8});
        move(*s, {-20, 8});
        release(*s, {5, 5});
        QCOMPARE(s->Value(), value);
        // Dividing by a range or track of 0 in floating point gives infinity or NaN without an
        // error, so the thumb's place is checked for that directly.
        QVERIFY(std::isfinite(s->ThumbLeft()) && std::isfinite(s->ThumbTop()));
        QCOMPARE(log.events, (QStringList{"MouseDown(0)", "Click", "MouseUp(0)"}));
    }
};

QTEST_MAIN(SliderTest)
#include "tst_slider.moc"
