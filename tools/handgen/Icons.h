#pragma once
#include "IcoFile.h"
#include "Image.h"

namespace handgen {

// The speed slider control's own thumb: a grey square button with a sunken
// checkered grip, 16 by 16, opaque.
MaskedImage sliderThumbIcon();

// The drill screen's slider thumb: a ribbed fader knob, columns 2 to 13,
// with notches in the middle of its top and bottom edges.
MaskedImage speedThumbIcon();

// The drill screen's slider rail, a green tube 540 by 10.
Image speedRail();

// The window icon: a hand on the chart's background, 32 by 32; at other
// sizes the same picture rendered anew, its border as thick in proportion.
MaskedImage windowIcon(int size = 32);

} // namespace handgen
