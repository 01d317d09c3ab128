#pragma once
#include "slider/OleColor.h"
#include "slider/PixelRect.h"
#include "toolkit/TwipsWidget.h"
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace qs {

class PropertyBag;

// Thrown by the Min, Max and Value setters for a value that breaks the
// range; nothing has changed then.
struct InvalidPropertyValue {
    int code = 380;
};

// zelSlider: a thumb picture dragged with the left mouse button along a
// horizontal or vertical track to choose a whole number from Min to Max.
//
// Units: the container places and sizes the control in twips (Left, Top,
// Width, Height and their setters, as every toolkit control); inside it,
// thumb positions, the rail rectangle and mouse coordinates are pixels.
// The control keeps its drawing in an image of its own and repaints from
// it; it draws only when its value, its size or a drawing property changes,
// or when it is shown.
//
// Events (Qt signals, raised synchronously, so a handler may set properties
// again): ValueChanged whenever the value changes, by a setter or the mouse,
// then ArrivedLast when the value is then Max, then ArrivedFirst when it is
// then Min; MouseDown(Shift) at the end of a left press on the enabled
// control; Click on a left release inside the control (enabled or not), then
// MouseUp(Shift) when the release ends a drag. Shift: 1 Shift, 2 Ctrl, 4 Alt.
//
// Use: the drill screen's instance comes from makeSpeedSlider()
// (slider/SpeedSliderProperties.h); read Min(), Max(), Value(), handle
// ValueChanged, move it with setTop().
class zelSlider : public TwipsWidget<QWidget> {
    Q_OBJECT
public:
    // A new instance: enabled, value tip on, vertical, grooved track, range
    // 0 to 10 at 0, button-face background, the control's own thumb.
    explicit zelSlider(QWidget* parent);
    // An instance read from saved properties: stored as read, without range
    // checks, drawing or events. Place it with setTwipsGeometry afterwards.
    zelSlider(QWidget* parent, const PropertyBag& saved);

    // Saves the ten properties with their defaults.
    void writeProperties(PropertyBag& bag) const;

    // Mouse presses are answered only while enabled; a disabled control
    // looks the same and still raises Click. (Qt's own enabled state is left
    // alone, so that releases keep arriving.)
    bool Enabled() const { return enabled_; }
    void setEnabled(bool New_Enabled) { enabled_ = New_Enabled; }

    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor New_BackColor);

    // Max may be set below Value: Value is then left above it, unmoved.
    std::int32_t Max() const { return max_; }
    void setMax(std::int32_t New_Max);  // throws InvalidPropertyValue unless New_Max > Min
    std::int32_t Min() const { return min_; }
    void setMin(std::int32_t New_Min);  // throws InvalidPropertyValue unless New_Min < Max; sets Value to New_Min
    std::int32_t Value() const { return value_; }
    void setValue(std::int32_t New_Value);  // throws InvalidPropertyValue outside Min..Max

    // 0 horizontal (Min at the left), 1 vertical (Min at the bottom); any
    // other number is kept and leaves the thumb where it is.
    std::int32_t Orientation() const { return orientation_; }
    void setOrientation(std::int32_t New_Orientation);
    // 0 sunken groove, 1 raised, 2 sunken outer border, 3 raised inner
    // border, 4 no border, 99 the rail picture; any other number, no track.
    std::int32_t RailStyle() const { return railStyle_; }
    void setRailStyle(std::int32_t New_RailStyle);
    QPixmap SliderIcon() const { return thumb_.picture; }
    void setSliderIcon(const QPixmap& New_SliderIcon);
    QPixmap RailPicture() const { return rail_; }
    void setRailPicture(const QPixmap& New_RailPicture);
    // Kept and saved; the tip itself shows nothing.
    bool ShowValueTip() const { return showValueTip_; }
    void setShowValueTip(bool New_ShowValueTip) { showValueTip_ = New_ShowValueTip; }

    // Inner state, read-only, in pixels.
    float ThumbLeft() const { return thumb_.left; }
    float ThumbTop() const { return thumb_.top; }
    int ThumbWidth() const { return thumb_.picture.width(); }
    int ThumbHeight() const { return thumb_.picture.height(); }
    const PixelRect& RailRect() const { return railRect_; }
    // Max - Min (wider than 32 bits, so that no range overflows).
    std::int64_t ValueRange() const { return valueRange_; }
    std::int32_t LastValue() const { return lastValue_; }
    bool Dragging() const { return dragging_; }
    int TwipsPerPixelX() const { return twipsPerPixelX_; }
    int TwipsPerPixelY() const { return twipsPerPixelY_; }
    // The kept drawing, as a repaint shows it.
    const QImage& surface() const { return surface_; }

Q_SIGNALS:
    void Click();
    void ArrivedFirst();
    void ArrivedLast();
    void ValueChanged();
    void MouseDown(qint16 Shift);
    void MouseUp(qint16 Shift);

protected:
    void applyGeometry() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The thumb: its picture and where it stands.
    struct Thumb {
        QPixmap picture;
        float left = 0;
        float top = 0;
    };

    void created();
    void initProperties();
    void readProperties(const PropertyBag& bag);

    // Along-track thumb coordinate for value; false (thumb untouched) when it
    // cannot be computed: a range of zero, or a track shorter than the thumb.
    bool placeThumbFrom(double value);
    std::optional<float> thumbLeftFor(double value) const;
    std::optional<float> thumbTopFor(double value) const;
    void layout();
    void DrawSlider();
    void pressed(Qt::MouseButton button, qint16 shift, float x, float y);
    void moved(float x, float y);
    void released(Qt::MouseButton button, qint16 shift, float x, float y);
    std::int32_t ValueFromThumbPosition();
    void ResetThumbPosition();
    void UpdateValueTip();

    int SW() const { return width(); }
    int SH() const { return height(); }

    bool enabled_ = true;
    OleColor backColor_ = ButtonFaceColor;
    std::int32_t orientation_ = 1;
    std::int32_t railStyle_ = 0;
    bool showValueTip_ = true;
    std::int32_t min_ = 0;
    std::int32_t max_ = 10;
    std::int32_t value_ = 0;
    std::int64_t valueRange_ = 10;
    std::int32_t lastValue_ = 0;
    bool dragging_ = false;
    float grabOffsetX_ = 0;
    float grabOffsetY_ = 0;
    PixelRect railRect_;
    int twipsPerPixelX_ = 15;
    int twipsPerPixelY_ = 15;

    Thumb thumb_;
    QPixmap rail_;
    QImage surface_;
    QSize laidOutSize_;
    bool inLayout_ = false;
};

} // namespace qs
