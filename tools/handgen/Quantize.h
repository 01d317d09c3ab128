#pragma once
#include "BmpFile.h"
#include "Image.h"
#include <vector>

namespace handgen {

// Index of the palette colour nearest to c (squared RGB distance; the first
// of equals).
int nearestColour(const std::vector<Rgb>& palette, Rgb c);

// A palette of at most 256 colours made for the picture by median cut, and
// the picture in it. Colours the picture holds exactly (the background, the
// letter's black) survive when there are 256 or fewer distinct colours.
IndexedImage quantize256(const Image& image);

} // namespace handgen
