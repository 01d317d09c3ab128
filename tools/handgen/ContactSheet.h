#pragma once
#include <QImage>

namespace handgen {

// All 27 handshapes, each from the front and from behind, labelled, for
// reviewing the hand at a glance.
QImage contactSheet(int cellSize = 170);

} // namespace handgen
