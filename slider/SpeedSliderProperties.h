#pragma once
#include "slider/PropertyBag.h"
#include <QPixmap>

class QWidget;

namespace qs {

class zelSlider;

// The stored properties of the drill screen's speed control: pale blue,
// horizontal, the rail picture as its track, range 0 to 20 at 10.
PropertyBag speedSliderProperties(const QPixmap& thumb, const QPixmap& rail);
// The same with the thumb "speed_thumb.ico" and the rail "speed_rail.bmp"
// from the program's resources.
PropertyBag speedSliderProperties();

// The drill screen's speed control sldSpeedControl, read from its stored
// properties and placed at left 360, top 6360, 4140 by 240 twips (276 by 16
// pixels at 15 twips per pixel, thumb at left 130). Creating it raises no
// event. Owned by parent.
zelSlider* makeSpeedSlider(QWidget* parent);

} // namespace qs
