/*
 * Builds the speed control by filling a property bag in code and constructing the slider from it.
 * One overload takes its pictures from the caller, the other loads them from the resources. The
 * slider gets its size last.
 */
#include "slider/SpeedSliderProperties.h"
#include "slider/OleColor.h"
#include "slider/zelSlider.h"
#include "toolkit/Colors.h"
#include "toolkit/Resources.h"

namespace qs {

PropertyBag speedSliderProperties(const QPixmap& thumb, const QPixmap& rail)
{
    const QColor blue = colors::screenBlue();
    PropertyBag bag;
    // The third argument must equal the default that zelSlider reads with, or an omitted value
    // would come back changed.
    bag.WriteProperty(QStringLiteral("BackColor"), OleColor::rgb(blue.red(), blue.green(), blue.blue()).value, ButtonFaceColor.value);
    bag.WritePicture(QStringLiteral("SliderIcon"), thumb);
    bag.WriteProperty(QStringLiteral("Orientation"), 0, 1);
    bag.WritePicture(QStringLiteral("RailPicture"), rail);
    bag.WriteProperty(QStringLiteral("RailStyle"), 99, 0);
    bag.WriteProperty(QStringLiteral("Max"), 20, 10);
    bag.WriteProperty(QStringLiteral("Value"), 10, 0);
    return bag;
}

PropertyBag speedSliderProperties()
{
    return speedSliderProperties(resources::picture(QStringLiteral("speed_thumb.ico")),
                                 resources::picture(QStringLiteral("speed_rail.bmp")));
}

zelSlider* makeSpeedSlider(QWidget* parent)
{
    auto* slider = new zelSlider(parent, speedSliderProperties());
    slider->setObjectName(QStringLiteral("sldSpeedControl"));
    // The control has no size until here; this first sizing makes it lay itself out.
    slider->setTwipsGeometry(360, 6360, 4140, 240);
    return slider;
}

} // namespace qs
