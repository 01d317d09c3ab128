/*
 * Turns mouse movement along a track into a whole number and draws the result into an image that
 * repaints copy. A drag runs from pressed() through moved() to ValueFromThumbPosition(), which
 * snaps the thumb, and then to setValue(), which draws and signals; a value set by code goes the
 * other way, from setValue() to the thumb. A change of size, orientation, rail or pictures goes
 * through layout(), which fits the control to the thumb. valueRange_ must follow min_ and max_,
 * and inLayout_ and laidOutSize_ keep sizing from repeating itself.
 */
#include "slider/zelSlider.h"
#include "slider/DrawEdge.h"
#include "slider/GetWindowRect.h"
#include "slider/PropertyBag.h"
#include "toolkit/Resources.h"
#include "toolkit/Rounding.h"
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <limits>

namespace qs {
namespace {

constexpr std::int32_t Horizontal = 0;
constexpr std::int32_t Vertical = 1;
constexpr std::int32_t RailPictureStyle = 99;

// A position kept in single precision, or nothing when the double does not
// fit (an infinity, a NaN, or beyond the float range).
std::optional<float> toSingle(double value)
{
    // The cast below is undefined for a double outside the float range, so this is checked first.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

// Rounded half to even, or nothing when it is no 32-bit whole number.
std::optional<std::int32_t> toWhole(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

// Fractional positions land on the nearest device pixel.
int devicePixel(double position)
{
    return toWhole(position).value_or(0);
}

// The edge that each grooved RailStyle draws, or nothing for a style
// without a groove.
std::optional<std::uint32_t> edgeFor(std::int32_t railStyle)
{
    switch (railStyle) {
    case 0: return edge::Sunken;
    case 1: return edge::Raised;
    case 2: return edge::SunkenOuter;
    case 3: return edge::RaisedInner;
    // An optional holding 0 still counts as true in DrawSlider, so DrawEdge is called but has no
    // edge to draw; the styles below skip the call.
    case 4: return 0u;
    default: return std::nullopt;
    }
}

qint16 shiftState(Qt::KeyboardModifiers modifiers)
{
    qint16 shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

namespace key {
// speedSliderProperties writes some of these names as literals, so a key renamed here must be
// renamed there too.
const QString BackColor = QStringLiteral("BackColor");
const QString Enabled = QStringLiteral("Enabled");
const QString SliderIcon = QStringLiteral("SliderIcon");
const QString Orientation = QStringLiteral("Orientation");
const QString RailPicture = QStringLiteral("RailPicture");
const QString RailStyle = QStringLiteral("RailStyle");
const QString ShowValueTip = QStringLiteral("ShowValueTip");
const QString Min = QStringLiteral("Min");
const QString Max = QStringLiteral("Max");
const QString Value = QStringLiteral("Value");
} // namespace key

} // namespace

zelSlider::zelSlider(QWidget* parent) : TwipsWidget<QWidget>(parent)
{
    created();
    initProperties();
}

zelSlider::zelSlider(QWidget* parent, const PropertyBag& saved) : TwipsWidget<QWidget>(parent)
{
    created();
    readProperties(saved);
}

void zelSlider::created()
{
    twipsPerPixelX_ = twips::perPixelX();
    twipsPerPixelY_ = twips::perPixelY();
    thumb_.picture = resources::picture(QStringLiteral("slider_thumb.ico"));
    // Qt gives a child a default size; the container has set none yet.
    setGeometry(0, 0, 0, 0);
    // Recording the empty size makes the first real size count as a change, which triggers
    // layout().
    laidOutSize_ = size();
}

void zelSlider::initProperties()
{
    enabled_ = true;
    showValueTip_ = true;
    orientation_ = Vertical;
    railStyle_ = 0;
    min_ = 0;
    max_ = 10;
    value_ = 0;
    valueRange_ = 10;
    lastValue_ = 0;
    backColor_ = ButtonFaceColor;
    rail_ = QPixmap();
    ResetThumbPosition();
}

void zelSlider::readProperties(const PropertyBag& bag)
{
    backColor_ = OleColor{bag.ReadProperty(key::BackColor, ButtonFaceColor.value).toUInt()};
    enabled_ = bag.ReadProperty(key::Enabled, true).toBool();
    orientation_ = bag.ReadProperty(key::Orientation, 1).toInt();
    railStyle_ = bag.ReadProperty(key::RailStyle, 0).toInt();
    showValueTip_ = bag.ReadProperty(key::ShowValueTip, true).toBool();
    min_ = bag.ReadProperty(key::Min, 0).toInt();
    max_ = bag.ReadProperty(key::Max, 10).toInt();
    value_ = bag.ReadProperty(key::Value, 0).toInt();
    // Replaces the picture loaded by created(); a bag without one leaves the thumb null, 0 by 0
    // pixels.
    thumb_.picture = bag.ReadPicture(key::SliderIcon);
    rail_ = bag.ReadPicture(key::RailPicture);

    // Widened before subtracting: Min -2000000000 and Max 2000000000 give 4000000000, too large
    // for 32 bits.
    valueRange_ = std::int64_t{max_} - min_;
    lastValue_ = value_;
    // Both coordinates, whatever the orientation; the layout step then sets
    // the one across the track.
    if (const auto left = thumbLeftFor(value_))
        thumb_.left = *left;
    if (const auto top = thumbTopFor(value_))
        thumb_.top = *top;
}

void zelSlider::writeProperties(PropertyBag& bag) const
{
    // Each default must match the one in readProperties: a Max of 10 is not stored and comes back
    // as 10 only because the reader uses the same default.
    bag.WriteProperty(key::BackColor, backColor_.value, ButtonFaceColor.value);
    bag.WriteProperty(key::Enabled, enabled_, true);
    bag.WritePicture(key::SliderIcon, thumb_.picture);
    bag.WriteProperty(key::Orientation, orientation_, 1);
    bag.WritePicture(key::RailPicture, rail_);
    bag.WriteProperty(key::RailStyle, railStyle_, 0);
    bag.WriteProperty(key::ShowValueTip, showValueTip_, true);
    bag.WriteProperty(key::Min, min_, 0);
    bag.WriteProperty(key::Max, max_, 10);
    bag.WriteProperty(key::Value, value_, 0);
}

void zelSlider::setBackColor(OleColor New_BackColor)
{
    backColor_ = New_BackColor;
    DrawSlider();
}

void zelSlider::setMax(std::int32_t New_Max)
{
    if (New_Max <= min_)
        throw InvalidPropertyValue{};
    max_ = New_Max;
    valueRange_ = std::int64_t{New_Max} - min_;
}

void zelSlider::setMin(std::int32_t New_Min)
{
    if (New_Min >= max_)
        throw InvalidPropertyValue{};
    min_ = New_Min;
    // min_ has to change first, since setValue rejects anything below it: going from 0 to -5 would
    // throw otherwise.
    setValue(New_Min);
    valueRange_ = std::int64_t{max_} - min_;
}

void zelSlider::setValue(std::int32_t New_Value)
{
    if (New_Value < min_ || New_Value > max_)
        throw InvalidPropertyValue{};
    value_ = New_Value;
    if (New_Value == lastValue_)
        return;
    // During a drag ValueFromThumbPosition has already put the thumb where the value belongs.
    if (!dragging_)
        placeThumbFrom(value_);
    DrawSlider();
    // Updated before the signals, so a handler that calls setValue again is compared with the new
    // value, and repeating that value ends the recursion.
    lastValue_ = value_;
    Q_EMIT ValueChanged();
    // value_ is read afresh, since a ValueChanged handler may have changed it.
    if (value_ == max_)
        Q_EMIT ArrivedLast();
    if (value_ == min_)
        Q_EMIT ArrivedFirst();
}

void zelSlider::setOrientation(std::int32_t New_Orientation)
{
    orientation_ = New_Orientation;
    // layout() leaves the coordinate along the track alone when it cannot place the value, so the
    // thumb first goes to the Min end.
    ResetThumbPosition();
    layout();
}

void zelSlider::setRailStyle(std::int32_t New_RailStyle)
{
    railStyle_ = New_RailStyle;
    layout();
}

void zelSlider::setSliderIcon(const QPixmap& New_SliderIcon)
{
    thumb_.picture = New_SliderIcon;
    layout();
}

void zelSlider::setRailPicture(const QPixmap& New_RailPicture)
{
    rail_ = New_RailPicture;
    layout();
}

std::optional<float> zelSlider::thumbLeftFor(double value) const
{
    const double track = SW() - ThumbWidth();
    if (valueRange_ == 0 || track < 0)
        return std::nullopt;
    // The value's share of the free track: a width of 276 with a 16-pixel thumb leaves 260, so
    // value 10 in 0 to 20 lands at 260 * 10 / 20 = 130.
    return toSingle(track * (value - min_) / static_cast<double>(valueRange_));
}

std::optional<float> zelSlider::thumbTopFor(double value) const
{
    const double track = SH() - ThumbHeight();
    if (valueRange_ == 0 || track < 0)
        return std::nullopt;
    // Counted from the bottom, where Min is: on a track of 100, value 3 in 0 to 10 gives 100 - 30
    // = 70.
    return toSingle(track - track * (value - min_) / static_cast<double>(valueRange_));
}

bool zelSlider::placeThumbFrom(double value)
{
    std::optional<float> position;
    if (orientation_ == Horizontal) {
        position = thumbLeftFor(value);
        if (position)
            thumb_.left = *position;
    } else if (orientation_ == Vertical) {
        position = thumbTopFor(value);
        if (position)
            thumb_.top = *position;
    }
    return position.has_value();
}

// Runs when the size changes and after the drawing properties: sizes the
// control to the thumb's thickness, places the thumb and the groove, draws.
void zelSlider::layout()
{
    // setWidth and setHeight below change the size, which can lead back here through applyGeometry
    // or resizeEvent.
    if (inLayout_)
        return;
    inLayout_ = true;
    const int W = ThumbWidth();
    const int H = ThumbHeight();
    const bool thickRail = railStyle_ == RailPictureStyle && !rail_.isNull();
    if (orientation_ == Horizontal) {
        if (Width() == 0)
            setWidth(W * twipsPerPixelX_);
        setHeight(H * twipsPerPixelY_);
        thumb_.top = thickRail && rail_.height() > H ? static_cast<float>((rail_.height() - H) * 0.5) : 0.f;
        placeThumbFrom(value_);
        // The groove is 4 pixels thick and centred on the thumb: a thumb height of 16 gives 6 to
        // 10.
        railRect_.Top = roundHalfEvenToInt((H - 4) * 0.5);
        railRect_.Bottom = railRect_.Top + 4;
        // The groove reaches 2 pixels past the thumb's centre at both ends: with a 16-pixel thumb
        // in 276 pixels it runs from 6 to 270, while the centre travels from 8 to 268.
        railRect_.Left = roundHalfEvenToInt(W * 0.5 - 2);
        railRect_.Right = roundHalfEvenToInt(SW() + railRect_.Left - W + 4.0);
    } else if (orientation_ == Vertical) {
        if (Height() == 0)
            setHeight(H * twipsPerPixelY_);
        setWidth(W * twipsPerPixelX_);
        thumb_.left = thickRail && rail_.width() > W ? static_cast<float>((rail_.width() - W) * 0.5) : 0.f;
        placeThumbFrom(value_);
        railRect_.Top = roundHalfEvenToInt(H * 0.5 - 2);
        railRect_.Bottom = roundHalfEvenToInt(SH() + railRect_.Top - H + 4.0);
        railRect_.Left = roundHalfEvenToInt((W - 4) * 0.5);
        railRect_.Right = railRect_.Left + 4;
    }
    // Lets applyGeometry and resizeEvent recognise this size as done, even when Qt delivers the
    // resize event later.
    laidOutSize_ = size();
    inLayout_ = false;
    DrawSlider();
}

void zelSlider::DrawSlider()
{
    if (surface_.size() != size())
        surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    if (!surface_.isNull()) {
        surface_.fill(toQColor(backColor_, palette()));
        QPainter dc(&surface_);
        if (railStyle_ == RailPictureStyle) {
            if (!rail_.isNull() && orientation_ == Horizontal)
                dc.drawPixmap(2, devicePixel((SH() - rail_.height()) * 0.5), rail_);
            else if (!rail_.isNull() && orientation_ == Vertical)
                dc.drawPixmap(devicePixel((SW() - rail_.width()) * 0.5), 2, rail_);
        } else if (const auto edgeKind = edgeFor(railStyle_)) {
            DrawEdge(dc, railRect_, *edgeKind, side::All, palette());
        }
        if (!thumb_.picture.isNull())
            dc.drawPixmap(devicePixel(thumb_.left), devicePixel(thumb_.top), thumb_.picture);
    }
    if (showValueTip_ && dragging_)
        UpdateValueTip();
    update();
}

std::int32_t zelSlider::ValueFromThumbPosition()
{
    std::optional<std::int32_t> v;
    if (orientation_ == Horizontal) {
        const double track = SW() - ThumbWidth();
        // Inverse of thumbLeftFor: at 140 on a track of 260 with range 0 to 20, 140 / 260 * 20 =
        // 10.77 gives 11, and the snap below moves the thumb to 143.
        if (track > 0)
            v = toWhole(thumb_.left / track * static_cast<double>(valueRange_) + min_);
    } else if (orientation_ == Vertical) {
        const double track = SH() - ThumbHeight();
        if (track > 0)
            v = toWhole((track - thumb_.top) / track * static_cast<double>(valueRange_) + min_);
    }
    if (!v)
        return 0;
    placeThumbFrom(*v);  // snap: the thumb moves in steps of one value
    return *v;
}

void zelSlider::ResetThumbPosition()
{
    if (orientation_ == Horizontal) {
        thumb_.left = 0;
        thumb_.top = 0;
    } else if (orientation_ == Vertical) {
        thumb_.left = 0;
        thumb_.top = static_cast<float>(SH() - ThumbHeight());
    }
}

// The tip shows nothing; it only finds where the control is on the screen.
void zelSlider::UpdateValueTip()
{
    PixelRect onScreen;
    GetWindowRect(this, onScreen);
}

void zelSlider::pressed(Qt::MouseButton button, qint16 shift, float x, float y)
{
    if (!enabled_ || button != Qt::LeftButton)
        return;
    // Set before moved(), which does nothing outside a drag.
    dragging_ = true;
    const float W = static_cast<float>(ThumbWidth());
    const float H = static_cast<float>(ThumbHeight());
    const float right = thumb_.left + W;
    const float bottom = thumb_.top + H;
    if (thumb_.left <= x && x < right && thumb_.top <= y && y < bottom) {
        // Remembers which point of the thumb was grabbed, so that it follows the pointer without
        // first jumping to centre itself on it.
        grabOffsetX_ = x - thumb_.left;
        grabOffsetY_ = y - thumb_.top;
    } else {
        // A press beside the thumb centres it on the pointer and can change the value at once, so
        // ValueChanged comes before MouseDown. With a 16-pixel thumb on a 260-pixel track over 0
        // to 20, x = 200 asks for left 192, which is value 14.77, rounded to 15 and snapped to
        // 195.
        grabOffsetX_ = W / 2;
        grabOffsetY_ = H / 2;
        moved(x, y);
    }
    if (showValueTip_)
        UpdateValueTip();
    Q_EMIT MouseDown(shift);
}

void zelSlider::moved(float x, float y)
{
    if (!dragging_)
        return;
    auto clamp = [](float q, float track) { return q < 0 ? 0.f : q > track ? track : q; };
    if (orientation_ == Horizontal)
        thumb_.left = clamp(x - grabOffsetX_, static_cast<float>(SW() - ThumbWidth()));
    else if (orientation_ == Vertical)
        thumb_.top = clamp(y - grabOffsetY_, static_cast<float>(SH() - ThumbHeight()));
    try {
        setValue(ValueFromThumbPosition());
    } catch (const InvalidPropertyValue&) {
        // A position without a value in the range (an orientation without a
        // track, or saved properties without a range) leaves the value as it is.
    }
}

void zelSlider::released(Qt::MouseButton button, qint16 shift, float x, float y)
{
    if (button == Qt::LeftButton && 0 <= x && x < SW() && 0 <= y && y < SH())
        Q_EMIT Click();
    if (dragging_)
        Q_EMIT MouseUp(shift);
    // Cleared last, so during a drag the handlers of Click and MouseUp still find Dragging() true.
    dragging_ = false;
}

void zelSlider::applyGeometry()
{
    TwipsWidget<QWidget>::applyGeometry();
    // Qt holds back the resize event of a hidden widget until it is shown, so a new size is laid
    // out here at once. A mere move keeps the size and needs no new drawing.
    if (!inLayout_ && size() != laidOutSize_)
        layout();
}

void zelSlider::resizeEvent(QResizeEvent*)
{
    // Catches sizes that did not come through applyGeometry; one already laid out is passed over.
    if (!inLayout_ && size() != laidOutSize_)
        layout();
}

void zelSlider::showEvent(QShowEvent*)
{
    // Colours are looked up in the palette while drawing, so a palette changed while hidden takes
    // effect here.
    DrawSlider();
}

void zelSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void zelSlider::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    pressed(event->button(), shiftState(event->modifiers()), static_cast<float>(at.x()), static_cast<float>(at.y()));
    // Accepted even when pressed() ignores it, so it does not go on to the parent widget.
    event->accept();
}

void zelSlider::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    moved(static_cast<float>(at.x()), static_cast<float>(at.y()));
    event->accept();
}

void zelSlider::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    released(event->button(), shiftState(event->modifiers()), static_cast<float>(at.x()), static_cast<float>(at.y()));
    event->accept();
}

} // namespace qs
