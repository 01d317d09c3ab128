#pragma once
#include "Image.h"
#include <string>
#include <vector>

namespace handgen {

// A picture with a transparency mask (true where transparent).
struct MaskedImage {
    Image image;
    std::vector<bool> transparent;
};

// The 16 colours of the classic Windows palette, in their usual order.
const std::vector<Rgb>& standardSixteenColours();

// Icon files holding one picture. The 16-colour form maps every pixel to the
// nearest colour of the standard palette; the 32-bit form is opaque where
// the mask is clear.
void writeIcon16Colours(const std::string& path, const MaskedImage& icon);
void writeIcon32(const std::string& path, const MaskedImage& icon);

} // namespace handgen
