#pragma once
#include <QImage>

namespace handgen {

// Frame strips of the clips a reviewer looks at first: the fist letters
// into one another, the fingers' crossings and the letters that turn or
// bend the hand, every frame of each clip and its arrival, labelled.
QImage transitionSheet();

} // namespace handgen
