#pragma once
#include "Image.h"

namespace handgen {

constexpr int FrontWidth = 106, FrontHeight = 103;
constexpr int BackWidth = 105, BackHeight = 104;

// The hand of a handshape in a small picture without lettering.
Image handPicture(int handshape, bool back, int width, int height);

// A chart picture: the letter's hand from the front (capital bottom right)
// or from behind (capital bottom left), with the red trace of the movement
// on j and z.
Image chartPicture(int letter, bool back);

// The chart's toggle cell picture, 103 by 106.
Image togglePicture();

} // namespace handgen
